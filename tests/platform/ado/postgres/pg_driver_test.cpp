// The libpq driver against the PostgreSQL test server.
#include "support/DriverSuite.h"
#include "support/MensajesDriverSuite.h"
#include "platform/ado/postgres/PostgresDriver.h"

namespace qxtest::pgsuite {
namespace {

const DriverTarget kLibpq{
    "libpq",
    [] { return std::make_unique<ado::postgres::PostgresConnection>(); },
    [](const PgTestDatabase& db) { return db.connectionString(); },
};

INSTANTIATE_TEST_SUITE_P(Libpq, PgDriverTest, ::testing::Values(kLibpq),
                         [](const ::testing::TestParamInfo<DriverTarget>& i) { return std::string(i.param.name); });

class LibpqTest : public PgDriverTest {};

TEST_P(LibpqTest, ServerAcceptsHostPortInEveryWrittenForm) {
  for (const QString& server : {QStringLiteral("127.0.0.1:%1"), QStringLiteral("127.0.0.1,%1"),
                                QStringLiteral("[127.0.0.1]:%1"), QStringLiteral(" 127.0.0.1 : %1 ")}) {
    SCOPED_TRACE(server.toStdString());
    ConnectionParams p = params_;
    p.server = server.arg(db_->server().port);
    auto c = GetParam().make();
    c->open(p);
    EXPECT_EQ(c->currentDatabase(), db_->name());
  }
}

TEST_P(LibpqTest, DatabaseAndUserNamesAreFoundWhateverTheirCase) {
  // The server keeps unquoted names in lower case; the suite writes them as it likes.
  ConnectionParams p = params_;
  p.database = db_->name().toUpper();
  p.user = params_.user.toUpper();
  auto c = GetParam().make();
  c->open(p);
  EXPECT_EQ(c->currentDatabase(), db_->name());
}

TEST_P(LibpqTest, AnUnreachableServerFailsWith11WithinTheTimeout) {
  ConnectionParams p = params_;
  p.server = QStringLiteral("127.0.0.1:1");  // nothing listens there
  p.timeoutSeconds = 3;
  auto c = GetParam().make();
  const DriverError e = FailureOf([&] { c->open(p); });
  EXPECT_EQ(e.nativeError, 11) << e.description.toStdString();
  EXPECT_FALSE(c->isOpen());
}

TEST_P(LibpqTest, OneCallRunsOneStatement) {
  Exec("CREATE TABLE t (id int)");
  const DriverError e = FailureOf([&] { Exec("INSERT INTO t VALUES (1); DROP TABLE t"); });
  EXPECT_EQ(e.nativeError, 102) << e.description.toStdString();
  EXPECT_EQ(Count("t"), 0);
}

TEST_P(LibpqTest, TheFailedTransactionStateIsKnownAndRollbackClearsIt) {
  auto* pg = static_cast<ado::postgres::PostgresConnection*>(conn_.get());
  Exec("CREATE TABLE t (id int PRIMARY KEY)");
  conn_->begin();
  Exec("INSERT INTO t VALUES (1)");
  EXPECT_FALSE(pg->inFailedTransaction());
  FailureOf([&] { Exec("INSERT INTO t VALUES (1)"); });
  EXPECT_TRUE(pg->inFailedTransaction());
  EXPECT_TRUE(conn_->ping()) << "a failed transaction is not a lost server";
  conn_->rollback();
  EXPECT_FALSE(pg->inFailedTransaction());
  EXPECT_EQ(One("SELECT 1").AsDouble(), 1);
}

TEST_P(LibpqTest, ATimeoutSetInsideARolledBackTransactionStillHolds) {
  conn_->setCommandTimeout(0);
  Exec("SELECT 1");
  conn_->begin();
  conn_->setCommandTimeout(1);
  Exec("SELECT 1");  // the new limit is set inside the transaction...
  conn_->rollback();  // ...whose rollback undoes the SET on the server
  const DriverError e = FailureOf([&] { Exec("SELECT pg_sleep(4)"); });
  EXPECT_EQ(e.sqlState, "HYT00") << e.description.toStdString();
}

TEST_P(LibpqTest, UniqueIndexesCreatedAfterTheFirstTransactionAreStillTold) {
  Exec("CREATE TABLE a (id int PRIMARY KEY, k int)");
  conn_->begin();
  Exec("INSERT INTO a VALUES (1, 1)");
  conn_->commit();
  Exec("CREATE UNIQUE INDEX ix_a_k ON a (k)");
  conn_->begin();
  EXPECT_EQ(FailureOf([&] { Exec("INSERT INTO a VALUES (2, 1)"); }).nativeError, 2601);
  EXPECT_EQ(FailureOf([&] { Exec("INSERT INTO a VALUES (3, 1)"); }).nativeError, 2601) << "the doomed transaction repeats it";
  conn_->rollback();
}

INSTANTIATE_TEST_SUITE_P(Libpq, LibpqTest, ::testing::Values(kLibpq),
                         [](const ::testing::TestParamInfo<DriverTarget>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qxtest::pgsuite
