#pragma once
// The totals dialog a script of the operator is handed, shown and active as the clerk finds it.
#include <QApplication>
#include <QObject>

#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace qxtest {

inline voucher::FrmMvVentasTotales* TotalesEnPantalla(QObject* v) {
  auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
  d->show();
  QApplication::setActiveWindow(d);
  QApplication::processEvents();
  return d;
}

}  // namespace qxtest
