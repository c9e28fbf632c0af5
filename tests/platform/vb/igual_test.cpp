// Text equality as the suite's text comparison sees it: letter case ignored, the variant that
// trims blanks from both sides first, the one that trims every kind of white space, and each of
// them against a list of texts.
#include <gtest/gtest.h>

#include "platform/vb/Strings.h"

namespace {

struct CasoIgual {
  const char* que;
  QString a;
  QString b;
  bool igual;           // vb::Igual
  bool igualSinBlancos;  // vb::IgualSinBlancos
  bool igualSinEspacios;  // vb::IgualSinEspacios
};

TEST(Igual, CaseIgnoredBlanksCountUnlessTrimmed) {
  const std::vector<CasoIgual> casos = {
      {"same text", QStringLiteral("FC"), QStringLiteral("FC"), true, true, true},
      {"other case", QStringLiteral("fc"), QStringLiteral("FC"), true, true, true},
      {"accented letters of other case", QStringLiteral("ñandú"), QStringLiteral("ÑANDÚ"), true, true, true},
      {"other text", QStringLiteral("FC"), QStringLiteral("NC"), false, false, false},
      {"prefix only", QStringLiteral("FC"), QStringLiteral("FCE"), false, false, false},
      {"trailing blanks on the first", QStringLiteral("FC  "), QStringLiteral("fc"), false, true, true},
      {"leading blanks on the first", QStringLiteral("  FC"), QStringLiteral("fc"), false, true, true},
      {"blanks on the second", QStringLiteral("fc"), QStringLiteral(" FC "), false, true, true},
      {"blanks inside count", QStringLiteral("F C"), QStringLiteral("FC"), false, false, false},
      {"a tab is not a blank", QStringLiteral("FC\t"), QStringLiteral("FC"), false, false, true},
      {"blank against empty", QStringLiteral(" "), QString(), false, true, true},
      {"empty against empty", QString(), QString(), true, true, true},
      // Only A to Z fold among the ASCII characters, not the signs beside them.
      {"at sign and grave accent", QStringLiteral("A@"), QStringLiteral("a`"), false, false, false},
      {"brackets and braces", QStringLiteral("[X]"), QStringLiteral("{x}"), false, false, false},
      {"ASCII letters before an accented one", QStringLiteral("CODIGOÑ"), QStringLiteral("codigoñ"), true, true, true},
      {"ASCII letters differ before an accented one", QStringLiteral("CODIGOÑ"), QStringLiteral("codigañ"), false, false, false},
      // Characters beyond Latin-1 that fold to an ASCII letter.
      {"kelvin sign against k", QString(QChar(0x212A)) + QStringLiteral("G"), QStringLiteral("kg"), true, true, true},
      {"long s against s", QStringLiteral("RA") + QString(QChar(0x017F)), QStringLiteral("ras"), true, true, true},
      // White space other than the blank is padding only to the last comparison.
      {"line break and tab at the ends", QStringLiteral("\tfc\r\n"), QStringLiteral("FC"), false, false, true},
      {"blanks and a tab on the second", QStringLiteral("fc"), QStringLiteral(" \tFC "), false, false, true},
      {"a tab inside counts", QStringLiteral("F\tC"), QStringLiteral("FC"), false, false, false},
  };
  for (const CasoIgual& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(vb::Igual(c.a, c.b), c.igual);
    EXPECT_EQ(c.igual, c.a.compare(c.b, Qt::CaseInsensitive) == 0);  // as the string class compares
    EXPECT_EQ(vb::IgualSinBlancos(c.a, c.b), c.igualSinBlancos);
    EXPECT_EQ(vb::IgualSinEspacios(c.a, c.b), c.igualSinEspacios);
    // The Latin-1 forms of the second text give the same answers.
    const QByteArray latin1 = c.b.toLatin1();
    EXPECT_EQ(vb::Igual(c.a, latin1.constData()), c.igual);
    EXPECT_EQ(vb::Igual(c.a, QLatin1StringView(latin1)), c.igual);
    EXPECT_EQ(vb::IgualSinBlancos(c.a, latin1.constData()), c.igualSinBlancos);
    EXPECT_EQ(vb::IgualSinBlancos(c.a, QLatin1StringView(latin1)), c.igualSinBlancos);
    EXPECT_EQ(vb::IgualSinEspacios(c.a, latin1.constData()), c.igualSinEspacios);
    // Against a list: the one text, or that text among others that do not match.
    EXPECT_EQ(vb::IgualAAlguno(c.a, {"\x01", latin1.constData()}), c.igual);
    EXPECT_EQ(vb::IgualAAlgunoSinBlancos(c.a, {latin1.constData(), "\x01"}), c.igualSinBlancos);
    EXPECT_EQ(vb::IgualAAlgunoSinEspacios(c.a, {"\x01", latin1.constData(), "\x02"}), c.igualSinEspacios);
  }
}

TEST(Igual, ALatinOneLiteralIsReadAsLatinOne) {
  // "\xd1" is Ñ in Latin-1 (as the suite's texts come).
  EXPECT_TRUE(vb::Igual(QStringLiteral("ñ"), "\xd1"));
  EXPECT_TRUE(vb::IgualSinBlancos(QStringLiteral(" ñ "), "\xd1"));
  EXPECT_FALSE(vb::Igual(QStringLiteral("ñ"), "n"));
  EXPECT_TRUE(vb::IgualSinEspacios(QStringLiteral("\tñ\n"), "\xd1"));
}

TEST(Igual, AnEmptyListHoldsNoText) {
  EXPECT_FALSE(vb::IgualAAlguno(QString(), {}));
  EXPECT_FALSE(vb::IgualAAlgunoSinBlancos(QStringLiteral(" "), {}));
  EXPECT_FALSE(vb::IgualAAlgunoSinEspacios(QStringLiteral("\t"), {}));
}

}  // namespace
