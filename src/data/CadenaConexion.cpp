/*
 * Builds connection strings for the supported databases and tells from a provider name, or from a
 * finished string, which database it belongs to. Values that come from outside pass through
 * ValorCadena on their way into a string, so that a separator inside a password does not start a
 * new key. Reading goes through the driver's own parser and not through a text search.
 */
#include "data/CadenaConexion.h"

#include "data/DialogoConexion.h"
#include "platform/ado/driver/Driver.h"

namespace data {

// The value a;b"c comes out as "a;b""c" with its outer quotes, and abc comes out unchanged. An
// empty value is returned as it is, and the test for emptiness must stay before front() and
// back(), which need at least one character.
QString ValorCadena(const QString& valor) {
  // What the reader would take otherwise: a quote or a brace opening the value, a separator,
  // and the blanks (tabs and line breaks too) it drops at either end.
  const bool comillas = valor.contains(QLatin1Char(';')) || valor.contains(QLatin1Char('=')) ||
                        valor.contains(QLatin1Char('"')) || valor.contains(QLatin1Char('\'')) ||
                        valor.startsWith(QLatin1Char('{')) ||
                        (!valor.isEmpty() && (valor.front().isSpace() || valor.back().isSpace()));
  if (!comillas) return valor;
  QString dentro = valor;
  // Inner double quotes are doubled so that the reader does not take one of them for the end of
  // the value. Single quotes can stay, since the outer quotes are double.
  dentro.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + dentro + QLatin1Char('"');
}

QString CadenaDeProveedor(const QString& proveedor, const QString& servidor, const QString& base,
                          const QString& usuario, const QString& clave) {
  // A SQLite string carries only the base; servidor, usuario and clave are ignored.
  if (EsProveedorSqlite(proveedor)) {
    return QStringLiteral("PROVIDER=") + kProveedorSqlite + QStringLiteral(";Database =") + ValorCadena(base) +
           QStringLiteral(";");
  }
  // Here base goes in as the Data Source, and servidor is not used.
  if (EsProveedorOracle(proveedor)) {
    return QStringLiteral("Provider=") + kProveedorOracle + QStringLiteral(";Data Source=") + ValorCadena(base) +
           QStringLiteral(";User Id=") + ValorCadena(usuario) + QStringLiteral(";Password=") + ValorCadena(clave) +
           QStringLiteral(";");
  }
  return QStringLiteral("PROVIDER=") + ValorCadena(proveedor.trimmed()) + QStringLiteral(";Server=") +
         ValorCadena(servidor) + QStringLiteral(";Database =") + ValorCadena(base) + QStringLiteral(";UId=") +
         ValorCadena(usuario) + QStringLiteral(";Pwd=") + ValorCadena(clave) + QStringLiteral(";");
}

QString ProveedorPlataforma(int plataforma) {
  switch (plataforma) {
    case kPlataformaOracle: return kProveedorOracle;
    case kPlataformaSqlite: return kProveedorSqlite;
    case kPlataformaPostgres: return kProveedorPostgres;
    // Any number without a case of its own counts as SQL Server, the same fallback as in
    // PlataformaDeProveedor.
    default: return kProveedorSqlServer;
  }
}

int PlataformaDeProveedor(const QString& proveedor, const QString& servidor) {
  if (EsProveedorSqlite(proveedor)) return kPlataformaSqlite;
  if (EsProveedorPostgres(proveedor)) return kPlataformaPostgres;
  // A # in the server name means Oracle even under another provider. The SQLite and PostgreSQL
  // tests come first, so for those two the server name does not matter.
  if (EsProveedorOracle(proveedor) || servidor.contains(QLatin1Char('#'))) return kPlataformaOracle;
  return kPlataformaSqlServer;
}

QString ProveedorDeCadena(const QString& cadena) {
  const ado::driver::ConnectionParams p = ado::driver::ParseConnectionString(cadena);
  return p.value(QStringLiteral("PROVIDER")).trimmed();
}

bool EsProveedorOracle(const QString& proveedor) {
  const QString p = proveedor.trimmed();
  // Compared by its beginning, so that a longer name such as OraOLEDB.Oracle.1 also matches; the
  // SQLite and PostgreSQL tests want the whole name.
  return p.startsWith(QLatin1String("OraOLEDB"), Qt::CaseInsensitive) ||
         p.startsWith(QLatin1String("MSDAORA"), Qt::CaseInsensitive);
}

bool EsProveedorAccess(const QString& proveedor) {
  const QString p = proveedor.trimmed();
  return p.startsWith(QLatin1String("Microsoft.Jet.OLEDB"), Qt::CaseInsensitive) ||
         p.startsWith(QLatin1String("Microsoft.ACE.OLEDB"), Qt::CaseInsensitive);
}

bool EsProveedorSqlite(const QString& proveedor) {
  return proveedor.trimmed().compare(kProveedorSqlite, Qt::CaseInsensitive) == 0;
}

bool EsProveedorPostgres(const QString& proveedor) {
  return proveedor.trimmed().compare(kProveedorPostgres, Qt::CaseInsensitive) == 0;
}

bool CadenaEsOracle(const QString& cadena) { return EsProveedorOracle(ProveedorDeCadena(cadena)); }

// A key that is present but has no value counts as no time-out.
bool TieneTiempoConexion(const QString& cadena) {
  // Read as a key: a password that holds the words is no time-out.
  return !ado::driver::ParseConnectionString(cadena).value(QStringLiteral("Connect Timeout")).isEmpty();
}

}  // namespace data
