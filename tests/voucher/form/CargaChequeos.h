#pragma once
// What the tests of the applied-voucher and delivery checks share: the operator clicks a box
// and types a value with Enter (an empty value: the box emptied with Delete, then Enter).
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "voucher/form/DemoAMano.h"

namespace qxtest {

inline void EscribeEnCaja(QLineEdit* caja, const QString& valor) {
  ASSERT_NE(caja, nullptr);
  caja->setFocus();
  QApplication::processEvents();
  caja->selectAll();
  if (valor.isEmpty()) {
    Pulsa(Qt::Key_Delete);
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  } else {
    Escribe(valor);
  }
}

}  // namespace qxtest
