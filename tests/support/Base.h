#pragma once
// A temporary database of the schema, on either engine, with the rows a case names: an SQLite
// file in a folder of its own, or a fresh database on the PostgreSQL test server (support/
// Postgres.h), dropped again when the object goes.
//
//   TEST_P(Algo, Caso) {
//     QX_BASE_TEMPORAL(base, GetParam(), (qxtest::DefinicionBase{.esquema = {"tables", "views"},
//                      .filas = {"INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('A','B','1')"}}));
//     ... base->cadena() ...
//   }
//   INSTANTIATE_TEST_SUITE_P(Motores, Algo, qxtest::kMotores, qxtest::NombreMotorParam);
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "platform/ado/Ado.h"
#include "support/Postgres.h"

namespace data {
class DB_Dll;
}

namespace qxtest {

// The engines the program's databases are tested on.
enum class Motor { SQLite, PostgreSQL };
inline const auto kMotores = ::testing::Values(Motor::SQLite, Motor::PostgreSQL);
const char* NombreMotor(Motor motor);
std::string NombreMotorParam(const ::testing::TestParamInfo<Motor>& info);

// The demo users' passwords in the demo company made for tests.
inline const QString kClaveAdmin = QStringLiteral("Admin-2024");
inline const QString kClaveMostrador = QStringLiteral("mostrador.1");

struct DefinicionBase {
  // What of schema/ to apply, in order: folders (every *.sql in them, by name) or files, relative
  // to schema/ ("tables", "views", "statistics/tables", "tables/session.sql"). Nothing: an empty
  // database.
  QStringList esquema;
  // The demo company instead, made by the schema tool (qx_schema create --demo): users
  // ADMINISTRADOR (kClaveAdmin) and MOSTRADOR (kClaveMostrador); SQLite with the statistics file
  // TQ_ESTADISTICAS.sqlite beside it; PostgreSQL with a login role named like the database (the
  // suite's convention) for the life of the object.
  bool demo = false;
  // PostgreSQL, with demo: the company as the guide makes one on a server, by the schema tool run
  // by the server's administrator with --login: the database and everything in it belong to the
  // login named like it, which is no superuser. Made for the case (slower than the copy of the
  // template). SQLite has no owners: the flag changes nothing there.
  bool loginPropio = false;
  // The rows the case names: SQL Server statements run after the schema.
  QStringList filas;
  // SQLite: the file's name in its folder (an absolute path: that file).
  QString archivoSqlite = QStringLiteral("base.sqlite");
  // Added to the connection string's end (e.g. "Create=Yes;").
  QString extraCadena;
};

class BaseTemporal {
 public:
  // nullptr with `motivo` set when the database could not be made; `sinServidor` tells that the
  // engine was not there (PostgreSQL without a server).
  static std::unique_ptr<BaseTemporal> Crear(Motor motor, const DefinicionBase& definicion, QString* motivo,
                                             bool* sinServidor = nullptr);
  ~BaseTemporal();
  BaseTemporal(const BaseTemporal&) = delete;
  BaseTemporal& operator=(const BaseTemporal&) = delete;

  Motor motor() const { return motor_; }
  // The program's connection string of the database.
  const QString& cadena() const { return cadena_; }
  // SQLite: the file; PostgreSQL: the database's name.
  const QString& base() const { return base_; }
  QString archivoSqlite() const { return motor_ == Motor::SQLite ? base_ : QString(); }
  // SQLite: the file's folder.
  QString carpeta() const { return dir_ ? dir_->path() : QString(); }
  // The server item of a parameter string: "SQLITE/" or "POSTGRESQL/host:port".
  QString servidor() const;
  const PgTestDatabase* pg() const { return pg_.get(); }
  // The object's own connection, apart from the program's.
  ado::Connection& conexion() const { return *conexion_; }

  // SQL Server text on the object's own connection; fails the test when it fails.
  void Ejecutar(const QString& sql) const;
  // The engine's own text, run by the engine alone on a connection of its own (what the
  // program's dialect does not speak: a trigger's body, a renamed column); the engine's error,
  // empty when it ran.
  QString EnMotor(const QString& sql) const;
  // The first column of the first row; nullopt when there is no row (or the query failed, which
  // fails the test).
  std::optional<vb::Variant> Dato(const QString& sql) const;

  // Opens `db` on this database as the session's start-up does (the provider, name, server and
  // user the session would hold; no message boxes while it opens).
  void AbrirEn(data::DB_Dll& db) const;

 private:
  BaseTemporal() = default;
  Motor motor_ = Motor::SQLite;
  QString cadena_;
  QString base_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<PgTestDatabase> pg_;
  std::unique_ptr<ado::Connection> conexion_;
  bool rol_ = false;
};

// The statements of a schema file: split at ";" outside quotes and comments.
QStringList SentenciasDeArchivo(const QString& ruta);

}  // namespace qxtest

// Declares `var` (std::unique_ptr<qxtest::BaseTemporal>) or skips the test (no PostgreSQL
// server, unless it is required) or fails it.
#define QX_BASE_TEMPORAL(var, motor, definicion)                                              \
  QString var##_motivo_;                                                                      \
  bool var##_sinServidor_ = false;                                                            \
  auto var = ::qxtest::BaseTemporal::Crear(motor, definicion, &var##_motivo_, &var##_sinServidor_); \
  if (!var) {                                                                                 \
    if (var##_sinServidor_ && !::qxtest::PgRequired()) {                                      \
      GTEST_SKIP() << "no PostgreSQL server: " << var##_motivo_.toStdString();                \
    }                                                                                         \
    FAIL() << "test database not made: " << var##_motivo_.toStdString();                      \
  }
