#pragma once
// What the master-data queries share: the database object they read through, opening a query
// as they all open it, and the texts of the values they write into SQL.
#include <QString>
#include <functional>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Variant.h"

namespace maestros {

// The main database-access object of the session.
data::DB_Dll& Principal();

// Opens `rs` on `sql` through `db` (the Oracle rewrite on): forward-only and read-only, or with
// `soloLectura` false dynamic with optimistic locking; on `conexion` when given. A query that
// leaves the recordset closed (the access layer has shown why) raises "object closed" (3704), so
// that the caller's error handling sees the failure.
void Abrir(data::DB_Dll& db, const QString& sql, ado::Recordset& rs, bool soloLectura = true,
           const ado::Connection* conexion = nullptr);

// Whether the open recordset stands on a row.
bool HayFila(const ado::Recordset& rs);

// A text as an SQL literal (apostrophes doubled by the literal builder).
QString Texto(data::DB_Dll& db, const QString& valor);

// The text of a field of the current row; Null (or no row) gives "".
QString Campo(ado::Recordset& rs, const QString& nombre);

// One step of a routine under its error handler (Retry runs it again, Ignore goes on); false
// when the operator left the routine.
bool Paso(const data::Manejador& manejador, const std::function<void()>& paso);

}  // namespace maestros
