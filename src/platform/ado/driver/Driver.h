#pragma once
// The contract between the ADO objects (Connection, Recordset, Command) and the database
// engines behind them. A driver runs one statement at a time, already translated into its own
// dialect; batches, transaction depth, the SQL Server dialect and ADO's error list are the ADO
// layer's business, not the driver's.
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/NativeErrors.h"
#include "platform/vb/Variant.h"

namespace ado::driver {

// Which SQL the engine speaks; decides the translation the ADO layer applies.
using Dialect = ado::dialect::Engine;

// ADO DataTypeEnum numbers used by the program.
enum AdoType : int {
  adEmpty = 0,
  adSmallInt = 2,
  adInteger = 3,
  adSingle = 4,
  adDouble = 5,
  adCurrency = 6,
  adDate = 7,
  adBoolean = 11,
  adVariant = 12,
  adDecimal = 14,
  adTinyInt = 16,
  adUnsignedTinyInt = 17,
  adBigInt = 20,
  adGUID = 72,
  adBinary = 128,
  adChar = 129,
  adWChar = 130,
  adNumeric = 131,
  adDBDate = 133,
  adDBTime = 134,
  adDBTimeStamp = 135,
  adVarChar = 200,
  adLongVarChar = 201,
  adVarWChar = 202,
  adLongVarWChar = 203,
  adVarBinary = 204,
  adLongVarBinary = 205,
};

struct ColumnInfo {
  QString name;
  int type = adVarChar;      // AdoType
  int definedSize = 0;       // characters for texts, bytes for binaries, 0 when unknown
  int precision = 0;
  int scale = 0;
  bool nullable = true;
  bool autoIncrement = false;
  QString baseTable;         // table the column comes from, when the engine tells
  QString baseColumn;
};

// The values of one row, and the columns of a result. Copies share them until one of the copies
// changes: the read memo hands the same rows to every recordset that reads the same text again,
// and a kept statement the same columns to each of its results.
using Values = QList<vb::Variant>;
using Columns = QList<ColumnInfo>;

// The rows of one statement, fully read.
struct ResultSet {
  Columns columns;  // empty when the statement returns no rows
  std::vector<Values> rows;
  std::int64_t rowsAffected = -1;   // -1 when the engine reports none
  bool returnsRows() const { return !columns.empty(); }
};

// A parameter of a prepared statement or a stored procedure call.
struct Param {
  QString name;              // "@Codigo"; may be empty for positional parameters
  int type = adVarChar;      // AdoType
  int direction = 1;         // adParamInput 1, adParamOutput 2, adParamInputOutput 3, adParamReturnValue 4
  int size = 0;
  vb::Variant value;
};

// A literal of a statement that runs with its literals bound (DriverConnection::bindsLiterals):
// a text (its content, a view valid during the call) or a number already read.
struct BoundLiteral {
  enum class Kind : unsigned char { Text, Integer, Real };
  Kind kind = Kind::Text;
  QStringView text;
  std::int64_t integer = 0;
  double real = 0;
};

// An engine failure, already mapped onto SQL Server's native numbers where one applies
// (2627/2601 duplicate key, 547 constraint, 515 null into a NOT NULL column, 8152 text too long,
// 208 unknown object, 207 unknown column, 102 syntax, 11 server gone, 1205 deadlock, 18456 login).
// engineCode keeps the engine's own code (SQLite extended code, PostgreSQL SQLSTATE, ODBC native).
struct DriverError : std::runtime_error {
  DriverError(int native, QString sqlState, QString message, QString engineCode = QString())
      : std::runtime_error(message.toStdString()),
        nativeError(native),
        sqlState(std::move(sqlState)),
        description(std::move(message)),
        engineCode(std::move(engineCode)) {}
  int nativeError;
  QString sqlState;
  QString description;
  QString engineCode;
  bool connectionLost() const { return nativeError == ado::native::kServerGone; }
};

// The rows of one read handed out one at a time as they are asked for (a forward-only,
// read-only cursor): the rows not asked for yet stay with the engine. The connection keeps
// running other statements while a stream is open; where its engine cannot run them beside the
// stream, or where they could change what the stream reads, the driver first reads the rows
// left into the stream (settle), which then hands them out from memory.
class RowStream {
 public:
  RowStream() = default;
  virtual ~RowStream() = default;
  RowStream(const RowStream&) = delete;
  RowStream& operator=(const RowStream&) = delete;

  Columns columns;
  std::int64_t count = -1;  // the rows of the read in all (-1 when not counted)

