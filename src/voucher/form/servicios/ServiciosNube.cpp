/*
 * Answers the copy to the central server while no implementation is installed.
 */
#include "voucher/form/servicios/ServiciosNube.h"

#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosNube::~ServiciosNube() = default;

bool ServiciosNube::TransmiteComprobante(const QString&, const QString&, bool& ErrorBase) {
  // Written although nothing was tried: the caller's flag may still hold an earlier true, which
  // would read as a database error.
  ErrorBase = false;
  return false;
}

bool ServiciosNube::CreaTipoNotaPedido() { return false; }

ServiciosNube& ServiciosNube::Actual() { return vb::Ranura<ServiciosNube>::La().Actual(); }

ServiciosNube* ServiciosNube::Instalar(ServiciosNube* servicios) {
  return vb::Ranura<ServiciosNube>::La().Instalar(servicios);
}

}  // namespace voucher
