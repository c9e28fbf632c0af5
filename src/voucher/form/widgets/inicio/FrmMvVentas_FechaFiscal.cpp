// Where vouchers are issued on a fiscal printer, the voucher date is the printer's and the
// operator may not change it.
#include <QLineEdit>

#include "voucher/form/servicios/ServiciosInicio.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::PoneFechaFiscal() {
  const QString fecha = ServiciosInicio::Actual().ObtieneFechaFiscal().trimmed();
  QLineEdit* campo = Campo(QStringLiteral("FECHA"));
  // Without a printer date (no fiscal printer, or a short answer) the date stays as it was and
  // editable: "//" would be no date at all.
  if (!campo || fecha.size() < 6) return;
  campo->setText(fecha.mid(4, 2) + QLatin1Char('/') + fecha.mid(2, 2) + QLatin1Char('/') + fecha.mid(0, 2));
  campo->setEnabled(false);
}

}  // namespace voucher
