#include "voucher/form/ServiciosFacturacionPedidos.h"

#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosFacturacionPedidos::~ServiciosFacturacionPedidos() = default;

void ServiciosFacturacionPedidos::Morvel_AnalizaComprobante(VentanaComprobante&, const QString&) {}
void ServiciosFacturacionPedidos::Kelto_AnalizaComprobante(VentanaComprobante&, const QString&) {}

ServiciosFacturacionPedidos& ServiciosFacturacionPedidos::Actual() {
  return vb::Ranura<ServiciosFacturacionPedidos>::La().Actual();
}

ServiciosFacturacionPedidos* ServiciosFacturacionPedidos::Instalar(ServiciosFacturacionPedidos* servicios) {
  return vb::Ranura<ServiciosFacturacionPedidos>::La().Instalar(servicios);
}

}  // namespace voucher
