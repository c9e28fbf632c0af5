#include "platform/ado/postgres/PostgresDriver.h"
#include "platform/ado/NativeErrors.h"

#include <libpq-fe.h>
#include <poll.h>

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <chrono>
#include <cerrno>

#include "platform/ado/postgres_common/Catalog.h"
#include "platform/ado/postgres_common/PgTypes.h"
#include "platform/ado/postgres_common/Procedures.h"
#include "platform/ado/postgres_common/SqlState.h"
#include "platform/ado/postgres_common/SqlText.h"
#include "platform/ado/postgres/PreparedInserts.h"

namespace ado::postgres {

using namespace ado::driver;

void Register() {
  RegisterDriver(QStringLiteral("POSTGRESQL"), [] { return std::make_unique<PostgresConnection>(); });
}

namespace {

struct ResultDeleter {
  void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

void IgnoreNotice(void*, const char*) {}

QString Field(const PGresult* res, int code) {
  const char* v = PQresultErrorField(res, code);
  return v ? QString::fromUtf8(v) : QString();
}

// libpq's connection-phase message: "connection to server at … failed: FATAL:  28P01: password
// authentication failed for user "x"\nLOCATION: …". Returns the SQLSTATE (empty when the message
// carries none) and the message without severity, state and location lines.
QString SplitConnectMessage(const QString& raw, QString* message) {
  static const QRegularExpression kState(
      QStringLiteral("(?:FATAL|ERROR|PANIC):\\s+([0-9A-Z]{5}):\\s+([^\\n]*)"));
  const QRegularExpressionMatch m = kState.match(raw);
  if (m.hasMatch()) {
    *message = m.captured(2).trimmed();
    return m.captured(1);
  }
  QStringList lines;
  for (const QString& line : raw.split(u'\n', Qt::SkipEmptyParts)) {
    if (!line.startsWith(QLatin1String("LOCATION:"))) lines << line.trimmed();
  }
  *message = lines.join(u' ');
  return {};
}

QString StripName(QString part) {
  part = part.trimmed();
  if ((part.startsWith(u'[') && part.endsWith(u']')) || (part.startsWith(u'"') && part.endsWith(u'"'))) {
    part = part.mid(1, part.size() - 2);
  }
  return part;
}

// Last part of a possibly qualified, bracketed table name ("dbo.[V_MV_Cpte]" -> "V_MV_Cpte").
QString BareTableName(const QString& table) {
  QString t = table.trimmed();
  qsizetype dot = -1;
  bool inBracket = false, inQuote = false;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c == u'[' && !inQuote) inBracket = true;
    else if (c == u']' && inBracket) inBracket = false;
    else if (c == u'"' && !inBracket) inQuote = !inQuote;
    else if (c == u'.' && !inBracket && !inQuote) dot = i;
  }
  return StripName(dot >= 0 ? t.mid(dot + 1) : t);
}

}  // namespace

void SplitServer(const QString& server, QString* host, QString* port) {
  QString s = server.trimmed();
  const qsizetype backslash = s.indexOf(u'\\');
  if (backslash >= 0) s = s.left(backslash);
  if (s.startsWith(u'[')) {
    const qsizetype close = s.indexOf(u']');
    if (close > 0) {
      *host = s.mid(1, close - 1);
      const QString rest = s.mid(close + 1);
      if (rest.startsWith(u':') || rest.startsWith(u',')) *port = rest.mid(1);
      return;
    }
  }
  qsizetype sep = s.lastIndexOf(u',');
  if (sep < 0 && s.count(u':') == 1) sep = s.indexOf(u':');
  if (sep >= 0) {
    *host = s.left(sep).trimmed();
    *port = s.mid(sep + 1).trimmed();
  } else {
    *host = s;
  }
}

PostgresConnection::PostgresConnection() = default;

PostgresConnection::~PostgresConnection() { close(); }

namespace {

// One connection attempt; throws the mapped DriverError when the server refuses or is not there.
PGconn* ConnectOnce(const QString& host, const QString& port, const QString& database, const QString& user,
                    const QString& password, const QString& options, int timeout, const QString& server) {
  std::vector<QByteArray> keys, values;
  auto add = [&](const char* k, const QString& v) {
    if (v.isEmpty()) return;
    keys.emplace_back(k);
    values.push_back(v.toUtf8());
  };
  add("host", host);
  add("port", port);
  add("dbname", database);
  add("user", user);
  add("password", password);
  add("application_name", QStringLiteral("QX_CARGAVTA"));
  add("client_encoding", QStringLiteral("UTF8"));
  add("options", options);
  add("keepalives", QStringLiteral("1"));
  add("keepalives_idle", QStringLiteral("30"));
  add("keepalives_interval", QStringLiteral("10"));
  add("keepalives_count", QStringLiteral("3"));
  std::vector<const char*> k, v;
  for (size_t i = 0; i < keys.size(); ++i) {
    k.push_back(keys[i].constData());
    v.push_back(values[i].constData());
  }
  k.push_back(nullptr);
  v.push_back(nullptr);

  PGconn* c = PQconnectStartParams(k.data(), v.data(), 0);
  if (!c) throw DriverError(ado::native::kServerGone, QStringLiteral("08001"), QStringLiteral("Out of memory opening the connection"));
  // Verbose messages carry the server's SQLSTATE, which tells a wrong password or an unknown
  // database from an unreachable server.
  PQsetErrorVerbosity(c, PQERRORS_VERBOSE);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout);
  PostgresPollingStatusType st = PQstatus(c) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
  bool timedOut = false;
  while (st != PGRES_POLLING_OK && st != PGRES_POLLING_FAILED) {
    pollfd pfd{};
    pfd.fd = PQsocket(c);
    pfd.events = st == PGRES_POLLING_READING ? POLLIN : POLLOUT;
    int waitMs = -1;
    if (timeout > 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        timedOut = true;
        break;
      }
      waitMs = static_cast<int>(left.count());
    }
    const int r = ::poll(&pfd, 1, waitMs);
    if (r < 0 && errno == EINTR) continue;
    if (r == 0) {
      timedOut = true;
      break;
    }
    st = PQconnectPoll(c);
  }
  if (st == PGRES_POLLING_OK) return c;
  QString message;
  const QString state = timedOut ? QString() : SplitConnectMessage(QString::fromUtf8(PQerrorMessage(c)), &message);
  PQfinish(c);
  if (timedOut) {
    throw DriverError(ado::native::kServerGone, QStringLiteral("HYT01"), QStringLiteral("Login timeout expired connecting to %1").arg(server),
                      QStringLiteral("08001"));
  }
  if (!state.isEmpty() && !IsConnectionLostState(state)) {
    const MappedState m = MapSqlState(state);
    throw DriverError(m.native, m.odbcState, message, state);
  }
  if (message.contains(QLatin1String("password"))) {
    throw DriverError(ado::native::kLoginFailed, QStringLiteral("28000"), message, QStringLiteral("28P01"));
  }
  throw DriverError(ado::native::kServerGone, QStringLiteral("08001"), message, state.isEmpty() ? QStringLiteral("08001") : state);
}

}  // namespace

