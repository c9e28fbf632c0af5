#pragma once
// The totals dialog's quick entry worked with the keys: each medium typed with Enter in the code
// box, its amount typed over the one proposed with Enter.
#include <QApplication>
#include <QLineEdit>
#include <utility>
#include <vector>

#include "voucher/form/ProgramaDemo.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace qxtest {

inline void TecleaPagoRapido(voucher::FrmMvVentasTotales& d, const std::vector<std::pair<const char*, const char*>>& pagos) {
  for (const auto& [medio, importe] : pagos) {
    d.TxtAux1->setFocus();
    QApplication::processEvents();
    d.TxtAux1->selectAll();
    Escribe(QString::fromLatin1(medio));
    d.TxtAux2->selectAll();
    Escribe(QString::fromLatin1(importe));
  }
}

}  // namespace qxtest
