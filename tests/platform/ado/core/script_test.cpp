// The connection's statement runner over a scripted engine: batches, transaction depth across
// calls, the first failure stopping a batch, failed transactions never committed, the Errors
// list, IF EXISTS, EXEC, and the ADO error numbers of misuse.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/ado/Ado.h"

using ado::Connection;
using ado::driver::ColumnInfo;
using ado::driver::DriverError;
using ado::driver::Param;
using ado::driver::ResultSet;

namespace {

// What the scripted engine saw and what it is told to do.
struct Script {
  // Filled by execute before it looks for a failure, so a statement that fails is listed too.
  // Transaction words do not appear here; the connection turns them into the begin, commit and
  // rollback entries of calls.
  QStringList sent;   // statements executed
  QStringList calls;  // begin / commit / rollback / open / close
  // Searched in order and before answers: the first entry whose text occurs in the statement is
  // thrown, on every execution that matches, until a test changes the list.
  std::vector<std::pair<QString, DriverError>> failures;  // a statement containing the text fails
  // Searched in key order, not in the order of insertion, so where two keys occur in one statement
  // the alphabetically first one answers.
  std::map<QString, ResultSet> answers;                    // rows for a statement containing the text
  // Stays set after it is thrown: each later open fails the same way until a test resets it.
  std::optional<DriverError> openFailure;
  std::optional<DriverError> rollbackFailure;
  // The parameters of the latest open, kept even when that open is refused.
  ado::driver::ConnectionParams opened;
  vb::Variant identity = vb::Variant::Null();
  QString procedure;
  std::vector<Param> procedureParams;
  // Reported for statements that match neither a failure nor an answer.
  std::int64_t rowsPerStatement = 1;
  bool batches = false;  // the engine takes several statements in one message
  int messages = 0;      // batches sent in one message
};

// A one-column result, typed adInteger whatever the values are. With no values it still has its
// column, which makes it an empty result set and not a statement without rows; the NADA condition
// of the IF EXISTS test relies on that.
ResultSet Rows(const QString& column, std::vector<vb::Variant> values) {
  ResultSet r;
  ColumnInfo c;
  c.name = column;
  c.type = ado::adInteger;
  r.columns.push_back(c);
  for (auto& v : values) r.rows.push_back({v});
  return r;
}

// The engine behind the connection. It holds no expectations of its own: it writes what it is
// asked into the shared Script and takes its replies from there, so a test can change the replies
// while the connection is open and still read the log after Close, when another driver may be made
// by the next Open.
class ScriptedDriver : public ado::driver::DriverConnection {
 public:
  explicit ScriptedDriver(std::shared_ptr<Script> s) : s_(std::move(s)) {}
  ado::driver::Dialect dialect() const override { return ado::driver::Dialect::SqlServer; }
  void open(const ado::driver::ConnectionParams& params) override {
    // The call and its parameters are noted before the refusal is thrown, and open_ stays false in
    // that case.
    s_->calls << QStringLiteral("open");
    s_->opened = params;
    if (s_->openFailure) throw *s_->openFailure;
    open_ = true;
  }
  void close() override {
    s_->calls << QStringLiteral("close");
    open_ = false;
  }
  bool isOpen() const override { return open_; }
  bool ping() override { return open_; }
  // Notes the text first, then tries failures, then answers. A text found in both therefore fails.
  // The bound parameters are ignored.
  ResultSet execute(const QString& sql, std::vector<Param>*) override {
    s_->sent << sql;
    for (const auto& [text, error] : s_->failures) {
      if (sql.contains(text)) throw error;
    }
    for (const auto& [text, rows] : s_->answers) {
      if (sql.contains(text)) return rows;
    }
    // No columns, just a row count: the caller of Execute sees such a result as a closed
    // recordset.
    ResultSet r;
    r.rowsAffected = s_->rowsPerStatement;
    return r;
  }
  // Keeps the name and arguments for the test and returns one fixed row, column r with value 7.
  // The call is not added to sent.
  std::vector<ResultSet> callProcedure(const QString& name, std::vector<Param>& params) override {
    s_->procedure = name;
    s_->procedureParams = params;
    return {Rows(QStringLiteral("r"), {vb::Variant(7)})};
  }
  bool sendsBatches() const override { return s_->batches; }
  void executeBatch(std::vector<ado::driver::BatchStatement>& statements, ado::driver::BatchOutcome& out) override {
    // Counts the message and leaves the work to the base class, which passes the statements on to
    // execute; sent thus lists them one by one even when they travelled together.
    ++s_->messages;
    DriverConnection::executeBatch(statements, out);
  }
  void begin() override { s_->calls << QStringLiteral("begin"); }
  void commit() override { s_->calls << QStringLiteral("commit"); }
  void rollback() override {
    // Noted before the failure is thrown, so a rollback that the engine refuses still shows in
    // calls.
    s_->calls << QStringLiteral("rollback");
    if (s_->rollbackFailure) throw *s_->rollbackFailure;
  }
  vb::Variant lastIdentity() override { return s_->identity; }
  std::vector<std::pair<QString, QString>> tables() override { return {}; }
  std::vector<ColumnInfo> columns(const QString&) override { return {}; }
  QStringList primaryKey(const QString&) override { return {}; }
  void setCommandTimeout(int) override {}
  QString currentDatabase() override { return QStringLiteral("SCRIPTED"); }

