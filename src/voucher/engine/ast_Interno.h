#pragma once
// What the files of the module ast share among themselves (not for its callers).
#include <QString>

#include "data/Pasos.h"
#include "platform/vb/Currency.h"
#include "voucher/engine/Acceso.h"

namespace ado {
class Recordset;
}
namespace data {
class DB_Dll;
}

namespace ast::interno {

using voucher::Cfg;
using voucher::Db;
// The SQL literal of a text (apostrophes doubled, between apostrophes).
QString Lit(const QString& texto);
// The literal of a number (point as decimal separator).
QString Num(const QString& texto);
// The letter as a column prefix: one of A, B, C, E, M, R and X (upper case), else empty.
QString LetraColumna(const QString& letra);
// The field's text (Null: empty), untrimmed; empty when the recordset has no such column.
QString Campo(ado::Recordset& rs, const QString& columna);
// The whole number at the start of a text (its leading digits; 0 without any).
qint64 NumeroInicial(const QString& texto);
// n zero-filled to `ancho` digits (more when it needs them).
QString Ceros(qint64 n, int ancho);
// Opens the statement forward-only and read-only on the main connection; true with a row.
bool Abre(const QString& sql, ado::Recordset& rs);
// The handler of a routine that reports through DB_Dll::TratamientoErrores under its name.
data::Manejador Manejador(const QString& rutina);

}  // namespace ast::interno
