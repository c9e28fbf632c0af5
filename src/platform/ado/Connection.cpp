#include "platform/ado/Connection.h"
#include "platform/ado/NativeErrors.h"

#include <QCache>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <utility>
#include <charconv>
#include <optional>

#include "platform/ado/ConnectionImpl.h"
#include "platform/ado/Recordset.h"

namespace ado {

namespace {

const QString kSource = QStringLiteral("ADODB.Connection");

// SQL Server adds this to the errors of a statement it stopped, as the list's last entry.
bool StatementTerminated(int native) {
  switch (native) {
    case ado::native::kDuplicateKey:
    case ado::native::kDuplicateIndexKey:
    case ado::native::kConstraint:
    case ado::native::kNullNotAllowed:
    case ado::native::kTruncation:
      return true;
    default:
      return false;
  }
}

// An argument of EXEC as written: 'text', N'text', a number, NULL, 0x… bytes or a bare word.
vb::Variant ExecArgument(const QString& text) {
  QString t = text.trimmed();
  if (t.startsWith(QLatin1Char('N')) || t.startsWith(QLatin1Char('n'))) {
    if (t.size() >= 2 && t[1] == QLatin1Char('\'')) t = t.mid(1);
  }
  if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\''))) {
    QString inner = t.mid(1, t.size() - 2);
    inner.replace(QLatin1String("''"), QLatin1String("'"));
    return vb::Variant(inner);
  }
  if (t.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return vb::Variant::Null();
  static const QRegularExpression kInteger(QStringLiteral("^[+-]?\\d+$"));
  static const QRegularExpression kDecimal(QStringLiteral("^[+-]?(\\d+\\.\\d*|\\.\\d+)$"));
  static const QRegularExpression kHex(QStringLiteral("^0[xX]([0-9a-fA-F]*)$"));
  if (kInteger.match(t).hasMatch()) {
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (ok) {
      if (v >= INT32_MIN && v <= INT32_MAX) return vb::Variant(static_cast<int>(v));
      return vb::Variant(static_cast<std::int64_t>(v));
    }
    return vb::Variant(t.toDouble());
  }
  if (kDecimal.match(t).hasMatch()) {
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    if (t.size() - dot - 1 <= 4) {
      try {
        return vb::Variant(vb::Currency::FromInvariantText(t));
      } catch (const vb::VbError&) {
        // A decimal text too large for Currency is read as a double, as the engine would give it.
      }
    }
    return vb::Variant(t.toDouble());
  }
  if (auto m = kHex.match(t); m.hasMatch()) return vb::Variant(QByteArray::fromHex(m.captured(1).toLatin1()));
  return vb::Variant(t);
}

// The numbers the shape reader takes out of a statement are plain ASCII digits with at most one
// decimal point (no sign, exponent or hex). They are read here without the locale machinery of
// QString::toDouble, which costs more than the engine's own insert of the row.
std::optional<double> PlainReal(QStringView text) {
  char buffer[64];
  const qsizetype n = text.size();
  if (n == 0 || n >= static_cast<qsizetype>(sizeof buffer)) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
  }
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = text[i].unicode();
    if (!((c >= u'0' && c <= u'9') || c == u'.')) return std::nullopt;
    buffer[i] = static_cast<char>(c);
  }
  double v = 0;
  const auto [end, ec] = std::from_chars(buffer, buffer + n, v);
  if (ec != std::errc() || end != buffer + n) return std::nullopt;
  return v;
}

// Such a number as the parameter that stands for it: a whole number as a 64-bit integer, one with
// a decimal point as the closest real. Short numbers are read at once: up to 15 digits the digits
// and the power of ten are exact reals, so their one division is the correctly rounded value
// (what from_chars gives). False beyond 64 bits (the engine reads such a literal as a real: the
// text says how).
bool PlainNumber(QStringView text, driver::BoundLiteral& p) {
  static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::int64_t digits = 0;
  int count = 0;
  qsizetype point = -1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == u'.' && point < 0) {
      point = i;
    } else if (c >= u'0' && c <= u'9') {
      if (++count <= 18) digits = digits * 10 + (c - u'0');
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  if (point < 0) {
    p.kind = driver::BoundLiteral::Kind::Integer;
    if (count <= 18) {
      p.integer = digits;
      return true;
    }
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (ok) p.integer = static_cast<std::int64_t>(v);
    return ok;
  }
  p.kind = driver::BoundLiteral::Kind::Real;
  if (count <= 15) {
    p.real = static_cast<double>(digits) / kTens[text.size() - point - 1];
    return true;
  }
  const std::optional<double> real = PlainReal(text);
  if (real) p.real = *real;
  return real.has_value();
}

driver::ResultSet Scalar(const QString& alias, int type, vb::Variant value) {
  driver::ResultSet r;
  driver::ColumnInfo c;
  c.name = alias;
  c.type = type;
  if (type == adNumeric) c.precision = 38;
  if (type == adInteger) c.precision = 10;
  r.columns.push_back(c);
  r.rows.push_back({std::move(value)});
  return r;
}

bool NameMatches(const vb::Variant& restriction, const QString& name) {
  if (restriction.IsEmpty() || restriction.IsNull()) return true;
  if (!restriction.IsText()) return true;
  const QString& r = restriction.AsString();
  return r.isEmpty() || r.compare(name, Qt::CaseInsensitive) == 0;
}

vb::Variant Restriction(const std::vector<vb::Variant>& r, size_t i) {
  return i < r.size() ? r[i] : vb::Variant();
}

driver::ColumnInfo SchemaColumn(const char* name, int type = adVarWChar, int size = 128) {
  driver::ColumnInfo c;
  c.name = QLatin1String(name);
  c.type = type;
  c.definedSize = type == adVarWChar ? size : 0;
  return c;
}

vb::Variant TextOrNull(const QString& s) { return s.isEmpty() ? vb::Variant::Null() : vb::Variant(s); }

}  // namespace

// ---- BatchResult

void BatchResult::add(driver::ResultSet&& r) {
  if (r.rowsAffected >= 0) affected = (affected < 0 ? 0 : affected) + r.rowsAffected;
  if (r.returnsRows() && !rows) rows = std::move(r);
}

// ---- ConnectionImpl

ConnectionImpl::~ConnectionImpl() {
  if (!driver) return;
  try {
    if (open && depth > 0) driver->rollback();
  } catch (...) {
    // Closing anyway: a rollback that fails on a closing connection is undone by the close.
  }
  try {
    driver->close();
  } catch (...) {
    // The connection is being let go; a failing close leaves nothing to report to.
  }
}

void ConnectionImpl::requireOpen(const QString& source) const {
  if (!open || !driver) RaiseAdo(adErrInvalidConnection, source);
}

namespace {

driver::DriverError LostInTransaction(const char* what) {
  return driver::DriverError(ado::native::kServerGone, QStringLiteral("08S01"),
                             QStringLiteral("The connection to the server was lost inside the open transaction: %1")
                                 .arg(QLatin1String(what)),
                             QStringLiteral("08006"));
}

}  // namespace

void ConnectionImpl::requireTransactionAlive() const {
  if (lost && depth > 0) {
    throw LostInTransaction("nothing more of it runs and none of it is stored; end it with ROLLBACK TRANSACTION.");
  }
}

QString ConnectionImpl::errorSource() const {
  const QString p = params.provider;
  if (p.startsWith(QLatin1String("SQLOLEDB")) || p.startsWith(QLatin1String("SQLNCLI")) ||
      p.startsWith(QLatin1String("MSDASQL")) || p == QLatin1String("ODBC")) {
    return QStringLiteral("Microsoft OLE DB Provider for SQL Server");
  }
  if (p == QLatin1String("SQLITE")) return QStringLiteral("SQLite");
  if (p == QLatin1String("POSTGRESQL")) return QStringLiteral("PostgreSQL");
  return p;
}

