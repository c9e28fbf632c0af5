#pragma once
// The conversions the totals engine writes and reads grid cells with, and its two roundings.
// Inner header of the engine (clsTotales*.cpp, and the loader for the form of a line total).
#include <QString>

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Currency.h"

namespace voucher::totales {

using Money = vb::Currency;

// A double turned into Money: four decimals, half to even.
Money Dinero(double x);
// Cell or field text as Money / as a double (empty or not a number: 0).
Money Importe(const QString& texto);
double Numero(const QString& texto);
// The numeric value of a text: the number spelt by its leading part (VB's Val).
double ValorNumerico(const QString& texto);
// A cell taken as a number: the whole text in the system's number rules; raises type mismatch
// (13) when it is not a number.
double NumeroEstricto(const QString& texto);
// A quantity cell that may be empty on ordinary lines ("Cant. Equiv"): empty or not a number
// reads 0.
double NumeroOCero(const QString& texto);

// Plain Money text (no grouping, the system's decimal separator) and plain double text.
QString TextoDinero(Money m);
QString TextoDoble(double d);
// ModGlobal.FmtMoneda with the decimals code, no grouping, no width.
QString Formatea(const QString& texto, int decimales);
// An amount in the form the line grids show amounts in (Formatea with `decimales`), when that
// form keeps its value; its plain text when the rounding would change it.
QString TextoImporteLinea(Money m, int decimales);
// Rounded to the amount decimals (FmtMoneda -1, read back as Money).
Money RedondeoImporte(Money m);
// Rounded to the voucher decimals: 4 when the letter equals "B" (case ignored, not trimmed),
// else the amount decimals.
int DecimalesComprobante(const QString& letra);
Money RedondeoComprobante(Money m, const QString& letra);

// The surcharge account: the key "CtaRecargo" trimmed of blanks, "43101" when blank.
QString CuentaRecargo();

// Cell text, "" outside the grid.
QString Celda(const ui::FlexGrid& g, int fila, int col);

}  // namespace voucher::totales
