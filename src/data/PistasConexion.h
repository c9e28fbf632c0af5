#pragma once
// The numbered hints of the connection error box (" Error de Conexion a Base de Datos", shown
// by DB_Dll::OpenServerADODB when an opening fails): what the person can check, said for the
// engine the opening tried. SQL Server keeps the suite's three hints (user and database, the
// server's instance, the login); an SQLite file speaks of the file and its folder's rights; a
// PostgreSQL server of its host, port and role.
#include <QString>
#include <QStringList>

namespace ado {
class Error;
}

namespace data {

// What the failed opening tried (no password).
struct IntentoConexion {
  QString proveedor;  // the string's provider ("SQLOLEDB" when it names none)
  QString servidor;   // SQL Server: the server the hint names; PostgreSQL: host[:port]
  QString base;       // database name; for SQLite the file
  QString usuario;    // SQL Server login / PostgreSQL role
};

// The three hint lines, each beginning with its number ("1. ", "2. ", "3. ").
QStringList PistasFalloConexion(const IntentoConexion& intento, const ado::Error& error);

}  // namespace data
