/*
 * Turns a connection string into ConnectionParams, finds the driver factory for its provider, and
 * holds the row-stream and connection code that works on top of a driver's own fetch, release,
 * execute and begin. ParseConnectionString fills the provider that CreateDriver looks up, so the
 * factory has to be registered by then through RegisterDriver. Both reach one process-wide
 * registry, guarded by its mutex. RowStream delivers rows as they are fetched, or from memory once
 * settle has drained the source. The batch functions record a DriverError in the outcome instead
 * of throwing it.
 */
#include "platform/ado/driver/Driver.h"

#include <QHash>
#include <mutex>

namespace ado::driver {

namespace {

// Keys are compared upper-cased with every blank removed, so that "Database =", "DATABASE=" and
// "Data base=" name the same key.
QString NormalKey(const QString& key) {
  QString out;
  out.reserve(key.size());
  for (QChar c : key) {
    if (!c.isSpace()) out.append(c.toUpper());
  }
  return out;
}

// The mutex guards factories, whose keys are provider names trimmed and upper-cased; both
// functions that use the map have to build their keys that way.
struct Registry {
  std::mutex mutex;
  QHash<QString, DriverFactory> factories;
};

Registry& TheRegistry() {
  // Built on the first call, so a driver may register itself even while other static objects are
  // still being initialised.
  static Registry registry;
  return registry;
}

// Reads one value starting at pos (just after "="): a quoted value ("..." or '...', the quote
// doubled inside) or the text up to the next ";" with the blanks around it removed.
QString ReadValue(const QString& s, qsizetype& pos, bool& braced) {
  // On every return pos stands on the ";" or at the end of the string; the caller steps over the
  // separator.
  braced = false;
  const qsizetype n = s.size();
  while (pos < n && s[pos].isSpace() && s[pos] != QLatin1Char(';')) ++pos;
  if (pos < n && (s[pos] == QLatin1Char('"') || s[pos] == QLatin1Char('\''))) {
    const QChar quote = s[pos];
    QString value;
    // The scan runs on i and moves pos only once the closing quote is found. An unterminated value
    // is therefore read again from its opening quote, which stays part of it. In "a""b;c" the
    // doubled quote gives one and the ";" is plain text: a"b;c.
    qsizetype i = pos + 1;
    bool closed = false;
    while (i < n) {
      if (s[i] == quote) {
        if (i + 1 < n && s[i + 1] == quote) {
          value.append(quote);
          i += 2;
          continue;
        }
        closed = true;
        ++i;
        break;
      }
      value.append(s[i]);
      ++i;
    }
    if (closed) {
      // Anything between the closing quote and the next ";" is dropped.
      while (i < n && s[i] != QLatin1Char(';')) ++i;
      pos = i;
      return value;
    }
    // An unterminated quote is taken literally up to the separator.
  }
  // Unlike a quoted value, this one keeps its braces and its doubled "}}" as written, and braced
  // tells the caller so. Without a closing brace the text is read as a plain value and braced
  // stays false.
  if (pos < n && s[pos] == QLatin1Char('{')) {
    // ODBC form: {text with ; inside}, "}}" standing for "}"; the braces are kept.
    QString value(QLatin1Char('{'));
    qsizetype i = pos + 1;
    while (i < n) {
      if (s[i] == QLatin1Char('}')) {
        if (i + 1 < n && s[i + 1] == QLatin1Char('}')) {
          value.append(QLatin1String("}}"));
          i += 2;
          continue;
        }
        value.append(QLatin1Char('}'));
        ++i;
        while (i < n && s[i] != QLatin1Char(';')) ++i;
        pos = i;
        braced = true;
        return value;
      }
      value.append(s[i]);
      ++i;
    }
  }
  qsizetype end = s.indexOf(QLatin1Char(';'), pos);
  if (end < 0) end = n;
  QString value = s.mid(pos, end - pos).trimmed();
  pos = end;
  return value;
}

// Writes out only on success, so text that is empty, negative or not a number leaves the caller's
// value alone. Zero is accepted.
bool ParseTimeout(const QString& text, int& out) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  if (!ok || v < 0) return false;
  out = v;
  return true;
}

}  // namespace

// Kept rows come first, then a failure that settle stored, then the end. The caller thus sees the
// rows read before an error and the error after them, just as if they had been fetched one by one.
bool RowStream::next(Values& row) {
  if (!kept_.empty()) {
    row = std::move(kept_.front());
    kept_.pop_front();
    return true;
  }
  // The exchange clears the failure, so it is thrown once; later calls find done_ set and return
  // false.
  if (failure_) throw *std::exchange(failure_, std::nullopt);
  if (done_) return false;
  bool got = false;
  try {
    got = fetch(row);
  } catch (const DriverError&) {
    // Set before release, so that no later call fetches from a source already let go.
    done_ = true;
    release();
    throw;
  }
  if (!got) {
    done_ = true;
    release();
  }
  return got;
}

