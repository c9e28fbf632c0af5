// The reads a PostgreSQL session keeps prepared: a read sent again outside a transaction is
// planned once by the server and run by its name from then on, alone or in a read-ahead. What the
// program gets back is what the text itself gives: the same rows, the same failures, the new
// columns of a table another session changed, and no more traffic than before.
#include <gtest/gtest.h>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "support/FilasLeidas.h"
#include "support/PgConexion.h"
#include "support/Postgres.h"

namespace qxtest {
namespace {

class PgLecturasGuardadasTest : public qxtest::PgConexionTest {
 protected:
  void SetUp() override {
    PgConexionTest::SetUp();
    if (!Lista()) return;
    cn_.Execute("CREATE TABLE TA_ESTADOS (CODIGO VARCHAR(4) NOT NULL, DESCRIPCION VARCHAR(30) NULL, "
                "CONSTRAINT PK_TA_ESTADOS PRIMARY KEY (CODIGO))");
    cn_.Execute("INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('21', 'Santa Fe')");
    cn_.Execute("INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('1', 'Buenos Aires')");
  }

  // The rows of a read (columns by name, then values), or "error <native>: <description>".
  QString Answer(const QString& sql) {
    try {
      ado::RecordsetPtr rs = cn_.Execute(sql);
      QStringList rows;
      QStringList names;
      for (int c = 0; c < rs->Fields().Count(); ++c) names << rs->Fields(c).Name().toUpper();
      rows << names.join(u',') << FilasLeidas(*rs, u',');
      return rows.join(u'|');
    } catch (const ado::AdoError&) {
      return cn_.Errors().Count() > 0
                 ? QStringLiteral("error %1: %2").arg(cn_.Errors().Item(0).NativeError()).arg(cn_.Errors().Item(0).Description())
                 : QStringLiteral("error");
    }
  }

  // How many reads of this text (as translated for the server: it may end with more) the session
  // holds prepared, asked on its own connection.
  int Kept(const QString& sql) {
    ado::RecordsetPtr rs = cn_.Execute(
        QStringLiteral("SELECT COUNT(*) AS N FROM pg_prepared_statements WHERE name LIKE 'qx_read_%' AND statement LIKE '") +
        QString(sql).replace(QStringLiteral("'"), QStringLiteral("''")) + QStringLiteral("%'"));
    return static_cast<int>(rs->Fields(0).Value().AsDouble());
  }

