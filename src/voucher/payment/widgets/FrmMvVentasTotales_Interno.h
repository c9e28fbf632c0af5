#pragma once
// Small helpers shared by the totals dialog's files (inner header of voucher/payment/widgets).
#include <QLineEdit>
#include <QString>

#include "data/Pasos.h"
#include "platform/vb/Currency.h"
#include "session/Configuracion.h"
#include "voucher/engine/TotalesComun.h"
#include "voucher/payment/widgets/FrmMvVentasTotales_PagosComun.h"

namespace voucher::dlgtotales {

using Money = vb::Currency;
using totales::Dinero;
using totales::Importe;
using totales::TextoDinero;
using totales::TextoDoble;

// The amount of a box's text (empty or not a number: 0).
inline Money ImporteDe(const QLineEdit* caja) { return caja == nullptr ? Money() : Importe(caja->text()); }

// ModGlobal.FmtMoneda with the configured decimals, no thousands separators, no width (of an
// amount: pagos::Formateado); with two decimals and separators: pagos::Mostrado.
using pagos::Formateado;
using pagos::Mostrado;
QString Formateado(const QString& texto);
// The configured decimals with thousands separators (the TOTAL box).
QString FormateadoMiles(Money m);

// A disabled box shows its text grey, as the system shows a disabled text box (the window's look
// gives every state of a box the same colours).
inline void TextoGrisSiDeshabilitada(QLineEdit* caja) {
  QPalette p = caja->palette();
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
  caja->setPalette(p);
}

// A check box's value as the suite keeps it: 0 clear, 1 ticked, 2 grey.
inline int ValorMarca(Qt::CheckState estado) {
  return estado == Qt::Checked ? 1 : (estado == Qt::PartiallyChecked ? 2 : 0);
}

}  // namespace voucher::dlgtotales
