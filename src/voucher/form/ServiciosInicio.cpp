#include "voucher/form/ServiciosInicio.h"

#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosInicio::~ServiciosInicio() = default;

bool ServiciosInicio::HayImpresoraFiscal() { return false; }
QString ServiciosInicio::ObtieneFechaFiscal() { return QString(); }
QString ServiciosInicio::PideFechaOperativa() { return QString(); }
bool ServiciosInicio::CreaTipoNotaPedido() { return false; }

ServiciosInicio& ServiciosInicio::Actual() { return vb::Ranura<ServiciosInicio>::La().Actual(); }

ServiciosInicio* ServiciosInicio::Instalar(ServiciosInicio* servicios) {
  return vb::Ranura<ServiciosInicio>::La().Instalar(servicios);
}

}  // namespace voucher
