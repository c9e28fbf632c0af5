/*
 * Answers the voucher window's menu commands while no other implementation is installed: the calls
 * do nothing, except the delivery data, which are passed on to whatever ServiciosReparto has in
 * use. Actual and Instalar work on the same slot.
 */
#include "voucher/form/servicios/ServiciosMenus.h"

#include "platform/vb/Ranura.h"
#include "voucher/form/servicios/ServiciosReparto.h"

namespace voucher {

ServiciosMenus::~ServiciosMenus() = default;

void ServiciosMenus::ModoTrabajo() {}
void ServiciosMenus::CierreZVentas(const QString&, const QString&) {}
void ServiciosMenus::SalidaCaja(const QString&, const QString&, const QString&) {}
void ServiciosMenus::ArticulosRelacionados(const QString&) {}
// The menu's delivery data are the save's dialog, shown ahead of it.
void ServiciosMenus::DatosReparto() { ServiciosReparto::Actual().MuestraSinEsperar(); }

ServiciosMenus& ServiciosMenus::Actual() { return vb::Ranura<ServiciosMenus>::La().Actual(); }

ServiciosMenus* ServiciosMenus::Instalar(ServiciosMenus* servicios) {
  return vb::Ranura<ServiciosMenus>::La().Instalar(servicios);
}

}  // namespace voucher
