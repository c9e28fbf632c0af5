// The library's value conversions, each against a table of cases: the one code form, widths,
// character removal, amounts read back from every text the program writes, field values, lists.
#include <gmock/gmock.h>

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <random>

#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Regional.h"

// Runs the library's conversions of codes, texts, amounts and lists over tables, passing each row
// through the several names of one operation so that they cannot drift apart. Amounts are given
// raw, in ten-thousandths: 12345600 is 1234.56. Expected texts with a decimal comma rely on the
// regional settings in force by default, and a block that needs the decimal point changes them
// only within its own scope. The tests share no other state and need no order.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using util::kAnchoCodigo;

QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }

// One row serves two operations with different results: the stored form, which may be shorter than
// ancho, and the form filled up to it. A zero or negative ancho asks for the default width.
struct CasoCodigo {
  QString codigo;
  int ancho;
  QString esperado;
};

TEST(CodigoSQL, OneFormForEveryKindOfCode) {
  // Only a text made wholly of digits, once trimmed, is right-aligned; leading zeros stay, so "01"
  // and "1" remain different codes. Other codes lose their outer blanks and get no padding: "FC  "
  // becomes "FC". "-1" and "1 2" do not count as digits. A text in quotes is left untouched, outer
  // blanks included, and a blank code gives an empty text at any width.
  const std::vector<CasoCodigo> casos = {
      {"1", 4, "   1"},
      {"   1", 4, "   1"},
      {" 1 ", 4, "   1"},
      {"01", 4, "  01"},
      {"1234", 4, "1234"},
      {"12345", 4, "12345"},  // longer than the width: kept whole
      {"123", 25, Blancos(22) + "123"},
      {"1", 0, "   1"},   // no width: the default (4)
      {"2", -3, "   2"},
      {"", 4, ""},
      {"    ", 25, ""},
      {"FC", 4, "FC"},
      {"FC  ", 4, "FC"},
      {"RMS", 4, "RMS"},
      {"TKFC", 4, "TKFC"},
      {"NP", 4, "NP"},
      {"OC", 4, "OC"},
      {"A1", 4, "A1"},
      {"1 2", 4, "1 2"},
      {"-1", 4, "-1"},
      {"ELDELGRID", 25, "ELDELGRID"},
      {"'FC'", 4, "'FC'"},
      {" 'FC' ", 4, " 'FC' "},
      {"''", 4, "''"},
      {"NULL", 4, "NULL"},
      {"null", 25, "null"},
      {"'abc", 4, "'abc"},
      {"ABCDEFGHIJ", 4, "ABCDEFGHIJ"},
  };
  for (const CasoCodigo& c : casos) {
    SCOPED_TRACE(c.codigo.toStdString() + " at " + std::to_string(c.ancho));
    const QString forma = util::CodigoSQL(c.codigo, c.ancho);
    EXPECT_EQ(forma, c.esperado);
    // The stored form of a stored form is itself.
    EXPECT_EQ(util::CodigoSQL(forma, c.ancho), forma);
    // Every name of the operation gives the same form.
    EXPECT_EQ(util::ConversorValores::FormatoCodigo(c.codigo, c.ancho), forma);
    EXPECT_EQ(util::UtilGeneral::AlineaCodigo(c.codigo, c.ancho), forma);
    // The code made exactly wide is the same code up to blanks on the right.
    const QString ancho = util::AjustaAncho(c.codigo, c.ancho);
    // The wide form must begin with the stored one, and what follows it may only be blanks.
    EXPECT_EQ(ancho.left(forma.size()), forma);
    EXPECT_EQ(ancho.mid(forma.size()).trimmed(), QString());
    // A code longer than the width is not cut, so the larger of the two sizes counts. A width of
    // zero or less adds nothing here: "2" at -3 keeps the 4 characters of its default form.
    EXPECT_EQ(ancho.size(), std::max<qsizetype>(forma.size(), c.ancho > 0 ? c.ancho : 0));
  }
  EXPECT_EQ(util::CodigoSQL(QStringLiteral("7")), QStringLiteral("   7"));
  EXPECT_EQ(kAnchoCodigo, 4);
}

