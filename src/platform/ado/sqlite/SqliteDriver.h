#pragma once
// The SQLite engine behind provider "SQLITE": "PROVIDER=SQLITE;Database=<file>;". The file must
// exist (Open of a missing file fails with native 4060) unless the string says
// "Create=Yes"; ":memory:" opens a private in-memory database.
//
// Each connection: WAL journal, foreign keys enforced, lock waits bounded by the command
// time-out through the program's clock (then native 1205), statements cancelled past the
// command time-out (0x80040E31). Texts longer than a column's declared char(n)/varchar(n)/
// varbinary(n) are refused on every INSERT and UPDATE with native 8152, as SQL Server refuses
// them (per-connection checks kept in step with the schema). Engine errors carry SQL Server's
// native numbers: 2627/2601 duplicate key (constraint / unique index), 515 NULL into NOT NULL,
// 547 foreign key or CHECK, 208 unknown table, 207 unknown column, 102 syntax, 1205 locked,
// 11 file or I/O failure, 2812 unknown procedure.
//
// The collation QXTEXT, SQL Server's LIKE and the helper functions of Functions.h are installed
// on every connection; stored procedures are the routines of Routines.h.
#include <QHash>
#include <QString>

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
  void open(const driver::ConnectionParams& params) override;
  void close() override;
  bool isOpen() const override { return db_ != nullptr; }
  bool ping() override;

  // Runs the statement (several separated by ";" run in turn); "?" markers take params in order.
  driver::ResultSet execute(const QString& sql, std::vector<driver::Param>* params = nullptr) override;
  std::vector<driver::ResultSet> callProcedure(const QString& name, std::vector<driver::Param>& params) override;

  void begin() override;
  void commit() override;
  void rollback() override;

  // The rowid of the last INSERT into a table with an identity (INTEGER PRIMARY KEY) column;
  // Null after an INSERT into a table without one.
  vb::Variant lastIdentity() override;

  std::vector<std::pair<QString, QString>> tables() override;
  std::vector<driver::ColumnInfo> columns(const QString& table) override;
  QStringList primaryKey(const QString& table) override;

  void setCommandTimeout(int seconds) override { commandTimeout_ = seconds; }
  QString currentDatabase() override { return path_; }

  sqlite3* handle() const { return db_; }

 private:
  struct TableMeta {
    QString name;  // as stored
    std::vector<driver::ColumnInfo> columns;
    QStringList declared;
    QStringList primaryKey;
    int identity = -1;  // index of the INTEGER PRIMARY KEY column
    bool isView = false;
  };

  static int BusyHandler(void* self, int count);
  static int ProgressHandler(void* self);

  [[noreturn]] void raise(int rc, const QString& sql = QString());
  driver::DriverError errorFrom(int rc, const QString& sql);
  void run(const char* sql);  // an internal statement, raising on failure
  void syncSchema();
  void rebuildLengthChecks();
  const TableMeta* meta(const QString& table);
  void noteInsert(const QString& sql);
  void dropPrepared();
  int uniqueViolationNative(const QString& message);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* versionStmt_ = nullptr;
  QString path_;
  int commandTimeout_ = 30;
  qint64 deadline_ = 0;
  qint64 busyStart_ = 0;
  bool timedOut_ = false;
  FunctionErrors functionErrors_;
  int schemaVersion_ = -1;
  QHash<QString, TableMeta> meta_;  // by upper-cased name
  QHash<QString, QString> lengthChecked_;  // tables with current length checks -> their definition
  vb::Variant lastIdentity_ = vb::Variant::Null();
  // Compiled statements with parameters by their text, kept for the next run.
  static constexpr qsizetype kPreparedLimit = 128;
  QHash<QString, sqlite3_stmt*> prepared_;
};

}  // namespace ado::sqlite