  qint64 Trips() const { return cn_.Driver()->traffic().roundTrips; }
};

TEST_F(PgLecturasGuardadasTest, AReadSentAgainIsKeptAndAnswersAsItsText) {
  const QString todos = QStringLiteral("SELECT * FROM TA_ESTADOS ORDER BY CODIGO");
  const QString falla = QStringLiteral("SELECT CODIGO, 1 / (LENGTH(CODIGO) - LENGTH(CODIGO)) AS N FROM TA_ESTADOS");
  const QString vacio = QStringLiteral("SELECT DESCRIPCION FROM TA_ESTADOS WHERE CODIGO = 'ZZ'");
  const QString expected = QStringLiteral("CODIGO,DESCRIPCION|1,Buenos Aires|21,Santa Fe");
  const struct {
    QString sql, answer;
  } cases[] = {{todos, expected},
               {falla, QString()},  // the first time's failure, each time
               {vacio, QStringLiteral("DESCRIPCION")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql.toStdString());
    const QString first = Answer(c.sql);
    if (!c.answer.isEmpty()) EXPECT_EQ(first, c.answer);
    else EXPECT_TRUE(first.startsWith(QStringLiteral("error"))) << first.toStdString();
    EXPECT_EQ(Kept(c.sql), 0) << "seen once";
    for (int vez = 2; vez <= 4; ++vez) {
      const qint64 antes = Trips();
      EXPECT_EQ(Answer(c.sql), first) << "time " << vez;
      EXPECT_EQ(Trips() - antes, 1) << "one message, time " << vez;
      EXPECT_EQ(Kept(c.sql), 1) << "time " << vez;
    }
  }

  // Inside a transaction a read goes as it is, however often.
  const QString dentro = QStringLiteral("SELECT DESCRIPCION FROM TA_ESTADOS WHERE CODIGO = '21'");
  cn_.BeginTrans();
  for (int vez = 0; vez < 3; ++vez) EXPECT_EQ(Answer(dentro), QStringLiteral("DESCRIPCION|Santa Fe"));
  EXPECT_EQ(Kept(dentro), 0);
  cn_.CommitTrans();
  // Nor is a SELECT that makes a table.
  const QString crea = QStringLiteral("SELECT * INTO TA_COPIA FROM TA_ESTADOS");
  Answer(crea);
  Answer(QStringLiteral("DROP TABLE TA_COPIA"));
  Answer(crea);
  EXPECT_EQ(Kept(crea), 0);
}

TEST_F(PgLecturasGuardadasTest, AKeptReadOfATableAnotherSessionChangedAnswersWithItsNewColumns) {
  const QString una = QStringLiteral("SELECT * FROM TA_ESTADOS WHERE CODIGO = '21'");
  const QString otra = QStringLiteral("SELECT * FROM TA_ESTADOS WHERE CODIGO = '1'");
  for (int vez = 0; vez < 2; ++vez) {
    Answer(una);
    ado::ReadMemoScope memo(cn_);
    cn_.ReadAhead({otra, una});
  }
  ASSERT_EQ(Kept(una), 1);
  ASSERT_EQ(Kept(otra), 1);
  ASSERT_TRUE(db_->exec(QStringLiteral("ALTER TABLE TA_ESTADOS ADD COLUMN PAIS VARCHAR(10) DEFAULT 'AR'")));
  EXPECT_EQ(Answer(una), QStringLiteral("CODIGO,DESCRIPCION,PAIS|21,Santa Fe,AR"));
  {
    ado::ReadMemoScope memo(cn_);
    cn_.ReadAhead({otra});
    const qint64 leido = Trips();
    EXPECT_EQ(Answer(otra), QStringLiteral("CODIGO,DESCRIPCION,PAIS|1,Buenos Aires,AR"));
    EXPECT_EQ(Trips(), leido) << "answered by the read-ahead";
  }
  // Kept again from here on.
  Answer(una);
  Answer(una);
  EXPECT_EQ(Answer(una), QStringLiteral("CODIGO,DESCRIPCION,PAIS|21,Santa Fe,AR"));
  EXPECT_EQ(Kept(una), 1);
}

TEST_F(PgLecturasGuardadasTest, AReadAheadOfKeptReadsTravelsInOneMessageAndStopsAtAFailure) {
  const QString cabecera = QStringLiteral("SELECT DESCRIPCION FROM TA_ESTADOS WHERE CODIGO = '21'");
  const QString falla = QStringLiteral("SELECT 1 / (LENGTH(CODIGO) - LENGTH(CODIGO)) AS N FROM TA_ESTADOS");
  const QString ultima = QStringLiteral("SELECT MAX(CODIGO) AS M FROM TA_ESTADOS");
  for (int vez = 0; vez < 3; ++vez) {
    SCOPED_TRACE(vez);
    ado::ReadMemoScope memo(cn_);
    const qint64 antes = Trips();
    cn_.ReadAhead({cabecera, falla, ultima});
    EXPECT_EQ(Trips() - antes, 1);
    const qint64 leido = Trips();
    EXPECT_EQ(Answer(cabecera), QStringLiteral("DESCRIPCION|Santa Fe"));
    EXPECT_EQ(Trips(), leido) << "from the read-ahead";
    EXPECT_TRUE(Answer(falla).startsWith(QStringLiteral("error")));
    EXPECT_EQ(Answer(ultima), QStringLiteral("M|21"));
  }
  EXPECT_EQ(Kept(cabecera), 1);
}

TEST_F(PgLecturasGuardadasTest, TheSessionKeepsAtMostTwoHundredReads) {
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    for (int i = 0; i < 230; ++i) Answer(QStringLiteral("SELECT %1 AS N FROM TA_ESTADOS WHERE CODIGO = '21'").arg(i));
  }
  ado::RecordsetPtr rs = cn_.Execute(QStringLiteral("SELECT COUNT(*) AS N FROM pg_prepared_statements WHERE name LIKE 'qx_read_%'"));
  EXPECT_LE(rs->Fields(0).Value().AsDouble(), 200);
  EXPECT_GE(rs->Fields(0).Value().AsDouble(), 150);
  EXPECT_EQ(Answer(QStringLiteral("SELECT 229 AS N FROM TA_ESTADOS WHERE CODIGO = '21'")), QStringLiteral("N|229"));
}

}  // namespace
}  // namespace qxtest
