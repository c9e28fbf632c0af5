#pragma once
// The PostgreSQL engine behind provider "POSTGRESQL", on libpq. Server = host[:port] (also
// "host,port"), Database, UId, Pwd; the password goes to the server in the connection
// parameters only, never into a text that could be logged.
#include <QHash>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ado/driver/Driver.h"
#include "platform/ado/postgres_common/PgTypes.h"

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace ado::postgres {

// Registers the driver as provider "POSTGRESQL".
void Register();

// The host and port of a server text as the driver reads it: "host", "host:port", "host,port",
// "[v6addr]:port"; an instance name ("host\\inst") is dropped; the port is empty when none.
void SplitServer(const QString& server, QString* host, QString* port);

class PostgresConnection : public ado::driver::DriverConnection {
 public:
  PostgresConnection();
  ~PostgresConnection() override;
  PostgresConnection(const PostgresConnection&) = delete;
  PostgresConnection& operator=(const PostgresConnection&) = delete;

  ado::driver::Dialect dialect() const override { return ado::driver::Dialect::PostgreSQL; }
  void open(const ado::driver::ConnectionParams& params) override;
  void close() override;
  bool isOpen() const override;
  bool ping() override;

  ado::driver::ResultSet execute(const QString& sql, std::vector<ado::driver::Param>* params = nullptr) override;
  std::vector<ado::driver::ResultSet> callProcedure(const QString& name,
                                                    std::vector<ado::driver::Param>& params) override;

  // A batch travels as one message of the simple protocol (or, when it holds INSERTs of many rows
  // of literals, run as prepared statements, as one pipeline of the extended protocol): the
  // server runs its statements in turn, answers each with its own result and stops at the first
  // that fails.
  bool sendsBatches() const override { return true; }
  void executeBatch(std::vector<ado::driver::BatchStatement>& statements, ado::driver::BatchOutcome& out) override;
  // The BEGIN heads the batch's message.
  void beginThenBatch(std::vector<ado::driver::BatchStatement>& statements, ado::driver::BatchOutcome& out) override;
  void prepareTexts(const std::vector<QString>& sqls) override;
  std::optional<ado::driver::ResultSet> commitThen(const QString& read) override;
  void moveTexts(const QString& from, const QString& to, bool alone) override;

  void begin() override;
  void commit() override;
  void rollback() override;

  vb::Variant lastIdentity() override;

  std::vector<std::pair<QString, QString>> tables() override;
  std::vector<ado::driver::ColumnInfo> columns(const QString& table) override;
  void prefetchColumns(const QStringList& tables) override;
  QStringList primaryKey(const QString& table) override;

  void setCommandTimeout(int seconds) override;
  QString currentDatabase() override;

  // A read whose rows come one by one (libpq's single-row mode) as they are asked for, counted
  // first when asked, outside a transaction only. Nothing else can go to the server while its
  // rows come: any other statement, a transaction's start or end, a schema read or the closing
  // first read the rows left into the stream. The read runs without the command time-out: it
  // lasts as long as its reader takes.
  std::unique_ptr<ado::driver::RowStream> openStream(const QString& sql, bool count) override;

  // The server process serving this connection (for tests and diagnostics); 0 when closed.
  int backendPid() const;
  // A statement failed inside the open transaction: the server refuses everything but ROLLBACK.
  bool inFailedTransaction() const;

 private:
  struct TableMeta {
    QString name;
    struct Col {
      QString name;
      bool notNull = false;
      bool identity = false;
      int length = 0;  // of a limited varchar column (its length check); 0 for none
      bool bit = false;  // a bit column (the domain qx_bit over smallint)
    };
    QHash<int, Col> columns;  // by attnum
  };

  void rememberColumnOrigin(const ado::driver::Values& columnRow);
  void requireOpen() const;
  [[noreturn]] void raiseConnectionLost(const QString& what);
  // The words a lost connection is told with (see the definition); those it was first found
  // gone with, until the next open.
  QString lostWords(const QString& message);
  QString lostWords_;
  [[noreturn]] void raiseFrom(PGresult* res);  // takes ownership
  // The COMMIT's answer (taken): a failure raised, a transaction the server rolled back instead
  // refused.
  void endCommit(PGresult* res);
  ado::driver::DriverError errorFrom(PGresult* res);
  PGresult* run(const QByteArray& sql, int nParams = 0, const unsigned* types = nullptr,
                const char* const* values = nullptr, const int* lengths = nullptr,
                const int* formats = nullptr, bool simple = false);
  void runCommand(const char* sql);
  void applyTimeout();
  void applyTimeoutOf(int seconds);
  class Stream;
  // The columns of a result (or of a statement's description), with how each one's values are
  // read (kinds) and which are bit columns (bits).
  ado::driver::Columns describeResult(const PGresult* res, std::vector<ValueKind>& kinds, std::vector<char>& bits);
  void loadTableMeta(const std::vector<unsigned>& oids);
  void loadUniqueIndexes();
  bool tableHasIdentity(const QString& table);
  ado::driver::ResultSet readResult(PGresult* res);
  // After a statement: once no transaction is open (the statement ended one, or there was none),
  // no failure and no SET of the time-out inside one is pending; a COMMIT that the server turned
  // into a ROLLBACK raises.
  void noteTransactionState(PGresult* res, const QString& keyword);
  // What a statement that ran tells the driver: a changed schema, the table of an INSERT.
  void afterStatement(const QString& sql, const QString& keyword);
  void forgetSchema();
  // Counts a message to the server; the driver's own while an OwnStatements guard is alive.
  void countSent(int statements = 1);
  struct OwnStatements {
    explicit OwnStatements(PostgresConnection* c) : c_(c) { ++c_->ownDepth_; }
    ~OwnStatements() { --c_->ownDepth_; }
    OwnStatements(const OwnStatements&) = delete;
    OwnStatements& operator=(const OwnStatements&) = delete;
   private:
    PostgresConnection* c_;
  };

  PGconn* conn_ = nullptr;
  int commandTimeout_ = 30;      // seconds; 0 = no limit
  int appliedTimeout_ = -1;      // what the session has now (-1 unknown)
  bool timeoutSetInTxn_ = false;
  std::optional<ado::driver::DriverError> failed_;  // first error of the open transaction
  QString lastInsertTable_;
  bool sawInsert_ = false;
  QHash<unsigned, TableMeta> tableMeta_;
  int ownDepth_ = 0;
  // Learnt once per table (by upper-cased bare name) and forgotten when this connection changes
  // the schema.
  QHash<QString, std::vector<ado::driver::ColumnInfo>> columnsByTable_;
  // One column of the catalogue's answer (catalog::Columns, catalog::ColumnsOf).
  ado::driver::ColumnInfo columnFromCatalog(const ado::driver::Values& row);
  QHash<QString, QStringList> primaryKeyByTable_;
  std::optional<std::vector<std::pair<QString, QString>>> tables_;
  QSet<QString> bareUniqueIndexes_;
  bool uniqueIndexesStale_ = true;

  // The INSERTs of many rows this session keeps prepared (PreparedInserts.h), by their text with
  // the values as parameters. A prepared statement holds its plan on the server (some 25 KB a
  // row of a hundred columns): the least used go when the parameters of all pass kPreparedBudget.
  struct PreparedInsert {
    QByteArray name;
    int parameters = 0;
    quint64 used = 0;  // when last executed, on preparedClock_
  };
  QHash<QString, PreparedInsert> preparedInserts_;
  int preparedParameters_ = 0;
  quint64 preparedClock_ = 0;
  int preparedSerial_ = 0;
  // The schema changed: the statements prepared before are dropped on the server first.
  bool dropPrepared_ = false;
  // The reads this session keeps prepared. A read sent outside a transaction whose very text
  // comes a second time (the same reference rows read at every voucher) is prepared then, in the
  // same message as its execution, and run by its name from there on: the server plans it once.
  // A text seen once waits in seenReads_ (emptied when its texts pass 4 MB); the least used
  // prepared read goes when there are kKeptReads.
  struct KeptRead {
    QByteArray name;
    quint64 used = 0;  // on preparedClock_
  };
  QHash<QByteArray, KeptRead> keptReads_;
  driver::TextsMetOnce<QByteArray> seenReads_{4 * 1024 * 1024};
  int keptSerial_ = 0;
  qsizetype keptBytes() const;
  // What a read's text is to the kept reads: to be sent as it is (None: not a read outside a
  // transaction, or seen for the first time), run by the name it has (Kept), or prepared under
  // a new name and run (Prepare; `dropFirst`: the least used one to drop before).
  struct ReadPlan {
    enum Kind { None, Kept, Prepare } kind = None;
    QByteArray name, dropFirst;
  };
  ReadPlan planRead(const QByteArray& text);
  // A kept read of the batch last run failed as one the server no longer holds (IsKeptReadGone).
  bool keptReadsFailed_ = false;
  // A single read run by its kept name, or prepared and run in one message; null when the read
  // is to be sent as it is instead (the server no longer holds the name, or refused to prepare
  // it: the text itself then gives the server's answer).
  PGresult* runKeptRead(const QByteArray& text, const ReadPlan& plan);
  // What a batch sends, statement by statement: the batch's own statements, those that run its
  // INSERTs of many rows as prepared, and those the driver adds (`owner`: the index of the
  // batch's statement it runs, -1 for one the driver adds; `onSuccess`: what the driver learns
  // once it has run). Without prepared INSERTs the statements travel as one text of the simple
  // protocol; with them, in one pipeline of the extended protocol, and the prepared ones take
  // their values as parameters.
  struct Piece {
    enum Kind { Statement, Prepare, Execute };
    Kind kind = Statement;
    QByteArray sql;  // the statement; the name of the prepared one (Execute)
    QByteArray name;  // Prepare: the name it is prepared under
    std::vector<unsigned> types;  // Prepare: the parameters' types (0: the column's)
    std::vector<QByteArray> values;  // Execute: the parameters as text
    std::vector<char> nulls;  // Execute: which parameters are NULL
    int owner = -1;
    std::function<void()> onSuccess;
  };
  struct BatchText {
    std::vector<Piece> pieces;
    bool prepared = false;  // sent in a pipeline of the extended protocol
    bool keptReads = false;  // runs a kept read by its name
  };
  // An INSERT of many rows read out as a prepared statement and its parameters (PreparedInserts.h),
  // its values as the execution sends them, and the key of the prepared statement it runs as (its
  // text and the parameters' kinds).
  struct BoundInsert {
    QString text;
    QString key;
    std::vector<unsigned> types;
    std::vector<QByteArray> values;
    std::vector<char> nulls;
  };
  static std::optional<BoundInsert> BindInsert(const QString& sql);
  // prepareTexts: the INSERTs of the coming batch already read out, by their text.
  QHash<QString, BoundInsert> readyInserts_;
  // `keepReads`: the batch's reads may be kept (a batch of reads only, outside a transaction).
  BatchText batchText(const std::vector<ado::driver::BatchStatement>& statements, bool keepReads);
  // `begin`: a BEGIN goes first, in the same message.
  void runBatch(std::vector<ado::driver::BatchStatement>& statements, ado::driver::BatchOutcome& out, bool keepReads,
                bool begin = false);
};

}  // namespace ado::postgres
