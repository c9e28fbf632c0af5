/*
 * Runs one print statement through data::CorrerPaso and turns a false result into an exception,
 * sparing callers any result check.
 */
#include "printing/PasosImpresion.h"

#include "data/Pasos.h"
#include "session/Errores.h"

namespace printing {

void PasoImpresion(const QString& rutina, const std::function<void()>& paso) {
  if (!data::CorrerPaso(
          [&] {
            paso();
            return true;
          },
          ModGlobal::ManejadorError(rutina)))
    throw AbandonoImpresion{};
}

}  // namespace printing
