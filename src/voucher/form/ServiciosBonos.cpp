#include "voucher/form/ServiciosBonos.h"

#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosBonos::~ServiciosBonos() = default;

void ServiciosBonos::CargarBonosRecepcionados(VentanaComprobante&) {}

ServiciosBonos& ServiciosBonos::Actual() { return vb::Ranura<ServiciosBonos>::La().Actual(); }

ServiciosBonos* ServiciosBonos::Instalar(ServiciosBonos* servicios) {
  return vb::Ranura<ServiciosBonos>::La().Instalar(servicios);
}

}  // namespace voucher
