/*
 * Answers requests for credit instalments with a plain refusal until an implementation is
 * installed. Actual and Instalar share one static pointer, which does not own its object: whoever
 * installs it must keep it alive while in use.
 */
#include "voucher/form/ServiciosSolicitudCredito.h"

namespace voucher {

namespace {
ServiciosSolicitudCredito*& EnUso() {
  static ServiciosSolicitudCredito* enUso = nullptr;
  return enUso;
}
}  // namespace

ServiciosSolicitudCredito::~ServiciosSolicitudCredito() = default;

// False tells the caller that no instalments were generated.
bool ServiciosSolicitudCredito::GeneraCuotasSolicitud(int, const QString&, const QString&) { return false; }

ServiciosSolicitudCredito& ServiciosSolicitudCredito::Actual() {
  static ServiciosSolicitudCredito ninguna;
  return EnUso() ? *EnUso() : ninguna;
}

ServiciosSolicitudCredito* ServiciosSolicitudCredito::Instalar(ServiciosSolicitudCredito* servicios) {
  ServiciosSolicitudCredito* antes = EnUso();
  EnUso() = servicios;
  return antes;
}

}  // namespace voucher
