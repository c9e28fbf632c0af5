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

// The value of a configuration key of group "DATOS" (a single blank when missing).
inline QString Config(const char* clave) { return ModGlobal::Cfg(QString::fromLatin1(clave), QStringLiteral("DATOS")); }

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

// Trimmed of blanks, compared without regard to case.
bool EsIgual(const QString& texto, const char* valor);

// The handler of a routine whose failures go to DB_Dll.TratamientoErrores under `rutina`: Retry
// runs the step again, Ignore goes on with the next one, any other answer leaves. Error 5 is
// passed over silently when `pasaError5` is set (the load step).
data::Manejador ManejadorDb(const QString& rutina, bool pasaError5 = false);

}  // namespace voucher::dlgtotales
