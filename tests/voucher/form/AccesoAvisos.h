#pragma once
// The progress notice as the screen has it, for the tests of the running program: the notices
// open (shown or not; the window of a closed notice is kept, hidden, for the next) and shown; and
// an exception no handler of the program catches, which a case throws out of a dialog to leave
// the work.
#include <QApplication>
#include <QWidget>

#include "common/forms/widgets/Cartel.h"

namespace qxtest {

inline int AvisosAbiertos() {
  int n = 0;
  for (QWidget* v : QApplication::topLevelWidgets()) {
    const auto* aviso = qobject_cast<const forms::Lbf_CtrlDisplay*>(v);
    n += aviso && aviso->Abierto;
  }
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
