#pragma once
// Test databases for the shared SQL routines and the session's configuration: the temporary
// database of support/Base.h with the suite's tables and synonyms (schema/tables, schema/views),
// and the session's main database-access object opened on it.
//
//   BasePrueba base;
//   ASSERT_TRUE(base.Crear(Motor::SQLite)) << base.error;   // or Motor::PostgreSQL (may skip)
//   base.Ejecutar("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS','X','1')");
//   data::DB_Dll& db = base.AbrirPrincipal();
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <optional>

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/util/Valores.h"
#include "support/Base.h"
#include "support/Postgres.h"
#include "support/Support.h"

namespace qxtest {

class BasePrueba {
 public:
  QString error;
  QString cadena;       // the program's connection string of the database
  QString archivo;      // SQLite: the file
  Motor motor = Motor::SQLite;
  bool sinServidor = false;
  // PostgreSQL: the database (dropped with this object).
  const PgTestDatabase* pg = nullptr;

  ~BasePrueba() { data::SesionDatos::Actual().Reset(); }
  // The folder of the SQLite file.
  QString Carpeta() const { return base_ ? base_->carpeta() : QString(); }

  // The main database (tables of schema/tables and the synonyms of schema/views). With
  // `estadistica` the statistics database instead (schema/statistics). SQLite: the file
  // `nombreArchivo` in a folder of its own (an absolute path: that file). False with `error` set;
  // a missing PostgreSQL server sets `sinServidor`.
  bool Crear(Motor m, bool estadistica = false, const QString& nombreArchivo = QStringLiteral("base.sqlite")) {
    motor = m;
    DefinicionBase d;
    const QString raiz = estadistica ? QStringLiteral("statistics/") : QString();
    d.esquema = {raiz + QStringLiteral("tables"), raiz + QStringLiteral("views")};
    d.archivoSqlite = nombreArchivo;
    base_ = BaseTemporal::Crear(m, d, &error, &sinServidor);
    if (!base_) return false;
    cadena = base_->cadena();
    archivo = base_->archivoSqlite();
    pg = base_->pg();
    return true;
  }

  // A connection of the test's own, beside the program's.
  ado::Connection& Conexion() { return base_->conexion(); }

  void Ejecutar(const QString& sql) { base_->conexion().Execute(sql); }

  // First column of the first row as text; nullopt when there is no row.
  std::optional<QString> Valor(const QString& sql) {
    ado::RecordsetPtr rs = base_->conexion().Execute(sql);
    if (!rs || rs->State() == ado::adStateClosed || rs->Eof()) return std::nullopt;
    return util::TextoCampo(rs->Fields(0));
  }
  int Cantidad(const QString& sql) { return Valor(sql).value_or(QStringLiteral("0")).toInt(); }

  // The session's main object opened on this database (as an administrator: no synonym rewrite
  // unless `administrador` is false).
  data::DB_Dll& AbrirPrincipal(bool administrador = true) {
    data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
    AbrirEn(db);
    db.gEsAdmin = administrador;
    return db;
  }
  void AbrirEn(data::DB_Dll& db) { base_->AbrirEn(db); }

 private:
  std::unique_ptr<BaseTemporal> base_;
};

// Skips (or fails, when PostgreSQL is required) a test whose database could not be made.
#define QX_BASE(base, m)                                                                     \
  ::qxtest::BasePrueba base;                                                                 \
  if (!base.Crear(m)) {                                                                      \
    if (base.sinServidor && !::qxtest::PgRequired()) GTEST_SKIP() << base.error.toStdString(); \
    FAIL() << base.error.toStdString();                                                      \
  }

}  // namespace qxtest
