#include "support/Postgres.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <QAtomicInt>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>

#include "support/Support.h"

namespace qxtest {

namespace {

struct Conn {
  PGconn* c = nullptr;
  ~Conn() {
    if (c) PQfinish(c);
  }
};

QString Conninfo(const PgServer& s, const QString& db) {
  auto quote = [](QString v) {
    v.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + v + u'\'';
  };
  return QStringLiteral("host=%1 port=%2 user=%3 dbname=%4 connect_timeout=10")
      .arg(quote(s.host))
      .arg(s.port)
      .arg(quote(s.user), quote(db));
}

bool Connect(const PgServer& s, const QString& db, Conn* conn, QString* error) {
  conn->c = PQconnectdb(Conninfo(s, db).toUtf8().constData());
  if (PQstatus(conn->c) != CONNECTION_OK) {
    if (error) *error = QString::fromUtf8(PQerrorMessage(conn->c)).trimmed();
    return false;
  }
  PQsetNoticeProcessor(conn->c, [](void*, const char*) {}, nullptr);
  return true;
}

bool Exec(PGconn* c, const QString& sql, QString* error) {
  PGresult* r = PQexec(c, sql.toUtf8().constData());
  const ExecStatusType st = PQresultStatus(r);
  const bool ok = st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY;
  if (!ok && error) *error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
  PQclear(r);
  return ok;
}

QString Quoted(const QString& ident) {
  QString v = ident;
  v.replace(u'"', QStringLiteral("\"\""));
  return u'"' + v + u'"';
}

}  // namespace

std::optional<PgServer> PgServerFromEnv() {
  const QString host = qEnvironmentVariable("QX_PG_HOST");
  const QString port = qEnvironmentVariable("QX_PG_PORT");
  const QString user = qEnvironmentVariable("QX_PG_USER");
  if (host.isEmpty() || port.isEmpty() || user.isEmpty()) return std::nullopt;
  bool ok = false;
  const int p = port.toInt(&ok);
  if (!ok || p <= 0) return std::nullopt;
  return PgServer{host, p, user};
}

bool PgRequired() {
  return qEnvironmentVariable("QX_REQUIRE_PG") == QLatin1String("1") ||
         qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool PgAdminExec(const PgServer& server, const QString& sql, QString* error) {
  Conn admin;
  if (!Connect(server, QStringLiteral("postgres"), &admin, error)) return false;
  return Exec(admin.c, sql, error);
}

std::unique_ptr<PgTestDatabase> CreateTestDatabase(QString* error) {
  const std::optional<PgServer> server = PgServerFromEnv();
  if (!server) {
    if (error) *error = QStringLiteral("QX_PG_HOST, QX_PG_PORT and QX_PG_USER are not set");
    return nullptr;
  }
  QFile file(SourceDir() + QStringLiteral("/schema/engine/postgresql.sql"));
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("cannot read %1").arg(file.fileName());
    return nullptr;
  }
  const QString engineSql = QString::fromUtf8(file.readAll());

  // Unique across the parallel test processes of one run and across runs.
  static QAtomicInt counter;
  const QString name = QStringLiteral("qx_t_%1_%2_%3")
                           .arg(::getpid())
                           .arg(counter.fetchAndAddRelaxed(1))
                           .arg(QRandomGenerator::global()->generate() & 0xffffff, 6, 16, QLatin1Char('0'));
  Conn admin;
  if (!Connect(*server, QStringLiteral("postgres"), &admin, error)) return nullptr;
  // Several processes creating databases from template1 at once: retry while the template is busy.
  QString err;
  bool created = false;
  for (int attempt = 0; attempt < 20 && !created; ++attempt) {
    created = Exec(admin.c, QStringLiteral("CREATE DATABASE %1").arg(Quoted(name)), &err);
    if (!created && !err.contains(QLatin1String("being accessed by other users"))) break;
    if (!created) ::usleep(100000);
  }
  if (!created) {
    if (error) *error = err;
    return nullptr;
  }
  std::unique_ptr<PgTestDatabase> db(new PgTestDatabase(*server, name));
  if (!db->exec(engineSql, &err)) {
    if (error) *error = QStringLiteral("schema/engine/postgresql.sql: ") + err;
    return nullptr;  // the destructor drops the database
  }
  return db;
}

PgTestDatabase::~PgTestDatabase() {
  PgAdminExec(server_, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(Quoted(name_)));
}

QString PgTestDatabase::connectionString() const {
  return QStringLiteral("PROVIDER=POSTGRESQL;Server=%1:%2;Database =%3;UId=%4;Pwd=;")
      .arg(server_.host)
      .arg(server_.port)
      .arg(name_, server_.user);
}

QString PgTestDatabase::conninfo() const { return Conninfo(server_, name_); }

bool PgTestDatabase::exec(const QString& sql, QString* error) const {
  Conn c;
  if (!Connect(server_, name_, &c, error)) return false;
  return Exec(c.c, sql, error);
}

std::optional<QString> PgTestDatabase::scalar(const QString& sql, QString* error) const {
  Conn c;
  if (!Connect(server_, name_, &c, error)) return std::nullopt;
  PGresult* r = PQexec(c.c, sql.toUtf8().constData());
  std::optional<QString> out;
  if (PQresultStatus(r) == PGRES_TUPLES_OK) {
    out = (PQntuples(r) > 0 && PQnfields(r) > 0) ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
  } else if (error) {
    *error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
  }
  PQclear(r);
  return out;
}

}  // namespace qxtest
