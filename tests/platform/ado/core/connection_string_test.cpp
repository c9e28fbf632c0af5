// Connection strings in the suite's form and the driver registry.
#include <gtest/gtest.h>

#include "platform/ado/driver/Driver.h"

using ado::driver::ConnectionParams;
using ado::driver::ParseConnectionString;

namespace {

struct ParseCase {
  const char* text;
  const char* provider;
  const char* server;
  const char* database;
  const char* user;
  const char* password;
  int timeout;
};

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTable, ReadsTheNamedValues) {
  const ParseCase& c = GetParam();
  const ConnectionParams p = ParseConnectionString(QString::fromUtf8(c.text));
  EXPECT_EQ(p.provider, QString::fromUtf8(c.provider)) << c.text;
  EXPECT_EQ(p.server, QString::fromUtf8(c.server)) << c.text;
  EXPECT_EQ(p.database, QString::fromUtf8(c.database)) << c.text;
  EXPECT_EQ(p.user, QString::fromUtf8(c.user)) << c.text;
  EXPECT_EQ(p.password, QString::fromUtf8(c.password)) << c.text;
  EXPECT_EQ(p.timeoutSeconds, c.timeout) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ParseTable,
    ::testing::Values(
        // The suite's own string, with the blank before "=" of Database and the appended time-out.
        ParseCase{"PROVIDER=SQLOLEDB;Server=SRV\\QUIVTQL;Database =EMPRESA1;UId=EMPRESA1;Pwd=EMPRESA1;Connect Timeout=5;",
                  "SQLOLEDB", "SRV\\QUIVTQL", "EMPRESA1", "EMPRESA1", "EMPRESA1", 5},
        // Keys in any case and with blanks around; values trimmed.
        ParseCase{"provider = sqlite ; database =  /tmp/x.db ; uid=a;PWD=b", "SQLITE", "", "/tmp/x.db", "a", "b", 15},
        // Quoted values keep ";" "=" and blanks; inner quotes are doubled.
        ParseCase{"Provider=POSTGRESQL;Server=\"db;1:5433\";Database=' a b ';UId=u;Pwd=\"p\"\"w=d;\";", "POSTGRESQL",
                  "db;1:5433", " a b ", "u", "p\"w=d;", 15},
        // Empty segments and segments without "=" carry nothing.
        ParseCase{";;PROVIDER=SQLITE;;junk;Database=f.db;", "SQLITE", "", "f.db", "", "", 15},
        // The last occurrence of a key wins (an appended "Connect Timeout" replaces the first).
        ParseCase{"PROVIDER=SQLOLEDB;Server=a;Server=b;Connect Timeout=5;Connect Timeout=9", "SQLOLEDB", "b", "", "",
                  "", 9},
        // Long key names of OLE DB.
        ParseCase{"Provider=SQLOLEDB.1;Data Source=SRV;Initial Catalog=DB;User ID=sa;Password=x", "SQLOLEDB.1", "SRV",
                  "DB", "sa", "x", 15},
        // SQLite takes "Data Source" as the file.
        ParseCase{"Provider=SQLite;Data Source=/var/db/suite.db", "SQLITE", "", "/var/db/suite.db", "", "", 15},
        // Oracle's data source is the database; no provider means ADO's default.
        ParseCase{"Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=u;Password=p;", "ORAOLEDB.ORACLE.1", "ORCL",
                  "ORCL", "u", "p", 15},
        ParseCase{"DSN=suite;UID=u", "MSDASQL", "", "", "u", "", 15},
        // ODBC braces keep the ";" inside.
        ParseCase{"Provider=MSDASQL;Driver={Odd;Driver};Server=s", "MSDASQL", "s", "", "", "", 15},
        // A time-out that is not a number is ignored.
        ParseCase{"PROVIDER=SQLITE;Database=f;Connect Timeout=abc", "SQLITE", "", "f", "", "", 15}));