void PostgresConnection::open(const ConnectionParams& params) {
  close();
  QString host, port;
  SplitServer(params.server, &host, &port);
  QString options = QStringLiteral(
      "-c DateStyle=ISO,DMY -c standard_conforming_strings=on -c client_min_messages=warning");
  options += QStringLiteral(" -c statement_timeout=%1").arg(qint64(commandTimeout_) * 1000);
  // Unquoted names are folded to lower case by PostgreSQL, while the suite writes them as on SQL
  // Server ("Database =Gestion"): a name the server does not know is tried again in lower case.
  QString database = params.database, user = params.user;
  PGconn* c = nullptr;
  for (int attempt = 0; !c; ++attempt) {
    try {
      c = ConnectOnce(host, port, database, user, params.password, options, params.timeoutSeconds, params.server);
    } catch (const DriverError& e) {
      if (attempt < 2 && e.engineCode == QLatin1String("3D000") && database != database.toLower()) {
        database = database.toLower();
      } else if (attempt < 2 && e.engineCode == QLatin1String("28000") && user != user.toLower()) {
        user = user.toLower();
      } else {
        throw;
      }
    }
  }
  PQsetErrorVerbosity(c, PQERRORS_DEFAULT);
  PQsetNoticeProcessor(c, IgnoreNotice, nullptr);
  conn_ = c;
  lostWords_.clear();
  appliedTimeout_ = commandTimeout_;
  timeoutSetInTxn_ = false;
  failed_.reset();
  sawInsert_ = false;
  lastInsertTable_.clear();
  forgetSchema();
  // A new session holds no prepared statement.
  preparedInserts_.clear();
  preparedParameters_ = 0;
  dropPrepared_ = false;
  keptReads_.clear();
  seenReads_.Clear();
}

void PostgresConnection::forgetSchema() {
  tableMeta_.clear();
  bareUniqueIndexes_.clear();
  uniqueIndexesStale_ = true;
  columnsByTable_.clear();
  primaryKeyByTable_.clear();
  tables_.reset();
  // A prepared INSERT keeps the parameter types of the columns it was prepared for, a kept read
  // the columns it answered with.
  if (!preparedInserts_.isEmpty() || !keptReads_.isEmpty()) dropPrepared_ = true;
  keptReads_.clear();
}

void PostgresConnection::countSent(int statements) {
  ++traffic_.roundTrips;
  (ownDepth_ > 0 ? traffic_.own : traffic_.statements) += statements;
}

void PostgresConnection::close() {
  settleStream();
  if (conn_) {
    PQfinish(conn_);
    conn_ = nullptr;
  }
  failed_.reset();
}

bool PostgresConnection::isOpen() const { return conn_ && PQstatus(conn_) == CONNECTION_OK; }

int PostgresConnection::backendPid() const { return conn_ ? PQbackendPID(conn_) : 0; }

bool PostgresConnection::inFailedTransaction() const {
  return conn_ && PQtransactionStatus(conn_) == PQTRANS_INERROR;
}

bool PostgresConnection::ping() {
  settleStream();
  if (!conn_ || PQstatus(conn_) != CONNECTION_OK) return false;
  OwnStatements own(this);
  countSent();
  Result r(PQexec(conn_, "SELECT 1"));
  if (!r) return false;
  // Inside a failed transaction the server refuses the query but is there.
  return PQstatus(conn_) == CONNECTION_OK;
}

void PostgresConnection::requireOpen() const {
  if (!conn_) throw DriverError(ado::native::kServerGone, QStringLiteral("08003"), QStringLiteral("The connection is closed"),
                                QStringLiteral("08003"));
}

QString PostgresConnection::lostWords(const QString& message) {
  // Once libpq has found the connection gone, it says no more than "no connection to the
  // server": the words it found it with (a statement whose failure was not reported, a catalogue
  // read) are the ones told.
  if (message.isEmpty() || message == QLatin1String("no connection to the server")) {
    return lostWords_.isEmpty() ? message : lostWords_;
  }
  if (lostWords_.isEmpty()) lostWords_ = message;
  return message;
}

void PostgresConnection::raiseConnectionLost(const QString& what) {
  QString message = what.trimmed();
  if (message.isEmpty() && conn_) message = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
  message = lostWords(message);
  if (message.isEmpty()) message = QStringLiteral("The connection to the server was lost");
  failed_.reset();
  throw DriverError(ado::native::kServerGone, QStringLiteral("08S01"), message, QStringLiteral("08006"));
}

DriverError PostgresConnection::errorFrom(PGresult* res) {
  const QString state = Field(res, PG_DIAG_SQLSTATE);
  QString message = Field(res, PG_DIAG_MESSAGE_PRIMARY);
  if (message.isEmpty()) message = WithoutRowDetail(state, QString::fromUtf8(PQresultErrorMessage(res)).trimmed());
  // The table of a refused row, where the server's message names only its constraint (a
  // duplicate key): named as SQL Server names it, so that the operator is told which table.
  const QString table = Field(res, PG_DIAG_TABLE_NAME);
  if (!table.isEmpty() && !message.contains(QLatin1Char('"') + table + QLatin1Char('"'))) {
    message += QStringLiteral(" in object '%1'").arg(table);
  }
  const QString detail = Field(res, PG_DIAG_MESSAGE_DETAIL);
  if (!detail.isEmpty() && !DetailIsTheRow(state)) message += QStringLiteral(". ") + detail;
  if (PQstatus(conn_) == CONNECTION_BAD || (state.isEmpty() && PQresultStatus(res) == PGRES_FATAL_ERROR) ||
      IsConnectionLostState(state)) {
    return DriverError(ado::native::kServerGone, QStringLiteral("08S01"), lostWords(message),
                       state.isEmpty() ? QStringLiteral("08006") : state);
  }
  if (state == QLatin1String("25P02") && failed_) return *failed_;
  const MappedState m = MapServerError(state, Field(res, PG_DIAG_CONSTRAINT_NAME), [this](const QString& constraint) {
    if (uniqueIndexesStale_ && PQtransactionStatus(conn_) == PQTRANS_IDLE) loadUniqueIndexes();
    return bareUniqueIndexes_.contains(constraint);
  }, &message);
  return DriverError(m.native, m.odbcState, message, state);
}

void PostgresConnection::raiseFrom(PGresult* res) {
  Result owned(res);
  DriverError e = errorFrom(res);
  if (e.connectionLost()) failed_.reset();
  else if (!failed_ && PQtransactionStatus(conn_) == PQTRANS_INERROR) failed_ = e;
  throw e;
}

PGresult* PostgresConnection::run(const QByteArray& sql, int nParams, const unsigned* types,
                                  const char* const* values, const int* lengths, const int* formats,
                                  bool simple) {
  // The simple protocol takes one message where the extended one takes five; it is used only for
  // texts known to hold one statement (the extended protocol refuses a second one by itself).
  countSent();
  PGresult* res = simple ? PQexec(conn_, sql.constData())
                         : PQexecParams(conn_, sql.constData(), nParams, types, values, lengths, formats, 0);
  if (!res) raiseConnectionLost(QString());
  const ExecStatusType st = PQresultStatus(res);
  if ((st == PGRES_FATAL_ERROR || st == PGRES_BAD_RESPONSE) && PQstatus(conn_) == CONNECTION_BAD) {
    QString message = Field(res, PG_DIAG_MESSAGE_PRIMARY);
    if (message.isEmpty()) message = QString::fromUtf8(PQresultErrorMessage(res));
    PQclear(res);
    raiseConnectionLost(message);
  }
  return res;
}

void PostgresConnection::runCommand(const char* sql) {
  PGresult* res = run(QByteArray(sql), 0, nullptr, nullptr, nullptr, nullptr, true);
  const ExecStatusType st = PQresultStatus(res);
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) raiseFrom(res);
  PQclear(res);
}

void PostgresConnection::applyTimeout() { applyTimeoutOf(commandTimeout_); }

void PostgresConnection::applyTimeoutOf(int seconds) {
  if (appliedTimeout_ == seconds) return;
  const PGTransactionStatusType ts = PQtransactionStatus(conn_);
  if (ts == PQTRANS_INERROR) return;
  const QByteArray sql = "SET statement_timeout = " + QByteArray::number(qint64(seconds) * 1000);
  OwnStatements own(this);
  runCommand(sql.constData());
  appliedTimeout_ = seconds;
  // A SET inside a transaction is undone by its ROLLBACK.
  if (ts == PQTRANS_INTRANS) timeoutSetInTxn_ = true;
}