TEST(CodigoSQL, NumbersAtWidth25KeepTheWidthAndOrderByValue) {
  // The longest value has 12 digits, so all of them leave blanks on the left at width 25.
  const std::vector<long long> valores = {1, 9, 10, 99, 100, 1234, 99999, 123456789012LL, 7};
  std::vector<QString> formas;
  for (long long v : valores) {
    const QString f = util::CodigoSQL(QString::number(v), 25);
    EXPECT_EQ(f.size(), 25);
    EXPECT_TRUE(f.startsWith(QLatin1Char(' ')));
    formas.push_back(f);
  }
  std::vector<long long> porValor = valores;
  std::sort(porValor.begin(), porValor.end());
  // Here texts are sorted as texts and compared with numbers sorted as numbers. They agree because
  // a blank sorts before the digits: right-aligned, 9 comes before 10, whereas plain "10" would
  // come before "9".
  std::sort(formas.begin(), formas.end());
  for (std::size_t i = 0; i < formas.size(); ++i) EXPECT_EQ(formas[i].trimmed().toLongLong(), porValor[i]);
}

TEST(AjustaAncho, CodesExactlyWide) {
  // Digits are filled on the left and other codes on the right. " NCPE " is trimmed first and then
  // fits its 4 places exactly, while "12345" is left whole.
  const std::vector<CasoCodigo> casos = {
      {"1", 4, "   1"}, {"FC", 4, "FC  "}, {"TKFC", 4, "TKFC"}, {"", 4, "    "}, {"12345", 4, "12345"},
      {" NCPE ", 4, "NCPE"}, {"3", 1, "3"},
  };
  for (const CasoCodigo& c : casos) {
    SCOPED_TRACE(c.codigo.toStdString());
    EXPECT_EQ(util::AjustaAncho(c.codigo, c.ancho), c.esperado);
    EXPECT_EQ(util::UtilValores::AjustaAncho(c.codigo, c.ancho), c.esperado);
  }
}

TEST(Anchos, FixedAtMostAndAligned) {
  struct Caso {
    QString texto;
    int ancho;
    QString exacto, recortado, derecha;
  };
  // The three results follow different rules: exacto cuts or fills to the width, recortado only
  // cuts, and derecha only fills on the left. With a width of zero or less the first two are
  // empty, but derecha still returns the whole text.
  const std::vector<Caso> casos = {
      {"abc", 5, "abc  ", "abc", "  abc"},
      {"abcdef", 3, "abc", "abc", "abcdef"},  // right alignment never cuts
      {"", 2, "  ", "", "  "},
      {"xy", 2, "xy", "xy", "xy"},
      {"x", 0, "", "", "x"},
      {"x", -1, "", "", "x"},
      {"1234,50", 10, "1234,50   ", "1234,50", "   1234,50"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto.toStdString() + " at " + std::to_string(c.ancho));
    EXPECT_EQ(util::TextoAncho(c.texto, c.ancho), c.exacto);
    EXPECT_EQ(util::ConversorValores::AjustaTexto(c.texto, c.ancho), c.exacto);
    EXPECT_EQ(util::ConversorValores::TextoAnchoFijo(c.texto, c.ancho), c.exacto);
    EXPECT_EQ(util::UtilValores::AlineaIzquierda(c.texto, c.ancho), c.exacto);
    EXPECT_EQ(util::Alinea(c.texto, c.ancho, util::Lado::Izquierda), c.exacto);
    EXPECT_EQ(util::RecortaTexto(c.texto, c.ancho), c.recortado);
    EXPECT_EQ(util::UtilGeneral::CortaTexto(c.texto, c.ancho), c.recortado);
    EXPECT_EQ(util::AlineaDerecha(c.texto, c.ancho), c.derecha);
    EXPECT_EQ(util::ConversorValores::ImporteAncho(c.texto, c.ancho), c.derecha);
    EXPECT_EQ(util::Alinea(c.texto, c.ancho, util::Lado::Derecha), c.derecha);
  }
  // A search-list line: description in exactly 200, the code right-aligned in the last 25.
  const QString linea = util::TextoAncho(QStringLiteral("Tornillo"), 200) + util::AlineaDerecha(QStringLiteral("123"), 25);
  // Because the first part is exactly 200 wide, the code can be taken back from place 200 whatever
  // the length of the description.
  EXPECT_EQ(linea.size(), 225);
  EXPECT_EQ(linea.mid(200).trimmed(), QStringLiteral("123"));
}

