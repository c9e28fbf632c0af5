#include "voucher/payment/ServiciosPago.h"

namespace voucher {

ServiciosPago& ServiciosPago::Actual() {
  static ServiciosPago servicios;
  return servicios;
}

void ServiciosPago::Reset() {
  ventana.reset();
  DebitosProveedoresEnLote = false;
}

}  // namespace voucher
