#pragma once
// What the line sections of the print data (tasks, pending supplies, other concepts) share to
// build their rows (the literals of a row's values are DatosImpresion.h's): the columns every row
// starts with, the statement of one row, the texts and amounts of a source row's fields.
#include <QString>

#include "common/sql/EstadoComun.h"
#include "printing/printdata/DatosImpresion.h"

namespace ado {
class Recordset;
}

namespace printing::filas {

// A new field list holding the columns every row of the voucher starts with: USUARIO, TC,
// IDCOMPROBANTE, IDCOMPLEMENTO (a number) and TIPO.
ModGlobal::ListaCamposSQL InicioFila(const DatosImpresion& d, const QString& tipo);

// "INSERT INTO AUX_MV_CPTE " with the list's columns (the list is emptied), run at once through
// EjecutaFilaImpresion. True when the row was written.
bool InsertaFila(const DatosImpresion& d, ModGlobal::ListaCamposSQL& campos);

// A field of the source row as text ("" for Null) and as the printed amount (the configured
// decimals, no thousands separator, no width).
QString TextoDe(ado::Recordset& rs, const QString& campo);
QString Formateado(const QString& texto);

// Whether the recordset is open and stands on a row.
bool HayFila(const ado::Recordset& rs);

}  // namespace printing::filas
