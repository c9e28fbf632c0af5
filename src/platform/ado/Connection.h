#pragma once
// ado::Connection: one connection to a database, ADO's Connection object.
//
// The connection string keeps the suite's form, "PROVIDER=SQLOLEDB;Server=…;Database =…;UId=…;
// Pwd=…;": keys are case-insensitive and may carry blanks ("Database ="); values may be quoted.
// The provider picks the engine: "SQLITE" (Database = the file), "POSTGRESQL" (Server =
// host[:port]), "SQLOLEDB"/"MSDASQL"... (SQL Server through ODBC), each registered by its driver
// library (platform/ado/drivers).
//
// Copies of a Connection refer to the same connection, as VB object variables do; a connection
// is closed when the last copy goes (an open transaction is then rolled back).
//
// Execute takes SQL Server text, a single statement or a script of several: the script is split
// into statements, which run one after the other until the first failure. Transaction control
// is the connection's own: "BEGIN TRANSACTION" sent in one call stays open until "COMMIT" or
// "ROLLBACK TRANSACTION" in a later call; nesting counts as on SQL Server (SELECT @@TRANCOUNT
// answers the depth, an inner COMMIT only counts down, ROLLBACK undoes everything). Once a
// statement failed inside an open transaction, the transaction can no longer be committed: the
// COMMIT that would end it rolls it back and raises instead. Every other statement is translated
// for the engine behind the connection (platform/ado/dialect) and sent to it.
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ado/Enums.h"
#include "platform/ado/Errors.h"
#include "platform/ado/driver/Driver.h"
#include "platform/vb/Variant.h"

namespace ado {

class Recordset;
using RecordsetPtr = std::shared_ptr<Recordset>;

// What one statement of a script did: the statement as the caller wrote it, the rows it changed
// (-1 when it reports none) and, for the one that failed, its native error number.
struct StatementResult {
  QString statement;
  std::int64_t rowsAffected = -1;
  bool failed = false;
  int nativeError = 0;
};
struct ConnectionImpl;

class Connection {
 public:
  // A new connection object, closed.
  Connection();
  ~Connection();
  Connection(const Connection&);
  Connection& operator=(const Connection&);
  Connection(Connection&&) noexcept;
  Connection& operator=(Connection&&) noexcept;
  // Same connection object (VB's "Is").
  friend bool operator==(const Connection& a, const Connection& b) { return a.d_ == b.d_; }

  // Read and write; writing raises 3705 while open. The text is kept as given.
  QString ConnectionString() const;
  void SetConnectionString(const QString& text);
  // Seconds to wait for the opening (default 15). When never set, a "Connect Timeout" key of the
  // string decides.
  int ConnectionTimeout() const;
  void SetConnectionTimeout(int seconds);
  // Seconds a statement may run (default 30; 0 = no limit); a statement that runs longer fails
  // with 0x80040E31.
  int CommandTimeout() const;
  void SetCommandTimeout(int seconds);
  // Kept for the program (recordsets are always read whole on the client).
  int CursorLocation() const;
  void SetCursorLocation(int location);
  int IsolationLevel() const;
  void SetIsolationLevel(int level);
  // The database in use: the one opened unless set. On SQL Server setting it switches database.
  QString DefaultDatabase() const;
  void SetDefaultDatabase(const QString& name);
  // Provider of the last opening ("MSDASQL", ADO's default, before any); writable while closed,
  // used when the string names none.
  QString Provider() const;
  void SetProvider(const QString& provider);

  int State() const;  // adStateClosed 0 / adStateOpen 1

  // Opens with connectionString (or the ConnectionString property when empty); a user id and
  // password given here replace those of the string. Raises 3705 when already open, 3706 when no
  // driver serves the provider, and the provider's error (Errors filled) when the engine refuses.
  void Open(const QString& connectionString = QString(), const QString& userId = QString(),
            const QString& password = QString(), int options = -1);
  // Raises 3704 when already closed. An open transaction is rolled back.
  void Close();

