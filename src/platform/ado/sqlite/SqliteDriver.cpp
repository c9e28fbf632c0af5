#include "platform/ado/sqlite/SqliteDriver.h"
#include "platform/ado/NativeErrors.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "platform/ado/sqlite/Routines.h"
#include "platform/ado/sqlite/Types.h"
#include "platform/vb/Clock.h"

namespace ado::sqlite {

using driver::ColumnInfo;
using driver::DriverError;
using driver::Param;
using driver::ResultSet;
using driver::Values;

namespace {

// Length checks: CHECK constraints named so in the tables' definitions, or this connection's TEMP
// triggers named so for tables without them.
const char* const kLengthCheckPrefix = "qx_len_";
const QString kTruncationMark = QStringLiteral("qx8152:");

bool Truthy(const QString& v) {
  const QString t = v.trimmed().toUpper();
  return t == QLatin1String("1") || t == QLatin1String("YES") || t == QLatin1String("TRUE") ||
         t == QLatin1String("SI") || t == QLatin1String("S") || t == QLatin1String("Y");
}

QString QuoteIdent(const QString& name) {
  QString n = name;
  n.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + n + QLatin1Char('"');
}

QString QuoteText(const QString& text) {
  QString t = text;
  t.replace(QLatin1Char('\''), QLatin1String("''"));
  return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// The first word of a statement (comments and opening parentheses skipped), upper-cased.
QString FirstWord(const char* sql, const char* end) {
  const char* p = sql;
  while (p < end) {
    if (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '(' || *p == ';') {
      ++p;
    } else if (*p == '-' && p + 1 < end && p[1] == '-') {
      while (p < end && *p != '\n') ++p;
    } else if (*p == '/' && p + 1 < end && p[1] == '*') {
      p += 2;
      while (p + 1 < end && !(p[0] == '*' && p[1] == '/')) ++p;
      p += 2;
    } else {
      break;
    }
  }
  const char* q = p;
  while (q < end && ((*q >= 'A' && *q <= 'Z') || (*q >= 'a' && *q <= 'z'))) ++q;
  return QString::fromLatin1(p, static_cast<int>(q - p)).toUpper();
}

QString StripName(QString n) {
  n = n.trimmed();
  if (n.size() >= 2 && ((n.startsWith(QLatin1Char('"')) && n.endsWith(QLatin1Char('"'))) ||
                        (n.startsWith(QLatin1Char('[')) && n.endsWith(QLatin1Char(']'))) ||
                        (n.startsWith(QLatin1Char('`')) && n.endsWith(QLatin1Char('`'))))) {
    n = n.mid(1, n.size() - 2);
  }
  return n;
}

QString Quoted(const QString& s) { return QStringLiteral("'%1'").arg(s); }

// Parses "UNIQUE constraint failed: T.a, T.b" into the table and its columns.
bool ParseConstraintColumns(const QString& message, QString& table, QStringList& columns) {
  const qsizetype colon = message.indexOf(QLatin1String(": "));
  if (colon < 0) return false;
  const QStringList parts = message.mid(colon + 2).split(QLatin1Char(','));
  for (const QString& part : parts) {
    const QString p = part.trimmed();
    const qsizetype dot = p.indexOf(QLatin1Char('.'));
    if (dot < 0) return false;
    table = p.left(dot);
    columns << p.mid(dot + 1);
  }
  return !columns.isEmpty();
}

QString AfterColon(const QString& message) {
  const qsizetype colon = message.indexOf(QLatin1String(": "));
  return colon < 0 ? QString() : message.mid(colon + 2).trimmed();
}

struct Statement {
  sqlite3_stmt* st = nullptr;
  // Owned by the connection's cache: made ready for the next run instead. Its values stay bound
  // until then (every run binds all of its markers before it steps), unless they are the
  // caller's memory, read where it is (unbind).
  bool kept = false;
  bool unbind = false;
  ~Statement() {
    if (!st) return;
    if (kept) {
      sqlite3_reset(st);
      if (unbind) sqlite3_clear_bindings(st);
    } else {
      sqlite3_finalize(st);
    }
  }
};

bool OnlyBlanks(const char* p, const char* end) {
  for (; p < end; ++p)
    if (!(*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == ';')) return false;
  return true;
}

}  // namespace

void Register() {
  // The engine keeps no count of the memory it takes (nothing here asks for it, and no limit is
  // set on it): each of its allocations then goes without the count's lock. Only possible before
  // the engine's first use in the process; later it is refused and changes nothing.
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  driver::RegisterDriver(QStringLiteral("SQLITE"), [] { return std::make_unique<SqliteConnection>(); });
}

SqliteConnection::SqliteConnection() = default;

SqliteConnection::~SqliteConnection() { close(); }

// ---- opening

void SqliteConnection::open(const driver::ConnectionParams& params) {
  close();
  const QString path = params.database.trimmed();
  if (path.isEmpty()) {
    throw DriverError(ado::native::kDatabaseUnavailable, QStringLiteral("42000"),
                      QStringLiteral("Cannot open database requested by the login: no database file was named."));
  }
  const bool memory = path == QLatin1String(":memory:");
  const bool create = Truthy(params.value(QStringLiteral("CREATE"))) ||
                      Truthy(params.value(QStringLiteral("CREATEDATABASE")));
  if (!memory && !create && !QFileInfo(path).isFile()) {
    throw DriverError(ado::native::kDatabaseUnavailable, QStringLiteral("42000"),
                      QStringLiteral("Cannot open database \"%1\" requested by the login. The file does not exist.").arg(path));
  }
  const int flags = SQLITE_OPEN_READWRITE | (create || memory ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    const QString why = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    if (db) sqlite3_close_v2(db);
    throw DriverError(ado::native::kDatabaseUnavailable, QStringLiteral("42000"),
                      QStringLiteral("Cannot open database \"%1\" requested by the login. %2").arg(path, why),
                      QString::number(rc));
  }
  db_ = db;
  path_ = path;
  commandTimeout_ = 30;
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_handler(db_, &SqliteConnection::BusyHandler, this);
  sqlite3_progress_handler(db_, 1000, &SqliteConnection::ProgressHandler, this);
  sqlite3_set_authorizer(db_, &SqliteConnection::Authorizer, this);
  try {
    // A file that is not a database is refused here (by the journal mode, which reads the
    // file's header) rather than at the first statement.
    run("PRAGMA foreign_keys = ON");
    if (!memory) {
      // Every commit is synced to the disk before it returns: a voucher told as saved survives a
      // power cut or a crash of the machine, and its number is never given again.
      run("PRAGMA journal_mode = WAL");
      run("PRAGMA synchronous = FULL");
    }
    const int frc = InstallFunctions(db_, &functionErrors_);
    if (frc != SQLITE_OK) raise(frc);
    // The engine falls back to reading only when the file takes no writes (its rights, a
    // read-only disk, a file marked immutable, a database of a later format): the program writes
    // from its first steps (the access row), so such a file is refused at its opening, where the
    // person who started the program is told which file it is.
    if (!memory && sqlite3_db_readonly(db_, "main") == 1) {
      throw DriverError(ado::native::kReadOnly, QStringLiteral("42000"),
                        QStringLiteral("Failed to update database because the database is read-only."),
                        QString::number(SQLITE_READONLY));
    }
  } catch (const DriverError& e) {
    close();
    // A read-only database keeps its number, so that it is told as such; any other failure here
    // is a database that could not be opened.
    const int native = e.nativeError == ado::native::kReadOnly ? ado::native::kReadOnly : ado::native::kDatabaseUnavailable;
    throw DriverError(native, QStringLiteral("42000"),
                      QStringLiteral("Cannot open database \"%1\" requested by the login. %2").arg(path, e.description),
                      e.engineCode);
  }
}

void SqliteConnection::close() {
  if (!db_) return;
  settleStream();
  dropPrepared();
  dropKeptReads();
  sqlite3_close_v2(db_);
  db_ = nullptr;
  meta_.clear();
  legacyChecked_.clear();
  schemaStale_ = false;
  ++schemaGeneration_;
  stepping_ = false;
  lastIdentity_ = vb::Variant::Null();
}

bool SqliteConnection::ping() {
  if (!db_) return false;
  if (path_ != QLatin1String(":memory:") && !QFileInfo(path_).isFile()) return false;
  ++traffic_.own;
  return sqlite3_exec(db_, "SELECT 1", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// ---- waits

namespace {
// How long a statement waits for a file that another program was found holding a moment ago.
constexpr qint64 kBriefWaitMs = 2000;
}  // namespace

int SqliteConnection::BusyHandler(void* self, int count) {
  auto* c = static_cast<SqliteConnection*>(self);
  // Another workstation's transaction holds the file: its commit is waited for in real time (on
  // the machine's clock, also where the clock in use stands still), up to the command time-out.
  // Once a wait has run out its whole time-out, the statements that follow it within one more
  // time-out (the error's own record, the action log, the settings the same press writes) wait
  // only a short while: the operator is told once, not after a time-out per statement.
  vb::Clock& clock = vb::Clock::Sistema();
  const qint64 now = clock.TickMs();
  if (count == 0) c->busyStart_ = now;
  const qint64 full = (c->commandTimeout_ > 0 ? c->commandTimeout_ : 30) * 1000LL;
  const qint64 limit = c->busyStart_ < c->heldUntil_ ? std::min<qint64>(full, kBriefWaitMs) : full;
  const qint64 waited = now - c->busyStart_;
  if (waited >= limit) {
    c->heldUntil_ = now + full;
    return 0;
  }
  static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
  const int step = kSteps[std::min<int>(count, static_cast<int>(std::size(kSteps)) - 1)];
  clock.Sleep(static_cast<int>(std::min<qint64>(step, limit - waited)));
  return 1;
}

int SqliteConnection::ProgressHandler(void* self) {
  auto* c = static_cast<SqliteConnection*>(self);
  if (c->deadline_ > 0 && vb::Clock::Actual().TickMs() > c->deadline_) {
    c->timedOut_ = true;
    return 1;
  }
  return 0;
}

// ---- errors

void SqliteConnection::raise(int rc, const QString& sql) { throw errorFrom(rc, sql); }

int SqliteConnection::uniqueViolationNative(const QString& message) {
  // 2601 when the key is a unique index made by CREATE UNIQUE INDEX, 2627 for a UNIQUE or
  // PRIMARY KEY constraint.
  QString table;
  QStringList cols;
  if (!ParseConstraintColumns(message, table, cols)) {
    if (message.contains(QLatin1String("index '"))) return ado::native::kDuplicateIndexKey;
    return ado::native::kDuplicateKey;
  }
  Statement list;
  ++traffic_.own;
  const QByteArray q = QStringLiteral("PRAGMA index_list(%1)").arg(QuoteIdent(table)).toUtf8();
  if (sqlite3_prepare_v2(db_, q.constData(), -1, &list.st, nullptr) != SQLITE_OK) return ado::native::kDuplicateKey;
  QStringList wanted;
  for (const QString& c : cols) wanted << c.toUpper();
  std::sort(wanted.begin(), wanted.end());
  while (sqlite3_step(list.st) == SQLITE_ROW) {
    if (sqlite3_column_int(list.st, 2) == 0) continue;  // not unique
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list.st, 1)));
    const QString origin = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list.st, 3)));
    Statement info;
    ++traffic_.own;
    const QByteArray qi = QStringLiteral("PRAGMA index_info(%1)").arg(QuoteIdent(name)).toUtf8();
    if (sqlite3_prepare_v2(db_, qi.constData(), -1, &info.st, nullptr) != SQLITE_OK) continue;
    QStringList have;
    while (sqlite3_step(info.st) == SQLITE_ROW) {
      have << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info.st, 2))).toUpper();
    }
    std::sort(have.begin(), have.end());
    if (have == wanted) return origin == QLatin1String("c") ? ado::native::kDuplicateIndexKey : ado::native::kDuplicateKey;
  }
  return ado::native::kDuplicateKey;
}

