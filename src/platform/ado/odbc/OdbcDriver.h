#pragma once
// Engines reached through unixODBC: SQL Server (the suite's own server, through FreeTDS) for the
// providers "SQLOLEDB", "SQLNCLI", "SQLNCLI11", "MSOLEDBSQL", and any ODBC data source for
// "MSDASQL" / "ODBC" (DSN=… or DRIVER=… strings taken as given). The dialect follows the DBMS the
// data source reports.
#include <QHash>
#include <QSet>
#include <optional>

#include "platform/ado/driver/Driver.h"

namespace ado::odbc {

struct Settings {
  // ODBC driver used for SQL Server connection strings of the suite's own form.
  QString sqlServerDriver = QStringLiteral("FreeTDS");
  QString tdsVersion = QStringLiteral("7.4");
};

// Registers the driver for "SQLOLEDB", "SQLNCLI", "SQLNCLI11", "MSOLEDBSQL", "MSDASQL", "ODBC".
void Register(const Settings& settings = Settings());

// The ODBC connection string for the parameters: the suite's SQLOLEDB form becomes a FreeTDS
// string (DRIVER={FreeTDS};SERVER=…;PORT=…;DATABASE=…;UID=…;PWD=…;TDS_Version=7.4); DSN= and
// DRIVER= strings (also inside "Extended Properties") are kept as given. Values are braced where
// needed so that no value can add attributes of its own.
QString BuildConnectionString(const ado::driver::ConnectionParams& params, const Settings& settings);

class OdbcConnection : public ado::driver::DriverConnection {
 public:
  explicit OdbcConnection(Settings settings = Settings());
  ~OdbcConnection() override;
  OdbcConnection(const OdbcConnection&) = delete;
  OdbcConnection& operator=(const OdbcConnection&) = delete;

  ado::driver::Dialect dialect() const override { return dialect_; }
  void open(const ado::driver::ConnectionParams& params) override;
  void close() override;
  bool isOpen() const override;
  bool ping() override;

  ado::driver::ResultSet execute(const QString& sql, std::vector<ado::driver::Param>* params = nullptr) override;
  std::vector<ado::driver::ResultSet> callProcedure(const QString& name,
                                                    std::vector<ado::driver::Param>& params) override;

  void begin() override;
  void commit() override;
  void rollback() override;

  vb::Variant lastIdentity() override;

  std::vector<std::pair<QString, QString>> tables() override;
  std::vector<ado::driver::ColumnInfo> columns(const QString& table) override;
  QStringList primaryKey(const QString& table) override;

  void setCommandTimeout(int seconds) override;
  QString currentDatabase() override;

  // The DBMS name the data source reported ("Microsoft SQL Server", "PostgreSQL"…).
  QString dbmsName() const { return dbmsName_; }

 private:
  struct Stmt;
  friend struct Stmt;

  void requireOpen() const;
  ado::driver::DriverError diagnose(short handleType, void* handle, const QString& fallback);
  [[noreturn]] void raise(short handleType, void* handle, const QString& fallback);
  void check(short rc, short handleType, void* handle, const QString& what);
  std::vector<ado::driver::ResultSet> run(const QString& sql, std::vector<ado::driver::Param>* params,
                                          bool allResults);
  // The current result of the statement handle: its columns and rows, or its count of rows.
  ado::driver::ResultSet readResult(void* stmt, const QString& sql);
  std::vector<ado::driver::ResultSet> catalog(int which, const QString& a, const QString& b);
  void endTransaction(bool commit);
  void noteFailure(const ado::driver::DriverError& e);
  void loadUniqueIndexes();
  void applyLengthChecks(ado::driver::ColumnInfo* cols, size_t count);
  const QHash<QString, int>& lengthChecksOf(const QString& table);
  void applyBitColumns(ado::driver::ResultSet& rs);
  const QSet<QString>* bitColumnsOf(const QString& table);

  Settings settings_;
  void* env_ = nullptr;
  void* dbc_ = nullptr;
  bool connected_ = false;
  bool dead_ = false;
  bool inTxn_ = false;
  ado::driver::Dialect dialect_ = ado::driver::Dialect::SqlServer;
  QString dbmsName_;
  int commandTimeout_ = 30;
  std::optional<ado::driver::DriverError> failed_;
  bool sawInsert_ = false;
  QString lastInsertTable_;
  QSet<QString> bareUniqueIndexes_;
  QHash<QString, QHash<QString, int>> lengthChecks_;  // by table: its limited varchar columns
  QHash<QString, QSet<QString>> bitColumns_;          // by table: its bit columns (lower case)
  bool uniqueIndexesStale_ = true;
  bool loadingIndexes_ = false;
};

}  // namespace ado::odbc