 private:
  std::shared_ptr<Script> s_;
  bool open_ = false;
};

// Gives each test a fresh Script and a connection already open on it. Tests about opening have to
// call cn.Close() first, since a second Open raises adErrObjectOpen.
class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    script = std::make_shared<Script>();
    // The factory stays in the driver registry after the test ends, so it captures its own shared
    // pointer; naming the member in the lambda would capture this and leave a dangling fixture
    // behind.
    auto s = script;
    ado::driver::RegisterDriver(QStringLiteral("SCRIPTED"), [s] { return std::make_unique<ScriptedDriver>(s); });
    cn.Open(QStringLiteral("PROVIDER=SCRIPTED;Server=x;Database =y;UId=u;Pwd=p;"));
    // Drops the "open" entry so that tests can compare calls with just the transaction words they
    // caused.
    script->calls.clear();
  }

  // Runs text and returns the error it raised (Number 0 when none).
  ado::AdoError Run(const QString& text) {
    // Catches AdoError and nothing else; an exception of another type still fails the test.
    try {
      cn.Execute(text);
    } catch (const ado::AdoError& e) {
      return e;
    }
    return ado::AdoError(0, QString(), QString());
  }

  std::shared_ptr<Script> script;
  Connection cn;
};

// The statement separator of the suite's scripts. Several in a row produce no empty statements.
const QString CR = QStringLiteral("\r");

TEST_F(Runner, ABatchInOneCallStaysOpenUntilTheCommitOfALaterCall) {
  // The suite's script form: "BEGIN TRANSACTION " CR CR, each statement after a CR, a final CR.
  cn.Execute(QStringLiteral("BEGIN TRANSACTION ") + CR + CR + CR + QStringLiteral("INSERT INTO A VALUES (1)") + CR +
             QStringLiteral("UPDATE B SET x = 2 WHERE k = 'a'") + CR);
  // BEGIN TRANSACTION is missing from sent because it reaches the engine through begin(), as the
  // next check shows.
  EXPECT_EQ(script->sent, (QStringList{QStringLiteral("INSERT INTO A VALUES (1)"),
                                       QStringLiteral("UPDATE B SET x = 2 WHERE k = 'a'")}));
  EXPECT_EQ(script->calls, QStringList{QStringLiteral("begin")});
  EXPECT_EQ(cn.TransactionDepth(), 1);
  cn.Execute(QStringLiteral("COMMIT TRANSACTION"));
  EXPECT_EQ(script->calls, (QStringList{QStringLiteral("begin"), QStringLiteral("commit")}));
  EXPECT_EQ(cn.TransactionDepth(), 0);
}

// calls and depths run in parallel: depths[i] is read for every call, so the two lists must have
// the same length. engine is independent of them, as inner levels do not reach the engine.
struct DepthCase {
  const char* name;
  std::vector<const char*> calls;
  std::vector<int> depths;         // after each call
  std::vector<const char*> engine;  // begin/commit/rollback seen by the engine
};

class Depth : public Runner, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(Depth, CountsLikeSqlServer) {
  const DepthCase& c = GetParam();
  for (size_t i = 0; i < c.calls.size(); ++i) {
    cn.Execute(QString::fromUtf8(c.calls[i]));
    EXPECT_EQ(cn.TransactionDepth(), c.depths[i]) << c.name << " call " << i;
    // The script has no answer for @@TRANCOUNT and would return a result without columns, so the
    // open recordset with the depth has to come from the connection's own count.
    auto rs = cn.Execute(QStringLiteral("SELECT @@TRANCOUNT"));
    ASSERT_EQ(rs->State(), ado::adStateOpen);
    EXPECT_EQ(rs->Fields(0).Value().AsDouble(), c.depths[i]) << c.name << " call " << i;
  }
  QStringList engine;
  for (const char* e : c.engine) engine << QString::fromUtf8(e);
  // Compared once at the end, which also proves that the @@TRANCOUNT reads in between caused no
  // begin, commit or rollback.
  EXPECT_EQ(script->calls, engine) << c.name;
}

// The engine hears of a transaction when the depth goes from 0 to 1 and when it returns to 0. In
// the first case the depths are 1, 2, 1, 0 and the engine sees one begin and one commit. In the
// third, a single script goes 1, 2, 1 and leaves depth 1 for the COMMIT WORK that follows. A
// rollback goes from 2 straight to 0.
INSTANTIATE_TEST_SUITE_P(
    Nesting, Depth,
    ::testing::Values(
        DepthCase{"InnerCommitOnlyCountsDown", {"BEGIN TRAN", "BEGIN TRANSACTION", "COMMIT", "COMMIT TRANSACTION"},
                  {1, 2, 1, 0}, {"begin", "commit"}},
        DepthCase{"RollbackUndoesEveryLevel", {"BEGIN TRAN", "BEGIN TRAN", "ROLLBACK TRANSACTION"}, {1, 2, 0},
                  {"begin", "rollback"}},
        DepthCase{"SeveralLevelsInOneScript", {"BEGIN TRAN\rBEGIN TRAN\rCOMMIT TRAN", "COMMIT WORK"}, {1, 0},
                  {"begin", "commit"}},
        DepthCase{"AFreshTransactionAfterTheEnd", {"BEGIN TRAN", "COMMIT", "BEGIN TRAN", "ROLLBACK"}, {1, 0, 1, 0},
                  {"begin", "commit", "begin", "rollback"}}),
    [](const ::testing::TestParamInfo<DepthCase>& p) { return std::string(p.param.name); });