  // Runs a statement or a script. The result is open when a statement returned rows (the first
  // such result), closed otherwise. recordsAffected receives the rows changed by the statements
  // that report a count (-1 when none does). Raises 3709 when closed.
  RecordsetPtr Execute(const QString& commandText, int* recordsAffected = nullptr, int options = -1);

  // Transactions by method, counted with the scripts' own (BeginTrans returns the new depth).
  // CommitTrans and RollbackTrans raise 0x8004D00E when none is open.
  int BeginTrans();
  void CommitTrans();
  void RollbackTrans();

  // adSchemaTables (20): TABLE_CATALOG, TABLE_SCHEMA, TABLE_NAME, TABLE_TYPE ("TABLE"/"VIEW"),
  // restrictions {catalog, schema, table, type}. adSchemaColumns (4): TABLE_CATALOG,
  // TABLE_SCHEMA, TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, COLUMN_HASDEFAULT, COLUMN_FLAGS,
  // IS_NULLABLE, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE,
  // restrictions {catalog, schema, table, column}. adSchemaPrimaryKeys (28): TABLE_NAME,
  // COLUMN_NAME, ORDINAL, restrictions {catalog, schema, table}. Empty restrictions match all;
  // names compare without regard to case. Raises 3251 for other schemas.
  RecordsetPtr OpenSchema(int schema, const std::vector<vb::Variant>& restrictions = {});
  // Learns the columns of these tables ahead of the statements that will name them, in one read
  // where the engine allows it. A hint only: a closed connection, an unknown name or a failed
  // read change nothing (the statements then read the columns as they come).
  void PrefetchColumns(const QStringList& tables);

  // Statement by statement, what the last Execute (or Recordset/Command run of SQL text) did, in
  // order, up to and with the first that failed; however the engine received them (one by one or
  // several in one message), each statement has its own row count and error.
  const std::vector<StatementResult>& StatementResults() const;

  // The provider errors of the last failing operation.
  ado::Errors& Errors();
  const ado::Errors& Errors() const;

  // Every text handed to Execute, Recordset::Open and Command::Execute on this connection, as the
  // caller sent it (before any translation), and the reads of each ReadAhead as one text. For
  // tests and diagnostics; empty to stop.
  using StatementTrace = std::function<void(const QString&)>;
  void SetStatementTrace(StatementTrace trace);

