// The ticket's confirmed price written into the header's list.
#include "voucher/engine/PreciosTicket.h"

#include "data/DB_Dll.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Strings.h"

namespace voucher::precios {

void ActualizaPrecioTicket(data::DB_Dll& db, const QString& Codigo, const QString& IdLista, const vb::Currency& Precio) {
  const QString articulo = db.SQLValue(vb::Variant(util::CodigoSQL(vb::Trim(Codigo), 25)));
  const QString lista = db.SQLValue(vb::Variant(util::CodigoSQL(vb::Trim(IdLista), 4)));
  // The read and the UPDATE share this condition, so the price compared and the price written
  // belong to the same key. 'V' keeps rows of the same article and list under another TIPOLISTA
  // out of both.
  const QString clave = QStringLiteral(" WHERE IDARTICULO = ") + articulo + QStringLiteral(" AND IDLISTA = ") + lista +
                        QStringLiteral(" AND TIPOLISTA = 'V'");
  const QString importe = db.SQLValue(vb::Variant(Precio), QStringLiteral("@"));
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT PRECIO4 FROM V_MA_PRECIOS") + clave, rs);
  if (rs.State() != ado::adStateOpen) return;  // the data layer has told the operator
  if (rs.Eof()) {
    // Closed before the write, as on the other path, so no recordset of this routine is open while
    // the table changes.
    db.CierraRecordset(rs);
    db.EjecutaConsultaSQL(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA,TIPOLISTA,IDARTICULO,NOMBRE,CONIVA,PRECIO4) VALUES(") +
                          lista + QStringLiteral(",'V',") + articulo + QStringLiteral(",'',1,") + importe +
                          QStringLiteral(")"));
    return;
  }
  const vb::Variant guardado = rs.Fields(QStringLiteral("PRECIO4")).Value();
  db.CierraRecordset(rs);
  // NULL is tested first so that a row without a price is written even when Precio is 0; an equal
  // price ends here without an UPDATE.
  if (!guardado.IsNull() && util::TextoAImporte(guardado) == Precio) return;
  db.EjecutaConsultaSQL(QStringLiteral("UPDATE V_MA_PRECIOS SET PRECIO4 = ") + importe + clave);
}

}  // namespace voucher::precios
