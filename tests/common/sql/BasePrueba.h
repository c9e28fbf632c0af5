#pragma once
// Test databases for the shared SQL routines and the session's configuration: a fresh SQLite
// file or PostgreSQL database with the suite's tables and synonyms (schema/tables, schema/views),
// and the session's main database-access object opened on it.
//
//   BasePrueba base;
//   ASSERT_TRUE(base.Crear(Motor::SQLite)) << base.error;   // or Motor::PostgreSQL (may skip)
//   base.Ejecutar("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS','X','1')");
//   data::DB_Dll& db = base.AbrirPrincipal();
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/util/Valores.h"
#include "support/Postgres.h"
#include "support/Support.h"

namespace qxtest {

enum class Motor { SQLite, PostgreSQL };

inline const char* NombreMotor(Motor m) { return m == Motor::SQLite ? "SQLite" : "PostgreSQL"; }

// The statements of a schema file: split at ";" outside quotes and comments.
inline QStringList SentenciasDeArchivo(const QString& ruta) {
  QFile f(ruta);
  QStringList out;
  if (!f.open(QIODevice::ReadOnly)) return out;
  const QString t = QString::fromUtf8(f.readAll());
  QString actual;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t.at(i);
    if (c == u'-' && i + 1 < t.size() && t.at(i + 1) == u'-') {
      while (i < t.size() && t.at(i) != u'\n') ++i;
      actual += u'\n';
      continue;
    }
    if (c == u'/' && i + 1 < t.size() && t.at(i + 1) == u'*') {
      const qsizetype fin = t.indexOf(QLatin1String("*/"), i + 2);
      i = fin < 0 ? t.size() : fin + 1;
      continue;
    }
    if (c == u'\'') {
      const qsizetype inicio = i;
      ++i;
      while (i < t.size()) {
        if (t.at(i) == u'\'') {
          if (i + 1 < t.size() && t.at(i + 1) == u'\'') {
            i += 2;
            continue;
          }
          break;
        }
        ++i;
      }
      actual += t.mid(inicio, i - inicio + 1);
      continue;
    }
    if (c == u';') {
      if (!actual.trimmed().isEmpty()) out << actual.trimmed();
      actual.clear();
      continue;
    }
    actual += c;
  }
  if (!actual.trimmed().isEmpty()) out << actual.trimmed();
  return out;
}

inline QStringList ArchivosEsquema(const QString& carpeta) {
  QDir d(SourceDir() + "/schema/" + carpeta);
  QStringList out;
  for (const QString& n : d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) out << d.filePath(n);
  return out;
}

class BasePrueba {
 public:
  QString error;
  QString cadena;       // the program's connection string of the database
  QString archivo;      // SQLite: the file
  Motor motor = Motor::SQLite;
  // PostgreSQL: the database (dropped with this object).
  std::unique_ptr<PgTestDatabase> pg;

  BasePrueba() { ado::RegisterDrivers(); }
  // The folder of the SQLite file.
  QString Carpeta() const { return dir_.path(); }
  ~BasePrueba() {
    data::SesionDatos::Actual().Reset();
    conexion_ = ado::Connection();
  }

  // The main database (tables of schema/tables and the synonyms of schema/views). With
  // `estadistica` the statistics database instead (schema/statistics). SQLite: the file
  // `nombreArchivo` in a folder of its own (an absolute path: that file). False with `error` set;
  // a missing PostgreSQL server sets `sinServidor`.
  bool Crear(Motor m, bool estadistica = false, const QString& nombreArchivo = QStringLiteral("base.sqlite")) {
    motor = m;
    if (m == Motor::SQLite) {
      if (!dir_.isValid()) {
        error = "no temporary folder";
        return false;
      }
      archivo = QDir(dir_.path()).filePath(nombreArchivo);  // an absolute name is taken as it is
      cadena = "PROVIDER=SQLITE;Database =" + archivo + ";";
      QFile vacio(archivo);
      if (!vacio.open(QIODevice::WriteOnly)) {
        error = "cannot create " + archivo;
        return false;
      }
    } else {
      pg = CreateTestDatabase(&error);
      if (!pg) {
        sinServidor = true;
        return false;
      }
      cadena = pg->connectionString();
    }
    try {
      conexion_.Open(cadena);
      const QString raiz = estadistica ? QStringLiteral("statistics/") : QString();
      QStringList archivos = ArchivosEsquema(raiz + "tables");
      archivos << ArchivosEsquema(raiz + "views");
      for (const QString& a : archivos) {
        for (const QString& s : SentenciasDeArchivo(a)) conexion_.Execute(s);
      }
    } catch (const std::exception& e) {
      error = QString::fromUtf8(e.what());
      return false;
    }
    return true;
  }
  bool sinServidor = false;

  // A connection of the test's own, beside the program's.
  ado::Connection& Conexion() { return conexion_; }

  void Ejecutar(const QString& sql) { conexion_.Execute(sql); }

  // First column of the first row as text; nullopt when there is no row.
  std::optional<QString> Valor(const QString& sql) {
    ado::RecordsetPtr rs = conexion_.Execute(sql);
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
  void AbrirEn(data::DB_Dll& db) {
    db.SinMensajes = true;
    db.gProveedor = motor == Motor::SQLite ? QStringLiteral("SQLITE") : QStringLiteral("POSTGRESQL");
    db.gDBName = motor == Motor::SQLite ? archivo : pg->name();
    db.gServidor = motor == Motor::SQLite ? QString() : pg->server().host + ":" + QString::number(pg->server().port);
    db.gUsuario = motor == Motor::SQLite ? QString() : pg->server().user;
    db.OpenServerADODB(false, ado::adUseClient, cadena, false, false);
    db.SinMensajes = false;
  }

 private:
  QTemporaryDir dir_;
  ado::Connection conexion_;
};

// Skips (or fails, when PostgreSQL is required) a test whose database could not be made.
#define QX_BASE(base, m)                                                                     \
  ::qxtest::BasePrueba base;                                                                 \
  if (!base.Crear(m)) {                                                                      \
    if (base.sinServidor && !::qxtest::PgRequired()) GTEST_SKIP() << base.error.toStdString(); \
    FAIL() << base.error.toStdString();                                                      \
  }

}  // namespace qxtest
