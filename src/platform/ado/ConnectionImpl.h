#pragma once
// Internal to the data-access objects: the shared state of a connection and its statement
// runner. Not for use outside platform/ado.
#include <QHash>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ado/Catalog.h"
#include "platform/ado/Connection.h"
#include "platform/ado/dialect/Dialect.h"

namespace ado {

// What a call produced: the first result with rows and the sum of the counts reported.
struct BatchResult {
  std::optional<driver::ResultSet> rows;
  std::int64_t affected = -1;
  void add(driver::ResultSet&& r);
};

struct ConnectionImpl {
  ~ConnectionImpl();

  QString connectionString;
  QString provider = QStringLiteral("MSDASQL");
  int connectionTimeout = 15;
  bool connectionTimeoutSet = false;
  int commandTimeout = 30;
  int cursorLocation = adUseServer;
  int isolationLevel = adXactCursorStability;
  QString defaultDatabase;  // set by the program; empty: the engine's
  QString openedDatabase;   // the engine's database at the opening
  driver::ConnectionParams params;
  std::unique_ptr<driver::DriverConnection> driver;
  DriverCatalog catalog{&driver};  // the tables' columns, for the translation
  bool open = false;
  int depth = 0;             // @@TRANCOUNT
  bool failed = false;       // a statement failed inside the open transaction
  bool lost = false;         // the server went away inside a transaction (Connection::TransactionLost)
  ado::Errors errors;
  Connection::StatementTrace trace;
  // What each statement of the last script did (Connection::StatementResults).
  std::vector<StatementResult> outcomes;

  void traceText(const QString& text) const {
    if (trace) trace(text);
  }

  // The repeated-read memo (Connection::ReadMemo): the rows of each plain read since it began,
  // by the text sent (its runs of blanks outside quotes as one). It ends at the first statement
  // that is not a read.
  // The database whose name a statement's three-part names may drop: the program's, else the
  // engine's at the opening.
  const QString& translationDatabase() const { return defaultDatabase.isEmpty() ? openedDatabase : defaultDatabase; }

  bool memoOn = false;
  QHash<QString, driver::ResultSet> memo;
  // The memo's run (Connection::ReadMemoRun): a new number, unique in the process, at each end.
  quint64 memoRun = NextMemoRun();
  Connection::ReadLog* readLog = nullptr;  // Connection::SetReadLog
  // The memo set aside (Connection::SuspendReadMemo): its rows and run, brought back unless a
  // statement that is not a read ended it meanwhile.
  bool memoSuspended = false;
  int suspendDepth = 0;  // the pauses open (a pause within another one resumes nothing)
  QHash<QString, driver::ResultSet> suspendedMemo;
  quint64 suspendedRun = 0;
  // The plain reads made while the memo is set aside, by memo key (the latest of a text), for the
  // memo when it resumes.
  QHash<QString, driver::ResultSet> pausedReads;
  // Connection::ReadAheadOnce: rows read ahead for one read each, by the read's memo key, until
  // the first statement that is not a read.
  QHash<QString, driver::ResultSet> once;
  // The keys of the reads ahead kept within the innermost ReadAheadOnceScope (null: none open).
  QSet<QString>* onceScope = nullptr;
  // Connection::ReadAfterCommit.
  QString afterCommit;
  void endMemo() {
    once.clear();
    memoOn = false;
    memo.clear();
    memoRun = NextMemoRun();
    memoSuspended = false;
    suspendDepth = 0;
    suspendedMemo.clear();
    pausedReads.clear();
  }
  static quint64 NextMemoRun() {
    static std::atomic<quint64> runs{0};
    return ++runs;
  }
  // A read whose rows the memo holds: answered from them (the statement's outcome recorded as if
  // it had run), without reaching the engine or the trace (noted in the read log when one is
  // on). False when the text must be sent. `key` is the text's memo key (MemoKey).
  bool fromMemo(const QString& text, const QString& key, BatchResult& out);
  // Runs a read that may be memoized: traced, sent, and its rows kept when the memo is on.
  BatchResult runRead(const QString& traced, const QString& text);
  // A plain read opened as a stream of its rows (counted), outside a transaction and where the
  // memo or a read ahead does not answer it; nullptr when it is to be read whole (runRead).
  // Traced and recorded as a read; an engine failure raises.
  std::unique_ptr<driver::RowStream> openStream(const QString& traced, const QString& text);
  // Connection::ReadAheadOnce and ReadAheadOnceAfter (`first` empty for the former).
  Connection::Lead readAheadOnce(const QStringList& texts, const QString& first = {});
  // The rows of `text` kept for its first read (once).
  void keepOnce(const QString& text, driver::ResultSet&& rows);
  // The reads `texts` sent together, translated (one message where the driver sends several at
  // once): `keep(k, rows)` gets the rows of each that ran, by its index; a read that cannot be
  // translated is left out (it reports that when it is made), and a failure keeps nothing more.
  // With `heads`, the first text is one the others must follow: when it cannot be translated,
  // nothing goes. Returns the indexes of those that went (none: nothing was sent).
  std::vector<size_t> readTogether(const std::vector<const QString*>& texts,
                                   const std::function<void(size_t, driver::ResultSet&&)>& keep,
                                   bool heads = false);
  // Connection::ReadAhead.
  void readAhead(const QStringList& texts, const std::vector<Connection::KeyedReads>& keyed);
  // The rows of a group's read together shared out to the group's pending reads (those of
  // `pending`, by index), into the memo.
  void keepByKey(const Connection::KeyedReads& group, const std::vector<size_t>& pending, driver::ResultSet&& rs);
  // Connection::Pretranslate: the translations made ahead, by the statement's text, with the
  // database and the catalogue's stamp they were made for.
  struct Pretranslated {
    QString database;
    QString stamp;
    QString sql;
  };
  QHash<QString, Pretranslated> pretranslated;
  void pretranslate(const QString& script);
  void movePretranslated(const QString& from, const QString& to, bool alone);
  // At the end of the transaction whose script they were for.
  void dropPretranslated();
  // Raises 3709 when closed.
  void requireOpen(const QString& source) const;
  // Raises the lost-connection error (native 11) when the server went away inside the open
  // transaction: nothing more of that transaction may run, on this or any other connection.
  void requireTransactionAlive() const;
  // Provider name shown as the Source of its errors.
  QString errorSource() const;

