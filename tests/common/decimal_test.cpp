// The exact decimal type: reading, writing, arithmetic at the limits of its 96-bit coefficient.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Impresion.h"
#include "common/Decimal.h"
#include "platform/vb/Error.h"

using common::Decimal;

namespace {

// LeerInvariante gives back an optional, so a text that is not a number makes value() throw here.
// Use it only with well-formed literals.
Decimal D(const char* s) { return Decimal::LeerInvariante(QString::fromLatin1(s)).value(); }
QString T(const Decimal& d) { return d.TextoInvariante(); }
// 2^96 - 1, the largest coefficient. Written with no decimal places it is also the largest value
// the type holds.
const char* kMaximo = "79228162514264337593543950335";

TEST(Decimal, LecturaYEscritura) {
  struct Caso {
    const char* texto;
    const char* escrito;  // nullptr: not a number
  };
  // Results carry at most 28 decimal places and drop trailing zeros, and a zero loses its sign. A
  // coefficient too long for 96 bits gives up decimals first: 7922816251426433759354395033.54
  // keeps one place, because its digits without the point are then exactly kMaximo.
  for (const Caso& c : std::vector<Caso>{
           {"0", "0"},
           {"-0", "0"},
           {"  12  ", "12"},
           {"+7", "7"},
           {"-1.50", "-1.5"},
           {"1.", "1"},
           {".5", "0.5"},
           {"1e3", "1000"},
           {"1.5E-3", "0.0015"},
           {"2.5e+1", "25"},
           {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
           {"0.00000000000000000000000000005", "0"},       // half of the last step: to even
           {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
           {"1e-400", "0"},
           {kMaximo, kMaximo},
           {"7922816251426433759354395033.54", "7922816251426433759354395033.5"},
           {"1.23456789012345678901234567890123", "1.2345678901234567890123456789"},
           {"", nullptr},
           {"-", nullptr},
           {"1e", nullptr},
           {"1.2.3", nullptr},
           {"1 2", nullptr},
           {"abc", nullptr},
           {"1,5", nullptr},
       }) {
    const auto d = Decimal::LeerInvariante(QString::fromLatin1(c.texto));
    // Malformed text is reported by an empty result, not by an exception. The comma of "1,5"
    // counts as malformed because this reader accepts only the point.
    if (!c.escrito) {
      EXPECT_FALSE(d.has_value()) << c.texto;
    } else {
      // ASSERT and not EXPECT, since the next line dereferences the optional.
      ASSERT_TRUE(d.has_value()) << c.texto;
      EXPECT_EQ(T(*d), QString::fromLatin1(c.escrito)) << c.texto;
    }
  }
  // These are well-formed numbers out of range, so they throw instead of coming back empty.
  // Dropping the .5 of the last one does not help: its 29 nines already exceed kMaximo.
  for (const char* fuera : {"79228162514264337593543950336", "1e29", "-1e40", "99999999999999999999999999999.5"}) {
    EXPECT_THROW(Decimal::LeerInvariante(QString::fromLatin1(fuera)), vb::VbError) << fuera;
  }
  // Regional form: thousands separator and decimal comma.
  EXPECT_EQ(T(Decimal::Leer(QStringLiteral("1.234.567,25"), QLatin1Char(','), QLatin1Char('.')).value()),
            QStringLiteral("1234567.25"));
  // Only the decimal separator is passed, and the thousands are written ungrouped.
  EXPECT_EQ(D("-1234.5").Texto(QLatin1Char(',')), QStringLiteral("-1234,5"));
}

TEST(Decimal, Aritmetica) {
  using Op = std::function<Decimal(const Decimal&, const Decimal&)>;
  // The table below holds pointers to these four functions, so they must outlive its loop.
  const Op suma = [](const Decimal& a, const Decimal& b) { return a + b; };
  const Op resta = [](const Decimal& a, const Decimal& b) { return a - b; };
  const Op producto = [](const Decimal& a, const Decimal& b) { return a * b; };
  const Op cociente = [](const Decimal& a, const Decimal& b) { return a / b; };
  struct Caso {
    const char* a;
    const Op* op;
    const char* b;
    const char* resultado;  // nullptr: Overflow
  };
  // Rounding comes before the overflow check. kMaximo + 0.4 rounds back down to kMaximo, while
  // kMaximo + 0.5 is a tie that goes to the even neighbour, 2^96, which no longer fits. Products
  // round at the 28th place: 5e-15 * 3e-14 = 1.5e-28 becomes 2e-28, and 1e-29 becomes 0.
  for (const Caso& c : std::vector<Caso>{
           {"0.1", &suma, "0.2", "0.3"},
           {"1", &resta, "1.0001", "-0.0001"},
           {"-5", &suma, "3", "-2"},
           {"2.5", &producto, "-4", "-10"},
           {"1.1", &producto, "1.1", "1.21"},
           {"1", &cociente, "3", "0.3333333333333333333333333333"},
           {"2", &cociente, "3", "0.6666666666666666666666666667"},
           {"10", &cociente, "4", "2.5"},
           {"1", &cociente, "0.0001", "10000"},
           {"-7", &cociente, "2", "-3.5"},
           {kMaximo, &cociente, "0.5", nullptr},
           {kMaximo, &suma, "0.4", kMaximo},
           {kMaximo, &suma, "0.5", nullptr},
           {kMaximo, &suma, "1", nullptr},
           {kMaximo, &producto, "1", kMaximo},
           {kMaximo, &producto, "-1", "-79228162514264337593543950335"},
           {"10000000000000000", &producto, "10000000000000", nullptr},
           {"0.0000000000001", &producto, "0.0000000000001", "0.00000000000000000000000001"},
           {"0.00000000000001", &producto, "0.00000000000001", "0.0000000000000000000000000001"},
           {"0.000000000000001", &producto, "0.00000000000001", "0"},
           {"0.000000000000005", &producto, "0.00000000000003", "0.0000000000000000000000000002"},
           {"1.2345678901234567890123456789", &producto, "10", "12.345678901234567890123456789"},
           {"3.3333333333333333333333333333", &producto, "3", "10"},  // 29 nines do not fit: rounded
           {"3.333333333333333333333333333", &producto, "3", "9.999999999999999999999999999"},
       }) {
    const Decimal a = D(c.a), b = D(c.b);
    if (!c.resultado) {
      EXPECT_THROW((*c.op)(a, b), vb::VbError) << c.a << " " << c.b;
    } else {
      EXPECT_EQ(T((*c.op)(a, b)), QString::fromLatin1(c.resultado)) << c.a << " " << c.b;
    }
  }
  // Caught by hand because EXPECT_THROW checks just the type, and here the error number has to
  // tell division by zero from an overflow.
  try {
    D("1") / D("0");
    ADD_FAILURE() << "division by zero";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::ErrDivisionByZero);
  }
}

TEST(Decimal, ConversionesYComparacion) {
  // Comparison goes by value, not by the number of decimals written.
  EXPECT_EQ(D("2.50"), D("2.5"));
  EXPECT_LT(D("-1"), D("0"));
  EXPECT_LT(D("-2"), D("-1.5"));
  EXPECT_GT(D("0.0000000000000000000000000001"), Decimal());
  EXPECT_EQ(D("-0"), Decimal());
  EXPECT_DOUBLE_EQ(D("1.25").ADouble(), 1.25);
  EXPECT_DOUBLE_EQ(D("-0.1").ADouble(), -0.1);
  struct CasoRedondeo {
    const char* valor;
    std::int64_t entero;
    // The raw Currency integer, the value times 10000.
    std::int64_t diezmilesimos;
  };
  // Both conversions round ties to even: 2.5 gives 2 and 3.5 gives 4; 0.00015 is 1.5 raw units and
  // gives 2. 1.00005000001 is 10000.5000001 units, just past the tie, so it goes up to 10001. The
  // last row reaches the largest 64-bit raw value.
  for (const CasoRedondeo& c : std::vector<CasoRedondeo>{{"2.5", 2, 25000},
                                                         {"3.5", 4, 35000},
                                                         {"-2.5", -2, -25000},
                                                         {"0.00005", 0, 0},
                                                         {"0.00015", 0, 2},
                                                         {"-0.00015", 0, -2},
                                                         {"1.00005000001", 1, 10001},
                                                         {"922337203685477.5807", 922337203685478, 9223372036854775807}}) {
    EXPECT_EQ(D(c.valor).AEntero(), c.entero) << c.valor;
    EXPECT_EQ(D(c.valor).ACurrency().Raw(), c.diezmilesimos) << c.valor;
  }
  // One raw unit above the last row of the table, 2^63, which a signed 64-bit integer cannot hold.
  EXPECT_THROW(D("922337203685477.5808").ACurrency(), vb::VbError);
  EXPECT_THROW(D(kMaximo).AEntero(), vb::VbError);
  EXPECT_EQ(T(Decimal::DesdeCurrency(vb::Currency::FromRaw(-15))), QStringLiteral("-0.0015"));
  EXPECT_EQ(T(Decimal::DesdeDouble(0.1)), QStringLiteral("0.1"));
  // A double is taken at 15 significant digits, which is also why 0.1 arrives as 0.1 without its
  // binary tail.
  EXPECT_EQ(T(Decimal::DesdeDouble(1.0 / 3)), QStringLiteral("0.333333333333333"));
  EXPECT_THROW(Decimal::DesdeDouble(1e30), vb::VbError);
  // The magnitude of this minimum, 2^63, has no positive int64 counterpart, so a plain negation in
  // the constructor would overflow.
  EXPECT_EQ(T(Decimal(std::numeric_limits<std::int64_t>::min())), QStringLiteral("-9223372036854775808"));
}

}  // namespace
