#pragma once
// A pending source as the acceptance hands it on to the copy: its type, key, complement 0 and
// header row, read from the window's database.
#include <memory>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "session/ModGlobal.h"
#include "voucher/form/CargaPendiente.h"

namespace qxtest {

inline voucher::CargaPendiente OrigenAceptado(const char* tc, const char* id) {
  voucher::CargaPendiente carga;
  carga.TC = QString::fromLatin1(tc);
  carga.IdComprobante = QString::fromLatin1(id);
  carga.IdComplemento = QStringLiteral(" 0");
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  carga.Origen = std::make_shared<ado::Recordset>();
  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = ") + db.SQLValue(vb::Variant(carga.TC)) +
                        QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(vb::Variant(carga.IdComprobante)) +
                        QStringLiteral(" AND IDCOMPLEMENTO = 0"),
                    *carga.Origen);
  return carga;
}

}  // namespace qxtest
