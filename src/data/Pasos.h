#pragma once
// The error-handling pattern of the database layer: a routine is a list of steps; when a step
// fails, a handler looks at the error and decides whether the step runs again, the routine goes
// on with the next step, or leaves. This is what every routine of DB_Dll does with its failures,
// so that no error of a step escapes to the routine's caller.
//
// Only std::exception (vb::VbError and ado::AdoError included) is caught. The test doubles that
// end a test on purpose (ui::FinDelPrograma, the scripted operator's Inesperado) are not
// std::exception and pass through.
#include <QString>
#include <exception>
#include <functional>
#include <vector>

#include "platform/util/Dialogos.h"

namespace data {

// The error a step raised, as the routines' handlers read it (Err.Number, Err.Description,
// Err.Source, and for a provider error its native number and SQL state).
struct ErrorCapturado {
  int numero = 0;
  QString descripcion;
  QString origen;
  int nativo = 0;
  QString estado;

  ErrorCapturado() = default;
  ErrorCapturado(int n, const QString& d, const QString& o = QString(), int nat = 0, const QString& est = QString())
      : numero(n), descripcion(d), origen(o), nativo(nat), estado(est) {}
  static ErrorCapturado De(const std::exception& e);
  util::ErrorLib Lib() const { return util::ErrorLib(numero, descripcion, origen, nativo); }
};

// What the handler decides about a failed step.
enum class Tras {
  Reintentar,  // run the failed step again
  Seguir,      // go on with the next step
  Salir,       // leave the routine
};

// The step that the operator's answer to an error box decides (the answers of ui/MsgBox.h):
// Retry runs the failed step again, Ignore goes on with the next one, any other answer (Abort, a
// box closed without an answer) leaves. The routines whose answers mean otherwise say so:
// `siIgnora` for those where Ignore runs the step again too (a copy that must not lose a line) or
// leaves (a read without a next step), `siReintenta` for those where Retry leaves as well (a
// configuration read that is not repeated).
Tras TrasDeRespuesta(int respuesta, Tras siIgnora = Tras::Seguir, Tras siReintenta = Tras::Reintentar);

// A step returns true to go on with the next one, false to end the routine there (the
// routine's "Exit").
using Paso = std::function<bool()>;
using Manejador = std::function<Tras(const ErrorCapturado& error, int paso)>;

enum class FinPasos {
  Completos,   // every step ran
  Terminados,  // a step ended the routine
  Abandonados  // the handler left after a failure
};

// Runs the steps in order, calling the handler on each failure. A handler that fails itself
// leaves the routine.
FinPasos CorrerPasos(const std::vector<Paso>& pasos, const Manejador& manejador);

// One step: runs it until it succeeds or the handler says otherwise. Returns false when the
// handler left (or the step ended the routine).
bool CorrerPaso(const Paso& paso, const Manejador& manejador);

// A step whose failure is ignored on purpose: the routine goes on with the next one and nothing
// is shown or reported (the routines whose every step is best effort: the reconnect window's
// painting, the status bar's panels, the fillers of a window). Say at the call why the failure
// may be ignored when the routine's comment does not.
void IgnoraErrores(const std::function<void()>& paso);

}  // namespace data
