#pragma once
// The cell readings and number texts the line calculation works with: lenient readings (an empty
// or non-numeric text reads 0) and strict ones (a text that is not a number raises type mismatch
// 13), the plain texts numbers are written with, and the letter of a line.
#include <QString>

#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/TotalesComun.h"

namespace voucher::calculo {

namespace A = ColArticulos;
using Money = vb::Currency;

inline QString Celda(const ui::FlexGrid& g, int col) { return g.TextMatrix(g.Row(), col); }
inline void PoneCelda(ui::FlexGrid& g, int col, const QString& texto) { g.SetTextMatrix(g.Row(), col, texto); }
inline Money ImporteCelda(const ui::FlexGrid& g, int col) { return util::TextoAImporte(Celda(g, col)); }
inline double NumeroCelda(const ui::FlexGrid& g, int col) { return util::TextoANumero(Celda(g, col)); }
// Strict readings.
Money ImporteEstricto(const QString& texto);
inline double NumeroEstricto(const QString& texto) { return totales::NumeroEstricto(texto); }
// VB's CInt of a text: strict, rounded half to even.
int EnteroEstricto(const QString& texto);

inline QString Texto(Money m) { return totales::TextoDinero(m); }
inline QString Texto(double d) { return totales::TextoDoble(d); }
// ModGlobal.FmtMoneda with the configured decimals (or `decimales`), no grouping, no width.
inline QString Redondeado(const QString& texto, int decimales = -1) { return totales::Formatea(texto, decimales); }
inline Money RedondeadoImporte(Money m) { return totales::RedondeoImporte(m); }

// ast.LetraComprobante of the company's and the customer's conditions (the server date is asked
// only where it decides: a single-tax customer).
QString LetraCliente(const QString& condicionEmpresa, const QString& condicionCliente);

}  // namespace voucher::calculo
