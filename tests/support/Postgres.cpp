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

// Makes the objects (whose constructor is private) and keeps a template on the server.
struct PgDatabaseMaker {
  static std::unique_ptr<PgTestDatabase> Wrap(const PgServer& server, const QString& name) {
    return std::unique_ptr<PgTestDatabase>(new PgTestDatabase(server, name));
  }
  static void Keep(PgTestDatabase& db) { db.keep_ = true; }
};

namespace {

// Unique across the parallel test processes of one run and across runs.
QString UniqueName() {
  static QAtomicInt counter;
  return QStringLiteral("qx_t_%1_%2_%3")
      .arg(::getpid())
      .arg(counter.fetchAndAddRelaxed(1))
      .arg(QRandomGenerator::global()->generate() & 0xffffff, 6, 16, QLatin1Char('0'));
}

// CREATE DATABASE, retried while its template is busy (other processes creating databases from
// template1 at the same moment connect to it briefly; on a loaded machine, for a while): a minute
// at most.
bool CreateDatabase(PGconn* admin, const QString& sql, QString* error) {
  QString err;
  for (int attempt = 0; attempt < 600; ++attempt) {
    if (Exec(admin, sql, &err)) return true;
    if (!err.contains(QLatin1String("being accessed by other users"))) break;
    ::usleep(100000);
  }
  if (error) *error = err;
  return false;
}

// A fresh database named `name` from template1 with the engine objects applied.
std::unique_ptr<PgTestDatabase> NewDatabase(const PgServer& server, const QString& name, QString* error) {
  QFile file(SourceDir() + QStringLiteral("/schema/engine/postgresql.sql"));
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QStringLiteral("cannot read %1").arg(file.fileName());
    return nullptr;
  }
  const QString engineSql = QString::fromUtf8(file.readAll());
  Conn admin;
  if (!Connect(server, QStringLiteral("postgres"), &admin, error)) return nullptr;
  if (!CreateDatabase(admin.c, QStringLiteral("CREATE DATABASE %1").arg(Quoted(name)), error)) return nullptr;
  std::unique_ptr<PgTestDatabase> db = PgDatabaseMaker::Wrap(server, name);
  QString err;
  if (!db->exec(engineSql, &err)) {
    if (error) *error = QStringLiteral("schema/engine/postgresql.sql: ") + err;
    return nullptr;  // the destructor drops the database
  }
  return db;
}

// The values of a one-column query with one text parameter; nullopt with error set on failure.
std::optional<QStringList> Column(PGconn* c, const char* sql, const QString& value, QString* error) {
  const QByteArray v = value.toUtf8();
  const char* values[] = {v.constData()};
  PGresult* r = PQexecParams(c, sql, 1, nullptr, values, nullptr, nullptr, 0);
  std::optional<QStringList> out;
  if (PQresultStatus(r) == PGRES_TUPLES_OK) {
    out.emplace();
    for (int i = 0; i < PQntuples(r); ++i) *out << QString::fromUtf8(PQgetvalue(r, i, 0));
  } else if (error) {
    *error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
  }
  PQclear(r);
  return out;
}

// Whether the template is complete (filled and marked by EnsureTemplate).
std::optional<bool> TemplateReady(PGconn* admin, const QString& name, QString* error) {
  const auto rows = Column(admin, "SELECT datname FROM pg_database WHERE datname = $1 AND datistemplate", name, error);
  if (!rows) return std::nullopt;
  return !rows->isEmpty();
}

