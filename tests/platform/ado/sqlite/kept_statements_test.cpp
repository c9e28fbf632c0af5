// A statement run again in the same form reuses its compiled form and the description of its
// columns; a change of the schema (by this connection or by another one on the same file) gives
// the next run the columns the table has now: their number, names, types and sizes. A read
// without literals read again (a grid's page) is kept so too, and each run reads the rows as they
// are then.
#include "platform/ado/sqlite/Fixture.h"
#include "platform/vb/Conversion.h"

namespace {

using adotest::SqliteDb;

class KeptStatements : public SqliteDb {
 protected:
  struct Column {
    const char* name;
    int type;
    int size;
  };
  // Runs the query and checks the columns of its result and the first row's values as texts.
  void Expect(const QString& sql, std::initializer_list<Column> columns, std::initializer_list<const char*> values) {
    SCOPED_TRACE(sql.toStdString());
    auto rs = Exec(sql);
    ASSERT_EQ(rs->Fields().Count(), static_cast<int>(columns.size()));
    int i = 0;
    for (const Column& c : columns) {
      EXPECT_EQ(rs->Fields(i).Name(), QString::fromLatin1(c.name));
      EXPECT_EQ(rs->Fields(i).Type(), c.type) << c.name;
      EXPECT_EQ(rs->Fields(i).DefinedSize(), c.size) << c.name;
      ++i;
    }
    ASSERT_FALSE(rs->Eof());
    i = 0;
    for (const char* v : values) {
      EXPECT_EQ(rs->Fields(i).Value().IsNull() ? QStringLiteral("NULL") : vb::CStr(rs->Fields(i).Value()),
                QString::fromUtf8(v));
      ++i;
    }
  }
};

TEST_F(KeptStatements, TheColumnsFollowTheSchema) {
  Exec(QStringLiteral("CREATE TABLE ARTICULOS (ID INT NOT NULL PRIMARY KEY, CODIGO VARCHAR(10) NULL)"));
  Exec(QStringLiteral("INSERT INTO ARTICULOS (ID, CODIGO) VALUES (1, 'A1')"));
  Exec(QStringLiteral("INSERT INTO ARTICULOS (ID, CODIGO) VALUES (2, 'B2')"));
  // The same form twice: the second run is the kept statement's.
  Expect(QStringLiteral("SELECT * FROM ARTICULOS WHERE ID = 1"),
         {{"ID", ado::adInteger, 4}, {"CODIGO", ado::adVarChar, 10}}, {"1", "A1"});
  Expect(QStringLiteral("SELECT * FROM ARTICULOS WHERE ID = 2"),
         {{"ID", ado::adInteger, 4}, {"CODIGO", ado::adVarChar, 10}}, {"2", "B2"});

  // A column added through this connection.
  Exec(QStringLiteral("ALTER TABLE ARTICULOS ADD PRECIO MONEY NULL"));
  Exec(QStringLiteral("UPDATE ARTICULOS SET PRECIO = 12 WHERE ID = 1"));
  Expect(QStringLiteral("SELECT * FROM ARTICULOS WHERE ID = 1"),
         {{"ID", ado::adInteger, 4}, {"CODIGO", ado::adVarChar, 10}, {"PRECIO", ado::adCurrency, 8}},
         {"1", "A1", "12"});

  // The table made again by another connection on the file, its columns of other types: the
  // kept statement is compiled again by the engine on its next run, and described again.
  {
    ado::Connection otra;
    otra.Open(ConnectionString());
    otra.Execute(QStringLiteral("DROP TABLE ARTICULOS"));
    otra.Execute(QStringLiteral("CREATE TABLE ARTICULOS (ID INT NOT NULL PRIMARY KEY, NOMBRE VARCHAR(30) NULL, "
                                "CODIGO INT NULL)"));
    otra.Execute(QStringLiteral("INSERT INTO ARTICULOS (ID, NOMBRE, CODIGO) VALUES (2, 'Tornillo', 77)"));
    otra.Close();
  }
  Expect(QStringLiteral("SELECT * FROM ARTICULOS WHERE ID = 2"),
         {{"ID", ado::adInteger, 4}, {"NOMBRE", ado::adVarChar, 30}, {"CODIGO", ado::adInteger, 4}},
         {"2", "Tornillo", "77"});
  Expect(QStringLiteral("SELECT * FROM ARTICULOS WHERE ID = 2"),
         {{"ID", ado::adInteger, 4}, {"NOMBRE", ado::adVarChar, 30}, {"CODIGO", ado::adInteger, 4}},
         {"2", "Tornillo", "77"});
}

TEST_F(KeptStatements, AReadWithoutLiteralsReadAgainFollowsTheRowsAndTheSchema) {
  Exec(QStringLiteral("CREATE TABLE ARTICULOS (ID INT NOT NULL PRIMARY KEY, CODIGO VARCHAR(10) NULL)"));
  Exec(QStringLiteral("INSERT INTO ARTICULOS (ID, CODIGO) VALUES (1, 'A1')"));
  const QString lectura = QStringLiteral("SELECT * FROM ARTICULOS ORDER BY ID DESC");
  const auto filas = [&] {
    int n = 0;
    for (auto rs = Exec(lectura); !rs->Eof(); rs->MoveNext()) ++n;
    return n;
  };
  // Read three times, a row written before each of the later reads.
  EXPECT_EQ(filas(), 1);
  Exec(QStringLiteral("INSERT INTO ARTICULOS (ID, CODIGO) VALUES (2, 'B2')"));
  EXPECT_EQ(filas(), 2);
  Exec(QStringLiteral("INSERT INTO ARTICULOS (ID, CODIGO) VALUES (3, 'C3')"));
  EXPECT_EQ(filas(), 3);
  Expect(lectura, {{"ID", ado::adInteger, 4}, {"CODIGO", ado::adVarChar, 10}}, {"3", "C3"});

  // A column added through this connection, then the table made again by another one.
  Exec(QStringLiteral("ALTER TABLE ARTICULOS ADD PRECIO MONEY NULL"));
  Exec(QStringLiteral("UPDATE ARTICULOS SET PRECIO = 12 WHERE ID = 3"));
  Expect(lectura, {{"ID", ado::adInteger, 4}, {"CODIGO", ado::adVarChar, 10}, {"PRECIO", ado::adCurrency, 8}},
         {"3", "C3", "12"});
  {
    ado::Connection otra;
    otra.Open(ConnectionString());
    otra.Execute(QStringLiteral("DROP TABLE ARTICULOS"));
    otra.Execute(QStringLiteral("CREATE TABLE ARTICULOS (ID INT NOT NULL PRIMARY KEY, NOMBRE VARCHAR(30) NULL)"));
    otra.Execute(QStringLiteral("INSERT INTO ARTICULOS (ID, NOMBRE) VALUES (7, 'Tornillo')"));
    otra.Close();
  }
  Expect(lectura, {{"ID", ado::adInteger, 4}, {"NOMBRE", ado::adVarChar, 30}}, {"7", "Tornillo"});
  EXPECT_EQ(filas(), 1);
}

}  // namespace
