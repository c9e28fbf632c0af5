// Work a PostgreSQL connection does ahead of the statements it is for: a script's statements
// translated before the script goes (and moved to another voucher number with its text), reads
// made ahead for one read each (also in the message of a lock they follow), a read that goes in
// the COMMIT's message, and a BEGIN that goes in the message of the statements after it. What
// reaches the tables and what the reads answer is what the statements as finally sent give.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "support/FilasLeidas.h"
#include "support/PgConexion.h"
#include "support/Postgres.h"

namespace qxtest {
namespace {

class PgAdelantosTest : public qxtest::PgConexionTest {
 protected:
  void SetUp() override {
    PgConexionTest::SetUp();
    if (!Lista()) return;
    cn_.Execute("CREATE TABLE CPTES (ID VARCHAR(13) NOT NULL, NUMERO VARCHAR(10) NULL, NOTA VARCHAR(40) NULL, "
                "IMPORTE DECIMAL(18,4) NULL, RENGLON INT NULL)");
    cn_.Execute("CREATE TABLE TA_ESTADOS (CODIGO VARCHAR(4) NOT NULL, DESCRIPCION VARCHAR(30) NULL, "
                "CONSTRAINT PK_TA_ESTADOS PRIMARY KEY (CODIGO))");
    cn_.Execute("INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('1', 'Buenos Aires')");
  }

  QStringList Rows(ado::Connection& cn, const QString& sql) {
    ado::RecordsetPtr rs = cn.Execute(sql);
    return FilasLeidas(*rs);
  }
  QString Stored() { return Rows(cn_, QStringLiteral("SELECT * FROM CPTES ORDER BY RENGLON, ID, NUMERO, NOTA")).join(u'\n'); }

