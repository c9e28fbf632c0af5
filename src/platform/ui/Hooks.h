#pragma once
// The two hooks through which the program reaches the event loop and the process:
//  - TerminarPrograma: "end the program at once" (VB's End). The default closes the process with
//    std::exit after flushing the standard streams; the program may install its own at start.
//  - DoEvents: "let pending events run". The default runs QCoreApplication::processEvents when an
//    application object exists; the windows' repaint, though, waits for a later pass when the
//    last pass that painted a window was less than kPausaRepintadoMs ago. Callers that let the
//    events run after every one of many quick steps (each read of the database, each field of a
//    check) then paint every so often instead of after each step, at a pace the eye cannot tell
//    from every step; a slower step, and the event loop, paint what is pending, and no repaint
//    is lost.
//    A window whose work is under way (a command that locked it and shows its own progress
//    notice) may be held longer for the time of that work (RepintadoEnEspera): the passes of
//    DoEvents, and the event loops of the work's own dialogs and message boxes, repaint it at
//    most every kPausaVentanaOcupadaMs, while the other windows (the notice, the dialog) keep
//    their pace; what waited is painted once the pause is over, and the end of the work paints
//    it at once. (A dialog the operator answers at once, as the totals of a save typed ahead, so
//    shows over the window as it was, and the window is painted once, as the work left it.)
//    While a window is held so, a call that comes less than kPausaEventosUs after the end of the
//    last pass returns at once: the work's steps, each of which lets the events run, let them run
//    every millisecond at most instead of asking the event loop thousands of times a second
//    whether anything came; what came waits for the next pass (or the event loop), at most that
//    long.
// Tests replace them (TerminacionDePrueba, DoEventsDePrueba) for the time of a test. Waits and the
// time of day go through the clock of platform/vb/Clock.h, not through these hooks.
//
// A hook that returns (a test hook that only records) makes TerminarPrograma return too, so
// callers write `ui::TerminarPrograma(); return;`.
#include <QElapsedTimer>
#include <QPointer>
#include <functional>
#include <memory>

class QObject;

namespace ui {

using HookTerminar = std::function<void(int codigo)>;
using HookDoEvents = std::function<void()>;

void TerminarPrograma(int codigo = 0);
constexpr int kPausaRepintadoMs = 25;
constexpr int kPausaEventosUs = 1000;
void DoEvents();

// For its lifetime the passes of DoEvents and the event loops run meanwhile repaint `ventana` (a
// top-level window) at most every kPausaVentanaOcupadaMs, counted from the scope's start and then
// from the last repaint let through; nothing is lost: a request held in an event loop is made
// again when the pause is over, and the scope's end asks again for one still held. Given
// `propio` (whether an object is one of the window's own widgets, not of another window), the
// requests of the window's layouts wait with its repaint: what they would place anew (a label's
// new text) is placed once, when the window paints, instead of at every pass.
constexpr int kPausaVentanaOcupadaMs = 250;
class RepintadoEnEspera {
 public:
  explicit RepintadoEnEspera(QObject* ventana, std::function<bool(const QObject*)> propio = {});
  ~RepintadoEnEspera();
  RepintadoEnEspera(const RepintadoEnEspera&) = delete;
  RepintadoEnEspera& operator=(const RepintadoEnEspera&) = delete;

  // Whether a pass now may repaint the window held (the pause is over, or the window is gone).
  bool PuedePintar() const;
  // A pass let the window's repaint through: the pause counts again from now.
  void Pinto() { desde_.start(); }
  QObject* Ventana() const { return ventana_.data(); }
  // Whether `objeto` is one of the window's own widgets, whose layouts wait with its repaint.
  bool Propio(const QObject* objeto) const { return propio_ && propio_(objeto); }
  // The time left of the pause, ms (0 when it is over).
  int RestoPausa() const;

 private:
  QPointer<QObject> ventana_;
  std::function<bool(const QObject*)> propio_;
  QElapsedTimer desde_;
  std::unique_ptr<QObject> enBucles_;  // holds the window's repaint in the event loops
};

// For its lifetime `ventana` (a top-level window) paints nothing: a request to repaint it, made
// by a pass of the events or by an immediate repaint, waits, and what was asked meanwhile is
// painted in one pass once it ends. Where disabling the window's updates and enabling them again
// would repaint every widget of the window, only what changed meanwhile is painted.
class RepintadoSuspendido {
 public:
  explicit RepintadoSuspendido(QObject* ventana);
  ~RepintadoSuspendido();
  RepintadoSuspendido(const RepintadoSuspendido&) = delete;
  RepintadoSuspendido& operator=(const RepintadoSuspendido&) = delete;

 private:
  std::unique_ptr<QObject> filtro_;
};

// Install a hook (an empty function restores the default) and return the one installed before.
HookTerminar SetHookTerminar(HookTerminar hook);
HookDoEvents SetHookDoEvents(HookDoEvents hook);

// Thrown by the tests' termination hook (deliberately not a std::exception, so that no handler of
// the program swallows it).
struct FinDelPrograma {
  int codigo = 0;
};

// Replaces the termination hook for its lifetime: each call is counted and, unless told
// otherwise, ends the caller by throwing FinDelPrograma.
class TerminacionDePrueba {
 public:
  explicit TerminacionDePrueba(bool lanzar = true);
  ~TerminacionDePrueba();
  TerminacionDePrueba(const TerminacionDePrueba&) = delete;
  TerminacionDePrueba& operator=(const TerminacionDePrueba&) = delete;
  int Veces() const { return veces_; }
  int UltimoCodigo() const { return codigo_; }

 private:
  HookTerminar anterior_;
  int veces_ = 0;
  int codigo_ = 0;
};

// Replaces DoEvents for its lifetime: counts the calls and runs an optional action at each one
// (to simulate what happens while events run, e.g. a second click on a button).
class DoEventsDePrueba {
 public:
  explicit DoEventsDePrueba(std::function<void()> accion = {});
  ~DoEventsDePrueba();
  DoEventsDePrueba(const DoEventsDePrueba&) = delete;
  DoEventsDePrueba& operator=(const DoEventsDePrueba&) = delete;
  int Veces() const { return veces_; }
  void SetAccion(std::function<void()> accion) { accion_ = std::move(accion); }

 private:
  HookDoEvents anterior_;
  std::function<void()> accion_;
  int veces_ = 0;
};

}  // namespace ui
