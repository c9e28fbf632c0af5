// SQL literals of DB_Dll.SQLValue and the field-type predicates.
#include <gtest/gtest.h>

#include "Entorno.h"
#include "data/DB_Dll.h"
#include "platform/vb/Regional.h"

namespace {

using data::DB_Dll;

struct CasoLiteral {
  const char* nombre;
  vb::Variant valor;
  QString marca;
  QString literal;
};

vb::Variant Fecha(int a, int m, int d, int h = 0, int min = 0, int s = 0) {
  return vb::Variant(QDateTime(QDate(a, m, d), QTime(h, min, s)));
}

TEST(SQLValue, BuildsTheLiteralOfEveryValueAndMark) {
  const std::vector<CasoLiteral> casos = {
      {"text", vb::Variant("ABC"), "'", "'ABC'"},
      {"apostrophe doubled", vb::Variant("O'Hara"), "'", "'O''Hara'"},
      {"only apostrophes", vb::Variant("''"), "'", "''''''"},
      {"apostrophes at both ends and accents", vb::Variant(QString::fromUtf8("'Peña's'")), "'", QString::fromUtf8("'''Peña''s'''")},
      {"null as text", vb::Variant::Null(), "'", "NULL"},
      {"null as number", vb::Variant::Null(), "@", "0"},
      {"null with empty mark", vb::Variant::Null(), "", "NULL"},
      {"null with another mark", vb::Variant::Null(), "#", "NULL"},
      {"empty as text", vb::Variant(), "'", "''"},
      {"empty as number", vb::Variant(), "@", "0"},
      {"double", vb::Variant(1234.5), "@", "1234.5"},
      {"money", vb::Variant(vb::Currency::FromRaw(-2500)), "@", "-0.25"},
      {"integer", vb::Variant(3), "@", "3"},
      {"integer with empty mark", vb::Variant(15), "", "15"},
      {"text with empty mark stays bare", vb::Variant("ABC"), "", "ABC"},
      {"text with another mark stays bare", vb::Variant("ABC"), "x", "ABC"},
      {"a blank around a mark counts", vb::Variant("ABC"), " '", "ABC"},
      {"more than four decimals rounded half to even", vb::Variant(2.00005), "@", "2"},
      {"four decimals kept", vb::Variant(0.1234), "@", "0.1234"},
      {"number text with decimal comma", vb::Variant("12,50"), "@", "12.5"},
      {"number text with grouping", vb::Variant("1.234.567,89"), "@", "1234567.89"},
      {"number text with a point", vb::Variant("12.50"), "@", "12.5"},
      {"text that is no number", vb::Variant("abc"), "@", "0"},
      {"hostile text is only a quoted value", vb::Variant("x'); DROP TABLE T;--"), "'",
       "'x''); DROP TABLE T;--'"},
      {"hostile text as a number is a number", vb::Variant("1; DROP TABLE T"), "@", "0"},
      {"date as text in the short date form", Fecha(2026, 12, 17), "'", "'17/12/2026'"},
      {"date and time", Fecha(2026, 12, 17, 18, 5, 3), "'", "'17/12/2026 18:05:03'"},
      {"double as text uses the regional comma", vb::Variant(1.5), "'", "'1,5'"},
  };
  DB_Dll db;
  for (const CasoLiteral& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(db.SQLValue(c.valor, c.marca), c.literal);
    EXPECT_EQ(db.SQLValue2(c.valor, c.marca), c.literal) << "SQLValue2 is the same operation";
  }
  EXPECT_EQ(db.SQLValue(vb::Variant("ABC")), "'ABC'") << "the default mark quotes";
}

TEST(SQLValue, NumbersNeverCarryACommaWhateverTheRegionalSettings) {
  DB_Dll db;
  for (const vb::RegionalSettings& rs : {vb::RegionalSettings::EsAr(), vb::RegionalSettings::EnUs()}) {
    vb::ScopedRegional regional(rs);
    for (double v : {1234567.125, -0.5, 1e-4, 99999.99995}) {
      const QString literal = db.SQLValue(vb::Variant(v), QStringLiteral("@"));
      SCOPED_TRACE(literal.toStdString());
      EXPECT_FALSE(literal.contains(QLatin1Char(',')));
      const qsizetype punto = literal.indexOf(QLatin1Char('.'));
      if (punto >= 0) {
        EXPECT_LE(literal.size() - punto - 1, 4);
      }
    }
  }
}

TEST(SQLValue, AnAmountBeyondTheMoneyRangeIsRefused) {
  DB_Dll db;
  EXPECT_THROW(db.SQLValue(vb::Variant(1e20), QStringLiteral("@")), vb::VbError);
}

// A NUL would end the statement's text on PostgreSQL (and the rest of it would be lost): the
// literal builder refuses it, whatever the mark and wherever the NUL stands.
TEST(SQLValue, ATextWithANulCharacterIsRefused) {
  DB_Dll db;
  for (const QString& texto : {QStringLiteral("a") + QChar(u'\0') + QStringLiteral("'); DROP TABLE T; --"),
                               QString(QChar(u'\0')), QStringLiteral("fin") + QChar(u'\0')}) {
    for (const QString& marca : {QStringLiteral("'"), QString(), QStringLiteral("#")}) {
      try {
        db.SQLValue(vb::Variant(texto), marca);
        ADD_FAILURE() << "accepted with the mark [" << marca.toStdString() << "]";
      } catch (const vb::VbError& e) {
        EXPECT_EQ(e.Number(), 5);
        EXPECT_TRUE(e.Description().contains("caracter nulo")) << e.Description().toStdString();
      }
      EXPECT_THROW(db.SQLValue2(vb::Variant(texto), marca), vb::VbError);
    }
  }
  EXPECT_EQ(db.SQLValue(vb::Variant(QStringLiteral("sin nulo"))), "'sin nulo'");
}

struct CasoTipo {
  int tipo;
  bool fecha, texto, numero, moneda, logico;
};

TEST(TiposDeCampo, EachPredicateHoldsForItsTypesOnly) {
  const std::vector<CasoTipo> casos = {
      {7, true, false, false, false, false},    {64, true, false, false, false, false},
      {133, true, false, false, false, false},  {134, true, false, false, false, false},
      {135, true, false, false, false, false},  {137, true, false, false, false, false},
      {8, false, true, false, false, false},    {129, false, true, false, false, false},
      {130, false, true, false, false, false},  {200, false, true, false, false, false},
      {201, false, true, false, false, false},  {202, false, true, false, false, false},
      {203, false, true, false, false, false},  {2, false, false, true, false, false},
      {3, false, false, true, false, false},    {4, false, false, true, false, false},
      {5, false, false, true, false, false},    {14, false, false, true, false, false},
      {16, false, false, true, false, false},   {17, false, false, true, false, false},
      {18, false, false, true, false, false},   {19, false, false, true, false, false},
      {20, false, false, true, false, false},   {21, false, false, true, false, false},
      {131, false, false, true, false, false},  {6, false, false, false, true, false},
      {11, false, false, false, false, true},   {139, false, false, false, false, false},
      {72, false, false, false, false, false},  {12, false, false, false, false, false},
      {128, false, false, false, false, false}, {204, false, false, false, false, false},
      {205, false, false, false, false, false}, {0, false, false, false, false, false},
  };
  for (const CasoTipo& c : casos) {
    SCOPED_TRACE(c.tipo);
    EXPECT_EQ(DB_Dll::adodate(c.tipo), c.fecha);
    EXPECT_EQ(DB_Dll::ADOText(c.tipo), c.texto);
    EXPECT_EQ(DB_Dll::ADONumeric(c.tipo), c.numero);
    EXPECT_EQ(DB_Dll::ADOCurrency(c.tipo), c.moneda);
    EXPECT_EQ(DB_Dll::ADOBoolean(c.tipo), c.logico);
    EXPECT_EQ(DB_Dll::ADOComilla(c.tipo), (c.fecha || c.texto) ? QStringLiteral("'") : QString());
  }
}

TEST(Proveedores, TheFixedProviderNames) {
  EXPECT_EQ(DB_Dll::pSQLOLEDB(), "SQLOLEDB");
  EXPECT_EQ(DB_Dll::pJETOLEDB40(), "Microsoft.Jet.OLEDB.4.0");
  EXPECT_EQ(DB_Dll::pJETOLEDB35(), "Microsoft.Jet.OLEDB.3.51");
}

}  // namespace
