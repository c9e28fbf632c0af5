// Recordsets whose rows are read as they are asked for (forward-only, read-only, rows on
// demand), on both engines: the same rows, values, types and positions as the whole read, the
// count known from the opening, moving back refused, and the connection free for other work
// while the rows are read (a write on it leaves the rows already opened as they were).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "support/Postgres.h"

namespace {

using ado::dialect::Engine;

// Several expected figures depend on this number: IDs above 240 must be 10 rows, and deleting
// those above 200 must leave 200.
constexpr int kFilas = 250;

// Gives each test a freshly filled table on the engine under test, so a test may update or delete
// rows without disturbing the next one.
class RowsOnDemand : public testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    ado::RegisterDrivers();
    QString connection;
    if (GetParam() == Engine::SQLite) {
      // The temporary directory starts empty, so Create=Yes is needed for the database file to
      // come into being.
      connection = QStringLiteral("PROVIDER=SQLITE;Database =%1;Create=Yes;").arg(dir_.filePath(QStringLiteral("filas.db")));
    } else {
      QString error;
      pg_ = qxtest::CreateTestDatabase(&error);
      if (!pg_) {
        // A missing server fails the test where PostgreSQL is required and skips it elsewhere.
        // Both macros return from SetUp, so the connection is not opened with an empty string.
        if (qxtest::PgRequired()) FAIL() << "PostgreSQL is required: " << error.toStdString();
        GTEST_SKIP() << "no PostgreSQL server: " << error.toStdString();
      }
      connection = pg_->connectionString();
    }
    cn.Open(connection);
    cn.Execute(QStringLiteral("CREATE TABLE FD_ART (ID int NOT NULL PRIMARY KEY, CODIGO varchar(10) NULL, "
                              "PRECIO numeric(18,2) NULL, ALTA datetime NULL, ACTIVO bit NULL, PESO float NULL)"));
    // One transaction for the whole load; otherwise SQLite would commit after each of the inserts,
    // which is much slower.
    cn.BeginTrans();
    for (int i = 1; i <= kFilas; ++i) {
      // Every seventh row has its nullable fields empty.
      const bool nulos = i % 7 == 0;
      // Row 1 becomes 'C1', 3.25, '02/03/2024 10:01:00', 1, 1.5. The day is 1 + i % 28 and so
      // never passes 28, and the minute stays below 60, which keeps the dates valid for any i. Row
      // 7 gets its ID alone.
      cn.Execute(nulos ? QStringLiteral("INSERT INTO FD_ART (ID) VALUES (%1)").arg(i)
                       : QStringLiteral("INSERT INTO FD_ART VALUES (%1, 'C%1', %2.25, '%3/03/2024 10:%4:00', %5, %6.5)")
                             .arg(i)
                             .arg(i * 3)
                             .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                             .arg(i % 60, 2, 10, QLatin1Char('0'))
                             .arg(i % 2)
                             .arg(i));
    }
    cn.CommitTrans();
  }

  // Opens the same kind of cursor with or without rows on demand, so two recordsets made here
  // differ in that setting alone. The caller owns the result and may close or destroy it halfway.
  std::unique_ptr<ado::Recordset> Abre(const QString& sql, bool aPedido) {
    auto rs = std::make_unique<ado::Recordset>();
    // Set before Open, since the opening is where the way of reading is settled.
    rs->SetRowsOnDemand(aPedido);
    rs->Open(sql, cn, ado::adOpenForwardOnly, ado::adLockReadOnly);
    return rs;
  }

  QTemporaryDir dir_;
  // Stays null under SQLite. Under PostgreSQL it holds the test database for as long as the
  // fixture lives.
  std::unique_ptr<qxtest::PgTestDatabase> pg_;
  // Declared last so that it is destroyed first: the connection is gone before the test database
  // and the directory with the SQLite file are released.
  ado::Connection cn;
};

// Ordered by ID, with IDs from 1 without gaps, so a row's position equals its ID. The tests use
// this to check where they are.
const QString kTodas = QStringLiteral("SELECT ID, CODIGO, PRECIO, ALTA, ACTIVO, PESO FROM FD_ART ORDER BY ID");

// Returns the number of the VbError raised by f, or 0 when nothing is thrown, so an expected error
// that does not happen shows as a mismatch. Other exceptions pass through.
int CodigoError(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::VbError& e) {
    return e.Number();
  }
  return 0;
}

