#pragma once
// The pending-order filter (FrmFiltroOCPend) as the sales window's order load asks for it: shown
// modally with DesdeVentas on, it returns its Whr, a condition that begins with " and " (point of
// sale, number and letter of the wanted order) or the empty text when the operator gave none.
// The part that builds the dialog fills Pide at start-up; tests fill it with a fake. Unset, no
// dialog is shown and the load goes on with the conditions built so far.
#include <QString>
#include <functional>

class QWidget;

namespace voucher {

class FiltroPedidos {
 public:
  std::function<QString(QWidget* padre)> Pide;

  // Whr of a fresh dialog over `padre`; "" while none is set.
  QString PideFiltro(QWidget* padre) const { return Pide ? Pide(padre) : QString(); }

  static FiltroPedidos& Actual();
};

}  // namespace voucher
