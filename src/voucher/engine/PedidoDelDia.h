#pragma once
// The quantity of an article moved into the customer's order of the day: the order line takes the
// quantity typed in the voucher, only while its order is still open (not prepared, not annulled,
// not finished), checked by the same statement that writes it.
namespace data {
class DB_Dll;
}

namespace voucher::pedidos {

// Writes `cantidad` into order line `id` of V_MV_CPTEINSUMOS; the rows changed (0: the order was
// prepared, annulled or finished meanwhile, or the line is gone).
long ActualizaCantidadPedidoDelDia(data::DB_Dll& db, double cantidad, int id);

}  // namespace voucher::pedidos
