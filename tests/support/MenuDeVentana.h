#pragma once
// A window's menu bar as the operator finds its menus and items: by their names in the bar (each
// menu and item of the program's windows carries its own name as its objectName).
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QWidget>

namespace qxtest {

// The window's menu bar; nullptr when it has none.
inline QMenuBar* BarraMenu(const QWidget& ventana) { return ventana.findChild<QMenuBar*>(); }

// The menu of the bar named `nombre`; nullptr when none bears it.
inline QMenu* MenuDe(const QWidget& ventana, const QString& nombre) {
  QMenuBar* barra = BarraMenu(ventana);
  if (!barra) return nullptr;
  for (QAction* a : barra->actions()) {
    if (a->menu() && a->menu()->objectName() == nombre) return a->menu();
  }
  return nullptr;
}

// The item named `nombre` in one of the bar's menus (a separator included); nullptr when none
// bears it.
inline QAction* ItemMenu(const QWidget& ventana, const QString& nombre) {
  QMenuBar* barra = BarraMenu(ventana);
  if (!barra) return nullptr;
  for (QAction* m : barra->actions()) {
    if (!m->menu()) continue;
    for (QAction* a : m->menu()->actions()) {
      if (a->objectName() == nombre) return a;
    }
  }
  return nullptr;
}

}  // namespace qxtest
