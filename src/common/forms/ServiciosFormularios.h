#pragma once
// What the routines of saved control values reach above themselves (an explicit registry): the
// start-up performance log of the session (ModGlobal.RegistraPerfInicio), to which the restoring
// pass writes its progress and a summary with counters.
//
// The session installs its log writer at start-up; until it does, the lines go nowhere. Tests
// install a recorder and call Reset() when they end.
#include <QString>
#include <functional>

namespace forms {

class ServiciosFormularios {
 public:
  // (step text, timer reading in seconds when the step began, detail text)
  using RegistroPaso = std::function<void(const QString& Paso, float Desde, const QString& Detalle)>;

  static ServiciosFormularios& Actual();

  // An empty function: no log.
  void SetRegistraPerfInicio(RegistroPaso registro) { registro_ = std::move(registro); }
  // Writes one line through the installed writer; never raises.
  void RegistraPerfInicio(const QString& Paso, float Desde, const QString& Detalle) const;

  // The style number the window look read last (0 before the first read); it serves when a
  // later read fails.
  int estiloGuardado = 0;

  void Reset() {
    registro_ = {};
    estiloGuardado = 0;
  }

 private:
  RegistroPaso registro_;
};

}  // namespace forms
