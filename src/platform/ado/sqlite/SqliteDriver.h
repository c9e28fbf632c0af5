#pragma once
// The SQLite engine behind provider "SQLITE": "PROVIDER=SQLITE;Database=<file>;". The file must
// exist (Open of a missing file fails with native 4060) unless the string says
// "Create=Yes"; ":memory:" opens a private in-memory database.
//
// Each connection: WAL journal, foreign keys enforced, lock waits bounded by the command
// time-out through the program's clock (then native 1205), statements cancelled past the
// command time-out (0x80040E31). Texts longer than a column's declared char(n)/varchar(n)/
// varbinary(n) are refused on every INSERT and UPDATE with native 8152, as SQL Server refuses
// them: tables made through the data layer carry CHECK constraints named "qx_len_<column>" for
// that; a table without them (a file made before they existed, a table made by hand) gets the
// same checks as TEMP triggers of this connection, made the first time a statement that writes
// into it is compiled. Engine errors carry SQL Server's
// native numbers: 2627/2601 duplicate key (constraint / unique index), 515 NULL into NOT NULL,
// 547 foreign key or CHECK, 208 unknown table, 207 unknown column, 102 syntax, 1205 locked,
// 11 file or I/O failure, 2812 unknown procedure.
//
// What the connection knows of the schema (a table's columns, key and identity) is read once,
// the first time the table is used, and forgotten when this connection changes the schema or a
// compiled statement has to be compiled again because another connection changed it; no
// statement of its own runs before each of the caller's.
//
// The collation QXTEXT, SQL Server's LIKE and the helper functions of Functions.h are installed
// on every connection; stored procedures are the routines of Routines.h.
#include <QHash>
#include <QSet>
#include <QString>
#include <optional>

#include "platform/ado/driver/Driver.h"
#include "platform/ado/sqlite/Functions.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ado::sqlite {

// Registers the driver as provider "SQLITE".
void Register();

class SqliteConnection : public driver::DriverConnection {
 public:
  SqliteConnection();
  ~SqliteConnection() override;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  driver::Dialect dialect() const override { return driver::Dialect::SQLite; }
  // A bound value has the type and comparisons of the literal it stands for.
  bool bindsLiterals() const override { return true; }
  void open(const driver::ConnectionParams& params) override;
  void close() override;
  bool isOpen() const override { return db_ != nullptr; }
  bool ping() override;

  // Runs the statement (several separated by ";" run in turn); "?" markers take params in order.
  driver::ResultSet execute(const QString& sql, std::vector<driver::Param>* params = nullptr) override;
  driver::ResultSet executeBound(const QString& sql, const std::vector<driver::BoundLiteral>& literals) override;
  std::vector<driver::ResultSet> callProcedure(const QString& name, std::vector<driver::Param>& params) override;

  void begin() override;
  void commit() override;
  void rollback() override;

  // The rowid of the last INSERT into a table with an identity (INTEGER PRIMARY KEY) column;
  // Null after an INSERT into a table without one.
  vb::Variant lastIdentity() override;

  std::vector<std::pair<QString, QString>> tables() override;
  std::vector<driver::ColumnInfo> columns(const QString& table) override;
  void prefetchColumns(const QStringList& tables) override;
  QStringList primaryKey(const QString& table) override;

  void setCommandTimeout(int seconds) override { commandTimeout_ = seconds; }
  QString currentDatabase() override { return path_; }

  // A read stepped as its rows are asked for. Other reads run beside it; a statement that
  // writes, a transaction's start or end, a procedure or the closing read its rows left first.
  // Its columns must be typed by their declarations or the translation's marks: a read whose
  // columns take their types or sizes from their values is not streamed.
  std::unique_ptr<driver::RowStream> openStream(const QString& sql, bool count) override;

  sqlite3* handle() const { return db_; }

 private:
  struct TableMeta {
    QString name;  // as stored
    QString definition;  // its CREATE statement
    std::vector<driver::ColumnInfo> columns;
    QStringList declared;
    QStringList primaryKey;
    int identity = -1;  // index of the INTEGER PRIMARY KEY column
    bool isView = false;
    // Length-limited columns (name, limit, binary) whose definition carries no qx_len_ CHECK.
    struct Unchecked {
      QString column;
      int limit = 0;
      bool binary = false;
    };
    std::vector<Unchecked> unchecked;
  };
  // What the driver keeps of a statement it compiled: its first word's kind and, for an INSERT,
  // the table written (upper-cased), as the engine's authorizer named it while compiling.
  struct StatementInfo {
    enum Kind : unsigned char { Query, Insert, Change, Definition } kind = Query;
    QString insertKey;
  };
  // The description of a statement's result columns (before its values decide the types of
  // untyped columns and the sizes of marked texts).
  struct Description {
    driver::Columns columns;
    std::vector<bool> untyped;  // columns without a declared or marked type
  };
  struct Compiled {
    sqlite3_stmt* st = nullptr;
    StatementInfo info;
    std::vector<QString> types;  // the result types its text marked (dialect::ResultTypes)
    // Its description, kept with it: good while the engine has not compiled it again (its
    // SQLITE_STMTSTATUS_REPREPARE count) and the connection has not forgotten the schema the
    // description read (schemaGeneration_).
    std::optional<Description> description;
    int reprepares = 0;
    quint64 schemaGeneration = 0;
  };

  // A caller's statement starts: its failures and time-out so far forgotten, its deadline set
  // (the command time-out from now), given back at the end of the statement.
  struct Deadline {
    qint64& at;
    ~Deadline() { at = 0; }
  };
  [[nodiscard]] Deadline startStatement();
  class Stream;
  // One step of a stream's statement, as a statement of the caller's steps.
  int stepStream(sqlite3_stmt* st);

