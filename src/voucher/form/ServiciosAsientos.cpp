#include "voucher/form/ServiciosAsientos.h"

namespace voucher {

namespace {
ServiciosAsientos*& EnUso() {
  static ServiciosAsientos* enUso = nullptr;
  return enUso;
}
}  // namespace

void ServiciosAsientos::FrmAsientoNDPRoNCPE(AsientoNDPRoNCPE& datos) {
  datos.SqlTemp.clear();
  datos.Suc.clear();
  datos.Nro.clear();
  datos.Letra.clear();
}

bool ServiciosAsientos::HayCuentasCC(const QStringList&) { return false; }

QString ServiciosAsientos::SCriptCCosto(bool, const QString&) { return QString(); }

ServiciosAsientos& ServiciosAsientos::Actual() {
  static ServiciosAsientos neutros;
  return EnUso() ? *EnUso() : neutros;
}

ServiciosAsientos* ServiciosAsientos::Instalar(ServiciosAsientos* servicios) {
  ServiciosAsientos* antes = EnUso();
  EnUso() = servicios;
  return antes;
}

}  // namespace voucher