void PostgresConnection::setCommandTimeout(int seconds) { commandTimeout_ = seconds < 0 ? 0 : seconds; }

QString PostgresConnection::currentDatabase() { return conn_ ? QString::fromUtf8(PQdb(conn_)) : QString(); }

namespace {

// A statement's parameters in libpq's form: the text with its "?" numbered $1…, and the type,
// value, length and format of each. A value of an output-only parameter goes as Null.
struct PgParams {
  QByteArray text;
  std::vector<Oid> types;
  std::vector<QByteArray> data;
  std::vector<const char*> values;
  std::vector<int> lengths, formats;
};

PgParams BindParams(const QString& sql, const std::vector<Param*>& bound) {
  PgParams out;
  if (bound.empty()) {
    out.text = sql.toUtf8();
    return out;
  }
  int count = 0;
  out.text = sqltext::NumberPlaceholders(sql, &count).toUtf8();
  if (count != static_cast<int>(bound.size())) {
    throw DriverError(0, QStringLiteral("07002"),
                      QStringLiteral("The statement has %1 parameter markers and %2 values were given")
                          .arg(count)
                          .arg(bound.size()),
                      QStringLiteral("07002"));
  }
  // Reserved so that the values' pointers into data stay put.
  out.data.reserve(bound.size());
  for (Param* p : bound) {
    Oid t = ParamType(p->type);
    if (std::holds_alternative<QByteArray>(p->value.Raw()) && t == 0) t = oid::Bytea;
    bool isNull = false;
    int format = 0;
    out.data.push_back(p->direction == 2 ? QByteArray() : RenderParam(p->value, t, &isNull, &format));
    if (p->direction == 2) isNull = true;
    out.types.push_back(t);
    out.values.push_back(isNull ? nullptr : out.data.back().constData());
    out.lengths.push_back(static_cast<int>(out.data.back().size()));
    out.formats.push_back(format);
  }
  return out;
}

// Output parameters of a statement that returns them as its row (RETURNING, a function).
void TakeOutputs(const ResultSet& rs, const std::vector<Param*>& bound) {
  if (bound.empty() || !rs.returnsRows() || rs.rows.empty()) return;
  size_t col = 0;
  for (Param* p : bound) {
    if ((p->direction == 2 || p->direction == 3) && col < static_cast<size_t>(rs.columns.size())) p->value = rs.rows[0][col++];
  }
}

}  // namespace

namespace {

// The reads a session keeps prepared, at most, and the size of their texts (the server's plans
// grow with them).
constexpr int kKeptReads = 200;
constexpr qsizetype kKeptBytes = 2 * 1024 * 1024;

// A read that may be kept prepared: one SELECT that makes nothing (no SELECT ... INTO; a text
// that merely mentions the word goes as it is).
bool IsKeepableRead(const QString& sql) {
  return sqltext::FirstKeyword(sql) == QLatin1String("SELECT") && !sql.contains(QLatin1String("INTO"), Qt::CaseInsensitive);
}

// A pipeline's results read and dropped up to its synchronisation. Each piece's results end with
// a null; two in a row mean that nothing more comes.
void SkipToSync(PGconn* c) {
  for (int nulls = 0; nulls < 2;) {
    PGresult* r = PQgetResult(c);
    if (!r) {
      ++nulls;
      continue;
    }
    nulls = 0;
    const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
    PQclear(r);
    if (sync) break;
  }
}

// The server's answer to a kept read that it no longer holds (26000), or whose result changed
// shape since it was prepared (0A000): nothing ran.
bool IsKeptReadGone(const QString& state) {
  return state == QLatin1String("26000") || state == QLatin1String("0A000");
}

}  // namespace

qsizetype PostgresConnection::keptBytes() const {
  qsizetype n = 0;
  for (auto k = keptReads_.cbegin(); k != keptReads_.cend(); ++k) n += k.key().size();
  return n;
}

PostgresConnection::ReadPlan PostgresConnection::planRead(const QByteArray& text) {
  ReadPlan plan;
  if (const auto it = keptReads_.find(text); it != keptReads_.end()) {
    it->used = ++preparedClock_;
    plan.kind = ReadPlan::Kept;
    plan.name = it->name;
    return plan;
  }
  if (text.size() > kKeptBytes / 8) return plan;  // too large to be kept
  if (!seenReads_.Again(text)) return plan;
  // Beyond the count or the size, the least used goes, dropped on the server in the same message.
  if (keptReads_.size() >= kKeptReads || keptBytes() + text.size() > kKeptBytes) {
    auto oldest = keptReads_.begin();
    for (auto k = keptReads_.begin(); k != keptReads_.end(); ++k) {
      if (k->used < oldest->used) oldest = k;
    }
    if (oldest != keptReads_.end()) {
      plan.dropFirst = oldest->name;
      keptReads_.erase(oldest);
    }
  }
  plan.kind = ReadPlan::Prepare;
  plan.name = "qx_read_" + QByteArray::number(++keptSerial_);
  return plan;
}

PGresult* PostgresConnection::runKeptRead(const QByteArray& text, const ReadPlan& plan) {
  const auto lost = [this](PGresult* r) {
    if (PQstatus(conn_) != CONNECTION_BAD) return;
    QString message = r ? Field(r, PG_DIAG_MESSAGE_PRIMARY) : QString();
    if (r && message.isEmpty()) message = QString::fromUtf8(PQresultErrorMessage(r));
    if (r) PQclear(r);
    raiseConnectionLost(message);
  };
  if (plan.kind == ReadPlan::Kept) {
    countSent();
    PGresult* r = PQexecPrepared(conn_, plan.name.constData(), 0, nullptr, nullptr, nullptr, 0);
    if (!r) raiseConnectionLost(QString());
    if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK) {
      lost(r);
      const QString state = Field(r, PG_DIAG_SQLSTATE);
      if (IsKeptReadGone(state)) {
        PQclear(r);
        keptReads_.remove(text);
        // A statement whose columns changed is still there: it goes too.
        if (state == QLatin1String("0A000")) {
          OwnStatements own(this);
          runCommand(("DEALLOCATE " + plan.name).constData());
        }
        return nullptr;
      }
    }
    return r;
  }
  // Prepared and run in one message: (the least used one dropped,) the text prepared under its
  // name, run, and one synchronisation.
  if (!PQenterPipelineMode(conn_)) return nullptr;
  countSent();
  std::vector<int> kinds;  // 0 the drop, 1 the preparation, 2 the execution
  bool sent = true;
  if (!plan.dropFirst.isEmpty()) {
    sent = PQsendQueryParams(conn_, ("DEALLOCATE " + plan.dropFirst).constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
    kinds.push_back(0);
  }
  sent = sent && PQsendPrepare(conn_, plan.name.constData(), text.constData(), 0, nullptr);
  kinds.push_back(1);
  sent = sent && PQsendQueryPrepared(conn_, plan.name.constData(), 0, nullptr, nullptr, nullptr, 0);
  kinds.push_back(2);
  sent = sent && PQpipelineSync(conn_);
  PGresult* prepared = nullptr;
  PGresult* answer = nullptr;
  if (sent) {
    for (const int kind : kinds) {
      PGresult* r = PQgetResult(conn_);
      if (!r) break;
      if (kind == 1) prepared = r;
      else if (kind == 2) answer = r;
      else PQclear(r);
      while (PGresult* more = PQgetResult(conn_)) PQclear(more);
    }
    SkipToSync(conn_);
  }
  PQexitPipelineMode(conn_);
  const bool preparedOk = prepared && PQresultStatus(prepared) == PGRES_COMMAND_OK;
  if (prepared) PQclear(prepared);
  if (!preparedOk || !answer || PQresultStatus(answer) == PGRES_PIPELINE_ABORTED) {
    // Not prepared (the text is wrong, or the connection went): the text itself gives the answer.
    if (answer) PQclear(answer);
    lost(nullptr);
    return nullptr;
  }
  keptReads_.insert(text, {plan.name, ++preparedClock_});
  if (PQresultStatus(answer) != PGRES_TUPLES_OK && PQresultStatus(answer) != PGRES_COMMAND_OK) lost(answer);
  return answer;
}

