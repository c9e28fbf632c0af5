#include "voucher/form/ServiciosCargaGuardada.h"

#include "platform/util/Rutas.h"
#include "platform/util/Sistema.h"

namespace voucher {

ServiciosCargaGuardada::~ServiciosCargaGuardada() = default;

QString ServiciosCargaGuardada::CarpetaTemporal() { return util::CarpetaConBarra(util::CarpetaTemporal()); }
void ServiciosCargaGuardada::RestauraAutosave(void*, ui::FlexGrid&, const QString&) {}

namespace {
struct Registro {
  ServiciosCargaGuardada propio;
  ServiciosCargaGuardada* actual = nullptr;
};
Registro& ElRegistro() {
  static Registro r;
  return r;
}
}  // namespace

ServiciosCargaGuardada& ServiciosCargaGuardada::Actual() {
  Registro& r = ElRegistro();
  return r.actual ? *r.actual : r.propio;
}

ServiciosCargaGuardada* ServiciosCargaGuardada::Instalar(ServiciosCargaGuardada* servicios) {
  Registro& r = ElRegistro();
  ServiciosCargaGuardada* antes = r.actual;
  r.actual = servicios;
  return antes;
}

}  // namespace voucher