void ConnectionImpl::fail(const driver::DriverError& e) {
  const int number = ProviderNumber(e.nativeError, e.sqlState);
  const QString source = errorSource();
  std::vector<Error> list;
  list.emplace_back(number, e.description, source, e.sqlState, e.nativeError);
  if (StatementTerminated(e.nativeError)) {
    list.emplace_back(number, QStringLiteral("The statement has been terminated."), source, QStringLiteral("01000"),
                      3621);
  }
  errors.Replace(std::move(list));
  if (e.connectionLost() && depth > 0) lost = true;
  // Whatever failed inside a transaction dooms it, a lost connection included.
  if (depth > 0) failed = true;
  throw AdoError(number, e.description, source, e.nativeError, e.sqlState);
}

namespace {

// A statement the translation cannot read, as SQL Server reports a syntax error.
driver::DriverError SyntaxError(const dialect::TranslationError& e) {
  return driver::DriverError(ado::native::kSyntax, QStringLiteral("42000"),
                             QStringLiteral("Incorrect syntax: %1").arg(QString::fromUtf8(e.what())));
}

// Data definition sent to the engine changes what the translation knows of the tables: the
// catalogue is learnt again after it, and a definition inside a transaction is remembered, as
// its ROLLBACK undoes it.
struct DefinitionGuard {
  DriverCatalog& catalog;
  bool inTransaction;
  bool sent = false;
  ~DefinitionGuard() {
    if (!sent) return;
    catalog.definedInTransaction = catalog.definedInTransaction || inTransaction;
    catalog.Refresh();
  }
};

}  // namespace

void ConnectionImpl::failTranslation(const dialect::TranslationError& e) { fail(SyntaxError(e)); }

void ConnectionImpl::beginLevel() {
  endMemo();
  requireTransactionAlive();
  if (depth == 0) {
    driver->begin();
    failed = false;
  }
  ++depth;
}

void ConnectionImpl::beginWithNextBatch(const QString& statement) {
  endMemo();
  requireTransactionAlive();
  failed = false;
  beginAhead = true;
  beginAheadText = statement;
  ++depth;
}

void ConnectionImpl::beginAlone() {
  beginAhead = false;
  try {
    driver->begin();
  } catch (const driver::DriverError& e) {
    --depth;
    record(beginAheadText, -1, &e);
    throw;
  }
  record(beginAheadText, -1);
}

void ConnectionImpl::commitLevel() {
  endMemo();
  if (depth == 0) {
    throw driver::DriverError(3902, QStringLiteral("25000"),
                              QStringLiteral("The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION."));
  }
  // What was translated ahead served the transaction's script.
  if (depth == 1) dropPretranslated();
  if (lost) {
    // The server went away with the transaction and undid all of it: the commit cannot keep
    // anything, whatever level it ends. It says so and ends the transaction as ROLLBACK would.
    depth = 0;
    failed = false;
    afterCommit.clear();
    throw LostInTransaction("the transaction was not committed and none of its work was stored.");
  }
  if (depth > 1) {
    --depth;
    return;
  }
  if (failed) {
    // Never commit work of which a part failed: undo all of it and say so.
    depth = 0;
    failed = false;
    afterCommit.clear();
    try {
      driver->rollback();
    } catch (const driver::DriverError&) {
      // The doomed transaction is what the caller must see (thrown below); a rollback that fails
      // too has lost its server, and the server undoes the work itself.
    }
    throw driver::DriverError(ado::native::kTransactionDoomed, QStringLiteral("25000"),
                              QStringLiteral("The current transaction cannot be committed because a statement in it "
                                             "failed. The transaction has been rolled back."));
  }
  depth = 0;
  const QString after = std::exchange(afterCommit, QString());
  std::optional<driver::ResultSet> rows;
  try {
    QString read;
    if (!after.isEmpty()) {
      try {
        read = dialect::Translate(after, driver->dialect(), translationDatabase(), &catalog);
      } catch (const dialect::TranslationError&) {
        // Sent when it is made, and refused then.
      }
    }
    if (read.isEmpty()) {
      driver->commit();
    } else {
      traceText(after);
      rows = driver->commitThen(read);
    }
  } catch (const driver::DriverError&) {
    try {
      driver->rollback();
    } catch (const driver::DriverError&) {
      // The refused commit is what the caller must see (thrown below); a rollback that fails too
      // adds nothing to it.
    }
    throw;
  }
  if (rows) keepOnce(after, std::move(*rows));
}

void ConnectionImpl::rollbackAll() {
  endMemo();
  afterCommit.clear();
  if (depth > 0) dropPretranslated();
  if (depth == 0) {
    throw driver::DriverError(3903, QStringLiteral("25000"),
                              QStringLiteral("The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION."));
  }
  depth = 0;
  failed = false;
  if (catalog.definedInTransaction) catalog.Refresh();  // the definition is undone with it
  // With the server gone the transaction is gone too; nothing is left to undo.
  if (lost) return;
  try {
    driver->rollback();
  } catch (const driver::DriverError& e) {
    // With the server gone the transaction is gone too; nothing is left to undo.
    if (!e.connectionLost()) throw;
  }
}

namespace {

// The engines give result columns their own spelling of a name (PostgreSQL folds it to lower
// case, SQLite takes the table's for a column): each column keeps the case the statement wrote,
// as on SQL Server. Only the case changes, never the name; columns a "*" stands for keep the
// engine's names (those before it count from the start, those after it from the end).
void KeepWrittenNames(driver::Columns& columns, const QString& sqlServerText) {
  if (columns.empty()) return;
  const QStringList written = dialect::WrittenResultNames(sqlServerText);
  if (written.isEmpty()) return;
  const qsizetype star = written.indexOf(QStringLiteral("*"));
  const qsizetype lastStar = written.lastIndexOf(QStringLiteral("*"));
  const qsizetype count = static_cast<qsizetype>(columns.size());
  if (star < 0 && written.size() != count) return;
  auto keep = [&](qsizetype column, const QString& name) {
    if (column < 0 || column >= count || name.isEmpty()) return;
    QString& got = columns[static_cast<size_t>(column)].name;
    if (got != name && got.compare(name, Qt::CaseInsensitive) == 0) got = name;
  };
  const qsizetype leading = star < 0 ? written.size() : star;
  for (qsizetype i = 0; i < leading; ++i) keep(i, written[i]);
  if (star < 0) return;
  for (qsizetype i = lastStar + 1; i < written.size(); ++i) keep(count - (written.size() - i), written[i]);
}

void KeepWrittenNames(driver::ResultSet& rs, const QString& sqlServerText) { KeepWrittenNames(rs.columns, sqlServerText); }

}  // namespace

driver::ResultSet ConnectionImpl::runOne(const QString& sqlServerText, std::vector<driver::Param>* params,
                                         const dialect::ScriptStatement* split) {
  requireTransactionAlive();
  driver::ResultSet rs = runTranslated(sqlServerText, params, split);
  if (driver->dialect() != driver::Dialect::SqlServer) KeepWrittenNames(rs, sqlServerText);
  return rs;
}

namespace {

// CREATE, ALTER or DROP: what the translation knows of the tables changes.
bool IsDefinition(const QString& sqlServerText) {
  const QStringView head = QStringView(sqlServerText).trimmed().left(6);
  return head.startsWith(QLatin1StringView("CREATE"), Qt::CaseInsensitive) ||
         head.startsWith(QLatin1StringView("ALTER"), Qt::CaseInsensitive) ||
         head.startsWith(QLatin1StringView("DROP"), Qt::CaseInsensitive);
}

}  // namespace