// Makes the template unless it is complete already; false with error set when it could not.
// The caller holds the templates' lock on `admin` (see CreateTestDatabaseFromTemplate).
bool EnsureTemplate(const PgServer& server, Conn& admin, const QString& name,
                    const std::function<QString(const PgTestDatabase&)>& fill, QString* error) {
  std::optional<bool> ready = TemplateReady(admin.c, name, error);
  if (!ready) return false;
  if (*ready) return true;
  // What is left of the family: a copy of this name that a process left unfinished, and
  // templates of earlier schemas.
  const QString family = name.left(name.lastIndexOf(u'_') + 1);
  const auto old = Column(admin.c, "SELECT datname FROM pg_database WHERE left(datname, length($1)) = $1", family, error);
  if (!old) return false;
  for (const QString& db : *old) {
    if (!Exec(admin.c, QStringLiteral("ALTER DATABASE %1 WITH IS_TEMPLATE false").arg(Quoted(db)), error) ||
        !Exec(admin.c, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(Quoted(db)), error)) {
      return false;
    }
  }
  std::unique_ptr<PgTestDatabase> made = NewDatabase(server, name, error);
  if (!made) return false;
  const QString why = fill(*made);
  if (!why.isEmpty()) {
    if (error) *error = why;
    return false;  // the object drops the unfinished database
  }
  // Nobody connects to it again (a copy needs the template alone), and only then is it complete.
  const QString ident = Quoted(name);
  QString literal = name;
  literal.replace(u'\'', QStringLiteral("''"));
  if (!Exec(admin.c, QStringLiteral("ALTER DATABASE %1 WITH ALLOW_CONNECTIONS false").arg(ident), error) ||
      !Exec(admin.c,
            QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '%1' AND pid <> "
                           "pg_backend_pid()")
                .arg(literal),
            error) ||
      !Exec(admin.c, QStringLiteral("ALTER DATABASE %1 WITH IS_TEMPLATE true").arg(ident), error)) {
    return false;
  }
  PgDatabaseMaker::Keep(*made);
  return true;
}

}  // namespace

std::unique_ptr<PgTestDatabase> CreateTestDatabase(QString* error) {
  const std::optional<PgServer> server = PgServerFromEnv();
  if (!server) {
    if (error) *error = QStringLiteral("QX_PG_HOST, QX_PG_PORT and QX_PG_USER are not set");
    return nullptr;
  }
  return NewDatabase(*server, UniqueName(), error);
}

std::unique_ptr<PgTestDatabase> CreateTestDatabaseFromTemplate(
    const QString& templateName, const std::function<QString(const PgTestDatabase&)>& fill, QString* error) {
  const std::optional<PgServer> server = PgServerFromEnv();
  if (!server) {
    if (error) *error = QStringLiteral("QX_PG_HOST, QX_PG_PORT and QX_PG_USER are not set");
    return nullptr;
  }
  Conn admin;
  if (!Connect(*server, QStringLiteral("postgres"), &admin, error)) return nullptr;
  // One process builds a template; the others wait here and then find it complete. The copy is
  // made under the same lock, so that a process building another schema's template (which drops
  // the family's other members) never drops this one between its check and the copy. The lock
  // is the session's: it goes with the connection, however this process ends.
  if (!Exec(admin.c, QStringLiteral("SELECT pg_advisory_lock(hashtext('qx test templates'))"), error)) return nullptr;
  if (!EnsureTemplate(*server, admin, templateName, fill, error)) return nullptr;
  const QString name = UniqueName();
  if (!CreateDatabase(admin.c, QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(Quoted(name), Quoted(templateName)),
                      error)) {
    return nullptr;
  }
  if (!Exec(admin.c, QStringLiteral("SELECT pg_advisory_unlock(hashtext('qx test templates'))"), error)) return nullptr;
  std::unique_ptr<PgTestDatabase> db = PgDatabaseMaker::Wrap(*server, name);
  // The template's own settings (the engine objects' DateStyle), which the copy does not carry.
  QString literal = templateName;
  literal.replace(u'\'', QStringLiteral("''"));
  QString target = name;
  target.replace(u'\'', QStringLiteral("''"));
  const QString settings = QStringLiteral(
                               "DO $qx$ DECLARE s text; BEGIN "
                               "FOR s IN SELECT unnest(setconfig) FROM pg_db_role_setting WHERE setrole = 0 AND "
                               "setdatabase = (SELECT oid FROM pg_database WHERE datname = '%1') LOOP "
                               "EXECUTE format('ALTER DATABASE %I SET %I = %L', '%2', split_part(s, '=', 1), "
                               "substr(s, strpos(s, '=') + 1)); END LOOP; END $qx$")
                               .arg(literal, target);
  if (!Exec(admin.c, settings, error)) return nullptr;
  return db;
}

PgTestDatabase::~PgTestDatabase() {
  if (keep_) return;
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
