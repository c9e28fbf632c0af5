/*
 * Stands in for the delivery window with empty boxes and keeps the pointer to the installed
 * implementation, null meaning the built-in one.
 */
#include "voucher/form/ServiciosReparto.h"

namespace voucher {

CajasReparto ServiciosReparto::Cajas() { return {}; }
// Reports acceptance and leaves the boxes as the caller passed them.
bool ServiciosReparto::Mostrar(CajasReparto&) { return true; }
void ServiciosReparto::Descarga() {}

namespace {
ServiciosReparto*& EnUso() {
  static ServiciosReparto* enUso = nullptr;
  return enUso;
}
}  // namespace

ServiciosReparto& ServiciosReparto::Actual() {
  static ServiciosReparto neutros;
  return EnUso() ? *EnUso() : neutros;
}

ServiciosReparto* ServiciosReparto::Instalar(ServiciosReparto* servicios) {
  ServiciosReparto* antes = EnUso();
  EnUso() = servicios;
  return antes;
}

}  // namespace voucher