driver::ResultSet ConnectionImpl::runTranslated(const QString& sqlServerText, std::vector<driver::Param>* params,
                                                const dialect::ScriptStatement* split) {
  QString sql;
  // Three-part names that name this connection's database lose that part.
  const QString& database = translationDatabase();
  if (!params && driver->bindsLiterals()) {
    // Statements of one form with other literals (a script's lines) run as one compiled
    // statement with the literals bound (the driver says its engine reads a bound value as the
    // literal written in the text).
    std::vector<dialect::MarkedLiteral>& literals = markedLiterals;
    bool marked = false;
    try {
      marked = split ? dialect::TranslateMarked(*split, driver->dialect(), database, sql, literals, &catalog)
                     : dialect::TranslateMarked(sqlServerText, driver->dialect(), database, sql, literals, &catalog);
    } catch (const dialect::TranslationError&) {
      // A text the marking cannot read runs translated whole, below, and that reports its fault.
      marked = false;
    }
    if (marked) {
      std::vector<driver::BoundLiteral>& bound = boundLiterals;
      bound.clear();
      bound.reserve(literals.size());
      for (const dialect::MarkedLiteral& l : literals) {
        driver::BoundLiteral& b = bound.emplace_back();
        if (l.text) {
          b.text = l.value;
        } else if (!PlainNumber(l.value, b)) {
          bound.pop_back();
          break;
        }
      }
      if (bound.size() == literals.size()) return driver->executeBound(sql, bound);
    }
  }
  try {
    sql = split ? dialect::Translate(*split, driver->dialect(), database, &catalog)
                : dialect::Translate(sqlServerText, driver->dialect(), database, &catalog);
  } catch (const dialect::TranslationError& e) {
    throw SyntaxError(e);
  }
  DefinitionGuard definition{catalog, depth > 0, IsDefinition(sqlServerText)};
  return driver->execute(sql, params);
}

std::vector<driver::ResultSet> ConnectionImpl::callProcedure(const QString& name, std::vector<driver::Param>& params) {
  try {
    requireTransactionAlive();
    return driver->callProcedure(name, params);
  } catch (const driver::DriverError& e) {
    fail(e);
  }
}

namespace {

// A single SELECT that changes nothing (no SELECT … INTO, no second statement).
bool ReadsOnly(const QString& text) {
  static const QRegularExpression kWrites(QStringLiteral(R"(;|\bINTO\b)"), QRegularExpression::CaseInsensitiveOption);
  const QString t = text.trimmed();
  if (!t.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) return false;
  if (kWrites.match(t).hasMatch()) return false;
  return dialect::SplitBatch(t).size() == 1;
}

// A read that answers the same while nothing is written: no clock, random value, session
// variable or lock in it (PostgreSQL's advisory locks are taken and given back by a SELECT).
bool ReadsRepeatably(const QString& text) {
  static const QRegularExpression kVolatile(
      QStringLiteral(R"(@@|\b(GETDATE|GETUTCDATE|SYSDATETIME|CURRENT_TIMESTAMP|NEWID|RAND|SCOPE_IDENTITY|IDENT_CURRENT|UPDLOCK|HOLDLOCK|XLOCK|TABLOCKX|PG_(TRY_)?ADVISORY_\w+)\b)"),
      QRegularExpression::CaseInsensitiveOption);
  return !kVolatile.match(text).hasMatch();
}

// What a text is to the memo, read once per text: the program sends the same texts again and
// again (the line walk's reads, every press's reads ahead), and both answers depend on the text
// alone. The cost of an entry is its length, the bound a megabyte.
struct ReadKind {
  bool read = false;
  bool repeatable = false;
};

ReadKind KindOfRead(const QString& text) {
  thread_local QCache<QString, ReadKind> known(1024 * 1024);
  if (const ReadKind* hit = known.object(text)) return *hit;
  ReadKind kind;
  kind.read = ReadsOnly(text);
  kind.repeatable = kind.read && ReadsRepeatably(text);
  known.insert(text, new ReadKind(kind), text.size() + 1);  // one larger than the cache is not kept
  return kind;
}

bool IsRead(const QString& text) { return KindOfRead(text).read; }
bool IsRepeatable(const QString& text) { return KindOfRead(text).repeatable; }

// The character that closes the quoted stretch `c` opens (null when it opens none).
QChar Cierre(QChar c) {
  if (c == QLatin1Char('\'') || c == QLatin1Char('"')) return c;
  if (c == QLatin1Char('[')) return QLatin1Char(']');
  return QChar();
}

// The memo's key of a read: its text with each run of blanks outside quotes, brackets and
// double quotes as one blank, and none at the ends, so that the same read written with other
// spacing (one routine's "TOP 1  *", another's "TOP 1 *") is the same read.
QString WriteMemoKey(const QString& text) {
  const QChar* const inicio = text.constData();
  const qsizetype n = text.size();
  // Most texts already are their key (single blanks, none at the ends): they are shared as
  // they are; the key is written out only from the first blank that must go or change. A text
  // with no such blank anywhere, quoted or not, is its key without following its quotes.
  {
    qsizetype j = 0;
    for (; j < n; ++j) {
      const char16_t u = inicio[j].unicode();
      if (u > u' ') {
        if (u >= 0x80 && inicio[j].isSpace()) break;
      } else if (u == u' ') {
        if (j == 0 || j + 1 == n || inicio[j + 1].isSpace()) break;
      } else if (u >= 9 && u <= 13) {
        break;
      }
    }
    if (j == n) return text;
  }
  QChar cierre;  // the character that closes the quoted stretch the scan is in; null outside
  qsizetype i = 0;
  for (; i < n; ++i) {
    const QChar c = inicio[i];
    if (!cierre.isNull()) {
      if (c == cierre) cierre = QChar();
      continue;
    }
    if (c.isSpace()) {
      if (c != QLatin1Char(' ') || i == 0 || i + 1 == n || inicio[i + 1].isSpace()) break;
      continue;
    }
    cierre = Cierre(c);
  }
  if (i == n) return text;
  QString key(n, Qt::Uninitialized);
  QChar* const salida = key.data();
  qsizetype k = i;
  std::copy(inicio, inicio + i, salida);
  bool blanco = false;
  for (; i < n; ++i) {
    const QChar c = inicio[i];
    if (!cierre.isNull()) {
      salida[k++] = c;
      if (c == cierre) cierre = QChar();
      continue;
    }
    if (c.isSpace()) {
      blanco = true;
      continue;
    }
    if (blanco && k > 0) salida[k++] = QLatin1Char(' ');
    blanco = false;
    salida[k++] = c;
    cierre = Cierre(c);
  }
  key.truncate(k);
  return key;
}

// The key of a text, written once: a routine reads the same texts over and over.
QString MemoKey(const QString& text) {
  thread_local QCache<QString, QString> known(1024 * 1024);
  if (const QString* hit = known.object(text)) return *hit;
  QString key = WriteMemoKey(text);
  known.insert(text, new QString(key), text.size() + 1);  // one larger than the cache is not kept
  return key;
}

}  // namespace

bool ConnectionImpl::fromMemo(const QString& text, const QString& key, BatchResult& out) {
  const auto it = memo.constFind(key);
  if (it == memo.cend()) return false;
  out.rows = *it;
  out.affected = it->rowsAffected;
  outcomes.clear();
  outcomes.push_back({text, it->rowsAffected, false, 0});
  if (readLog) readLog->answered.insert(key);
  return true;
}

