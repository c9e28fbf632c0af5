#pragma once
// The batch, series and import-dispatch texts of the article rows of a voucher's print data.
//
// A line sold by batches stores its batch list (Nro_Lote) and, item for item, the quantity taken
// from each (Nro_Serie). A batch can be an import dispatch: stk_despachos holds, per NroLote, the
// customs office (ControladoPor) and the origin (Descripcion). While the article section walks a
// voucher's lines it keeps three texts:
//  - the batch summary of the voucher: the batches of every line so far, separated by blanks,
//    written once after the last line as the voucher's "ZZ" row;
//  - the line's batch text: what the row prints in COLUMNA8 (with the dispatch's office and
//    origin when the batch is a known dispatch), later the key of the line's dispatch row;
//  - the line's piece of the summary (at most 50 characters).
// A line whose batch is a known dispatch also gets one "XX" row with the dispatch's text, written
// right after its article row, once per distinct text in the voucher.
#include <QString>

#include "printing/printdata/DatosImpresion.h"

namespace ado {
class Recordset;
}

namespace printing {

// What the batch texts of one line give the article row, and the line's batch text that the
// dispatch step reads after the row is written.
struct TextosLoteLinea {
  QString TextoLote;  // the line's batch text (before it was fitted to the column)
  QString Columna8;   // the batch text fitted to 50 characters
  QString Columna9;   // the series list without its bars, cleaned for printing
};

// A line's stored batch list (Nro_Lote) and quantity list (Nro_Serie), and the batches of them
// that carry a quantity (ModGlobal::Cuenta_Series_Lotes), read once for the texts below.
struct LotesLinea {
  QString Lotes;
  QString Cantidades;
  QString Cuenta;
};
LotesLinea LeeLotesLinea(ado::Recordset& linea);

// The batch texts of the current line of `linea` (a V_MV_CPTEINSUMOS row): the batches that
// carry a quantity, decorated with the dispatch's data when they are one; the line's piece is
// added to `resumen` (a line without batches adds one blank). On a credit note ("NC") the piece
// is the stored batch list itself, without its bars and batch/series marks.
TextosLoteLinea TextosLote(const DatosImpresion& d, ado::Recordset& linea, QString& resumen);
// The same, of a line's lists already read.
TextosLoteLinea TextosLote(const DatosImpresion& d, const LotesLinea& lotes, QString& resumen);

// The line's batch text with the office (" /" office) and origin ("/Orig." origin) of the
// dispatch whose NroLote is that text; unchanged when no dispatch has it.
void DecoraLoteDespacho(const DatosImpresion& d, QString& textoLote);

// After the line's article row: when the line's batch text is a dispatch, the voucher's "XX" row
// with the text, " - ", the office, " Orig." and the origin, unless the voucher has that row
// already (the check and the insert are one statement; gathered with the voucher's rows, the
// rows gathered and those of the workstation found before tell it).
void AgregaFilaDespacho(const DatosImpresion& d, QString& textoLote);

// The numbers a line's batches may be dispatches of, for LeeDespachos: its batch text and its
// stored batch list.
QStringList NumerosDeDespacho(const LotesLinea& lotes);

// After the voucher's last line: the "ZZ" row with the batch summary, when it holds any batch.
void AgregaFilaResumenLotes(const DatosImpresion& d, QString& resumen);

}  // namespace printing
