#pragma once
// One call that makes every database engine of this platform available by provider name.

namespace ado {

// Registers the SQLite ("SQLITE"), PostgreSQL ("POSTGRESQL") and ODBC drivers ("SQLOLEDB",
// "SQLNCLI", "SQLNCLI11", "MSOLEDBSQL", "MSDASQL", "ODBC") once per process; later calls do
// nothing, so a factory registered in their place (a counting or failing double) stays.
void RegisterDrivers();

}  // namespace ado
