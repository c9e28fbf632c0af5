#include "voucher/form/servicios/ServiciosInicio.h"

#include "platform/vb/Ranura.h"
#include "voucher/form/servicios/ServiciosNube.h"

namespace voucher {

ServiciosInicio::~ServiciosInicio() = default;

bool ServiciosInicio::HayImpresoraFiscal() { return false; }
QString ServiciosInicio::ObtieneFechaFiscal() { return QString(); }
QString ServiciosInicio::PideFechaOperativa(bool) { return QString(); }
// The cloud module's: a workstation's fiscal printer and dialogs do not change it.
bool ServiciosInicio::CreaTipoNotaPedido() { return ServiciosNube::Actual().CreaTipoNotaPedido(); }

ServiciosInicio& ServiciosInicio::Actual() { return vb::Ranura<ServiciosInicio>::La().Actual(); }

ServiciosInicio* ServiciosInicio::Instalar(ServiciosInicio* servicios) {
  return vb::Ranura<ServiciosInicio>::La().Instalar(servicios);
}

}  // namespace voucher