  // Repeated reads, for a routine that reads the same reference rows from several places before
  // it writes anything: while the memo is on, a single SELECT whose text was already read since
  // the memo began is answered from the rows of that first read, without reaching the engine
  // (nor the statement trace). Reads of the clock, of session variables or with lock hints are
  // always sent. The memo ends by itself at the first statement that is not a read (a write, a
  // script, a procedure call, a transaction's start or end) and when set off.
  void SetReadMemo(bool on);
  bool ReadMemo() const;
  // Sets the memo aside, for reads that must see the rows as they are now (under a lock just
  // taken): until ResumeReadMemo every read is sent, and ReadMemo() is false. The resume brings
  // back the memo's run and its rows, with the rows of the plain reads made during the pause in
  // place of older rows of the same text (the run is then a new one), unless a statement that is
  // not a read (or SetReadMemo) ended the memo meanwhile. Nothing when the memo is off; a pause
  // within another one resumes nothing (the outer one's resume does).
  void SuspendReadMemo();
  void ResumeReadMemo();
  // The memo's current run while it is on (0 when it is off): a number no other run of any
  // connection's memo has, so that what a routine derives from the memo's rows can be kept for
  // the run and known stale when another run began.
  quint64 ReadMemoRun() const;
  // Reads ahead, for the memo, reads a routine is about to make: the texts travel to the engine
  // in one message where the driver sends several at once (one by one elsewhere), and a later
  // read of one of them is answered from its rows as a repeated read is. Only while the memo is
  // on and no transaction is open; a text the memo would not keep (not a plain read; the clock,
  // a session value or a lock) or already holds is left out. A hint: it reports nothing, and a
  // read that failed, with those after it in the same message, is sent when it is made (and
  // reports its failure then). The statement trace gets the texts sent as one, joined by "\n;\n".
  void ReadAhead(const QStringList& texts);
  // Reads of one form that differ only in the value one text column is compared with (reads of
  // the rows of one key each), and one read of the rows of all of them together: the same select
  // list, that column compared with every key at once.
  struct KeyedReads {
    QString together;
    QString column;
    std::vector<std::pair<QString, QString>> reads;  // each read's key and text
  };
  // ReadAhead, with each group of keyed reads still to be made sent as its one read together:
  // each of its rows is then the rows of the read of the key it holds. Keys are told apart as the
  // engines compare them at their loosest (surrounding blanks and letter case aside): a read gets
  // its rows from the group only when that is sure, else it is made when it comes: its key is
  // like another's of the group, more than one row holds it (their order would be the engine's),
  // or some row holds no key of the group (nothing of the group is kept then).
  void ReadAhead(const QStringList& texts, const std::vector<KeyedReads>& keyed);
  // Reads ahead, in one message where the driver sends several at once, reads a routine is about
  // to make under a lock just taken, whether the memo is on or not: each text's rows answer the
  // first read of that text that comes (a later one is sent), as if it had been sent then, until
  // the first statement that is not a read. Only outside a transaction; a text the memo would
  // not keep is left out. A hint, as ReadAhead.
  void ReadAheadOnce(const QStringList& texts);
  // As ReadAheadOnce, after `first`, a read the others must follow (a lock just asked for, by a
  // SELECT): it goes at the head of the same message, and its rows answer its first run, whatever
  // it reads. NotSent: nothing went (the driver sends one statement a message, a transaction is
  // open, `first` cannot be translated); Failed: `first` failed there, and nothing is kept (what
  // it met is not reported).
  enum class Lead { NotSent, Ran, Failed };
  Lead ReadAheadOnceAfter(const QString& first, const QStringList& texts);
  // A read the COMMIT that ends the open transaction carries: where the driver can, it goes in
  // the same message right after the COMMIT, and its rows answer the first read of its text
  // after the commit (as ReadAheadOnce). Otherwise, and when the commit fails, it is sent when it
  // is made. Dropped at that commit and at a rollback; nothing outside a transaction.
  void ReadAfterCommit(const QString& read);

  // The plain reads a routine makes while the memo is on, for it to read them ahead the next
  // time it runs (LearntReads). `sent`: the texts that reached the engine, in order;
  // `answered`: the memo keys of the reads the memo answered. Set while a log is wanted (null
  // to stop); returns the log that was set before.
  struct ReadLog {
    QStringList sent;
    QSet<QString> answered;
    // Also the reads sent while the memo is off or set aside.
    bool everyRead = false;
  };
  ReadLog* SetReadLog(ReadLog* log);
  // Whether the driver sends several statements in one message (ReadAhead gains nothing where
  // it does not).
  bool SendsBatches() const;

  // Translates ahead the statements of a script the connection is about to run in a transaction,
  // where the driver sends several statements at once: each engine statement of `script` is
  // translated now (and the driver does now the work it does on its text before sending it), and
  // a statement of the same text that a later script sends with others goes as made here, while
  // the database and the catalogue are the same. A hint: a statement it cannot translate is left
  // to fail in its turn, and nothing is sent. Each call replaces what the one before made, and
  // the end of the transaction that follows drops it.
  void Pretranslate(const QString& script);
  // The statements translated ahead, taken to their texts with `from` replaced by `to` (with
  // `alone`, only where no digit stands right before or after it): where the translation holds
  // `from` as often as the statement (the translation writes the statement's literals as they
  // are written), it is replaced there too; otherwise the statement is dropped (translated when
  // it goes).
  void MovePretranslated(const QString& from, const QString& to, bool alone);

