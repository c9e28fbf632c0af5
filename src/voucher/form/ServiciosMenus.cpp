#include "voucher/form/ServiciosMenus.h"

namespace voucher {

ServiciosMenus::~ServiciosMenus() = default;

void ServiciosMenus::ModoTrabajo() {}
void ServiciosMenus::CierreZVentas(const QString&, const QString&) {}
void ServiciosMenus::SalidaCaja(const QString&, const QString&, const QString&) {}
void ServiciosMenus::ArticulosRelacionados(const QString&) {}
void ServiciosMenus::DatosReparto() {}

namespace {
struct Registro {
  ServiciosMenus propio;
  ServiciosMenus* actual = nullptr;
};
Registro& ElRegistro() {
  static Registro r;
  return r;
}
}  // namespace

ServiciosMenus& ServiciosMenus::Actual() {
  Registro& r = ElRegistro();
  return r.actual ? *r.actual : r.propio;
}

ServiciosMenus* ServiciosMenus::Instalar(ServiciosMenus* servicios) {
  Registro& r = ElRegistro();
  ServiciosMenus* antes = r.actual;
  r.actual = servicios;
  return antes;
}

}  // namespace voucher