  // The next row; false past the last. An engine failure met while the rows were read ahead
  // (settle) is raised here, after the rows read before it.
  bool next(Values& row);
  // Reads the rows left into memory and lets the engine go.
  void settle();

 protected:
  // The engine's next row (false past the last); raises DriverError.
  virtual bool fetch(Values& row) = 0;
  // Lets the engine's statement go (called once, also when it was not read to its end).
  virtual void release() = 0;

 private:
  bool done_ = false;
  std::deque<Values> kept_;
  std::optional<DriverError> failure_;
};

// Parsed connection string ("PROVIDER=SQLOLEDB;Server=…;Database =…;UId=…;Pwd=…;"): keys are
// upper-cased with blanks removed ("DATABASE", "UID", "PWD", "SERVER", "PROVIDER", "DSN"...).
// A value is read as written between double or single quotes (the quote doubled inside), as
// written between ODBC braces (kept), or else up to the next ";" without the blanks around it.
// data::ValorCadena writes every value so that it reads back exactly.
struct ConnectionParams {
  QString provider;  // upper-cased: "SQLOLEDB", "SQLITE", "POSTGRESQL", "MSDASQL", "MSDAORA"...
  QString server;    // host[:port] or instance
  QString database;  // database name or, for SQLite, the file
  QString user;
  QString password;
  QString dsn;       // ODBC data source name or full ODBC driver string
  int timeoutSeconds = 15;
  std::vector<std::pair<QString, QString>> all;  // every key as given, in order
  // braced[i]: the value of all[i] was written in ODBC's braces ({…}, "}}" for "}") and keeps
  // them; an ODBC string passes such a value on as written. Any other value is plain text.
  std::vector<bool> braced;
  QString value(const QString& key) const;       // by upper-cased key, blanks removed
};

// What a connection sent to its engine since it was made, for benchmarks and diagnostics.
struct Traffic {
  std::int64_t statements = 0;  // statements the caller asked for (execute, procedures, begin/commit…)
  std::int64_t own = 0;         // statements the driver sent of its own accord (settings, schema reads)
  std::int64_t roundTrips = 0;  // client/server engines: messages sent and answered (0 for SQLite)
};

// The texts a driver met once, up to a size of them all (past it, every one is forgotten): a
// driver that keeps what it made of a text that comes again asks here whether it came before.
template <typename Text>
class TextsMetOnce {
 public:
  explicit TextsMetOnce(qsizetype bound) : bound_(bound) {}
  // True when the text was met before (it is then forgotten here); false the first time (it is
  // then remembered).
  bool Again(const Text& text) {
    if (texts_.remove(text)) {
      size_ -= text.size();
      return true;
    }
    if (size_ + text.size() > bound_) Clear();
    texts_.insert(text);
    size_ += text.size();
    return false;
  }
  void Clear() {
    texts_.clear();
    size_ = 0;
  }

 private:
  QSet<Text> texts_;
  qsizetype size_ = 0;
  qsizetype bound_;
};

// One statement of a batch, translated for the engine, with its bound parameters.
struct BatchStatement {
  QString sql;
  std::vector<Param> params;
};

// What the statements of a batch produced, in order, up to the first that failed.
struct BatchOutcome {
  std::vector<ResultSet> results;    // one per statement that ran to its end
  std::optional<DriverError> error;  // the failure of the statement after them, if one failed
  bool notBegun = false;             // beginThenBatch: the error is its BEGIN's (nothing is open)
};

class DriverConnection {
 public:
  virtual ~DriverConnection() = default;

  const Traffic& traffic() const { return traffic_; }

  virtual Dialect dialect() const = 0;
  virtual void open(const ConnectionParams& params) = 0;  // DriverError on failure
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  // Cheap round trip; false when the server is gone.
  virtual bool ping() = 0;

  // Runs one statement (no batches). Parameters are bound in order of appearance of "?" (or by
  // name for stored procedures); output parameters get their values written back.
  virtual ResultSet execute(const QString& sql, std::vector<Param>* params = nullptr) = 0;
  // Calls a stored procedure by name with its parameters (return value first when present).
  virtual std::vector<ResultSet> callProcedure(const QString& name, std::vector<Param>& params) = 0;

  // Runs statements in order, stopping at the first that fails: the outcome tells what each one
  // produced and which one failed. Called inside an open transaction (what ran before a
  // failure is undone by the caller's ROLLBACK), or outside one for reads only. A driver that can send several statements to its
  // server at once says so by sendsBatches(); the default runs them one by one.
  virtual bool sendsBatches() const { return false; }

