#pragma once
// A fresh SQLite database file per test, opened through ado::Connection.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>

#include "platform/ado/Ado.h"
#include "platform/ado/sqlite/SqliteDriver.h"

namespace adotest {

class SqliteDb : public ::testing::Test {
 protected:
  void SetUp() override {
    ado::sqlite::Register();
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath(QStringLiteral("empresa.db"));
    cn.Open(ConnectionString(QStringLiteral("Create=Yes;")));
  }

  QString ConnectionString(const QString& extra = QString()) const {
    return QStringLiteral("PROVIDER=SQLITE;Database =%1;%2").arg(path, extra);
  }

  ado::RecordsetPtr Exec(const QString& sql, int* affected = nullptr) { return cn.Execute(sql, affected); }

  // The first column of the first row of a query.
  vb::Variant Scalar(const QString& sql) {
    auto rs = cn.Execute(sql);
    EXPECT_EQ(rs->State(), ado::adStateOpen) << sql.toStdString();
    if (rs->State() != ado::adStateOpen || rs->Eof()) return vb::Variant();
    return rs->Fields(0).Value();
  }

  // Runs f and returns the error it raised (Number 0 when none).
  static ado::AdoError Raised(const std::function<void()>& f) {
    try {
      f();
    } catch (const ado::AdoError& e) {
      return e;
    }
    return ado::AdoError(0, QString(), QString());
  }

  ado::AdoError Fails(const QString& sql) {
    return Raised([&] { cn.Execute(sql); });
  }

  QTemporaryDir dir;
  QString path;
  ado::Connection cn;
};

}  // namespace adotest