TEST(Textos, RemovalReplacementWordsAndCleanUp) {
  const QString c255 = QString(QChar(0x00FF));
  // A string holding the zero character has length 1 and is not empty, so it can be searched for
  // and removed like any other character.
  const QString c0 = QString(QChar(0));
  struct Quita {
    QString texto;
    QStringList caracteres;
    QString esperado;
  };
  // An empty text in the list removes nothing, and each character given is removed wherever it
  // appears, so "aaa" without "a" ends empty.
  const std::vector<Quita> quitas = {
      {"O'Brien's", {"'"}, "OBriens"},
      {"20-12345678/9.", {"-", "/", "."}, "20123456789"},
      {"V_MA" + c255 + "ART" + c0 + "|x", {c255, c0, "|", "x"}, "V_MAART"},
      {"abc", {""}, "abc"},
      {"aaa", {"a"}, ""},
      {"", {"a"}, ""},
  };
  for (const Quita& q : quitas) {
    SCOPED_TRACE(q.texto.toStdString());
    // Four empty texts are added so that c[0] to c[3] exist even for a row with a single
    // character.
    const QStringList c = q.caracteres + QStringList(4, QString());
    EXPECT_EQ(util::QuitaCaracteres(q.texto, c[0], c[1], c[2], c[3]), q.esperado);
    if (q.caracteres.size() == 1) {
      EXPECT_EQ(util::UtilGeneral::QuitaCaracter(q.texto, c[0]), q.esperado);
    }
    // This name takes three characters at most; the row with four would keep its final "x" here,
    // so it is left out.
    if (q.caracteres.size() <= 3) {
      EXPECT_EQ(util::UtilValores::QuitaCaracteres(q.texto, c[0], c[1], c[2]), q.esperado);
    }
  }

  struct Reemplazo {
    QString texto, buscar, por, esperado;
  };
  // All occurrences are replaced, and an empty replacement deletes them. An empty search text
  // changes nothing, instead of matching between the letters.
  const std::vector<Reemplazo> reemplazos = {
      {"*tor*nillo", "*", "%", "%tor%nillo"},
      {"SELECT * FROM V_MA_ARTICULOS", "V_MA_ARTICULOS", "SS_V_MA_ARTICULOS", "SELECT * FROM SS_V_MA_ARTICULOS"},
      {"ABC", "b", "x", "ABC"},  // letter case counts
      {"abc", "", "x", "abc"},
      {"a=b=c", "=", "", "abc"},
  };
  for (const Reemplazo& r : reemplazos) {
    SCOPED_TRACE(r.texto.toStdString());
    EXPECT_EQ(util::UtilGeneral::ReemplazaTexto(r.texto, r.buscar, r.por), r.esperado);
  }

  // Only spaces separate words: a run of them counts once, and the tab in "a\tb" does not divide
  // it.
  const std::vector<std::pair<QString, int>> palabras = {
      {"", 0}, {"   ", 0}, {"LEN", 1}, {"Select TOP 1 * from", 5}, {"  a   b  ", 2}, {"a\tb", 1},
  };
  for (const auto& [texto, n] : palabras) EXPECT_EQ(util::UtilGeneral::CantidadPalabras(texto), n) << texto.toStdString();

  // A CR LF pair ends as one blank, and so does a zero character; what is then blank at either end
  // is dropped. The apostrophe becomes an acute accent, U+00B4, so the result contains no quote.
  const std::vector<std::pair<QString, QString>> depurados = {
      {"linea 1\r\nlinea 2", "linea 1 linea 2"},
      {" \r\n \t \r\n ", ""},
      {"\nABC123", "ABC123"},
      {"D'Angelo", QStringLiteral("D\u00B4Angelo")},
      {QStringLiteral("x") + c0 + "y", "x y"},
      {"sin cambios", "sin cambios"},
  };
  for (const auto& [texto, esperado] : depurados) {
    SCOPED_TRACE(texto.toStdString());
    EXPECT_EQ(util::ConversorValores::DepuraTexto(texto), esperado);
    EXPECT_EQ(util::UtilValores::DepuraTexto(texto), esperado);
    EXPECT_FALSE(util::DepuraTexto(texto).contains(QLatin1Char('\'')));
  }

  // The text ends at its first zero character, and blanks before that point are dropped: "ab ",
  // zero, " zz" gives "ab". Leading blanks stay.
  const std::vector<std::pair<QString, QString>> rellenos = {
      {"COM1   ", "COM1"}, {"abc" + c0 + c0, "abc"}, {"  a  ", "  a"}, {"ab " + c0 + " zz", "ab"}, {"", ""},
  };
  for (const auto& [texto, esperado] : rellenos) EXPECT_EQ(util::UtilValores::QuitaRelleno(texto), esperado);

  // The outer quotes go, doubled ones inside become single, and blanks are trimmed: "'D''X'" gives
  // "D'X". A text that is not a complete literal, such as a lone quote, comes back as it was.
  const std::vector<std::pair<QString, QString>> literales = {
      {"'OC'", "OC"}, {" 'OC' ", "OC"}, {"'D''X'", "D'X"}, {"OC", "OC"}, {"' FC '", "FC"}, {"'", "'"},
  };
  for (const auto& [literal, codigo] : literales) EXPECT_EQ(util::CodigoDeLiteral(literal), codigo) << literal.toStdString();
}

