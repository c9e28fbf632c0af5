// A work order invoiced task by task: its task lines that carry no invoice number yet, offered
// ticked in FrmTareasOT; the operator keeps ticked those to invoice now, and the filter of their
// ids narrows the task lines the voucher loader copies.
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/SSTab.h"
#include "session/ModGlobal.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/FrmTareasOT.h"

namespace voucher {

QString FrmMvVentas::TareasOTSinFacturar(QString& TC, QString& IdComprobante) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTETAREAS WHERE TC=") + db.SQLValue(vb::Variant(TC)) +
                        QStringLiteral(" AND IDCOMPROBANTE=") + db.SQLValue(vb::Variant(IdComprobante)) +
                        QStringLiteral(" AND (NROFACTURA='' OR NROFACTURA IS NULL)"),
                    rs);
  QString resultado;
  if (rs.State() != 0 && !rs.Eof()) {
    FrmTareasOT tareas(this);
    tareas.rs = &rs;
    ui::Operador::Actual().ShowModal(&tareas, QStringLiteral("FrmTareasOT"));
    resultado = tareas.Whr;
    SSTab1->SetTab(0);
  }
  db.CierraRecordset(rs);
  return resultado;
}

}  // namespace voucher