ResultSet PostgresConnection::execute(const QString& sql, std::vector<Param>* params) {
  settleStream();
  requireOpen();
  applyTimeout();

  std::vector<Param*> bound;
  if (params) {
    for (Param& p : *params) {
      if (p.direction != 4) bound.push_back(&p);
    }
  }
  const PgParams pg = BindParams(sql, bound);
  const bool simple = bound.empty() && sqltext::IsSingleStatement(sql);
  PGresult* res = nullptr;
  if (simple && PQtransactionStatus(conn_) == PQTRANS_IDLE && IsKeepableRead(sql)) {
    const ReadPlan plan = planRead(pg.text);
    if (plan.kind != ReadPlan::None) res = runKeptRead(pg.text, plan);
  }
  if (!res) {
    res = run(pg.text, static_cast<int>(pg.types.size()), pg.types.data(), pg.values.data(), pg.lengths.data(),
              pg.formats.data(), simple);
  }
  const ExecStatusType st = PQresultStatus(res);
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY) raiseFrom(res);
  Result owned(res);

  const QString keyword = sqltext::FirstKeyword(sql);
  noteTransactionState(res, keyword);
  afterStatement(sql, keyword);
  ResultSet rs = readResult(res);
  TakeOutputs(rs, bound);
  return rs;
}

void PostgresConnection::noteTransactionState(PGresult* res, const QString& keyword) {
  if (PQtransactionStatus(conn_) == PQTRANS_IDLE) {
    failed_.reset();
    if (timeoutSetInTxn_) {
      appliedTimeout_ = -1;
      timeoutSetInTxn_ = false;
    }
  }
  // The server answers the COMMIT of a failed transaction by rolling it back.
  if ((keyword == QLatin1String("COMMIT") || keyword == QLatin1String("END")) &&
      qstrcmp(PQcmdStatus(res), "ROLLBACK") == 0) {
    throw DriverError(ado::native::kTransactionDoomed, QStringLiteral("25000"),
                      QStringLiteral("The transaction was rolled back, not committed: a statement in it failed"),
                      QStringLiteral("25P02"));
  }
}

void PostgresConnection::afterStatement(const QString& sql, const QString& keyword) {
  if (sqltext::ChangesSchema(keyword)) forgetSchema();
  if (keyword == QLatin1String("INSERT")) {
    sawInsert_ = true;
    lastInsertTable_ = sqltext::InsertTarget(sql);
  }
}

void PostgresConnection::executeBatch(std::vector<BatchStatement>& statements, BatchOutcome& out) {
  settleStream();
  requireOpen();
  // Statements with parameters, and texts that could hold more than one statement (whose results
  // would not be told apart), go one by one.
  bool reads = PQtransactionStatus(conn_) == PQTRANS_IDLE;
  for (const BatchStatement& s : statements) {
    if (!s.params.empty() || !sqltext::IsSingleStatement(s.sql)) {
      DriverConnection::executeBatch(statements, out);
      return;
    }
    reads = reads && IsKeepableRead(s.sql);
  }
  try {
    applyTimeout();
  } catch (const DriverError& e) {
    out.error = e;
    return;
  }
  runBatch(statements, out, reads);
  // A kept read the server no longer holds, or whose columns changed under it (another session
  // changed the table), fails before anything of the batch is done: the batch goes again with
  // its texts, and the reads kept until then are dropped.
  if (out.error && keptReadsFailed_ && PQtransactionStatus(conn_) == PQTRANS_IDLE) {
    keptReadsFailed_ = false;
    try {
      OwnStatements own(this);
      runCommand("DEALLOCATE ALL");
    } catch (const DriverError& e) {
      out.error = e;
      return;
    }
    preparedInserts_.clear();
    preparedParameters_ = 0;
    keptReads_.clear();
    seenReads_.Clear();
    dropPrepared_ = false;
    out = BatchOutcome{};
    runBatch(statements, out, false);
  }
  keptReadsFailed_ = false;
}

void PostgresConnection::beginThenBatch(std::vector<BatchStatement>& statements, BatchOutcome& out) {
  settleStream();
  requireOpen();
  // The look-up of the bare unique indexes rides with a BEGIN of its own (begin()), and
  // statements that go one by one are no batch.
  bool together = !uniqueIndexesStale_ && PQtransactionStatus(conn_) == PQTRANS_IDLE;
  for (const BatchStatement& s : statements) together = together && s.params.empty() && sqltext::IsSingleStatement(s.sql);
  if (!together) {
    DriverConnection::beginThenBatch(statements, out);
    return;
  }
  try {
    applyTimeout();
  } catch (const DriverError& e) {
    out.error = e;
    out.notBegun = true;
    return;
  }
  failed_.reset();
  runBatch(statements, out, false, true);
}

void PostgresConnection::runBatch(std::vector<BatchStatement>& statements, BatchOutcome& out, bool keepReads,
                                  bool begin) {
  BatchText batch = batchText(statements, keepReads);
  if (begin) {
    Piece p;
    p.kind = Piece::Statement;
    p.sql = "BEGIN";
    p.owner = -1;
    batch.pieces.insert(batch.pieces.begin(), std::move(p));
  }
  countSent(static_cast<int>(statements.size()) + (begin ? 1 : 0));
  std::vector<Result> results;
  results.reserve(batch.pieces.size());
  if (!batch.prepared) {
    QByteArray text;
    qsizetype size = 0;
    for (const Piece& p : batch.pieces) size += p.sql.size() + 3;
    text.reserve(size);
    for (const Piece& p : batch.pieces) {
      // A line break on each side: a comment at a statement's end cannot swallow the separator.
      if (!text.isEmpty()) text += "\n;\n";
      text += p.sql;
    }
    if (PQsendQuery(conn_, text.constData())) {
      while (PGresult* r = PQgetResult(conn_)) results.emplace_back(r);
    }
  } else if (PQenterPipelineMode(conn_)) {
    // Every piece sent, then one synchronisation: one round trip. The server runs them in turn;
    // after one fails it skips the rest (each answered as aborted) up to the synchronisation.
    bool sent = true;
    for (const Piece& p : batch.pieces) {
      if (p.kind == Piece::Statement) {
        sent = PQsendQueryParams(conn_, p.sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
      } else if (p.kind == Piece::Prepare) {
        sent = PQsendPrepare(conn_, p.name.constData(), p.sql.constData(), static_cast<int>(p.types.size()),
                             reinterpret_cast<const Oid*>(p.types.data()));
      } else {
        std::vector<const char*> values(p.values.size());
        for (size_t v = 0; v < values.size(); ++v) values[v] = p.nulls[v] ? nullptr : p.values[v].constData();
        sent = PQsendQueryPrepared(conn_, p.sql.constData(), static_cast<int>(values.size()), values.data(), nullptr,
                                   nullptr, 0);
      }
      if (!sent) break;
    }
    if (sent && PQpipelineSync(conn_)) {
      // The parameters are in libpq's buffer now: they are let go while the server runs the
      // statements, rather than after their answers (a long insert's are thousands of values).
      for (Piece& p : batch.pieces) {
        std::vector<QByteArray>().swap(p.values);
        std::vector<char>().swap(p.nulls);
      }
      bool stop = false;
      for (size_t j = 0; j < batch.pieces.size() && !stop; ++j) {
        PGresult* r = PQgetResult(conn_);
        if (!r) break;
        if (PQresultStatus(r) == PGRES_PIPELINE_ABORTED) {
          PQclear(r);
          stop = true;
        } else {
          results.emplace_back(r);
          const ExecStatusType st = PQresultStatus(r);
          stop = st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY;
        }
        // The end of this piece's results.
        while (PGresult* more = PQgetResult(conn_)) PQclear(more);
      }
      // The rest (the pieces the failure skipped) up to the synchronisation.
      SkipToSync(conn_);
    }
    PQexitPipelineMode(conn_);
  }
  for (size_t j = 0; j < results.size() && j < batch.pieces.size(); ++j) {
    PGresult* r = results[j].get();
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY) {
      // A statement the driver added fails as the batch's statement it prepares would have.
      DriverError e = errorFrom(r);
      out.notBegun = begin && j == 0;
      keptReadsFailed_ = batch.keptReads && batch.pieces[j].kind == Piece::Execute && IsKeptReadGone(e.engineCode);
      if (e.connectionLost()) failed_.reset();
      else if (!failed_ && PQtransactionStatus(conn_) == PQTRANS_INERROR) failed_ = e;
      out.error = e;
      return;
    }
    const Piece& piece = batch.pieces[j];
    if (piece.onSuccess) piece.onSuccess();
    if (piece.owner < 0) continue;
    afterStatement(statements[piece.owner].sql, sqltext::FirstKeyword(statements[piece.owner].sql));
    out.results.push_back(readResult(r));
  }
  if (out.results.size() < statements.size()) {
    // Nothing answered: the BEGIN did not run either.
    out.notBegun = begin && results.empty();
    QString message = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
    if (PQstatus(conn_) == CONNECTION_BAD || message.isEmpty()) {
      failed_.reset();
      message = lostWords(message);
      if (message.isEmpty()) message = QStringLiteral("The connection to the server was lost");
      out.error = DriverError(ado::native::kServerGone, QStringLiteral("08S01"), message, QStringLiteral("08006"));
    } else {
      out.error = DriverError(0, QStringLiteral("HY000"), message);
    }
  }
}

