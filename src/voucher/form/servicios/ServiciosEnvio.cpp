#include "voucher/form/servicios/ServiciosEnvio.h"

#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosEnvio::~ServiciosEnvio() = default;

void ServiciosEnvio::VerificaeMail(const QString&, const QString&, QString&, bool, bool, const QString&) {}

ServiciosEnvio& ServiciosEnvio::Actual() { return vb::Ranura<ServiciosEnvio>::La().Actual(); }

ServiciosEnvio* ServiciosEnvio::Instalar(ServiciosEnvio* servicios) {
  vb::Ranura<ServiciosEnvio>& ranura = vb::Ranura<ServiciosEnvio>::La();
  ServiciosEnvio* antes = ranura.Instalar(servicios);
  // Back to the built-in one: its fields and the sending state start again.
  if (!servicios) ranura.Reinicia();
  return antes;
}

}  // namespace voucher
