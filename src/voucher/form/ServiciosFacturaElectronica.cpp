#include "voucher/form/ServiciosFacturaElectronica.h"

#include "platform/vb/Ranura.h"

namespace voucher {

void ServiciosFacturaElectronica::CorrigeDuplicado(const QString&, const QString&) {}

ServiciosFacturaElectronica& ServiciosFacturaElectronica::Actual() {
  return vb::Ranura<ServiciosFacturaElectronica>::La().Actual();
}

ServiciosFacturaElectronica* ServiciosFacturaElectronica::Instalar(ServiciosFacturaElectronica* servicios) {
  return vb::Ranura<ServiciosFacturaElectronica>::La().Instalar(servicios);
}

}  // namespace voucher
