// The voucher key: cut from its stored text by position (short, padded and longer texts as the
// program reads them), made from the header boxes' three parts, and back to its text.
#include <gtest/gtest.h>

#include "voucher/engine/ClaveComprobante.h"

namespace {

using voucher::ClaveComprobante;

// The cut is at fixed widths, four characters, then eight, then one, and nothing is trimmed or
// padded. A text that ends early fills the parts it reaches: "0001000001" gives the branch "0001",
// the six-character number "000001" and no letter.
TEST(ClaveComprobante, TheTextIsCutByPositionAsItStands) {
  struct Caso {
    const char* texto;
    const char *sucursal, *numero, *letra;
    bool vacia;
  } casos[] = {
      {"000100000123A", "0001", "00000123", "A", false},
      {"000100000123AOT", "0001", "00000123", "A", false},  // the key followed by the origin's type
      {"000100000123", "0001", "00000123", "", false},       // no letter yet
      {"0001000001", "0001", "000001", "", false},
      {"0001", "0001", "", "", false},
      {"00", "00", "", "", false},
      {"", "", "", "", true},
      {" 001 0000123 A", " 001", " 0000123", " ", false},    // blanks are kept where they stand
      {"             ", "    ", "        ", " ", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const ClaveComprobante clave = ClaveComprobante::DeTexto(QString::fromLatin1(c.texto));
    EXPECT_EQ(clave.Sucursal(), QLatin1String(c.sucursal));
    EXPECT_EQ(clave.Numero(), QLatin1String(c.numero));
    EXPECT_EQ(clave.Letra(), QLatin1String(c.letra));
    // Joining the parts gives back at most 13 characters: "000100000123AOT" comes back as
    // "000100000123A".
    EXPECT_EQ(clave.Texto(), QString::fromLatin1(c.texto).left(13));
    // Blanks count as content here, so a text of 13 blanks is not empty; only the text without
    // characters is.
    EXPECT_EQ(clave.Vacia(), c.vacia);
  }
}

// Unlike the cut from a text, the constructor strips the blanks round each part, so parts made
// only of blanks leave an empty key.
TEST(ClaveComprobante, ThePartsLoseTheirBlanksAndJoinIntoTheText) {
  struct Caso {
    const char *sucursal, *numero, *letra, *texto;
    bool vacia;
  } casos[] = {
      {"0001", "00000123", "A", "000100000123A", false},
      {" 0001 ", "  00000123", "A  ", "000100000123A", false},
      {"0001", "00000123", "", "000100000123", false},
      {"0001", "", "", "0001", false},
      {"   ", " ", "", "", true},
      {"", "", "", "", true},
      {"\t0001", "00000123", "A", "\t000100000123A", false},  // only the blank is padding
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const ClaveComprobante clave(QString::fromLatin1(c.sucursal), QString::fromLatin1(c.numero),
                                 QString::fromLatin1(c.letra));
    EXPECT_EQ(clave.Texto(), QLatin1String(c.texto));
    EXPECT_EQ(clave.Vacia(), c.vacia);
  }
  // The key survives being written and cut again because its trimmed parts have the full widths 4,
  // 8 and 1.
  const ClaveComprobante clave(QStringLiteral("0002 "), QStringLiteral(" 00000045"), QStringLiteral(" B"));
  EXPECT_EQ(clave.Sucursal(), QLatin1String("0002"));
  EXPECT_EQ(clave.Numero(), QLatin1String("00000045"));
  EXPECT_EQ(clave.Letra(), QLatin1String("B"));
  const ClaveComprobante leida = ClaveComprobante::DeTexto(clave.Texto());
  EXPECT_EQ(leida.Sucursal(), clave.Sucursal());
  EXPECT_EQ(leida.Numero(), clave.Numero());
  EXPECT_EQ(leida.Letra(), clave.Letra());
  EXPECT_TRUE(ClaveComprobante().Vacia());
}

// The separators take the fifth and fourteenth positions, and a hyphen or a blank there gives the
// same parts. A text that ends before its second separator has no letter.
TEST(ClaveComprobante, TheSeparatedTextSkipsItsSeparators) {
  struct Caso {
    const char *texto, *sucursal, *numero, *letra;
  } casos[] = {
      {"0001-00000123-A", "0001", "00000123", "A"},
      {"0001 00000123 A", "0001", "00000123", "A"},
      {"0001-00000123", "0001", "00000123", ""},
      {"0001", "0001", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const ClaveComprobante clave = ClaveComprobante::DeTextoSeparado(QString::fromLatin1(c.texto));
    EXPECT_EQ(clave.Sucursal(), QLatin1String(c.sucursal));
    EXPECT_EQ(clave.Numero(), QLatin1String(c.numero));
    EXPECT_EQ(clave.Letra(), QLatin1String(c.letra));
  }
  // The cut gives "0001", " 0000123" and "A"; stripping the number's blank leaves a text of 12
  // characters. Cut again by position, that text would give the number "0000123A" and no letter.
  EXPECT_EQ(ClaveComprobante::DeTexto(QStringLiteral("0001 0000123A")).SinBlancos().Texto(), QLatin1String("00010000123A"));
}

}  // namespace