namespace {

// " The conflict occurred in object 'T'." when the table is known.
QString InObject(const QString& table) {
  return table.isEmpty() ? QString() : QStringLiteral(" The conflict occurred in object '%1'.").arg(table);
}

// The engine's primary codes that name a state of the file or the connection rather than a
// statement's fault.
std::optional<DriverError> PrimaryCodeError(int rc, const QString& message, const QString& code, bool timedOut) {
  switch (rc & 0xFF) {
    case SQLITE_CONSTRAINT:
      return DriverError(ado::native::kConstraint, QStringLiteral("23000"), QStringLiteral("The statement conflicted with a constraint. (%1)").arg(message),
                         code);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return DriverError(ado::native::kDeadlock, QStringLiteral("40001"),
                         QStringLiteral("The database is locked by another connection and the wait timed out; rerun "
                                        "the transaction. (%1)")
                             .arg(message),
                         code);
    case SQLITE_INTERRUPT:
      if (timedOut) return DriverError(0, QStringLiteral("HYT00"), QStringLiteral("Query timeout expired"), code);
      return DriverError(0, QStringLiteral("HY008"), QStringLiteral("Operation canceled"), code);
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return DriverError(ado::native::kServerGone, QStringLiteral("08S01"),
                         QStringLiteral("General network error. The database file cannot be read or written. (%1)").arg(message),
                         code);
    case SQLITE_FULL:
      return DriverError(1105, QStringLiteral("42000"), QStringLiteral("Could not allocate space: %1").arg(message), code);
    case SQLITE_READONLY:
      return DriverError(3906, QStringLiteral("42000"),
                         QStringLiteral("Failed to update database because the database is read-only."), code);
    case SQLITE_NOMEM:
      return DriverError(701, QStringLiteral("HY001"), QStringLiteral("There is insufficient memory to run this query."), code);
    default:
      return std::nullopt;
  }
}

// SQLITE_ERROR: the message tells what it was.
DriverError MessageError(const QString& message, const QString& code) {
  if (message.startsWith(QLatin1String("no such table: "))) {
    return DriverError(ado::native::kUnknownObject, QStringLiteral("42S02"),
                       QStringLiteral("Invalid object name %1.").arg(Quoted(StripName(AfterColon(message)))), code);
  }
  if (message.startsWith(QLatin1String("no such view: ")) || message.startsWith(QLatin1String("no such index: ")) ||
      message.startsWith(QLatin1String("no such trigger: "))) {
    return DriverError(3701, QStringLiteral("42S02"),
                       QStringLiteral("Cannot drop %1, because it does not exist or you do not have permission.")
                           .arg(Quoted(AfterColon(message))),
                       code);
  }
  if (message.startsWith(QLatin1String("no such column: ")) || message.contains(QLatin1String(" has no column named "))) {
    QString col = AfterColon(message);
    const qsizetype named = message.indexOf(QLatin1String(" has no column named "));
    if (named >= 0) col = message.mid(named + 21).trimmed();
    return DriverError(ado::native::kUnknownColumn, QStringLiteral("42S22"), QStringLiteral("Invalid column name %1.").arg(Quoted(col)), code);
  }
  if (message.startsWith(QLatin1String("ambiguous column name: "))) {
    return DriverError(209, QStringLiteral("42000"), QStringLiteral("Ambiguous column name %1.").arg(Quoted(AfterColon(message))),
                       code);
  }
  if (message.startsWith(QLatin1String("no such function: "))) {
    return DriverError(195, QStringLiteral("42000"),
                       QStringLiteral("%1 is not a recognized built-in function name.").arg(Quoted(AfterColon(message))),
                       code);
  }
  if (message.contains(QLatin1String("already exists"))) {
    return DriverError(2714, QStringLiteral("42S01"),
                       QStringLiteral("There is already an object with that name in the database. (%1)").arg(message), code);
  }
  if (message.startsWith(QLatin1String("duplicate column name: "))) {
    return DriverError(2705, QStringLiteral("42S21"),
                       QStringLiteral("Column names in each table must be unique. Column name %1 is specified more than "
                                      "once.")
                           .arg(Quoted(AfterColon(message))),
                       code);
  }
  if (message.contains(QLatin1String("syntax error")) || message.startsWith(QLatin1String("incomplete input")) ||
      message.startsWith(QLatin1String("unrecognized token"))) {
    QString near;
    static const QRegularExpression kNear(QStringLiteral("near \"(.*)\": syntax error"));
    if (auto m = kNear.match(message); m.hasMatch()) near = m.captured(1);
    return DriverError(ado::native::kSyntax, QStringLiteral("42000"),
                       near.isEmpty() ? QStringLiteral("Incorrect syntax. (%1)").arg(message)
                                      : QStringLiteral("Incorrect syntax near %1.").arg(Quoted(near)),
                       code);
  }
  if (message.startsWith(QLatin1String("cannot commit - no transaction is active"))) {
    return DriverError(3902, QStringLiteral("25000"),
                       QStringLiteral("The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION."), code);
  }
  if (message.startsWith(QLatin1String("cannot rollback - no transaction is active"))) {
    return DriverError(3903, QStringLiteral("25000"),
                       QStringLiteral("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION."), code);
  }
  return DriverError(0, QStringLiteral("42000"), message, code);
}

}  // namespace