// Reads all remaining rows into memory and releases the source, after which next needs no further
// fetch. A DriverError on the way is stored for next to throw. A second call does nothing.
void RowStream::settle() {
  if (done_) return;
  done_ = true;
  try {
    // The same object is filled again after its content has been moved out, so fetch must not
    // count on what it holds on entry.
    Values row;
    while (fetch(row)) kept_.push_back(std::move(row));
  } catch (const DriverError& e) {
    failure_ = e;
  }
  release();
}

// A missing key gives a null string. Callers that test isEmpty cannot tell it from a key written
// with an empty value.
QString ConnectionParams::value(const QString& key) const {
  const QString wanted = NormalKey(key);
  // The last occurrence of a key wins, as with the suite's providers.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (NormalKey(it->first) == wanted) return it->second;
  }
  return QString();
}

ConnectionParams ParseConnectionString(const QString& connectionString) {
  ConnectionParams p;
  const QString& s = connectionString;
  const qsizetype n = s.size();
  qsizetype pos = 0;
  while (pos < n) {
    // Key: up to "=" ("==" stands for an "=" inside the key).
    QString key;
    bool sawEquals = false;
    while (pos < n) {
      const QChar c = s[pos];
      if (c == QLatin1Char('=')) {
        // "a==b=c" gives the key "a=b" with the value "c".
        if (pos + 1 < n && s[pos + 1] == QLatin1Char('=')) {
          key.append(c);
          pos += 2;
          continue;
        }
        sawEquals = true;
        ++pos;
        break;
      }
      if (c == QLatin1Char(';')) break;
      key.append(c);
      ++pos;
    }
    if (!sawEquals) {
      // A segment without "=" (an empty one between ";;" included) carries nothing.
      if (pos < n && s[pos] == QLatin1Char(';')) ++pos;
      continue;
    }
    bool braced = false;
    const QString value = ReadValue(s, pos, braced);
    if (pos < n && s[pos] == QLatin1Char(';')) ++pos;
    const QString trimmedKey = key.trimmed();
    // A value without a key is dropped only after ReadValue has moved pos past it, so parsing goes
    // on with the next pair.
    if (trimmedKey.isEmpty()) continue;
    p.all.emplace_back(trimmedKey, value);
    // braced runs parallel to all, index by index, so the two must grow together.
    p.braced.push_back(braced);
  }

  // Returns the first name in the list that has a non-empty value, so the order of the names is
  // their priority: "Server=;Host=db" gives "db".
  auto first = [&p](std::initializer_list<const char*> keys) -> QString {
    for (const char* k : keys) {
      const QString v = p.value(QLatin1String(k));
      if (!v.isEmpty()) return v;
    }
    return QString();
  };

  p.provider = first({"PROVIDER"}).toUpper();
  if (p.provider.isEmpty()) {
    // ADO's own default provider is the ODBC bridge.
    p.provider = QStringLiteral("MSDASQL");
  }
  p.user = first({"UID", "USERID", "USER", "USERNAME"});
  p.password = first({"PWD", "PASSWORD"});
  p.dsn = first({"DSN"});
  if (p.provider == QLatin1String("SQLITE")) {
    // The file: "Database" in the suite's form, "Data Source" as SQLite users write it.
    p.database = first({"DATABASE", "DATASOURCE", "INITIALCATALOG", "DBQ"});
    p.server = first({"SERVER"});
  } else {
    p.database = first({"DATABASE", "INITIALCATALOG"});
    p.server = first({"SERVER", "DATASOURCE", "ADDRESS", "ADDR", "NETWORKADDRESS", "HOST"});
    // For Oracle's provider the data source fills both server and database, unless a database was
    // given.
    if (p.database.isEmpty() && p.provider.startsWith(QLatin1String("ORAOLEDB"))) {
      p.database = p.value(QStringLiteral("DATASOURCE"));
    }
  }
  int timeout = 0;
  // A value that does not parse does not end the search: "Connect Timeout=abc;Timeout=5" gives 5.
  // If none parses, timeoutSeconds keeps its default.
  for (const char* k : {"CONNECTTIMEOUT", "CONNECTIONTIMEOUT", "TIMEOUT"}) {
    if (ParseTimeout(p.value(QLatin1String(k)), timeout)) {
      p.timeoutSeconds = timeout;
      break;
    }
  }
  return p;
}