struct CasoImporte {
  QString texto;
  std::int64_t diezmilesimos;
};

TEST(Importes, EveryAcceptedFormReadsItsAmount) {
  // A lone separator is the decimal one, comma or point alike. With both kinds present, the last
  // one marks the decimals: "1,234.56" is 1234.56. A repeated separator groups thousands, and the
  // size of the groups is not checked, so "1,2,3.4" reads as 123.4. In "1.2.3,4,5" both kinds
  // repeat, and the text is not an amount. Digits beyond the fourth decimal are rounded: 0,00015
  // is 1.5 ten-thousandths and gives 2, and 0,00025 is 2.5 and also gives 2.
  const std::vector<CasoImporte> casos = {
      {"1.234,56", 12345600},
      {"1234,56", 12345600},
      {"-12,5", -125000},
      {"1234.56", 12345600},
      {"1,234.56", 12345600},
      {"1.234.567", 12345670000},
      {"1.234.567,891", 12345678910},
      {"$ 12,50", 125000},
      {"-$1,5", -15000},
      {"- 3", -30000},
      {"+3", 30000},
      {"  7  ", 70000},
      {",5", 5000},
      {"5,", 50000},
      {"0,00005", 0},  // half to even at the fourth decimal
      {"0,00015", 2},
      {"0,00025", 2},
      {"0,12345678", 1235},
      {"1,2,3.4", 1234000},
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"12abc", 0},
      {"1 234", 0},
      {"1.2.3,4,5", 0},
      {"-", 0},
      {"$", 0},
      {"--1", 0},
  };
  for (const CasoImporte& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    const vb::Currency esperado = vb::Currency::FromRaw(c.diezmilesimos);
    // An unreadable text gives 0 and raises nothing, and it is refused as a whole: "12abc" is 0,
    // not 12. A caller that must tell a bad text from a true zero needs another test, such as
    // EsNumero.
    EXPECT_EQ(util::TextoAImporte(c.texto), esperado);
    EXPECT_EQ(util::ConversorValores::ValorMoneda(c.texto), esperado);
    EXPECT_EQ(util::UtilGeneral::ValorNumerico(c.texto), esperado);
    EXPECT_EQ(util::UtilValores::ImporteDeTexto(c.texto), esperado);
  }
}

