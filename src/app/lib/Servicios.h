#pragma once
// The services of the process, in one place. Each layer keeps its own slots, declared where the
// layer's code can reach it (a lower layer never includes a higher one's header). A slot holds the
// one in use or its built-in one (vb::Ranura, platform/vb/Ranura.h) and enrols itself in the one
// list of the process when it is first made; docs/architecture.md lists them all. Beside them:
//
//   platform/vb     vb::Clock::Actual()                  the clock (SetClock, ScopedClock)
//   platform/ui     ui::Operador::Actual()               the operator (UsarOperador)
//                   ui::TerminarPrograma, ui::DoEvents   the hooks (Hooks.h)
//   platform/ado    the driver registry                  (ado::RegisterDrivers)
//   session         ModGlobal::Estado()                  installs itself in the data
//                                                        (data::SesionDatos), configuration and
//                                                        common (ModGlobal::EstadoComun) slots
//
// The program fills them at start-up with RegistraServicios (the only place that does); tests
// fill them through tests/support (qxtest::Puesto), and both put them back with
// ReiniciaServicios, the one reset.
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include "platform/ui/OperadorGuionado.h"
#include "platform/vb/Clock.h"

namespace app {

// The program's start-up: the database drivers, the session (which registers itself with the
// data and common layers), the windows the lower layers show (connection dialog, reconnect
// window). The operator is the caller's (ui::UsarOperador), as is the clock (the system's).
void RegistraServicios();

// Every slot back to its state at the start of the process: each slot of the process list
// (vb::ranuras) back to its built-in one, then the session (with the data objects, the
// configuration and the common state; when no session was made, those layers' own slots). The
// clock and the operator go back when their guards (ScopedClock, UsarOperador) go.
void ReiniciaServicios();

// A workstation of its own for the life of the object (tests, the screens tool): every slot
// reset, the program's folders (datos, config, tmp, programa) in a temporary folder, the
// workstation and its user named, the executable named QX_CARGAVTA (unless told otherwise), a
// clock that stands still on `ahora` (or the system's), and the scripted operator in use.
// Everything is reset again when it goes.
class PuestoAislado {
 public:
  struct Opciones {
    QDateTime ahora = QDateTime(QDate(2024, 1, 15), QTime(10, 30, 0));
    QString nombrePC = QStringLiteral("caja01");
    QString usuarioSistema = QStringLiteral("maria");
    ui::OperadorGuionado::SinRespuesta sinRespuesta = ui::OperadorGuionado::SinRespuesta::Fallar;
    // Empty: the name of the running executable, as the data layer finds it.
    QString nombreEjecutable = QStringLiteral("QX_CARGAVTA");
    // The session made and registered with the data and common layers, as at start-up; without
    // it those layers run on their own fallbacks (their tests).
    bool sesion = true;
    // The machine's clock instead of the one that stands still (`reloj` is then not in use).
    bool relojDelSistema = false;
    // The shared windows registered with the data layer (the common look and icon, the progress
    // notice's window), as at start-up; without it the windows keep their design look.
    bool ventanasComunes = false;
  };
  PuestoAislado();
  explicit PuestoAislado(const Opciones& opciones);
  ~PuestoAislado();
  PuestoAislado(const PuestoAislado&) = delete;
  PuestoAislado& operator=(const PuestoAislado&) = delete;

  ui::OperadorGuionado operador;
  vb::FakeClock reloj;
  QTemporaryDir carpeta;

  // The folders, each with its closing "/": datos, config, tmp, programa.
  QString CarpetaDatos() const;
  QString CarpetaConfiguracion() const;
  QString CarpetaTemporal() const;
  QString CarpetaPrograma() const;
  bool Valido() const { return carpeta.isValid(); }

 private:
  vb::ScopedClock usarReloj_;
  ui::UsarOperador usarOperador_;
};

}  // namespace app
