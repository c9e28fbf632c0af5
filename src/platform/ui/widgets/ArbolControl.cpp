#include "platform/ui/widgets/ArbolControl.h"

#include <QKeyEvent>

#include "platform/ui/Teclas.h"

namespace ui {

void ArbolControl::keyPressEvent(QKeyEvent* event) {
  int codigo = CodigoTeclaVB(event->key(), event->modifiers());
  if (codigo != 0) {
    emit KeyDown(codigo, ShiftVB(event->modifiers()));
    if (codigo == 0) {
      event->accept();
      return;
    }
  }
  QTreeWidget::keyPressEvent(event);
}

void ArbolControl::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidget::mouseDoubleClickEvent(event);
  emit DblClick();
}

void ArbolControl::PoneCasilla(QTreeWidgetItem* item, bool visible) {
  if (visible) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
  } else {
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    item->setData(0, Qt::CheckStateRole, QVariant());
  }
}

}  // namespace ui
