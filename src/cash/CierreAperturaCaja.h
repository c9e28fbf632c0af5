#pragma once
// The cash register's module: one close row per cash box and operating date (V_MV_CIERRECAJA),
// the state of a box for a date, the day's box totals and the X and Z close summary.
//
// Boxes are taken as given (the session's "1" or the stored "   1") and used in their 4-character
// code form; operating dates are "dd/mm/yyyy" texts. Every routine works on the session's main
// connection.
//
// The writes are whole: a close row is numbered with the highest IdCierre plus 1 and, when
// another workstation took that number (or opened the same box) at the same moment, the key of
// the table refuses it and the number is read again; the closing of a row computes all its
// totals before it writes anything and writes the closing time and the totals in one transaction,
// so that a failed total leaves the row open and unchanged.
#include <QString>

#include "platform/vb/Currency.h"

namespace CierreAperturaCaja {

inline const QString kAbierto = QStringLiteral("Abierto");
inline const QString kCerrado = QStringLiteral("Cerrado");

// The box in its 4-character stored form.
QString CodigoCaja(const QString& IdCaja);

// The IdCierre of the row of the box and date, creating the row when it is missing. false (and
// IdCierre 0) when the row could not be read or made: the failure has been shown.
bool VerificaApertura(const QString& IdCaja, const QString& FechaOperativa, long& IdCierre);
// The IdCierre of the row of the box and date, 0 when there is none.
long ObtieneIdCierre(const QString& IdCaja, const QString& FechaOperativa);
// "Cerrado" when the box's row of the date is closed or the day itself is (V_MV_COMANDACAB),
// else "Abierto". An empty box judges the first row of the date.
QString EstadoCaja(const QString& IdCaja, const QString& FechaOperativa);
// What refuses money booked at the box on the date when the box is "Cerrado" for it ("La caja 1
// se encuentra cerrada para la fecha 15/06/2026"), as a voucher is refused; empty while it is open.
QString AvisoCajaCerrada(const QString& IdCaja, const QString& FechaOperativa);
// The description of currency `Moneda` (TA_MONEDAS), "MONEDA n" when it has none.
QString NombreMoneda(const QString& Moneda);
// The stored opening change (the first row of the date for an empty box); 0 when none.
vb::Currency ObtieneCambioInicial(const QString& IdCaja, const QString& FechaOperativa);
// The stored declared cash (its sum over the boxes of the date for an empty box); 0 when none.
vb::Currency ObtieneEfectivoInformado(const QString& IdCaja, const QString& FechaOperativa);

// The thirteen totals of a box's day, named as the columns that store them.
struct TotalesCaja {
  vb::Currency TotalVenta, TotalProforma, TotalCob, TotalCobP, TotalOtrosIngresos, TotalGastos, TotalTarjetas,
      TotalEfectivo, TotalEfectivoInformado, TotalOtros, CambioInicial, CambioFinal, DifCaja;
  // Every query answered; false: a total could not be read and none of them may be stored.
  bool completos = true;
};
TotalesCaja CalculaTotalesCaja(const QString& IdCaja, const QString& FechaOperativa);
// The UPDATE of the row IdCierre with the totals, in the columns' order.
QString SentenciaTotales(long IdCierre, const TotalesCaja& t);
// Computes the totals and writes them into the row of the box and date. false: no row, a total
// failed or the update was refused (shown); nothing was written.
bool ActualizaTotalesCierre(const QString& IdCaja, const QString& FechaOperativa);
// Closes the row of the box and date: the server time in FECHACIERRE, the login user in USUARIO
// and the totals, in one transaction. false (nothing written, IdCierre untouched) without a row
// or on any failure, which has been shown.
bool CierraCaja(const QString& IdCaja, const QString& FechaOperativa, long& IdCierre);

// The X (EsCierreZ false, report "CX80MM") or Z close ("CZ80MM") of the session's box, which
// IdCaja receives, for the date (blank: the server's). The Z close first closes the box's row
// with its totals (made when missing), and a cashier under blind close closes it (and the day)
// at her X close as well, all in one transaction; an X close of any other cashier only opens the
// row. Then the print rows of the workstation are written and the report printed on the screen
// (PorPantalla) or the printer. true when it all went through; false when the close stopped on a
// failure (shown): when the closing failed nothing of the close was written.
bool CierreZ(bool EsCierreZ, QString& IdCaja, const QString& FechaOperativa, bool PorPantalla);

// Whether the session's user is under blind close (TA_USUARIOS.cierreciego).
bool EsCierreCiego();

}  // namespace CierreAperturaCaja
