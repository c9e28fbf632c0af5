// SQL Server's meaning of the program's SQL on a SQLite file: dates written as dd/mm/yyyy texts,
// text lengths, LIKE, text comparison, "+", the engine's errors as SQL Server numbers, the
// schema rowsets and the opening of the file.
#include <QFile>

#include "support/PrefetchColumnas.h"
#include "Fixture.h"
#include "platform/ado/sqlite/Functions.h"
#include "platform/vb/Clock.h"

using adotest::SqliteDb;

namespace {

// Reads from the current row to the end and leaves the recordset at Eof, so a second call on the
// same recordset gives an empty list. A rowset without rows gives an empty list too.
QStringList Column(const ado::RecordsetPtr& rs, int index = 0) {
  QStringList out;
  for (; !rs->Eof(); rs->MoveNext()) out << rs->Fields(index).Value().AsString();
  return out;
}

// The four rows use three spellings: date alone, date with seconds, and a two-digit year with
// hours and minutes. Sorted as plain text, row 4 ("01/02/24") would come first and row 3
// ("28/12/2023") after row 2; as dates, row 3 is the oldest.
TEST_F(SqliteDb, DatesWrittenAsDayMonthYearTextSortAndCompareAsDates) {
  Exec(QStringLiteral("CREATE TABLE V_MV_CPTE (Numero int, Fecha datetime)"));
  Exec(QStringLiteral("INSERT INTO V_MV_CPTE VALUES (1, '15/01/2024')"));
  Exec(QStringLiteral("INSERT INTO V_MV_CPTE VALUES (2, '02/03/2024')"));
  Exec(QStringLiteral("INSERT INTO V_MV_CPTE VALUES (3, '28/12/2023 10:30:00')"));
  Exec(QStringLiteral("INSERT INTO V_MV_CPTE VALUES (4, '01/02/24 09:15')"));
  // The update takes a date text into the table by another statement than INSERT. Row 1 moves from
  // 15 to 31 January, still before row 4's 1 February, and the expectations below count on the new
  // value.
  Exec(QStringLiteral("UPDATE V_MV_CPTE SET Fecha = '31/01/2024' WHERE Numero = 1"));

  auto ordered = Exec(QStringLiteral("SELECT CAST(Numero AS varchar(5)) FROM V_MV_CPTE ORDER BY Fecha"));
  EXPECT_EQ(Column(ordered), (QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2")}));
  // Rows 4 (1 February) and 2 (2 March) qualify. As texts, '28/12/2023 10:30:00' and '31/01/2024'
  // would also be greater than '01/02/2024', so a text comparison would give a wrong count.
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE Fecha >= '01/02/2024'")).AsDouble(), 2.0);
  // Only row 1, on 31 January at midnight, lies in the range. Both ends are texts and the upper
  // one carries a time, so a text with a time has to convert in a condition as well as in an
  // INSERT.
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE Fecha BETWEEN '01/01/2024' AND '31/01/2024 "
                                  "23:59:59'"))
                .AsDouble(),
            1.0);
  // Row 4 was written as '01/02/24 09:15': the year 24 has to come back as 2024, the missing
  // seconds as zero, and the value as a Date rather than a text.
  const vb::Variant d = Scalar(QStringLiteral("SELECT Fecha FROM V_MV_CPTE WHERE Numero = 4"));
  ASSERT_EQ(d.Type(), vb::VarType::Date);
  EXPECT_EQ(d.ToDateTime(), QDateTime(QDate(2024, 2, 1), QTime(9, 15)));

  // A date bound as a parameter meets the rows written as texts.
  ado::Command cmd;
  cmd.SetActiveConnection(cn);
  cmd.SetCommandText(QStringLiteral("SELECT Numero FROM V_MV_CPTE WHERE Fecha = ?"));
  // 2 March is a date whose day and month can be swapped: if row 2's '02/03/2024' were read month
  // first it would be 3 February, and the search would find nothing.
  cmd.Parameters().Append(cmd.CreateParameter(QStringLiteral("f"), ado::adDBTimeStamp, ado::adParamInput, 0,
                                              vb::Variant(QDate(2024, 3, 2))));
  auto rs = cmd.Execute();
  ASSERT_FALSE(rs->Eof());
  EXPECT_EQ(rs->Fields(0).Value().AsDouble(), 2.0);
}

