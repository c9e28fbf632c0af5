// Text equality as the suite's text comparison sees it: letter case ignored, and the variant that
// trims blanks from both sides first.
#include <gtest/gtest.h>

#include "platform/vb/Strings.h"

namespace {

struct CasoIgual {
  const char* que;
  QString a;
  QString b;
  bool igual;           // vb::Igual
  bool igualSinBlancos;  // vb::IgualSinBlancos
};

TEST(Igual, CaseIgnoredBlanksCountUnlessTrimmed) {
  const std::vector<CasoIgual> casos = {
      {"same text", QStringLiteral("FC"), QStringLiteral("FC"), true, true},
      {"other case", QStringLiteral("fc"), QStringLiteral("FC"), true, true},
      {"accented letters of other case", QStringLiteral("ñandú"), QStringLiteral("ÑANDÚ"), true, true},
      {"other text", QStringLiteral("FC"), QStringLiteral("NC"), false, false},
      {"prefix only", QStringLiteral("FC"), QStringLiteral("FCE"), false, false},
      {"trailing blanks on the first", QStringLiteral("FC  "), QStringLiteral("fc"), false, true},
      {"leading blanks on the first", QStringLiteral("  FC"), QStringLiteral("fc"), false, true},
      {"blanks on the second", QStringLiteral("fc"), QStringLiteral(" FC "), false, true},
      {"blanks inside count", QStringLiteral("F C"), QStringLiteral("FC"), false, false},
      {"a tab is not a blank", QStringLiteral("FC\t"), QStringLiteral("FC"), false, false},
      {"blank against empty", QStringLiteral(" "), QString(), false, true},
      {"empty against empty", QString(), QString(), true, true},
      // Only A to Z fold among the ASCII characters, not the signs beside them.
      {"at sign and grave accent", QStringLiteral("A@"), QStringLiteral("a`"), false, false},
      {"brackets and braces", QStringLiteral("[X]"), QStringLiteral("{x}"), false, false},
      {"ASCII letters before an accented one", QStringLiteral("CODIGOÑ"), QStringLiteral("codigoñ"), true, true},
      {"ASCII letters differ before an accented one", QStringLiteral("CODIGOÑ"), QStringLiteral("codigañ"), false, false},
      // Characters beyond Latin-1 that fold to an ASCII letter.
      {"kelvin sign against k", QString(QChar(0x212A)) + QStringLiteral("G"), QStringLiteral("kg"), true, true},
      {"long s against s", QStringLiteral("RA") + QString(QChar(0x017F)), QStringLiteral("ras"), true, true},
  };
  for (const CasoIgual& c : casos) {
    SCOPED_TRACE(c.que);
    EXPECT_EQ(vb::Igual(c.a, c.b), c.igual);
    EXPECT_EQ(c.igual, c.a.compare(c.b, Qt::CaseInsensitive) == 0);  // as the string class compares
    EXPECT_EQ(vb::IgualSinBlancos(c.a, c.b), c.igualSinBlancos);
    // The Latin-1 forms of the second text give the same answers.
    const QByteArray latin1 = c.b.toLatin1();
    EXPECT_EQ(vb::Igual(c.a, latin1.constData()), c.igual);
    EXPECT_EQ(vb::Igual(c.a, QLatin1StringView(latin1)), c.igual);
    EXPECT_EQ(vb::IgualSinBlancos(c.a, latin1.constData()), c.igualSinBlancos);
    EXPECT_EQ(vb::IgualSinBlancos(c.a, QLatin1StringView(latin1)), c.igualSinBlancos);
  }
}

TEST(Igual, ALatinOneLiteralIsReadAsLatinOne) {
  // "\xd1" is Ñ in Latin-1 (as the suite's texts come).
  EXPECT_TRUE(vb::Igual(QStringLiteral("ñ"), "\xd1"));
  EXPECT_TRUE(vb::IgualSinBlancos(QStringLiteral(" ñ "), "\xd1"));
  EXPECT_FALSE(vb::Igual(QStringLiteral("ñ"), "n"));
}

}  // namespace
