#include "voucher/form/ServiciosInicio.h"

namespace voucher {

ServiciosInicio::~ServiciosInicio() = default;

bool ServiciosInicio::HayImpresoraFiscal() { return false; }
QString ServiciosInicio::ObtieneFechaFiscal() { return QString(); }
QString ServiciosInicio::PideFechaOperativa() { return QString(); }
void ServiciosInicio::RestauraAutosave(void*) {}
bool ServiciosInicio::CreaTipoNotaPedido() { return false; }

namespace {
struct Registro {
  ServiciosInicio propio;
  ServiciosInicio* actual = nullptr;
};
Registro& ElRegistro() {
  static Registro r;
  return r;
}
}  // namespace

ServiciosInicio& ServiciosInicio::Actual() {
  Registro& r = ElRegistro();
  return r.actual ? *r.actual : r.propio;
}

ServiciosInicio* ServiciosInicio::Instalar(ServiciosInicio* servicios) {
  Registro& r = ElRegistro();
  ServiciosInicio* antes = r.actual;
  r.actual = servicios;
  return antes;
}

}  // namespace voucher
