#pragma once
// What the tests of the module ast share: a database of the schema (or the demo company) opened as
// the session's main connection.
#include "Motor.h"
#include "platform/util/Valores.h"
#include "voucher/engine/ast.h"

namespace asttest {

// The first column of the first row as text ("" when there is no row or it is Null).
inline QString Valor(const qxtest::BaseTemporal& base, const QString& sql) {
  const auto v = base.Dato(sql);
  return v ? util::TextoCampo(*v) : QString();
}

// The demo company with the rows a case adds.
inline qxtest::DefinicionBase Demo(const QStringList& filas = {}) {
  qxtest::DefinicionBase d;
  d.demo = true;
  d.filas = filas;
  return d;
}

}  // namespace asttest

// Declares `var`, the demo company with the rows, opened as the main connection.
#define AST_DEMO(var, motor, filas)                                   \
  QX_BASE_TEMPORAL(var, motor, (::asttest::Demo(filas)));             \
  var->AbrirEn(::motortest::Principal());                             \
  ASSERT_TRUE(::motortest::Principal().gOpenFlag)
