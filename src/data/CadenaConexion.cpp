#include "data/CadenaConexion.h"

#include "platform/ado/driver/Driver.h"

namespace data {

QString ValorCadena(const QString& valor) {
  const bool comillas = valor.contains(QLatin1Char(';')) || valor.contains(QLatin1Char('=')) ||
                        valor.contains(QLatin1Char('"')) || valor.contains(QLatin1Char('\'')) ||
                        valor.startsWith(QLatin1Char(' ')) || valor.endsWith(QLatin1Char(' '));
  if (!comillas) return valor;
  QString dentro = valor;
  dentro.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + dentro + QLatin1Char('"');
}

QString ProveedorDeCadena(const QString& cadena) {
  const ado::driver::ConnectionParams p = ado::driver::ParseConnectionString(cadena);
  return p.value(QStringLiteral("PROVIDER")).trimmed();
}

bool EsProveedorOracle(const QString& proveedor) {
  const QString p = proveedor.trimmed();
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

bool TieneTiempoConexion(const QString& cadena) {
  return cadena.contains(QLatin1String("Connect Timeout="), Qt::CaseInsensitive);
}

}  // namespace data
