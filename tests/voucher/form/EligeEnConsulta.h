#pragma once
// The operator's choice of a pending voucher in the program's own voucher query window: `abre`
// opens the window from the voucher window (a key, a menu entry); the operator walks down to the
// voucher `clave` with the arrows and takes it with Space and Enter. The voucher window is
// active again afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/ui/widgets/ListView.h"
#include "support/Puesto.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmConsComprobantes.h"

namespace qxtest {

inline void EligeEnConsulta(Puesto& puesto, QWidget& ventana, const std::function<void()>& abre, const QString& clave) {
  puesto.operador.GuionModal(QStringLiteral("FrmConsComprobantes"), [&](QObject* v) {
    auto* d = qobject_cast<voucher::FrmConsComprobantes*>(v);
    EXPECT_NE(d, nullptr);
    if (!d) return 0;
    d->show();
    QApplication::setActiveWindow(d);
    d->ListView1->setFocus();
    QApplication::processEvents();
    int fila = 0;
    for (int i = 1; i <= d->ListView1->CantidadFilas(); ++i) {
      if (d->ListView1->Celda(i, 2).trimmed() == clave) fila = i;
    }
    EXPECT_GT(fila, 0) << "the voucher is listed";
    for (int i = 1; i < fila; ++i) Pulsa(Qt::Key_Down);
    Pulsa(Qt::Key_Space, QStringLiteral(" "));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    return d->result();
  });
  QApplication::setActiveWindow(&ventana);
  QApplication::processEvents();
  abre();
  QApplication::setActiveWindow(&ventana);
  QApplication::processEvents();
}

}  // namespace qxtest
