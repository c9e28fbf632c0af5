#pragma once
// What the benchmarks share to make a database of the schema: the schema tool of this build and
// statements on a PostgreSQL server's "postgres" database.
#include <libpq-fe.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace {

inline const QString kClaveMostrador = QStringLiteral("Mostrador-77");

// Runs the schema tool of this build; "" when it worked.
inline QString Esquema(const QString& cadena, const QString& opcion) {
  QProcess p;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert(QStringLiteral("QX_DEMO_ADMIN_PASSWORD"), QStringLiteral("Admin-77"));
  e.insert(QStringLiteral("QX_DEMO_USER_PASSWORD"), kClaveMostrador);
  e.remove(QStringLiteral("QX_SCHEMA_CONNECTION"));
  p.setProcessEnvironment(e);
  p.start(QStringLiteral(QX_BINARY_DIR "/tools/qx_schema"),
          {QStringLiteral("create"), QStringLiteral("--connection"), QStringLiteral("-"), QStringLiteral("--schema"),
           QStringLiteral(QX_SOURCE_DIR "/schema"), opcion});
  if (!p.waitForStarted(10000)) return QStringLiteral("qx_schema did not start");
  p.write(cadena.toUtf8());
  p.closeWriteChannel();
  p.waitForFinished(300000);
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString::fromUtf8(p.readAll());
  return QString();
}

// Statements on the server's "postgres" database, outside the program's layers.
inline bool Administra(const QString& host, const QString& puerto, const QString& usuario, const QStringList& sentencias,
                QString* error) {
  const QByteArray info = QStringLiteral("host=%1 port=%2 user=%3 dbname=postgres").arg(host, puerto, usuario).toUtf8();
  PGconn* c = PQconnectdb(info.constData());
  bool bien = PQstatus(c) == CONNECTION_OK;
  for (const QString& s : sentencias) {
    if (!bien) break;
    PGresult* r = PQexec(c, s.toUtf8().constData());
    bien = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
  }
  if (!bien) *error = QString::fromUtf8(PQerrorMessage(c));
  PQfinish(c);
  return bien;
}

}  // namespace
