/*
 * Converts between the forms a database connection takes: platform index, labelled server text,
 * separate server and port, and connection string. The functions keep no state. For ports,
 * SeparaPuerto splits a server text, PuertoAAgregar decides whether there is a port to write, and
 * Unir writes it; ServidorConPuerto and ServidorRegistrable differ only in the separator they ask
 * for.
 */
#include "data/acceso/Plataforma.h"

#include <optional>

#include "data/CadenaConexion.h"
#include "platform/ado/postgres/PostgresDriver.h"

namespace data::acceso {

namespace {

// The slash belongs to the label: a server called just "SQLITE" does not match and is read as SQL
// Server.
const QString kEtiquetaSqlite = QStringLiteral("SQLITE/");
const QString kEtiquetaPostgres = QStringLiteral("POSTGRESQL/");

}  // namespace

QStringList NombresPlataformas() {
  // The position in this list is the platform index, so reordering it would give platforms the
  // wrong caption.
  return {QStringLiteral("SQL Server"), QStringLiteral("ORACLE"), QStringLiteral("SQLite"), QStringLiteral("PostgreSQL")};
}

QString NombrePlataforma(int plataforma) {
  const QStringList nombres = NombresPlataformas();
  return plataforma >= 0 && plataforma < nombres.size() ? nombres[plataforma] : QString();
}

bool PlataformaDisponible(int plataforma) {
  return plataforma == kPlataformaSqlServer || plataforma == kPlataformaSqlite || plataforma == kPlataformaPostgres;
}

QString MensajePlataformaNoDisponible(int plataforma) {
  return QStringLiteral("La plataforma %1 no esta disponible en este equipo: no hay un controlador de base de datos "
                        "para ella. Elija SQL Server, SQLite o PostgreSQL.")
      .arg(NombrePlataforma(plataforma));
}

// SQLite drops the server text altogether. SQL Server and Oracle both come back unlabelled, so
// only a "#" tells them apart when the text is read again.
QString ServidorConPlataforma(int plataforma, const QString& servidor) {
  const QString s = servidor.trimmed();
  switch (plataforma) {
    case kPlataformaSqlite: return kEtiquetaSqlite;
    case kPlataformaPostgres: return kEtiquetaPostgres + s;
    default: return s;
  }
}

ServidorDePlataforma LeeServidorConPlataforma(const QString& texto) {
  ServidorDePlataforma r;
  const QString s = texto.trimmed();
  // Labels are tested before the "#", so "postgresql/a#b" is still PostgreSQL, with server "a#b".
  if (s.startsWith(kEtiquetaSqlite, Qt::CaseInsensitive)) {
    r.plataforma = kPlataformaSqlite;
    r.servidor = s.mid(kEtiquetaSqlite.size()).trimmed();
  } else if (s.startsWith(kEtiquetaPostgres, Qt::CaseInsensitive)) {
    r.plataforma = kPlataformaPostgres;
    r.servidor = s.mid(kEtiquetaPostgres.size()).trimmed();
  } else {
    r.plataforma = s.contains(QLatin1Char('#')) ? kPlataformaOracle : kPlataformaSqlServer;
    // Text without a label is handed back as it came, blanks included, while the labelled branches
    // trim.
    r.servidor = texto;
  }
  return r;
}

QString PuertoPredeterminado(int plataforma) {
  switch (plataforma) {
    case kPlataformaSqlServer: return QStringLiteral("1433");
    case kPlataformaPostgres: return QStringLiteral("5432");
    default: return QString();
  }
}

// Derived from the default port, so giving a platform a default also turns its port box on.
bool UsaPuerto(int plataforma) { return !PuertoPredeterminado(plataforma).isEmpty(); }

ServidorYPuerto SeparaPuerto(int plataforma, const QString& servidor) {
  ServidorYPuerto r;
  r.servidor = servidor;
  if (plataforma == kPlataformaPostgres) {
    if (servidor.trimmed().isEmpty()) return r;
    ado::postgres::SplitServer(servidor, &r.servidor, &r.puerto);
  } else if (plataforma == kPlataformaSqlServer) {
    qsizetype corte = servidor.indexOf(QLatin1Char(':'));
    // The comma counts only when there is no colon: "SRV01\SQL,1450" gives "SRV01\SQL" and "1450".
    if (corte < 0) corte = servidor.lastIndexOf(QLatin1Char(','));
    if (corte >= 0) {
      r.servidor = servidor.left(corte).trimmed();
      r.puerto = servidor.mid(corte + 1).trimmed();
    }
  }
  return r;
}

namespace {

// The server and the port to join, or nothing to add (see ServidorConPuerto).
std::optional<ServidorYPuerto> PuertoAAgregar(int plataforma, const QString& servidor, const QString& puerto) {
  ServidorYPuerto r = SeparaPuerto(plataforma, servidor);
  // Comes before the default-port test below, so a 1433 written in the server text is kept:
  // "SRV01:1433" is joined as "SRV01,1433" for a connection.
  if (!r.puerto.isEmpty()) return r;  // the server names its own port
  r.puerto = puerto.trimmed();
  if (!UsaPuerto(plataforma) || r.puerto.isEmpty() || servidor.trimmed().isEmpty()) return std::nullopt;
  if (plataforma == kPlataformaSqlServer && r.puerto == PuertoPredeterminado(plataforma)) return std::nullopt;
  r.servidor = servidor.trimmed();
  return r;
}

QString Unir(int plataforma, const ServidorYPuerto& sp, QChar separador) {
  // Brackets keep the colons of an IPv6 address apart from the port: "::1" with 5432 becomes
  // "[::1]:5432". The separator passed in is not used here.
  if (plataforma == kPlataformaPostgres && sp.servidor.contains(QLatin1Char(':'))) {
    return QLatin1Char('[') + sp.servidor + QStringLiteral("]:") + sp.puerto;
  }
  return sp.servidor + separador + sp.puerto;
}

}  // namespace

QString ServidorConPuerto(int plataforma, const QString& servidor, const QString& puerto) {
  const std::optional<ServidorYPuerto> sp = PuertoAAgregar(plataforma, servidor, puerto);
  if (!sp) return servidor;
  // "SRV01" with port box "1450" becomes "SRV01,1450" for SQL Server; for PostgreSQL, "db1" with
  // "5432" becomes "db1:5432".
  return Unir(plataforma, *sp, plataforma == kPlataformaSqlServer ? QLatin1Char(',') : QLatin1Char(':'));
}

QString ServidorRegistrable(int plataforma, const QString& servidor, const QString& puerto) {
  const std::optional<ServidorYPuerto> sp = PuertoAAgregar(plataforma, servidor, puerto);
  if (!sp) return servidor;
  // A comma would be refused by VerificaCampo when the record is written, so "SRV01,1450" is
  // registered as "SRV01:1450".
  return Unir(plataforma, *sp, QLatin1Char(':'));
}

QString CadenaConexion(int plataforma, const QString& servidor, const QString& base, const QString& usuario,
                       const QString& clave) {
  return CadenaDeProveedor(ProveedorPlataforma(plataforma), servidor, base, usuario, clave);
}

}  // namespace data::acceso