// Registering a provider again replaces its factory; an empty factory removes it.
void RegisterDriver(const QString& provider, DriverFactory factory) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  const QString key = provider.trimmed().toUpper();
  if (factory) {
    r.factories.insert(key, std::move(factory));
  } else {
    r.factories.remove(key);
  }
}

// Returns null when no factory matches. The factory is copied under the lock but called after it
// is released, so it may use the registry itself without a deadlock on the non-recursive mutex.
std::unique_ptr<DriverConnection> CreateDriver(const ConnectionParams& params) {
  Registry& r = TheRegistry();
  DriverFactory factory;
  {
    std::lock_guard<std::mutex> lock(r.mutex);
    QString key = params.provider.trimmed().toUpper();
    auto it = r.factories.constFind(key);
    if (it == r.factories.constEnd()) {
      // "SQLOLEDB.1", "SQLNCLI11": try the name without its version suffix.
      qsizetype cut = key.size();
      while (cut > 0 && (key[cut - 1].isDigit() || key[cut - 1] == QLatin1Char('.'))) --cut;
      // Reached only when the full name is not registered, so a driver registered as "SQLNCLI11"
      // comes before one registered as "SQLNCLI". A name of nothing but digits and dots leaves cut
      // at 0 and is not looked up.
      if (cut > 0 && cut < key.size()) it = r.factories.constFind(key.left(cut));
    }
    if (it == r.factories.constEnd()) return nullptr;
    factory = it.value();
  }
  return factory();
}

// Builds one parameter per literal in the same order, since position is all that ties them to the
// statement. The list is local, so execute may use the pointer only during the call.
ResultSet DriverConnection::executeBound(const QString& sql, const std::vector<BoundLiteral>& literals) {
  std::vector<Param> params;
  params.reserve(literals.size());
  for (const BoundLiteral& l : literals) {
    Param& p = params.emplace_back();
    switch (l.kind) {
      case BoundLiteral::Kind::Text:
        p.type = adVarWChar;
        p.value = vb::Variant(l.text.toString());
        break;
      case BoundLiteral::Kind::Integer:
        p.type = adBigInt;
        p.value = vb::Variant(l.integer);
        break;
      case BoundLiteral::Kind::Real:
        p.type = adDouble;
        p.value = vb::Variant(l.real);
        break;
    }
  }
  return execute(sql, &params);
}

// Stops at the first failure. The results of the statements before it stay in out, so with a fresh
// outcome their count is the index of the one that failed.
void DriverConnection::executeBatch(std::vector<BatchStatement>& statements, BatchOutcome& out) {
  for (BatchStatement& s : statements) {
    try {
      out.results.push_back(execute(s.sql, s.params.empty() ? nullptr : &s.params));
    } catch (const DriverError& e) {
      out.error = e;
      return;
    }
  }
}

void DriverConnection::beginThenBatch(std::vector<BatchStatement>& statements, BatchOutcome& out) {
  try {
    begin();
  } catch (const DriverError& e) {
    out.error = e;
    // Tells a failed begin from a failed first statement, as both leave an error and no results.
    // Nothing here commits or rolls back, so after a successful begin ending the transaction is up
    // to the caller.
    out.notBegun = true;
    return;
  }
  executeBatch(statements, out);
}

// Returns the number of replacements. With alone set, a match that touches a digit is skipped:
// replacing "@p1" in "@p1, @p12" changes only the first.
int ReplaceText(QString& text, const QString& from, const QString& to, bool alone) {
  if (from.isEmpty()) return 0;
  const auto digit = [&text](qsizetype i) {
    return i >= 0 && i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9');
  };
  int count = 0;
  QString out;
  qsizetype done = 0;
  // Steps by one character, because a match refused for its neighbouring digit may overlap one
  // that counts. Matches inside text already replaced fall out by the test against done: "aa" in
  // "aaa" is replaced once.
  for (qsizetype at = text.indexOf(from); at >= 0; at = text.indexOf(from, at + 1)) {
    if (at < done) continue;
    if (alone && (digit(at - 1) || digit(at + from.size()))) continue;
    if (count++ == 0) out.reserve(text.size());
    out += QStringView(text).sliced(done, at - done);
    out += to;
    done = at + from.size();
  }
  if (count == 0) return 0;
  out += QStringView(text).sliced(done);
  // Assigned only at the end, since the search and the digit test read the original text
  // throughout.
  text = std::move(out);
  return count;
}

}  // namespace ado::driver
