// Declared column types read back as ADO types and Variants, and values round-tripping through
// bound parameters.
#include "Fixture.h"
#include "platform/ado/sqlite/Types.h"

using adotest::SqliteDb;

namespace {

// One column type and what a value put into it must look like on the way back. The value goes in
// through a bound parameter, then the field's ADO metadata and the Variant read are compared with
// the rest of the entry. value and expected may differ in type: the tinyint case writes the int
// 200 and wants the Byte 200.
struct TypeCase {
  const char* declared;  // SQL Server type as the schema writes it
  int adoType;
  // Bytes for the numeric types (4 for int), the declared length for char(5) or varchar(20), and
  // 2147483647 for text, varchar(max) and image, which have no declared limit.
  int definedSize;
  // 255 where the type has no precision to report, as bit and varchar(20); scale uses 255 the same
  // way, so int has precision 10 and scale 255.
  int precision;
  int scale;
  vb::Variant value;     // written through a parameter
  // Checked apart from the value, because decimals come back as different Variant types depending
  // on their scale.
  vb::VarType readAs;    // Variant type read back
  vb::Variant expected;  // value read back
};

// Joins the SQLite fixture with the parameter, so each case runs as a test of its own. The tests
// create a table named T themselves and need a database that does not have one yet.
class Types : public SqliteDb, public ::testing::WithParamInterface<TypeCase> {};

// Builds a Date Variant from calendar parts. The time parts left out are zero, so When(1999, 2,
// 28) is midnight, which is what a date column has to give back.
vb::Variant When(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0, int ms = 0) {
  return vb::Variant(vb::ToDateValue(QDateTime(QDate(y, m, d), QTime(hh, mm, ss, ms))));
}

// Writes one row through a typed parameter and one with a literal NULL, then checks the field's
// metadata, the value and the Null in that order. The declared type is added to the failure
// messages because the same body serves the whole table of cases.
TEST_P(Types, RoundTripThroughAParameter) {
  const TypeCase& c = GetParam();
  Exec(QStringLiteral("CREATE TABLE T (K int PRIMARY KEY, V %1 NULL)").arg(QString::fromUtf8(c.declared)));
  ado::Command ins;
  ins.SetActiveConnection(cn);
  ins.SetCommandText(QStringLiteral("INSERT INTO T (K, V) VALUES (?, ?)"));
  // The ? markers carry no names, so the order of the Append calls decides which value goes where:
  // K first, V second.
  ins.Parameters().Append(ins.CreateParameter(QStringLiteral("k"), ado::adInteger, ado::adParamInput, 0, 1));
  // The size is 0 for the text and binary cases too, and their values still have to come back
  // whole.
  ins.Parameters().Append(ins.CreateParameter(QStringLiteral("v"), c.adoType, ado::adParamInput, 0, c.value));
  ins.Execute();
  // This row is written without a parameter, and gives each type a Null to read back.
  Exec(QStringLiteral("INSERT INTO T (K, V) VALUES (2, NULL)"));

  // ORDER BY K fixes the order the checks rely on: the value in the first row, the NULL in the
  // second.
  auto rs = Exec(QStringLiteral("SELECT V FROM T ORDER BY K"));
  // The column was created as V and is asked for as v, so the lookup must ignore case.
  const ado::Field f = rs->Fields(QStringLiteral("v"));
  EXPECT_EQ(f.Type(), c.adoType) << c.declared;
  EXPECT_EQ(f.DefinedSize(), c.definedSize) << c.declared;
  EXPECT_EQ(f.Precision(), c.precision) << c.declared;
  EXPECT_EQ(f.NumericScale(), c.scale) << c.declared;
  const vb::Variant v = f.Value();
  EXPECT_EQ(v.Type(), c.readAs) << c.declared;
  EXPECT_TRUE(v.SameAs(c.expected)) << c.declared;
  rs->MoveNext();
  EXPECT_TRUE(rs->Fields(0).Value().IsNull()) << c.declared;
}

// The length is given because the first byte is zero, and without it the literal would be taken as
// an empty C string. The two quote characters would end an SQL literal if the bytes were pasted
// into the statement instead of bound.
const QByteArray kBytes("\x00\x01\xff\x7f'\"", 6);

// Currency raw units are ten-thousandths: 125000 is the 12.5 of the decimal(10,2) case, and 10001
// is 1.0001. numeric(19,4) is reported as adCurrency, like money, while the other decimals stay
// adNumeric. Their Variant follows the scale: LongLong for scale 0, Currency for scale 2, and
// Double for scale 6, which Currency's four decimals could not hold. The char(5) case expects "ab"
// without padding blanks.
INSTANTIATE_TEST_SUITE_P(
    Declared, Types,
    ::testing::Values(
        TypeCase{"int", ado::adInteger, 4, 10, 255, vb::Variant(-123456), vb::VarType::Long, vb::Variant(-123456)},
        TypeCase{"smallint", ado::adSmallInt, 2, 5, 255, vb::Variant(static_cast<std::int16_t>(-12)),
                 vb::VarType::Integer, vb::Variant(static_cast<std::int16_t>(-12))},
        TypeCase{"tinyint", ado::adUnsignedTinyInt, 1, 3, 255, vb::Variant(200), vb::VarType::Byte,
                 vb::Variant(static_cast<std::uint8_t>(200))},
        TypeCase{"bigint", ado::adBigInt, 8, 19, 255, vb::Variant(static_cast<std::int64_t>(9000000000LL)),
                 vb::VarType::LongLong, vb::Variant(static_cast<std::int64_t>(9000000000LL))},
        TypeCase{"bit", ado::adBoolean, 2, 255, 255, vb::Variant(true), vb::VarType::Boolean, vb::Variant(true)},
        TypeCase{"money", ado::adCurrency, 8, 19, 4, vb::Variant(vb::Currency::FromRaw(-12345678)),
                 vb::VarType::Currency, vb::Variant(vb::Currency::FromRaw(-12345678))},
        TypeCase{"numeric(19,4)", ado::adCurrency, 8, 19, 4, vb::Variant(vb::Currency::FromRaw(10001)),
                 vb::VarType::Currency, vb::Variant(vb::Currency::FromRaw(10001))},
        TypeCase{"decimal(10,2)", ado::adNumeric, 19, 10, 2, vb::Variant(12.5), vb::VarType::Currency,
                 vb::Variant(vb::Currency::FromRaw(125000))},
        TypeCase{"numeric(18,0)", ado::adNumeric, 19, 18, 0, vb::Variant(123456789012LL), vb::VarType::LongLong,
                 vb::Variant(static_cast<std::int64_t>(123456789012LL))},
        TypeCase{"decimal(12,6)", ado::adNumeric, 19, 12, 6, vb::Variant(1.234567), vb::VarType::Double,
                 vb::Variant(1.234567)},
        TypeCase{"float", ado::adDouble, 8, 15, 255, vb::Variant(0.1), vb::VarType::Double, vb::Variant(0.1)},
        TypeCase{"real", ado::adSingle, 4, 7, 255, vb::Variant(1.5f), vb::VarType::Single, vb::Variant(1.5f)},
        TypeCase{"datetime", ado::adDBTimeStamp, 16, 23, 3, When(2024, 1, 15, 10, 30, 5, 250), vb::VarType::Date,
                 When(2024, 1, 15, 10, 30, 5, 250)},
        TypeCase{"smalldatetime", ado::adDBTimeStamp, 16, 16, 0, When(2023, 12, 31, 23, 59), vb::VarType::Date,
                 When(2023, 12, 31, 23, 59)},
        TypeCase{"date", ado::adDBDate, 6, 255, 255, When(1999, 2, 28), vb::VarType::Date, When(1999, 2, 28)},
        // A text bound for a date parameter is read as a date (the workstation's dd/mm/yyyy).
        TypeCase{"datetime", ado::adDBTimeStamp, 16, 23, 3, vb::Variant("05/03/2024 08:00"), vb::VarType::Date,
                 When(2024, 3, 5, 8, 0)},
        TypeCase{"char(5)", ado::adChar, 5, 255, 255, vb::Variant("ab"), vb::VarType::String, vb::Variant("ab")},
        TypeCase{"varchar(20)", ado::adVarChar, 20, 255, 255, vb::Variant("Ñandú ágil"), vb::VarType::String,
                 vb::Variant("Ñandú ágil")},
        TypeCase{"nvarchar(30)", ado::adVarWChar, 30, 255, 255, vb::Variant("x"), vb::VarType::String, vb::Variant("x")},
        TypeCase{"text", ado::adLongVarChar, 2147483647, 255, 255, vb::Variant("largo"), vb::VarType::String,
                 vb::Variant("largo")},
        TypeCase{"varchar(max)", ado::adLongVarChar, 2147483647, 255, 255, vb::Variant("largo"), vb::VarType::String,
                 vb::Variant("largo")},
        TypeCase{"image", ado::adLongVarBinary, 2147483647, 255, 255, vb::Variant(kBytes), vb::VarType::ByteArray,
                 vb::Variant(kBytes)},
        TypeCase{"varbinary(10)", ado::adVarBinary, 10, 255, 255, vb::Variant(kBytes), vb::VarType::ByteArray,
                 vb::Variant(kBytes)}));

// The columns read here are expressions, with no declared type of their own, so the type has to
// come from the operands: MAX of a datetime stays a date, SUM of an int stays an int, and SUM of
// money stays money.
TEST_F(SqliteDb, ExpressionColumnsTakeSqlServersTypes) {
  Exec(QStringLiteral("CREATE TABLE T (Fecha datetime, Importe money, Cant int)"));
  // The date is day first; 15 cannot be a month, so a month-first reading would not give a date.
  Exec(QStringLiteral("INSERT INTO T VALUES ('15/01/2024', 10.25, 3)"));
  Exec(QStringLiteral("INSERT INTO T VALUES ('20/02/2024 13:45', 1, 4)"));
  auto rs = Exec(QStringLiteral("SELECT MAX(Fecha) AS F, SUM(Cant) AS C, SUM(Importe) AS I, COUNT(*) AS N, "
                                "'x' + 'y' AS Txt, NULL AS Nada FROM T"));
  EXPECT_EQ(rs->Fields(QStringLiteral("F")).Type(), ado::adDBTimeStamp);
  EXPECT_EQ(rs->Fields(QStringLiteral("F")).Value().ToDateTime(), QDateTime(QDate(2024, 2, 20), QTime(13, 45)));
  EXPECT_EQ(rs->Fields(QStringLiteral("C")).Type(), ado::adInteger);
  EXPECT_EQ(rs->Fields(QStringLiteral("C")).Value().Type(), vb::VarType::Long);
  // 3 + 4. AsDouble lets the number be compared whatever Variant type carries it; the line above
  // has already pinned that type to Long.
  EXPECT_EQ(rs->Fields(QStringLiteral("C")).Value().AsDouble(), 7.0);
  EXPECT_EQ(rs->Fields(QStringLiteral("I")).Type(), ado::adCurrency);
  EXPECT_DOUBLE_EQ(rs->Fields(QStringLiteral("I")).Value().AsDouble(), 11.25);
  EXPECT_EQ(rs->Fields(QStringLiteral("N")).Value().AsDouble(), 2.0);
  // Between two texts + joins them, so the result is typed as text and not as a sum.
  EXPECT_EQ(rs->Fields(QStringLiteral("Txt")).Type(), ado::adVarChar);
  EXPECT_EQ(rs->Fields(QStringLiteral("Txt")).Value().AsString(), QStringLiteral("xy"));
  EXPECT_TRUE(rs->Fields(QStringLiteral("Nada")).Value().IsNull());
}

// Visual Basic's True is -1, so a number stored as it comes would be missed by WHERE V = 1. Any
// nonzero value, 2.5 included, has to be stored as 1.
TEST_F(SqliteDb, ABitParameterStoresOneForAnyTrueNumber) {
  Exec(QStringLiteral("CREATE TABLE T (V bit NULL)"));
  for (const vb::Variant& v : {vb::Variant(-1), vb::Variant(true), vb::Variant(2.5), vb::Variant(0), vb::Variant(false)}) {
    ado::Command ins;
    ins.SetActiveConnection(cn);
    ins.SetCommandText(QStringLiteral("INSERT INTO T VALUES (?)"));
    ins.Parameters().Append(ins.CreateParameter(QString(), ado::adBoolean, ado::adParamInput, 0, v));
    ins.Execute();
  }
  // Three and two make up the five values inserted, so no row was left NULL or holding some other
  // number.
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE V = 1")).AsDouble(), 3.0);
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE V = 0")).AsDouble(), 2.0);
}

// Year first and fixed widths make the order of the texts the order of the dates. Milliseconds are
// written with three digits, 10 ms as .010, and are left out when zero; the shorter text is then a
// prefix of the longer one and sorts before it.
TEST(StoredDates, StorageTextSortsAsDatesAndReadsBack) {
  const vb::DateValue d = vb::ToDateValue(QDateTime(QDate(2024, 1, 5), QTime(7, 8, 9, 10)));
  EXPECT_EQ(ado::sqlite::DateStorageText(d), QStringLiteral("2024-01-05 07:08:09.010"));
  EXPECT_EQ(ado::sqlite::DateStorageText(vb::ToDateValue(QDate(2024, 1, 5))), QStringLiteral("2024-01-05 00:00:00"));
  struct Case {
    const char* text;
    bool valid;
  };
  // A missing time or missing seconds are accepted, and T may stand for the blank. A day that is
  // not in the calendar, an hour of 25 and the day-first form give an empty result.
  for (const Case c : {Case{"2024-01-05", true}, Case{"2024-01-05 07:08", true}, Case{"2024-01-05T07:08:09.5", true},
                       Case{"2024-02-30", false}, Case{"05/01/2024", false}, Case{"2024-01-05 25:00", false},
                       Case{"x", false}}) {
    EXPECT_EQ(ado::sqlite::ParseStoredDate(QString::fromUtf8(c.text)).has_value(), c.valid) << c.text;
  }
  // The digits after the point are a fraction of a second: .5 is 500 ms, not 5.
  EXPECT_EQ(vb::FromDateValue(*ado::sqlite::ParseStoredDate(QStringLiteral("2024-01-05T07:08:09.5"))),
            QDateTime(QDate(2024, 1, 5), QTime(7, 8, 9, 500)));
}

}  // namespace
