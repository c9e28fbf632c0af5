#include "platform/ui/Hooks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {

// Registry of the two hooks (empty = the default behaviour).
struct Registro {
  HookTerminar terminar;
  HookDoEvents doEvents;
  QElapsedTimer repintado;  // since the last pass of DoEvents that painted a window
};

// Holds the windows' repaint requests while it filters the application's events; each window
// that asked gets its request again, for a later pass, when the filter ends.
class RepintadoDiferido : public QObject {
 public:
  RepintadoDiferido() { QCoreApplication::instance()->installEventFilter(this); }
  ~RepintadoDiferido() override {
    QCoreApplication::instance()->removeEventFilter(this);
    for (const QPointer<QObject>& w : pedidos_) {
      if (w) QCoreApplication::postEvent(w, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
  }
  RepintadoDiferido(const RepintadoDiferido&) = delete;
  RepintadoDiferido& operator=(const RepintadoDiferido&) = delete;

  bool eventFilter(QObject* destino, QEvent* evento) override {
    if (evento->type() != QEvent::UpdateRequest || !destino->isWidgetType()) return false;
    if (!pedidos_.contains(destino)) pedidos_ << destino;
    return true;
  }

 private:
  QList<QPointer<QObject>> pedidos_;
};

// Notes whether a widget was painted while it filters the application's events.
class RepintadoVisto : public QObject {
 public:
  RepintadoVisto() { QCoreApplication::instance()->installEventFilter(this); }
  ~RepintadoVisto() override { QCoreApplication::instance()->removeEventFilter(this); }
  RepintadoVisto(const RepintadoVisto&) = delete;
  RepintadoVisto& operator=(const RepintadoVisto&) = delete;

  bool eventFilter(QObject* destino, QEvent* evento) override {
    if (evento->type() == QEvent::Paint && destino->isWidgetType()) visto = true;
    return false;
  }
  bool visto = false;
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
  Registro& r = Hooks();
  if (r.doEvents) {
    r.doEvents();
    return;
  }
  if (!QCoreApplication::instance()) return;
  if (!r.repintado.isValid() || r.repintado.elapsed() >= kPausaRepintadoMs) {
    bool pinto = false;
    {
      const RepintadoVisto visto;
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      pinto = visto.visto;
    }
    if (pinto) r.repintado.start();
    return;
  }
  const RepintadoDiferido diferido;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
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
