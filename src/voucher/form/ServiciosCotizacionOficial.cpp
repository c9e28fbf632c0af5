#include "voucher/form/ServiciosCotizacionOficial.h"

namespace voucher {

double ServiciosCotizacionOficial::CotizacionOficial(const QString&, const QString&, const QString&, QString& Error) {
  Error = kCotizacionOficialSinServicio;
  return 0;
}

namespace {
ServiciosCotizacionOficial*& EnUso() {
  static ServiciosCotizacionOficial* enUso = nullptr;
  return enUso;
}
}  // namespace

ServiciosCotizacionOficial& ServiciosCotizacionOficial::Actual() {
  static ServiciosCotizacionOficial neutros;
  return EnUso() ? *EnUso() : neutros;
}

ServiciosCotizacionOficial* ServiciosCotizacionOficial::Instalar(ServiciosCotizacionOficial* servicios) {
  ServiciosCotizacionOficial* antes = EnUso();
  EnUso() = servicios;
  return antes;
}

}  // namespace voucher