TEST_F(Runner, TheFirstFailingStatementStopsTheBatchAndTheCommitRefusesTheTransaction) {
  script->failures.emplace_back(QStringLiteral("INSERT INTO B"),
                                DriverError(2627, QStringLiteral("23000"), QStringLiteral("Violation of PRIMARY KEY")));
  // Three inserts, of which the second fails. Run returns the error instead of letting it out, so
  // the state left behind can be checked.
  const ado::AdoError e = Run(QStringLiteral("BEGIN TRANSACTION \r\r\rINSERT INTO A VALUES (1)\rINSERT INTO B VALUES "
                                             "(1)\rINSERT INTO C VALUES (1)\r"));
  EXPECT_EQ(e.Number(), ado::kErrIntegrity);
  EXPECT_EQ(e.NativeError(), 2627);
  // The failing insert was sent, the one after it was not.
  EXPECT_EQ(script->sent, (QStringList{QStringLiteral("INSERT INTO A VALUES (1)"), QStringLiteral("INSERT INTO B VALUES (1)")}));
  // The provider's error first, then SQL Server's closing note.
  ASSERT_EQ(cn.Errors().Count(), 2);
  EXPECT_EQ(cn.Errors().Item(0).NativeError(), 2627);
  EXPECT_EQ(cn.Errors().Item(0).Number(), ado::kErrIntegrity);
  EXPECT_EQ(cn.Errors().Item(0).SQLState(), QStringLiteral("23000"));
  EXPECT_EQ(cn.Errors().Item(0).Description(), QStringLiteral("Violation of PRIMARY KEY"));
  EXPECT_EQ(cn.Errors().Item(1).NativeError(), 3621);
  // The failure does not end the transaction: it stays open, but can no longer be committed.
  EXPECT_EQ(cn.TransactionDepth(), 1);

  // A caller that commits anyway gets a refusal, and the work is rolled back, never committed.
  const ado::AdoError c = Run(QStringLiteral("COMMIT TRANSACTION"));
  EXPECT_EQ(c.NativeError(), 3930);
  EXPECT_EQ(cn.TransactionDepth(), 0);
  EXPECT_EQ(script->calls, (QStringList{QStringLiteral("begin"), QStringLiteral("rollback")}));
}

TEST_F(Runner, TheCallersRollbackEndsAFailedTransaction) {
  script->failures.emplace_back(QStringLiteral("INSERT INTO B"),
                                DriverError(547, QStringLiteral("23000"), QStringLiteral("FK conflict")));
  Run(QStringLiteral("BEGIN TRANSACTION \r\r\rINSERT INTO B VALUES (1)\r"));
  // Empties the list left by the failed insert, so the later count of 0 shows that the rollback
  // itself reported nothing.
  cn.Errors().Clear();
  cn.Execute(QStringLiteral("ROLLBACK TRANSACTION"));
  EXPECT_EQ(cn.TransactionDepth(), 0);
  EXPECT_EQ(cn.Errors().Count(), 0);
  // The next transaction starts clean and commits.
  cn.Execute(QStringLiteral("BEGIN TRANSACTION \r\r\rINSERT INTO A VALUES (1)\r"));
  cn.Execute(QStringLiteral("COMMIT TRANSACTION"));
  EXPECT_EQ(script->calls, (QStringList{QStringLiteral("begin"), QStringLiteral("rollback"), QStringLiteral("begin"),
                                        QStringLiteral("commit")}));
}

// The failure happens at depth 2. The first COMMIT merely counts down to 1 and raises nothing,
// although the transaction is already lost; the refusal comes with the COMMIT that would reach the
// engine.
TEST_F(Runner, InnerCommitsOfAFailedTransactionCountDownAndTheLastOneRefuses) {
  script->failures.emplace_back(QStringLiteral("BAD"), DriverError(515, QStringLiteral("23000"), QStringLiteral("null")));
  cn.Execute(QStringLiteral("BEGIN TRAN"));
  cn.Execute(QStringLiteral("BEGIN TRAN"));
  Run(QStringLiteral("INSERT BAD"));
  EXPECT_EQ(Run(QStringLiteral("COMMIT")).Number(), 0);
  EXPECT_EQ(cn.TransactionDepth(), 1);
  EXPECT_EQ(Run(QStringLiteral("COMMIT")).NativeError(), 3930);
  EXPECT_FALSE(script->calls.contains(QStringLiteral("commit")));
}

// native and state are what the engine throws; number and count are what the caller must see. The
// message is the same in every row, so it cannot influence the mapping.
struct MappingCase {
  int native;
  const char* state;
  int number;
  int count;  // entries in Errors
};

class Mapping : public Runner, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(Mapping, ProviderErrorsRaiseTheHresultAndListTheNativeNumber) {
  const MappingCase& m = GetParam();
  // The statement below contains FAILS as a column name, which is enough to trigger the failure.
  script->failures.emplace_back(QStringLiteral("FAILS"),
                                DriverError(m.native, QString::fromUtf8(m.state), QStringLiteral("engine says no")));
  const ado::AdoError e = Run(QStringLiteral("UPDATE T SET FAILS = 1"));
  EXPECT_EQ(e.Number(), m.number) << m.native;
  EXPECT_EQ(e.Description(), QStringLiteral("engine says no"));
  ASSERT_EQ(cn.Errors().Count(), m.count) << m.native;
  EXPECT_EQ(cn.Errors()[0].NativeError(), m.native);
  EXPECT_EQ(cn.Errors()[0].SQLState(), QString::fromUtf8(m.state));
  EXPECT_EQ(cn.Errors()[0].Number(), m.number);
}

// Rows with count 2 are those where the closing note 3621 follows the provider's error; the rest
// list the error alone. The last row has native number 0, so its state HYT00 is what identifies
// the time-out.
INSTANTIATE_TEST_SUITE_P(Numbers, Mapping,
                         ::testing::Values(MappingCase{2627, "23000", ado::kErrIntegrity, 2},
                                           MappingCase{2601, "23000", ado::kErrIntegrity, 2},
                                           MappingCase{547, "23000", ado::kErrIntegrity, 2},
                                           MappingCase{515, "23000", ado::kErrIntegrity, 2},
                                           MappingCase{8152, "22001", ado::kErrDataOverflow, 2},
                                           MappingCase{208, "42S02", ado::kErrNoSuchObject, 1},
                                           MappingCase{207, "42S22", ado::kErrCommandText, 1},
                                           MappingCase{102, "42000", ado::kErrCommandText, 1},
                                           MappingCase{11, "08S01", ado::kErrUnspecified, 1},
                                           MappingCase{1205, "40001", ado::kErrUnspecified, 1},
                                           MappingCase{0, "HYT00", ado::kErrTimeout, 1}));

