#include "voucher/form/ServiciosBonos.h"

namespace voucher {

ServiciosBonos::~ServiciosBonos() = default;

void ServiciosBonos::CargarBonosRecepcionados(VentanaComprobante&) {}

namespace {
struct Registro {
  ServiciosBonos propio;
  ServiciosBonos* actual = nullptr;
};
Registro& ElRegistro() {
  static Registro r;
  return r;
}
}  // namespace

ServiciosBonos& ServiciosBonos::Actual() {
  Registro& r = ElRegistro();
  return r.actual ? *r.actual : r.propio;
}

ServiciosBonos* ServiciosBonos::Instalar(ServiciosBonos* servicios) {
  Registro& r = ElRegistro();
  ServiciosBonos* antes = r.actual;
  r.actual = servicios;
  return antes;
}

}  // namespace voucher
