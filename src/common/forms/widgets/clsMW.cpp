#include "common/forms/widgets/clsMW.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <syslog.h>

#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/FlexGridView.h"

namespace forms {

clsMW::~clsMW() {
  // The most recently served first: each window goes back to its own handling alone.
  for (auto it = servidas_.rbegin(); it != servidas_.rend(); ++it) {
    if (*it) (*it)->removeEventFilter(this);
  }
}

int clsMW::Servidas() const {
  int n = 0;
  for (const auto& w : servidas_) n += w ? 1 : 0;
  return n;
}

void clsMW::Error(const QString& rutina, const QString& mensaje) {
  const QString linea = QStringLiteral("clsMW.") + rutina + QStringLiteral(": ") + mensaje;
  openlog("QX_CARGAVTA", LOG_PID, LOG_USER);
  syslog(LOG_ERR, "%s", linea.toUtf8().constData());
  closelog();
  ui::Operador::Actual().MsgBox(mensaje + QLatin1Char('.'), ui::vbExclamation,
                                QStringLiteral("Error in clsMW.") + rutina);
}

void clsMW::InitMouseWheel(QWidget* lhWnd) {
  if (!lhWnd) {
    Error(QStringLiteral("ssc_Subclass"), QStringLiteral("Invalid window handle"));
    return;
  }
  for (const auto& w : servidas_) {
    if (w == lhWnd) {
      Error(QStringLiteral("ssc_Subclass"), QStringLiteral("Window handle is already subclassed"));
      return;
    }
  }
  servidas_.emplace_back(lhWnd);
  lhWnd->installEventFilter(this);
  // A grid scrolls through its viewport, which receives the wheel.
  if (auto* vista = qobject_cast<QAbstractScrollArea*>(lhWnd)) vista->viewport()->installEventFilter(this);
}

bool clsMW::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::Wheel) return QObject::eventFilter(objeto, evento);
  QWidget* servida = nullptr;
  for (const auto& w : servidas_) {
    if (w && (objeto == w || (qobject_cast<QAbstractScrollArea*>(w.data()) &&
                              objeto == static_cast<QAbstractScrollArea*>(w.data())->viewport()))) {
      servida = w;
    }
  }
  if (!servida) return QObject::eventFilter(objeto, evento);
  const auto* rueda = static_cast<QWheelEvent*>(evento);
  const int delta = rueda->angleDelta().y() != 0 ? rueda->angleDelta().y() : rueda->angleDelta().x();
  const bool abajo = delta < 0;
  if (auto* grilla = qobject_cast<ui::FlexGridView*>(servida)) {
    ui::FlexGrid& g = grilla->Grid();
    const int destino = g.TopRow() + (abajo ? 1 : -1);
    if (destino >= g.FixedRows() && destino < g.Rows()) g.SetTopRow(destino);
    return true;  // one line per event: the view's own wheel scrolling would add to it
  }
  if (auto* barra = qobject_cast<QScrollBar*>(servida)) {
    barra->triggerAction(abajo ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    return true;
  }
  if (servida->property("DataGridSplitVScroll").value<QObject*>()) {
    if (auto* barra = qobject_cast<QScrollBar*>(servida->property("DataGridSplitVScroll").value<QObject*>())) {
      barra->triggerAction(abajo ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
      return true;
    }
  }
  // Any other window gets no scroll command and handles the wheel itself.
  return QObject::eventFilter(objeto, evento);
}

}  // namespace forms