BatchResult ConnectionImpl::runRead(const QString& traced, const QString& text) {
  BatchResult out;
  // The key is read once, for the look-up and for keeping the rows; a text that is no read (a
  // script) is never in the memo.
  const bool memoized = (memoOn || memoSuspended || !once.isEmpty()) && IsRead(text);
  const QString key = memoized ? MemoKey(text) : QString();
  if (memoized && memoOn && fromMemo(text, key, out)) return out;
  if (memoized && !once.isEmpty()) {
    if (const auto ahead = once.find(key); ahead != once.end()) {
      // Read ahead for this read: it is answered as the engine answered then, once.
      driver::ResultSet rs = std::move(ahead.value());
      once.erase(ahead);
      outcomes.clear();
      outcomes.push_back({text, rs.rowsAffected, false, 0});
      if (readLog) readLog->answered.insert(key);
      out.affected = rs.rowsAffected;
      if (memoOn && IsRepeatable(text)) memo.insert(key, rs);
      if (memoSuspended && IsRepeatable(text)) pausedReads.insert(key, rs);
      out.rows = std::move(rs);
      return out;
    }
  }
  traceText(traced);
  out = run(text);
  if (memoized && memoOn && out.rows && IsRepeatable(text)) {
    memo.insert(key, *out.rows);
    if (readLog) readLog->sent << text;
  } else if (out.rows && IsRepeatable(text)) {
    if (memoized && memoSuspended) pausedReads.insert(key, *out.rows);
    if (readLog && readLog->everyRead) readLog->sent << text;
  }
  return out;
}

std::unique_ptr<driver::RowStream> ConnectionImpl::openStream(const QString& traced, const QString& text) {
  // A read the memo or a read ahead answers, a script, or a read inside a transaction is made
  // whole as any other.
  if (!IsRead(text) || depth > 0 || lost) return nullptr;
  if (memoOn || memoSuspended || !once.isEmpty()) {
    const QString key = MemoKey(text);
    if ((memoOn && memo.contains(key)) || once.contains(key)) return nullptr;
  }
  QString sql;
  try {
    sql = dialect::Translate(text, driver->dialect(), translationDatabase(), &catalog);
  } catch (const dialect::TranslationError&) {
    return nullptr;  // reported by the whole read
  }
  std::unique_ptr<driver::RowStream> stream;
  try {
    stream = driver->openStream(sql, true);
  } catch (const driver::DriverError& e) {
    traceText(traced);
    outcomes.clear();
    record(text, -1, &e);
    fail(e);
  }
  if (!stream) return nullptr;
  traceText(traced);
  outcomes.clear();
  outcomes.push_back({text, -1, false, 0});
  if (readLog && IsRepeatable(text) && (memoOn || readLog->everyRead)) readLog->sent << text;
  if (driver->dialect() != driver::Dialect::SqlServer) KeepWrittenNames(stream->columns, text);
  return stream;
}

void ConnectionImpl::keepOnce(const QString& text, driver::ResultSet&& rows) {
  if (driver->dialect() != driver::Dialect::SqlServer) KeepWrittenNames(rows, text);
  const QString key = MemoKey(text);
  if (onceScope) onceScope->insert(key);
  once.insert(key, std::move(rows));
}

Connection::Lead ConnectionImpl::readAheadOnce(const QStringList& texts, const QString& first) {
  if (!open || !driver || depth > 0 || lost || !driver->sendsBatches()) return Connection::Lead::NotSent;
  std::vector<QString> wanted;
  QSet<QString> seen;
  if (!first.isEmpty()) {
    wanted.push_back(first);
    seen.insert(MemoKey(first));
  }
  for (const QString& t : texts) {
    if (!IsRepeatable(t)) continue;
    const QString key = MemoKey(t);
    if (seen.contains(key) || once.contains(key)) continue;
    seen.insert(key);
    wanted.push_back(t);
  }
  std::vector<const QString*> reads;
  for (const QString& t : wanted) reads.push_back(&t);
  bool firstRan = false;
  const std::vector<size_t> went = readTogether(
      reads,
      [&](size_t k, driver::ResultSet&& rs) {
        keepOnce(*reads[k], std::move(rs));
        firstRan = firstRan || k == 0;
      },
      !first.isEmpty());
  if (first.isEmpty() || went.empty() || went.front() != 0) return Connection::Lead::NotSent;
  return firstRan ? Connection::Lead::Ran : Connection::Lead::Failed;
}

std::vector<size_t> ConnectionImpl::readTogether(const std::vector<const QString*>& texts,
                                                 const std::function<void(size_t, driver::ResultSet&&)>& keep,
                                                 bool heads) {
  if (texts.empty()) return {};
  const QString& database = translationDatabase();
  std::vector<driver::BatchStatement> batch;
  std::vector<size_t> sent;
  for (size_t k = 0; k < texts.size(); ++k) {
    try {
      batch.push_back({dialect::Translate(*texts[k], driver->dialect(), database, &catalog), {}});
      sent.push_back(k);
    } catch (const dialect::TranslationError&) {
      // Read when it is made, and reported then; the rest must not go without the one they follow.
      if (k == 0 && heads) return {};
    }
  }
  if (batch.empty()) return {};
  QStringList traced;
  for (const size_t k : sent) traced << *texts[k];
  traceText(traced.join(QStringLiteral("\n;\n")));
  driver::BatchOutcome outcome;
  try {
    driver->executeBatch(batch, outcome);
  } catch (const driver::DriverError&) {
    // Nothing kept: each read is made when it comes, and reports what it meets then.
    return sent;
  }
  for (size_t j = 0; j < outcome.results.size() && j < sent.size(); ++j) keep(sent[j], std::move(outcome.results[j]));
  return sent;
}

void ConnectionImpl::readAhead(const QStringList& texts, const std::vector<Connection::KeyedReads>& keyed) {
  if (!memoOn || !open || !driver || depth > 0 || lost) return;
  // What travels: each text with the group it reads together for (-1 for a plain read) and,
  // for a group, its reads still to be made.
  struct Lectura {
    QString text;
    qsizetype group = -1;
    std::vector<size_t> pending;
  };
  std::vector<Lectura> wanted;
  QSet<QString> seen;
  const auto want = [&](const QString& t) {
    if (memo.contains(MemoKey(t)) || seen.contains(t) || !IsRepeatable(t)) return;
    seen.insert(t);
    wanted.push_back({t, -1, {}});
  };
  for (const QString& t : texts) want(t);
  for (size_t g = 0; g < keyed.size(); ++g) {
    const Connection::KeyedReads& group = keyed[g];
    Lectura l{group.together, static_cast<qsizetype>(g), {}};
    QSet<QString> delGrupo;
    for (size_t k = 0; k < group.reads.size(); ++k) {
      const QString& t = group.reads[k].second;
      if (memo.contains(MemoKey(t)) || seen.contains(t) || delGrupo.contains(t) || !IsRepeatable(t)) continue;
      delGrupo.insert(t);
      l.pending.push_back(k);
    }
    if (l.pending.size() == 1 || (!l.pending.empty() && !IsRepeatable(group.together))) {
      for (const size_t k : l.pending) want(group.reads[k].second);
    } else if (!l.pending.empty()) {
      for (const size_t k : l.pending) seen.insert(group.reads[k].second);
      wanted.push_back(std::move(l));
    }
  }
  if (wanted.empty()) return;
  const auto keep = [this, &keyed](const Lectura& l, driver::ResultSet&& rs) {
    if (driver->dialect() != driver::Dialect::SqlServer) KeepWrittenNames(rs, l.text);
    if (l.group < 0) {
      memo.insert(MemoKey(l.text), std::move(rs));
    } else {
      keepByKey(keyed[static_cast<size_t>(l.group)], l.pending, std::move(rs));
    }
  };
  const auto joined = [](const std::vector<const Lectura*>& ls) {
    QStringList t;
    for (const Lectura* l : ls) t << l->text;
    return t.join(QStringLiteral("\n;\n"));
  };
  std::vector<const Lectura*> all;
  for (const Lectura& l : wanted) all.push_back(&l);
  if (wanted.size() == 1 || !driver->sendsBatches()) {
    traceText(joined(all));
    for (const Lectura& l : wanted) {
      try {
        keep(l, runOne(l.text, nullptr));
      } catch (const driver::DriverError&) {
        // This read and the rest are made when they come, and report what they meet then.
        return;
      } catch (const dialect::TranslationError&) {
        // As above: the read itself reports the fault of its text.
        return;
      }
    }
    return;
  }
  std::vector<const QString*> reads;
  for (const Lectura& l : wanted) reads.push_back(&l.text);
  readTogether(reads, [&](size_t k, driver::ResultSet&& rs) { keep(wanted[k], std::move(rs)); });
}

