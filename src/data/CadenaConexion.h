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
// doubled) when it holds a semicolon, an equals sign, a quote or blanks at either end, so that
// no typed value can add or change a key; as it is otherwise.
QString ValorCadena(const QString& valor);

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

// Whether the text holds "Connect Timeout=" (letter case does not count).
bool TieneTiempoConexion(const QString& cadena);

}  // namespace data
