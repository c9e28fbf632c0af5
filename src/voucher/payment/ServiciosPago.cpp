/*
 * Hands out the current service slot and answers for its window, with no window counting as no
 * batch.
 */
#include "voucher/payment/ServiciosPago.h"

#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosPago& ServiciosPago::Actual() { return vb::Ranura<ServiciosPago>::La().Actual(); }

bool ServiciosPago::DebitosProveedoresEnLote() const { return ventana && ventana->DebitosProveedoresEnLote(); }

void ServiciosPago::Reset() { ventana.reset(); }

}  // namespace voucher