void ConnectionImpl::keepByKey(const Connection::KeyedReads& group, const std::vector<size_t>& pending,
                               driver::ResultSet&& rs) {
  qsizetype column = -1;
  for (size_t c = 0; c < static_cast<size_t>(rs.columns.size()); ++c) {
    if (rs.columns[c].name.compare(group.column, Qt::CaseInsensitive) == 0) {
      column = static_cast<qsizetype>(c);
      break;
    }
  }
  if (column < 0) return;
  // Every read of the group by its key as the loosest engine compares it, to the index of its
  // read in `pending`; a read already made, or whose key is like another's, is nobody's
  // (kNadie): its rows go nowhere, and such a read is made when it comes.
  constexpr size_t kNadie = static_cast<size_t>(-1);
  const auto suelta = [](const QString& clave) { return clave.trimmed().toCaseFolded(); };
  std::vector<size_t> pendiente(group.reads.size(), kNadie);
  for (size_t p = 0; p < pending.size(); ++p) pendiente[pending[p]] = p;
  QHash<QString, std::pair<QString, size_t>> porClave;  // loose key -> the key as written, the read
  for (size_t k = 0; k < group.reads.size(); ++k) {
    const QString& clave = group.reads[k].first;
    const QString s = suelta(clave);
    const auto it = porClave.find(s);
    if (it == porClave.end()) {
      porClave.insert(s, {clave, pendiente[k]});
    } else if (it->first != clave) {
      it->second = kNadie;
    }
  }
  std::vector<std::vector<driver::Values>> filas(pending.size());
  for (driver::Values& fila : rs.rows) {
    const vb::Variant& valor = std::as_const(fila)[static_cast<qsizetype>(column)];
    // A row that holds no key of the group was chosen by a comparison looser than the one
    // assumed here: nothing of the group is kept, and each read is made when it comes.
    if (!valor.IsText()) return;
    const auto it = porClave.constFind(suelta(valor.AsString()));
    if (it == porClave.cend()) return;
    if (it->second != kNadie) filas[it->second].push_back(std::move(fila));
  }
  for (auto it = porClave.cbegin(); it != porClave.cend(); ++it) {
    const size_t p = it->second;
    if (p == kNadie || filas[p].size() > 1) continue;
    driver::ResultSet una;
    una.columns = rs.columns;
    una.rows = std::move(filas[p]);
    una.rowsAffected = rs.rowsAffected < 0 ? -1 : static_cast<std::int64_t>(una.rows.size());
    memo.insert(MemoKey(group.reads[pending[p]].second), std::move(una));
  }
}

BatchResult ConnectionImpl::run(const QString& text) {
  BatchResult out;
  outcomes.clear();
  if ((memoOn || memoSuspended || !once.isEmpty()) && !IsRead(text)) endMemo();
  try {
    runScript(text, out, 0);
  } catch (const driver::DriverError& e) {
    fail(e);
  } catch (const dialect::TranslationError& e) {
    failTranslation(e);
  }
  return out;
}

void ConnectionImpl::record(const QString& statement, std::int64_t rowsAffected, const driver::DriverError* error) {
  // A failure is told once, by the innermost statement (that of an IF's branch, not the IF).
  if (!outcomes.empty() && outcomes.back().failed) return;
  outcomes.push_back({statement, rowsAffected, error != nullptr, error ? error->nativeError : 0});
}

void ConnectionImpl::runScript(const QString& text, BatchResult& out, int nesting) {
  // The splitter reads each statement's shape from its own reading of the text, for the
  // translation (and, on SQLite, for the literals bound in runTranslated).
  const std::vector<dialect::ScriptStatement> statements =
      dialect::SplitScript(text, driver->dialect() != driver::Dialect::SqlServer);
  // Inside a transaction, consecutive statements for the engine travel together where the driver
  // can send several at once: a failure stops them there, and the transaction, now doomed, is
  // undone by the caller's ROLLBACK as when they go one by one.
  std::vector<dialect::Classified> kinds;
  kinds.reserve(statements.size());
  for (const dialect::ScriptStatement& s : statements) kinds.push_back(dialect::Classify(s.text));
  const bool batches = driver->sendsBatches();
  std::vector<size_t> together;
  for (size_t i = 0; i < statements.size(); ++i) {
    const dialect::Classified& c = kinds[i];
    if (c.kind == dialect::Kind::Other && depth > 0 && batches) {
      together.push_back(i);
      continue;
    }
    runTogether(statements, together, out);
    // A transaction opened right before statements that travel together opens in their message.
    if (c.kind == dialect::Kind::BeginTransaction && depth == 0 && batches && i + 2 < statements.size() &&
        kinds[i + 1].kind == dialect::Kind::Other && kinds[i + 2].kind == dialect::Kind::Other) {
      try {
        beginWithNextBatch(statements[i].text);
      } catch (const driver::DriverError& e) {
        record(statements[i].text, -1, &e);
        throw;
      }
      continue;
    }
    runStatement(statements[i].text, c, out, nesting, &statements[i]);
  }
  runTogether(statements, together, out);
}

void ConnectionImpl::runTogether(const std::vector<dialect::ScriptStatement>& statements, std::vector<size_t>& indices,
                                 BatchResult& out) {
  if (indices.empty()) return;
  if (indices.size() == 1) {
    if (beginAhead) beginAlone();  // not met: a BEGIN goes ahead only of two or more
    const dialect::ScriptStatement& s = statements[indices.front()];
    indices.clear();
    runStatement(s.text, dialect::Classified{}, out, 0, &s);
    return;
  }
  const QString& database = translationDatabase();
  std::vector<driver::BatchStatement> batch;
  batch.reserve(indices.size());
  std::optional<driver::DriverError> untranslatable;
  DefinitionGuard definition{catalog, depth > 0};
  for (const qsizetype i : indices) {
    try {
      const auto ahead = pretranslated.isEmpty() ? pretranslated.end() : pretranslated.find(statements[i].text);
      if (ahead != pretranslated.end()) {
        const bool same = ahead->database == database && ahead->stamp == catalog.Stamp();
        QString sql = same ? std::move(ahead->sql) : QString();
        pretranslated.erase(ahead);
        if (same) {
          batch.push_back({std::move(sql), {}});
          continue;
        }
      }
      batch.push_back({dialect::Translate(statements[i], driver->dialect(), database, &catalog), {}});
      if (IsDefinition(statements[i].text)) definition.sent = true;
    } catch (const dialect::TranslationError& e) {
      // The statements before it run; it fails in its turn.
      untranslatable = SyntaxError(e);
      break;
    }
  }
  const std::vector<size_t> sent(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(batch.size()));
  const size_t unsent = untranslatable ? indices[batch.size()] : 0;
  indices.clear();
  driver::BatchOutcome outcome;
  if (beginAhead && batch.size() > 1) {
    beginAhead = false;
    try {
      driver->beginThenBatch(batch, outcome);
    } catch (const driver::DriverError& e) {
      outcome.error = e;
      outcome.notBegun = true;
    }
    batch.clear();
    if (outcome.notBegun && outcome.error) {
      // As a BEGIN TRANSACTION that failed by itself: no level was opened.
      --depth;
      record(beginAheadText, -1, &*outcome.error);
      throw *outcome.error;
    }
    record(beginAheadText, -1);
  } else if (beginAhead) {
    beginAlone();
  }
  if (batch.size() == 1) {
    try {
      outcome.results.push_back(driver->execute(batch.front().sql));
    } catch (const driver::DriverError& e) {
      outcome.error = e;
    }
  } else if (!batch.empty()) {
    driver->executeBatch(batch, outcome);
  }
  for (size_t k = 0; k < outcome.results.size() && k < sent.size(); ++k) {
    record(statements[sent[k]].text, outcome.results[k].rowsAffected);
    out.add(std::move(outcome.results[k]));
  }
  if (outcome.error) {
    record(statements[sent[std::min(outcome.results.size(), sent.size() - 1)]].text, -1, &*outcome.error);
    throw *outcome.error;
  }
  if (untranslatable) {
    record(statements[unsent].text, -1, &*untranslatable);
    throw *untranslatable;
  }
}

