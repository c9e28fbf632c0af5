/*
 * Answers the instalment request made after a save while no implementation is installed; false
 * means here that nothing was created, as the arguments are not even looked at.
 */
#include "voucher/form/servicios/ServiciosSolicitudCredito.h"

#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosSolicitudCredito::~ServiciosSolicitudCredito() = default;

bool ServiciosSolicitudCredito::GeneraCuotasSolicitud(int, const QString&, const QString&) { return false; }

ServiciosSolicitudCredito& ServiciosSolicitudCredito::Actual() {
  return vb::Ranura<ServiciosSolicitudCredito>::La().Actual();
}

ServiciosSolicitudCredito* ServiciosSolicitudCredito::Instalar(ServiciosSolicitudCredito* servicios) {
  return vb::Ranura<ServiciosSolicitudCredito>::La().Instalar(servicios);
}

}  // namespace voucher
