#pragma once
// What the tests of the database layer share: the test doubles of the workstation (scripted
// operator, termination and pending-events hooks, a clock that does not sleep, a private data
// folder) and fresh databases on both engines (an SQLite file, a PostgreSQL test database).
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "data/DB_Dll.h"
#include "platform/ado/Ado.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/vb/Clock.h"
#include "support/Postgres.h"

// Texts shown as texts in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace datatest {

// For the life of a test: the scripted operator (failing on any box it was not told about),
// termination counted and ending the caller, pending events counted, the fake clock, the data
// folder in a temporary folder. Everything the database layer keeps for the process is reset
// when it goes.
class Entorno {
 public:
  Entorno();
  ~Entorno();
  Entorno(const Entorno&) = delete;
  Entorno& operator=(const Entorno&) = delete;

  ui::OperadorGuionado operador;
  vb::FakeClock reloj;
  ui::TerminacionDePrueba terminacion;
  ui::DoEventsDePrueba eventos;
  QTemporaryDir carpetaDatos;

 private:
  ui::UsarOperador usar_;
  vb::ScopedClock scopedClock_;
};

enum class Motor { SQLite, PostgreSQL };
std::string NombreMotor(const ::testing::TestParamInfo<Motor>& info);

// A fresh, empty database of one engine.
class BasePrueba {
 public:
  // nullptr with `motivo` set when the engine is not available (PostgreSQL without a server).
  static std::unique_ptr<BasePrueba> Crear(Motor motor, QString* motivo);

  Motor motor() const { return motor_; }
  // The program's connection string of the database.
  QString cadena() const { return cadena_; }
  // Runs SQL Server text on a connection of its own (fixtures and checks apart from the object
  // under test); fails the test when it fails.
  void Ejecutar(const QString& sql) const;
  // First column of the first row, as text ("" when there is none).
  QString Valor(const QString& sql) const;
  // The second connection's own object (to end another connection's server process...).
  ado::Connection& conexion() const { return *conexion_; }
  const qxtest::PgTestDatabase* pg() const { return pg_.get(); }
  QString archivoSqlite() const { return archivo_; }

 private:
  BasePrueba() = default;
  Motor motor_ = Motor::SQLite;
  QString cadena_;
  QString archivo_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<qxtest::PgTestDatabase> pg_;
  std::unique_ptr<ado::Connection> conexion_;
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
