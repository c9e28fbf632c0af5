#pragma once
// One database per engine for a whole test program: a SQLite file in a temporary folder or a
// fresh PostgreSQL test database, opened through the ADO layer and filled with the SQL Server
// statements given (tables, then rows). Cases run in transactions they roll back, so that each
// sees those rows and nothing else. Header only: it needs the ADO layer, which only the programs
// that use it link.
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/vb/Error.h"
#include "support/Postgres.h"

namespace qxtest {

struct EngineDb {
  QTemporaryDir dir;
  std::unique_ptr<PgTestDatabase> pg;
  ado::Connection cn;
  QString error;
  bool ready = false;
  bool missingServer = false;  // PostgreSQL asked for and no server configured
};

// The program's database for the engine, made on first use with the statements in order.
inline EngineDb& SharedEngineDb(ado::dialect::Engine engine, const std::vector<const char*>& statements,
                                const QString& file) {
  static EngineDb sqlite, pg;
  EngineDb& d = engine == ado::dialect::Engine::SQLite ? sqlite : pg;
  if (d.ready || !d.error.isEmpty()) return d;
  ado::RegisterDrivers();
  QString connection;
  if (engine == ado::dialect::Engine::SQLite) {
    connection = QStringLiteral("PROVIDER=SQLITE;Database =%1;Create=Yes;").arg(d.dir.filePath(file));
  } else {
    d.pg = CreateTestDatabase(&d.error);
    if (!d.pg) {
      d.missingServer = true;
      if (d.error.isEmpty()) d.error = QStringLiteral("no PostgreSQL server");
      return d;
    }
    connection = d.pg->connectionString();
  }
  try {
    d.cn.Open(connection);
    for (const char* sql : statements) d.cn.Execute(QString::fromUtf8(sql));
    d.ready = true;
  } catch (const vb::VbError& e) {
    d.error = QStringLiteral("setting up the tables failed: %1").arg(e.Description());
  }
  return d;
}

}  // namespace qxtest
