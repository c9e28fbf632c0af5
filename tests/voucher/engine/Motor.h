#pragma once
// What the tests of the voucher engine share: a database of the schema on one engine, opened as
// the session's main connection, with the configuration keys and rows a case names.
#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "data/DB_Dll.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace motortest {

using Claves = std::vector<std::pair<QString, QString>>;

// The row of a configuration key of group DATOS.
inline QString Clave(const QString& clave, const QString& valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', '") +
         clave + QStringLiteral("', '") + valor + QStringLiteral("', '', 0)");
}

// The keys' rows, then the other rows.
inline qxtest::DefinicionBase Definicion(const Claves& claves, const QStringList& filas = {}) {
  qxtest::DefinicionBase d;
  d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
  for (const auto& [clave, valor] : claves) d.filas << Clave(clave, valor);
  d.filas << filas;
  return d;
}

inline data::DB_Dll& Principal() { return ModGlobal::Estado().DbDllPrincipal(); }

}  // namespace motortest

// Declares `var`, a database of the schema with the keys and rows, opened as the main connection.
#define MOTOR_BASE(var, motor, claves, filas)                                        \
  QX_BASE_TEMPORAL(var, motor, (::motortest::Definicion(claves, filas)));            \
  var->AbrirEn(::motortest::Principal());                                            \
  ASSERT_TRUE(::motortest::Principal().gOpenFlag)
