/*
 * Reports that no official rate can be had until an implementation is installed in the vb::Ranura
 * slot.
 */
#include "voucher/form/servicios/ServiciosCotizacionOficial.h"

#include "platform/vb/Ranura.h"

namespace voucher {

double ServiciosCotizacionOficial::CotizacionOficial(const QString&, const QString&, const QString&, QString& Error) {
  // The text and the 0 go together: a rate not above 0 marks the failure, and `Error` carries what
  // can be told to the operator.
  Error = kCotizacionOficialSinServicio;
  return 0;
}

ServiciosCotizacionOficial& ServiciosCotizacionOficial::Actual() {
  return vb::Ranura<ServiciosCotizacionOficial>::La().Actual();
}

ServiciosCotizacionOficial* ServiciosCotizacionOficial::Instalar(ServiciosCotizacionOficial* servicios) {
  return vb::Ranura<ServiciosCotizacionOficial>::La().Instalar(servicios);
}

}  // namespace voucher