  // Open transaction depth (what SELECT @@TRANCOUNT answers).
  int TransactionDepth() const;
  // The engine reported the server gone while a transaction was open. That is final for the
  // transaction: every statement up to ROLLBACK fails with native 11 without reaching the engine,
  // and COMMIT fails (ending the transaction), since the server has already undone the work. It
  // stays true after the transaction ended, until Close or a new Open.
  bool TransactionLost() const;
  // The engine behind the open connection (nullptr when closed).
  driver::DriverConnection* Driver() const;

 private:
  friend class Recordset;
  friend class Command;
  friend class ReadAheadOnceScope;
  friend struct RecordsetImpl;
  explicit Connection(std::shared_ptr<ConnectionImpl> d);
  std::shared_ptr<ConnectionImpl> d_;
};

// The reads a routine made the last time it ran, read ahead (Connection::ReadAhead) when it
// runs again, and learnt anew for the next time: `texts` holds, when the scope ends, the plain
// reads of this run that reached the engine, after those of the earlier run that the memo
// answered. Values are never carried over, only the texts: every run reads its rows afresh, in
// one message where the driver sends several at once (where it does not, nothing is read
// ahead). A text no longer read is one read made in vain, once. For use inside a memo's scope.
class LearntReads {
 public:
  // `also`: reads the routine knows it makes, read ahead in the same message as the learnt ones.
  LearntReads(Connection& connection, QStringList& texts, const QStringList& also = {});
  // For a routine that runs under a lock just taken, with the memo on or set aside: the learnt
  // reads go ahead for one read each (Connection::ReadAheadOnce), every read the scope sends is
  // learnt, and nothing of it reaches an outer scope's log.
  struct Once {};
  LearntReads(Connection& connection, QStringList& texts, Once, const QStringList& also = {});
  // As Once, with the reads after `first` in their message (Connection::ReadAheadOnceAfter,
  // whose outcome Lead() tells).
  LearntReads(Connection& connection, QStringList& texts, Once, const QStringList& also, const QString& first);
  Connection::Lead Lead() const { return lead_; }
  ~LearntReads();
  LearntReads(const LearntReads&) = delete;
  LearntReads& operator=(const LearntReads&) = delete;

 private:
  Connection& connection_;
  QStringList& texts_;
  Connection::ReadLog log_;
  Connection::ReadLog* outer_;
  bool once_ = false;
  Connection::Lead lead_ = Connection::Lead::NotSent;
};

// Keeps a connection's read memo on for a scope (Connection::SetReadMemo).
class ReadMemoScope {
 public:
  explicit ReadMemoScope(Connection& connection) : connection_(connection) { connection_.SetReadMemo(true); }
  ~ReadMemoScope() { connection_.SetReadMemo(false); }
  ReadMemoScope(const ReadMemoScope&) = delete;
  ReadMemoScope& operator=(const ReadMemoScope&) = delete;

 private:
  Connection& connection_;
};

// The reads ahead for one read each (Connection::ReadAheadOnce) made on a connection within a
// scope, for a routine that reads ahead what it may not come to read: those no read took by the
// scope's end are dropped then, so that none of them answers a read made later with rows of
// before. Reads ahead made before the scope are not its own.
class ReadAheadOnceScope {
 public:
  explicit ReadAheadOnceScope(Connection& connection);
  ~ReadAheadOnceScope();
  ReadAheadOnceScope(const ReadAheadOnceScope&) = delete;
  ReadAheadOnceScope& operator=(const ReadAheadOnceScope&) = delete;

 private:
  std::shared_ptr<ConnectionImpl> d_;
  QSet<QString> keys_;
  QSet<QString>* outer_;
};

// Sets a connection's read memo aside for a scope (Connection::SuspendReadMemo).
class ReadMemoPause {
 public:
  explicit ReadMemoPause(Connection& connection) : connection_(connection) { connection_.SuspendReadMemo(); }
  ~ReadMemoPause() { connection_.ResumeReadMemo(); }
  ReadMemoPause(const ReadMemoPause&) = delete;
  ReadMemoPause& operator=(const ReadMemoPause&) = delete;

 private:
  Connection& connection_;
};

}  // namespace ado