void ConnectionImpl::pretranslate(const QString& script) {
  pretranslated.clear();
  if (!open || !driver || lost || !driver->sendsBatches()) return;
  const QString& database = translationDatabase();
  std::vector<QString> texts;
  for (const dialect::ScriptStatement& s : dialect::SplitScript(script)) {
    if (dialect::Classify(s.text).kind != dialect::Kind::Other || IsDefinition(s.text)) continue;
    try {
      QString sql = dialect::Translate(s, driver->dialect(), database, &catalog);
      texts.push_back(sql);
      pretranslated.insert(s.text, {database, catalog.Stamp(), std::move(sql)});
    } catch (const dialect::TranslationError&) {
      // Translated (and refused) when it runs.
    } catch (const driver::DriverError&) {
      // The catalogue could not be read now: it is read again when the statement goes.
    }
  }
  try {
    driver->prepareTexts(texts);
  } catch (const driver::DriverError&) {
    // What the driver did not make ahead it makes when the statements go.
  }
}

void ConnectionImpl::dropPretranslated() {
  pretranslated.clear();
  if (driver) driver->prepareTexts({});
}

void ConnectionImpl::movePretranslated(const QString& from, const QString& to, bool alone) {
  if (pretranslated.isEmpty()) return;
  QHash<QString, Pretranslated> moved;
  moved.reserve(pretranslated.size());
  for (auto it = pretranslated.begin(); it != pretranslated.end(); ++it) {
    QString text = it.key();
    Pretranslated p = std::move(it.value());
    const int n = driver::ReplaceText(text, from, to, alone);
    // The translation carries the statement's literals as they are written: the same number of
    // places, all in them. Anything else is translated again when it goes.
    if (n > 0 && driver::ReplaceText(p.sql, from, to, alone) != n) continue;
    moved.insert(text, std::move(p));
  }
  pretranslated = std::move(moved);
  if (driver) driver->moveTexts(from, to, alone);
}

void ConnectionImpl::runStatement(const QString& statement, const dialect::Classified& c, BatchResult& out,
                                  int nesting, const dialect::ScriptStatement* split) {
  try {
    runClassified(statement, c, out, nesting, split);
    // An engine statement tells its own rows; an IF is told by the statements of its branch.
    if (c.kind != dialect::Kind::Other && c.kind != dialect::Kind::IfExists) record(statement, -1);
  } catch (const driver::DriverError& e) {
    record(statement, -1, &e);
    throw;
  } catch (const dialect::TranslationError& e) {
    const driver::DriverError syntax(102, QStringLiteral("42000"), QString::fromUtf8(e.what()));
    record(statement, -1, &syntax);
    throw;
  }
}

void ConnectionImpl::runClassified(const QString& statement, const dialect::Classified& c, BatchResult& out,
                                   int nesting, const dialect::ScriptStatement* split) {
  switch (c.kind) {
    case dialect::Kind::BeginTransaction:
      beginLevel();
      return;
    case dialect::Kind::CommitTransaction:
      commitLevel();
      return;
    case dialect::Kind::RollbackTransaction:
      rollbackAll();
      return;
    case dialect::Kind::SelectTranCount:
      out.add(Scalar(c.alias, adInteger, vb::Variant(depth)));
      return;
    case dialect::Kind::SelectIdentity:
      requireTransactionAlive();
      out.add(Scalar(c.alias, adNumeric, driver->lastIdentity()));
      return;
    case dialect::Kind::IfExists: {
      const driver::ResultSet cond = runOne(c.condition, nullptr);
      const bool exists = !cond.rows.empty();
      const QString& branch = (exists != c.negated) ? c.thenBranch : c.elseBranch;
      if (branch.trimmed().isEmpty()) return;
      if (nesting > 16) {
        throw driver::DriverError(217, QStringLiteral("42000"), QStringLiteral("Maximum nesting level exceeded."));
      }
      runScript(branch, out, nesting + 1);
      return;
    }
    case dialect::Kind::Exec: {
      requireTransactionAlive();
      std::vector<driver::Param> params;
      for (int i = 0; i < c.args.size(); ++i) {
        const QString arg = c.args[i].trimmed();
        if (arg.startsWith(QLatin1Char('@'))) {
          throw driver::DriverError(137, QStringLiteral("42000"),
                                    QStringLiteral("Must declare the scalar variable \"%1\".").arg(arg));
        }
        driver::Param p;
        if (i < c.argNames.size()) p.name = c.argNames[i];
        p.value = ExecArgument(arg);
        params.push_back(std::move(p));
      }
      for (driver::ResultSet& r : driver->callProcedure(c.procedure, params)) out.add(std::move(r));
      return;
    }
    case dialect::Kind::Ignorable:
      return;
    case dialect::Kind::Other:
      break;
  }
  driver::ResultSet r = runOne(statement, nullptr, split);
  record(statement, r.rowsAffected);
  out.add(std::move(r));
}

// ---- Connection

Connection::Connection() : d_(std::make_shared<ConnectionImpl>()) {}
Connection::Connection(std::shared_ptr<ConnectionImpl> d) : d_(std::move(d)) {}
Connection::~Connection() = default;
Connection::Connection(const Connection&) = default;
Connection& Connection::operator=(const Connection&) = default;
Connection::Connection(Connection&& o) noexcept : d_(o.d_) {}  // the moved-from copy still names it
Connection& Connection::operator=(Connection&& o) noexcept {
  d_ = o.d_;
  return *this;
}

QString Connection::ConnectionString() const { return d_->connectionString; }
void Connection::SetConnectionString(const QString& text) {
  if (d_->open) RaiseAdo(adErrObjectOpen, kSource);
  d_->connectionString = text;
}

int Connection::ConnectionTimeout() const { return d_->connectionTimeout; }
void Connection::SetConnectionTimeout(int seconds) {
  if (seconds < 0) RaiseAdo(adErrInvalidArgument, kSource);
  d_->connectionTimeout = seconds;
  d_->connectionTimeoutSet = true;
}

int Connection::CommandTimeout() const { return d_->commandTimeout; }
void Connection::SetCommandTimeout(int seconds) {
  if (seconds < 0) RaiseAdo(adErrInvalidArgument, kSource);
  d_->commandTimeout = seconds;
  if (d_->open && d_->driver) d_->driver->setCommandTimeout(seconds);
}

int Connection::CursorLocation() const { return d_->cursorLocation; }
void Connection::SetCursorLocation(int location) {
  if (location != adUseNone && location != adUseServer && location != adUseClient) {
    RaiseAdo(adErrInvalidArgument, kSource);
  }
  d_->cursorLocation = location;
}

int Connection::IsolationLevel() const { return d_->isolationLevel; }
void Connection::SetIsolationLevel(int level) { d_->isolationLevel = level; }

