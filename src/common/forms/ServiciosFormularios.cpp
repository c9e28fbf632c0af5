#include "common/forms/ServiciosFormularios.h"

#include <exception>

#include "platform/vb/Ranura.h"

namespace forms {

ServiciosFormularios& ServiciosFormularios::Actual() { return vb::Ranura<ServiciosFormularios>::La().Actual(); }

void ServiciosFormularios::RegistraPerfInicio(const QString& Paso, float Desde, const QString& Detalle) const {
  if (!registro_) return;
  try {
    registro_(Paso, Desde, Detalle);
  } catch (const std::exception&) {
    // The log never stops the routine that writes to it.
  }
}

}  // namespace forms
