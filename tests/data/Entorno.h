#pragma once
// What the tests of the database layer share: the test doubles of the workstation (scripted
// operator, termination and pending-events hooks, a clock that does not sleep, a private data
// folder) and fresh databases on both engines (an SQLite file, a PostgreSQL test database).
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "data/DB_Dll.h"
#include "platform/ado/Ado.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/vb/Clock.h"
#include "support/Base.h"
#include "support/Postgres.h"
#include "support/Puesto.h"

// Texts shown as texts in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace datatest {

// The workstation of the tests (support/Puesto.h), under the names these tests know it by. The
// data folder is kept as `carpetaDatos` (its path()).
class Entorno : public qxtest::Puesto {
 public:
  struct Carpeta {
    QString ruta;
    QString path() const { return ruta; }
  };
  Entorno() : qxtest::Puesto(Opciones{.nombreEjecutable = QString(), .sesion = false}), carpetaDatos{CarpetaDatos().chopped(1)} {}
  Carpeta carpetaDatos;
};

using qxtest::Motor;
inline std::string NombreMotor(const ::testing::TestParamInfo<Motor>& info) { return qxtest::NombreMotorParam(info); }

// A fresh, empty database of one engine (support/Base.h).
class BasePrueba {
 public:
  // nullptr with `motivo` set when the engine is not available (PostgreSQL without a server).
  static std::unique_ptr<BasePrueba> Crear(Motor motor, QString* motivo);

  Motor motor() const { return base_->motor(); }
  // The program's connection string of the database.
  QString cadena() const { return base_->cadena(); }
  // Runs SQL Server text on a connection of its own (fixtures and checks apart from the object
  // under test); fails the test when it fails.
  void Ejecutar(const QString& sql) const { base_->Ejecutar(sql); }
  // First column of the first row, as text ("" when there is none).
  QString Valor(const QString& sql) const;
  // The second connection's own object (to end another connection's server process...).
  ado::Connection& conexion() const { return base_->conexion(); }
  const qxtest::PgTestDatabase* pg() const { return base_->pg(); }
  QString archivoSqlite() const { return base_->archivoSqlite(); }

 private:
  std::unique_ptr<qxtest::BaseTemporal> base_;
};

// Opens the main object (SesionDatos' DbDllPrincipal) on the database with the given string,
// as the session's start-up does, for a user who is not an administrator (so that the synonym
// rewrite applies).
data::DB_Dll& AbrirPrincipal(const QString& cadena);

// Records every text the connection is handed.
class Traza {
 public:
  explicit Traza(ado::Connection& c);
  ~Traza();
  const QStringList& textos() const { return *textos_; }
  QString ultimo() const { return textos_->isEmpty() ? QString() : textos_->last(); }
  void limpiar() { textos_->clear(); }

 private:
  ado::Connection conexion_;
  std::shared_ptr<QStringList> textos_;
};

// Declares `var` (std::unique_ptr<BasePrueba>) for the engine, or skips / fails the test as the
// PostgreSQL test support does.
#define DATA_BASE(var, motor)                                                        \
  QString var##_motivo_;                                                             \
  auto var = ::datatest::BasePrueba::Crear(motor, &var##_motivo_);                   \
  if (!var) {                                                                        \
    if (::qxtest::PgRequired()) {                                                    \
      FAIL() << "PostgreSQL is required: " << var##_motivo_.toStdString();           \
    } else {                                                                         \
      GTEST_SKIP() << "no PostgreSQL server: " << var##_motivo_.toStdString();       \
    }                                                                                \
  }

}  // namespace datatest
