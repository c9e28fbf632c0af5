#include "data/Pasos.h"

#include "platform/ado/Errors.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Error.h"

namespace data {

ErrorCapturado ErrorCapturado::De(const std::exception& e) {
  if (const auto* a = dynamic_cast<const ado::AdoError*>(&e)) {
    return ErrorCapturado(a->Number(), a->Description(), a->Source(), a->NativeError(), a->SQLState());
  }
  if (const auto* v = dynamic_cast<const vb::VbError*>(&e)) {
    return ErrorCapturado(v->Number(), v->Description(), v->Source());
  }
  // Any other failure (out of memory, a logic error of a library) carries no VB number; it is
  // reported with the generic "unspecified error" so that it is never taken for success.
  return ErrorCapturado(static_cast<int>(0x80004005u), QString::fromLocal8Bit(e.what()));
}

Tras TrasDeRespuesta(int respuesta, Tras siIgnora, Tras siReintenta) {
  if (respuesta == ui::vbRetry) return siReintenta;
  if (respuesta == ui::vbIgnore) return siIgnora;
  return Tras::Salir;
}

FinPasos CorrerPasos(const std::vector<Paso>& pasos, const Manejador& manejador) {
  size_t i = 0;
  while (i < pasos.size()) {
    ErrorCapturado error;
    try {
      if (!pasos[i]()) return FinPasos::Terminados;
      ++i;
      continue;
    } catch (const std::exception& e) {
      error = ErrorCapturado::De(e);
    }
    Tras tras = Tras::Salir;
    try {
      tras = manejador(error, static_cast<int>(i));
    } catch (const std::exception&) {
      // A handler that fails itself cannot decide: the routine leaves, as Abort would.
      tras = Tras::Salir;
    }
    switch (tras) {
      case Tras::Reintentar:
        break;
      case Tras::Seguir:
        ++i;
        break;
      case Tras::Salir:
        return FinPasos::Abandonados;
    }
  }
  return FinPasos::Completos;
}

bool CorrerPaso(const Paso& paso, const Manejador& manejador) {
  return CorrerPasos({paso}, manejador) == FinPasos::Completos;
}

void IgnoraErrores(const std::function<void()>& paso) {
  try {
    paso();
  } catch (const std::exception&) {
    // Ignored by the caller's choice (see the declaration): the next step runs.
  }
}

}  // namespace data