QString Connection::DefaultDatabase() const {
  if (!d_->defaultDatabase.isEmpty()) return d_->defaultDatabase;
  if (d_->open && d_->driver) return d_->driver->currentDatabase();
  return QString();
}

void Connection::SetDefaultDatabase(const QString& name) {
  if (d_->open && d_->driver && d_->driver->dialect() == driver::Dialect::SqlServer && !name.trimmed().isEmpty()) {
    QString quoted = name.trimmed();
    quoted.replace(QLatin1String("]"), QLatin1String("]]"));
    try {
      d_->driver->execute(QStringLiteral("USE [%1]").arg(quoted));
    } catch (const driver::DriverError& e) {
      d_->fail(e);
    }
  }
  d_->defaultDatabase = name;
}

QString Connection::Provider() const { return d_->provider; }
void Connection::SetProvider(const QString& provider) {
  if (d_->open) RaiseAdo(adErrObjectOpen, kSource);
  d_->provider = provider;
}

int Connection::State() const { return d_->open ? adStateOpen : adStateClosed; }

void Connection::Open(const QString& connectionString, const QString& userId, const QString& password, int) {
  ConnectionImpl& d = *d_;
  if (d.open) RaiseAdo(adErrObjectOpen, kSource);
  if (!connectionString.isEmpty()) d.connectionString = connectionString;
  driver::ConnectionParams p = driver::ParseConnectionString(d.connectionString);
  if (p.value(QStringLiteral("PROVIDER")).isEmpty() && !d.provider.trimmed().isEmpty()) {
    p.provider = d.provider.trimmed().toUpper();
  }
  if (!userId.isEmpty()) p.user = userId;
  if (!password.isEmpty()) p.password = password;
  if (d.connectionTimeoutSet) p.timeoutSeconds = d.connectionTimeout;
  d.params = p;

  std::unique_ptr<driver::DriverConnection> drv = driver::CreateDriver(p);
  if (!drv) RaiseAdo(adErrProviderNotFound, kSource);
  try {
    drv->open(p);
    drv->setCommandTimeout(d.commandTimeout);
  } catch (const driver::DriverError& e) {
    try {
      drv->close();
    } catch (...) {
      // Only tidying up after the failed open: the open's own error is what is reported.
    }
    const int number = e.nativeError == ado::native::kLoginFailed ? kErrAuthFailed : kErrUnspecified;
    std::vector<Error> list;
    list.emplace_back(number, e.description, d.errorSource(), e.sqlState, e.nativeError);
    d.errors.Replace(std::move(list));
    throw AdoError(number, e.description, d.errorSource(), e.nativeError, e.sqlState);
  }
  d.openedDatabase = drv->currentDatabase();
  d.driver = std::move(drv);
  d.catalog.Refresh();
  d.open = true;
  d.depth = 0;
  d.failed = false;
  d.lost = false;
  d.provider = p.provider;
}

void Connection::Close() {
  d_->endMemo();
  ConnectionImpl& d = *d_;
  if (!d.open) RaiseAdo(adErrObjectClosed, kSource);
  if (d.depth > 0) {
    try {
      d.driver->rollback();
    } catch (...) {
      // The close below ends the transaction anyway (the engine rolls it back).
    }
  }
  try {
    d.driver->close();
  } catch (...) {
    // Closing: a failure to close leaves nothing the caller could act on.
  }
  d.driver.reset();
  d.open = false;
  d.depth = 0;
  d.failed = false;
  d.lost = false;
}

RecordsetPtr Connection::Execute(const QString& commandText, int* recordsAffected, int options) {
  ConnectionImpl& d = *d_;
  d.requireOpen(kSource);
  BatchResult r = d.runRead(commandText, commandText);
  if (recordsAffected) *recordsAffected = static_cast<int>(r.affected);
  if (r.rows && !(options > 0 && (options & adExecuteNoRecords))) {
    return MakeRecordset(std::move(*r.rows), this, commandText);
  }
  return std::make_shared<Recordset>();
}

int Connection::BeginTrans() {
  d_->requireOpen(kSource);
  try {
    d_->beginLevel();
  } catch (const driver::DriverError& e) {
    d_->fail(e);
  }
  return d_->depth;
}

void Connection::CommitTrans() {
  d_->requireOpen(kSource);
  if (d_->depth == 0) RaiseAdo(kErrNoTransaction, kSource);
  try {
    d_->commitLevel();
  } catch (const driver::DriverError& e) {
    d_->fail(e);
  }
}

void Connection::RollbackTrans() {
  d_->requireOpen(kSource);
  if (d_->depth == 0) RaiseAdo(kErrNoTransaction, kSource);
  try {
    d_->rollbackAll();
  } catch (const driver::DriverError& e) {
    d_->fail(e);
  }
}

void Connection::PrefetchColumns(const QStringList& tables) {
  ConnectionImpl& d = *d_;
  if (!d.driver || !d.driver->isOpen() || tables.isEmpty()) return;
  try {
    d.requireTransactionAlive();
    d.driver->prefetchColumns(tables);
  } catch (const driver::DriverError&) {
    // A hint only: the statements that name these tables read their columns themselves.
  } catch (const AdoError&) {
    // A lost transaction: the statements that follow report it.
  }
}

RecordsetPtr Connection::OpenSchema(int schema, const std::vector<vb::Variant>& restrictions) {
  ConnectionImpl& d = *d_;
  d.requireOpen(kSource);
  const QString catalog = DefaultDatabase();
  driver::ResultSet out;
  try {
    d.requireTransactionAlive();
    switch (schema) {
      case adSchemaTables: {
        out.columns = {SchemaColumn("TABLE_CATALOG"), SchemaColumn("TABLE_SCHEMA"), SchemaColumn("TABLE_NAME"),
                       SchemaColumn("TABLE_TYPE"), SchemaColumn("DESCRIPTION")};
        const vb::Variant tableR = Restriction(restrictions, 2);
        const vb::Variant typeR = Restriction(restrictions, 3);
        for (const auto& [name, type] : d.driver->tables()) {
          if (!NameMatches(tableR, name) || !NameMatches(typeR, type)) continue;
          out.rows.push_back({TextOrNull(catalog), vb::Variant::Null(), vb::Variant(name), vb::Variant(type),
                              vb::Variant::Null()});
        }
        break;
      }
      case adSchemaColumns: {
        out.columns = {SchemaColumn("TABLE_CATALOG"),
                       SchemaColumn("TABLE_SCHEMA"),
                       SchemaColumn("TABLE_NAME"),
                       SchemaColumn("COLUMN_NAME"),
                       SchemaColumn("ORDINAL_POSITION", adInteger),
                       SchemaColumn("COLUMN_HASDEFAULT", adBoolean),
                       SchemaColumn("COLUMN_FLAGS", adInteger),
                       SchemaColumn("IS_NULLABLE", adBoolean),
                       SchemaColumn("DATA_TYPE", adInteger),
                       SchemaColumn("CHARACTER_MAXIMUM_LENGTH", adInteger),
                       SchemaColumn("NUMERIC_PRECISION", adInteger),
                       SchemaColumn("NUMERIC_SCALE", adInteger)};
        const vb::Variant tableR = Restriction(restrictions, 2);
        const vb::Variant columnR = Restriction(restrictions, 3);
        for (const auto& t : d.driver->tables()) {
          const QString& table = t.first;
          if (!NameMatches(tableR, table)) continue;
          int ordinal = 0;
          for (const driver::ColumnInfo& c : d.driver->columns(table)) {
            ++ordinal;
            if (!NameMatches(columnR, c.name)) continue;
            const bool text = c.type == adChar || c.type == adVarChar || c.type == adLongVarChar ||
                              c.type == adWChar || c.type == adVarWChar || c.type == adLongVarWChar ||
                              c.type == adBinary || c.type == adVarBinary || c.type == adLongVarBinary;
            int flags = 0;
            if (c.nullable) flags |= 0x20 | 0x40;  // DBCOLUMNFLAGS_ISNULLABLE | MAYBENULL
            if (c.type == adLongVarChar || c.type == adLongVarWChar || c.type == adLongVarBinary) flags |= 0x80;
            if (c.type == adChar || c.type == adWChar || c.type == adBinary) flags |= 0x10;
            out.rows.push_back({TextOrNull(catalog), vb::Variant::Null(), vb::Variant(table), vb::Variant(c.name),
                                vb::Variant(ordinal), vb::Variant(false), vb::Variant(flags), vb::Variant(c.nullable),
                                vb::Variant(c.type),
                                text && c.definedSize > 0 ? vb::Variant(c.definedSize) : vb::Variant::Null(),
                                !text && c.precision > 0 ? vb::Variant(c.precision) : vb::Variant::Null(),
                                !text && (c.type == adNumeric || c.type == adDecimal) ? vb::Variant(c.scale)
                                                                                        : vb::Variant::Null()});
          }
        }
        break;
      }
      case adSchemaPrimaryKeys: {
        out.columns = {SchemaColumn("TABLE_CATALOG"), SchemaColumn("TABLE_SCHEMA"), SchemaColumn("TABLE_NAME"),
                       SchemaColumn("COLUMN_NAME"), SchemaColumn("ORDINAL", adInteger)};
        const vb::Variant tableR = Restriction(restrictions, 2);
        for (const auto& t : d.driver->tables()) {
          if (!NameMatches(tableR, t.first)) continue;
          int ordinal = 0;
          for (const QString& col : d.driver->primaryKey(t.first)) {
            out.rows.push_back({TextOrNull(catalog), vb::Variant::Null(), vb::Variant(t.first), vb::Variant(col),
                                vb::Variant(++ordinal)});
          }
        }
        break;
      }
      default:
        RaiseAdo(adErrFeatureNotAvailable, kSource,
                 QStringLiteral("Object or provider is not capable of performing requested operation."));
    }
  } catch (const driver::DriverError& e) {
    d.fail(e);
  }
  return MakeRecordset(std::move(out), this, QString());
}