QString SqliteConnection::tableOfConstraint(const QString& name) {
  // The engine names a broken CHECK by its constraint's name alone: the table is the one whose
  // definition names it (when only one does).
  if (name.isEmpty() || !db_) return QString();
  Statement s;
  ++traffic_.own;
  if (sqlite3_prepare_v2(db_,
                         "SELECT name FROM sqlite_schema WHERE type = 'table' AND (instr(upper(sql), upper('CONSTRAINT \"' || ?1 "
                         "|| '\"')) > 0 OR instr(upper(sql), upper('CONSTRAINT ' || ?1 || ' ')) > 0) LIMIT 2",
                         -1, &s.st, nullptr) != SQLITE_OK) {
    return QString();
  }
  const QByteArray n = name.toUtf8();
  sqlite3_bind_text(s.st, 1, n.constData(), static_cast<int>(n.size()), SQLITE_TRANSIENT);
  QStringList tables;
  while (sqlite3_step(s.st) == SQLITE_ROW) {
    tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0)));
  }
  return tables.size() == 1 ? tables.front() : QString();
}

DriverError SqliteConnection::errorFrom(int rc, const QString& sql) {
  Q_UNUSED(sql);
  const QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
  const QString code = QString::number(rc);
  const int pending = functionErrors_.pendingNative;
  functionErrors_.pendingNative = 0;
  if (pending != 0 && (rc & 0xFF) == SQLITE_ERROR) {
    return DriverError(pending, pending == 245 ? QStringLiteral("22018") : QStringLiteral("22003"), message, code);
  }
  if (std::optional<DriverError> e = extendedCodeError(rc, message, code)) return *e;
  if (std::optional<DriverError> e = PrimaryCodeError(rc, message, code, timedOut_)) return *e;
  return MessageError(message, code);
}

std::optional<DriverError> SqliteConnection::extendedCodeError(int rc, const QString& message, const QString& code) {
  // Constraints by their extended codes, with SQL Server's numbers (the key's kind decides
  // between 2627 and 2601, the check's name between 8152 and 547).
  switch (rc) {
    case SQLITE_CONSTRAINT_PRIMARYKEY: {
      QString table;
      QStringList cols;
      ParseConstraintColumns(message, table, cols);
      return DriverError(ado::native::kDuplicateKey, QStringLiteral("23000"),
                         QStringLiteral("Violation of PRIMARY KEY constraint. Cannot insert duplicate key in object "
                                        "'%1'. (%2)")
                             .arg(table, message),
                         code);
    }
    case SQLITE_CONSTRAINT_UNIQUE: {
      const int native = uniqueViolationNative(message);
      QString table;
      QStringList cols;
      ParseConstraintColumns(message, table, cols);
      if (native == ado::native::kDuplicateIndexKey) {
        return DriverError(ado::native::kDuplicateIndexKey, QStringLiteral("23000"),
                           QStringLiteral("Cannot insert duplicate key row in object '%1' with unique index. (%2)")
                               .arg(table, message),
                           code);
      }
      return DriverError(ado::native::kDuplicateKey, QStringLiteral("23000"),
                         QStringLiteral("Violation of UNIQUE KEY constraint. Cannot insert duplicate key in object "
                                        "'%1'. (%2)")
                             .arg(table, message),
                         code);
    }
    case SQLITE_CONSTRAINT_NOTNULL: {
      QString table;
      QStringList cols;
      ParseConstraintColumns(message, table, cols);
      return DriverError(ado::native::kNullNotAllowed, QStringLiteral("23000"),
                         QStringLiteral("Cannot insert the value NULL into column '%1', table '%2'; column does not "
                                        "allow nulls.")
                             .arg(cols.value(0), table),
                         code);
    }
    case SQLITE_CONSTRAINT_FOREIGNKEY:
      return DriverError(ado::native::kConstraint, QStringLiteral("23000"),
                         QStringLiteral("The statement conflicted with a FOREIGN KEY constraint. (%1)").arg(message), code);
    case SQLITE_CONSTRAINT_CHECK:
      if (AfterColon(message).startsWith(QLatin1String(kLengthCheckPrefix))) {
        return DriverError(ado::native::kTruncation, QStringLiteral("22001"),
                           QStringLiteral("String or binary data would be truncated in column '%1'.")
                               .arg(AfterColon(message).mid(qstrlen(kLengthCheckPrefix))),
                           code);
      }
      return DriverError(ado::native::kConstraint, QStringLiteral("23000"),
                         QStringLiteral("The statement conflicted with the CHECK constraint %1.%2")
                             .arg(Quoted(AfterColon(message)), InObject(tableOfConstraint(AfterColon(message)))),
                         code);
    case SQLITE_CONSTRAINT_TRIGGER:
      if (message.startsWith(kTruncationMark)) {
        return DriverError(ado::native::kTruncation, QStringLiteral("22001"),
                           QStringLiteral("String or binary data would be truncated in table '%1'.")
                               .arg(message.mid(kTruncationMark.size())),
                           code);
      }
      // A trigger's RAISE(ABORT, ...): the database's own code refused the row, as SQL Server's
      // RAISERROR in a trigger does.
      return DriverError(ado::native::kRaisedError, QStringLiteral("42000"), message, code);
    case SQLITE_TOOBIG:
      return DriverError(ado::native::kTruncation, QStringLiteral("22001"), QStringLiteral("String or binary data would be truncated."), code);
    case SQLITE_MISMATCH:
      return DriverError(245, QStringLiteral("22018"), QStringLiteral("Conversion failed: %1").arg(message), code);
    case SQLITE_RANGE:
      return DriverError(8178, QStringLiteral("07002"),
                         QStringLiteral("The parameterized query expects a parameter which was not supplied."), code);
    default:
      return std::nullopt;
  }
}

