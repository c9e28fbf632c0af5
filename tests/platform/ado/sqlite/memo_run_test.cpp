// The read memo's run: what a routine derives from the memo's rows may be kept while the run it
// was read in goes on, and must be read again once another run began. The run is 0 with the memo
// off, the same while it answers repeated reads, and a new one whenever the memo ended (a write, a
// transaction, set off) and was set on again, or came back from a pause with newer rows; no two
// connections share a run.
#include "platform/ado/sqlite/Fixture.h"

namespace {

using adotest::SqliteDb;

class CorridaDelMemo : public SqliteDb {
 protected:
  void SetUp() override {
    SqliteDb::SetUp();
    Exec(QStringLiteral("CREATE TABLE LIBROS (CODIGO VARCHAR(4) NOT NULL, TALONARIO INT NOT NULL)"));
    Exec(QStringLiteral("INSERT INTO LIBROS (CODIGO, TALONARIO) VALUES ('FC', 1)"));
  }
  double Talonarios() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM LIBROS")).AsDouble(); }
  double Ultimo() { return Scalar(QStringLiteral("SELECT MAX(TALONARIO) FROM LIBROS")).AsDouble(); }
};

TEST_F(CorridaDelMemo, IsKeptWhileTheMemoAnswersAndChangesWhenItEnds) {
  EXPECT_EQ(cn.ReadMemoRun(), 0u) << "no memo";
  cn.SetReadMemo(true);
  const quint64 primera = cn.ReadMemoRun();
  EXPECT_NE(primera, 0u);
  EXPECT_EQ(Talonarios(), 1);
  EXPECT_EQ(Talonarios(), 1);
  EXPECT_EQ(cn.ReadMemoRun(), primera) << "reads keep the run";

  // A write ends the memo: no run until it is set on again, and then another one, whose reads
  // see the write.
  Exec(QStringLiteral("INSERT INTO LIBROS (CODIGO, TALONARIO) VALUES ('FC', 2)"));
  EXPECT_FALSE(cn.ReadMemo());
  EXPECT_EQ(cn.ReadMemoRun(), 0u);
  cn.SetReadMemo(true);
  const quint64 segunda = cn.ReadMemoRun();
  EXPECT_NE(segunda, 0u);
  EXPECT_NE(segunda, primera);
  EXPECT_EQ(Talonarios(), 2);

  // Set on while on: the memo starts again, as another run.
  cn.SetReadMemo(true);
  EXPECT_NE(cn.ReadMemoRun(), segunda);

  // Another connection's run is its own.
  ado::Connection otra;
  otra.Open(ConnectionString());
  {
    ado::ReadMemoScope memo(otra);
    EXPECT_NE(otra.ReadMemoRun(), 0u);
    EXPECT_NE(otra.ReadMemoRun(), cn.ReadMemoRun());
  }
  EXPECT_EQ(otra.ReadMemoRun(), 0u);
  cn.SetReadMemo(false);
  EXPECT_EQ(cn.ReadMemoRun(), 0u);
}

// The memo set aside for reads that must see the rows as they are now (another connection wrote
// meanwhile): they are sent each time, and the memo comes back with them: a text read during the
// pause is answered with the rows it read last, another with the rows the memo held. The run is a
// new one when the pause read anything (what was derived from the rows before may not hold), the
// same otherwise; a write during the pause ends the memo.
TEST_F(CorridaDelMemo, SetAsideReadsTheRowsAsTheyAreAndComesBackWithThem) {
  ado::Connection otra;
  otra.Open(ConnectionString());
  cn.SetReadMemo(true);
  const quint64 corrida = cn.ReadMemoRun();
  EXPECT_EQ(Talonarios(), 1);
  EXPECT_EQ(Ultimo(), 1);
  otra.Execute(QStringLiteral("INSERT INTO LIBROS (CODIGO, TALONARIO) VALUES ('FC', 2)"));
  EXPECT_EQ(Talonarios(), 1) << "the memo answers the repeated read";
  {
    const ado::ReadMemoPause ahora(cn);
    EXPECT_FALSE(cn.ReadMemo());
    EXPECT_EQ(cn.ReadMemoRun(), 0u);
    EXPECT_EQ(Talonarios(), 2) << "set aside, the read is sent";
    otra.Execute(QStringLiteral("INSERT INTO LIBROS (CODIGO, TALONARIO) VALUES ('FC', 3)"));
    EXPECT_EQ(Talonarios(), 3) << "each time";
  }
  EXPECT_TRUE(cn.ReadMemo());
  EXPECT_NE(cn.ReadMemoRun(), 0u);
  EXPECT_NE(cn.ReadMemoRun(), corrida) << "a new run";
  EXPECT_EQ(Talonarios(), 3) << "the rows the pause read last";
  EXPECT_EQ(Ultimo(), 1) << "a text the pause did not read: the rows the memo held";

  // A pause that reads nothing keeps the run.
  const quint64 despues = cn.ReadMemoRun();
  {
    const ado::ReadMemoPause ahora(cn);
  }
  EXPECT_EQ(cn.ReadMemoRun(), despues);

  // A write during the pause ends the memo: nothing comes back.
  {
    const ado::ReadMemoPause ahora(cn);
    EXPECT_EQ(Talonarios(), 3);
    Exec(QStringLiteral("INSERT INTO LIBROS (CODIGO, TALONARIO) VALUES ('FC', 4)"));
  }
  EXPECT_FALSE(cn.ReadMemo());
  EXPECT_EQ(cn.ReadMemoRun(), 0u);
  EXPECT_EQ(Talonarios(), 4);

  // With the memo off the pause does nothing.
  {
    const ado::ReadMemoPause ahora(cn);
  }
  EXPECT_FALSE(cn.ReadMemo());
}

}  // namespace
