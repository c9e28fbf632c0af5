// CampoValida: the check of a confirmed field of the totals dialog, its totals branches and the
// failure path shared with the payment cells.
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace voucher {

void FrmMvVentasTotales::CampoValida(QLineEdit* Texto) { (void)Texto; }
void FrmMvVentasTotales::FallaValidacion(const QString& mensaje) {
  (void)mensaje;
  ErrorValidacion = true;
}

}  // namespace voucher