TEST_F(SqliteDb, TextsLongerThanTheColumnAreRefusedWith8152) {
  Exec(QStringLiteral("CREATE TABLE MA_ART (Codigo varchar(5) NOT NULL PRIMARY KEY, Letra char(1) NULL, Clave varbinary(2) "
                      "NULL, Notas text NULL)"));
  Exec(QStringLiteral("CREATE TABLE AUX_IMPORT (Codigo varchar(20))"));
  Exec(QStringLiteral("INSERT INTO AUX_IMPORT VALUES ('demasiado largo')"));
  // Codigo and Letra are filled exactly to their limits, and Notas, a text column without a
  // length, takes 5000 characters. This row must exist before the loop, because an UPDATE over an
  // empty table would have no value to refuse.
  Exec(QStringLiteral("INSERT INTO MA_ART (Codigo, Letra, Notas) VALUES ('abcde', 'A', '%1')").arg(QString(5000, QLatin1Char('x'))));
  // Exactly at the limit passes; one more fails, on every road into the table.
  const QStringList refused = {
      QStringLiteral("INSERT INTO MA_ART (Codigo) VALUES ('abcdef')"),
      QStringLiteral("INSERT INTO MA_ART (Codigo, Letra) VALUES ('x', 'AB')"),
      QStringLiteral("UPDATE MA_ART SET Codigo = 'abcdefg'"),
      QStringLiteral("UPDATE MA_ART SET Letra = Letra + 'B'"),
      QStringLiteral("INSERT INTO MA_ART (Codigo) SELECT Codigo FROM AUX_IMPORT"),
  };
  // The texts reach the columns as literals, as a computed value ('A' + 'B' gives two characters
  // for char(1)) and from another table (15 characters for varchar(5)). The number, the state and
  // the connection's Errors collection are checked after each, so a road that reported differently
  // would show up by its SQL.
  for (const QString& sql : refused) {
    const ado::AdoError e = Fails(sql);
    EXPECT_EQ(e.NativeError(), 8152) << sql.toStdString();
    EXPECT_EQ(e.Number(), ado::kErrDataOverflow) << sql.toStdString();
    ASSERT_GE(cn.Errors().Count(), 1);
    EXPECT_EQ(cn.Errors()[0].SQLState(), QStringLiteral("22001"));
  }
  ado::Command bytes;
  bytes.SetActiveConnection(cn);
  bytes.SetCommandText(QStringLiteral("UPDATE MA_ART SET Clave = ?"));
  // For varbinary(2) the limit counts bytes. The parameter is declared with size 3, which fits its
  // own value, so the column's length is the one exceeded.
  bytes.Parameters().Append(bytes.CreateParameter(QString(), ado::adVarBinary, ado::adParamInput, 3, QByteArray("abc")));
  EXPECT_EQ(Raised([&] { bytes.Execute(); }).NativeError(), 8152);
  // The table still holds a single row with its first value, which shows that the refused
  // statements changed nothing.
  EXPECT_EQ(Scalar(QStringLiteral("SELECT Codigo FROM MA_ART")).AsString(), QStringLiteral("abcde"));
  // Blanks past the length are not an error.
  Exec(QStringLiteral("INSERT INTO MA_ART (Codigo, Letra) VALUES ('xy      ', 'B   ')"));
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM MA_ART WHERE Codigo = 'xy'")).AsDouble(), 1.0);
  // Takes the extra row away again, so that the updates below work on the 'abcde' row alone.
  Exec(QStringLiteral("DELETE FROM MA_ART WHERE Codigo = 'xy'"));

  // A column added later, here or by another connection, is checked too.
  Exec(QStringLiteral("ALTER TABLE MA_ART ADD Marca varchar(3) NULL"));
  EXPECT_EQ(Fails(QStringLiteral("UPDATE MA_ART SET Marca = 'ABCD'")).NativeError(), 8152);
  // The connection cn has already written into MA_ART when this second connection adds Modelo.
  // Limits that cn learnt earlier must therefore not be trusted after the table's definition has
  // changed elsewhere.
  ado::Connection schemaTool;
  schemaTool.Open(ConnectionString());
  schemaTool.Execute(QStringLiteral("ALTER TABLE MA_ART ADD Modelo varchar(2) NULL"));
  EXPECT_EQ(Fails(QStringLiteral("UPDATE MA_ART SET Modelo = 'XYZ'")).NativeError(), 8152);
  // Values exactly as long as the new columns, 2 and 3 characters, must still pass; otherwise the
  // two refusals above could come from limits that are too strict.
  Exec(QStringLiteral("UPDATE MA_ART SET Modelo = 'XY', Marca = 'ABC'"));

  // A table made again with other lengths is held to the new ones; a renamed one keeps them.
  Exec(QStringLiteral("DROP TABLE AUX_IMPORT"));
  // The same name returns with length 2 instead of 20. 'abc' would have fitted the old column, so
  // its refusal proves that the old limit was forgotten.
  Exec(QStringLiteral("CREATE TABLE AUX_IMPORT (Codigo varchar(2))"));
  Exec(QStringLiteral("INSERT INTO AUX_IMPORT VALUES ('ab')"));
  EXPECT_EQ(Fails(QStringLiteral("INSERT INTO AUX_IMPORT VALUES ('abc')")).NativeError(), 8152);
  // The rename goes straight to the driver instead of through Exec, and the limit of 2 must follow
  // the table to its new name all the same.
  cn.Driver()->execute(QStringLiteral("ALTER TABLE AUX_IMPORT RENAME TO AUX_IMPORT2"));
  EXPECT_EQ(Fails(QStringLiteral("INSERT INTO AUX_IMPORT2 VALUES ('abc')")).NativeError(), 8152);
  Exec(QStringLiteral("DROP TABLE AUX_IMPORT2"));
  // This time the length grows from 2 to 9, and the nine digits pass only if the limit of the
  // earlier AUX_IMPORT is gone.
  Exec(QStringLiteral("CREATE TABLE AUX_IMPORT (Codigo varchar(9))"));
  Exec(QStringLiteral("INSERT INTO AUX_IMPORT VALUES ('123456789')"));
}