  // Runs a call's text (a script) and returns what it produced; raises on the first failure.
  BatchResult run(const QString& text);
  // One statement of SQL Server text with bound parameters ("?"), through the translation.
  // split: the statement as the script splitter read it (its shape already read), when it is one.
  driver::ResultSet runOne(const QString& sqlServerText, std::vector<driver::Param>* params,
                           const dialect::ScriptStatement* split = nullptr);
  driver::ResultSet runTranslated(const QString& sqlServerText, std::vector<driver::Param>* params,
                                  const dialect::ScriptStatement* split = nullptr);
  // A stored procedure call.
  std::vector<driver::ResultSet> callProcedure(const QString& name, std::vector<driver::Param>& params);

  void beginLevel();
  // A BEGIN TRANSACTION at depth 0 whose engine BEGIN goes with the script's statements that
  // follow it, in their message (runTogether sends it, or alone when they cannot go together);
  // its outcome is recorded when it has gone.
  void beginWithNextBatch(const QString& statement);
  void beginAlone();  // that BEGIN, sent by itself
  bool beginAhead = false;
  QString beginAheadText;
  void commitLevel();
  void rollbackAll();

  // Records the engine failure in Errors, marks an open transaction failed and raises it.
  [[noreturn]] void fail(const driver::DriverError& e);
  [[noreturn]] void failTranslation(const dialect::TranslationError& e);

 private:
  void runScript(const QString& text, BatchResult& out, int nesting);
  void runStatement(const QString& statement, const dialect::Classified& c, BatchResult& out, int nesting,
                    const dialect::ScriptStatement* split = nullptr);
  void runClassified(const QString& statement, const dialect::Classified& c, BatchResult& out, int nesting,
                     const dialect::ScriptStatement* split = nullptr);
  // Runs the script's engine statements at these indices together (one message where the driver
  // can), recording each one's outcome; raises the first failure.
  void runTogether(const std::vector<dialect::ScriptStatement>& statements, std::vector<size_t>& indices,
                   BatchResult& out);
  void record(const QString& statement, std::int64_t rowsAffected, const driver::DriverError* error = nullptr);

  // The literals of the statement runTranslated sends bound, kept from one statement to the next
  // so that a script's lines take no fresh memory for them (cleared before each use).
  std::vector<dialect::MarkedLiteral> markedLiterals;
  std::vector<driver::BoundLiteral> boundLiterals;
};

// Builds an open, read-only recordset over rows already in hand.
RecordsetPtr MakeRecordset(driver::ResultSet&& rows, const Connection* connection, const QString& source);

}  // namespace ado