namespace {

// An INSERT of at least so many rows is executed as prepared (PreparedInserts.h); a shorter one
// spends little on its plan.
constexpr int kPreparedMinRows = 10;
// The parameters of all the INSERTs a session keeps prepared, at most.
constexpr int kPreparedBudget = 20000;

}  // namespace

std::optional<PostgresConnection::BoundInsert> PostgresConnection::BindInsert(const QString& sql) {
  const std::optional<prepared::Insert> ins = prepared::Parameterise(sql, kPreparedMinRows);
  if (!ins) return std::nullopt;
  const size_t parameters = ins->values.size();
  BoundInsert b;
  b.text = ins->text;
  b.types.assign(parameters, 0);
  b.values.resize(parameters);
  b.nulls.assign(parameters, 0);
  b.key.reserve(ins->text.size() + static_cast<qsizetype>(parameters) + 1);
  b.key += ins->text;
  b.key += QLatin1Char('|');
  for (size_t v = 0; v < parameters; ++v) {
    const prepared::Value& x = ins->values[v];
    // A number goes as a parameter of its literal's type.
    const auto number = [&](unsigned type, char kind) {
      b.types[v] = type;
      b.values[v] = x.text.toLatin1();
      b.key += QLatin1Char(kind);
    };
    switch (x.kind) {
      case prepared::Value::Text:
        b.values[v] = x.doubledQuotes ? x.text.toString().replace(QStringLiteral("''"), QStringLiteral("'")).toUtf8()
                                      : x.text.toUtf8();
        b.key += QLatin1Char('t');
        break;
      case prepared::Value::Null:
        b.nulls[v] = 1;
        b.key += QLatin1Char('t');
        break;
      case prepared::Value::Integer:
        number(oid::Int4, 'i');
        break;
      case prepared::Value::BigInteger:
        number(oid::Int8, 'l');
        break;
      case prepared::Value::Number:
        number(oid::Numeric, 'n');
        break;
    }
  }
  return b;
}

void PostgresConnection::prepareTexts(const std::vector<QString>& sqls) {
  settleStream();
  readyInserts_.clear();
  for (const QString& sql : sqls) {
    if (readyInserts_.contains(sql)) continue;
    if (std::optional<BoundInsert> b = BindInsert(sql)) readyInserts_.insert(sql, std::move(*b));
  }
}

void PostgresConnection::moveTexts(const QString& from, const QString& to, bool alone) {
  if (readyInserts_.isEmpty()) return;
  const QByteArray fromUtf8 = from.toUtf8();
  QHash<QString, BoundInsert> moved;
  moved.reserve(readyInserts_.size());
  for (auto it = readyInserts_.begin(); it != readyInserts_.end(); ++it) {
    QString sql = it.key();
    BoundInsert b = std::move(it.value());
    const int n = ReplaceText(sql, from, to, alone);
    if (n > 0) {
      // Every place is in a quoted value (the statement's own text holds no value, and a number
      // that changes may change its parameter's type): the values are replaced one by one.
      QString text = b.text;
      if (ReplaceText(text, from, to, alone) != 0) continue;
      int inValues = 0;
      bool sure = true;
      for (size_t v = 0; v < b.values.size() && sure; ++v) {
        if (b.nulls[v] || !b.values[v].contains(fromUtf8)) continue;
        if (b.types[v] != 0) {
          sure = false;
          break;
        }
        QString value = QString::fromUtf8(b.values[v]);
        inValues += ReplaceText(value, from, to, alone);
        b.values[v] = value.toUtf8();
      }
      if (!sure || inValues != n) continue;
    }
    moved.insert(sql, std::move(b));
  }
  readyInserts_ = std::move(moved);
}

PostgresConnection::BatchText PostgresConnection::batchText(const std::vector<BatchStatement>& statements,
                                                            bool keepReads) {
  BatchText b;
  b.pieces.reserve(statements.size() + 4);
  const auto add = [&b](Piece::Kind kind, QByteArray sql, int owner) -> Piece& {
    Piece& p = b.pieces.emplace_back();
    p.kind = kind;
    p.sql = std::move(sql);
    p.owner = owner;
    return p;
  };
  QHash<QString, QByteArray> preparedHere;  // prepared earlier in this batch, by text and types
  bool genericPlan = false;                 // the batch asks for the prepared INSERTs' generic plan
  for (size_t k = 0; k < statements.size(); ++k) {
    const int owner = static_cast<int>(k);
    std::optional<BoundInsert> ins;
    if (!keepReads) {
      const auto ready = readyInserts_.isEmpty() ? readyInserts_.end() : readyInserts_.find(statements[k].sql);
      if (ready != readyInserts_.end()) {
        ins = std::move(*ready);
        readyInserts_.erase(ready);
      } else {
        ins = BindInsert(statements[k].sql);
      }
    }
    if (!ins) {
      QByteArray text = statements[k].sql.toUtf8();
      const ReadPlan plan = keepReads ? planRead(text) : ReadPlan{};
      if (plan.kind == ReadPlan::None) {
        add(Piece::Statement, std::move(text), owner);
        continue;
      }
      b.prepared = b.keptReads = true;
      if (plan.kind == ReadPlan::Prepare) {
        if (!plan.dropFirst.isEmpty()) add(Piece::Statement, "DEALLOCATE " + plan.dropFirst, -1);
        Piece& p = add(Piece::Prepare, text, -1);
        p.name = plan.name;
        p.onSuccess = [this, text, name = plan.name] { keptReads_.insert(text, {name, ++preparedClock_}); };
      }
      add(Piece::Execute, plan.name, owner);
      continue;
    }
    if (dropPrepared_) {
      // Should it not run, the statements it drops are no longer named here either.
      preparedInserts_.clear();
      preparedParameters_ = 0;
      keptReads_.clear();
      dropPrepared_ = false;
      add(Piece::Statement, "DEALLOCATE ALL", -1);
    }
    // The statement's one generic plan, whose conversions run with the rows, rather than a
    // plan of its values made at each execution (which evaluates them all first).
    if (!genericPlan) {
      add(Piece::Statement, "SET LOCAL plan_cache_mode = force_generic_plan", -1);
      genericPlan = b.prepared = true;
    }
    const int parameters = static_cast<int>(ins->values.size());
    const QString& key = ins->key;
    std::vector<unsigned>& types = ins->types;
    std::vector<QByteArray>& values = ins->values;
    std::vector<char>& nulls = ins->nulls;
    QByteArray name;
    if (const auto here = preparedHere.constFind(key); here != preparedHere.constEnd()) {
      name = *here;
    } else if (auto it = preparedInserts_.find(key); it != preparedInserts_.end()) {
      it->used = ++preparedClock_;
      name = it->name;
    } else {
      while (!preparedInserts_.isEmpty() && preparedParameters_ + parameters > kPreparedBudget) {
        auto oldest = preparedInserts_.begin();
        for (auto p = preparedInserts_.begin(); p != preparedInserts_.end(); ++p) {
          if (p->used < oldest->used) oldest = p;
        }
        add(Piece::Statement, "DEALLOCATE " + oldest->name, -1);
        preparedParameters_ -= oldest->parameters;
        preparedInserts_.erase(oldest);
      }
      name = "qx_insert_" + QByteArray::number(++preparedSerial_);
      Piece& p = add(Piece::Prepare, ins->text.toUtf8(), -1);
      p.name = name;
      p.types = std::move(types);
      p.onSuccess = [this, key, name, parameters] {
        preparedInserts_.insert(key, {name, parameters, ++preparedClock_});
        preparedParameters_ += parameters;
      };
      preparedHere.insert(key, name);
    }
    Piece& e = add(Piece::Execute, name, owner);
    e.values = std::move(values);
    e.nulls = std::move(nulls);
  }
  return b;
}

