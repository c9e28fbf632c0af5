#pragma once
// What the cash register's tests of the running program share: the operating date taken from the
// voucher window's menu "Operaciones", "Fecha Operativa", as the operator types it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "cash/widgets/FrmFhOperativa.h"
#include "platform/ui/OperadorGuionado.h"
#include "session/ModGlobal.h"
#include "support/MenuDeVentana.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace cajatest {

// "Operaciones", "Fecha Operativa": the operator types the day over the proposal and presses
// ACEPTAR (the warnings of an earlier open day or an old close answered as they come).
inline void FechaOperativaPorMenu(voucher::FrmMvVentas& w, ui::OperadorGuionado& operador, const QString& fecha) {
  operador.GuionModal(QStringLiteral("FrmFhOperativa"), [&](QObject* v) {
    auto* f = dynamic_cast<cash::FrmFhOperativa*>(v);
    if (!f) return 0;
    f->show();
    QApplication::setActiveWindow(f);
    f->txtFields[0]->setFocus();
    f->txtFields[0]->selectAll();
    qxtest::Teclea(fecha);
    f->CmdSearch->setFocus();
    qxtest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
    return 1;
  });
  QApplication::setActiveWindow(&w);
  qxtest::ItemMenu(w, "mnuFhOperativa")->trigger();
  QApplication::setActiveWindow(&w);
  QApplication::processEvents();
  operador.QuitarGuionModal(QStringLiteral("FrmFhOperativa"));
  ASSERT_EQ(ModGlobal::Estado().FechaOperativaActual, fecha) << operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
}

}  // namespace cajatest
