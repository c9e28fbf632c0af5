// The units of an article line: the checks of the unit, price unit, deposit and price list cells
// (the bundle and kilo box over the quantity cell is lineas/CajaBultosKilos.h) (the equivalent quantities and the
// re-expression of the row's amounts are the line calculation's, voucher/form/CalculoLinea.h).
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "common/sql/Formatos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/engine/UnidadesMedida.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/form/servicios/ServiciosLineas.h"
#include "voucher/form/CalculoLinea.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoLineaInterno.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_EntradaLineas.h"
#include "voucher/form/widgets/validacion/FrmMvVentas_Validacion.h"
#include "voucher/form/widgets/validacion/RamasValidacion.h"
#include "voucher/save/DetalleGrabado.h"

namespace voucher {

using namespace calculo;

namespace {

using vb::Igual;

}  // namespace

// ---------------------------------------------------------------- the unit and deposit cells

FrmMvVentas::FinRama RamasValidacion::RamaUnidades(LlamadaValidacion& v) {
  ui::FlexGrid& g = *w_.MSFlexGrid2;
  const QString& campo = v.CampoEvaluado;
  // A refusal needs all three parts together: the error flag on the voucher, the message for the
  // operator and the Error result.
  const auto rechaza = [&](const QString& mensaje) {
    w_.Comprobante.ErrorValidacion = true;
    v.MensajeValidacion = mensaje;
    return FinRama::Error;
  };
  const auto existeUnidad = [&] {
    return ModGlobal::Estado().DbDllPrincipal().ExisteEnTabla(QStringLiteral("V_TA_UNIDAD"), v.ValorCampo,
                                                              QStringLiteral("IDUNIDAD"), nullptr, vb::Variant(8),
                                                              QString(), true);
  };
  // True when the row's article has no base unit, in which case its price unit cannot be accepted.
  const auto sinBase = [&] {
    return ServiciosStock::Actual().Stock().ObtieneUnidadArticulo(vb::Trim(Celda(g, A::Codigo))).isEmpty();
  };
  const QString kSinBase = QStringLiteral("El Articulo Informado no Tiene Informada una Unidad Base");

  // The equivalent unit is only checked for existence; nothing is written to the row here.
  if (Igual(campo, QStringLiteral("IdUnidadEquiv"))) {
    return existeUnidad() ? FinRama::Normal : rechaza(QStringLiteral("La Unidad informada no existe!!!"));
  }
  if (Igual(campo, QStringLiteral("UD_PR"))) {
    if (!existeUnidad()) return rechaza(QStringLiteral("La Unidad informada no existe!!!"));
    if (sinBase()) return rechaza(kSinBase);
    // The new price unit must be in the row before the two calculations, which work from the grid.
    PoneCelda(g, A::UDP, v.ValorCampo);
    w_.Calculo().CalculaLineaArticulo(false);
    w_.Calculo().CalculaUnidadesLinea(false);
    return FinRama::Normal;
  }
  if (Igual(campo, QStringLiteral("IdUnidad"))) {
    if (!existeUnidad())
      return rechaza(QStringLiteral("La Unidad informada (") + v.ValorCampo + QStringLiteral(") no existe!!!\r\n") +
                     QStringLiteral("Para el articulo ") + Celda(g, A::Codigo));
    // The base unit is kept here, not just tested, because the comparison below needs it.
    const QString base = ServiciosStock::Actual().Stock().ObtieneUnidadArticulo(vb::Trim(Celda(g, A::Codigo)));
    if (base.isEmpty()) return rechaza(kSinBase);
    // Written during a recalculation too; the steps inside the condition are left out then, so the
    // walk does not recompute each line on its own.
    PoneCelda(g, A::UD, v.ValorCampo);
    if (!w_.Comprobante.RecalculandoLineas) {
      // An equivalent unit is kept only while the row is in the article's base unit; choosing
      // another unit clears it.
      if (!Igual(v.ValorCampo, base)) PoneCelda(g, A::UDEquiv, QString());
      // The stock service may be absent, and then the row's units are not checked here.
      if (const auto stock = ServiciosCarga::Actual().stock) stock->ValidaUnidadesFila(g);
      w_.Calculo().CalculaLineaArticulo(false);
      w_.Calculo().CalculaUnidadesLinea(false);
      // Comes last, so that the calculations above run before this cell takes the new unit.
      PoneCelda(g, A::AuxUnidadAnt, Celda(g, A::UD));
    }
    return FinRama::Normal;
  }
  if (Igual(campo, QStringLiteral("IdListaPrecioArticulo"))) return RamaListaLinea(v);
  // The deposit of the row: the code checked against V_TA_DEPOSITO, then the article's stock in it.
  const FinRama fin = w_.ValidaCodigoCampo(v);
  // Stops on either sign of refusal, the returned result or the voucher's error flag, so no stock
  // is looked up for a deposit that was not accepted.
  if (fin != FinRama::Normal || w_.Comprobante.ErrorValidacion) return fin;
  double stock = 0;
  ServiciosStock::Actual().Stock().ControlStock(v.ValorCampo, Celda(g, A::Codigo), vb::Trim(Celda(g, A::AuxIdUnidadBase)),
                                                stock);
  // This is the cell from which ValidaStockMinMaxDeposito later reads the stock to choose the
  // level colour.
  PoneCelda(g, A::AuxStockDisponible, Texto(stock));
  data::IgnoraErrores([&] { w_.gCmnCpte().MuestraDetalleArticulos(g, w_.StatBPuerto(), 4); });  // a hint only
  return FinRama::Normal;
}

// The row's own price list: a list of the system's type, the article priced in it and the row's
// amounts totalled again; an empty list only becomes the last list accepted.
FrmMvVentas::FinRama RamasValidacion::RamaListaLinea(LlamadaValidacion& v) {
  ui::FlexGrid& g = *w_.MSFlexGrid2;
  if (!v.ValorCampo.isEmpty()) {
    // A list other than the last one accepted clears the amount, so the old price is not carried
    // over. Entering the same list again leaves it.
    if (!Igual(v.ValorCampo, w_.Cabecera.ListaAnterior)) PoneCelda(g, A::Importe, QString());
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    bool existe = false;
    // Each stage runs inside Paso; when that reports a failure the method ends with Error, and the
    // stages after it do not run.
    if (!v.Paso([&] {
          // List codes are compared right-aligned to four characters, so "2" is searched as "
          // 2". The type in the condition keeps out lists of another kind with the same code.
          const QString condicion = QStringLiteral("IDLISTA = ") + db.SQLValue(util::AlineaDerecha(v.ValorCampo, 4)) +
                                    QStringLiteral(" AND TIPOLISTA = ") + db.SQLValue(w_.Inicio.TablasCuenta[0]);
          existe = db.ExisteEnTabla(QStringLiteral("V_MA_PRECIOScab"), QString(), QString(), nullptr, vb::Variant(8),
                                    condicion, true);
        })) {
      return FinRama::Error;
    }
    if (!existe) {
      w_.Comprobante.ErrorValidacion = true;
      v.MensajeValidacion = QStringLiteral("La Lista de precios informada no existe!!!");
      return FinRama::Error;
    }
    if (!v.Paso([&] {
          ArgumentosLista a;
          a.idLista = v.ValorCampo;
          a.ClasePR = static_cast<std::int16_t>(v.ClasePrecio);
          a.CodArticulo = Celda(g, A::Codigo);
          a.TipoLista = w_.Inicio.TablasCuenta[0];
          a.TasaIVA = NumeroCelda(g, A::IVA);
          a.fechaCpte = w_.TextoCampo(QStringLiteral("fecha"));
          a.MPorcRecargo = util::TextoAImporte(w_.TextoCampo(QStringLiteral("PorcRecargo"))).ToDouble();
          a.MonedaCpte = w_.Comprobante.MonedaCpte;
          // Goes by the text of the voucher type box; without a box it is false.
          a.esproveedores =
              w_.CmbTC && w_.CmbTC->currentText().contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive);
          a.MsFlexGrid = &g;
          a.SinMensajeError = false;
          a.CantidadOferta = NumeroCelda(g, A::Cantidad);
          a.LetraComprobante = vb::Trim(w_.TextoCampo(QStringLiteral("LETRA"))).toUpper();
          // ImporteLista also fills the structure: PrecioConIVA and TieneIVA are read below and
          // have no meaning before this call.
          const Money precio = w_.Totales().ImporteLista(a);
          const QString op = Celda(g, A::AuxTipoCoeficiente);
          const double coef = NumeroCelda(g, A::AuxCoeficiente);
          // Both prices go through the same coefficient, so the amounts with and without VAT stay
          // in the same unit.
          PoneCelda(g, A::AuxPrecioSinIVA, Texto(unidades::AplicaCoeficiente(precio, op, coef)));
          PoneCelda(g, A::AuxPrecioConIVA, Texto(unidades::AplicaCoeficiente(a.PrecioConIVA, op, coef)));
          // The flag is stored as text in the Visual Basic form, "-1" for true and "0" for false.
          PoneCelda(g, A::AuxListaConIVA, a.TieneIVA ? QStringLiteral("-1") : QStringLiteral("0"));
        })) {
      return FinRama::Error;
    }
    if (!v.Paso([&] {
          QString letra = w_.LetraEfectiva(LetraCliente(w_.Comprobante.CondIvaEmpresa, v.CondicionIvaCliente));
          const bool articulosExentos = w_.ChkInsumosExentos && w_.ChkInsumosExentos->checkState() == Qt::Checked;
          // Totals the row after the list prices have been stored in it by the stage before.
          w_.Totales().TotalizaLineaArticulos(g, g.Row(), letra, Celda(g, A::Codigo), false, false, articulosExentos,
                                           true, w_.FNTC(), w_.Comprobante.RobaIvaProforma);
          // Copied after the totalling, so that ImporteUD takes the amount it left in the row.
          PoneCelda(g, A::ImporteUD, Celda(g, A::Importe));
        })) {
      return FinRama::Error;
    }
  }
  // Every refusal has returned before this point, so a rejected list does not become the one that
  // later entries are compared with.
  w_.Cabecera.ListaAnterior = v.ValorCampo;
  return FinRama::Normal;
}

}  // namespace voucher