void SqliteConnection::run(const char* sql, bool own) {
  settleStream();
  ++(own ? traffic_.own : traffic_.statements);
  char* err = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
  if (err) sqlite3_free(err);
  if (rc != SQLITE_OK) raise(rc, QString::fromUtf8(sql));
}

// ---- schema knowledge

int SqliteConnection::Authorizer(void* self, int action, const char* a, const char*, const char* db,
                                 const char* inner) {
  auto* c = static_cast<SqliteConnection*>(self);
  if (c->stepping_) {
    // The engine compiles a statement again while running it: the schema changed under it.
    c->schemaStale_ = true;
    return SQLITE_OK;
  }
  if (!c->compiling_ || !a || (action != SQLITE_INSERT && action != SQLITE_UPDATE)) return SQLITE_OK;
  if ((db && qstrcmp(db, "main") != 0) || qstrnicmp(a, "sqlite_", 7) == 0) return SQLITE_OK;
  const QString table = QString::fromUtf8(a);
  if (!c->written_.contains(table, Qt::CaseInsensitive)) c->written_ << table;
  if (action == SQLITE_INSERT && !inner && c->compilingInfo_ && c->compilingInfo_->insertKey.isEmpty()) {
    c->compilingInfo_->insertKey = table.toUpper();
  }
  return SQLITE_OK;
}

int SqliteConnection::compile(const char* sql, const char* end, sqlite3_stmt** st, const char** next,
                              StatementInfo* info) {
  for (int round = 0;; ++round) {
    written_.clear();
    info->insertKey.clear();
    compiling_ = true;
    compilingInfo_ = info;
    const int rc = sqlite3_prepare_v2(db_, sql, static_cast<int>(end - sql), st, next);
    compiling_ = false;
    compilingInfo_ = nullptr;
    if (rc != SQLITE_OK || !*st) return rc;
    bool added = false;
    const QStringList written = written_;
    for (const QString& t : written) added = addLegacyLengthChecks(t) || added;
    // Compiled again with the checks just made, so that it runs them.
    if (!added || round > 0) break;
    sqlite3_finalize(*st);
    *st = nullptr;
  }
  const QString word = FirstWord(sql, *next);
  if (word == QLatin1String("INSERT") || word == QLatin1String("REPLACE")) {
    info->kind = StatementInfo::Insert;
  } else if (word == QLatin1String("UPDATE") || word == QLatin1String("DELETE") || word == QLatin1String("WITH")) {
    info->kind = StatementInfo::Change;
  } else if (word == QLatin1String("CREATE") || word == QLatin1String("ALTER") || word == QLatin1String("DROP")) {
    info->kind = StatementInfo::Definition;
  } else {
    info->kind = StatementInfo::Query;
  }
  return SQLITE_OK;
}

void SqliteConnection::forgetSchema() {
  meta_.clear();
  legacyChecked_.clear();
  schemaStale_ = false;
  ++schemaGeneration_;
}

void SqliteConnection::forgetSchemaIfStale() {
  if (schemaStale_) forgetSchema();
}

bool SqliteConnection::addLegacyLengthChecks(const QString& table) {
  // One pair of TEMP triggers per table whose definition lacks the length checks: they live in
  // this connection only and never touch the file.
  const QString key = table.toUpper();
  if (legacyChecked_.contains(key)) return false;
  const TableMeta* m = metaByKey(key);
  legacyChecked_.insert(key);
  if (!m || m->isView || m->unchecked.empty()) return false;
  auto triggerName = [&](const char* kind) {
    return QuoteIdent(QLatin1String(kLengthCheckPrefix) + QLatin1String(kind) + key);
  };
  QStringList conditions, limited;
  for (const TableMeta::Unchecked& u : m->unchecked) {
    conditions << (u.binary ? QStringLiteral("length(NEW.%1) > %2") : QStringLiteral("length(rtrim(NEW.%1, ' ')) > %2"))
                      .arg(QuoteIdent(u.column))
                      .arg(u.limit);
    limited << QuoteIdent(u.column);
  }
  const QString when = conditions.join(QStringLiteral(" OR "));
  const QString abort =
      QStringLiteral("SELECT RAISE(ABORT, %1);").arg(QuoteText(kTruncationMark + m->name));
  run(QStringLiteral("DROP TRIGGER IF EXISTS temp.%1").arg(triggerName("ins_")).toUtf8().constData());
  run(QStringLiteral("DROP TRIGGER IF EXISTS temp.%1").arg(triggerName("upd_")).toUtf8().constData());
  run(QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE INSERT ON main.%2 WHEN %3 BEGIN %4 END")
          .arg(triggerName("ins_"), QuoteIdent(m->name), when, abort)
          .toUtf8()
          .constData());
  run(QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE UPDATE OF %2 ON main.%3 WHEN %4 BEGIN %5 END")
          .arg(triggerName("upd_"), limited.join(QStringLiteral(", ")), QuoteIdent(m->name), when, abort)
          .toUtf8()
          .constData());
  return true;
}

const SqliteConnection::TableMeta* SqliteConnection::meta(const QString& table) {
  return metaByKey(StripName(table).toUpper());
}

namespace {

// The catalogue row of a table or view joined with its columns, in column order; several tables
// come one after the other (ordered by name). The CREATE statement comes on the table's first row
// only: repeated on every column's row it would be copied through the sort once per column.
const char* const kMetaSelect =
    "SELECT m.name, m.type, CASE WHEN p.cid IS NULL OR p.cid = 0 THEN m.sql END, p.name, p.type, p.\"notnull\", p.pk "
    "FROM main.sqlite_master AS m LEFT JOIN pragma_table_info(m.name, 'main') AS p "
    "WHERE m.type IN ('table', 'view') AND ";

}  // namespace