namespace {

// A bit column holds a smallint 0 or 1.
vb::Variant BitValue(const char* text) { return vb::Variant(!(text[0] == '0' && text[1] == '\0')); }

}  // namespace

Columns PostgresConnection::describeResult(const PGresult* res, std::vector<ValueKind>& kinds, std::vector<char>& bits) {
  const int nf = PQnfields(res);
  kinds.assign(static_cast<size_t>(nf), ValueKind::Text);
  bits.assign(static_cast<size_t>(nf), 0);
  Columns columns;
  columns.resize(nf);
  std::vector<unsigned> unseen;
  for (int c = 0; c < nf; ++c) {
    const TypeMapping m = MapType(PQftype(res, c), PQfmod(res, c));
    ColumnInfo& col = columns[c];
    col.name = QString::fromUtf8(PQfname(res, c));
    col.type = m.adoType;
    col.definedSize = m.definedSize;
    col.precision = m.precision;
    col.scale = m.scale;
    kinds[c] = m.kind;
    const Oid table = PQftable(res, c);
    if (table != 0 && !tableMeta_.contains(table) &&
        std::find(unseen.begin(), unseen.end(), table) == unseen.end()) {
      unseen.push_back(table);
    }
  }
  if (!unseen.empty()) loadTableMeta(unseen);
  for (int c = 0; c < nf; ++c) {
    const Oid table = PQftable(res, c);
    const auto it = tableMeta_.constFind(table);
    if (table == 0 || it == tableMeta_.constEnd()) continue;
    ColumnInfo& col = columns[c];
    col.baseTable = it->name;
    const auto ct = it->columns.constFind(PQftablecol(res, c));
    if (ct != it->columns.constEnd()) {
      col.baseColumn = ct->name;
      col.nullable = !ct->notNull;
      col.autoIncrement = ct->identity;
      if (ct->length > 0) catalog::ReadAsLimitedVarchar(col, ct->length);
      if (ct->bit && col.type == adSmallInt) {
        catalog::ReadAsBit(col);
        bits[c] = 1;
      }
    }
  }
  return columns;
}

ResultSet PostgresConnection::readResult(PGresult* res) {
  ResultSet rs;
  const char* tuples = PQcmdTuples(res);
  const bool isSelect = qstrncmp(PQcmdStatus(res), "SELECT", 6) == 0;
  if (tuples && *tuples && !isSelect) rs.rowsAffected = QByteArray(tuples).toLongLong();
  if (PQresultStatus(res) != PGRES_TUPLES_OK) return rs;

  const int nf = PQnfields(res);
  std::vector<ValueKind> kinds;
  std::vector<char> bits;
  rs.columns = describeResult(res, kinds, bits);

  const int nr = PQntuples(res);
  rs.rows.resize(nr);
  for (int r = 0; r < nr; ++r) {
    Values& row = rs.rows[static_cast<size_t>(r)];
    row.reserve(nf);
    for (int c = 0; c < nf; ++c) {
      if (PQgetisnull(res, r, c)) {
        row.push_back(vb::Variant::Null());
      } else {
        row.push_back(bits[c] ? BitValue(PQgetvalue(res, r, c))
                              : ParseValue(kinds[c], PQgetvalue(res, r, c), PQgetlength(res, r, c)));
      }
    }
  }
  return rs;
}

// ---- streams

class PostgresConnection::Stream final : public RowStream {
 public:
  Stream(PostgresConnection* c, std::vector<ValueKind> kinds, std::vector<char> bits)
      : c_(c), kinds_(std::move(kinds)), bits_(std::move(bits)) {}
  ~Stream() override { release(); }

 protected:
  bool fetch(Values& row) override {
    if (!c_ || !c_->conn_) return false;
    PGresult* r = PQgetResult(c_->conn_);
    if (!r) {
      release();
      return false;
    }
    const ExecStatusType st = PQresultStatus(r);
    if (st == PGRES_SINGLE_TUPLE && PQntuples(r) == 1) {
      const int nf = PQnfields(r);
      row.clear();
      row.reserve(nf);
      for (int c = 0; c < nf; ++c) {
        if (PQgetisnull(r, 0, c)) {
          row.push_back(vb::Variant::Null());
        } else {
          row.push_back(bits_[static_cast<size_t>(c)] ? BitValue(PQgetvalue(r, 0, c))
                                                       : ParseValue(kinds_[static_cast<size_t>(c)], PQgetvalue(r, 0, c),
                                                                    PQgetlength(r, 0, c)));
        }
      }
      PQclear(r);
      return true;
    }
    if (st == PGRES_TUPLES_OK) {
      PQclear(r);
      release();
      return false;
    }
    // The read failed on its way: the rest of its answer is read off before the error goes up.
    PostgresConnection* c = c_;
    const DriverError e = c->errorFrom(r);
    PQclear(r);
    release();
    if (e.connectionLost()) c->failed_.reset();
    throw e;
  }
  void release() override {
    if (!c_) return;
    PostgresConnection* c = std::exchange(c_, nullptr);
    // Whatever the server still sends of the read is read and dropped.
    if (c->conn_) {
      while (PGresult* more = PQgetResult(c->conn_)) PQclear(more);
    }
    if (c->stream_ == this) c->stream_ = nullptr;
  }

 private:
  PostgresConnection* c_;
  std::vector<ValueKind> kinds_;
  std::vector<char> bits_;
};

