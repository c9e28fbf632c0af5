// Transactions on a SQLite file: depth across calls, failed statements never committed, the
// suite's transaction scripts, lock waits in real time and command time-outs through the
// program's clock.
#include <optional>

#include "Fixture.h"
#include "platform/vb/Clock.h"

using adotest::SqliteDb;

namespace {

const QString CR = QStringLiteral("\r");

// The suite's transaction script: "BEGIN TRANSACTION " CR CR, each statement after a CR, a final CR.
QString Script(const QStringList& statements) {
  QString body;
  for (const QString& s : statements) body += CR + s;
  return QStringLiteral("BEGIN TRANSACTION ") + CR + CR + body + CR;
}

class Transactions : public SqliteDb {
 protected:
  void SetUp() override {
    SqliteDb::SetUp();
    Exec(QStringLiteral("CREATE TABLE V_MV_CPTE (Tipo char(2) NOT NULL, Numero int NOT NULL, Total money NULL, "
                        "CONSTRAINT PK_V_MV_CPTE PRIMARY KEY (Tipo, Numero))"));
    Exec(QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', 1, 100)"));
    other.Open(ConnectionString());
  }

  double Count(ado::Connection& c) {
    return c.Execute(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE"))->Fields(0).Value().AsDouble();
  }

  ado::Connection other;  // a second workstation connection on the same file
};

TEST_F(Transactions, AScriptStaysUncommittedUntilTheCommitCall) {
  Exec(Script({QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', 2, 50)"),
               QStringLiteral("UPDATE V_MV_CPTE SET Total = 75 WHERE Tipo = 'FC' AND Numero = 1")}));
  EXPECT_EQ(Scalar(QStringLiteral("SELECT @@TRANCOUNT")).AsDouble(), 1.0);
  EXPECT_EQ(Count(cn), 2.0);
  EXPECT_EQ(Count(other), 1.0);
  Exec(QStringLiteral("COMMIT TRANSACTION"));
  EXPECT_EQ(Scalar(QStringLiteral("SELECT @@TRANCOUNT")).AsDouble(), 0.0);
  EXPECT_EQ(Count(other), 2.0);
  EXPECT_EQ(other.Execute(QStringLiteral("SELECT Total FROM V_MV_CPTE WHERE Numero = 1"))->Fields(0).Value().AsCurrency(),
            vb::Currency(75));
}

TEST_F(Transactions, NestedLevelsCommitOnlyAtTheOutermost) {
  Exec(QStringLiteral("BEGIN TRANSACTION"));
  Exec(QStringLiteral("BEGIN TRANSACTION\rINSERT INTO V_MV_CPTE VALUES ('FC', 2, 50)"));
  EXPECT_EQ(Scalar(QStringLiteral("SELECT @@TRANCOUNT AS n")).AsDouble(), 2.0);
  Exec(QStringLiteral("COMMIT TRANSACTION"));
  EXPECT_EQ(Count(other), 1.0);
  Exec(QStringLiteral("COMMIT TRANSACTION"));
  EXPECT_EQ(Count(other), 2.0);
}

TEST_F(Transactions, ADuplicateInsideAScriptReports2627AndTheRollbackLeavesNothing) {
  const ado::AdoError e = Fails(Script({QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', 2, 50)"),
                                        QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', 1, 60)"),
                                        QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', 3, 70)")}));
  EXPECT_EQ(e.Number(), ado::kErrIntegrity);
  ASSERT_GE(cn.Errors().Count(), 1);
  EXPECT_EQ(cn.Errors().Item(0).NativeError(), 2627);
  EXPECT_EQ(cn.Errors().Item(0).SQLState(), QStringLiteral("23000"));
  // The statement after the failing one never ran.
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE Numero = 3")).AsDouble(), 0.0);
  cn.Errors().Clear();
  Exec(QStringLiteral("ROLLBACK TRANSACTION"));
  EXPECT_EQ(Count(cn), 1.0);
  EXPECT_EQ(Count(other), 1.0);
  EXPECT_EQ(Scalar(QStringLiteral("SELECT Total FROM V_MV_CPTE")).AsCurrency(), vb::Currency(100));
}

TEST_F(Transactions, AFailedStatementIsNeverCommitted) {
  Fails(Script({QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', 2, 50)"),
                QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', NULL, 60)")}));
  EXPECT_EQ(cn.Errors().Item(0).NativeError(), 515);
  const ado::AdoError c = Fails(QStringLiteral("COMMIT TRANSACTION"));
  EXPECT_EQ(c.NativeError(), 3930);
  EXPECT_EQ(cn.TransactionDepth(), 0);
  EXPECT_EQ(Count(cn), 1.0);
  EXPECT_EQ(Count(other), 1.0);

  // The same through the transaction methods and an updatable recordset.
  cn.BeginTrans();
  Exec(QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', 5, 1)"));
  ado::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE 1 = 0"), cn, ado::adOpenDynamic, ado::adLockOptimistic);
  rs.AddNew();
  rs.Fields(QStringLiteral("Tipo")).SetValue(QStringLiteral("FC"));
  rs.Fields(QStringLiteral("Numero")).SetValue(1);
  EXPECT_EQ(Raised([&] { rs.Update(); }).NativeError(), 2627);
  rs.CancelUpdate();
  EXPECT_EQ(Raised([&] { cn.CommitTrans(); }).NativeError(), 3930);
  EXPECT_EQ(Count(other), 1.0);
}

TEST_F(Transactions, ClosingTheConnectionRollsBackWhatWasOpen) {
  Exec(Script({QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', 2, 50)")}));
  cn.Close();
  EXPECT_EQ(Count(other), 1.0);
  cn.Open();
  EXPECT_EQ(cn.TransactionDepth(), 0);
  EXPECT_EQ(Count(cn), 1.0);
}

// The milliseconds `f` took on the machine's clock, the one the driver waits by (whole
// milliseconds of its monotonic clock, whatever clock the program uses).
template <typename F>
qint64 MachineMs(F&& f) {
  const qint64 start = vb::Clock::Sistema().TickMs();
  f();
  return vb::Clock::Sistema().TickMs() - start;
}
// The clocks' granularity allowed for around a wait measured from outside.
constexpr qint64 kGranularityMs = 5;

// The wait lasts in real time also while the program's clock stands still (as in the tests).
TEST_F(Transactions, AWriteBlockedByAnotherWorkstationWaitsTheCommandTimeoutThenReports1205) {
  vb::FakeClock clock;
  vb::ScopedClock useClock(clock);
  Exec(Script({QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', 2, 50)")}));
  other.SetCommandTimeout(3);
  std::optional<ado::AdoError> e;
  const qint64 waited =
      MachineMs([&] { e.emplace(Raised([&] { other.Execute(QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', 9, 1)")); })); });
  EXPECT_EQ(e->NativeError(), 1205);
  EXPECT_EQ(e->Number(), ado::kErrUnspecified);
  EXPECT_GE(waited, 3000 - kGranularityMs) << "about the command time-out";
  EXPECT_LT(waited, 4000);
  EXPECT_EQ(clock.Slept(), 0) << "not through the program's clock";
  Exec(QStringLiteral("COMMIT TRANSACTION"));
  other.Execute(QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', 9, 1)"));
  EXPECT_EQ(Count(cn), 3.0);
}

// A file found held for a whole time-out is, for the statements right after (the error's own
// record, the press's other writes), waited for only briefly; once a write gets through, the
// next hold is waited for in full again.
TEST_F(Transactions, AfterAWholeTimeOutTheNextWritesWaitBrieflyUntilOneGetsThrough) {
  const auto espera = [&](int numero) {
    std::optional<ado::AdoError> e;
    const qint64 waited = MachineMs(
        [&] { e.emplace(Raised([&] { other.Execute(QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', %1, 1)").arg(numero)); })); });
    EXPECT_EQ(e->NativeError(), 1205);
    return waited;
  };
  other.SetCommandTimeout(4);
  Exec(Script({QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', 2, 50)")}));
  EXPECT_GE(espera(9), 3900) << "the first wait is the whole time-out";
  const auto breve = espera(9);
  EXPECT_GE(breve, 1800);
  EXPECT_LT(breve, 3000) << "the next one is brief";
  Exec(QStringLiteral("COMMIT TRANSACTION"));
  other.Execute(QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', 9, 1)"));
  Exec(Script({QStringLiteral("INSERT INTO V_MV_CPTE VALUES ('FC', 3, 50)")}));
  EXPECT_GE(espera(10), 3900) << "a write got through: the next hold is waited for in full";
  Exec(QStringLiteral("COMMIT TRANSACTION"));
  EXPECT_EQ(Count(cn), 4.0);
}

// A clock whose tick count runs on by itself, so that a long statement passes its time-out.
class RunningClock : public vb::Clock {
 public:
  QDateTime Now() const override { return QDateTime(QDate(2024, 1, 15), QTime(10, 0)); }
  qint64 TickMs() const override { return tick_ += 50; }
  void Sleep(int ms) override { tick_ += ms; }

 private:
  mutable qint64 tick_ = 0;
};

TEST_F(Transactions, AStatementRunningPastTheCommandTimeoutIsCancelled) {
  Exec(QStringLiteral("CREATE TABLE N (x int)"));
  Exec(QStringLiteral("BEGIN TRANSACTION"));
  for (int i = 0; i < 60; ++i) Exec(QStringLiteral("INSERT INTO N VALUES (%1)").arg(i));
  Exec(QStringLiteral("COMMIT TRANSACTION"));
  RunningClock clock;
  vb::ScopedClock useClock(clock);
  cn.SetCommandTimeout(1);
  const ado::AdoError e = Fails(QStringLiteral("SELECT COUNT(*) FROM N a, N b, N c, N d"));
  EXPECT_EQ(e.Number(), ado::kErrTimeout);
  EXPECT_EQ(e.SQLState(), QStringLiteral("HYT00"));
  // The connection goes on working.
  cn.SetCommandTimeout(0);
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM N")).AsDouble(), 60.0);
}

}  // namespace

namespace {

// However a script travels, each statement's outcome is its own; the driver sends nothing of its
// own before the statements (the schema is learnt once, per table used).
TEST_F(SqliteDb, EachStatementOfAScriptTellsItsOutcomeAndTheDriverAddsNoStatements) {
  Exec(QStringLiteral("CREATE TABLE T (ID int NOT NULL PRIMARY KEY, N int NULL)"));
  Exec(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
  const QStringList lines = {
      "INSERT INTO T (ID) VALUES (2)",
      "UPDATE T SET N = 5",
      "INSERT INTO T (ID) VALUES (1)",
      "INSERT INTO T (ID) VALUES (3)",
  };
  const ado::driver::Traffic before = cn.Driver()->traffic();
  EXPECT_EQ(Fails(Script(lines)).NativeError(), 2627);
  const std::vector<ado::StatementResult>& results = cn.StatementResults();
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[1].statement, lines[0]);
  EXPECT_EQ(results[1].rowsAffected, 1);
  EXPECT_EQ(results[2].rowsAffected, 2);
  EXPECT_TRUE(results[3].failed);
  EXPECT_EQ(results[3].nativeError, 2627);
  EXPECT_FALSE(results[2].failed);
  Exec(QStringLiteral("ROLLBACK TRANSACTION"));
  const ado::driver::Traffic after = cn.Driver()->traffic();
  // BEGIN, three statements, ROLLBACK; the duplicate's number takes a look at the indexes.
  EXPECT_EQ(after.statements - before.statements, 5);
  EXPECT_LE(after.own - before.own, 4);

  // The same statement forms again: nothing but the statements themselves.
  const ado::driver::Traffic again = cn.Driver()->traffic();
  Exec(QStringLiteral("INSERT INTO T (ID) VALUES (8)"));
  Exec(QStringLiteral("INSERT INTO T (ID) VALUES (9)"));
  EXPECT_EQ(cn.Driver()->traffic().own, again.own);
  EXPECT_EQ(cn.Driver()->traffic().statements - again.statements, 2);
}

}  // namespace

