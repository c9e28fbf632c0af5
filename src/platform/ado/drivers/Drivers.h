#pragma once
// One call that makes every database engine of this platform available by provider name.

namespace ado {

// Registers the SQLite ("SQLITE"), PostgreSQL ("POSTGRESQL") and ODBC drivers ("SQLOLEDB",
// "SQLNCLI", "SQLNCLI11", "MSOLEDBSQL", "MSDASQL", "ODBC"). Calling it again is harmless.
void RegisterDrivers();

}  // namespace ado