std::unique_ptr<RowStream> PostgresConnection::openStream(const QString& sql, bool count) {
  settleStream();
  requireOpen();
  if (PQtransactionStatus(conn_) != PQTRANS_IDLE || !sqltext::IsSingleStatement(sql) || !IsKeepableRead(sql)) return nullptr;
  const QByteArray text = sql.toUtf8();
  std::int64_t rows = -1;
  if (count) {
    applyTimeout();
    QByteArray bare = text.trimmed();
    while (bare.endsWith(';')) bare.chop(1);
    OwnStatements own(this);
    PGresult* r = run("SELECT count(*) FROM (" + bare + ") AS qx_filas", 0, nullptr, nullptr, nullptr, nullptr, true);
    Result owned(r);
    // A read the count cannot wrap is read whole (which reports its own faults).
    if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != 1) return nullptr;
    rows = QByteArray(PQgetvalue(r, 0, 0)).toLongLong();
  }
  // Described first, so that its columns' tables are known before its rows hold the connection.
  {
    OwnStatements own(this);
    countSent();
    Result prepared(PQprepare(conn_, "", text.constData(), 0, nullptr));
    if (!prepared) raiseConnectionLost(QString());
    if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) return nullptr;
  }
  std::vector<ValueKind> kinds;
  std::vector<char> bits;
  Columns columns;
  {
    OwnStatements own(this);
    countSent();
    Result description(PQdescribePrepared(conn_, ""));
    if (!description) raiseConnectionLost(QString());
    if (PQresultStatus(description.get()) != PGRES_COMMAND_OK || PQnfields(description.get()) == 0) return nullptr;
    columns = describeResult(description.get(), kinds, bits);
  }
  applyTimeoutOf(0);
  countSent();
  // Sent as its text again: learning the columns' tables may have used the unnamed statement.
  if (!PQsendQueryParams(conn_, text.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0)) raiseConnectionLost(QString());
  auto stream = std::make_unique<Stream>(this, std::move(kinds), std::move(bits));
  stream->columns = std::move(columns);
  stream->count = rows;
  stream_ = stream.get();
  // Refused (it never is right after the sending): the answer is dropped and the read made whole.
  if (!PQsetSingleRowMode(conn_)) return nullptr;
  return stream;
}

void PostgresConnection::loadTableMeta(const std::vector<unsigned>& oids) {
  QByteArray list = "{";
  for (size_t i = 0; i < oids.size(); ++i) {
    if (i) list += ',';
    list += QByteArray::number(oids[i]);
  }
  list += '}';
  const QByteArray sql = catalog::ColumnOrigins();
  const char* values[] = {list.constData()};
  OwnStatements own(this);
  countSent();
  Result res(PQexecParams(conn_, sql.constData(), 1, nullptr, values, nullptr, nullptr, 0));
  if (!res || PQresultStatus(res.get()) != PGRES_TUPLES_OK) {
    // Only the column's origin is missing; a failure inside a transaction still dooms it, so
    // remember it as the transaction's error.
    if (res && !failed_ && PQtransactionStatus(conn_) == PQTRANS_INERROR) failed_ = errorFrom(res.get());
    return;
  }
  for (int r = 0; r < PQntuples(res.get()); ++r) {
    TableMeta& t = tableMeta_[QByteArray(PQgetvalue(res.get(), r, 0)).toUInt()];
    t.name = QString::fromUtf8(PQgetvalue(res.get(), r, 1));
    TableMeta::Col col;
    col.name = QString::fromUtf8(PQgetvalue(res.get(), r, 3));
    col.notNull = PQgetvalue(res.get(), r, 4)[0] == 't';
    col.identity = PQgetvalue(res.get(), r, 5)[0] == 't';
    col.length = QByteArray(PQgetvalue(res.get(), r, 6)).toInt();
    col.bit = PQgetvalue(res.get(), r, 7)[0] == 't';
    t.columns.insert(QByteArray(PQgetvalue(res.get(), r, 2)).toInt(), col);
  }
}

// A table whose columns were read needs no second catalogue query to learn where the columns of
// its results come from: the row of the column list holds the same facts.
void PostgresConnection::rememberColumnOrigin(const Values& row) {
  if (row.size() < 10 || row[8].IsNull() || row[9].IsNull()) return;
  TableMeta& t = tableMeta_[static_cast<unsigned>(row[8].AsDouble())];
  t.name = row[5].AsString();
  TableMeta::Col col;
  col.name = row[0].AsString();
  col.notNull = row[3].AsBool();
  col.identity = row[4].AsBool();
  col.length = row[6].IsNull() ? 0 : static_cast<int>(row[6].AsDouble());
  col.bit = !row[7].IsNull() && row[7].AsBool();
  t.columns.insert(static_cast<int>(row[9].AsDouble()), col);
}

void PostgresConnection::loadUniqueIndexes() {
  OwnStatements own(this);
  countSent();
  Result res(PQexec(conn_, catalog::BareUniqueIndexes().constData()));
  if (!res || PQresultStatus(res.get()) != PGRES_TUPLES_OK) return;
  bareUniqueIndexes_.clear();
  for (int r = 0; r < PQntuples(res.get()); ++r) bareUniqueIndexes_.insert(QString::fromUtf8(PQgetvalue(res.get(), r, 0)));
  uniqueIndexesStale_ = false;
}

void PostgresConnection::begin() {
  settleStream();
  requireOpen();
  applyTimeout();
  if (uniqueIndexesStale_ && PQtransactionStatus(conn_) == PQTRANS_IDLE) {
    // Which unique keys are bare indexes (2601) rather than constraints (2627) must be known
    // before a statement fails, as the failed transaction refuses further queries. The look-up
    // rides along with the BEGIN in one round trip.
    const QByteArray sql = catalog::BareUniqueIndexes() + "; BEGIN";
    ++traffic_.own;
    countSent();
    if (!PQsendQuery(conn_, sql.constData())) raiseConnectionLost(QString());
    bool loaded = false;
    std::optional<DriverError> err;
    while (PGresult* r = PQgetResult(conn_)) {
      Result owned(r);
      const ExecStatusType st = PQresultStatus(r);
      if (st == PGRES_TUPLES_OK && !loaded) {
        bareUniqueIndexes_.clear();
        for (int i = 0; i < PQntuples(r); ++i) bareUniqueIndexes_.insert(QString::fromUtf8(PQgetvalue(r, i, 0)));
        loaded = true;
      } else if (st == PGRES_FATAL_ERROR && !err) {
        err = errorFrom(r);
      }
    }
    if (PQstatus(conn_) == CONNECTION_BAD) raiseConnectionLost(err ? err->description : QString());
    uniqueIndexesStale_ = !loaded;
    if (PQtransactionStatus(conn_) != PQTRANS_INTRANS) runCommand("BEGIN");
  } else {
    runCommand("BEGIN");
  }
  failed_.reset();
}

void PostgresConnection::commit() {
  settleStream();
  requireOpen();
  if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
    const QString original = failed_ ? failed_->description : QString();
    runCommand("ROLLBACK");
    failed_.reset();
    throw DriverError(ado::native::kTransactionDoomed, QStringLiteral("25000"),
                      QStringLiteral("The transaction was rolled back, not committed: a statement in it failed (%1)")
                          .arg(original),
                      QStringLiteral("25P02"));
  }
  endCommit(run(QByteArray("COMMIT"), 0, nullptr, nullptr, nullptr, nullptr, true));
}

void PostgresConnection::endCommit(PGresult* res) {
  if (PQresultStatus(res) != PGRES_COMMAND_OK) {
    failed_.reset();
    raiseFrom(res);
  }
  const bool rolledBack = qstrcmp(PQcmdStatus(res), "ROLLBACK") == 0;
  PQclear(res);
  failed_.reset();
  if (timeoutSetInTxn_) timeoutSetInTxn_ = false;
  if (rolledBack) {
    throw DriverError(ado::native::kTransactionDoomed, QStringLiteral("25000"),
                      QStringLiteral("The transaction was rolled back, not committed"), QStringLiteral("25P02"));
  }
}

std::optional<ResultSet> PostgresConnection::commitThen(const QString& read) {
  settleStream();
  requireOpen();
  // A failed transaction is rolled back and refused as commit() does it, and the read waits.
  if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
    commit();
    return std::nullopt;
  }
  // One message: the COMMIT, then the read. A COMMIT that fails stops the message there.
  const QByteArray text = "COMMIT;\n" + read.toUtf8();
  countSent(2);
  if (!PQsendQuery(conn_, text.constData())) raiseConnectionLost(QString());
  std::vector<Result> results;
  while (PGresult* r = PQgetResult(conn_)) results.emplace_back(r);
  if (results.empty() || PQstatus(conn_) == CONNECTION_BAD) {
    QString message = results.empty() ? QString() : Field(results.front().get(), PG_DIAG_MESSAGE_PRIMARY);
    raiseConnectionLost(message);
  }
  endCommit(results.front().release());
  if (results.size() < 2 || PQresultStatus(results[1].get()) != PGRES_TUPLES_OK) return std::nullopt;
  return readResult(results[1].get());
}

