#pragma once
// What the line-entry files of FrmMvVentas share: the error handling of the grids' routines.
#include <QString>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "session/ModGlobal.h"

namespace voucher::lineas {

// A failing step of a grid routine: error 5 (invalid call or argument) skipped when asked, any
// other through the data layer's error dialog under the routine's name; Retry repeats the step,
// Ignore goes on with the next one, any other answer leaves the routine.
inline data::Manejador ManejadorGrilla(const QString& rutina, bool ignora5) {
  return [rutina, ignora5](const data::ErrorCapturado& e, int) {
    if (ignora5 && e.numero == 5) return data::Tras::Seguir;
    switch (ModGlobal::Estado().DbDllPrincipal().TratamientoErrores(e.Lib(), data::kBotonesError, rutina)) {
      case 4: return data::Tras::Reintentar;
      case 5: return data::Tras::Seguir;
      default: return data::Tras::Salir;
    }
  };
}

}  // namespace voucher::lineas
