#pragma once
// PostgreSQL for tests: the throwaway server that scripts/test starts (QX_PG_HOST, QX_PG_PORT,
// QX_PG_USER) and a fresh database per test, with the engine objects of
// schema/engine/postgresql.sql applied, dropped again when the test ends. Without a server the
// test is skipped, except under QX_REQUIRE_PG=1 or CI=true, where it fails.
//
//   TEST(Algo, Caso) {
//     QX_PG_DATABASE(db);                      // skips or fails when there is no server
//     ... db->connectionString() ...           // "PROVIDER=POSTGRESQL;Server=127.0.0.1:PORT;…"
//   }
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace qxtest {

struct PgDatabaseMaker;

struct PgServer {
  QString host;
  int port = 0;
  QString user;
};

// The server named by the environment, if any.
std::optional<PgServer> PgServerFromEnv();
// A missing server must fail the test rather than skip it (QX_REQUIRE_PG=1 or CI=true).
bool PgRequired();

class PgTestDatabase {
 public:
  ~PgTestDatabase();  // drops the database, closing any connection still open on it
  PgTestDatabase(const PgTestDatabase&) = delete;
  PgTestDatabase& operator=(const PgTestDatabase&) = delete;

  const QString& name() const { return name_; }
  const PgServer& server() const { return server_; }
  // The program's form: "PROVIDER=POSTGRESQL;Server=127.0.0.1:PORT;Database =NAME;UId=qx;Pwd=;".
  QString connectionString() const;
  // libpq's form, for helpers that talk to the server directly.
  QString conninfo() const;
  // Runs SQL (several statements allowed) on a connection of its own; false with the server's
  // message in error when it fails.
  bool exec(const QString& sql, QString* error = nullptr) const;
  // First column of the first row of a query ("" when no row), or nullopt with error set.
  std::optional<QString> scalar(const QString& sql, QString* error = nullptr) const;

 private:
  friend struct PgDatabaseMaker;
  PgTestDatabase(PgServer server, QString name) : server_(std::move(server)), name_(std::move(name)) {}
  PgServer server_;
  QString name_;
  bool keep_ = false;  // a template: left on the server
};

// A fresh, uniquely named database with schema/engine/postgresql.sql applied; nullptr when there
// is no server (error says why).
std::unique_ptr<PgTestDatabase> CreateTestDatabase(QString* error = nullptr);

// A fresh database copied (CREATE DATABASE ... TEMPLATE) from the template database
// `templateName`, which is made the first time any process of the run asks for it: a fresh
// database (as CreateTestDatabase makes it) that `fill` fills ("" when it worked, else why not).
// The name should change with whatever `fill` builds from (the schema files): other templates of
// the same family (the name up to its last "_") are dropped when a new one is made. Safe for many
// test processes at once: one makes the template while the others wait for it (an advisory lock
// on the server); it is marked complete (IS_TEMPLATE) only when filled, and no session stays
// connected to it (ALLOW_CONNECTIONS false), so copies never find it busy. The copy gets the
// template's database settings (ALTER DATABASE ... SET), which CREATE DATABASE does not copy.
std::unique_ptr<PgTestDatabase> CreateTestDatabaseFromTemplate(
    const QString& templateName, const std::function<QString(const PgTestDatabase&)>& fill, QString* error = nullptr);

// Runs SQL on the server's "postgres" database (terminating backends, server-wide checks).
bool PgAdminExec(const PgServer& server, const QString& sql, QString* error = nullptr);

}  // namespace qxtest

// Declares `var` (std::unique_ptr<qxtest::PgTestDatabase>) or skips/fails the current test.
// Usable in a test body and in a fixture's SetUp().
#define QX_PG_DATABASE(var)                                                        \
  QString var##_error_;                                                            \
  auto var = ::qxtest::CreateTestDatabase(&var##_error_);                          \
  if (!var) {                                                                      \
    if (::qxtest::PgRequired()) {                                                  \
      FAIL() << "PostgreSQL is required: " << var##_error_.toStdString();          \
    } else {                                                                       \
      GTEST_SKIP() << "no PostgreSQL server: " << var##_error_.toStdString();      \
    }                                                                              \
  }

// Declares `var` (qxtest::PgServer, the server of the environment) or skips/fails the current
// test, for tests that make their own databases and roles on it.
#define QX_PG_SERVER(var)                                                          \
  const auto var##_found_ = ::qxtest::PgServerFromEnv();                           \
  if (!var##_found_) {                                                             \
    if (::qxtest::PgRequired()) {                                                  \
      FAIL() << "PostgreSQL is required: QX_PG_HOST, QX_PG_PORT, QX_PG_USER";      \
    } else {                                                                       \
      GTEST_SKIP() << "no PostgreSQL server";                                      \
    }                                                                              \
  }                                                                                \
  const ::qxtest::PgServer var = *var##_found_
