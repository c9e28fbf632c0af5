#include "controls/widgets/TeclasRetenidas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace controls {

TeclasRetenidas::TeclasRetenidas(QWidget* ventana) : ventana_(ventana) {
  if (ventana_ && QCoreApplication::instance()) {
    QCoreApplication::instance()->installEventFilter(this);
    reteniendo_ = true;
  }
}

TeclasRetenidas::~TeclasRetenidas() { Entrega(); }

bool TeclasRetenidas::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease) return false;
  auto* destino = qobject_cast<QWidget*>(objeto);
  if (!destino || destino->window() != ventana_) return false;
  retenidas_.emplace_back(static_cast<QKeyEvent*>(evento)->clone());
  return true;
}

void TeclasRetenidas::Entrega() {
  if (reteniendo_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
  reteniendo_ = false;
  const std::vector<std::unique_ptr<QKeyEvent>> teclas = std::move(retenidas_);
  retenidas_.clear();
  for (const std::unique_ptr<QKeyEvent>& tecla : teclas) {
    QWidget* foco = ventana_ ? ventana_->focusWidget() : nullptr;
    if (!foco) foco = ventana_;
    if (foco) QApplication::sendEvent(foco, tecla.get());
  }
}

}  // namespace controls