// Opens the same query both ways on one connection and walks the two recordsets in step, with the
// whole read as the reference. Field metadata is compared before the first move.
TEST_P(RowsOnDemand, SameRowsTypesAndPositionsAsTheWholeRead) {
  const auto entero = Abre(kTodas, false);
  const auto aPedido = Abre(kTodas, true);
  ASSERT_EQ(aPedido->Fields().Count(), entero->Fields().Count());
  for (int c = 0; c < entero->Fields().Count(); ++c) {
    SCOPED_TRACE(entero->Fields(c).Name().toStdString());
    EXPECT_EQ(aPedido->Fields(c).Name(), entero->Fields(c).Name());
    EXPECT_EQ(aPedido->Fields(c).Type(), entero->Fields(c).Type());
    EXPECT_EQ(aPedido->Fields(c).DefinedSize(), entero->Fields(c).DefinedSize());
  }
  // Asked before any move, so the count cannot come from having walked the rows.
  EXPECT_EQ(aPedido->RecordCount(), kFilas);
  EXPECT_FALSE(aPedido->Bof());
  int fila = 0;
  while (!entero->Eof()) {
    // An assertion that stops the test: if the rows on demand ended early, the reads below would
    // only raise errors.
    ASSERT_FALSE(aPedido->Eof()) << "row " << fila + 1;
    ++fila;
    EXPECT_EQ(aPedido->AbsolutePosition(), entero->AbsolutePosition());
    for (int c = 0; c < entero->Fields().Count(); ++c) {
      const vb::Variant a = aPedido->Fields(c).Value(), b = entero->Fields(c).Value();
      EXPECT_EQ(a.Type(), b.Type()) << "row " << fila << " field " << c;
      // Null is replaced by a marker before CStr, so a Null matches another Null and not an empty
      // text.
      EXPECT_EQ(vb::CStr(a.IsNull() ? vb::Variant(QStringLiteral("<null>")) : a),
                vb::CStr(b.IsNull() ? vb::Variant(QStringLiteral("<null>")) : b))
          << "row " << fila << " field " << c;
    }
    // Checked against the data as loaded, since the comparison above would miss a mistake made by
    // both readings alike.
    EXPECT_EQ(aPedido->Fields(QStringLiteral("codigo")).Value().IsNull(), fila % 7 == 0);
    entero->MoveNext();
    aPedido->MoveNext();
  }
  EXPECT_EQ(fila, kFilas);
  EXPECT_TRUE(aPedido->Eof());
  EXPECT_FALSE(aPedido->Bof());
  EXPECT_EQ(aPedido->AbsolutePosition(), ado::adPosEOF);
  // Past the last row neither moving on nor reading a value is allowed, and both raise the same
  // error.
  EXPECT_EQ(CodigoError([&] { aPedido->MoveNext(); }), ado::adErrNoCurrentRecord);
  EXPECT_EQ(CodigoError([&] { aPedido->Fields(0).Value(); }), ado::adErrNoCurrentRecord);
  aPedido->Close();
}

TEST_P(RowsOnDemand, MovesForwardOnly) {
  const auto rs = Abre(kTodas, true);
  rs->MoveFirst();  // already there
  // Move counts from the current row, 1 + 9 = 10, while SetAbsolutePosition below takes a position
  // counted from 1.
  rs->Move(9);
  EXPECT_EQ(rs->AbsolutePosition(), 10);
  EXPECT_EQ(rs->Fields(QStringLiteral("ID")).Value().AsDouble(), 10);
  rs->SetAbsolutePosition(20);
  EXPECT_EQ(rs->Fields(QStringLiteral("ID")).Value().AsDouble(), 20);
  // Backwards is refused, as on a forward-only cursor; the row stays.
  for (const auto& atras : std::vector<std::function<void()>>{[&] { rs->MovePrevious(); }, [&] { rs->MoveFirst(); },
                                                              [&] { rs->Move(-1); }, [&] { rs->SetAbsolutePosition(5); }}) {
    EXPECT_EQ(CodigoError(atras), ado::adErrFeatureNotAvailable);
    // Checked after each refused move, because the next one in the list has to start from row 20
    // as well.
    EXPECT_EQ(rs->AbsolutePosition(), 20);
  }
  // Not updatable.
  EXPECT_EQ(CodigoError([&] { rs->Fields(QStringLiteral("CODIGO")).SetValue(vb::Variant(QStringLiteral("X"))); }),
            ado::adErrFeatureNotAvailable);
  // Going to the end is a forward move, so it is allowed, and the position must count the rows
  // passed over.
  rs->MoveLast();
  EXPECT_EQ(rs->Fields(QStringLiteral("ID")).Value().AsDouble(), kFilas);
  EXPECT_EQ(rs->AbsolutePosition(), kFilas);
  rs->MoveNext();
  EXPECT_TRUE(rs->Eof());
}

