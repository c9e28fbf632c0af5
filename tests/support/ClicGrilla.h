#pragma once
// A click of the left button on a cell of a grid's view, as the mouse gives it, and the events it
// starts let run.
#include <QApplication>
#include <QMouseEvent>

#include "platform/ui/widgets/FlexGridView.h"

namespace qxtest {

inline void ClicCelda(ui::FlexGridView* vista, int fila, int col) {
  const QPoint p = vista->RectCelda(fila, col).center();
  QWidget* vp = vista->viewport();
  QMouseEvent pulsa(QEvent::MouseButtonPress, p, vp->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(vp, &pulsa);
  QMouseEvent suelta(QEvent::MouseButtonRelease, p, vp->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(vp, &suelta);
  QApplication::processEvents();
}

}  // namespace qxtest
