#pragma once
// The progress notice as the screen has it, for the tests of the running program: the notice's
// windows made (open, shown or not) and shown; and an exception no handler of the program
// catches, which a case throws out of a dialog to leave the work.
#include <QApplication>
#include <QWidget>

namespace qxtest {

inline int AvisosAbiertos() {
  int n = 0;
  for (const QWidget* v : QApplication::topLevelWidgets()) n += v->objectName() == QLatin1String("Lbf_CtrlDisplay");
  return n;
}

inline bool AvisoVisible() {
  for (const QWidget* v : QApplication::topLevelWidgets()) {
    if (v->objectName() == QLatin1String("Lbf_CtrlDisplay") && v->isVisible()) return true;
  }
  return false;
}

struct Corte {};

}  // namespace qxtest
