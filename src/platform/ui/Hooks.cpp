#include "platform/ui/Hooks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

namespace {

// Registry of the two hooks (empty = the default behaviour).
struct Registro {
  HookTerminar terminar;
  HookDoEvents doEvents;
  QElapsedTimer repintado;  // since the last pass of DoEvents that painted a window
  QElapsedTimer pasada;     // since the end of the last pass of DoEvents
  std::vector<RepintadoEnEspera*> enEspera;  // the windows held longer, innermost last
};

// Holds the windows' repaint requests while it filters the application's events (those of every
// window, or only those of the windows given); each window that asked gets its request again, for
// a later pass, when the filter ends. The windows held for their work (`esperas`) have the
// requests of their own layouts held so too.
class RepintadoDiferido : public QObject {
 public:
  explicit RepintadoDiferido(QList<QObject*> solo = {}, std::vector<const RepintadoEnEspera*> esperas = {})
      : solo_(std::move(solo)), esperas_(std::move(esperas)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~RepintadoDiferido() override {
    QCoreApplication::instance()->removeEventFilter(this);
    for (const QPointer<QObject>& w : disposiciones_) {
      if (w) QCoreApplication::postEvent(w, new QEvent(QEvent::LayoutRequest));
    }
    for (const QPointer<QObject>& w : pedidos_) {
      if (w) QCoreApplication::postEvent(w, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
  }
  RepintadoDiferido(const RepintadoDiferido&) = delete;
  RepintadoDiferido& operator=(const RepintadoDiferido&) = delete;

  bool eventFilter(QObject* destino, QEvent* evento) override {
    if (!destino->isWidgetType()) return false;
    if (evento->type() == QEvent::LayoutRequest) {
      const auto propio = [destino](const RepintadoEnEspera* e) { return e->Propio(destino); };
      if (std::none_of(esperas_.begin(), esperas_.end(), propio)) return false;
      if (!disposiciones_.contains(destino)) disposiciones_ << destino;
      return true;
    }
    if (evento->type() != QEvent::UpdateRequest) return false;
    if (!solo_.isEmpty() && !solo_.contains(destino)) return false;
    if (!pedidos_.contains(destino)) pedidos_ << destino;
    return true;
  }

 private:
  QList<QObject*> solo_;
  std::vector<const RepintadoEnEspera*> esperas_;
  QList<QPointer<QObject>> pedidos_;
  QList<QPointer<QObject>> disposiciones_;
};

// Notes whether a widget was painted while it filters the application's events, and which of the
// windows given had their repaint run.
class RepintadoVisto : public QObject {
 public:
  explicit RepintadoVisto(QList<QObject*> ventanas = {}) : ventanas_(std::move(ventanas)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~RepintadoVisto() override { QCoreApplication::instance()->removeEventFilter(this); }
  RepintadoVisto(const RepintadoVisto&) = delete;
  RepintadoVisto& operator=(const RepintadoVisto&) = delete;

  bool eventFilter(QObject* destino, QEvent* evento) override {
    if (evento->type() == QEvent::Paint && destino->isWidgetType()) {
      visto = true;
    } else if (evento->type() == QEvent::UpdateRequest && ventanas_.contains(destino) && !pintadas.contains(destino)) {
      pintadas << destino;
    }
    return false;
  }
  bool visto = false;
  QList<QObject*> pintadas;

 private:
  QList<QObject*> ventanas_;
};

Registro& Hooks() {
  static Registro r;
  return r;
}

// The repaint of a held window in the event loops that run while it is held (the work's dialogs
// and message boxes): let through once the pause is over, held till then. A held request is asked
// again when the pause is over, or at the end of the hold. (Within a pass of DoEvents a held
// window's requests are held by the pass itself, which filters before this.)
class RetencionEnBucles : public QObject {
 public:
  explicit RetencionEnBucles(RepintadoEnEspera& espera) : espera_(espera) {
    reintento_.setSingleShot(true);
    QObject::connect(&reintento_, &QTimer::timeout, [this] { PideDeNuevo(); });
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~RetencionEnBucles() override {
    QCoreApplication::instance()->removeEventFilter(this);
    PideDeNuevo();
  }
  RetencionEnBucles(const RetencionEnBucles&) = delete;
  RetencionEnBucles& operator=(const RetencionEnBucles&) = delete;

  bool eventFilter(QObject* destino, QEvent* evento) override {
    if (evento->type() != QEvent::UpdateRequest || destino != espera_.Ventana()) return false;
    if (espera_.PuedePintar()) {
      pendiente_ = false;
      espera_.Pinto();
      return false;
    }
    pendiente_ = true;
    if (!reintento_.isActive()) reintento_.start(std::max(1, espera_.RestoPausa()));
    return true;
  }

 private:
  void PideDeNuevo() {
    if (!std::exchange(pendiente_, false)) return;
    if (QObject* v = espera_.Ventana()) {
      QCoreApplication::postEvent(v, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
  }

  RepintadoEnEspera& espera_;
  QTimer reintento_;
  bool pendiente_ = false;
};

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
  if (!r.enEspera.empty() && r.pasada.isValid() && r.pasada.nsecsElapsed() < kPausaEventosUs * 1000LL) return;
  struct FinPasada {
    QElapsedTimer& t;
    ~FinPasada() { t.start(); }
  } fin{r.pasada};
  if (!r.repintado.isValid() || r.repintado.elapsed() >= kPausaRepintadoMs) {
    // The windows held longer whose pause is not over wait; those whose pause is over may paint.
    QList<QObject*> retenidas, libres;
    std::vector<const RepintadoEnEspera*> esperas;
    for (RepintadoEnEspera* e : r.enEspera) {
      QObject* v = e->Ventana();
      if (!v) continue;
      if (e->PuedePintar()) {
        libres << v;
      } else {
        retenidas << v;
        esperas.push_back(e);
      }
    }
    bool pinto = false;
    QList<QObject*> pintadas;
    {
      const RepintadoVisto visto(libres);
      std::optional<RepintadoDiferido> diferido;
      if (!retenidas.isEmpty()) diferido.emplace(retenidas, esperas);
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      pinto = visto.visto;
      pintadas = visto.pintadas;
    }
    if (pinto) r.repintado.start();
    for (RepintadoEnEspera* e : r.enEspera) {
      if (e->Ventana() && pintadas.contains(e->Ventana())) e->Pinto();
    }
    return;
  }
  // No window paints in this pass: the held windows' layouts wait with them.
  const RepintadoDiferido diferido({}, std::vector<const RepintadoEnEspera*>(r.enEspera.begin(), r.enEspera.end()));
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

RepintadoEnEspera::RepintadoEnEspera(QObject* ventana, std::function<bool(const QObject*)> propio)
    : ventana_(ventana), propio_(std::move(propio)) {
  desde_.start();
  Hooks().enEspera.push_back(this);
  if (QCoreApplication::instance()) enBucles_ = std::make_unique<RetencionEnBucles>(*this);
}

RepintadoEnEspera::~RepintadoEnEspera() {
  enBucles_.reset();
  auto& l = Hooks().enEspera;
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

bool RepintadoEnEspera::PuedePintar() const { return !ventana_ || desde_.elapsed() >= kPausaVentanaOcupadaMs; }

int RepintadoEnEspera::RestoPausa() const {
  return static_cast<int>(std::max<qint64>(0, kPausaVentanaOcupadaMs - desde_.elapsed()));
}

RepintadoSuspendido::RepintadoSuspendido(QObject* ventana) {
  if (QCoreApplication::instance() && ventana) filtro_ = std::make_unique<RepintadoDiferido>(QList<QObject*>{ventana});
}

RepintadoSuspendido::~RepintadoSuspendido() = default;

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
