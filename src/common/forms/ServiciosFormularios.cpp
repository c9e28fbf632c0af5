#include "common/forms/ServiciosFormularios.h"

#include <exception>

namespace forms {

ServiciosFormularios& ServiciosFormularios::Actual() {
  static ServiciosFormularios servicios;
  return servicios;
}

void ServiciosFormularios::RegistraPerfInicio(const QString& Paso, float Desde, const QString& Detalle) const {
  if (!registro_) return;
  try {
    registro_(Paso, Desde, Detalle);
  } catch (const std::exception&) {
    // The log never stops the routine that writes to it.
  }
}

}  // namespace forms
