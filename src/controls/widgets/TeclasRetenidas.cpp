#include "controls/widgets/TeclasRetenidas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <deque>
#include <memory>

#include "platform/ui/Operador.h"

namespace controls {

namespace {

const char* const kNombreCola = "TeclasRetenidas";

// The window's queue: a child of the window, found by its name, so that every hold of the window
// shares it. It filters the application's keys while a hold lasts or held keys wait.
class Cola : public QObject {
 public:
  explicit Cola(QWidget* ventana) : QObject(ventana), ventana_(ventana) { setObjectName(QLatin1String(kNombreCola)); }

  static Cola* De(QWidget* ventana) {
    if (Cola* c = ventana->findChild<Cola*>(QLatin1String(kNombreCola), Qt::FindDirectChildrenOnly)) return c;
    return new Cola(ventana);
  }

  void Retiene() {
    if (retenciones_++ == 0 && !entregando_) QCoreApplication::instance()->installEventFilter(this);
  }

  // A hold ends; the last hands the keys, unless they are being handed already (a held key's
  // handler held again), in which case the handing goes on with them.
  void Suelta() {
    if (--retenciones_ > 0 || entregando_) return;
    const QPointer<Cola> viva(this);  // a key may close the window, and the queue with it
    entregando_ = true;
    while (!teclas_.empty()) {
      const std::unique_ptr<QKeyEvent> tecla = std::move(teclas_.front().tecla);
      const unsigned long long turno = teclas_.front().turno;
      teclas_.pop_front();
      // The operator was asked something after the key was typed (a refusal, a question): the
      // key was meant for what the clerk expected before it, and is dropped.
      if (turno != ui::TurnoOperador::Comenzados()) continue;
      QWidget* foco = ventana_ ? ventana_->focusWidget() : nullptr;
      if (!foco) foco = ventana_;
      if (!foco) continue;
      entregada_ = tecla.get();
      QApplication::sendEvent(foco, tecla.get());
      if (!viva) return;
      entregada_ = nullptr;
    }
    entregando_ = false;
    if (retenciones_ == 0) QCoreApplication::instance()->removeEventFilter(this);
  }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease) return false;
    if (evento == entregada_) return false;              // the held key being handed, on its way
    if (retenciones_ == 0 && teclas_.empty()) return false;  // handing, and nothing waits
    auto* destino = qobject_cast<QWidget*>(objeto);
    if (!destino || destino->window() != ventana_) return false;
    // While the operator is being asked the window takes no keys (a modal box would have them).
    if (ui::TurnoOperador::Abiertos() > 0) return true;
    teclas_.push_back({std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent*>(evento->clone())), ui::TurnoOperador::Comenzados()});
    return true;
  }

 private:
  QPointer<QWidget> ventana_;
  int retenciones_ = 0;
  bool entregando_ = false;
  const QEvent* entregada_ = nullptr;
  struct Retenida {
    std::unique_ptr<QKeyEvent> tecla;
    unsigned long long turno;  // the operator's turns begun when it was typed
  };
  std::deque<Retenida> teclas_;
};

}  // namespace

TeclasRetenidas::TeclasRetenidas(QWidget* ventana) {
  if (!ventana || !QCoreApplication::instance()) return;
  Cola* cola = Cola::De(ventana);
  cola->Retiene();
  cola_ = cola;
}

TeclasRetenidas::~TeclasRetenidas() { Entrega(); }

void TeclasRetenidas::Entrega() {
  if (auto* cola = static_cast<Cola*>(cola_.data())) {
    cola_.clear();
    cola->Suelta();
  }
}

}  // namespace controls