int SqliteConnection::readMeta(sqlite3_stmt* st, int rc, TableMeta& m, DeclaredTypes& types) {
  m.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  m.isView = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), "view") == 0;
  const char* sq = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
  m.definition = QString::fromUtf8(sq ? sq : "");
  const QByteArray own = m.name.toUtf8();
  // What follows each length CHECK's name in the definition, found in one pass over it: a limited
  // column is checked when one of them starts with the column's name.
  std::optional<std::vector<QStringView>> checks;
  std::vector<std::pair<int, QString>> pk;
  for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
    if (qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), own.constData()) != 0) break;
    if (sqlite3_column_type(st, 3) == SQLITE_NULL) continue;  // a table whose columns cannot be read
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 4));
    const QString declared = QString::fromUtf8(t ? t : "");
    auto known = types.constFind(declared);
    if (known == types.constEnd()) {
      known = types.insert(declared, {ColumnFromDeclaredType(declared), DeclaredLengthLimit(declared)});
    }
    ColumnInfo c = known->column;
    c.name = name;
    c.nullable = sqlite3_column_int(st, 5) == 0;
    c.baseTable = m.name;
    c.baseColumn = name;
    const int pkIndex = sqlite3_column_int(st, 6);
    if (pkIndex > 0) pk.emplace_back(pkIndex, name);
    if (const int limit = known->limit; limit > 0 && !m.isView) {
      if (!checks) {
        checks.emplace();
        const QLatin1String prefix(kLengthCheckPrefix);
        for (qsizetype at = m.definition.indexOf(prefix, 0, Qt::CaseInsensitive); at >= 0;
             at = m.definition.indexOf(prefix, at + prefix.size(), Qt::CaseInsensitive)) {
          checks->push_back(QStringView(m.definition).sliced(at + prefix.size()));
        }
      }
      const bool checked = std::any_of(checks->begin(), checks->end(), [&](QStringView after) {
        return after.startsWith(name, Qt::CaseInsensitive);
      });
      if (!checked) m.unchecked.push_back({name, limit, declared.contains(QLatin1String("BINARY"), Qt::CaseInsensitive)});
    }
    m.columns.push_back(c);
    m.declared << declared;
  }
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) raise(rc);
  std::sort(pk.begin(), pk.end());
  for (const auto& p : pk) m.primaryKey << p.second;
  if (!m.isView && pk.size() == 1 && !m.definition.contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive)) {
    for (size_t i = 0; i < m.columns.size(); ++i) {
      if (m.columns[i].name == pk[0].second &&
          m.declared[static_cast<qsizetype>(i)].trimmed().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0) {
        m.identity = static_cast<int>(i);
        m.columns[i].autoIncrement = true;
        m.columns[i].nullable = false;
      }
    }
  }
  return rc;
}

