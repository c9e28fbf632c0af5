// The order line's quantity, written only while its order is open.
#include "voucher/engine/PedidoDelDia.h"

#include <QString>

#include "data/DB_Dll.h"
#include "platform/vb/Variant.h"

namespace voucher::pedidos {

// An id that belongs to a voucher of another type changes nothing: the line must join its header
// on TC, IDCOMPROBANTE and IDCOMPLEMENTO together, and that header must be an 'NP'. A header whose
// ANULADA or FINALIZADA is NULL fails the "= 0" tests too, so its line stays as it is.
long ActualizaCantidadPedidoDelDia(data::DB_Dll& db, double cantidad, int id) {
  QString sentencia =
      QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDAD = ") + db.SQLValue(vb::Variant(cantidad), QString()) +
      QStringLiteral(" WHERE ID = ") + db.SQLValue(vb::Variant(id), QString()) +
      QStringLiteral(" AND EXISTS (SELECT 1 FROM V_MV_CPTE WHERE V_MV_CPTE.TC = V_MV_CPTEINSUMOS.TC AND "
                     "V_MV_CPTE.IDCOMPROBANTE = V_MV_CPTEINSUMOS.IDCOMPROBANTE AND V_MV_CPTE.IDCOMPLEMENTO = "
                     "V_MV_CPTEINSUMOS.IDCOMPLEMENTO AND V_MV_CPTE.TC = 'NP' AND V_MV_CPTE.FECHAPREPARACION IS NULL AND "
                     "V_MV_CPTE.ANULADA = 0 AND V_MV_CPTE.FINALIZADA = 0)");
  long filas = 0;
  db.EjecutaConsultaSQL(sentencia, filas);
  return filas;
}

}  // namespace voucher::pedidos