// The limits live in the tables' own definitions (CHECK constraints), so an opening adds
// nothing; a table made without them (a file from before, a table made by hand) is still held
// to its lengths, by checks this connection adds the first time it writes into the table.
TEST_F(SqliteDb, LengthChecksNeedNoWorkAtTheOpeningAndOlderTablesAreCheckedToo) {
  Exec(QStringLiteral("CREATE TABLE MA_NUEVA (Codigo varchar(3) NULL)"));
  EXPECT_TRUE(Scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'MA_NUEVA'"))
                  .AsString()
                  .contains(QLatin1String("qx_len_codigo")));
  // Sent directly to the driver, so the definition is stored without the length checks that
  // MA_NUEVA received through Exec. That makes it stand for an older or hand-made table.
  cn.Driver()->execute(QStringLiteral("CREATE TABLE MA_VIEJA (Codigo VARCHAR(3), Clave VARBINARY(2), Notas TEXT)"));

  ado::Connection other;
  other.Open(ConnectionString());
  // The counters are read right after Open and before anything is executed, so they hold the cost
  // of the opening alone.
  const ado::driver::Traffic opened = other.Driver()->traffic();
  EXPECT_EQ(opened.statements, 0);
  EXPECT_LE(opened.own, 3) << "the connection's settings only";
  struct Case {
    const char* sql;
    int native;
  };
  // The order matters: the first insert into each table leaves the row that the later updates act
  // on. 'abc  ' passes in varchar(3) because its excess is blanks, while adding 'x' exceeds the
  // limit whether or not those blanks were kept.
  const Case cases[] = {
      {"INSERT INTO MA_NUEVA (Codigo) VALUES ('abc  ')", 0},
      {"INSERT INTO MA_NUEVA (Codigo) VALUES ('abcd')", 8152},
      {"UPDATE MA_NUEVA SET Codigo = Codigo + 'x'", 8152},
      {"INSERT INTO MA_VIEJA (Codigo, Notas) VALUES ('xy ', 'largo largo')", 0},
      {"INSERT INTO MA_VIEJA (Codigo) VALUES ('wxyz')", 8152},
      {"UPDATE MA_VIEJA SET Codigo = 'wxyz'", 8152},
      {"UPDATE MA_VIEJA SET Clave = 0x010203", 8152},
      {"UPDATE MA_VIEJA SET Notas = 'otra nota larga'", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    const ado::AdoError e = Raised([&] { other.Execute(QString::fromUtf8(c.sql)); });
    EXPECT_EQ(e.NativeError(), c.native);
    // The SQL state is read only for the refused cases, since a statement that succeeds need not
    // leave an entry in the Errors collection.
    if (c.native == 8152) {
      EXPECT_EQ(other.Errors()[0].SQLState(), QStringLiteral("22001"));
    }
  }
  // Only the table without them got checks of this connection.
  const vb::Variant temp = other.Execute(QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'trigger'"))
                               ->Fields(0)
                               .Value();
  // sqlite_temp_master lists the temporary objects of the asking connection, so these two triggers
  // are not part of the file. Both come from the writes into MA_VIEJA; a higher count would mean
  // that MA_NUEVA is checked twice.
  EXPECT_EQ(temp.AsDouble(), 2.0);
}

struct LikeCase {
  const char* text;
  const char* pattern;
  bool matches;
};

// Every case creates the table T without dropping it, so it depends on the fixture starting each
// case with an empty database.
class Like : public SqliteDb, public ::testing::WithParamInterface<LikeCase> {};

TEST_P(Like, FollowsSqlServer) {
  const LikeCase& c = GetParam();
  Exec(QStringLiteral("CREATE TABLE T (Txt varchar(30))"));
  ado::Command ins;
  ins.SetActiveConnection(cn);
  // Text and pattern are bound as parameters, so that brackets, percent signs and accents reach
  // LIKE exactly as the case has them, with no quoting in between. Both must stay within 30
  // characters.
  ins.SetCommandText(QStringLiteral("INSERT INTO T VALUES (?)"));
  ins.Parameters().Append(ins.CreateParameter(QString(), ado::adVarChar, ado::adParamInput, 30, QString::fromUtf8(c.text)));
  ins.Execute();
  ado::Command q;
  q.SetActiveConnection(cn);
  q.SetCommandText(QStringLiteral("SELECT COUNT(*) FROM T WHERE Txt LIKE ?"));
  q.Parameters().Append(q.CreateParameter(QString(), ado::adVarChar, ado::adParamInput, 30, QString::fromUtf8(c.pattern)));
  EXPECT_EQ(q.Execute()->Fields(0).Value().AsDouble(), c.matches ? 1.0 : 0.0)
      << "'" << c.text << "' LIKE '" << c.pattern << "'";
}

// Trailing blanks count on one side only: the text 'abc  ' matches 'abc', but the text 'abc' does
// not match the pattern 'abc '. Brackets also serve to quote a sign: in '[[]x]' the class holds
// just '[', and 'x]' follows literally, so it matches '[x]'. In 'FC-[0-9][0-9]%' the two classes
// take '00' of 'FC-0001' and the percent sign takes '01'.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Like,
    ::testing::Values(LikeCase{"Abc", "a%", true}, LikeCase{"abc", "ABC", true}, LikeCase{"abc  ", "abc", true},
                      LikeCase{"abc", "abc ", false}, LikeCase{"canción", "cancion", false},
                      LikeCase{"CANCIÓN", "canción", true}, LikeCase{"b", "[abc]", true}, LikeCase{"d", "[abc]", false},
                      LikeCase{"m", "[a-z]", true}, LikeCase{"M", "[a-z]", true}, LikeCase{"5", "[a-z]", false},
                      LikeCase{"5", "[0-9]", true}, LikeCase{"x", "[^x]", false}, LikeCase{"y", "[^x]", true},
                      LikeCase{"50%", "50[%]", true}, LikeCase{"500", "50[%]", false}, LikeCase{"a_b", "a[_]b", true},
                      LikeCase{"axb", "a[_]b", false}, LikeCase{"axb", "a_b", true}, LikeCase{"ab", "a_b", false},
                      LikeCase{"", "%", true}, LikeCase{"x", "", false}, LikeCase{"abcabc", "%abc", true},
                      LikeCase{"aXbXc", "a%b%c", true}, LikeCase{"aXbX", "a%b%c", false},
                      LikeCase{"ñandú", "Ñ%", true}, LikeCase{"nandu", "ñ%", false},
                      LikeCase{"FC-0001", "FC-[0-9][0-9]%", true}, LikeCase{"[x]", "[[]x]", true}));

TEST_F(SqliteDb, LikeWithAnEscapeCharacterAndNulls) {
  Exec(QStringLiteral("CREATE TABLE T (Txt varchar(30))"));
  Exec(QStringLiteral("INSERT INTO T VALUES ('10%')"));
  Exec(QStringLiteral("INSERT INTO T VALUES ('100')"));
  Exec(QStringLiteral("INSERT INTO T VALUES (NULL)"));
  // The '!' makes the percent sign literal, so only '10%' is found. Without the escape, '100'
  // would match as well.
  EXPECT_EQ(Column(Exec(QStringLiteral("SELECT Txt FROM T WHERE Txt LIKE '10!%' ESCAPE '!'"))), QStringList{QStringLiteral("10%")});
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE Txt LIKE '%'")).AsDouble(), 2.0);
  // NOT LIKE finds '100' alone. The NULL row is counted neither here nor by LIKE '%' above, since
  // a comparison with NULL is neither true nor false.
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE Txt NOT LIKE '10!%' ESCAPE '!'")).AsDouble(), 1.0);
}

TEST_F(SqliteDb, TextComparisonIgnoresCaseAndTrailingBlanksButNotAccents) {
  Exec(QStringLiteral("CREATE TABLE MA_CLIENTES (Id int IDENTITY(1,1) PRIMARY KEY, Codigo varchar(10) NULL)"));
  for (const char* code : {"abd", "ABC  ", "ábc", "abc", "ña", "nz", "oa"}) {
    Exec(QStringLiteral("INSERT INTO MA_CLIENTES (Codigo) VALUES ('%1')").arg(QString::fromUtf8(code)));
  }
  struct Case {
    const char* where;
    int count;
  };
  // The counts follow from the seven codes. 'ABC  ' and 'abc' are equal, so = 'ABC' finds 2 and <>
  // 'abc' finds the other 5. Below 'abd' lie those two and 'ábc', which makes 3. Between 'n' and
  // 'o' lie 'nz' and 'ña'.
  for (const Case c : {Case{"Codigo = 'ABC'", 2}, Case{"Codigo = 'abc   '", 2}, Case{"Codigo = 'ábc'", 1},
                       Case{"Codigo = 'ÁBC'", 1}, Case{"Codigo <> 'abc'", 5}, Case{"Codigo < 'abd'", 3},
                       Case{"Codigo IN ('ABD', 'OA')", 2}, Case{"Codigo > 'n' AND Codigo < 'o'", 2}}) {
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM MA_CLIENTES WHERE %1").arg(QString::fromUtf8(c.where))).AsDouble(), c.count)
        << c.where;
  }
  // Id settles the tie between 'ABC  ' and 'abc', which the collation holds equal; without it
  // their order would not be fixed. 'nz' comes before 'ña' because ñ is a letter of its own after
  // n, whereas á differs from a only when everything else is equal.
  const QStringList ordered = Column(Exec(QStringLiteral("SELECT Codigo FROM MA_CLIENTES ORDER BY Codigo, Id")));
  EXPECT_EQ(ordered, (QStringList{QStringLiteral("ABC  "), QStringLiteral("abc"), QString::fromUtf8("ábc"),
                                  QStringLiteral("abd"), QStringLiteral("nz"), QString::fromUtf8("ña"), QStringLiteral("oa")}));
  // Seven rows give six distinct values, because 'ABC  ' and 'abc' count as one.
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(DISTINCT Codigo) FROM MA_CLIENTES")).AsDouble(), 6.0);

  // A unique key holds texts equal by these rules only once, as SQL Server's does.
  Exec(QStringLiteral("CREATE TABLE TA_ZONAS (Zona varchar(5) NOT NULL PRIMARY KEY)"));
  Exec(QStringLiteral("INSERT INTO TA_ZONAS VALUES ('norte')"));
  // 'NORTE ' has six characters for varchar(5), but the sixth is a blank, so the length check lets
  // it through and the duplicate key is what gets reported.
  EXPECT_EQ(Fails(QStringLiteral("INSERT INTO TA_ZONAS VALUES ('NORTE ')")).NativeError(), 2627);
}

TEST(QxTextCollation, OrdersLikeACaseInsensitiveAccentSensitiveCollation) {
  struct Case {
    const char* a;
    const char* b;
    int sign;
  };
  // Only trailing blanks are dropped: 'ab ' is compared as 'ab' and sorts before 'abc', while the
  // blank inside 'a b' counts and sorts before a letter. Digits compare as characters, so '10'
  // comes before '9'. The pair ending in \xC3 has a UTF-8 lead byte with nothing after it, which
  // the comparison must survive without reading past the given length.
  for (const Case c : {Case{"abc", "ABC", 0}, Case{"abc", "abc   ", 0}, Case{"", "   ", 0}, Case{"a", "á", -1},
                       Case{"á", "b", -1}, Case{"Á", "á", 0}, Case{"n", "ñ", -1}, Case{"ñ", "o", -1},
                       Case{"nz", "ña", -1}, Case{"ab", "abc", -1}, Case{"abc", "ab ", 1}, Case{"a b", "ab", -1},
                       Case{"Ü", "u", 1}, Case{"10", "9", -1}, Case{"ABC\xC3", "abc\xC3", 0},
                       // Upper case weighs as lower case among signs too: "[", which comes after
                       // "Z" in the code, sorts before "a" and before "_"; an accent met before a
                       // differing letter still decides only last.
                       Case{"Z", "a", 1}, Case{"A[", "a_", -1}, Case{"[", "A", -1}, Case{"XYá", "xya", 1},
                       Case{"xá b", "XA C", -1}, Case{"ÑA", "na", 1}}) {
    // The lengths are in bytes, not letters, so an accented letter counts as two. The temporary
    // arrays live until the end of the whole expression, long enough for the call.
    const int r = ado::sqlite::CompareText(QByteArray(c.a).constData(), static_cast<int>(qstrlen(c.a)),
                                           QByteArray(c.b).constData(), static_cast<int>(qstrlen(c.b)));
    // Only the sign of the result is part of the contract, so it is reduced to -1, 0 or 1: a
    // result of -7 gives 0 - 1 = -1.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    // Swapping the arguments must turn the sign round. A collation that broke this rule would
    // leave indexes and sorts in an inconsistent order.
    const int back = ado::sqlite::CompareText(c.b, static_cast<int>(qstrlen(c.b)), c.a, static_cast<int>(qstrlen(c.a)));
    EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
  }
}

// The type of the expected value chooses the check that is made: NULL, text, date, or else a
// number.
struct PlusCase {
  const char* expression;
  vb::Variant expected;
};

class Plus : public SqliteDb, public ::testing::WithParamInterface<PlusCase> {};

TEST_P(Plus, MeansWhatSqlServersPlusMeans) {
  const PlusCase& c = GetParam();
  Exec(QStringLiteral("CREATE TABLE T (Nombre varchar(10), Codigo varchar(5), Cant int, Fecha datetime, Nada varchar(5))"));
  Exec(QStringLiteral("INSERT INTO T VALUES ('Ana', '12', 3, '15/01/2024', NULL)"));
  // The expression passes through QLatin1String, so the cases must keep to Latin-1 characters;
  // accented letters in UTF-8 would arrive garbled.
  const vb::Variant v = Scalar(QStringLiteral("SELECT %1 AS R FROM T").arg(QLatin1String(c.expression)));
  if (c.expected.IsNull()) {
    EXPECT_TRUE(v.IsNull()) << c.expression;
  } else if (c.expected.IsText()) {
    // The type is compared as well as the content, because AsString would also turn a number into
    // a text that might look right.
    EXPECT_EQ(v.Type(), vb::VarType::String) << c.expression;
    EXPECT_EQ(v.AsString(), c.expected.AsString()) << c.expression;
  } else if (c.expected.Type() == vb::VarType::Date) {
    ASSERT_EQ(v.Type(), vb::VarType::Date) << c.expression;
    EXPECT_EQ(v.ToDateTime(), c.expected.ToDateTime()) << c.expression;
  } else {
    // Numbers are compared by value only, so a sum may come back as an integer or as a
    // floating-point number.
    EXPECT_DOUBLE_EQ(v.AsDouble(), c.expected.AsDouble()) << c.expression;
  }
}

// A number on either side makes the operation an addition: Cant is 3 and Codigo '12', so both
// orders give 15 and not '312' or '123'. NULL on one side gives NULL for texts and numbers alike,
// and adding 1 to a datetime moves it by one day.
INSTANTIATE_TEST_SUITE_P(
    Operands, Plus,
    ::testing::Values(PlusCase{"'a' + 'b'", vb::Variant("ab")}, PlusCase{"Nombre + ' ' + Codigo", vb::Variant("Ana 12")},
                      PlusCase{"1 + 2", vb::Variant(3)}, PlusCase{"Cant + Codigo", vb::Variant(15)},
                      PlusCase{"Codigo + Cant", vb::Variant(15)}, PlusCase{"1.5 + '2'", vb::Variant(3.5)},
                      PlusCase{"Nombre + Nada", vb::Variant::Null()}, PlusCase{"Nada + 1", vb::Variant::Null()},
                      PlusCase{"Fecha + 1", vb::Variant(QDateTime(QDate(2024, 1, 16), QTime(0, 0)))}));

TEST_F(SqliteDb, PlusOfANumberAndATextThatIsNoNumberFailsAs245) {
  Exec(QStringLiteral("CREATE TABLE T (Nombre varchar(10), Cant int)"));
  Exec(QStringLiteral("INSERT INTO T VALUES ('Ana', 3)"));
  // Cant is a number, so 'Ana' would have to be converted to one. Plain SQLite would take it as 0
  // and return 3 without an error.
  const ado::AdoError e = Fails(QStringLiteral("SELECT Cant + Nombre FROM T"));
  EXPECT_EQ(e.NativeError(), 245);
  // The next failure of another kind is not taken for a conversion.
  EXPECT_EQ(Fails(QStringLiteral("SELECT Nada FROM T")).NativeError(), 207);
}

// The name becomes part of the test's name, so it must be unique within the suite and made of
// letters, digits or underscores.
struct ErrorCase {
  const char* name;
  const char* sql;
  int native;
  int number;
};

class EngineErrors : public SqliteDb, public ::testing::WithParamInterface<ErrorCase> {
 protected:
  void SetUp() override {
    // The base set-up runs first, because the statements below already need the open connection.
    SqliteDb::SetUp();
    Exec(QStringLiteral("CREATE TABLE TA_ZONAS (Zona varchar(5) NOT NULL PRIMARY KEY, Nombre varchar(20) NOT NULL, "
                        "Orden int NULL CHECK (Orden > 0))"));
    // Nombre is made unique by a separate index, while Cuit below is unique by a constraint. SQL
    // Server numbers the two violations differently, 2601 and 2627, although SQLite reports both
    // as a failed unique constraint.
    Exec(QStringLiteral("CREATE UNIQUE INDEX IX_ZONAS_NOMBRE ON TA_ZONAS (Nombre)"));
    Exec(QStringLiteral("CREATE TABLE MA_CLIENTES (Codigo varchar(5) NOT NULL PRIMARY KEY, Zona varchar(5) NULL "
                        "REFERENCES TA_ZONAS (Zona), Cuit varchar(13) NULL UNIQUE)"));
    // Zone N has to be there before client C1 refers to it, since foreign keys are enforced on the
    // connection.
    Exec(QStringLiteral("INSERT INTO TA_ZONAS VALUES ('N', 'Norte', 1)"));
    Exec(QStringLiteral("INSERT INTO MA_CLIENTES VALUES ('C1', 'N', '20-1')"));
  }
};

TEST_P(EngineErrors, CarrySqlServersNativeNumber) {
  const ErrorCase& c = GetParam();
  const ado::AdoError e = Fails(QString::fromUtf8(c.sql));
  EXPECT_EQ(e.NativeError(), c.native) << c.sql << " : " << e.Description().toStdString();
  EXPECT_EQ(e.Number(), c.number) << c.sql;
  ASSERT_GE(cn.Errors().Count(), 1);
  // The same native number must be found in the raised error and in the connection's Errors
  // collection, for callers that look at only one of them.
  EXPECT_EQ(cn.Errors()[0].NativeError(), c.native);
  EXPECT_FALSE(cn.Errors()[0].Description().isEmpty());
}

// Each statement breaks one rule of the seeded tables. 'n' and 'NORTE' collide with 'N' and
// 'Norte' only because case is ignored. The ForeignKey case leaves Cuit NULL so that it cannot hit
// the unique constraint first, and the delete fails because C1 still refers to zone N.
INSTANTIATE_TEST_SUITE_P(
    Sql, EngineErrors,
    ::testing::Values(
        ErrorCase{"PrimaryKey", "INSERT INTO TA_ZONAS VALUES ('n', 'Otra', 2)", 2627, ado::kErrIntegrity},
        ErrorCase{"UniqueConstraint", "INSERT INTO MA_CLIENTES VALUES ('C2', NULL, '20-1')", 2627, ado::kErrIntegrity},
        ErrorCase{"UniqueIndex", "INSERT INTO TA_ZONAS VALUES ('S', 'NORTE', 2)", 2601, ado::kErrIntegrity},
        ErrorCase{"NotNull", "INSERT INTO TA_ZONAS (Zona) VALUES ('S')", 515, ado::kErrIntegrity},
        ErrorCase{"ForeignKey", "INSERT INTO MA_CLIENTES VALUES ('C2', 'X', NULL)", 547, ado::kErrIntegrity},
        ErrorCase{"ForeignKeyOnDelete", "DELETE FROM TA_ZONAS", 547, ado::kErrIntegrity},
        ErrorCase{"Check", "UPDATE TA_ZONAS SET Orden = 0", 547, ado::kErrIntegrity},
        ErrorCase{"UnknownTable", "SELECT * FROM MA_NADA", 208, ado::kErrNoSuchObject},
        ErrorCase{"UnknownColumn", "SELECT Nada FROM TA_ZONAS", 207, ado::kErrCommandText},
        ErrorCase{"UnknownColumnInInsert", "INSERT INTO TA_ZONAS (Zona, Nada) VALUES ('S', 1)", 207, ado::kErrCommandText},
        ErrorCase{"Syntax", "SELECT * FROM TA_ZONAS WHERE", 102, ado::kErrCommandText},
        ErrorCase{"TableExists", "CREATE TABLE TA_ZONAS (x int)", 2714, ado::kErrCommandText}),
    [](const ::testing::TestParamInfo<ErrorCase>& p) { return std::string(p.param.name); });

TEST_F(SqliteDb, SchemaRowsetsListTablesAndColumns) {
  Exec(QStringLiteral("CREATE TABLE MA_CLIENTES (Codigo varchar(10) NOT NULL PRIMARY KEY, Saldo money NULL, Alta datetime)"));
  Exec(QStringLiteral("CREATE VIEW SS_MA_CLIENTES AS SELECT * FROM MA_CLIENTES"));
  auto tables = cn.OpenSchema(ado::adSchemaTables);
  QStringList seen;
  for (; !tables->Eof(); tables->MoveNext()) {
    seen << tables->Fields(QStringLiteral("TABLE_NAME")).Value().AsString() + QLatin1Char(':') +
                tables->Fields(QStringLiteral("TABLE_TYPE")).Value().AsString();
  }
  EXPECT_EQ(seen, (QStringList{QStringLiteral("MA_CLIENTES:TABLE"), QStringLiteral("SS_MA_CLIENTES:VIEW")}));
  // The restrictions go by position: catalog, schema, table. An empty Variant leaves its position
  // open, and the table's name is matched without regard to case.
  auto one = cn.OpenSchema(ado::adSchemaTables, {vb::Variant(), vb::Variant(), vb::Variant("ma_clientes")});
  EXPECT_EQ(one->RecordCount(), 1);
  auto none = cn.OpenSchema(ado::adSchemaTables, {vb::Variant(), vb::Variant(), vb::Variant("TA_NADA")});
  // An unknown table gives a rowset without rows, with Bof and Eof both true, instead of an error.
  EXPECT_TRUE(none->Bof() && none->Eof());

  auto cols = cn.OpenSchema(ado::adSchemaColumns, {vb::Variant(), vb::Variant(), vb::Variant("MA_CLIENTES"), vb::Variant()});
  // Field 3 is the column's name. The names are expected in the order of the table's definition,
  // which is not alphabetical here.
  EXPECT_EQ(Column(cols, 3), (QStringList{QStringLiteral("Codigo"), QStringLiteral("Saldo"), QStringLiteral("Alta")}));
  auto col = cn.OpenSchema(ado::adSchemaColumns, {vb::Variant(), vb::Variant(), vb::Variant("ma_clientes"), vb::Variant("CODIGO")});
  ASSERT_EQ(col->RecordCount(), 1);
  EXPECT_EQ(col->Fields(QStringLiteral("DATA_TYPE")).Value().AsDouble(), ado::adVarChar);
  EXPECT_EQ(col->Fields(QStringLiteral("CHARACTER_MAXIMUM_LENGTH")).Value().AsDouble(), 10.0);
  EXPECT_EQ(col->Fields(QStringLiteral("IS_NULLABLE")).Value().AsBool(), false);
  EXPECT_EQ(cn.OpenSchema(ado::adSchemaColumns, {vb::Variant(), vb::Variant(), vb::Variant("MA_CLIENTES"), vb::Variant("Nada")})
                ->RecordCount(),
            0);
  auto keys = cn.OpenSchema(ado::adSchemaPrimaryKeys, {vb::Variant(), vb::Variant(), vb::Variant("MA_CLIENTES")});
  EXPECT_EQ(Column(keys, 3), QStringList{QStringLiteral("Codigo")});
  // A schema number that is not supported has to raise an error, so that it cannot be mistaken for
  // an empty result.
  EXPECT_EQ(Raised([&] { cn.OpenSchema(99); }).Number(), ado::adErrFeatureNotAvailable);
}

TEST_F(SqliteDb, OpeningAMissingFileFailsWithoutCreatingIt) {
  const QString missing = dir.filePath(QStringLiteral("no_existe.db"));
  ado::Connection c;
  // The connection string also has a blank before the equals sign and a closing semicolon, which
  // the parsing must accept. It has no Create entry, so the missing file is an error.
  const ado::AdoError e = Raised([&] { c.Open(QStringLiteral("PROVIDER=SQLITE;Database =%1;").arg(missing)); });
  EXPECT_EQ(e.Number(), ado::kErrUnspecified);
  EXPECT_EQ(e.NativeError(), 4060);
  ASSERT_EQ(c.Errors().Count(), 1);
  EXPECT_EQ(c.Errors()[0].NativeError(), 4060);
  EXPECT_TRUE(c.Errors()[0].Description().contains(missing));
  EXPECT_EQ(c.State(), ado::adStateClosed);
  EXPECT_FALSE(QFile::exists(missing));

  // A file that is not a database is refused as well.
  const QString junk = dir.filePath(QStringLiteral("junk.db"));
  QFile f(junk);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The content must not be empty, because SQLite takes a file of zero bytes for a new, valid
  // database. 4096 bytes without SQLite's header are refused.
  f.write(QByteArray(4096, 'x'));
  f.close();
  // The same connection object is used again after its failed opening, and once more below with
  // success, so a failure must leave nothing behind that blocks the next Open.
  EXPECT_EQ(Raised([&] { c.Open(QStringLiteral("PROVIDER=SQLITE;Database=%1").arg(junk)); }).NativeError(), 4060);

  // The flag creates it; the database then names the file.
  c.Open(QStringLiteral("PROVIDER=SQLITE;Database=%1;Create=Yes").arg(missing));
  EXPECT_TRUE(QFile::exists(missing));
  EXPECT_EQ(c.DefaultDatabase(), missing);
  EXPECT_EQ(cn.DefaultDatabase(), path);
  // SQLite keeps foreign keys off unless each connection turns them on, so this setting belongs to
  // every opening; without it a broken reference would be stored silently.
  EXPECT_EQ(Scalar(QStringLiteral("PRAGMA foreign_keys")).AsDouble(), 1.0);
  // With a write-ahead log, readers keep seeing the last committed state while another connection
  // has a write under way.
  EXPECT_EQ(Scalar(QStringLiteral("PRAGMA journal_mode")).AsString(), QStringLiteral("wal"));
}

TEST_F(SqliteDb, TheServerDateIsTheProgramsClock) {
  vb::FakeClock clock(QDateTime(QDate(2024, 5, 17), QTime(8, 45, 30)));
  // Declared after the clock it installs, so it is destroyed first and the fake clock is never in
  // use after its own end.
  vb::ScopedClock useClock(clock);
  const vb::Variant now = Scalar(QStringLiteral("SELECT GETDATE()"));
  ASSERT_EQ(now.Type(), vb::VarType::Date);
  EXPECT_EQ(now.ToDateTime(), QDateTime(QDate(2024, 5, 17), QTime(8, 45, 30)));
}

}  // namespace