TEST_P(RowsOnDemand, AnEmptyReadIsAtBothEnds) {
  const auto rs = Abre(QStringLiteral("SELECT ID, CODIGO FROM FD_ART WHERE ID < 0"), true);
  EXPECT_TRUE(rs->Bof());
  EXPECT_TRUE(rs->Eof());
  EXPECT_EQ(rs->RecordCount(), 0);
  // With no rows the position is unknown, not the adPosEOF seen after walking past a last row.
  EXPECT_EQ(rs->AbsolutePosition(), ado::adPosUnknown);
  // The columns are known even though there is no row to take them from.
  EXPECT_EQ(rs->Fields().Count(), 2);
  rs->Requery();
  EXPECT_TRUE(rs->Eof());
}

// The connection runs other reads and writes while the rows are read: the rows still to come
// are those of the opening, and the other statements see the database as it is.
TEST_P(RowsOnDemand, TheConnectionWorksBesideTheRows) {
  const auto rs = Abre(kTodas, true);
  // Leaves the cursor on the third row, with two rows behind it; the loop below therefore counts
  // 248.
  rs->Move(2);
  const auto otra = Abre(QStringLiteral("SELECT COUNT(*) AS N FROM FD_ART"), false);
  EXPECT_EQ(otra->Fields(0).Value().AsDouble(), kFilas);
  // A second recordset on demand, open on the same connection while the first is only partly read.
  const auto segunda = Abre(QStringLiteral("SELECT ID FROM FD_ART WHERE ID > 240 ORDER BY ID"), true);
  EXPECT_EQ(segunda->RecordCount(), 10);
  EXPECT_EQ(segunda->Fields(0).Value().AsDouble(), 241);
  int afectadas = 0;
  // Changes rows that rs has yet to reach; they must still come out with the codes they had when
  // rs was opened.
  cn.Execute(QStringLiteral("UPDATE FD_ART SET CODIGO = 'NUEVO'"), &afectadas);
  EXPECT_EQ(afectadas, kFilas);
  cn.BeginTrans();
  // Removes rows 201 to 250, which both open recordsets still have to deliver.
  cn.Execute(QStringLiteral("DELETE FROM FD_ART WHERE ID > 200"));
  cn.CommitTrans();
  int filas = 0;
  for (; !rs->Eof(); rs->MoveNext()) {
    ++filas;
    const int id = static_cast<int>(rs->Fields(QStringLiteral("ID")).Value().AsDouble());
    // Multiples of 7 were loaded without a code, so there is no old text to compare.
    if (id % 7 != 0) {
      EXPECT_EQ(rs->Fields(QStringLiteral("CODIGO")).Value().AsString(), QStringLiteral("C%1").arg(id));
    }
  }
  EXPECT_EQ(filas, kFilas - 2);
  for (int n = 241; !segunda->Eof(); segunda->MoveNext(), ++n) EXPECT_EQ(segunda->Fields(0).Value().AsDouble(), n);
  // A recordset opened now sees the changes: 250 rows updated, less the 50 deleted.
  const auto despues = Abre(QStringLiteral("SELECT COUNT(*) FROM FD_ART WHERE CODIGO = 'NUEVO'"), true);
  EXPECT_EQ(despues->Fields(0).Value().AsDouble(), 200);
}

// Closed halfway: the connection goes on at once; inside a transaction the rows are read whole
// (and so may be walked back).
TEST_P(RowsOnDemand, ClosedHalfwayAndInsideATransaction) {
  auto rs = Abre(kTodas, true);
  // On row 4, with most of the rows still unread when Close comes.
  rs->Move(3);
  rs->Close();
  rs.reset();
  const auto otra = Abre(QStringLiteral("SELECT MAX(ID) FROM FD_ART"), true);
  EXPECT_EQ(otra->Fields(0).Value().AsDouble(), kFilas);
  cn.BeginTrans();
  cn.Execute(QStringLiteral("INSERT INTO FD_ART (ID) VALUES (1000)"));
  const auto dentro = Abre(kTodas, true);
  // Counts the uncommitted row with ID 1000, which the same connection can see.
  EXPECT_EQ(dentro->RecordCount(), kFilas + 1);
  dentro->MoveLast();
  EXPECT_EQ(dentro->Fields(0).Value().AsDouble(), 1000);
  // Outside a transaction this same move is refused. The row before 1000 is the last one loaded,
  // 250.
  dentro->MovePrevious();
  EXPECT_EQ(dentro->Fields(0).Value().AsDouble(), kFilas);
  cn.RollbackTrans();
}

// The engine's name becomes the end of the test name, so a failure says which engine it came from.
INSTANTIATE_TEST_SUITE_P(Motores, RowsOnDemand, testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         [](const testing::TestParamInfo<Engine>& i) {
                           return std::string(i.param == Engine::SQLite ? "SQLite" : "PostgreSQL");
                         });

}  // namespace
