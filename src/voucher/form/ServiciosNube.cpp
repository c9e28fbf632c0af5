/*
 * Supplies the default cloud services, which transmit nothing, and the switch that puts another
 * implementation in use. Actual reads the pointer that Instalar sets, and falls back to a local
 * static object while it is null.
 */
#include "voucher/form/ServiciosNube.h"

namespace voucher {

namespace {
ServiciosNube*& EnUso() {
  static ServiciosNube* enUso = nullptr;
  return enUso;
}
}  // namespace

ServiciosNube::~ServiciosNube() = default;

bool ServiciosNube::TransmiteComprobante(const QString&, const QString&, bool& ErrorBase) {
  ErrorBase = false;
  return false;
}

ServiciosNube& ServiciosNube::Actual() {
  static ServiciosNube ninguna;
  return EnUso() ? *EnUso() : ninguna;
}

// The result is null if nothing was installed before; passing it back to Instalar restores the
// earlier state.
ServiciosNube* ServiciosNube::Instalar(ServiciosNube* servicios) {
  ServiciosNube* antes = EnUso();
  EnUso() = servicios;
  return antes;
}

}  // namespace voucher
