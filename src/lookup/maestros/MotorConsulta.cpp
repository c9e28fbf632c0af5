#include "lookup/maestros/MotorConsulta.h"

#include "platform/vb/Ranura.h"

namespace maestros {

// No built-in engine: the callers answer as a cancelled lookup while none is installed.
MotorConsulta* MotorConsulta::Actual() { return vb::Ranura<MotorConsulta, void>::La().Instalado(); }

MotorConsulta* MotorConsulta::Instalar(MotorConsulta* motor) {
  return vb::Ranura<MotorConsulta, void>::La().Instalar(motor);
}

}  // namespace maestros
