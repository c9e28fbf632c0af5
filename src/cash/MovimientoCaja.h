#pragma once
// The save of one cash movement: its two journal lines (the cash or payment-means account and the
// counter account, IdCajas the workstation's box), its application row and the book statements
// (the counter of the type's book and the number-control row), sent as one script in one
// transaction of the main connection and rolled back on any error.
#include <QString>
#include <QStringList>

#include "platform/vb/Currency.h"

namespace cash {

struct MovimientoCaja {
  QString cuenta;        // cash or payment-means account
  QString cuentaContra;  // counter account
  vb::Currency importe;  // positive
  QString fecha;         // dd/mm/yyyy
  QString tc, sucursal, numero, letra;
  bool ingreso = false;  // the first line (the cash account) is a debit
  QString detalle;
  QString unegocio;      // 4-character form
  QString recepcion;     // the trip voucher it is applied to (13 characters), or empty
  // The currency of the payment medium (4-character code, "   1" the local one) and its rate
  // on the date: `importe` is in that currency, the journal lines hold it in pesos at the rate
  // and are marked with the currency and the rate, as a voucher's entry in that currency is.
  QString moneda = QStringLiteral("   1");
  vb::Currency cotizacion{1};
};

// The currency of payment-medium account `cuenta` and its rate on `fecha` (dd/mm/yyyy). A medium
// in the local currency gives "   1" at 1; a foreign one its code, its description in `nombre` and
// the day's rate (0 when the rate cannot be read).
struct MonedaMedio {
  QString moneda = QStringLiteral("   1");
  QString nombre;
  vb::Currency cotizacion{1};
  bool Extranjera() const { return moneda != QLatin1String("   1"); }
};
MonedaMedio MonedaDelMedio(const QString& cuenta, const QString& fecha);

enum class ResultadoMovimiento { Grabado, NumeroRechazado, Fallido };

// The statements of the movement (journal lines, application row, book statements), in order.
QStringList SentenciasMovimiento(const MovimientoCaja& m);
// Runs them as one transaction. NumeroRechazado: the database refused the number (another
// workstation used it); Fallido: any other error, whose description `error` receives. Either way
// the transaction was rolled back.
ResultadoMovimiento GrabaMovimiento(const MovimientoCaja& m, QString& error);

}  // namespace cash
