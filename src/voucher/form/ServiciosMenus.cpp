#include "voucher/form/ServiciosMenus.h"

#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosMenus::~ServiciosMenus() = default;

void ServiciosMenus::ModoTrabajo() {}
void ServiciosMenus::CierreZVentas(const QString&, const QString&) {}
void ServiciosMenus::SalidaCaja(const QString&, const QString&, const QString&) {}
void ServiciosMenus::ArticulosRelacionados(const QString&) {}
void ServiciosMenus::DatosReparto() {}

ServiciosMenus& ServiciosMenus::Actual() { return vb::Ranura<ServiciosMenus>::La().Actual(); }

ServiciosMenus* ServiciosMenus::Instalar(ServiciosMenus* servicios) {
  return vb::Ranura<ServiciosMenus>::La().Instalar(servicios);
}

}  // namespace voucher