// Text functions as the server's case-insensitive collation has them, for every letter.
struct TextFunctionCase {
  const char* expression;
  const char* expected;  // nullptr: NULL
};

class TextFunctions : public SqliteDb, public ::testing::WithParamInterface<TextFunctionCase> {};

TEST_P(TextFunctions, WorkOnEveryLetterAndIgnoreCase) {
  const TextFunctionCase& c = GetParam();
  Exec(QStringLiteral("CREATE TABLE T (Nombre varchar(20), Nada varchar(5))"));
  Exec(QString::fromUtf8("INSERT INTO T VALUES ('Camión Ñandú', NULL)"));
  const vb::Variant v = Scalar(QStringLiteral("SELECT %1 AS R FROM T").arg(QString::fromUtf8(c.expression)));
  // The null pointer has to be tested before anything else, because it stands for an expected NULL
  // and cannot be converted to a text.
  if (!c.expected) {
    EXPECT_TRUE(v.IsNull()) << c.expression;
  } else {
    EXPECT_EQ(v.AsString(), QString::fromUtf8(c.expected)) << c.expression;
  }
}

// CHARINDEX counts letters: in 'Camión Ñandú' the Ñ is the 8th, though it would be the 9th byte,
// since ó takes two. REPLACE finds 'Ñ' when asked for 'ñ' and inserts the new text as written. An
// empty search text changes nothing, while a NULL one makes the result NULL.
INSTANTIATE_TEST_SUITE_P(
    Letters, TextFunctions,
    ::testing::Values(TextFunctionCase{"UPPER(Nombre)", "CAMIÓN ÑANDÚ"}, TextFunctionCase{"LOWER(Nombre)", "camión ñandú"},
                      TextFunctionCase{"REPLACE(Nombre, 'CAMIÓN', 'Auto')", "Auto Ñandú"},
                      TextFunctionCase{"REPLACE(Nombre, 'ñ', 'n')", "Camión nandú"},
                      TextFunctionCase{"REPLACE(Nombre, '', 'x')", "Camión Ñandú"},
                      TextFunctionCase{"CAST(CHARINDEX('ÑAN', Nombre) AS varchar(5))", "8"},
                      TextFunctionCase{"UPPER(Nada)", nullptr}, TextFunctionCase{"REPLACE(Nombre, Nada, 'x')", nullptr}));

namespace {
// The start-up learns the columns of the tables it will read in one read.
TEST_F(SqliteDb, ColumnsOfSeveralTablesAreLearntInOneRead) {
  // Codigo appears in both tables with different lengths and nullability, 8 NOT NULL here and 4
  // NULL in MA_DOS, so columns credited to the wrong table would differ visibly. The view adds a
  // source whose columns come from another table.
  Exec(QStringLiteral("CREATE TABLE MA_UNO (Id INTEGER PRIMARY KEY, Codigo varchar(8) NOT NULL, Importe money NULL)"));
  Exec(QStringLiteral("CREATE TABLE MA_DOS (Codigo varchar(4) NULL, Fecha datetime NULL)"));
  Exec(QStringLiteral("CREATE VIEW VW_UNO AS SELECT Codigo, Importe FROM MA_UNO"));
  // The shared check gets two callbacks: one opens a further connection on the same file, the
  // other runs SQL through cn. This keeps the check independent of the engine under test.
  qxtest::CompruebaPrefetchColumnas(
      cn, [&](ado::Connection& otra) { otra.Open(ConnectionString()); },
      [&](const QString& sql) { Exec(sql); });
}
}  // namespace