void PostgresConnection::rollback() {
  settleStream();
  requireOpen();
  runCommand("ROLLBACK");
  failed_.reset();
  if (timeoutSetInTxn_) {
    appliedTimeout_ = -1;
    timeoutSetInTxn_ = false;
  }
}

vb::Variant PostgresConnection::lastIdentity() {
  settleStream();
  if (!conn_ || !sawInsert_ || PQstatus(conn_) != CONNECTION_OK) return vb::Variant::Null();
  const PGTransactionStatusType ts = PQtransactionStatus(conn_);
  if (ts == PQTRANS_INERROR) return vb::Variant::Null();
  // lastval() fails when this session never drew a sequence value; only ask it when the last
  // INSERT's table has an identity column (as @@IDENTITY is null otherwise: known from the
  // table's columns, learnt once), and inside a transaction behind a savepoint, so that a failure
  // cannot doom the caller's transaction.
  if (!lastInsertTable_.isEmpty() && !tableHasIdentity(lastInsertTable_)) return vb::Variant::Null();
  const QByteArray select = "SELECT lastval()";
  const bool guarded = ts == PQTRANS_INTRANS;
  const QByteArray sql = guarded ? "SAVEPOINT qx_identity; " + select + "; RELEASE SAVEPOINT qx_identity" : select;
  OwnStatements own(this);
  countSent(guarded ? 3 : 1);
  if (!PQsendQuery(conn_, sql.constData())) return vb::Variant::Null();
  vb::Variant value = vb::Variant::Null();
  bool failed = false;
  while (PGresult* r = PQgetResult(conn_)) {
    Result owned(r);
    const ExecStatusType st = PQresultStatus(r);
    if (st == PGRES_TUPLES_OK && PQntuples(r) == 1 && !PQgetisnull(r, 0, 0)) {
      value = ParseValue(ValueKind::Int64, PQgetvalue(r, 0, 0), PQgetlength(r, 0, 0));
    } else if (st == PGRES_FATAL_ERROR) {
      failed = true;
    }
  }
  if (failed) {
    value = vb::Variant::Null();
    if (guarded && PQtransactionStatus(conn_) == PQTRANS_INERROR) {
      countSent(2);
      Result r(PQexec(conn_, "ROLLBACK TO SAVEPOINT qx_identity; RELEASE SAVEPOINT qx_identity"));
    }
  }
  return value;
}

std::vector<ResultSet> PostgresConnection::callProcedure(const QString& name, std::vector<Param>& params) {
  settleStream();
  return procedures::Call(name, params, [this](const QString& sql, std::vector<Param>* inputs) { return execute(sql, inputs); });
}

bool PostgresConnection::tableHasIdentity(const QString& table) {
  const std::vector<ColumnInfo> cols = columns(table);
  return std::any_of(cols.begin(), cols.end(), [](const ColumnInfo& c) { return c.autoIncrement; });
}

std::vector<std::pair<QString, QString>> PostgresConnection::tables() {
  settleStream();
  requireOpen();
  if (tables_) return *tables_;
  OwnStatements own(this);
  const ResultSet rs = execute(catalog::Tables());
  std::vector<std::pair<QString, QString>> out;
  for (const auto& row : rs.rows) out.emplace_back(row[0].AsString(), row[1].AsString());
  tables_ = out;
  return out;
}

ColumnInfo PostgresConnection::columnFromCatalog(const Values& row) {
  rememberColumnOrigin(row);
  // A bit column (the domain qx_bit) is SQL Server's bit.
  const bool bit = row.size() > 7 && !row[7].IsNull() && row[7].AsBool();
  const TypeMapping m = bit ? MapType(oid::Bool, -1)
                            : MapType(static_cast<Oid>(row[1].AsDouble()), static_cast<int>(row[2].AsDouble()));
  ColumnInfo c;
  c.name = row[0].AsString();
  c.type = m.adoType;
  c.definedSize = m.definedSize;
  c.precision = m.precision;
  c.scale = m.scale;
  if (!row[6].IsNull()) catalog::ReadAsLimitedVarchar(c, static_cast<int>(row[6].AsDouble()));
  c.nullable = !row[3].AsBool();
  c.autoIncrement = row[4].AsBool();
  c.baseTable = row[5].AsString();
  c.baseColumn = c.name;
  return c;
}

std::vector<ColumnInfo> PostgresConnection::columns(const QString& table) {
  settleStream();
  requireOpen();
  const QString key = BareTableName(table).toUpper();
  if (const auto known = columnsByTable_.constFind(key); known != columnsByTable_.constEnd()) return *known;
  OwnStatements own(this);
  std::vector<Param> args(2);
  args[0].value = args[1].value = BareTableName(table);
  const ResultSet rs = execute(catalog::Columns(), &args);
  std::vector<ColumnInfo> out;
  for (const auto& row : rs.rows) out.push_back(columnFromCatalog(row));
  // A table that is not there is asked again next time (it may be made meanwhile).
  if (!out.empty()) columnsByTable_.insert(key, out);
  return out;
}

void PostgresConnection::prefetchColumns(const QStringList& tables) {
  settleStream();
  requireOpen();
  // The names not known yet, as one text array read in a single statement.
  QStringList wanted;
  for (const QString& t : tables) {
    const QString key = BareTableName(t).toUpper();
    if (key.isEmpty() || columnsByTable_.contains(key) || wanted.contains(key)) continue;
    wanted << key;
  }
  if (wanted.isEmpty()) return;
  QString array = QStringLiteral("{");
  for (const QString& w : wanted) {
    QString e = w;
    e.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    if (array.size() > 1) array += QLatin1Char(',');
    array += QLatin1Char('"') + e + QLatin1Char('"');
  }
  array += QLatin1Char('}');
  OwnStatements own(this);
  std::vector<Param> args(1);
  args[0].value = array;
  const ResultSet rs = execute(catalog::ColumnsOf(), &args);
  // Rows come table by table; a name that two tables share but for case is left to columns().
  QHash<QString, QString> relnameOf;
  QSet<QString> ambiguous;
  QHash<QString, std::vector<ColumnInfo>> found;
  for (const auto& row : rs.rows) {
    const QString relname = row[5].AsString();
    const QString key = relname.toUpper();
    if (const auto seen = relnameOf.constFind(key); seen != relnameOf.constEnd() && *seen != relname) {
      ambiguous.insert(key);
    }
    relnameOf.insert(key, relname);
    found[key].push_back(columnFromCatalog(row));
  }
  for (auto it = found.begin(); it != found.end(); ++it) {
    if (!ambiguous.contains(it.key())) columnsByTable_.insert(it.key(), std::move(it.value()));
  }
}

QStringList PostgresConnection::primaryKey(const QString& table) {
  settleStream();
  requireOpen();
  const QString key = BareTableName(table).toUpper();
  if (const auto known = primaryKeyByTable_.constFind(key); known != primaryKeyByTable_.constEnd()) return *known;
  OwnStatements own(this);
  std::vector<Param> args(2);
  args[0].value = args[1].value = BareTableName(table);
  const ResultSet rs = execute(catalog::PrimaryKey(), &args);
  QStringList out;
  for (const auto& row : rs.rows) out << row[0].AsString();
  if (!out.isEmpty()) primaryKeyByTable_.insert(key, out);
  return out;
}

}  // namespace ado::postgres