TEST(ConnectionParams, ValueIgnoresCaseAndBlanksOfTheKey) {
  const ConnectionParams p = ParseConnectionString(QStringLiteral("PROVIDER=SQLITE;Database =f.db;Create = Yes;Mi Clave=1"));
  EXPECT_EQ(p.value(QStringLiteral("database")), QStringLiteral("f.db"));
  EXPECT_EQ(p.value(QStringLiteral("DATA BASE")), QStringLiteral("f.db"));
  EXPECT_EQ(p.value(QStringLiteral("create")), QStringLiteral("Yes"));
  EXPECT_EQ(p.value(QStringLiteral("MICLAVE")), QStringLiteral("1"));
  EXPECT_EQ(p.value(QStringLiteral("absent")), QString());
  ASSERT_EQ(p.all.size(), 4u);
  EXPECT_EQ(p.all[1].first, QStringLiteral("Database"));  // as given, trimmed
}

TEST(ConnectionParams, ParsesTheDsnAndKeepsTheBracedDriver) {
  const ConnectionParams p = ParseConnectionString(QStringLiteral("Provider=MSDASQL;DSN=Suite;Driver={A;B}}C}"));
  EXPECT_EQ(p.dsn, QStringLiteral("Suite"));
  EXPECT_EQ(p.value(QStringLiteral("DRIVER")), QStringLiteral("{A;B}}C}"));
}

class NullDriver : public ado::driver::DriverConnection {
 public:
  explicit NullDriver(QString tag) : tag(std::move(tag)) {}
  QString tag;
  ado::driver::Dialect dialect() const override { return ado::driver::Dialect::SqlServer; }
  void open(const ConnectionParams&) override {}
  void close() override {}
  bool isOpen() const override { return false; }
  bool ping() override { return false; }
  ado::driver::ResultSet execute(const QString&, std::vector<ado::driver::Param>*) override { return {}; }
  std::vector<ado::driver::ResultSet> callProcedure(const QString&, std::vector<ado::driver::Param>&) override {
    return {};
  }
  void begin() override {}
  void commit() override {}
  void rollback() override {}
  vb::Variant lastIdentity() override { return vb::Variant::Null(); }
  std::vector<std::pair<QString, QString>> tables() override { return {}; }
  std::vector<ado::driver::ColumnInfo> columns(const QString&) override { return {}; }
  QStringList primaryKey(const QString&) override { return {}; }
  void setCommandTimeout(int) override {}
  QString currentDatabase() override { return {}; }
};

TEST(DriverRegistry, FindsTheProviderWithoutCaseOrVersionSuffix) {
  ado::driver::RegisterDriver(QStringLiteral("RegTest"),
                              [] { return std::make_unique<NullDriver>(QStringLiteral("regtest")); });
  for (const char* text : {"Provider=REGTEST", "Provider=regtest", "Provider=RegTest.1", "Provider=REGTEST11"}) {
    auto d = ado::driver::CreateDriver(ParseConnectionString(QString::fromUtf8(text)));
    ASSERT_NE(d, nullptr) << text;
    EXPECT_EQ(static_cast<NullDriver*>(d.get())->tag, QStringLiteral("regtest"));
  }
  EXPECT_EQ(ado::driver::CreateDriver(ParseConnectionString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0"))), nullptr);
  EXPECT_EQ(ado::driver::CreateDriver(ParseConnectionString(QStringLiteral("Provider=REGTESTX"))), nullptr);
  // A later registration replaces the earlier one; an empty factory removes it.
  ado::driver::RegisterDriver(QStringLiteral("REGTEST"),
                              [] { return std::make_unique<NullDriver>(QStringLiteral("second")); });
  auto d = ado::driver::CreateDriver(ParseConnectionString(QStringLiteral("Provider=RegTest")));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(static_cast<NullDriver*>(d.get())->tag, QStringLiteral("second"));
  ado::driver::RegisterDriver(QStringLiteral("REGTEST"), nullptr);
  EXPECT_EQ(ado::driver::CreateDriver(ParseConnectionString(QStringLiteral("Provider=RegTest"))), nullptr);
}

}  // namespace
