// The ODBC driver: against the PostgreSQL test server through Debian's PostgreSQL ODBC driver
// (the same cases as the libpq driver), and the connection strings it builds for SQL Server.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>

#include "support/DriverSuite.h"
#include "support/MensajesDriverSuite.h"
#include "platform/ado/odbc/OdbcDriver.h"

namespace qxtest::pgsuite {
namespace {

const char* const kPsqlOdbc = "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so";

QString OdbcString(const PgTestDatabase& db) {
  return QStringLiteral("PROVIDER=MSDASQL;DRIVER=%1;Server=%2;Port=%3;Database=%4;UID=%5;PWD=;")
      .arg(QLatin1String(kPsqlOdbc), db.server().host)
      .arg(db.server().port)
      .arg(db.name(), db.server().user);
}

const DriverTarget kOdbc{
    "odbc",
    [] { return std::make_unique<ado::odbc::OdbcConnection>(); },
    OdbcString,
    kPsqlOdbc,
};

class OdbcPgTest : public PgDriverTest {};

INSTANTIATE_TEST_SUITE_P(Odbc, PgDriverTest, ::testing::Values(kOdbc),
                         [](const ::testing::TestParamInfo<DriverTarget>& i) { return std::string(i.param.name); });

TEST_P(OdbcPgTest, TheDataSourceDecidesTheDialect) {
  auto* odbc = static_cast<ado::odbc::OdbcConnection*>(conn_.get());
  EXPECT_EQ(odbc->dbmsName(), "PostgreSQL");
  EXPECT_EQ(conn_->dialect(), ado::driver::Dialect::PostgreSQL);
}

// unixODBC takes the folder of odbcinst.ini and odbc.ini from ODBCSYSINI once, at its first
// call in the process: this program points it at a folder of its own before any test runs.
struct DriverManagerFolder {
  QTemporaryDir dir;
  DriverManagerFolder() {
    QFile inst(dir.filePath("odbcinst.ini"));
    if (inst.open(QIODevice::WriteOnly)) {
      inst.write(QStringLiteral("[QX PostgreSQL]\nDriver = %1\n").arg(QLatin1String(kPsqlOdbc)).toUtf8());
    }
    qputenv("ODBCSYSINI", dir.path().toLocal8Bit());
  }
};
const DriverManagerFolder& TheDriverManagerFolder() {
  static DriverManagerFolder folder;
  return folder;
}
[[maybe_unused]] const DriverManagerFolder& kFolderAtStart = TheDriverManagerFolder();

TEST_P(OdbcPgTest, ANamedDataSourceFromTheDriverManagersFilesOpens) {
  QFile dsn(TheDriverManagerFolder().dir.filePath("odbc.ini"));
  ASSERT_TRUE(dsn.open(QIODevice::WriteOnly));
  dsn.write(QStringLiteral("[qx_prueba]\nDriver = QX PostgreSQL\nServername = %1\nPort = %2\nDatabase = %3\n"
                           "BoolsAsChar = 0\nProtocol = 7.4-0\n")
                .arg(db_->server().host)
                .arg(db_->server().port)
                .arg(db_->name())
                .toUtf8());
  dsn.close();
  const QString user = db_->server().user;
  const QString strings[] = {
      QStringLiteral("PROVIDER=MSDASQL;DSN=qx_prueba;UID=%1;PWD=;").arg(user),
      QStringLiteral("Provider=ODBC;Driver={QX PostgreSQL};Servername=%1;Port=%2;Database=%3;UID=%4;")
          .arg(db_->server().host)
          .arg(db_->server().port)
          .arg(db_->name(), user),
  };
  for (const QString& cs : strings) {
    SCOPED_TRACE(cs.toStdString());
    ado::odbc::OdbcConnection c;
    try {
      c.open(ado::driver::ParseConnectionString(cs));
      EXPECT_EQ(c.currentDatabase(), db_->name());
      EXPECT_EQ(c.execute("SELECT 40 + 2").rows.at(0).at(0).AsDouble(), 42);
    } catch (const DriverError& e) {
      ADD_FAILURE() << e.description.toStdString();
    }
  }
}

TEST_P(OdbcPgTest, ATimeoutIsNotTakenForALostConnection) {
  conn_->setCommandTimeout(1);
  const DriverError e = FailureOf([&] { Exec("SELECT pg_sleep(4)"); });
  EXPECT_NE(e.nativeError, 11) << e.description.toStdString();
  EXPECT_TRUE(conn_->ping());
}

INSTANTIATE_TEST_SUITE_P(Odbc, OdbcPgTest, ::testing::Values(kOdbc),
                         [](const ::testing::TestParamInfo<DriverTarget>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------------
// Connection strings

struct StringCase {
  const char* what;
  const char* given;
  const char* odbc;
};

TEST(OdbcConnectionString, SuiteFormsBecomeDriverStrings) {
  const StringCase cases[] = {
      {"the suite's SQL Server form", "PROVIDER=SQLOLEDB;Server=srv01;Database =Gestion;UId=sa;Pwd=clave;",
       "DRIVER={FreeTDS};SERVER=srv01;DATABASE=Gestion;UID=sa;PWD=clave;TDS_Version=7.4;ClientCharset=UTF-8;"},
      {"a port after a comma", "Provider=SQLNCLI11;Server=10.0.0.5,1500;Database=G;UId=u;Pwd=p;",
       "DRIVER={FreeTDS};SERVER=10.0.0.5;PORT=1500;DATABASE=G;UID=u;PWD=p;TDS_Version=7.4;ClientCharset=UTF-8;"},
      {"a named instance", "Provider=SQLOLEDB;Server=srv\\SQLEXPRESS;Database=G;UId=u;Pwd=p;",
       "DRIVER={FreeTDS};SERVER=srv\\SQLEXPRESS;DATABASE=G;UID=u;PWD=p;TDS_Version=7.4;ClientCharset=UTF-8;"},
      {"a password that would add attributes is braced", "Provider=SQLOLEDB;Server=s;Database=G;UId=u;Pwd='a;DRIVER=x';",
       "DRIVER={FreeTDS};SERVER=s;DATABASE=G;UID=u;PWD={a;DRIVER=x};TDS_Version=7.4;ClientCharset=UTF-8;"},
      {"a brace inside a value is doubled", "Provider=SQLOLEDB;Server=s;Database=G;UId=u;Pwd='x}y';",
       "DRIVER={FreeTDS};SERVER=s;DATABASE=G;UID=u;PWD={x}}y};TDS_Version=7.4;ClientCharset=UTF-8;"},
      {"no password, no PWD", "Provider=SQLOLEDB;Server=s;Database=G;UId=u;Pwd=;",
       "DRIVER={FreeTDS};SERVER=s;DATABASE=G;UID=u;TDS_Version=7.4;ClientCharset=UTF-8;"},
      {"a DSN string is kept", "Provider=MSDASQL;DSN=Gestion;UID=u;PWD=p;Connect Timeout=5;", "DSN=Gestion;UID=u;PWD=p;"},
      {"a DRIVER string is kept", "Provider=ODBC;Driver={ODBC Driver 18 for SQL Server};Server=s;Trusted_Connection=yes;",
       "Driver={ODBC Driver 18 for SQL Server};Server=s;Trusted_Connection=yes;"},
      {"MSDASQL's extended properties", "Provider=MSDASQL;Extended Properties=\"DSN=G;UID=u\";", "DSN=G;UID=u"},
      {"PostgreSQL's driver gets its settings",
       "Provider=ODBC;Driver=/usr/lib/psqlodbcw.so;Server=h;Database=d;",
       "Driver=/usr/lib/psqlodbcw.so;Server=h;Database=d;BoolsAsChar=0;ByteaAsLongVarBinary=1;Protocol=7.4-0;"},
  };
  for (const StringCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ConnectionParams p = ado::driver::ParseConnectionString(QString::fromUtf8(c.given));
    EXPECT_EQ(ado::odbc::BuildConnectionString(p, ado::odbc::Settings()).toStdString(), c.odbc);
  }
}

TEST(OdbcConnectionString, TheSqlServerDriverIsASetting) {
  ado::odbc::Settings s;
  s.sqlServerDriver = QStringLiteral("ODBC Driver 18 for SQL Server");
  s.tdsVersion.clear();
  const ConnectionParams p = ado::driver::ParseConnectionString("PROVIDER=SQLOLEDB;Server=s;Database=G;UId=u;Pwd=p;");
  EXPECT_EQ(ado::odbc::BuildConnectionString(p, s).toStdString(),
            "DRIVER={ODBC Driver 18 for SQL Server};SERVER=s;DATABASE=G;UID=u;PWD=p;ClientCharset=UTF-8;");
}

}  // namespace
}  // namespace qxtest::pgsuite