TEST_F(Runner, TheErrorListStaysUntilClearedOrReplacedByTheNextFailure) {
  script->failures.emplace_back(QStringLiteral("ONE"), DriverError(208, QStringLiteral("42S02"), QStringLiteral("first")));
  script->failures.emplace_back(QStringLiteral("TWO"), DriverError(207, QStringLiteral("42S22"), QStringLiteral("second")));
  Run(QStringLiteral("SELECT * FROM ONE"));
  // A statement that succeeds does not clear the list: "first" is still there afterwards. The next
  // failure replaces it, so the count stays 1 instead of growing to 2.
  cn.Execute(QStringLiteral("SELECT 1"));
  ASSERT_EQ(cn.Errors().Count(), 1);
  EXPECT_EQ(cn.Errors()[0].Description(), QStringLiteral("first"));
  Run(QStringLiteral("SELECT TWO FROM X"));
  ASSERT_EQ(cn.Errors().Count(), 1);
  EXPECT_EQ(cn.Errors()[0].Description(), QStringLiteral("second"));
  cn.Errors().Clear();
  EXPECT_EQ(cn.Errors().Count(), 0);
  try {
    (void)cn.Errors().Item(0);
    FAIL() << "Item of an empty list";
  } catch (const ado::AdoError& e) {
    EXPECT_EQ(e.Number(), ado::adErrItemNotFound);
  }
}

TEST_F(Runner, ALostConnectionDoomsTheTransactionButTheRollbackStillEndsIt) {
  script->failures.emplace_back(QStringLiteral("INSERT"),
                                DriverError(11, QStringLiteral("08S01"), QStringLiteral("General network error")));
  Run(QStringLiteral("BEGIN TRANSACTION\rINSERT INTO A VALUES (1)"));
  // Set after the insert has failed, so that the engine's own rollback fails as well. The caller
  // must not see that error: Run gives 0 and the depth returns to 0.
  script->rollbackFailure = DriverError(11, QStringLiteral("08S01"), QStringLiteral("gone"));
  EXPECT_EQ(Run(QStringLiteral("ROLLBACK TRANSACTION")).Number(), 0);
  EXPECT_EQ(cn.TransactionDepth(), 0);
}

// The connection refuses these by its own count, with 3902 for COMMIT and 3903 for ROLLBACK; calls
// stays empty because the engine is not asked.
TEST_F(Runner, TransactionWordsWithoutATransactionAreProviderErrors) {
  const ado::AdoError c = Run(QStringLiteral("COMMIT TRANSACTION"));
  EXPECT_EQ(c.NativeError(), 3902);
  EXPECT_EQ(c.Number(), ado::kErrCommandText);
  EXPECT_EQ(cn.Errors().Count(), 1);
  EXPECT_EQ(Run(QStringLiteral("ROLLBACK TRANSACTION")).NativeError(), 3903);
  EXPECT_TRUE(script->calls.isEmpty());
}

TEST_F(Runner, ConditionalStatementsRunTheBranchTheConditionChooses) {
  // HAY answers with one row and NADA with none. The four statements below cover EXISTS true and
  // false with an ELSE, then NOT EXISTS true and false without one; the last has no branch to run
  // and writes nothing.
  script->answers[QStringLiteral("FROM HAY")] = Rows(QStringLiteral("x"), {vb::Variant(1)});
  script->answers[QStringLiteral("FROM NADA")] = Rows(QStringLiteral("x"), {});
  cn.Execute(QStringLiteral("IF EXISTS (SELECT 1 FROM HAY WHERE k = 1) UPDATE T SET a = 1 ELSE INSERT INTO T VALUES (1)"));
  cn.Execute(QStringLiteral("IF EXISTS (SELECT 1 FROM NADA WHERE k = 1) UPDATE T SET a = 2 ELSE INSERT INTO T VALUES (2)"));
  cn.Execute(QStringLiteral("IF NOT EXISTS (SELECT 1 FROM NADA) INSERT INTO T VALUES (3)"));
  cn.Execute(QStringLiteral("IF NOT EXISTS (SELECT 1 FROM HAY) INSERT INTO T VALUES (4)"));
  QStringList written;
  for (const QString& s : script->sent) {
    // The conditions reach the engine as SELECT statements of their own, so they are filtered out
    // to leave the branches that ran.
    if (!s.startsWith(QLatin1String("SELECT"))) written << s;
  }
  EXPECT_EQ(written, (QStringList{QStringLiteral("UPDATE T SET a = 1"), QStringLiteral("INSERT INTO T VALUES (2)"),
                                  QStringLiteral("INSERT INTO T VALUES (3)")}));
}

TEST_F(Runner, ExecCallsTheProcedureWithItsArguments) {
  // One argument of each form: a string with a doubled quote, an integer, a decimal, NULL, and a
  // named one with an N prefix. The checks below expect the quote undoubled, the dbo. prefix gone
  // and the first four in the order written.
  auto rs = cn.Execute(QStringLiteral("EXEC dbo.SP_NUMERA 'O''Brien', 12, 1.25, NULL, @Tipo = N'FC'"));
  EXPECT_EQ(script->procedure.toUpper(), QStringLiteral("SP_NUMERA"));
  ASSERT_EQ(script->procedureParams.size(), 5u);
  EXPECT_EQ(script->procedureParams[0].value.AsString(), QStringLiteral("O'Brien"));
  EXPECT_EQ(script->procedureParams[1].value.AsDouble(), 12.0);
  EXPECT_EQ(script->procedureParams[2].value.Type(), vb::VarType::Currency);
  // Currency counts ten-thousandths, so 1.25 is 12500 raw.
  EXPECT_EQ(script->procedureParams[2].value.AsCurrency(), vb::Currency::FromRaw(12500));
  EXPECT_TRUE(script->procedureParams[3].value.IsNull());
  EXPECT_EQ(script->procedureParams[4].name, QStringLiteral("@Tipo"));
  EXPECT_EQ(script->procedureParams[4].value.AsString(), QStringLiteral("FC"));
  ASSERT_EQ(rs->State(), ado::adStateOpen);
  // The driver names the column r; asking for R shows that field names are found without regard to
  // case.
  EXPECT_EQ(rs->Fields(QStringLiteral("R")).Value().AsDouble(), 7.0);

  // An argument must be a literal: a variable as a value is refused with 137.
  EXPECT_EQ(Run(QStringLiteral("EXEC SP_NUMERA @Variable")).NativeError(), 137);
}

