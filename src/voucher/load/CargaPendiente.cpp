// The steps of a pending source's load that work on the load itself: the customer's condition on
// the voucher query, and the choice made plain (the type queried as its plain type code, the
// complement as the number-to-text writes it) with the progress certificate of a delivery note.
#include "data/DB_Dll.h"
#include "lookup/maestros/MotorConsulta.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

using vb::Igual;

QString Literal(const QString& valor) { return ModGlobal::Estado().DbDllPrincipal().SQLValue(vb::Variant(valor)); }

// The kind queried made the plain type code of the chosen source.
QString TipoPlano(const QString& TC) {
  static const std::pair<const char*, const char*> kPlanos[] = {
      {"PR/PENDIENTES", "PR"}, {"OT/PENDIENTES", "OT"}, {"NP/PENDIENTES", "NP"}, {"RM/PENDIENTES", "RM"},
      {"FP/PENDIENTES", "FP"}, {"RM/TRANSPORTE", "RM"}, {"BONO", "RM"},
  };
  for (const auto& [modo, plano] : kPlanos) {
    if (Igual(TC, modo)) return QString::fromLatin1(plano);
  }
  return TC;
}

}  // namespace

void MotorCarga::CargaCondicionCliente(CargaPendiente& carga) {
  if (carga.Cuenta.isEmpty()) return;
  const QString campo = Igual(carga.TC, "RM/TRANSPORTE") ? QStringLiteral(" CUENTAPROVEEDOR = ") : QStringLiteral(" CUENTA = ");
  if (!carga.Filtro.trimmed().isEmpty()) carga.Filtro += QStringLiteral(" AND ");
  carga.Filtro += campo + Literal(carga.Cuenta);
}

void MotorCarga::CargaNormaliza(CargaPendiente& carga) {
  EstadoComprobante& comprobante = cpte_.Comprobante;
  carga.TC = TipoPlano(carga.TC);
  // As the number-to-text writes it: a value that is not negative has a leading blank.
  carga.IdComplemento = vb::Str(vb::Variant(vb::Val(carga.IdComplemento)));
  comprobante.CertificadoAvance.clear();
  if (Igual(carga.TC, "RM") && comprobante.UsaCertificadoAvance) CertificadoAvanceCarga(carga);
}

void MotorCarga::CertificadoAvanceCarga(CargaPendiente& carga) {
  // One row per certificate (and date) of the delivery note that no saved voucher controls yet.
  const QString sql = QStringLiteral("SELECT TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA FROM V_MV_STOCK WHERE CUENTAPROVEEDOR = ") +
                      Literal(carga.Cuenta) +
                      QStringLiteral(" AND (CONTROLADOPOR = '' OR CONTROLADOPOR IS NULL ) and tc = ") + Literal(carga.TC) +
                      QStringLiteral(" and idcomprobante = ") + Literal(carga.IdComprobante) +
                      QStringLiteral(" group by TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA ");
  maestros::MotorConsulta* motor = maestros::MotorConsulta::Actual();
  const QString elegido = motor ? vb::Trim(vb::CStr(motor->ConsultaSearch(sql, QStringLiteral("IDCOMPLEMENTO"), false))) : QString();
  if (!elegido.isEmpty()) {
    cpte_.Comprobante.CertificadoAvance = carga.TC + carga.IdComprobante + util::AjustaAncho(elegido, 4);
    return;
  }
  preguntas_.Pregunta(QStringLiteral("NO HAY CERTIFICADOS DE AVANCE REGISTRADOS, SE EMITE EL COMPROBANTE POR EL TOTAL"),
                      ui::vbOKOnly | ui::vbQuestion, QStringLiteral("ATENCION"));
}

}  // namespace voucher
