#pragma once
// What the list and tree controls (ListView, TreeView) share as QTreeWidgets: the events DblClick
// and KeyDown (VB key code, changeable: set it to 0 to swallow the key) and the check box of an
// item.
#include <QTreeWidget>

namespace ui {

class ArbolControl : public QTreeWidget {
  Q_OBJECT

 public:
  using QTreeWidget::QTreeWidget;

 signals:
  void DblClick();
  void KeyDown(int& KeyCode, int Shift);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

  // The item's check box shown unticked, or taken away.
  static void PoneCasilla(QTreeWidgetItem* item, bool visible);
};

}  // namespace ui
