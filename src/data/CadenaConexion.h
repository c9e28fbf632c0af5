#pragma once
// Connection strings of the suite and the provider tests of the database layer.
//
// Whether a connection is Oracle (or Access) is decided by its provider, never by a text found
// somewhere in the string: a database or a file named like "oracle" is not Oracle.
#include <QString>

namespace data {

// Provider names the connection strings carry.
inline const QString kProveedorSqlServer = QStringLiteral("SQLOLEDB");
inline const QString kProveedorOracle = QStringLiteral("OraOLEDB.Oracle.1");
inline const QString kProveedorJet40 = QStringLiteral("Microsoft.Jet.OLEDB.4.0");
inline const QString kProveedorJet35 = QStringLiteral("Microsoft.Jet.OLEDB.3.51");
inline const QString kProveedorSqlite = QStringLiteral("SQLITE");
inline const QString kProveedorPostgres = QStringLiteral("POSTGRESQL");

// A value as it goes into a connection string: enclosed in double quotes (inner double quotes
// doubled) when it holds a semicolon, an equals sign or a quote, begins with a brace, or has
// blanks, tabs or line breaks at either end; as it is otherwise. The connection-string reader
// (ado::driver::ParseConnectionString) gives back exactly the value, so that no typed value can
// add or change a key.
QString ValorCadena(const QString& valor);

// The suite's connection string of a provider, the one builder of them: every value goes in
// through ValorCadena.
//   SQLite:     "PROVIDER=SQLITE;Database =<file>;"
//   Oracle:     "Provider=OraOLEDB.Oracle.1;Data Source=<base>;User Id=<usuario>;Password=<clave>;"
//               (the server is not part of it: the data source names it)
//   any other:  "PROVIDER=<proveedor>;Server=…;Database =…;UId=…;Pwd=…;"
QString CadenaDeProveedor(const QString& proveedor, const QString& servidor, const QString& base,
                          const QString& usuario, const QString& clave);

// The platforms of the connection dialog (kPlataforma…) and their providers, both ways. A
// provider that is none of the others is SQL Server's; a server text holding "#" marks Oracle
// whatever the provider.
QString ProveedorPlataforma(int plataforma);
int PlataformaDeProveedor(const QString& proveedor, const QString& servidor = QString());

// The provider a connection string names ("" when it names none).
QString ProveedorDeCadena(const QString& cadena);

// Oracle providers: OraOLEDB.Oracle… and MSDAORA…; letter case does not count.
bool EsProveedorOracle(const QString& proveedor);
// Access (Jet) providers: Microsoft.Jet.OLEDB… and Microsoft.ACE.OLEDB….
bool EsProveedorAccess(const QString& proveedor);
bool EsProveedorSqlite(const QString& proveedor);
bool EsProveedorPostgres(const QString& proveedor);

// Whether the string's own provider is an Oracle one.
bool CadenaEsOracle(const QString& cadena);

// Whether the string sets the "Connect Timeout" key (letter case and blanks of the key do not
// count).
bool TieneTiempoConexion(const QString& cadena);

}  // namespace data
