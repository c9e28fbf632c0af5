#include "data/acceso/Plataforma.h"

#include "data/CadenaConexion.h"

namespace data::acceso {

namespace {

const QString kEtiquetaSqlite = QStringLiteral("SQLITE/");
const QString kEtiquetaPostgres = QStringLiteral("POSTGRESQL/");

}  // namespace

QStringList NombresPlataformas() {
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
  if (s.startsWith(kEtiquetaSqlite, Qt::CaseInsensitive)) {
    r.plataforma = kPlataformaSqlite;
    r.servidor = s.mid(kEtiquetaSqlite.size()).trimmed();
  } else if (s.startsWith(kEtiquetaPostgres, Qt::CaseInsensitive)) {
    r.plataforma = kPlataformaPostgres;
    r.servidor = s.mid(kEtiquetaPostgres.size()).trimmed();
  } else {
    r.plataforma = s.contains(QLatin1Char('#')) ? kPlataformaOracle : kPlataformaSqlServer;
    r.servidor = texto;
  }
  return r;
}

QString CadenaConexion(int plataforma, const QString& servidor, const QString& base, const QString& usuario,
                       const QString& clave) {
  return CadenaDeProveedor(ProveedorPlataforma(plataforma), servidor, base, usuario, clave);
}

}  // namespace data::acceso
