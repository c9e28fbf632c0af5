#pragma once
// The database platforms the connection dialog offers (its list CboPlataformaDB) and how each
// one is named in a connection string and in the registry of connections.
//
//   index  caption        provider            server box             database box
//   0      "SQL Server"   SQLOLEDB            server\instance[:port] database name
//   1      "ORACLE"       OraOLEDB.Oracle.1   (a "#" marks Oracle)   data source name
//   2      "SQLite"       SQLITE              (not used)             the database file
//   3      "PostgreSQL"   POSTGRESQL          host[:port]            database name
//
// Oracle has no driver on this platform: choosing it gives a clear message.
//
// In the registry (BASES.TXT) and in the parameter string of a desktop shortcut the server text
// of the two added engines carries the engine as a label in front, in the suite's own server
// form "label/host:port": "POSTGRESQL/db.example.org:5432", "SQLITE/". A server text without
// one of these labels is SQL Server, or Oracle when it holds a "#".
#include <QString>
#include <QStringList>

#include "data/CadenaConexion.h"
#include "data/DialogoConexion.h"

namespace data::acceso {

// The list's captions, in index order.
QStringList NombresPlataformas();
// The caption of an index ("" outside the list).
QString NombrePlataforma(int plataforma);
// The provider of an index (SQL Server's outside the list) and the index of a provider name:
// the data layer's one mapping (data/CadenaConexion.h).
using data::PlataformaDeProveedor;
using data::ProveedorPlataforma;

// Whether this workstation can open connections of the platform.
bool PlataformaDisponible(int plataforma);
// What the operator is told when a platform without a driver is chosen.
QString MensajePlataformaNoDisponible(int plataforma);
inline const QString kTituloPlataforma = QStringLiteral("Plataforma de base de datos");

// Server texts with the engine's label ("POSTGRESQL/host:port", "SQLITE/") and back.
QString ServidorConPlataforma(int plataforma, const QString& servidor);
struct ServidorDePlataforma {
  int plataforma = kPlataformaSqlServer;
  QString servidor;  // without the label
};
ServidorDePlataforma LeeServidorConPlataforma(const QString& texto);

// ---- the port box ---------------------------------------------------------------------------
// The port an engine listens on when none is named: "1433" for SQL Server, "5432" for
// PostgreSQL, "" for the others (an SQLite file has no port; Oracle has no driver here).
QString PuertoPredeterminado(int plataforma);
// Whether the port box means something for the platform (SQL Server and PostgreSQL).
bool UsaPuerto(int plataforma);

// A server text split into what the server box and the port box show: SQL Server
// "server\instance:port" or "server\instance,port" (the part before the port trimmed, as it was
// written); PostgreSQL as its driver reads it ("host:port", "host,port", "[v6addr]:port"). The
// port is empty when the text names none; other platforms come back whole, without a port.
struct ServidorYPuerto {
  QString servidor;
  QString puerto;
};
ServidorYPuerto SeparaPuerto(int plataforma, const QString& servidor);

// The server box and the port box joined as a connection string's Server takes them. The text
// comes back unchanged when the platform uses no port, the port box is blank, or the server
// already names a port (the server box is the more specific); for SQL Server a port named with
// ":" is written with "," (the drivers' form), and its default port 1433 is not added (a named
// instance finds its own port); PostgreSQL gets "host:port" ("[v6addr]:port").
QString ServidorConPuerto(int plataforma, const QString& servidor, const QString& puerto);
// The same in the registry's form (BASES.TXT): the port after a ":" on every platform.
QString ServidorRegistrable(int plataforma, const QString& servidor, const QString& puerto);

// The connection text of a probe: "PROVIDER=SQLOLEDB;Server=…;Database =…;UId=…;Pwd=…;" for SQL
// Server (PROVIDER=POSTGRESQL, the same keys, for PostgreSQL), "PROVIDER=SQLITE;Database =<file>;"
// for SQLite,
// "Provider=OraOLEDB.Oracle.1;Data Source=…;User Id=…;Password=…;" for Oracle: the data layer's
// one builder (data::CadenaDeProveedor), every value through ValorCadena.
QString CadenaConexion(int plataforma, const QString& servidor, const QString& base, const QString& usuario,
                       const QString& clave);

}  // namespace data::acceso
