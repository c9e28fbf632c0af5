#pragma once
// The fixture of the tests that talk to PostgreSQL through the ADO objects: a fresh database (see
// Postgres.h), the engine drivers registered and one connection (cn_) open on it. A test's own
// SetUp calls this one first and returns when it skipped or failed for want of a server.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ado/Connection.h"
#include "platform/ado/drivers/Drivers.h"
#include "support/Postgres.h"

namespace qxtest {

class PgConexionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QX_PG_DATABASE(db);
    db_ = std::move(db);
    ado::RegisterDrivers();
    cn_.Open(db_->connectionString());
  }
  // Whether SetUp left a database and an open connection to go on with.
  bool Lista() const { return db_ && !IsSkipped() && !HasFailure(); }

  std::unique_ptr<PgTestDatabase> db_;
  ado::Connection cn_;
};

}  // namespace qxtest
