#include "voucher/form/ServiciosConsumidorFinal.h"

namespace voucher {

ServiciosConsumidorFinal::Respuesta ServiciosConsumidorFinal::FrmCliEventual(QMap<QString, QString>&) {
  return NoDisponible;
}

namespace {
ServiciosConsumidorFinal*& EnUso() {
  static ServiciosConsumidorFinal* enUso = nullptr;
  return enUso;
}
}  // namespace

ServiciosConsumidorFinal& ServiciosConsumidorFinal::Actual() {
  static ServiciosConsumidorFinal neutros;
  return EnUso() ? *EnUso() : neutros;
}

ServiciosConsumidorFinal* ServiciosConsumidorFinal::Instalar(ServiciosConsumidorFinal* servicios) {
  ServiciosConsumidorFinal* antes = EnUso();
  EnUso() = servicios;
  return antes;
}

}  // namespace voucher
