#include "platform/ui/Hooks.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {

// Registry of the two hooks (empty = the default behaviour).
struct Registro {
  HookTerminar terminar;
  HookDoEvents doEvents;
};

Registro& Hooks() {
  static Registro r;
  return r;
}

}  // namespace

void TerminarPrograma(int codigo) {
  if (const HookTerminar h = Hooks().terminar) {
    h(codigo);
    return;
  }
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(codigo);
}

void DoEvents() {
  if (const HookDoEvents h = Hooks().doEvents) {
    h();
    return;
  }
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

HookTerminar SetHookTerminar(HookTerminar hook) {
  HookTerminar anterior = std::move(Hooks().terminar);
  Hooks().terminar = std::move(hook);
  return anterior;
}

HookDoEvents SetHookDoEvents(HookDoEvents hook) {
  HookDoEvents anterior = std::move(Hooks().doEvents);
  Hooks().doEvents = std::move(hook);
  return anterior;
}

TerminacionDePrueba::TerminacionDePrueba(bool lanzar) {
  anterior_ = SetHookTerminar([this, lanzar](int codigo) {
    ++veces_;
    codigo_ = codigo;
    if (lanzar) throw FinDelPrograma{codigo};
  });
}

TerminacionDePrueba::~TerminacionDePrueba() { SetHookTerminar(std::move(anterior_)); }

DoEventsDePrueba::DoEventsDePrueba(std::function<void()> accion) : accion_(std::move(accion)) {
  anterior_ = SetHookDoEvents([this] {
    ++veces_;
    if (accion_) accion_();
  });
}

DoEventsDePrueba::~DoEventsDePrueba() { SetHookDoEvents(std::move(anterior_)); }

}  // namespace ui
