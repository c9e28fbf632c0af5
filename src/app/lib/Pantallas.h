#pragma once
// The program's windows for the screens tool (tools/qx_screens, scripts/screens) and its test:
// the one place that fills the registry of window factories (ui::Pantallas) from every library
// with windows, and the session the factories run in.
#include <QString>
#include <memory>

#include "app/lib/Servicios.h"

namespace app {

// Fills ui::Pantallas::Actual() with every window of the program (each library registers its
// own; this adds the main window).
void RegistraPantallas();

// The session the windows are rendered in, for the life of the object: a workstation of its own
// (PuestoAislado: folders in a temporary folder, a clock that stands still on a fixed day, a
// scripted operator that answers every box with its default), the demo company made there by the
// schema tool (its users' passwords drawn at random and forgotten), the main database object open
// on it as ADMINISTRADOR. Everything is reset when it goes.
class EscenarioPantallas {
 public:
  // herramientaEsquema: the qx_schema program; carpetaEsquema: the schema/ folder.
  EscenarioPantallas(const QString& herramientaEsquema, const QString& carpetaEsquema);
  ~EscenarioPantallas();
  EscenarioPantallas(const EscenarioPantallas&) = delete;
  EscenarioPantallas& operator=(const EscenarioPantallas&) = delete;

  // Empty when the session is open; else why it is not.
  const QString& Error() const { return error_; }

 private:
  PuestoAislado puesto_;
  QString error_;
};

}  // namespace app
