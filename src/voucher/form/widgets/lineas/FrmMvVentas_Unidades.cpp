// The units of an article line: the bundle and kilo box over the quantity cell, and the checks of
// the unit, price unit, deposit and price list cells (the equivalent quantities and the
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
#include "voucher/save/DetalleGrabado.h"

namespace voucher {

using namespace calculo;

namespace {

constexpr int kEnter = 13;

using vb::Igual;


}  // namespace

// ---------------------------------------------------------------- the bundle and kilo box

void FrmMvVentas::PideBLKG() {
  ui::FlexGrid& g = *MSFlexGrid2;
  if (Comprobante.EnCargaBLKG || Comprobante.RecalculandoLineas || Comprobante.FacturandoNPPreparada) return;
  QString bulto, unidad;
  data::CorrerPasos(
      {[&] {
         bulto = vb::Trim(Celda(g, A::AuxUnidadBulto));
         unidad = vb::Trim(Celda(g, A::UD));
         return PideBultosYKilos(g, g.Row());
       },
       [&] {
         LBLEQ1->setText(bulto);
         LBLEQ2->setText(unidad);
         return true;
       },
       [&] {
         txtBlKG[0]->setText(vb::Trim(Celda(g, A::AuxCantBL)));
         txtBlKG[1]->setText(vb::Trim(Celda(g, A::Cantidad)));
         return true;
       },
       [&] {
         // The box's corner 40 twips above and left of the cell's corner (positions in pixels).
         const int x = (g.Left() + g.CellLeft() - 40) / ui::kTwipsPorPixel;
         const int y = (g.Top() + g.CellTop() - 40) / ui::kTwipsPorPixel;
         QPoint p(x, y);
         if (VistaMSFlexGrid2 && PctBLKG->parentWidget())
           p = VistaMSFlexGrid2->mapTo(PctBLKG->parentWidget(), QPoint((g.CellLeft() - 40) / ui::kTwipsPorPixel,
                                                                       (g.CellTop() - 40) / ui::kTwipsPorPixel));
         PctBLKG->move(p);
         PctBLKG->setVisible(true);
         PctBLKG->raise();
         return true;
       },
       [&] {
         txtBlKG[0]->setFocus(Qt::OtherFocusReason);
         txtBlKG_GotFocus(0);
         return true;
       }},
      ManejadorDb(QStringLiteral("PideBLKG"), false));
}

void FrmMvVentas::txtBlKG_GotFocus(int Index) {
  if (Index < 0 || Index > 1) return;
  QLineEdit* caja = txtBlKG[static_cast<size_t>(Index)];
  QLineEdit* otra = txtBlKG[static_cast<size_t>(1 - Index)];
  caja->setStyleSheet(QStringLiteral("background-color: #FFFFC0; color: black;"));
  caja->setCursorPosition(0);
  caja->selectAll();
  otra->setStyleSheet(QStringLiteral("background-color: white;"));
}

void FrmMvVentas::txtBlKG_KeyPress(int Index, int& KeyAscii) {
  if (KeyAscii != kEnter) return;
  campovalida3(Index);
  KeyAscii = 0;
}

void FrmMvVentas::txtBlKG_LostFocus(int Index) {
  campovalida3(Index);
  if (Index == 1) PctBLKG->setVisible(false);
}

void FrmMvVentas::campovalida3(int& Index) {
  if (Comprobante.RecalculandoLineas || PctBLKG->isHidden()) return;
  ui::FlexGrid& g = *MSFlexGrid2;
  // Each step's failure is skipped: the box never stops the entry.
  const auto paso = [](const std::function<void()>& f) { data::IgnoraErrores(f); };
  if (Index == 0) {
    paso([&] { Comprobante.EnCargaBLKG = false; });
    paso([&] { PoneCelda(g, A::AuxCantBL, txtBlKG[0]->text()); });
    paso([&] {
      txtBlKG[1]->setFocus(Qt::OtherFocusReason);
      txtBlKG_GotFocus(1);
    });
    return;
  }
  if (Index != 1) return;
  QString unidad;
  paso([&] {
    Comprobante.EnCargaBLKG = true;
    unidad = Celda(g, A::UD);
  });
  paso([&] { txtEdit2->setVisible(true); });
  paso([&] {
    PoneCelda(g, A::Cantidad, txtBlKG[1]->text());
    PoneCelda(g, A::CantEquiv, txtBlKG[1]->text());
  });
  paso([&] {
    gCmnCpte().TextPropiedades(EditorDe(txtEdit2), A::Cantidad);
    txtEdit2->setText(txtBlKG[1]->text());
  });
  paso([&] { CampoValida(txtEdit2); });
  paso([&] {
    PctBLKG->setVisible(false);
    Comprobante.EnCargaBLKG = false;
  });
  paso([&] {
    if (vb::Trim(Celda(g, A::UD)).isEmpty()) PoneCelda(g, A::UD, unidad);
  });
  paso([&] {
    if (VistaMSFlexGrid2) VistaMSFlexGrid2->setFocus(Qt::OtherFocusReason);
    int tecla = kEnter;
    EditKeyCode(MSFlexGrid2, txtEdit2, tecla, 0);
  });
  paso([&] { Comprobante.EnCargaBLKG = false; });
}

// ---------------------------------------------------------------- the unit and deposit cells

bool FrmMvVentas::EsCampoUnidad(const QString& Campo) {
  for (const char* c : {"IdUnidad", "IdUnidadEquiv", "UD_PR", "IdDepositoArt", "IdListaPrecioArticulo"})
    if (Igual(Campo, QLatin1String(c))) return true;
  return false;
}

FrmMvVentas::FinRama FrmMvVentas::RamaUnidades(LlamadaValidacion& v) {
  ui::FlexGrid& g = *MSFlexGrid2;
  const QString& campo = v.CampoEvaluado;
  const auto rechaza = [&](const QString& mensaje) {
    Comprobante.ErrorValidacion = true;
    v.MensajeValidacion = mensaje;
    return FinRama::Error;
  };
  const auto existeUnidad = [&] {
    return ModGlobal::Estado().DbDllPrincipal().ExisteEnTabla(QStringLiteral("V_TA_UNIDAD"), v.ValorCampo,
                                                              QStringLiteral("IDUNIDAD"), nullptr, vb::Variant(8),
                                                              QString(), true);
  };
  const auto sinBase = [&] {
    return ServiciosStock::Actual().Stock().ObtieneUnidadArticulo(vb::Trim(Celda(g, A::Codigo))).isEmpty();
  };
  const QString kSinBase = QStringLiteral("El Articulo Informado no Tiene Informada una Unidad Base");

  if (Igual(campo, QStringLiteral("IdUnidadEquiv"))) {
    return existeUnidad() ? FinRama::Normal : rechaza(QStringLiteral("La Unidad informada no existe!!!"));
  }
  if (Igual(campo, QStringLiteral("UD_PR"))) {
    if (!existeUnidad()) return rechaza(QStringLiteral("La Unidad informada no existe!!!"));
    if (sinBase()) return rechaza(kSinBase);
    PoneCelda(g, A::UDP, v.ValorCampo);
    Calculo().CalculaLineaArticulo(false);
    Calculo().CalculaUnidadesLinea(false);
    return FinRama::Normal;
  }
  if (Igual(campo, QStringLiteral("IdUnidad"))) {
    if (!existeUnidad())
      return rechaza(QStringLiteral("La Unidad informada (") + v.ValorCampo + QStringLiteral(") no existe!!!\r\n") +
                     QStringLiteral("Para el articulo ") + Celda(g, A::Codigo));
    const QString base = ServiciosStock::Actual().Stock().ObtieneUnidadArticulo(vb::Trim(Celda(g, A::Codigo)));
    if (base.isEmpty()) return rechaza(kSinBase);
    PoneCelda(g, A::UD, v.ValorCampo);
    if (!Comprobante.RecalculandoLineas) {
      if (!Igual(v.ValorCampo, base)) PoneCelda(g, A::UDEquiv, QString());
      if (const auto stock = ServiciosCarga::Actual().stock) stock->ValidaUnidadesFila(g);
      Calculo().CalculaLineaArticulo(false);
      Calculo().CalculaUnidadesLinea(false);
      PoneCelda(g, A::AuxUnidadAnt, Celda(g, A::UD));
    }
    return FinRama::Normal;
  }
  if (Igual(campo, QStringLiteral("IdListaPrecioArticulo"))) return RamaListaLinea(v);
  // The deposit of the row: the code checked against V_TA_DEPOSITO, then the article's stock in it.
  const FinRama fin = ValidaCodigoCampo(v);
  if (fin != FinRama::Normal || Comprobante.ErrorValidacion) return fin;
  double stock = 0;
  ServiciosStock::Actual().Stock().ControlStock(v.ValorCampo, Celda(g, A::Codigo), vb::Trim(Celda(g, A::AuxIdUnidadBase)),
                                                stock);
  PoneCelda(g, A::AuxStockDisponible, Texto(stock));
  data::IgnoraErrores([&] { gCmnCpte().MuestraDetalleArticulos(g, StatBPuerto(), 4); });  // a hint only
  return FinRama::Normal;
}

// The row's own price list: a list of the system's type, the article priced in it and the row's
// amounts totalled again; an empty list only becomes the last list accepted.
FrmMvVentas::FinRama FrmMvVentas::RamaListaLinea(LlamadaValidacion& v) {
  ui::FlexGrid& g = *MSFlexGrid2;
  if (!v.ValorCampo.isEmpty()) {
    if (!Igual(v.ValorCampo, Cabecera.ListaAnterior)) PoneCelda(g, A::Importe, QString());
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    bool existe = false;
    if (!v.Paso([&] {
          const QString condicion = QStringLiteral("IDLISTA = ") + db.SQLValue(util::AlineaDerecha(v.ValorCampo, 4)) +
                                    QStringLiteral(" AND TIPOLISTA = ") + db.SQLValue(Inicio.TablasCuenta[0]);
          existe = db.ExisteEnTabla(QStringLiteral("V_MA_PRECIOScab"), QString(), QString(), nullptr, vb::Variant(8),
                                    condicion, true);
        })) {
      return FinRama::Error;
    }
    if (!existe) {
      Comprobante.ErrorValidacion = true;
      v.MensajeValidacion = QStringLiteral("La Lista de precios informada no existe!!!");
      return FinRama::Error;
    }
    if (!v.Paso([&] {
          ArgumentosLista a;
          a.idLista = v.ValorCampo;
          a.ClasePR = static_cast<std::int16_t>(v.ClasePrecio);
          a.CodArticulo = Celda(g, A::Codigo);
          a.TipoLista = Inicio.TablasCuenta[0];
          a.TasaIVA = NumeroCelda(g, A::IVA);
          a.fechaCpte = TextoCampo(QStringLiteral("fecha"));
          a.MPorcRecargo = util::TextoAImporte(TextoCampo(QStringLiteral("PorcRecargo"))).ToDouble();
          a.MonedaCpte = Comprobante.MonedaCpte;
          a.esproveedores =
              CmbTC && CmbTC->currentText().contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive);
          a.MsFlexGrid = &g;
          a.SinMensajeError = false;
          a.CantidadOferta = NumeroCelda(g, A::Cantidad);
          a.LetraComprobante = vb::Trim(TextoCampo(QStringLiteral("LETRA"))).toUpper();
          const Money precio = Totales().ImporteLista(a);
          const QString op = Celda(g, A::AuxTipoCoeficiente);
          const double coef = NumeroCelda(g, A::AuxCoeficiente);
          PoneCelda(g, A::AuxPrecioSinIVA, Texto(unidades::AplicaCoeficiente(precio, op, coef)));
          PoneCelda(g, A::AuxPrecioConIVA, Texto(unidades::AplicaCoeficiente(a.PrecioConIVA, op, coef)));
          PoneCelda(g, A::AuxListaConIVA, a.TieneIVA ? QStringLiteral("-1") : QStringLiteral("0"));
        })) {
      return FinRama::Error;
    }
    if (!v.Paso([&] {
          QString letra = LetraEfectiva(LetraCliente(Comprobante.CondIvaEmpresa, v.CondicionIvaCliente));
          const bool articulosExentos = ChkInsumosExentos && ChkInsumosExentos->checkState() == Qt::Checked;
          Totales().TotalizaLineaArticulos(g, g.Row(), letra, Celda(g, A::Codigo), false, false, articulosExentos,
                                           true, FNTC(), Comprobante.RobaIvaProforma);
          PoneCelda(g, A::ImporteUD, Celda(g, A::Importe));
        })) {
      return FinRama::Error;
    }
  }
  Cabecera.ListaAnterior = v.ValorCampo;
  return FinRama::Normal;
}

}  // namespace voucher
