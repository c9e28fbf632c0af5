#include "voucher/form/FacturaAplicada.h"

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/vb/Strings.h"

namespace voucher {

bool LeeFacturaAplicada(const QString& SucNroLetra, const QString& Cuenta, ado::Recordset& rs, QString& mensaje) {
  data::DB_Dll& db = maestros::Principal();
  maestros::Abrir(db,
                  QStringLiteral("SELECT * FROM V_MV_CPTE WHERE IDCOMPROBANTE = ") + db.SQLValue(SucNroLetra) +
                      QStringLiteral(" AND (TC = 'FC' OR TC='NC' OR TC='ND' OR TC = 'TKFC' OR TC = 'TK' OR TC = 'FP' OR "
                                     "TC = 'EEFC')"),
                  rs);
  if (!maestros::HayFila(rs)) {
    mensaje = QStringLiteral("La Factura Informada no Existe!!!");
    return false;
  }
  if (ModGlobal::ValorBooleano(vb::Trim(maestros::Campo(rs, QStringLiteral("anulada"))).toUpper(), false)) {
    mensaje = QStringLiteral("La Factura ya fue anulada!!!");
  }
  if (vb::Trim(Cuenta).compare(vb::Trim(maestros::Campo(rs, QStringLiteral("Cuenta"))), Qt::CaseInsensitive) != 0) {
    mensaje = QStringLiteral("La Factura informada no pertenece al Cliente Informado");
  }
  return true;
}

}  // namespace voucher