TEST(Importes, TextsThatTheProgramWritesReadBack) {
  // The raw values include the smallest step, 0.0001, a whole million, and a negative amount with
  // 14 digits.
  const std::vector<std::int64_t> valores = {0, 1, 5000, 12345600, -125000, 10000000000, -99999999999999, 12340000, 7};
  const QLocale esAr(QLocale::Spanish, QLocale::Argentina);
  const QLocale enUs(QLocale::English, QLocale::UnitedStates);
  for (std::int64_t raw : valores) {
    const vb::Currency v = vb::Currency::FromRaw(raw);
    SCOPED_TRACE(v.ToInvariantText().toStdString());
    std::vector<QString> textos = {vb::CurrencyToText(v), vb::CStr(vb::Variant(v)), v.ToInvariantText()};
    {
      // Only the writing happens under these settings. The text is read back after the block has
      // ended, so a point has to be understood while the comma is in force.
      vb::ScopedRegional us(vb::RegionalSettings::EnUs());
      textos.push_back(vb::CurrencyToText(v));
    }
    // With thousands separators and four decimals, as the totals show amounts.
    textos.push_back(esAr.toString(v.ToDouble(), 'f', 4));
    // Passing through a double loses nothing here, because the longest amount has 14 digits and a
    // double keeps 15.
    textos.push_back(enUs.toString(v.ToDouble(), 'f', 4));
    for (const QString& t : textos) EXPECT_EQ(util::TextoAImporte(t), v) << t.toStdString();
  }
}

TEST(Importes, BeyondTheMoneyRangeRaisesOverflow) {
  try {
    util::TextoAImporte(QStringLiteral("99999999999999999999"));
    FAIL() << "no error";
  } catch (const vb::VbError& e) {
    // A readable amount that does not fit is an error, unlike an unreadable one, which gives 0.
    EXPECT_EQ(e.Number(), vb::ErrOverflow);
  }
}

