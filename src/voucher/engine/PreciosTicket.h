#pragma once
// The price a ticket voucher confirmed at the counter, kept in the header's price list: the
// article's sale row of the list (V_MA_PRECIOS, PRECIO4) made with it when the list has none, or
// given it when it holds another.
#include <QString>

namespace data {
class DB_Dll;
}
namespace vb {
class Currency;
}

namespace voucher::precios {

// `Codigo` the article as typed, `IdLista` the header's list as its box holds it; nothing is
// written when the row already holds `Precio`. A failed read was told to the operator by the data
// layer and writes nothing.
void ActualizaPrecioTicket(data::DB_Dll& db, const QString& Codigo, const QString& IdLista, const vb::Currency& Precio);

}  // namespace voucher::precios
