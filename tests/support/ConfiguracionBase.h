#pragma once
// A configuration key of group DATOS (or another group) set in a test database: the key's rows of
// that group replaced by one row with the value, so that a case's value wins over the one the
// demo company already holds (TA_CONFIGURACION has no unique key: a second row of a key would
// leave which value is read to the engine).
//
//   qxtest::PoneConfiguracion(*base, "FECHAOPERDESDE", "01/01/2026");
//   d.filas << qxtest::FilasConfiguracion("PV_EFACTURA", "0012");   // before the base is made
#include <QString>
#include <QStringList>

#include "support/Base.h"

namespace qxtest {

// The statements that set the key: the old rows deleted (key and group compared as the
// database compares them: case and trailing blanks ignored), the new one inserted.
inline QStringList FilasConfiguracion(const QString& clave, const QString& valor,
                                      const QString& grupo = QStringLiteral("DATOS")) {
  auto literal = [](QString t) { return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); };
  return {QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = %1 AND GRUPO = %2").arg(literal(clave), literal(grupo)),
          QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES (%1, %2, %3, '', 0)")
              .arg(literal(grupo), literal(clave), literal(valor))};
}
inline QStringList FilasConfiguracion(const char* clave, const char* valor, const char* grupo = "DATOS") {
  return FilasConfiguracion(QString::fromUtf8(clave), QString::fromUtf8(valor), QString::fromUtf8(grupo));
}

// The same, run on the test database now.
inline void PoneConfiguracion(const BaseTemporal& base, const QString& clave, const QString& valor,
                              const QString& grupo = QStringLiteral("DATOS")) {
  for (const QString& sql : FilasConfiguracion(clave, valor, grupo)) base.Ejecutar(sql);
}
inline void PoneConfiguracion(const BaseTemporal& base, const char* clave, const char* valor, const char* grupo = "DATOS") {
  PoneConfiguracion(base, QString::fromUtf8(clave), QString::fromUtf8(valor), QString::fromUtf8(grupo));
}

}  // namespace qxtest
