#pragma once
// The shared pop-up menus as the operator uses them: the scripted operator,
// when a menu is shown, pops it up and walks to the item with the arrow keys
// (Right opens a submenu) and Return, or dismisses it with Escape.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "dialogs/widgets/FrmMenus.h"
#include "platform/ui/OperadorGuionado.h"
#include "voucher/form/ProgramaDemo.h"

namespace qxtest {

// Arrow keys on `menu` until `destino` is its active entry; false when it never
// is.
inline bool LlegaA(QMenu* menu, QAction* destino) {
  for (int i = 0; i < 60 && menu->activeAction() != destino; ++i) Tecla(menu, Qt::Key_Down, QString());
  return menu->activeAction() == destino;
}

// The next showing of menu `nombre` chooses the item `item` (an action of it or
// of one of its submenus); `item` nullptr dismisses it with Escape.
inline void EligeConTeclas(ui::OperadorGuionado& operador, const QString& nombre, QAction* item) {
  operador.GuionModal(nombre, [item](QObject* ventana) {
    auto* menu = qobject_cast<QMenu*>(ventana);
    EXPECT_NE(menu, nullptr);
    if (!menu) return 0;
    menu->popup(QPoint(20, 20));
    QApplication::processEvents();
    if (!item) {
      Tecla(menu, Qt::Key_Escape, QString());
      return 0;
    }
    // The chain of menus from the shown one down to the item's.
    QList<QMenu*> cadena;
    for (auto* m = qobject_cast<QMenu*>(item->parent()); m; m = m == menu ? nullptr : qobject_cast<QMenu*>(m->parent()))
      cadena.prepend(m);
    QMenu* actual = menu;
    for (int i = 1; i < cadena.size(); ++i) {
      EXPECT_TRUE(LlegaA(actual, cadena[i]->menuAction())) << cadena[i]->objectName().toStdString();
      Tecla(actual, Qt::Key_Right, QString());
      QApplication::processEvents();
      actual = cadena[i];
    }
    EXPECT_TRUE(LlegaA(actual, item)) << item->text().toStdString();
    Tecla(actual, Qt::Key_Return, QStringLiteral("\r"));
    QApplication::processEvents();
    return 0;
  });
}

}  // namespace qxtest