ado::Errors& Connection::Errors() { return d_->errors; }
const ado::Errors& Connection::Errors() const { return d_->errors; }

void Connection::SetStatementTrace(StatementTrace trace) { d_->trace = std::move(trace); }

void Connection::SetReadMemo(bool on) {
  d_->endMemo();
  d_->memoOn = on;
}

bool Connection::ReadMemo() const { return d_->memoOn; }

void Connection::SuspendReadMemo() {
  ConnectionImpl& d = *d_;
  if (d.memoSuspended) {
    ++d.suspendDepth;
    return;
  }
  if (!d.memoOn) return;
  d.suspendDepth = 1;
  d.suspendedMemo = std::move(d.memo);
  d.memo.clear();
  d.suspendedRun = d.memoRun;
  d.memoSuspended = true;
  d.memoOn = false;
}

void Connection::ResumeReadMemo() {
  ConnectionImpl& d = *d_;
  if (!d.memoSuspended || --d.suspendDepth > 0) return;
  d.memo = std::move(d.suspendedMemo);
  d.suspendedMemo.clear();
  d.memoRun = d.suspendedRun;
  // What was read during the pause was read as the rows are now: the memo keeps it, in place of
  // older rows of the same text. What a routine derived from the memo's rows before the pause
  // may no longer hold: the run is a new one.
  if (!d.pausedReads.isEmpty()) {
    for (auto it = d.pausedReads.begin(); it != d.pausedReads.end(); ++it) d.memo.insert(it.key(), std::move(it.value()));
    d.pausedReads.clear();
    d.memoRun = ConnectionImpl::NextMemoRun();
  }
  d.memoSuspended = false;
  d.memoOn = true;
}

ReadAheadOnceScope::ReadAheadOnceScope(Connection& connection) : d_(connection.d_), outer_(d_->onceScope) {
  d_->onceScope = &keys_;
}

ReadAheadOnceScope::~ReadAheadOnceScope() {
  for (const QString& key : std::as_const(keys_)) d_->once.remove(key);
  d_->onceScope = outer_;
}

quint64 Connection::ReadMemoRun() const { return d_->memoOn ? d_->memoRun : 0; }

void Connection::ReadAhead(const QStringList& texts) { d_->readAhead(texts, {}); }

void Connection::ReadAheadOnce(const QStringList& texts) { d_->readAheadOnce(texts); }

Connection::Lead Connection::ReadAheadOnceAfter(const QString& first, const QStringList& texts) {
  return d_->readAheadOnce(texts, first);
}

void Connection::ReadAfterCommit(const QString& read) {
  if (d_->open && d_->depth > 0) d_->afterCommit = read;
}

void Connection::ReadAhead(const QStringList& texts, const std::vector<KeyedReads>& keyed) {
  d_->readAhead(texts, keyed);
}

Connection::ReadLog* Connection::SetReadLog(ReadLog* log) { return std::exchange(d_->readLog, log); }

bool Connection::SendsBatches() const { return d_->open && d_->driver && d_->driver->sendsBatches(); }

void Connection::Pretranslate(const QString& script) { d_->pretranslate(script); }

void Connection::MovePretranslated(const QString& from, const QString& to, bool alone) {
  d_->movePretranslated(from, to, alone);
}

LearntReads::LearntReads(Connection& connection, QStringList& texts, const QStringList& also)
    : connection_(connection), texts_(texts), outer_(connection.SetReadLog(&log_)) {
  if ((texts_.isEmpty() && also.isEmpty()) || !connection_.SendsBatches()) return;
  connection_.ReadAhead(also.isEmpty() ? texts_ : also + texts_);
}

LearntReads::LearntReads(Connection& connection, QStringList& texts, Once, const QStringList& also)
    : LearntReads(connection, texts, Once{}, also, QString()) {}

LearntReads::LearntReads(Connection& connection, QStringList& texts, Once, const QStringList& also,
                         const QString& first)
    : connection_(connection), texts_(texts), outer_(connection.SetReadLog(&log_)), once_(true) {
  log_.everyRead = true;
  if ((texts_.isEmpty() && also.isEmpty() && first.isEmpty()) || !connection_.SendsBatches()) return;
  const QStringList reads = also.isEmpty() ? texts_ : also + texts_;
  if (first.isEmpty()) {
    connection_.ReadAheadOnce(reads);
  } else {
    lead_ = connection_.ReadAheadOnceAfter(first, reads);
  }
}

LearntReads::~LearntReads() {
  connection_.SetReadLog(outer_);
  QStringList learnt;
  QSet<QString> seen;
  const auto add = [&](const QString& t) {
    const QString key = MemoKey(t);
    if (seen.contains(key)) return;
    seen.insert(key);
    learnt << t;
  };
  for (const QString& t : texts_) {
    if (log_.answered.contains(MemoKey(t))) add(t);
  }
  for (const QString& t : log_.sent) add(t);
  texts_ = std::move(learnt);
  // What the outer log would have seen of this scope's reads (the reads under a lock stay its
  // own: an outer scope reads ahead before the lock).
  if (outer_ && !once_) {
    outer_->sent << log_.sent;
    outer_->answered.unite(log_.answered);
  }
}

const std::vector<StatementResult>& Connection::StatementResults() const { return d_->outcomes; }

int Connection::TransactionDepth() const { return d_->depth; }

bool Connection::TransactionLost() const { return d_->lost; }

driver::DriverConnection* Connection::Driver() const { return d_->open ? d_->driver.get() : nullptr; }

}  // namespace ado