// The two SET statements are accepted without an error and dropped, while the insert after them in
// the same script is still sent.
TEST_F(Runner, StatementsWithoutEffectHereAreNotSent) {
  cn.Execute(QStringLiteral("SET NOCOUNT ON\rSET DATEFORMAT dmy\rINSERT INTO A VALUES (1)"));
  EXPECT_EQ(script->sent, QStringList{QStringLiteral("INSERT INTO A VALUES (1)")});
}

TEST_F(Runner, IdentityAndRowsAffectedComeFromTheEngine) {
  script->identity = vb::Variant(static_cast<std::int64_t>(42));
  // Answered from the driver's lastIdentity, not by executing the SELECT. The 64-bit value 42
  // comes back in a field typed adNumeric, under the alias given in the text.
  auto rs = cn.Execute(QStringLiteral("SELECT @@IDENTITY AS Id"));
  EXPECT_EQ(rs->Fields(QStringLiteral("id")).Value().AsDouble(), 42.0);
  EXPECT_EQ(rs->Fields(0).Type(), ado::adNumeric);
  // A value no call would produce, so an argument left untouched would show.
  int affected = -7;
  script->rowsPerStatement = 3;
  auto none = cn.Execute(QStringLiteral("UPDATE A SET x = 1\rUPDATE B SET y = 2"), &affected);
  // The count is the sum over the script: two updates of 3 rows each make 6. A script that holds
  // just a BEGIN TRAN reports -1, not 0 and not the earlier 6.
  EXPECT_EQ(affected, 6);
  EXPECT_EQ(none->State(), ado::adStateClosed);
  cn.Execute(QStringLiteral("BEGIN TRAN"), &affected);
  EXPECT_EQ(affected, -1);
}

TEST_F(Runner, TheTraceReceivesTheCallersTextBeforeAnyTranslation) {
  QStringList seen;
  cn.SetStatementTrace([&](const QString& t) { seen << t; });
  const QString script1 = QStringLiteral("BEGIN TRANSACTION \r\rINSERT INTO A VALUES (1)\r");
  cn.Execute(script1);
  ado::Recordset rs;
  script->answers[QStringLiteral("FROM V")] = Rows(QStringLiteral("c"), {vb::Variant(1)});
  rs.Open(QStringLiteral("SELECT TOP 1 * FROM V with(nolock)"), cn);
  cn.Execute(QStringLiteral("ROLLBACK TRANSACTION"));
  // One entry for each call, not one for each statement: the first script arrives whole with its
  // carriage returns, and the hint and TOP of the second are still as the caller wrote them.
  EXPECT_EQ(seen, (QStringList{script1, QStringLiteral("SELECT TOP 1 * FROM V with(nolock)"),
                               QStringLiteral("ROLLBACK TRANSACTION")}));
}

// BeginTrans and BEGIN TRANSACTION in text raise the same counter, so the methods and the text can
// be mixed. Here the depth goes 1, 2, 1 and then 0 by the rollback, and the engine sees a begin
// and a rollback but no commit.
TEST_F(Runner, TransactionMethodsShareTheDepth) {
  EXPECT_EQ(cn.BeginTrans(), 1);
  cn.Execute(QStringLiteral("BEGIN TRANSACTION"));
  EXPECT_EQ(cn.TransactionDepth(), 2);
  cn.CommitTrans();
  EXPECT_EQ(cn.TransactionDepth(), 1);
  cn.RollbackTrans();
  EXPECT_EQ(cn.TransactionDepth(), 0);
  EXPECT_EQ(script->calls, (QStringList{QStringLiteral("begin"), QStringLiteral("rollback")}));
  // Without a transaction the methods raise kErrNoTransaction, unlike the same words sent as text,
  // which give a provider error with 3902 or 3903.
  for (auto method : {&Connection::CommitTrans, &Connection::RollbackTrans}) {
    try {
      (cn.*method)();
      ADD_FAILURE() << "no transaction";
    } catch (const ado::AdoError& e) {
      EXPECT_EQ(e.Number(), ado::kErrNoTransaction);
    }
  }
}

TEST_F(Runner, ClosingRollsBackAnOpenTransaction) {
  cn.Execute(QStringLiteral("BEGIN TRANSACTION\rINSERT INTO A VALUES (1)"));
  cn.Close();
  // The order matters: the rollback has to reach the engine before the connection closes.
  EXPECT_EQ(script->calls, (QStringList{QStringLiteral("begin"), QStringLiteral("rollback"), QStringLiteral("close")}));
  EXPECT_EQ(cn.State(), ado::adStateClosed);
  // Open without arguments uses the string of the earlier opening, and the count starts again at
  // 0.
  cn.Open();
  EXPECT_EQ(cn.TransactionDepth(), 0);
}

