#pragma once
// What the benchmarks share to make their databases: the schema tool of this build, and
// statements on a PostgreSQL server's "postgres" database outside the program's layers.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <libpq-fe.h>

#include "platform/ado/drivers/Drivers.h"

#include "data/DB_Dll.h"
#include "session/ModGlobal.h"

namespace bench {

// Runs `qx_schema create` on the connection (given on standard input) with the options
// (`--demo`, `--statistics`, or none: tables and views); "" when it worked. The demo users'
// passwords come from `claveAdmin` and `claveUsuario` when given.
inline QString Esquema(const QString& cadena, const QStringList& opciones = {}, const QString& claveAdmin = QString(),
                       const QString& claveUsuario = QString()) {
  QProcess p;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  if (!claveAdmin.isEmpty()) e.insert(QStringLiteral("QX_DEMO_ADMIN_PASSWORD"), claveAdmin);
  if (!claveUsuario.isEmpty()) e.insert(QStringLiteral("QX_DEMO_USER_PASSWORD"), claveUsuario);
  e.remove(QStringLiteral("QX_SCHEMA_CONNECTION"));
  p.setProcessEnvironment(e);
  p.start(QStringLiteral(QX_BINARY_DIR "/tools/qx_schema"),
          QStringList{QStringLiteral("create"), QStringLiteral("--connection"), QStringLiteral("-"),
                      QStringLiteral("--schema"), QStringLiteral(QX_SOURCE_DIR "/schema")} +
              opciones);
  if (!p.waitForStarted(10000)) return QStringLiteral("qx_schema did not start");
  p.write(cadena.toUtf8());
  p.closeWriteChannel();
  p.waitForFinished(300000);
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString::fromUtf8(p.readAll());
  return QString();
}

// Runs the statements on the server's "postgres" database; "" when all of them worked, else the
// server's message. The server's notices ("does not exist, skipping") are not printed.
inline QString AdministraPg(const QString& host, const QString& puerto, const QString& usuario,
                            const QStringList& sentencias) {
  const QByteArray info = QStringLiteral("host=%1 port=%2 user=%3 dbname=postgres").arg(host, puerto, usuario).toUtf8();
  PGconn* c = PQconnectdb(info.constData());
  PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
  bool bien = PQstatus(c) == CONNECTION_OK;
  for (const QString& s : sentencias) {
    if (!bien) break;
    PGresult* r = PQexec(c, s.toUtf8().constData());
    bien = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
  }
  const QString error = bien ? QString() : QString::fromUtf8(PQerrorMessage(c));
  PQfinish(c);
  return error;
}

// The session's main object open on the database, under the program's own name.
inline void AbreSesion(const QString& proveedor, const QString& base, const QString& servidor, const QString& usuario,
                       const QString& cadena) {
  session::EstadoModGlobal& e = ModGlobal::Estado();
  e.Reset();
  e.NombreEjecutable = QStringLiteral("QX_CARGAVTA");
  data::DB_Dll& db = e.DbDllPrincipal();
  db.SinMensajes = true;
  db.gProveedor = proveedor;
  db.gDBName = base;
  db.gServidor = servidor;
  db.gUsuario = usuario;
  db.OpenServerADODB(false, ado::adUseClient, cadena, false, false);
}

// A new database of the program's tables and views (with the schema tool's `opciones`: --demo
// for the demo company), filled by `llena` (given the connection string; "" when it worked), with the session's main object open on it, for `corre`: a file in
// a temporary folder on SQLite, or on PostgreSQL a database of its own on the server that
// QX_PG_HOST / QX_PG_PORT / QX_PG_USER name, dropped afterwards. The benchmark is skipped with
// the reason when the server is not named or the database cannot be made.
inline void EnBaseNueva(benchmark::State& state, bool postgres, const QString& nombre,
                        const std::function<QString(const QString& cadena)>& llena, const std::function<void()>& corre,
                        const QStringList& opciones = {}) {
  ado::RegisterDrivers();
  if (!postgres) {
    QTemporaryDir dir;
    const QString archivo = QDir(dir.path()).filePath(nombre + QStringLiteral(".sqlite"));
    const QString cadena = QStringLiteral("PROVIDER=SQLITE;Database =") + archivo + QStringLiteral(";");
    QString error = Esquema(cadena, opciones);
    if (error.isEmpty()) error = llena(cadena);
    if (!error.isEmpty()) {
      state.SkipWithError(error.toUtf8().constData());
      return;
    }
    AbreSesion(QStringLiteral("SQLITE"), archivo, QString(), QString(), cadena);
    corre();
    ModGlobal::Estado().Reset();
    return;
  }
  const QString host = qEnvironmentVariable("QX_PG_HOST"), puerto = qEnvironmentVariable("QX_PG_PORT"),
                usuario = qEnvironmentVariable("QX_PG_USER");
  if (host.isEmpty() || puerto.isEmpty() || usuario.isEmpty()) {
    state.SkipWithError("no PostgreSQL server: QX_PG_HOST, QX_PG_PORT and QX_PG_USER are not set");
    return;
  }
  const QString base = QStringLiteral("qx_bench_%1_%2").arg(nombre).arg(::getpid());
  const QString servidor = host + QLatin1Char(':') + puerto;
  const QString cadena = QStringLiteral("PROVIDER=POSTGRESQL;Server=") + servidor + QStringLiteral(";Database =") + base +
                         QStringLiteral(";UId=") + usuario + QStringLiteral(";Pwd=;");
  const QString borra = QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(base);
  QString error = AdministraPg(host, puerto, usuario, {borra, QStringLiteral("CREATE DATABASE \"%1\"").arg(base)});
  if (error.isEmpty()) error = Esquema(cadena, opciones);
  if (error.isEmpty()) error = llena(cadena);
  if (!error.isEmpty()) {
    state.SkipWithError(error.toUtf8().constData());
    AdministraPg(host, puerto, usuario, {borra});
    return;
  }
  AbreSesion(QStringLiteral("POSTGRESQL"), base, servidor, usuario, cadena);
  corre();
  ModGlobal::Estado().Reset();
  AdministraPg(host, puerto, usuario, {borra});
}

}  // namespace bench