TEST(Numeros, DoublesWholeNumbersAndTheNumericTest) {
  struct Caso {
    QString texto;
    double numero;
    int entero;
    bool esNumero;
  };
  // Halves round to the even neighbour: 1,5 and 2,5 both give 2, 3,5 gives 4, and -2,5 gives -2.
  // Blank and unreadable texts give 0 with esNumero false, which sets them apart from a written
  // "0".
  const std::vector<Caso> casos = {
      {"21", 21, 21, true},         {"10,5", 10.5, 10, true},   {"1.5", 1.5, 2, true},
      {"2,5", 2.5, 2, true},        {"3,5", 3.5, 4, true},      {"-2,5", -2.5, -2, true},
      {"1.234,56", 1234.56, 1235, true}, {"", 0, 0, false},     {"x", 0, 0, false},
      {"  ", 0, 0, false},          {"0", 0, 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    EXPECT_DOUBLE_EQ(util::TextoANumero(c.texto), c.numero);
    EXPECT_DOUBLE_EQ(util::ConversorValores::ValorDoble(c.texto), c.numero);
    EXPECT_FLOAT_EQ(util::TextoASimple(c.texto), static_cast<float>(c.numero));
    EXPECT_EQ(util::UtilValores::EnteroDeTexto(c.texto), c.entero);
    EXPECT_EQ(util::EsNumero(c.texto), c.esNumero);
  }
  // Eleven nines do not fit a 32-bit integer, so the conversion raises instead of wrapping around.
  EXPECT_THROW(util::TextoAEntero(QStringLiteral("99999999999")), vb::VbError);
}

// The plain texts the program writes (a minus, digits, one "," or "."), read without building
// texts, against the invariant decimal read as a Money and as a double: every length of whole
// digits and decimals around the limits of that reading (14 whole digits, 4 decimals, 2^53).
TEST(Numeros, PlainTextsReadAsTheirInvariantDecimal) {
  // The fixed seed makes each run read the same texts. The standard defines this generator's
  // sequence, and digits are taken with a remainder instead of a library distribution, so it is
  // the same on other platforms too.
  std::mt19937 azar(20240115);
  // A length of 0 gives an empty text, which is how forms such as ",5" and "5," come about.
  auto cifras = [&](int n) {
    QString t;
    for (int i = 0; i < n; ++i) t += QChar(u'0' + static_cast<char16_t>(azar() % 10));
    return t;
  };
  // 9007199254740993 is 2^53 + 1, the first whole number that a double cannot hold. The nines fill
  // exactly 14 digits, and "00" has a leading zero.
  std::vector<QString> enteros = {QStringLiteral("9007199254740993"), QStringLiteral("900719925474099"),
                                  QStringLiteral("99999999999999"), QStringLiteral("0"), QStringLiteral("00")};
  // "00005" and "00015" fall exactly halfway at the fourth decimal, where rounding to even shows.
  std::vector<QString> decimales = {QStringLiteral("0000"), QStringLiteral("9999"), QStringLiteral("00005"),
                                    QStringLiteral("00015"), QStringLiteral("5")};
  for (int n = 0; n <= 17; ++n) {
    for (int k = 0; k < 6; ++k) enteros.push_back(cifras(n));
  }
  for (int n = 0; n <= 6; ++n) {
    for (int k = 0; k < 3; ++k) decimales.push_back(cifras(n));
  }
  for (const QString& entero : enteros) {
    for (const QString& decimal : decimales) {
      for (const char* signo : {"", "-"}) {
        for (const char* separador : {",", ".", ""}) {
          // With no separator the decimals would merge into the whole part, and the expected value
          // would be that of another number.
          if (*separador == '\0' && !decimal.isEmpty()) continue;
          // With no digits on either side only a sign or a separator is left, which is not a
          // number.
          if (entero.isEmpty() && decimal.isEmpty()) continue;
          const QString texto = QLatin1String(signo) + entero + QLatin1String(separador) + decimal;
          // The reference text always has a whole part and a point: ",5" is compared with "0.5",
          // and "5," with "5".
          QString invariante = QLatin1String(signo) + (entero.isEmpty() ? QStringLiteral("0") : entero);
          if (!decimal.isEmpty()) invariante += QLatin1Char('.') + decimal;
          SCOPED_TRACE(texto.toStdString());
          bool desborda = false;
          vb::Currency importe;
          try {
            // This reading is the yardstick. If it overflows, the library must raise for the same
            // text; otherwise both must give the same amount. The error is caught here so that one
            // large number does not end the loops.
            importe = vb::Currency::FromInvariantText(invariante);
          } catch (const vb::VbError&) {
            desborda = true;
          }
          if (desborda) {
            EXPECT_THROW(util::TextoAImporte(texto), vb::VbError);
          } else {
            EXPECT_EQ(util::TextoAImporte(texto), importe);
          }
          const double numero = invariante.toDouble();
          const double leido = util::TextoANumero(texto);
          // Exact equality is meant: the quick reading must give the same double as the full
          // conversion, down to the last bit.
          EXPECT_EQ(leido, numero);
          // Zero and minus zero compare equal, so the sign of "-0" needs a check of its own.
          EXPECT_EQ(std::signbit(leido), std::signbit(numero));
        }
      }
    }
  }
}

TEST(Numeros, ValuesConvertDirectly) {
  struct Caso {
    vb::Variant valor;
    std::int64_t importe;
    double numero;
  };
  // Null and Empty both count as 0, and True is -1, as in Visual Basic. A text value follows the
  // rules for typed amounts, so "1.234,5" is 1234.5.
  const std::vector<Caso> casos = {
      {vb::Variant::Null(), 0, 0},
      {vb::Variant(), 0, 0},
      {vb::Variant(vb::Currency::FromRaw(12345)), 12345, 1.2345},
      {vb::Variant(1.5), 15000, 1.5},
      {vb::Variant(3), 30000, 3},
      {vb::Variant(std::int16_t(-2)), -20000, -2},
      {vb::Variant(QStringLiteral("1.234,5")), 12345000, 1234.5},
      {vb::Variant(true), -10000, -1},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(util::TextoAImporte(c.valor), vb::Currency::FromRaw(c.importe));
    EXPECT_DOUBLE_EQ(util::TextoANumero(c.valor), c.numero);
  }
}

// Stand-ins for a recordset field: one with a value, one without a current record.
struct CampoConValor {
  vb::Variant v;
  vb::Variant Value() const { return v; }
};
struct CampoSinRegistro {
  // Reading this field always raises 3021, so a helper that takes the field itself must catch the
  // error to answer with an empty value.
  vb::Variant Value() const { vb::Raise(3021, QStringLiteral("Field")); }
};

TEST(Campos, NullReadsAsEmptyTextAndNeverComesBack) {
  struct Caso {
    vb::Variant valor;
    QString texto;
  };
  // Texts keep their outer blanks, and numbers are written with the decimal comma.
  const std::vector<Caso> casos = {
      {vb::Variant::Null(), ""},
      {vb::Variant(), ""},
      {vb::Variant(QStringLiteral("  abc ")), "  abc "},
      {vb::Variant(1234.5), "1234,5"},
      {vb::Variant(vb::Currency::FromRaw(12345600)), "1234,56"},
      {vb::Variant(7), "7"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    EXPECT_EQ(util::TextoCampo(c.valor), c.texto);
    EXPECT_EQ(util::UtilGeneral::TextoCampo(c.valor), c.texto);
    EXPECT_EQ(util::UtilValores::TextoCampo(c.valor), c.texto);
    EXPECT_EQ(util::ConversorValores::NoNulo(c.valor), c.texto);
    const vb::Variant v = util::ConversorValores::ValorCampo(c.valor);
    EXPECT_FALSE(v.IsNull());
    // Null turns into Empty, and any other value comes back with its type and content unchanged.
    if (c.valor.IsNull()) {
      EXPECT_TRUE(v.IsEmpty());
    } else {
      EXPECT_TRUE(v.SameAs(c.valor));
    }
  }
  // These calls pass the field object instead of its value, which lets the helper do the reading
  // and deal with the error of a missing record.
  EXPECT_TRUE(util::ValorCampo(CampoConValor{vb::Variant::Null()}).IsEmpty());
  EXPECT_TRUE(util::ValorCampo(CampoConValor{vb::Variant(5)}).SameAs(vb::Variant(5)));
  EXPECT_TRUE(util::ValorCampo(CampoSinRegistro{}).IsEmpty());
  EXPECT_EQ(util::TextoCampo(CampoSinRegistro{}), QString());
  EXPECT_EQ(util::ConversorValores::NoNulo(CampoConValor{vb::Variant(QStringLiteral("x"))}), QStringLiteral("x"));
  // An empty value reads as 0 where a number is expected.
  EXPECT_EQ(util::TextoAImporte(util::ValorCampo(vb::Variant::Null())), vb::Currency());
}

TEST(Listas, MembershipAsTheDatabaseComparesTexts) {
  const QStringList tipos = {"FC", "FP", "TK", "TKFC"};
  struct Caso {
    vb::Variant valor;
    QStringList lista;
    bool esta;
  };
  // Letter case and trailing blanks are ignored, but leading blanks count: "FC  " is in the list
  // and "  FC" is not. Whole texts are compared, so "TK " does not match "TKFC". Null belongs to
  // no list, not even one holding the empty text, while the number 5 matches "5".
  const std::vector<Caso> casos = {
      {vb::Variant("FC"), tipos, true},     {vb::Variant("FC  "), tipos, true},  {vb::Variant("fc"), tipos, true},
      {vb::Variant("TKFC"), tipos, true},   {vb::Variant("TK "), {"TKFC"}, false}, {vb::Variant("  FC"), {"FC"}, false},
      {vb::Variant("NC"), tipos, false},    {vb::Variant(""), {"FC"}, false},    {vb::Variant(""), {""}, true},
      {vb::Variant::Null(), {""}, false},   {vb::Variant(5), {"4", "5"}, true},  {vb::Variant("FC"), {}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(util::TextoCampo(c.valor).toStdString());
    EXPECT_EQ(util::EstaEnLista(c.valor, c.lista), c.esta);
    EXPECT_EQ(util::ConversorValores::ValorEnLista(c.valor, c.lista), c.esta);
    // This overload takes a text, so rows with Null or a number are skipped.
    if (c.valor.IsText()) {
      EXPECT_EQ(util::ConversorValores::EstaEnLista(c.valor.AsString(), c.lista), c.esta);
    }
  }
}

TEST(Listas, DistinctTextsWithoutOuterBlanksKeepTheirFirstOrder) {
  struct Caso {
    QStringList lista, distintos;
  };
  // Each text is trimmed before it is compared: " 1 " enters as "1", the later "1" and "2 " are
  // repeats, and texts left empty are dropped.
  const std::vector<Caso> casos = {
      {{}, {}},
      {{" 1 ", "2", "1", "  ", "", "2 "}, {"1", "2"}},
      {{"a", "A", "a"}, {"a", "A"}},  // letter case counts
      {{"\t7", " 7", "8"}, {"\t7", "7", "8"}},  // as vb::Trim, only spaces are blanks
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista.join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(util::DistintosSinBlancos(c.lista), c.distintos);
  }
}

}  // namespace
