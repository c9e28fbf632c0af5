#include "voucher/form/servicios/ServiciosReparto.h"

#include "platform/vb/Ranura.h"

namespace voucher {

CajasReparto ServiciosReparto::Cajas() { return {}; }
bool ServiciosReparto::Mostrar(CajasReparto&) { return true; }
void ServiciosReparto::Descarga() {}
void ServiciosReparto::MuestraSinEsperar() {}

ServiciosReparto& ServiciosReparto::Actual() { return vb::Ranura<ServiciosReparto>::La().Actual(); }

ServiciosReparto* ServiciosReparto::Instalar(ServiciosReparto* servicios) {
  return vb::Ranura<ServiciosReparto>::La().Instalar(servicios);
}

}  // namespace voucher
