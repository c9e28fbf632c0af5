// The copy of the accepted source into the grids. The grids are laid out afresh and the
// stored-voucher loader copies the source into them: a work order with the tasks the operator
// picks, a budget or order of a foreign currency converted into the local one when the operator
// wants it, an order with its substitutes refilled and, when only prepared orders are invoiced,
// its quantities to invoice and the lots and series of its finished preparations (CopiaPedido.cpp).
// A converted source's stored rate is brought to the rate the copy used by a sentence of the
// save's script (Entrega.SentenciasCarga, voucher/save/CotizacionOrigen.h): a voucher never saved
// leaves the source as it was. Not converted, the lines stay in the source's currency, which the
// header copy that follows brings with the source's rate.
#include <optional>

#include "data/DB_Dll.h"
#include "lookup/maestros/Cotizaciones.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/FiltroLineas.h"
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

void MotorCarga::CargaCopia(CargaPendiente& carga) {
  // The window's loader of stored vouchers, else one of the load's own.
  std::optional<ClsCmnCptes> propio;
  ClsCmnCptes* comunes = preguntas_.Comunes();
  if (!comunes) comunes = &propio.emplace();
  ClsCmnCptes& motor = *comunes;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QString base = preguntas_.TipoComprobante();
  const QString TC = carga.TC;
  const bool pedidoOPresupuesto = Igual(TC, "NP") || Igual(TC, "PR");

  // 1. The grids for the voucher being entered: every line entered so far goes.
  preguntas_.IniciaGrillas();
  cpte_.Entrega.SentenciasCarga.clear();
  carga.MonedaConvertida = false;
  // 2. The loader takes -98 for the loan return.
  if (cpte_.Inicio.EsDevolucionComodato) cpte_.Cabecera.IdRepartoRM = -98;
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
    QString letra = preguntas_.TextoCampo(QStringLiteral("LETRA"));
    motor.AsignarDatosComprobante(TC, carga.IdComprobante, carga.IdComplemento, cpte_.Tareas, cpte_.Articulos,
                                  cpte_.OtrosConceptos, false, carga.Origen.get(), false, QString(),
                                  cpte_.Cabecera.IdRepartoRM, convertir, tareas, base, letra, false, FiltroLineas(), tasa);
  };

  if (!pedidoOPresupuesto) {
    // 3. A work order with partial task invoicing copies the tasks the operator picks (none when
    //    none is left or picked); any other source copies with the tasks grid disabled.
    if (Igual(vb::Trim(ModGlobal::Cfg(QStringLiteral("OTFacturaTareasParciales"))), "SI") && Igual(TC, "OT")) {
      const QString whr = preguntas_.TareasAFacturar(TC, carga.IdComprobante);
      copia(false, FiltroLineas::DeCondicionIds(whr.isEmpty() ? QStringLiteral(" and ID = 0 ") : whr), std::nullopt);
    } else {
      preguntas_.HabilitaTareas(false);
      copia(false, FiltroLineas(), std::nullopt);
      preguntas_.HabilitaTareas(true);
    }
    preguntas_.PoneCampo(QStringLiteral("RECOMENDADO_POR"), vb::Trim(CampoOrigen(carga.Origen.get(), "recomendado_por")));
  } else {
    const QString moneda = vb::Trim(CampoOrigen(carga.Origen.get(), "Moneda"));
    if (moneda.isEmpty() || vb::Val(moneda) == 1) {
      // 4. Local currency: the source's customer is validated as if typed, then the lines.
      preguntas_.PoneCampo(QStringLiteral("CUENTA"), CampoOrigen(carga.Origen.get(), "cuenta"));
      preguntas_.ValidaCampo(QStringLiteral("CUENTA"));
      copia(false, FiltroLineas(), std::nullopt);
    } else {
      // 5. Foreign currency: converted at the current rate when the operator wants it.
      const auto tasaActual = [&] {
        QString m = moneda, fecha = preguntas_.TextoCampo(QStringLiteral("fecha"));
        return ModGlobal::ObtieneCotizacion(m, fecha);
      };
      const vb::Currency tasa = tasaActual();
      const int r = preguntas_.Pregunta(
          QStringLiteral("El comprobante seleccionado fue cargado en la moneda ") + moneda +
              QStringLiteral(" Cotizacion actual: ") + vb::CStr(vb::Variant(tasa)) + QStringLiteral("\r\n") +
              QStringLiteral("Desea realizar la conversion a la moneda de curso legal ?"),
          ui::vbQuestion | ui::vbYesNo, QStringLiteral("Atencion"));
      if (r != ui::vbYes) {
        copia(false, FiltroLineas(), std::nullopt);
      } else {
        const vb::Currency vigente = tasaActual();
        origenes::AgregaCotizacionOrigen(cpte_.Entrega.SentenciasCarga, db, vigente, CampoOrigen(carga.Origen.get(), "TC"),
                                         CampoOrigen(carga.Origen.get(), "idcomprobante"));
        preguntas_.EligeMonedaLocal();
        carga.MonedaConvertida = true;
        // Its amounts are local now: the voucher keeps no source's currency and rate.
        cpte_.Comprobante.MonedaOrigen.clear();
        cpte_.Comprobante.CotizacionOrigen = vb::Currency();
        copia(true, FiltroLineas(), vigente);
        cpte_.Comprobante.MonedaAnterior = cpte_.Comprobante.MonedaCpte;
        preguntas_.BloqueaMoneda();
        cpte_.Comprobante.CotizacionCpte = vb::Currency(1);
        preguntas_.EligeMonedaLocal();
      }
    }
  }

  // 6 to 9. The order's own steps run as a loader's writing.
  cpte_.Comprobante.CargandoLineas = true;
  struct Limpia {
    bool& cargando;
    ~Limpia() { cargando = false; }
  } limpia{cpte_.Comprobante.CargandoLineas};
  if (Igual(TC, "NP")) RevalidaSustitutosNP(carga);
  preguntas_.PoneTipoOrigen(TC);
  if (Igual(TC, "NP") && cpte_.Inicio.FacturaNPPreparadas) {
    AplicaCantidadesAFacturar(carga);
    AgregaLotesSeriesPreparados(carga);
  }
}

}  // namespace voucher
