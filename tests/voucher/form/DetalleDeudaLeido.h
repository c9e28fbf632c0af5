#pragma once
// Ctrl+L's debt detail ("Detalle de Saldos") as the operator reads it: `abre` brings the window
// up (the keys that open it), the dialog is shown, its open vouchers read as "type key balance",
// and left with Esc. Returns its "SaldoActual" label.
#include <QApplication>
#include <QStringList>
#include <functional>

#include "dialogs/widgets/FrmDetalleSaldoAnterior.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/ui/widgets/ListView.h"
#include "voucher/form/ProgramaDemo.h"

namespace qxtest {

inline QString LeeDetalleDeuda(ui::OperadorGuionado& operador, const std::function<void()>& abre, QStringList& filas) {
  QString saldo;
  operador.GuionModal(QStringLiteral("FrmDetalleSaldoAnterior"), [&](QObject* v) {
    auto* d = static_cast<dialogs::FrmDetalleSaldoAnterior*>(v);
    QWidget* antes = QApplication::activeWindow();
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    for (int f = 1; f <= d->LvwPendientes->CantidadFilas(); ++f)
      filas << d->LvwPendientes->Celda(f, 1).trimmed() + QLatin1Char(' ') + d->LvwPendientes->Celda(f, 2) +
                   d->LvwPendientes->Celda(f, 3) + d->LvwPendientes->Celda(f, 4) + QLatin1Char(' ') +
                   d->LvwPendientes->Celda(f, 5).trimmed();
    saldo = d->LblSaldo->text();
    Pulsa(Qt::Key_Escape);
    if (antes) QApplication::setActiveWindow(antes);
    QApplication::processEvents();
    return d->result();
  });
  abre();
  operador.QuitarGuionModal(QStringLiteral("FrmDetalleSaldoAnterior"));
  return saldo;
}

}  // namespace qxtest
