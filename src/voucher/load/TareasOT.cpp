// A work order invoiced task by task: its task lines that carry no invoice number yet, offered
// to the operator (PreguntasCarga::EligeTareasOT); the filter of the ids of those kept narrows
// the task lines the voucher loader copies.
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "session/ModGlobal.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

constexpr int kSolapaTareas = 0;

}  // namespace

QString MotorCarga::TareasOTSinFacturar(const QString& tc, const QString& idComprobante) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTETAREAS WHERE TC=") + db.SQLValue(vb::Variant(tc)) +
                        QStringLiteral(" AND IDCOMPROBANTE=") + db.SQLValue(vb::Variant(idComprobante)) +
                        QStringLiteral(" AND (NROFACTURA='' OR NROFACTURA IS NULL)"),
                    rs);
  QString resultado;
  if (rs.State() != 0 && !rs.Eof()) {
    resultado = preguntas_.EligeTareasOT(rs);
    preguntas_.MuestraSolapa(kSolapaTareas);
  }
  db.CierraRecordset(rs);
  return resultado;
}

}  // namespace voucher
