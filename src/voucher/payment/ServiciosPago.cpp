#include "voucher/payment/ServiciosPago.h"

namespace voucher {

ServiciosPago& ServiciosPago::Actual() {
  static ServiciosPago servicios;
  return servicios;
}

bool ServiciosPago::DebitosProveedoresEnLote() const { return ventana && ventana->DebitosProveedoresEnLote(); }

void ServiciosPago::Reset() { ventana.reset(); }

}  // namespace voucher
