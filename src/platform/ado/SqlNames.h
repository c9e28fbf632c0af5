#pragma once
// Names in the SQL text that the data-access objects write themselves (the statements behind
// an updatable recordset and a recordset opened on a table name).
#include <QString>

namespace ado {

// A column or table name as SQL Server text: as it is when it is a plain identifier, in
// [brackets] otherwise.
QString QuoteName(const QString& name);

// The one table a SELECT reads ("SELECT * FROM dbo.[MA CUENTAS] with(nolock) WHERE …" gives
// "MA CUENTAS"); empty when it reads several (joins, commas, unions) or none. A bare table name
// is its own table.
QString SingleSourceTable(const QString& source);

// The statement a recordset runs for its source and options: "SELECT * FROM name" for a table
// (adCmdTable, adCmdTableDirect, or a bare name), "EXEC name" for adCmdStoredProc, the text
// itself otherwise.
QString SourceStatement(const QString& source, int options);

}  // namespace ado
