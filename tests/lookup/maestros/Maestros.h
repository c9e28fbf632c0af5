#pragma once
// The workstation of a master-data query test: every service reset (support/Puesto.h), a fresh
// database of the suite's tables and views on the engine of the case, the session's main object
// open on it and the program's own executable name.
#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "data/DB_Dll.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"

namespace maestrostest {

class Maestros : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    Crear(base);
    if (!base) return;
    ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    ASSERT_TRUE(ModGlobal::Estado().DbDllPrincipal().gOpenFlag);
  }
  void TearDown() override {
    // The connections go before their databases.
    ModGlobal::Estado().Reset();
    otra.reset();
    base.reset();
  }

  // A database of the schema on the case's engine (skips the test without a PostgreSQL server).
  void Crear(std::unique_ptr<qxtest::BaseTemporal>& destino) {
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase definicion;
    definicion.esquema = QStringList{"tables", "views"};
    destino = qxtest::BaseTemporal::Crear(GetParam(), definicion, &motivo, &sinServidor);
    if (destino) return;
    if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
    FAIL() << "test database not made: " << motivo.toStdString();
  }

  void Ejecutar(const QString& sql) const { base->Ejecutar(sql); }
  vb::Variant Dato(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v ? *v : vb::Variant();
  }
  // A configuration row of group DATOS.
  void Cfg(const QString& clave, const QString& valor) const {
    Ejecutar("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX) VALUES ('DATOS', '" + clave + "', '" + valor +
             "', '')");
  }

  qxtest::Puesto puesto;
  ui::OperadorGuionado& operador = puesto.operador;
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<qxtest::BaseTemporal> otra;
};

#define QX_MAESTROS(Suite) \
  INSTANTIATE_TEST_SUITE_P(Motores, Suite, ::qxtest::kMotores, ::qxtest::NombreMotorParam)

// Skips the body when SetUp could not make the database.
#define QX_CON_BASE() \
  if (!base) return

}  // namespace maestrostest