  qint64 Trips() const { return cn_.Driver()->traffic().roundTrips; }
};

// A voucher's statements written for one number; `n` is the number's last two digits.
QString Voucher(const char* form, int n) {
  return QString::fromUtf8(form).replace(QStringLiteral("NN"), QString::number(n));
}

TEST_F(PgAdelantosTest, StatementsTranslatedAheadAndMovedStoreWhatTheirMovedTextSays) {
  if (!Lista()) return;
  // Rows of many values (sent as a prepared insertion), a single row, the number next to other
  // digits (which is no place of it), inside a longer text with doubled quotes, in a comment, and
  // as a bare number.
  QString lines = QStringLiteral("INSERT INTO CPTES (ID, NUMERO, NOTA, IMPORTE, RENGLON) VALUES ");
  for (int i = 1; i <= 12; ++i) {
    if (i > 1) lines += QStringLiteral(", ");
    lines += QStringLiteral("('0001000000NNA', '000000NN', 'FC 0001-000000NNA it''s %1', %1.25, %1)").arg(i);
  }
  const QByteArray linesForm = lines.toUtf8();
  const char* const scripts[] = {
      linesForm.constData(),
      "INSERT INTO CPTES (ID, NUMERO, NOTA, RENGLON) VALUES ('0001000000NNA', '1000000NN', '000000NN0', 20)",
      "/* 000000NN */ INSERT INTO CPTES (ID, NOTA, RENGLON) VALUES ('0001000000NNA', 'x', 21)",
      "INSERT INTO CPTES (ID, IMPORTE, RENGLON) VALUES ('X', 000000NN, 22)",
      "UPDATE CPTES SET NOTA = 'de 000000NN' WHERE ID = '0001000000NNA' AND RENGLON = 20",
  };
  QString script;
  for (const char* s : scripts) script += QStringLiteral("\r") + QString::fromUtf8(s);
  // What the script for number 38 stores, sent as it is.
  cn_.Execute(QStringLiteral("BEGIN TRANSACTION\r") + Voucher(script.toUtf8().constData(), 38) +
              QStringLiteral("\rCOMMIT TRANSACTION"));
  const QString expected = Stored();
  ASSERT_EQ(expected.count(u'\n'), 14);
  ASSERT_FALSE(expected.contains(QStringLiteral("37")));
  cn_.Execute("DELETE FROM CPTES");

  // Translated ahead for number 37, moved to 38 (the voucher's identifier, then its number
  // standing alone), and sent for 38.
  cn_.Pretranslate(Voucher(script.toUtf8().constData(), 37));
  cn_.MovePretranslated(QStringLiteral("000100000037A"), QStringLiteral("000100000038A"), false);
  cn_.MovePretranslated(QStringLiteral("00000037"), QStringLiteral("00000038"), true);
  cn_.Execute(QStringLiteral("BEGIN TRANSACTION\r") + Voucher(script.toUtf8().constData(), 38) +
              QStringLiteral("\rCOMMIT TRANSACTION"));
  EXPECT_EQ(Stored(), expected);
  cn_.Execute("DELETE FROM CPTES");

  // Translated ahead for 37 and never moved: the script for 38 goes as its own text.
  cn_.Pretranslate(Voucher(script.toUtf8().constData(), 37));
  cn_.Execute(QStringLiteral("BEGIN TRANSACTION\r") + Voucher(script.toUtf8().constData(), 38) +
              QStringLiteral("\rCOMMIT TRANSACTION"));
  EXPECT_EQ(Stored(), expected);
}

TEST_F(PgAdelantosTest, AReadMadeAheadOnceAnswersItsFirstReadAndNoOtherAndNothingAfterAWrite) {
  if (!Lista()) return;
  const QString read = QStringLiteral("SELECT DESCRIPCION FROM TA_ESTADOS WHERE CODIGO = '1'");
  ado::Connection otra;
  otra.Open(db_->connectionString());

  cn_.ReadAheadOnce({read});
  otra.Execute("UPDATE TA_ESTADOS SET DESCRIPCION = 'Cordoba' WHERE CODIGO = '1'");
  const qint64 before = Trips();
  EXPECT_EQ(Rows(cn_, read), QStringList{QStringLiteral("Buenos Aires")}) << "the rows read ahead";
  EXPECT_EQ(Trips(), before) << "answered without reaching the server";
  EXPECT_EQ(Rows(cn_, read), QStringList{QStringLiteral("Cordoba")}) << "a second read is sent";
  EXPECT_EQ(Trips(), before + 1);

  // A statement that writes drops what was read ahead.
  cn_.ReadAheadOnce({read});
  cn_.Execute("UPDATE TA_ESTADOS SET DESCRIPCION = 'Mendoza' WHERE CODIGO = '1'");
  EXPECT_EQ(Rows(cn_, read), QStringList{QStringLiteral("Mendoza")});

  // Inside a transaction nothing is read ahead.
  cn_.Execute("BEGIN TRANSACTION");
  cn_.ReadAheadOnce({read});
  otra.Execute("UPDATE TA_ESTADOS SET DESCRIPCION = 'Salta' WHERE CODIGO = '1'");
  EXPECT_EQ(Rows(cn_, read), QStringList{QStringLiteral("Salta")});
  cn_.Execute("COMMIT TRANSACTION");

  // Made within a scope, what no read took by its end is dropped then; what was read ahead
  // before the scope stays for its read.
  const QString other = QStringLiteral("SELECT CODIGO FROM TA_ESTADOS WHERE DESCRIPCION = 'Salta'");
  cn_.ReadAheadOnce({other});
  {
    const ado::ReadAheadOnceScope scope(cn_);
    cn_.ReadAheadOnce({read, other});
    EXPECT_EQ(Rows(cn_, other), QStringList{QStringLiteral("1")});
  }
  otra.Execute("UPDATE TA_ESTADOS SET DESCRIPCION = 'Jujuy' WHERE CODIGO = '1'");
  const qint64 sent = Trips();
  EXPECT_EQ(Rows(cn_, read), QStringList{QStringLiteral("Jujuy")}) << "not answered by the scope's read ahead";
  EXPECT_EQ(Trips(), sent + 1);
}

TEST_F(PgAdelantosTest, AReadThatGoesWithTheCommitRunsAfterItAndOnlyWhenItCommits) {
  if (!Lista()) return;
  const QString read = QStringLiteral("SELECT DESCRIPCION FROM TA_ESTADOS ORDER BY CODIGO");
  const QString unlock = QStringLiteral("SELECT pg_advisory_unlock(77, 5) AS TURNO");
  ado::Connection otra;
  otra.Open(db_->connectionString());
  const auto otherTakes = [&otra] {
    const QStringList rows = FilasLeidas(*otra.Execute("SELECT pg_try_advisory_lock(77, 5) AS T"));
    if (rows == QStringList{QStringLiteral("True")} || rows == QStringList{QStringLiteral("1")} ||
        rows == QStringList{QStringLiteral("-1")}) {
      otra.Execute("SELECT pg_advisory_unlock(77, 5) AS T");
      return true;
    }
    return false;
  };

  // Committed: the read ran in the commit's message, after the commit.
  cn_.Execute("SELECT pg_advisory_lock(77, 5) AS TURNO");
  cn_.Execute("BEGIN TRANSACTION");
  cn_.Execute("INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('2', 'Chaco')");
  cn_.ReadAfterCommit(unlock);
  cn_.Execute("COMMIT TRANSACTION");
  EXPECT_TRUE(otherTakes()) << "the lock went with the commit";
  const qint64 before = Trips();
  EXPECT_EQ(Rows(cn_, unlock).size(), 1);
  EXPECT_EQ(Trips(), before) << "its answer came with the commit's";

  // The read goes with a commit only: rolled back, and a commit refused, it is sent when made.
  cn_.ReadAfterCommit(read);  // outside a transaction: nothing
  for (const bool rolledBack : {true, false}) {
    SCOPED_TRACE(rolledBack ? "rolled back" : "refused commit");
    cn_.Execute("SELECT pg_advisory_lock(77, 5) AS TURNO");
    cn_.Execute("BEGIN TRANSACTION");
    cn_.Execute("INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('3', 'Jujuy')");
    cn_.ReadAfterCommit(unlock);
    if (rolledBack) {
      cn_.Execute("ROLLBACK TRANSACTION");
    } else {
      EXPECT_THROW(cn_.Execute("INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('1', 'again')"), ado::AdoError);
      EXPECT_THROW(cn_.Execute("COMMIT TRANSACTION"), ado::AdoError);
      if (cn_.TransactionDepth() > 0) cn_.Execute("ROLLBACK TRANSACTION");
    }
    EXPECT_FALSE(otherTakes()) << "still held";
    const qint64 sent = Trips();
    EXPECT_EQ(Rows(cn_, unlock).size(), 1);
    EXPECT_EQ(Trips(), sent + 1);
    EXPECT_TRUE(otherTakes());
    EXPECT_EQ(Rows(cn_, read), (QStringList{QStringLiteral("Buenos Aires"), QStringLiteral("Chaco")}));
  }
}

TEST_F(PgAdelantosTest, ReadsAfterALockGoInItsMessageAndReadWhatTheLockWaitedFor) {
  if (!Lista()) return;
  const QString lock = QStringLiteral("SELECT pg_advisory_lock(77, 6) AS TURNO");
  const QString read = QStringLiteral("SELECT DESCRIPCION FROM TA_ESTADOS WHERE CODIGO = '1'");
  // Another session holds the lock, and changes the row before it lets it go.
  std::thread holder([this] {
    db_->exec(QStringLiteral("SELECT pg_advisory_lock(77, 6); SELECT pg_sleep(0.3); "
                             "UPDATE TA_ESTADOS SET DESCRIPCION = 'Cordoba' WHERE CODIGO = '1'"));
  });
  for (int i = 0; i < 6000; ++i) {
    if (db_->scalar(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND classid = 77 "
                                   "AND objid = 6 AND granted")) == QStringLiteral("1")) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const qint64 before = Trips();
  EXPECT_EQ(cn_.ReadAheadOnceAfter(lock, {read}), ado::Connection::Lead::Ran);
  holder.join();
  EXPECT_EQ(Trips(), before + 1) << "the lock and the read in one message";
  EXPECT_EQ(Rows(cn_, lock).size(), 1) << "the lock's own answer";
  EXPECT_EQ(Rows(cn_, read), QStringList{QStringLiteral("Cordoba")}) << "read once the lock was taken";
  EXPECT_EQ(Trips(), before + 1) << "both answered from that message";
  EXPECT_EQ(Rows(cn_, QStringLiteral("SELECT pg_advisory_unlock(77, 6) AS T")), QStringList{QStringLiteral("True")});

  // A first statement that fails there keeps nothing: the reads after it did not run.
  EXPECT_EQ(cn_.ReadAheadOnceAfter(QStringLiteral("SELECT X FROM NO_SUCH_TABLE"), {read}),
            ado::Connection::Lead::Failed);
  db_->exec(QStringLiteral("UPDATE TA_ESTADOS SET DESCRIPCION = 'Salta' WHERE CODIGO = '1'"));
  EXPECT_EQ(Rows(cn_, read), QStringList{QStringLiteral("Salta")}) << "the read was sent when made";
  // Inside a transaction nothing goes.
  cn_.Execute("BEGIN TRANSACTION");
  const qint64 inside = Trips();
  EXPECT_EQ(cn_.ReadAheadOnceAfter(lock, {read}), ado::Connection::Lead::NotSent);
  EXPECT_EQ(Trips(), inside);
  cn_.Execute("COMMIT TRANSACTION");
}

TEST_F(PgAdelantosTest, ABeginGoesWithTheStatementsAfterItAndAFailedOneOpensNothing) {
  if (!Lista()) return;
  const QString twoRows = QStringLiteral(
      "BEGIN TRANSACTION\rINSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('2', 'Chaco')\r"
      "INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('3', 'Jujuy')");
  const QString count = QStringLiteral("SELECT COUNT(*) AS N FROM TA_ESTADOS");
  // The connection's first transaction learns the unique indexes with its BEGIN.
  cn_.Execute("BEGIN TRANSACTION");
  cn_.Execute("ROLLBACK TRANSACTION");
  const qint64 before = Trips();
  cn_.Execute(twoRows);
  EXPECT_EQ(Trips(), before + 1) << "the BEGIN and both statements in one message";
  EXPECT_EQ(cn_.TransactionDepth(), 1);
  cn_.Execute("ROLLBACK TRANSACTION");
  EXPECT_EQ(Rows(cn_, count), QStringList{QStringLiteral("1")}) << "both were inside the transaction";
  cn_.Execute(twoRows);
  cn_.Execute("COMMIT TRANSACTION");
  EXPECT_EQ(Rows(cn_, count), QStringList{QStringLiteral("3")});

  // A statement of the message that fails dooms the transaction it opened, as when they went apart.
  EXPECT_THROW(cn_.Execute(QStringLiteral("BEGIN TRANSACTION\rINSERT INTO TA_ESTADOS (CODIGO) VALUES ('4')\r"
                                          "INSERT INTO TA_ESTADOS (CODIGO) VALUES ('1')")),
               ado::AdoError);
  EXPECT_EQ(cn_.TransactionDepth(), 1);
  cn_.Execute("ROLLBACK TRANSACTION");
  EXPECT_EQ(Rows(cn_, count), QStringList{QStringLiteral("3")});

  // The server gone before the message: the BEGIN is what failed, told in the words the
  // connection was found gone with, and no transaction was opened.
  const QString pid = Rows(cn_, QStringLiteral("SELECT pg_backend_pid() AS P")).join(QString());
  QString error;
  ASSERT_TRUE(PgAdminExec(db_->server(), QStringLiteral("SELECT pg_terminate_backend(%1, 10000)").arg(pid), &error))
      << error.toStdString();
  try {
    cn_.Execute(QStringLiteral("BEGIN TRANSACTION\rINSERT INTO TA_ESTADOS (CODIGO) VALUES ('5')\r"
                               "INSERT INTO TA_ESTADOS (CODIGO) VALUES ('6')"));
    ADD_FAILURE() << "the script ran on a connection the server ended";
  } catch (const ado::AdoError& e) {
    EXPECT_EQ(e.NativeError(), 11);
    const QString words = e.Description();
    EXPECT_TRUE(words.contains(QLatin1String("terminating connection")) || words.contains(QLatin1String("server closed")))
        << words.toStdString();
  }
  EXPECT_EQ(cn_.TransactionDepth(), 0);
  EXPECT_FALSE(cn_.TransactionLost());
  const QStringList statements = [this] {
    QStringList s;
    for (const ado::StatementResult& r : cn_.StatementResults()) s << r.statement + (r.failed ? " failed" : "");
    return s;
  }();
  EXPECT_EQ(statements, QStringList{QStringLiteral("BEGIN TRANSACTION failed")});
}

}  // namespace
}  // namespace qxtest
