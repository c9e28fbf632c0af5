#include "voucher/form/ServiciosEnvio.h"

namespace voucher {

namespace {
ServiciosEnvio*& EnUso() {
  static ServiciosEnvio* enUso = nullptr;
  return enUso;
}
ServiciosEnvio& Ninguno() {
  static ServiciosEnvio ninguno;
  return ninguno;
}
}  // namespace

ServiciosEnvio::~ServiciosEnvio() = default;

void ServiciosEnvio::VerificaeMail(const QString&, const QString&, QString&, bool, bool, const QString&) {}

ServiciosEnvio& ServiciosEnvio::Actual() { return EnUso() ? *EnUso() : Ninguno(); }

ServiciosEnvio* ServiciosEnvio::Instalar(ServiciosEnvio* servicios) {
  ServiciosEnvio* antes = EnUso();
  EnUso() = servicios;
  // Back to the built-in one: its fields and the sending state start again.
  if (!servicios) Ninguno() = ServiciosEnvio();
  return antes;
}

}  // namespace voucher
