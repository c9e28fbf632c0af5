#pragma once
// The demo company on an engine with the session's main object open on it, for the tests whose
// fixture is a workstation (Puesto) and the demo base: the test is skipped when PostgreSQL is not
// there (unless it is required) and fails when the base could not be made.
//
//   void SetUp() override { QX_DEMO_ABIERTA(base, GetParam()); }
#include <gtest/gtest.h>

#include "session/ModGlobal.h"
#include "support/Base.h"

namespace qxtest {

inline std::unique_ptr<BaseTemporal> DemoAbierta(Motor motor, QString* motivo, bool* sinServidor) {
  DefinicionBase demo;
  demo.demo = true;
  auto base = BaseTemporal::Crear(motor, demo, motivo, sinServidor);
  if (base) base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
  return base;
}

}  // namespace qxtest

#define QX_DEMO_ABIERTA(var, motor)                                          \
  do {                                                                       \
    QString motivo_;                                                         \
    bool sinServidor_ = false;                                               \
    var = ::qxtest::DemoAbierta(motor, &motivo_, &sinServidor_);             \
    if (!var) {                                                              \
      if (sinServidor_ && !::qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server"; \
      FAIL() << motivo_.toStdString();                                       \
    }                                                                        \
  } while (false)