const SqliteConnection::TableMeta* SqliteConnection::metaByKey(const QString& key) {
  if (auto it = meta_.constFind(key); it != meta_.constEnd()) return &it.value();
  // One read per table: its row of the catalogue joined with its columns.
  Statement s;
  ++traffic_.own;
  const QByteArray sql = QByteArray(kMetaSelect) + "m.name = ?1 COLLATE NOCASE ORDER BY p.cid";
  if (sqlite3_prepare_v2(db_, sql.constData(), -1, &s.st, nullptr) != SQLITE_OK) raise(sqlite3_errcode(db_));
  const QByteArray n = key.toUtf8();
  sqlite3_bind_text(s.st, 1, n.constData(), static_cast<int>(n.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(s.st);
  if (rc == SQLITE_DONE) return nullptr;
  if (rc != SQLITE_ROW) raise(rc);
  TableMeta m;
  DeclaredTypes types;
  readMeta(s.st, rc, m, types);
  return &meta_.insert(key, std::move(m)).value();
}

void SqliteConnection::prefetchColumns(const QStringList& tables) {
  if (!db_) return;
  forgetSchemaIfStale();
  // The names not known yet, as one "|A|B|" list matched in a single read.
  QByteArray wanted("|");
  for (const QString& t : tables) {
    const QString key = StripName(t).toUpper();
    if (key.isEmpty() || key.contains(QLatin1Char('|')) || meta_.contains(key)) continue;
    wanted += key.toUtf8() + '|';
  }
  if (wanted.size() < 2) return;
  Statement s;
  ++traffic_.own;
  const QByteArray sql =
      QByteArray(kMetaSelect) + "instr(?1, '|' || upper(m.name) || '|') > 0 ORDER BY m.name, p.cid";
  if (sqlite3_prepare_v2(db_, sql.constData(), -1, &s.st, nullptr) != SQLITE_OK) raise(sqlite3_errcode(db_));
  sqlite3_bind_text(s.st, 1, wanted.constData(), static_cast<int>(wanted.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(s.st);
  DeclaredTypes types;
  while (rc == SQLITE_ROW) {
    TableMeta m;
    rc = readMeta(s.st, rc, m, types);
    const QString key = m.name.toUpper();
    if (!meta_.contains(key)) meta_.insert(key, std::move(m));
  }
  if (rc != SQLITE_DONE) raise(rc);
}

void SqliteConnection::dropPrepared() {
  for (const Compiled& c : std::as_const(prepared_)) sqlite3_finalize(c.st);
  prepared_.clear();
  lastPrepared_ = {};
}

void SqliteConnection::dropKeptReads() {
  for (const Compiled& c : std::as_const(keptReads_)) sqlite3_finalize(c.st);
  keptReads_.clear();
  seenReads_.Clear();
}

bool SqliteConnection::keepsRead(const QString& sql, sqlite3_stmt* st, const StatementInfo& info, const char* begin,
                                 const char* end) {
  if (info.kind != StatementInfo::Query || keptReads_.contains(sql) || sqlite3_bind_parameter_count(st) > 0 ||
      sqlite3_column_count(st) == 0 || !sqlite3_stmt_readonly(st) || FirstWord(begin, end) != QLatin1String("SELECT"))
    return false;
  return seenReads_.Again(sql);
}

// ---- statements

namespace {

// What the values of a column without a declared type say its type is (an expression, a
// constant): whole numbers, numbers, date texts as the engine stores them, texts, bytes. The
// values are converted to the type found, so that a column of a result holds one type.
void TypeFromValues(ColumnInfo& c, std::vector<Values>& rows, size_t i, bool datesFromTexts) {
  bool any = false, ints = true, numbers = true, texts = true, dates = true, blobs = true, big = false;
  int maxLen = 0;
  for (const auto& row : rows) {
    const vb::Variant& v = row[i];
    if (v.IsNull()) continue;
    any = true;
    const auto& raw = v.Raw();
    const bool isInt = std::holds_alternative<std::int64_t>(raw);
    const bool isReal = std::holds_alternative<double>(raw);
    const bool isText = v.IsText();
    ints = ints && isInt;
    numbers = numbers && (isInt || isReal);
    texts = texts && isText;
    blobs = blobs && std::holds_alternative<QByteArray>(raw);
    if (isInt) {
      const std::int64_t x = std::get<std::int64_t>(raw);
      big = big || x < INT32_MIN || x > INT32_MAX;
    }
    if (isText) {
      maxLen = std::max(maxLen, static_cast<int>(v.AsString().size()));
      dates = dates && ParseStoredDate(v.AsString()).has_value();
    }
  }
  auto convert = [&](auto&& to) {
    for (auto& row : rows) {
      vb::Variant& v = row[i];
      if (!v.IsNull()) to(v);
    }
  };
  if (!any) {
    c.type = driver::adVarChar;
    c.definedSize = 1;
  } else if (ints) {
    c.type = big ? driver::adBigInt : driver::adInteger;
    c.precision = big ? 19 : 10;
    if (!big) convert([](vb::Variant& v) { v = vb::Variant(static_cast<int>(std::get<std::int64_t>(v.Raw()))); });
  } else if (numbers) {
    c.type = driver::adDouble;
    c.precision = 15;
    convert([](vb::Variant& v) {
      if (std::holds_alternative<std::int64_t>(v.Raw())) v = vb::Variant(static_cast<double>(std::get<std::int64_t>(v.Raw())));
    });
  } else if (texts && dates && datesFromTexts) {
    c.type = driver::adDBTimeStamp;
    c.precision = 23;
    c.scale = 3;
    convert([](vb::Variant& v) { v = vb::Variant(*ParseStoredDate(v.AsString())); });
  } else if (texts) {
    c.type = driver::adVarChar;
    c.definedSize = std::max(maxLen, 1);
  } else if (blobs) {
    c.type = driver::adLongVarBinary;
    c.definedSize = 2147483647;
  } else {
    c.type = driver::adVariant;
  }
}

int LongestText(const std::vector<Values>& rows, size_t i) {
  int longest = 1;
  for (const auto& row : rows) {
    const vb::Variant& v = row[i];
    if (v.IsText()) longest = std::max(longest, static_cast<int>(v.AsString().size()));
  }
  return longest;
}

}  // namespace

SqliteConnection::Deadline SqliteConnection::startStatement() {
  functionErrors_.pendingNative = 0;
  timedOut_ = false;
  deadline_ = commandTimeout_ > 0 ? vb::Clock::Actual().TickMs() + commandTimeout_ * 1000LL : 0;
  return Deadline{deadline_};
}

ResultSet SqliteConnection::execute(const QString& sql, std::vector<Param>* params) {
  return executeWith(sql, params ? params->size() : 0, false, [params](sqlite3_stmt* st, int marker, size_t k) {
    const Param& p = (*params)[k];
    return BindValue(st, marker, p.value, p.type);
  });
}

ResultSet SqliteConnection::executeBound(const QString& sql, const std::vector<driver::BoundLiteral>& literals) {
  const BoundLiterals bound(literals);
  return executeWith(sql, literals.size(), true, [&bound](sqlite3_stmt* st, int marker, size_t k) {
    return bound.bind(st, marker, k);
  });
}

template <typename Bind>
ResultSet SqliteConnection::executeWith(const QString& sql, size_t values, bool unbind, Bind&& bind) {
  if (!db_) throw DriverError(ado::native::kServerGone, QStringLiteral("08S01"), QStringLiteral("The connection to the database is closed."));
  const Deadline deadline = startStatement();

  forgetSchemaIfStale();
  // A statement with parameters, run again, reuses its compiled form (the engine compiles it
  // anew by itself when the schema changed).
  const bool withParams = values > 0;
  Compiled* kept = nullptr;
  if (withParams) {
    // A script's lines come in runs of one statement: the last one found is looked at first.
    if (lastPrepared_.compiled && lastPrepared_.sql == sql) {
      kept = lastPrepared_.compiled;
    } else if (const auto it = prepared_.find(sql); it != prepared_.end()) {
      kept = &*it;
      lastPrepared_ = {sql, kept};
    }
  } else if (const auto it = keptReads_.find(sql); it != keptReads_.end()) {
    kept = &*it;
  }
  if (kept && sqlite3_stmt_busy(kept->st)) kept = nullptr;
  QByteArray utf8;
  if (!kept) utf8 = sql.toUtf8();
  Cursor cursor{utf8.constData(), utf8.constData() + utf8.size(), 0};
  ResultSet result;
  // The SQL Server types of the result columns, as the translation marked them: a computed
  // column takes its type from there, never from how its values look. A statement kept from an
  // earlier run keeps the types its text marked.
  const std::vector<QString> marked = kept ? kept->types : dialect::ResultTypes(utf8.constData(), utf8.size());
  bool haveRows = false;
  while (kept || cursor.tail < cursor.end) {
    Statement s;
    s.unbind = unbind;
    StatementInfo info;
    Compiled* entry = kept;
    if (kept) {
      s.st = kept->st;
      info = kept->info;
      kept = nullptr;
    } else if (!nextStatement(sql, utf8, withParams, marked, cursor, s.st, entry, info)) {
      break;
    } else if (!s.st) {
      continue;  // only blanks or comments were there
    }
    s.kept = entry != nullptr;
    // A statement that writes does not run beside an open stream: what it changes could show in
    // the rows the stream reads after it.
    if (stream_ && !sqlite3_stmt_readonly(s.st)) settleStream();
    ++traffic_.statements;
    // Every marker of the statement takes the caller's next value.
    const int markers = sqlite3_bind_parameter_count(s.st);
    for (int i = 1; i <= markers; ++i) {
      if (cursor.nextParam >= values) {
        throw DriverError(8178, QStringLiteral("07002"),
                          QStringLiteral("The parameterized query expects a parameter which was not supplied."));
      }
      const int rc = bind(s.st, i, cursor.nextParam++);
      if (rc != SQLITE_OK) raise(rc, sql);
    }
    Description description;
    std::vector<Values> rows = stepRows(s.st, sql, marked, entry, description);
    if (heldUntil_ != 0 && !sqlite3_stmt_readonly(s.st)) heldUntil_ = 0;  // the file is free again
    driver::Columns& cols = description.columns;
    const std::vector<bool>& untyped = description.untyped;
    afterStatement(s.st, info, cols.empty(), result);
    if (!cols.empty() && !haveRows) {
      // The first statement with columns gives the result; columns without a declared or marked
      // type take the type of their values (date texts become dates only where the translation
      // marked no types: a marked text stays a text), marked texts their longest value's size.
      // (The columns are read as they are and written only where they change: the kept
      // statement's columns stay shared with the result otherwise.)
      for (size_t i = 0; i < static_cast<size_t>(cols.size()); ++i) {
        const qsizetype c = static_cast<qsizetype>(i);
        if (untyped[i]) {
          TypeFromValues(cols[c], rows, i, marked.empty());
        } else if (cols.at(c).type == driver::adVarChar && cols.at(c).definedSize == 0) {
          cols[c].definedSize = LongestText(rows, i);
        }
      }
      result.columns = std::move(cols);
      result.rows = std::move(rows);
      haveRows = true;
    }
  }
  return result;
}

bool SqliteConnection::nextStatement(const QString& sql, const QByteArray& utf8, bool withParams,
                                     const std::vector<QString>& types, Cursor& cursor, sqlite3_stmt*& st,
                                     Compiled*& kept, StatementInfo& info) {
  // A whole text with parameters compiled once, or a read met again, is kept for its next run.
  const bool whole = cursor.tail == utf8.constData();
  const char* next = nullptr;
  kept = nullptr;
  const int rc = compile(cursor.tail, cursor.end, &st, &next, &info);
  if (rc != SQLITE_OK) raise(rc, sql);
  if (whole && st && OnlyBlanks(next, cursor.end)) {
    const auto compiled = [&] {
      Compiled c;
      c.st = st;
      c.info = info;
      c.types = types;
      return c;
    };
    if (withParams && !prepared_.contains(sql) && sqlite3_bind_parameter_count(st) > 0) {
      if (prepared_.size() >= kPreparedLimit) dropPrepared();
      kept = &*prepared_.insert(sql, compiled());
      lastPrepared_ = {};  // the table may have moved its entries
    } else if (!withParams && keepsRead(sql, st, info, cursor.tail, next)) {
      if (keptReads_.size() >= kKeptReadsLimit) dropKeptReads();
      kept = &*keptReads_.insert(sql, compiled());
    }
  }
  if (!st && (next == nullptr || next <= cursor.tail)) return false;  // nothing but blanks was left
  cursor.tail = next;
  return true;
}

SqliteConnection::Description SqliteConnection::describeColumns(sqlite3_stmt* st, const std::vector<QString>& marked) {
  const int ncols = sqlite3_column_count(st);
  Description d;
  driver::Columns& cols = d.columns;
  std::vector<bool>& untyped = d.untyped;
  if (ncols <= 0) return d;
  const std::vector<QString> typed = marked.empty() ? marked : dialect::ResultTypesOfColumns(marked, static_cast<size_t>(ncols));
  cols.reserve(static_cast<size_t>(ncols));
  // The columns of one table mostly come one after the other and in its order: the table's
  // description is looked up once for them, and each column is looked for from the one after the
  // column found last.
  QString tablaVista;
  const TableMeta* vista = nullptr;
  size_t siguiente = 0;
  for (int i = 0; i < ncols; ++i) {
    const char* decl = sqlite3_column_decltype(st, i);
    const size_t at = static_cast<size_t>(i);
    // A computed column (no declared type) takes the type the translation marked; a marked text's
    // size comes from its values.
    const bool fromMark = (!decl || !*decl) && at < typed.size() && !typed[at].isEmpty();
    ColumnInfo c = ColumnFromDeclaredType(fromMark ? typed[at] : QString::fromUtf8(decl ? decl : ""));
    if (fromMark && c.type == driver::adVarChar) c.definedSize = 0;
    c.name = QString::fromUtf8(sqlite3_column_name(st, i));
    const char* table = sqlite3_column_table_name(st, i);
    const char* origin = sqlite3_column_origin_name(st, i);
    if (table && origin) {
      c.baseTable = QString::fromUtf8(table);
      c.baseColumn = QString::fromUtf8(origin);
      if (!vista || c.baseTable != tablaVista) {
        vista = meta(c.baseTable);
        tablaVista = c.baseTable;
        siguiente = 0;
      }
      if (vista) {
        const size_t n = vista->columns.size();
        for (size_t k = 0; k < n; ++k) {
          const size_t j = (siguiente + k) % n;
          const ColumnInfo& tc = vista->columns[j];
          if (tc.name.compare(c.baseColumn, Qt::CaseInsensitive) == 0) {
            c.nullable = tc.nullable;
            c.autoIncrement = tc.autoIncrement;
            siguiente = j + 1;
            break;
          }
        }
      }
    }
    untyped.push_back(c.type == driver::adVariant);
    cols.push_back(std::move(c));
  }
  return d;
}

std::vector<Values> SqliteConnection::stepRows(sqlite3_stmt* st, const QString& sql,
                                                                 const std::vector<QString>& marked, Compiled* kept,
                                                                 Description& description) {
  std::vector<Values> rows;
  // While the statement runs, an authorizer call means the engine compiles it again (the schema
  // changed under it): the flag tells the authorizer so.
  struct Stepping {
    bool& flag;
    bool was;
    ~Stepping() { flag = was; }
  } stepping{stepping_, stepping_};
  stepping_ = true;
  int rc = sqlite3_step(st);
  // Describing may read a table's schema with a statement of the connection's own (and so may
  // the error's report): that is not the engine compiling this one again.
  stepping_ = stepping.was;
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) raise(rc, sql);
  const int reprepares = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
  if (kept && kept->description && kept->reprepares == reprepares && kept->schemaGeneration == schemaGeneration_) {
    description = *kept->description;
  } else {
    description = describeColumns(st, marked);
    if (kept) {
      kept->description = description;
      kept->reprepares = reprepares;
      kept->schemaGeneration = schemaGeneration_;
    }
  }
  stepping_ = true;
  const driver::Columns& cols = description.columns;
  const std::vector<bool>& untyped = description.untyped;
  const size_t ncols = cols.size();
  for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
    Values row;
    row.reserve(ncols);
    for (size_t i = 0; i < ncols; ++i) {
      sqlite3_value* v = sqlite3_column_value(st, static_cast<int>(i));
      row.push_back(untyped[i] ? ReadRaw(v) : ReadValue(v, cols[i]));
    }
    rows.push_back(std::move(row));
  }
  stepping_ = stepping.was;
  if (rc != SQLITE_DONE) raise(rc, sql);
  return rows;
}

void SqliteConnection::afterStatement(sqlite3_stmt* st, const StatementInfo& info, bool noColumns, ResultSet& result) {
  // Rows changed count for INSERT, UPDATE and DELETE only: the engine's counter keeps the last
  // change's figure through other statements.
  const bool dml = (info.kind == StatementInfo::Insert || info.kind == StatementInfo::Change) && !sqlite3_stmt_readonly(st);
  if (dml && noColumns) {
    const std::int64_t n = sqlite3_changes64(db_);
    result.rowsAffected = (result.rowsAffected < 0 ? 0 : result.rowsAffected) + n;
  }
  if (info.kind == StatementInfo::Insert) {
    // The identity of the row, when its table has one (Null otherwise, as @@IDENTITY).
    const TableMeta* t = info.insertKey.isEmpty() ? nullptr : metaByKey(info.insertKey);
    lastIdentity_ = t && t->identity >= 0 ? vb::Variant(static_cast<std::int64_t>(sqlite3_last_insert_rowid(db_)))
                                          : vb::Variant::Null();
  }
  if (info.kind == StatementInfo::Definition) forgetSchema();
}

// ---- streams

class SqliteConnection::Stream final : public driver::RowStream {
 public:
  Stream(SqliteConnection* c, sqlite3_stmt* st, QString sql) : c_(c), st_(st), sql_(std::move(sql)) {}
  ~Stream() override { release(); }
  bool onRow = false;  // the statement stands on a row not handed out yet
  bool atEnd = false;  // it has given its last row (stepping it again would run it again)

 protected:
  bool fetch(Values& row) override {
    if (!c_ || !st_ || atEnd) return false;
    if (!onRow) {
      const int rc = c_->stepStream(st_);
      if (rc == SQLITE_DONE) {
        atEnd = true;
        return false;
      }
      if (rc != SQLITE_ROW) {
        atEnd = true;
        c_->raise(rc, sql_);
      }
    }
    onRow = false;
    const qsizetype n = columns.size();
    row.clear();
    row.reserve(n);
    for (qsizetype i = 0; i < n; ++i) row.push_back(ReadValue(sqlite3_column_value(st_, static_cast<int>(i)), columns.at(i)));
    return true;
  }
  void release() override {
    if (st_) sqlite3_finalize(std::exchange(st_, nullptr));
    if (c_ && c_->stream_ == this) c_->stream_ = nullptr;
    c_ = nullptr;
  }

 private:
  SqliteConnection* c_;
  sqlite3_stmt* st_;
  QString sql_;
};

int SqliteConnection::stepStream(sqlite3_stmt* st) {
  functionErrors_.pendingNative = 0;
  timedOut_ = false;
  struct Stepping {
    bool& flag;
    bool was;
    ~Stepping() { flag = was; }
  } stepping{stepping_, stepping_};
  stepping_ = true;
  return sqlite3_step(st);
}

std::unique_ptr<driver::RowStream> SqliteConnection::openStream(const QString& sql, bool count) {
  // Inside a transaction the rows are read whole, as the transaction's own writes would show.
  if (!db_ || !sqlite3_get_autocommit(db_)) return nullptr;
  settleStream();
  const Deadline deadline = startStatement();
  forgetSchemaIfStale();
  QByteArray utf8 = sql.toUtf8();
  const char* end = utf8.constData() + utf8.size();
  const std::vector<QString> marked = dialect::ResultTypes(utf8.constData(), utf8.size());
  sqlite3_stmt* st = nullptr;
  const char* next = nullptr;
  StatementInfo info;
  if (compile(utf8.constData(), end, &st, &next, &info) != SQLITE_OK) {
    if (st) sqlite3_finalize(st);
    return nullptr;  // read whole, which reports the fault
  }
  auto stream = std::make_unique<Stream>(this, st, sql);
  if (!st || !OnlyBlanks(next, end) || !sqlite3_stmt_readonly(st) || sqlite3_bind_parameter_count(st) > 0 ||
      sqlite3_column_count(st) == 0) {
    return nullptr;
  }
  const int first = stepStream(st);
  if (first != SQLITE_ROW && first != SQLITE_DONE) raise(first, sql);
  Description d = describeColumns(st, marked);
  for (size_t i = 0; i < d.untyped.size(); ++i) {
    const driver::ColumnInfo& c = d.columns.at(static_cast<qsizetype>(i));
    if (d.untyped[i] || (c.type == driver::adVarChar && c.definedSize == 0)) return nullptr;
  }
  ++traffic_.statements;
  stream->columns = std::move(d.columns);
  stream->onRow = first == SQLITE_ROW;
  stream->atEnd = first == SQLITE_DONE;
  if (count) {
    // Counted while the read's statement stands on its first row: both see the same rows.
    while (utf8.size() > 0 && (utf8.back() == ';' || utf8.back() == ' ' || utf8.back() == '\n' ||
                               utf8.back() == '\r' || utf8.back() == '\t')) {
      utf8.chop(1);
    }
    const QByteArray text = "SELECT count(*) FROM (" + utf8 + ")";
    sqlite3_stmt* cs = nullptr;
    StatementInfo ci;
    if (compile(text.constData(), text.constData() + text.size(), &cs, &next, &ci) != SQLITE_OK || !cs) {
      if (cs) sqlite3_finalize(cs);
      return nullptr;
    }
    ++traffic_.own;
    const int rc = stepStream(cs);
    if (rc == SQLITE_ROW) stream->count = sqlite3_column_int64(cs, 0);
    sqlite3_finalize(cs);
    if (rc != SQLITE_ROW) raise(rc, sql);
  }
  stream_ = stream.get();
  return stream;
}

std::vector<ResultSet> SqliteConnection::callProcedure(const QString& name, std::vector<Param>& params) {
  settleStream();
  if (!db_) throw DriverError(ado::native::kServerGone, QStringLiteral("08S01"), QStringLiteral("The connection to the database is closed."));
  const Routine routine = FindRoutine(name);
  if (!routine) {
    throw DriverError(2812, QStringLiteral("42000"), QStringLiteral("Could not find stored procedure '%1'.").arg(name));
  }
  try {
    return routine(*this, params);
  } catch (const DriverError&) {
    throw;
  } catch (const std::exception& e) {
    throw DriverError(ado::native::kRaisedError, QStringLiteral("42000"), QString::fromUtf8(e.what()));
  }
}

void SqliteConnection::begin() {
  if (!db_) throw DriverError(ado::native::kServerGone, QStringLiteral("08S01"), QStringLiteral("The connection to the database is closed."));
  run("BEGIN IMMEDIATE", false);
}

void SqliteConnection::commit() {
  if (!db_) throw DriverError(ado::native::kServerGone, QStringLiteral("08S01"), QStringLiteral("The connection to the database is closed."));
  if (sqlite3_get_autocommit(db_)) {
    throw DriverError(3902, QStringLiteral("25000"),
                      QStringLiteral("The transaction was ended by the database engine before the commit."));
  }
  run("COMMIT", false);
}

void SqliteConnection::rollback() {
  if (!db_) throw DriverError(ado::native::kServerGone, QStringLiteral("08S01"), QStringLiteral("The connection to the database is closed."));
  if (sqlite3_get_autocommit(db_)) return;  // the engine already ended it
  run("ROLLBACK", false);
}

vb::Variant SqliteConnection::lastIdentity() { return lastIdentity_; }

std::vector<std::pair<QString, QString>> SqliteConnection::tables() {
  if (!db_) throw DriverError(ado::native::kServerGone, QStringLiteral("08S01"), QStringLiteral("The connection to the database is closed."));
  std::vector<std::pair<QString, QString>> out;
  Statement s;
  ++traffic_.own;
  if (sqlite3_prepare_v2(db_, "SELECT name, type FROM main.sqlite_master WHERE type IN ('table', 'view') ORDER BY name",
                         -1, &s.st, nullptr) != SQLITE_OK) {
    raise(sqlite3_errcode(db_));
  }
  int rc;
  while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0)));
    if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) continue;
    const bool view = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 1)), "view") == 0;
    out.emplace_back(name, view ? QStringLiteral("VIEW") : QStringLiteral("TABLE"));
  }
  if (rc != SQLITE_DONE) raise(rc);
  return out;
}

std::vector<ColumnInfo> SqliteConnection::columns(const QString& table) {
  if (!db_) throw DriverError(ado::native::kServerGone, QStringLiteral("08S01"), QStringLiteral("The connection to the database is closed."));
  forgetSchemaIfStale();
  const TableMeta* m = meta(table);
  return m ? m->columns : std::vector<ColumnInfo>();
}

QStringList SqliteConnection::primaryKey(const QString& table) {
  if (!db_) throw DriverError(ado::native::kServerGone, QStringLiteral("08S01"), QStringLiteral("The connection to the database is closed."));
  forgetSchemaIfStale();
  const TableMeta* m = meta(table);
  return m ? m->primaryKey : QStringList();
}

}  // namespace ado::sqlite