  static int BusyHandler(void* self, int count);
  static int ProgressHandler(void* self);
  static int Authorizer(void* self, int action, const char* a, const char* b, const char* db, const char* inner);

  [[noreturn]] void raise(int rc, const QString& sql = QString());
  driver::DriverError errorFrom(int rc, const QString& sql);
  std::optional<driver::DriverError> extendedCodeError(int rc, const QString& message, const QString& code);
  void run(const char* sql, bool own = true);  // a statement without results, raising on failure
  // Compiles the statement at sql (up to end) and learns what it writes; on legacy tables it
  // first adds their length checks.
  int compile(const char* sql, const char* end, sqlite3_stmt** st, const char** next, StatementInfo* info);
  void forgetSchema();
  void forgetSchemaIfStale();
  bool addLegacyLengthChecks(const QString& table);
  const TableMeta* meta(const QString& table);
  const TableMeta* metaByKey(const QString& key);
  // What a declared column type says (the column's description and its length limit), worked
  // out once per text during one read of the catalogue: the tables repeat a few types.
  struct DeclaredType {
    driver::ColumnInfo column;
    int limit = 0;
  };
  using DeclaredTypes = QHash<QString, DeclaredType>;
  // Reads the rows of one table from st (rc: the last step's result, a row of it), leaves m
  // filled and returns the step result after its last row.
  int readMeta(sqlite3_stmt* st, int rc, TableMeta& m, DeclaredTypes& types);
  void dropPrepared();
  // The steps of execute: the next statement of the text, its parameters, its columns, its rows
  // and what the connection learns from it.
  struct Cursor {
    const char* tail;  // the text not compiled yet
    const char* end;
    size_t nextParam;  // the caller's parameter the next marker takes
  };
  // kept: the entry of prepared_ that now owns the statement, when it was kept for its next run.
  bool nextStatement(const QString& sql, const QByteArray& utf8, bool withParams, const std::vector<QString>& types,
                     Cursor& cursor, sqlite3_stmt*& st, Compiled*& kept, StatementInfo& info);
  // execute with bind(statement, marker, k) binding the caller's value k to a marker; unbind:
  // the values are the caller's memory, forgotten when the statement has run.
  template <typename Bind>
  driver::ResultSet executeWith(const QString& sql, size_t values, bool unbind, Bind&& bind);
  Description describeColumns(sqlite3_stmt* st, const std::vector<QString>& marked);
  // Steps the statement through its rows. Its columns are described after the first step (the
  // engine compiles a statement again there when the schema changed since it was compiled), or
  // taken from the entry of prepared_ that owns it while that description is still good.
  std::vector<driver::Values> stepRows(sqlite3_stmt* st, const QString& sql, const std::vector<QString>& marked,
                                                 Compiled* kept, Description& description);
  void afterStatement(sqlite3_stmt* st, const StatementInfo& info, bool noColumns, driver::ResultSet& result);
  int uniqueViolationNative(const QString& message);
  // The one table whose definition names the constraint `name` ("" when none or several).
  QString tableOfConstraint(const QString& name);

  sqlite3* db_ = nullptr;
  QString path_;
  int commandTimeout_ = 30;
  qint64 deadline_ = 0;
  qint64 busyStart_ = 0;
  // Until then (machine clock) the file counts as held by another program: a wait for it gave up
  // at its time-out a moment ago, so the statements after it wait only briefly.
  qint64 heldUntil_ = 0;
  bool timedOut_ = false;
  FunctionErrors functionErrors_;
  QHash<QString, TableMeta> meta_;  // by upper-cased name
  QSet<QString> legacyChecked_;  // tables (upper-cased) looked at for TEMP length checks
  // Compiling: what the authorizer reports goes here.
  bool compiling_ = false;
  StatementInfo* compilingInfo_ = nullptr;
  QStringList written_;  // tables of the main database that the statement being compiled writes
  // Running a caller's statement: an authorizer call now is the engine compiling it again,
  // because the schema changed under it.
  bool stepping_ = false;
  bool schemaStale_ = false;
  // Counts the times the connection forgot the schema (forgetSchema).
  quint64 schemaGeneration_ = 0;
  vb::Variant lastIdentity_ = vb::Variant::Null();
  // Compiled statements with parameters by their text, kept for the next run.
  static constexpr qsizetype kPreparedLimit = 128;
  QHash<QString, Compiled> prepared_;
  // The entry of prepared_ found last (cleared whenever prepared_ changes).
  struct {
    QString sql;
    Compiled* compiled = nullptr;
  } lastPrepared_;
  // Reads without parameters (one SELECT) met again, as a grid's page or a lookup read anew:
  // kept compiled by their text for the next run, as statements with parameters are. A read is
  // kept the second time its text comes (the texts met once are remembered up to
  // kSeenReadBytes); beyond kKeptReadsLimit the kept reads go all at once.
  static constexpr qsizetype kKeptReadsLimit = 64;
  static constexpr qsizetype kSeenReadBytes = 1024 * 1024;
  QHash<QString, Compiled> keptReads_;
  driver::TextsMetOnce<QString> seenReads_{kSeenReadBytes};
  // Whether the read just compiled (the whole text `sql`, in UTF-8 from begin to end, as st) is
  // kept: a SELECT without parameters that changes nothing and gives rows, met before.
  bool keepsRead(const QString& sql, sqlite3_stmt* st, const StatementInfo& info, const char* begin, const char* end);
  void dropKeptReads();
};

}  // namespace ado::sqlite
