// FrmMvVentas: the copy of the accepted source into the grids (CargaComprobanteOrigen). The grids
// are laid out afresh and the stored-voucher loader copies the source into them: a work order
// with the tasks the operator picks, a budget or order of a foreign currency converted into the
// local one when the operator wants it, an order with its substitutes refilled and, when only
// prepared orders are invoiced, its quantities to invoice and the lots and series of its
// finished preparations (voucher/load, MotorCarga: CopiaPedido.cpp).
// A converted source's stored rate is brought to the rate the copy used by a sentence of the
// save's script (Entrega.SentenciasCarga, voucher/save/CotizacionOrigen.h): a voucher never saved
// leaves the source as it was.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "lookup/maestros/Cotizaciones.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/FiltroLineas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/MotorCarga.h"
#include "voucher/save/CotizacionOrigen.h"

namespace voucher {

namespace {

using vb::Igual;

QString CampoOrigen(ado::Recordset* rs, const char* campo) {
  if (!rs || rs->State() == ado::adStateClosed || rs->Bof() || rs->Eof()) return QString();
  return util::TextoCampo(rs->Fields(QString::fromLatin1(campo)).Value());
}

}  // namespace

void FrmMvVentas::CargaCopia(CargaPendiente& carga) {
  ClsCmnCptes& motor = gCmnCpte();
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString base = FNTC();
  const QString TC = carga.TC;
  const bool pedidoOPresupuesto = Igual(TC, "NP") || Igual(TC, "PR");

  // 1. The grids for the voucher being entered: every line entered so far goes.
  motor.InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                        &EditorDe(txtEdit3), obj(), base, nullptr);
  CargaAnchoColumnas();
  Entrega.SentenciasCarga.clear();
  carga.MonedaConvertida = false;
  // 2. The loader takes -98 for the loan return.
  if (Inicio.EsDevolucionComodato) Cabecera.IdRepartoRM = -98;
  // The source's header row as the acceptance opens it; read here when it came without one.
  if (!carga.Origen) carga.Origen = std::make_shared<ado::Recordset>();
  ado::Recordset& origen = *carga.Origen;
  if (origen.State() == ado::adStateClosed || origen.Bof() || origen.Eof()) {
    db.CierraRecordset(origen);
    db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = ") + db.SQLValue(vb::Variant(TC)) +
                          QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(vb::Variant(carga.IdComprobante)) +
                          QStringLiteral(" AND IDCOMPLEMENTO = ") +
                          db.SQLValue(vb::Variant(vb::Val(carga.IdComplemento)), QStringLiteral("@")),
                      origen, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  }

  const auto copia = [&](bool convertir, const FiltroLineas& tareas, const std::optional<vb::Currency>& tasa) {
    QString letra = TextoCampo(QStringLiteral("LETRA"));
    motor.AsignarDatosComprobante(TC, carga.IdComprobante, carga.IdComplemento, *MSFlexGrid1, *MSFlexGrid2,
                                  *MSFlexGrid3, false, carga.Origen.get(), false, QString(), Cabecera.IdRepartoRM,
                                  convertir, tareas, base, letra, false, FiltroLineas(), tasa);
  };

  if (!pedidoOPresupuesto) {
    // 3. A work order with partial task invoicing copies the tasks the operator picks (none when
    //    none is left or picked); any other source copies with the tasks grid disabled.
    if (Igual(vb::Trim(ModGlobal::Cfg(QStringLiteral("OTFacturaTareasParciales"))), "SI") && Igual(TC, "OT")) {
      QString tc = TC, id = carga.IdComprobante;
      const QString whr = TareasOTSinFacturar(tc, id);
      copia(false, FiltroLineas::DeCondicionIds(whr.isEmpty() ? QStringLiteral(" and ID = 0 ") : whr), std::nullopt);
    } else {
      ui::FlexGridView* tareas = VistaDe(MSFlexGrid1);
      if (tareas) tareas->setEnabled(false);
      copia(false, FiltroLineas(), std::nullopt);
      if (tareas) tareas->setEnabled(true);
    }
    PoneCampo(QStringLiteral("RECOMENDADO_POR"), vb::Trim(CampoOrigen(carga.Origen.get(), "recomendado_por")));
  } else {
    const QString moneda = vb::Trim(CampoOrigen(carga.Origen.get(), "Moneda"));
    if (moneda.isEmpty() || vb::Val(moneda) == 1) {
      // 4. Local currency: the source's customer is validated as if typed, then the lines.
      PoneCampo(QStringLiteral("CUENTA"), CampoOrigen(carga.Origen.get(), "cuenta"));
      CampoValida(CampoEncabezado(QStringLiteral("CUENTA")));
      copia(false, FiltroLineas(), std::nullopt);
    } else {
      // 5. Foreign currency: converted at the current rate when the operator wants it.
      const auto tasaActual = [&] {
        QString m = moneda, fecha = TextoCampo(QStringLiteral("fecha"));
        return ModGlobal::ObtieneCotizacion(m, fecha);
      };
      const vb::Currency tasa = tasaActual();
      const int r = ui::Operador::Actual().MsgBox(
          QStringLiteral("El comprobante seleccionado fue cargado en la moneda ") + moneda +
              QStringLiteral(" Cotizacion actual: ") + vb::CStr(vb::Variant(tasa)) + QStringLiteral("\r\n") +
              QStringLiteral("Desea realizar la conversion a la moneda de curso legal ?"),
          ui::vbQuestion | ui::vbYesNo, QStringLiteral("Atencion"));
      if (r != ui::vbYes) {
        copia(false, FiltroLineas(), std::nullopt);
      } else {
        const vb::Currency vigente = tasaActual();
        origenes::AgregaCotizacionOrigen(Entrega.SentenciasCarga, db, vigente, CampoOrigen(carga.Origen.get(), "TC"),
                                         CampoOrigen(carga.Origen.get(), "idcomprobante"));
        if (CmbMoneda && CmbMoneda->isVisible() && CmbMoneda->count() > 0) CmbMoneda->setCurrentIndex(0);
        carga.MonedaConvertida = true;
        copia(true, FiltroLineas(), vigente);
        Comprobante.MonedaAnterior = Comprobante.MonedaCpte;
        if (CmbMoneda) CmbMoneda->setEnabled(false);
        Comprobante.CotizacionCpte = vb::Currency(1);
        if (CmbMoneda && CmbMoneda->isVisible() && CmbMoneda->count() > 0) CmbMoneda->setCurrentIndex(0);
      }
    }
  }

  // 6 to 9. The order's own steps run as a loader's writing.
  Comprobante.CargandoLineas = true;
  struct Limpia {
    bool& cargando;
    ~Limpia() { cargando = false; }
  } limpia{Comprobante.CargandoLineas};
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  MotorCarga cargas(Cpte(), *preguntas);
  if (Igual(TC, "NP")) cargas.RevalidaSustitutosNP(carga);
  lblTC->setText(TC);
  if (Igual(lblTC->text(), "NP") && Inicio.FacturaNPPreparadas) {
    cargas.AplicaCantidadesAFacturar(carga);
    cargas.AgregaLotesSeriesPreparados(carga);
  }
}

}  // namespace voucher
