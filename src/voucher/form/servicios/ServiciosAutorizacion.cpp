/*
 * Refuses approval by default, and reaches the dialog in use through this type's vb::Ranura slot.
 */
#include "voucher/form/servicios/ServiciosAutorizacion.h"

#include "platform/vb/Ranura.h"

namespace voucher {

bool ServiciosAutorizacion::FrmClaveAutorizacion(const QString&, const QString&, std::vector<FilaAutorizacion>&) {
  // The rows are left as they came, so each `Autorizado` keeps the caller's value; true would mean
  // that every request was approved.
  return false;
}

ServiciosAutorizacion& ServiciosAutorizacion::Actual() { return vb::Ranura<ServiciosAutorizacion>::La().Actual(); }

ServiciosAutorizacion* ServiciosAutorizacion::Instalar(ServiciosAutorizacion* servicios) {
  return vb::Ranura<ServiciosAutorizacion>::La().Instalar(servicios);
}

}  // namespace voucher