// Misuse of the objects raises ADO's own numbers and leaves Errors alone.
TEST_F(Runner, MisuseRaisesAdosOwnNumbers) {
  // Runs f and returns the number of the AdoError it raised, or 0 when it raised none.
  auto number = [](auto&& f) {
    try {
      f();
    } catch (const ado::AdoError& e) {
      return e.Number();
    }
    return 0;
  };
  // The first three need the connection that SetUp left open; after the Close below, the rest need
  // it closed. Moving a line across that Close changes the number expected.
  EXPECT_EQ(number([&] { cn.Open(); }), ado::adErrObjectOpen);
  EXPECT_EQ(number([&] { cn.SetConnectionString(QStringLiteral("x")); }), ado::adErrObjectOpen);
  EXPECT_EQ(number([&] { cn.SetProvider(QStringLiteral("x")); }), ado::adErrObjectOpen);
  cn.Close();
  EXPECT_EQ(number([&] { cn.Close(); }), ado::adErrObjectClosed);
  EXPECT_EQ(number([&] { cn.Execute(QStringLiteral("SELECT 1")); }), ado::adErrInvalidConnection);
  EXPECT_EQ(number([&] { cn.BeginTrans(); }), ado::adErrInvalidConnection);
  ado::Recordset rs;
  EXPECT_EQ(number([&] { rs.Open(QStringLiteral("SELECT 1"), cn); }), ado::adErrInvalidConnection);
  EXPECT_EQ(number([&] { rs.MoveNext(); }), ado::adErrObjectClosed);
  EXPECT_EQ(number([&] { rs.Close(); }), ado::adErrObjectClosed);
  Connection other;
  EXPECT_EQ(number([&] { other.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=x.mdb")); }),
            ado::adErrProviderNotFound);
  EXPECT_EQ(other.State(), ado::adStateClosed);
  // Checked last on purpose: none of the refusals above on cn may have added an entry.
  EXPECT_EQ(cn.Errors().Count(), 0);
}

TEST_F(Runner, ARefusedOpeningFillsErrorsAndStaysClosed) {
  cn.Close();
  struct Case {
    int native;
    int number;
  };
  // State and message are the same in all three, so the native number alone separates a failed
  // login, 18456, from the other refusals.
  for (const Case c : {Case{18456, ado::kErrAuthFailed}, Case{4060, ado::kErrUnspecified}, Case{17, ado::kErrUnspecified}}) {
    script->openFailure = DriverError(c.native, QStringLiteral("28000"), QStringLiteral("Login failed"));
    try {
      cn.Open();
      ADD_FAILURE() << c.native;
    } catch (const ado::AdoError& e) {
      EXPECT_EQ(e.Number(), c.number);
      EXPECT_EQ(e.NativeError(), c.native);
    }
    EXPECT_EQ(cn.State(), ado::adStateClosed);
    // One entry on every pass: a new refusal replaces the list of the previous one.
    ASSERT_EQ(cn.Errors().Count(), 1);
    EXPECT_EQ(cn.Errors()[0].NativeError(), c.native);
    EXPECT_EQ(cn.Errors()[0].Description(), QStringLiteral("Login failed"));
  }
}

TEST_F(Runner, OpeningArgumentsAndPropertiesReachTheEngine) {
  cn.Close();
  // The string's own time-out when the property was never set.
  cn.Open(QStringLiteral("PROVIDER=SCRIPTED;Server=s;UId=a;Pwd=b;Connect Timeout=5;"));
  EXPECT_EQ(script->opened.timeoutSeconds, 5);
  EXPECT_EQ(script->opened.user, QStringLiteral("a"));
  cn.Close();
  // The property, once set, and the user and password given to Open win.
  cn.SetConnectionTimeout(3);
  // The empty string keeps the connection string already set. The user becomes otro for this
  // opening, but ConnectionString() still gives the text with UId=a, as the later check shows.
  cn.Open(QString(), QStringLiteral("otro"), QStringLiteral("clave"));
  EXPECT_EQ(script->opened.timeoutSeconds, 3);
  EXPECT_EQ(script->opened.user, QStringLiteral("otro"));
  EXPECT_EQ(script->opened.password, QStringLiteral("clave"));
  EXPECT_EQ(cn.ConnectionString(), QStringLiteral("PROVIDER=SCRIPTED;Server=s;UId=a;Pwd=b;Connect Timeout=5;"));
  EXPECT_EQ(cn.Provider(), QStringLiteral("SCRIPTED"));
  // This is the driver's currentDatabase(), since the string names no database.
  EXPECT_EQ(cn.DefaultDatabase(), QStringLiteral("SCRIPTED"));
  cn.Close();
  // A string without a provider takes the Provider property.
  cn.SetProvider(QStringLiteral("Scripted"));
  // The property is written in another case than the registered name and still finds the driver.
  cn.Open(QStringLiteral("Server=t"));
  EXPECT_EQ(script->opened.server, QStringLiteral("t"));
}

// Copying shares the state behind the object: a transaction begun through the copy counts in the
// original, and closing the original closes the copy. Two connections made separately are not
// equal.
TEST_F(Runner, CopiesOfAConnectionAreTheSameConnection) {
  Connection copy = cn;
  EXPECT_TRUE(copy == cn);
  copy.Execute(QStringLiteral("BEGIN TRAN"));
  EXPECT_EQ(cn.TransactionDepth(), 1);
  cn.Close();
  EXPECT_EQ(copy.State(), ado::adStateClosed);
  EXPECT_FALSE(Connection() == cn);
}

// ---- the repeated-read memo

int Sent(const Script& s, const QString& text) {
  int n = 0;
  // Counts statements that contain the text, so the text passed in has to be specific enough not
  // to match another statement of the test.
  for (const QString& t : s.sent) {
    if (t.contains(text)) ++n;
  }
  return n;
}

TEST_F(Runner, WithTheReadMemoOnARepeatedReadReachesTheEngineOnceAndAnswersTheSameRows) {
  script->answers[QStringLiteral("FROM T")] = Rows(QStringLiteral("n"), {vb::Variant(4), vb::Variant(5)});
  QStringList traced;
  cn.SetStatementTrace([&](const QString& s) { traced << s; });
  {
    // Turns the memo on for this block and off when the block ends, as the checks on ReadMemo()
    // before and after the brace confirm.
    ado::ReadMemoScope memo(cn);
    // Reads through Recordset.Open and through Execute. Every pass starts at the first row again,
    // value 4, although the previous recordset had moved on to the second: the position of one
    // reader does not carry over to the next.
    for (int i = 0; i < 3; ++i) {
      ado::Recordset rs;
      rs.Open(QStringLiteral("SELECT n FROM T WHERE k = 'a'"), cn);
      ASSERT_FALSE(rs.Eof());
      EXPECT_EQ(rs.Fields(0).Value().AsDouble(), 4);
      rs.MoveNext();
      EXPECT_EQ(rs.Fields(0).Value().AsDouble(), 5);
      auto ex = cn.Execute(QStringLiteral("SELECT n FROM T WHERE k = 'b'"));
      EXPECT_EQ(ex->RecordCount(), 2);
    }
    EXPECT_TRUE(cn.ReadMemo());
  }
  EXPECT_FALSE(cn.ReadMemo());
  EXPECT_EQ(Sent(*script, QStringLiteral("k = 'a'")), 1);
  EXPECT_EQ(Sent(*script, QStringLiteral("k = 'b'")), 1);
  // Six reads, two trace entries: a read answered from the memo is not traced.
  EXPECT_EQ(traced.size(), 2) << traced.join(QLatin1Char('|')).toStdString();
  // Off: every read is sent again.
  cn.Execute(QStringLiteral("SELECT n FROM T WHERE k = 'a'"));
  EXPECT_EQ(Sent(*script, QStringLiteral("k = 'a'")), 2);
}

TEST_F(Runner, WithTheReadMemoOnTheSameReadWithOtherBlanksOutsideQuotesIsAnsweredFromIt) {
  script->answers[QStringLiteral("FROM T")] = Rows(QStringLiteral("n"), {vb::Variant(4)});
  const struct {
    const char* nombre;
    QString texto;
    bool memo;  // answered from the memo of the first read
  } casos[] = {
      {"as first read", QStringLiteral("SELECT TOP 1 n FROM T WHERE k = 'a  b'"), false},
      {"doubled blank", QStringLiteral("SELECT TOP 1  n FROM T WHERE k = 'a  b'"), true},
      {"leading and trailing blanks", QStringLiteral(" SELECT TOP 1 n FROM T WHERE k = 'a  b' "), true},
      {"a tab and a break", QStringLiteral("SELECT TOP 1\tn FROM T\r\nWHERE k = 'a  b'"), true},
      {"a non-breaking blank", QStringLiteral("SELECT TOP 1") + QChar(0xa0) + QStringLiteral("n FROM T WHERE k = 'a  b'"),
       true},
      {"other blanks inside the quotes", QStringLiteral("SELECT TOP 1 n FROM T WHERE k = 'a b'"), false},
      {"no blank at all inside them", QStringLiteral("SELECT TOP 1 n FROM T WHERE k = 'ab'"), false},
  };
  // One memo for the whole table, so the rows depend on their order: the first fills it and the
  // following four are answered from it. The count sent runs 1, 1, 1, 1, 1, 2, 3, because blanks
  // inside the quotes are part of the value.
  ado::ReadMemoScope memo(cn);
  int enviadas = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    cn.Execute(c.texto);
    if (!c.memo) ++enviadas;
    EXPECT_EQ(Sent(*script, QStringLiteral("FROM T")), enviadas);
  }
}

// readsSent is 1 when the second read was answered from the memo and 2 when the statement in
// between had ended it.
struct MemoCase {
  const char* name;
  const char* between;  // sent between two identical reads (nullptr: a begin through the API)
  int readsSent;        // how many times the read reached the engine
  bool memoAfter;
};

class ReadMemo : public Runner, public ::testing::WithParamInterface<MemoCase> {};

TEST_P(ReadMemo, EndsAtTheFirstStatementThatIsNotARead) {
  const MemoCase& c = GetParam();
  script->answers[QStringLiteral("FROM T")] = Rows(QStringLiteral("n"), {vb::Variant(1)});
  ado::ReadMemoScope memo(cn);
  const QString read = QStringLiteral("SELECT n FROM T WHERE k = 'a'");
  cn.Execute(read);
  if (c.between) {
    cn.Execute(QString::fromUtf8(c.between));
  } else {
    cn.BeginTrans();
  }
  cn.Execute(read);
  // The filter k = 'a' occurs in the repeated read and in none of the statements placed between.
  EXPECT_EQ(Sent(*script, QStringLiteral("k = 'a'")), c.readsSent) << c.name;
  // Checked while the scope object is still alive: a write turns the memo off for the rest of the
  // scope, not just for the next read.
  EXPECT_EQ(cn.ReadMemo(), c.memoAfter) << c.name;
}

// What counts is whether the text might write, not its first word: SELECT INTO ends the memo, and
// so does a procedure call, or a script whose second statement is a DELETE. Another plain read
// leaves it on.
INSTANTIATE_TEST_SUITE_P(
    Statements, ReadMemo,
    ::testing::Values(MemoCase{"AnotherRead", "SELECT x FROM U", 1, true},
                      MemoCase{"AnUpdate", "UPDATE T SET n = 2 WHERE k = 'z'", 2, false},
                      MemoCase{"AnInsert", "INSERT INTO T (n) VALUES (3)", 2, false},
                      MemoCase{"ASelectInto", "SELECT n INTO Z FROM T", 2, false},
                      MemoCase{"AScriptOfReadAndWrite", "SELECT x FROM U\rDELETE FROM T", 2, false},
                      MemoCase{"AProcedure", "EXEC p 1", 2, false},
                      MemoCase{"ATransactionInText", "BEGIN TRANSACTION", 2, false},
                      MemoCase{"ATransactionThroughTheApi", nullptr, 2, false}),
    [](const ::testing::TestParamInfo<MemoCase>& i) { return std::string(i.param.name); });

// Reads ahead: the texts a routine is about to read go at once (in one message where the engine
// takes several), and its later reads of them are answered without reaching the engine.
struct AdelantoCase {
  const char* name;
  bool batches;
  bool memo;
  bool transaction;
  int messages;          // batches sent in one message
  QStringList sentAhead;  // what reached the engine while reading ahead
  QStringList traced;     // what the trace got while reading ahead
};

class ReadAhead : public Runner, public ::testing::WithParamInterface<AdelantoCase> {};

TEST_P(ReadAhead, SendsThePlainReadsAtOnceAndTheirLaterReadsAreAnswered) {
  const AdelantoCase& c = GetParam();
  script->batches = c.batches;
  script->answers[QStringLiteral("FROM T")] = Rows(QStringLiteral("n"), {vb::Variant(4)});
  script->answers[QStringLiteral("FROM U")] = Rows(QStringLiteral("m"), {vb::Variant(6), vb::Variant(7)});
  QStringList traced;
  cn.SetStatementTrace([&](const QString& s) { traced << s; });
  // Optional so that the case without a memo makes no scope; when made, it lasts to the end of the
  // test and covers the later reads.
  std::optional<ado::ReadMemoScope> memo;
  if (c.memo) memo.emplace(cn);
  if (c.transaction) cn.BeginTrans();
  const QString t = QStringLiteral("SELECT n FROM T WHERE k = 'a'");
  const QString u = QStringLiteral("SELECT m FROM U");
  // The clock, a write and a repeated text are left out.
  cn.ReadAhead({t, QStringLiteral("select getDate() as fecha"), u, QStringLiteral("UPDATE T SET n = 1"), t});
  EXPECT_EQ(script->sent, c.sentAhead) << c.name;
  EXPECT_EQ(traced, c.traced) << c.name;
  EXPECT_EQ(script->messages, c.messages) << c.name;
  // From here sent holds just the later reads. They are made in the opposite order, u before t, to
  // show that each finds its own rows.
  script->sent.clear();
  auto rs = cn.Execute(u);
  EXPECT_EQ(rs->RecordCount(), 2) << c.name;
  EXPECT_EQ(rs->Fields(0).Name(), QStringLiteral("m")) << c.name;
  EXPECT_EQ(rs->Fields(0).Value().AsDouble(), 6) << c.name;
  cn.Execute(t);
  // Either both later reads were answered ahead, giving 0, or nothing was read ahead and both go
  // to the engine, giving 2.
  EXPECT_EQ(script->sent.size(), c.sentAhead.isEmpty() ? 2 : 0) << c.name;
  if (c.transaction) cn.RollbackTrans();
}

// These must stay the same texts as t and u in the test body, since the expected lists are
// compared with them letter by letter.
const QString kT = QStringLiteral("SELECT n FROM T WHERE k = 'a'");
const QString kU = QStringLiteral("SELECT m FROM U");

// The trace is one joined entry whether or not the engine takes several statements at once; only
// messages tells the first two cases apart. Without the memo there is nowhere to keep the rows,
// and inside a transaction the begin has ended the memo, so neither sends anything.
INSTANTIATE_TEST_SUITE_P(
    Engines, ReadAhead,
    ::testing::Values(
        AdelantoCase{"OneMessage", true, true, false, 1, {kT, kU}, {kT + QStringLiteral("\n;\n") + kU}},
        AdelantoCase{"OneByOne", false, true, false, 0, {kT, kU}, {kT + QStringLiteral("\n;\n") + kU}},
        AdelantoCase{"WithoutTheMemo", true, false, false, 0, {}, {}},
        AdelantoCase{"InsideATransaction", true, true, true, 0, {}, {}}),
    [](const ::testing::TestParamInfo<AdelantoCase>& i) { return std::string(i.param.name); });

TEST_F(Runner, AReadAheadThatFailsKeepsWhatCameBeforeAndTheRestIsReadWhenMade) {
  for (const bool batches : {true, false}) {
    script->batches = batches;
    script->sent.clear();
    script->failures = {{QStringLiteral("FROM BAD"), DriverError(208, QStringLiteral("42S02"), QStringLiteral("Invalid object name 'BAD'."))}};
    script->answers[QStringLiteral("FROM T")] = Rows(QStringLiteral("n"), {vb::Variant(4)});
    ado::ReadMemoScope memo(cn);
    // The second pass starts with the error that the first pass left at its end, so the count is
    // compared with its value before, not with 0.
    const int errores = cn.Errors().Count();
    cn.ReadAhead({QStringLiteral("SELECT n FROM T"), QStringLiteral("SELECT x FROM BAD"), QStringLiteral("SELECT n FROM T WHERE k = 2")});
    EXPECT_EQ(cn.Errors().Count(), errores) << batches;
    // The first text and the failing one were sent; the third was not tried. Reading the first
    // again therefore keeps the count at 2, and reading the third raises it to 3.
    EXPECT_EQ(script->sent.size(), 2) << batches;
    cn.Execute(QStringLiteral("SELECT n FROM T"));
    EXPECT_EQ(script->sent.size(), 2) << batches;
    cn.Execute(QStringLiteral("SELECT n FROM T WHERE k = 2"));
    EXPECT_EQ(script->sent.size(), 3) << batches;
    // The failed read reports its failure when it is made.
    EXPECT_EQ(Run(QStringLiteral("SELECT x FROM BAD")).NativeError(), 208) << batches;
  }
}

TEST_F(Runner, ReadsOfTheClockSessionValuesOrWithLocksAreAlwaysSent) {
  ado::ReadMemoScope memo(cn);
  for (const char* read : {"select getDate() as fecha", "SELECT NEWID() AS g", "SELECT MAX(n) FROM T WITH (UPDLOCK) WHERE k = 1"}) {
    cn.Execute(QString::fromUtf8(read));
    cn.Execute(QString::fromUtf8(read));
    // The first 14 characters differ among the three texts, so each count covers one of them:
    // select getDate, for example, is found twice after two calls.
    EXPECT_EQ(Sent(*script, QString::fromUtf8(read).left(14)), 2) << read;
  }
  // Such reads go past the memo without ending it, unlike a write.
  EXPECT_TRUE(cn.ReadMemo());
}

}  // namespace