  // Whether statements that differ only in their literals (a script's lines) may run as one
  // compiled statement with the literals bound: the ADO layer then sends them that way. Only for
  // an engine that gives a bound value the type and comparisons of the literal written in the
  // text (SQLite's affinity rules do; PostgreSQL types a parameter apart from the literal).
  virtual bool bindsLiterals() const { return false; }
  // Runs such a statement, its "?" markers taking the literals in order (texts as adVarWChar,
  // whole numbers as adBigInt, others as adDouble); the default goes through execute.
  virtual ResultSet executeBound(const QString& sql, const std::vector<BoundLiteral>& literals);
  virtual void executeBatch(std::vector<BatchStatement>& statements, BatchOutcome& out);
  // begin(), then executeBatch: where the driver can, the BEGIN travels in the batch's message,
  // ahead of its statements. A BEGIN that fails is the outcome's error, told by notBegun.
  virtual void beginThenBatch(std::vector<BatchStatement>& statements, BatchOutcome& out);
  // The statements (in the engine's text) that a coming batch will send: a driver that does work
  // on a statement's text before it sends it (reading its literals out as parameters) may do it
  // now, and a batch statement of one of these texts then goes as made here. Each call replaces
  // what the one before made; the default does nothing.
  virtual void prepareTexts(const std::vector<QString>& sqls) { (void)sqls; }
  // What prepareTexts made, taken to the texts with `from` replaced by `to` (ReplaceText), where
  // that is sure to be what the new texts make; the rest is dropped. The default does nothing.
  virtual void moveTexts(const QString& from, const QString& to, bool alone) {
    (void)from;
    (void)to;
    (void)alone;
  }

  virtual void begin() = 0;
  virtual void commit() = 0;
  virtual void rollback() = 0;
  // commit(), with a read (in the engine's text) sent in the same message right after the
  // COMMIT where the driver can: its rows when it ran, nothing when it did not (the caller then
  // sends it itself). The default commits and sends nothing more.
  virtual std::optional<ResultSet> commitThen(const QString& read) {
    (void)read;
    commit();
    return std::nullopt;
  }

  // Identity value generated by the last INSERT on this connection (null when none).
  virtual vb::Variant lastIdentity() = 0;

  // Schema: tables and views (TABLE_NAME, TABLE_TYPE "TABLE"/"VIEW"), columns of a table in order
  // and the primary key columns of a table.
  virtual std::vector<std::pair<QString, QString>> tables() = 0;
  virtual std::vector<ColumnInfo> columns(const QString& table) = 0;
  virtual QStringList primaryKey(const QString& table) = 0;
  // Learns the columns of these tables (names not known are left out) in as few reads as the
  // engine allows, so that the columns() calls that follow need none. A driver without such a
  // read does nothing.
  virtual void prefetchColumns(const QStringList& tables) { (void)tables; }

  virtual void setCommandTimeout(int seconds) = 0;
  virtual QString currentDatabase() = 0;

  // Opens one read (in the engine's text, no parameters, outside a transaction) as a stream of
  // its rows, counted first when `count`; nullptr when this driver or this text does not stream
  // (the caller then runs it through execute, which reports its faults).
  virtual std::unique_ptr<RowStream> openStream(const QString& sql, bool count) {
    (void)sql;
    (void)count;
    return nullptr;
  }

 protected:
  Traffic traffic_;
  // The stream open on this connection, if any (its release clears it).
  RowStream* stream_ = nullptr;
  // Before a statement that cannot run beside the open stream: its rows are read first.
  void settleStream() {
    if (RowStream* s = std::exchange(stream_, nullptr)) s->settle();
  }
};

// Drivers register themselves by provider name (upper-cased): the sqlite driver as "SQLITE", the
// postgres driver as "POSTGRESQL", the odbc driver as "SQLOLEDB", "MSDASQL", "SQLNCLI", "ODBC"...
// Each driver library offers a Register() function (ado::sqlite::Register()...);
// ado::RegisterDrivers() (platform/ado/drivers) registers all of them.
// Replaces each `from` in `text` by `to` (with `alone`, only where no digit stands right before
// or after it) and answers how many were replaced.
int ReplaceText(QString& text, const QString& from, const QString& to, bool alone);

using DriverFactory = std::function<std::unique_ptr<DriverConnection>()>;
void RegisterDriver(const QString& provider, DriverFactory factory);
// Makes the driver for the provider of the parameters; nullptr when no driver is registered for
// it (Oracle and Access have none on this platform).
std::unique_ptr<DriverConnection> CreateDriver(const ConnectionParams& params);
ConnectionParams ParseConnectionString(const QString& connectionString);

}  // namespace ado::driver
