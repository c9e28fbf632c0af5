/*
 * Implements a decimal number held as a 96-bit coefficient, a scale from 0 to 28 and a sign, with
 * reading, conversions, arithmetic and ordering. Sums and products are computed exactly in 256
 * bits and then pass through DecimalAritmetica::Ajustar, which rounds them back into range;
 * division produces its digits one at a time instead. Rounding is half to even throughout, decided
 * by RedondeaArriba. A result too large for its target raises the overflow error through Desborde,
 * while a text that is not a number gives an empty optional.
 */
#include "common/Decimal.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>

#include "platform/vb/Error.h"

namespace common {

namespace {

using u128 = Decimal::Magnitud;
constexpr u128 kLimite = static_cast<u128>(1) << 96;  // coefficients stay below

// A 256-bit unsigned integer, enough for the product of two coefficients and for a coefficient
// scaled by 10^28.
struct U256 {
  std::array<std::uint64_t, 4> w{};  // least significant first

  static U256 De(u128 v) {
    U256 r;
    r.w[0] = static_cast<std::uint64_t>(v);
    r.w[1] = static_cast<std::uint64_t>(v >> 64);
    return r;
  }
  // 96 bits are the whole of w[0] and the lower half of w[1].
  bool Cabe96() const { return w[3] == 0 && w[2] == 0 && (w[1] >> 32) == 0; }
  // Drops the two upper words, so it gives the true value only when they are zero, as after
  // Cabe96.
  u128 Bajo() const { return (static_cast<u128>(w[1]) << 64) | w[0]; }
  bool EsCero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }

  // A 64-bit product plus a 64-bit carry still fits in 128 bits. A carry out of the top word is
  // lost, but a 96-bit coefficient times 10^28 needs only about 190 bits.
  void MulPeq(std::uint64_t m) {
    u128 acarreo = 0;
    for (auto& x : w) {
      const u128 p = static_cast<u128>(x) * m + acarreo;
      x = static_cast<std::uint64_t>(p);
      acarreo = p >> 64;
    }
  }
  void MulPotencia10(int n) {
    // 10^19 is the largest power of ten that fits in 64 bits, so 28 is done as 10^19 and then
    // 10^9.
    while (n >= 19) {
      MulPeq(10000000000000000000ULL);
      n -= 19;
    }
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    if (p != 1) MulPeq(p);
  }
  // Long division in place from the top word down, returning the remainder. The running remainder
  // is below d, so each partial quotient fits in one word.
  std::uint32_t DivPeq(std::uint32_t d) {
    u128 resto = 0;
    for (int i = 3; i >= 0; --i) {
      const u128 actual = (resto << 64) | w[static_cast<std::size_t>(i)];
      w[static_cast<std::size_t>(i)] = static_cast<std::uint64_t>(actual / d);
      resto = actual % d;
    }
    return static_cast<std::uint32_t>(resto);
  }
  void Sumar(const U256& o) {
    u128 acarreo = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const u128 s = static_cast<u128>(w[i]) + o.w[i] + acarreo;
      w[i] = static_cast<std::uint64_t>(s);
      acarreo = s >> 64;
    }
  }
  // *this - o, with *this >= o.
  void Restar(const U256& o) {
    std::uint64_t prestamo = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const std::uint64_t a = w[i];
      const std::uint64_t b = o.w[i];
      const std::uint64_t d = a - b - prestamo;
      // With equal words an incoming borrow has to be passed on: 5 - 5 - 1 wraps to the largest
      // word value and borrows again.
      prestamo = (a < b || (a == b && prestamo)) ? 1 : 0;
      w[i] = d;
    }
  }
  int Comparar(const U256& o) const {
    for (int i = 3; i >= 0; --i) {
      const auto k = static_cast<std::size_t>(i);
      if (w[k] != o.w[k]) return w[k] < o.w[k] ? -1 : 1;
    }
    return 0;
  }
};

// Multiplies by 64-bit halves: the low product starts at word 0, the two cross products at word 1
// and the high product at word 2.
U256 Producto(u128 a, u128 b) {
  const std::uint64_t a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
  const std::uint64_t b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
  U256 r = U256::De(static_cast<u128>(a0) * b0);
  auto sumarEn = [&r](u128 v, std::size_t palabra) {
    U256 t;
    t.w[palabra] = static_cast<std::uint64_t>(v);
    if (palabra + 1 < 4) t.w[palabra + 1] = static_cast<std::uint64_t>(v >> 64);
    r.Sumar(t);
  };
  sumarEn(static_cast<u128>(a0) * b1, 1);
  sumarEn(static_cast<u128>(a1) * b0, 1);
  sumarEn(static_cast<u128>(a1) * b1, 2);
  return r;
}

[[noreturn]] void Desborde() { vb::Raise(vb::ErrOverflow); }

// Rounds half to even the coefficient q whose dropped part is resto/divisor.
bool RedondeaArriba(int ultimo, bool resto, u128 q) {
  // ultimo is the first dropped digit and resto tells whether anything nonzero followed it. 2.5
  // stays at 2, 3.5 goes to 4, and 2.51 goes to 3 because of the rest.
  return ultimo > 5 || (ultimo == 5 && (resto || (q & 1) != 0));
}

}  // namespace

// Access to the representation for the arithmetic helpers below.
struct DecimalAritmetica {
  // A value mag * 10^-escala brought into range: digits dropped (half to even) until the
  // coefficient fits in 96 bits and the scale is at most 28.
  static Decimal Ajustar(U256 mag, int escala, bool negativo) {
    int ultimo = 0;
    bool resto = false;
    bool recortado = false;
    while (!mag.Cabe96() || escala > Decimal::kEscalaMaxima) {
      // With no decimals left, dropping a digit would change the integer part, so the value is out
      // of range.
      if (escala <= 0) Desborde();
      // The digit dropped before moves into resto before ultimo is overwritten. Dropping 1 and
      // then 5 leaves ultimo 5 with resto true, which is above half and rounds up.
      if (recortado && ultimo != 0) resto = true;
      ultimo = static_cast<int>(mag.DivPeq(10));
      recortado = true;
      --escala;
    }
    u128 q = mag.Bajo();
    if (recortado && RedondeaArriba(ultimo, resto, q)) {
      ++q;
      // Rounding up can reach 2^96 itself, one past the largest coefficient. One more decimal is
      // given up then: ...950336 becomes ...95034 with the scale one lower.
      if (q == kLimite) {
        if (escala == 0) Desborde();
        const int r = static_cast<int>(q % 10);
        q /= 10;
        if (RedondeaArriba(r, false, q)) ++q;
        --escala;
      }
    }
    return Decimal(q, escala, negativo && q != 0);
  }
  // Does no range check: the caller must bring a coefficient below 2^96 and a scale of 0 to 28.
  // Zero never gets a sign.
  static Decimal Crear(u128 mag, int escala, bool negativo) { return Decimal(mag, escala, negativo && mag != 0); }
  static u128 Mag(const Decimal& d) { return d.magnitud_; }
  static bool Neg(const Decimal& d) { return d.negativo_ && d.magnitud_ != 0; }
};

using DA = DecimalAritmetica;

// Adding 1 before negating keeps the smallest 64-bit integer from overflowing: -5 goes through 4
// and comes out as 5.
Decimal::Decimal(std::int64_t entero)
    : magnitud_(entero < 0 ? static_cast<u128>(-(entero + 1)) + 1 : static_cast<u128>(entero)),
      escala_(0),
      negativo_(entero < 0) {}

Decimal Decimal::Maximo() { return Decimal(kLimite - 1, 0, false); }

// Collects the digits without separators, works out the power of ten of the last one, and then
// scales up or rounds. Blanks around the number are ignored; anything else left over gives
// nullopt, but a well-formed number that is too large raises overflow.
std::optional<Decimal> Decimal::Leer(QStringView texto, QChar separadorDecimal, QChar separadorMiles,
                                     bool conExponente) {
  qsizetype i = 0;
  qsizetype n = texto.size();
  auto blanco = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
  while (i < n && blanco(texto[i])) ++i;
  while (n > i && blanco(texto[n - 1])) --n;
  bool negativo = false;
  if (i < n && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) {
    negativo = texto[i] == QLatin1Char('-');
    ++i;
  }
  std::string digitos;  // significant digits, no leading zeros
  int decimales = 0;
  int cantidad = 0;
  bool vioSeparador = false;
  for (; i < n; ++i) {
    const QChar c = texto[i];
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      ++cantidad;
      if (vioSeparador) ++decimales;
      // A leading zero is not stored but has already been counted as a digit and a decimal: "0.05"
      // keeps "5" with two decimals.
      if (c == QLatin1Char('0') && digitos.empty()) continue;
      digitos.push_back(static_cast<char>(c.unicode()));
    } else if (c == separadorDecimal && !vioSeparador) {
      vioSeparador = true;
    } else if (!separadorMiles.isNull() && c == separadorMiles && !vioSeparador) {
      continue;
    } else {
      break;
    }
  }
  // At least one digit is required, so a lone sign or separator is rejected while "0" is accepted.
  if (cantidad == 0) return std::nullopt;
  long long exponente = 0;
  if (i < n) {
    if (!conExponente || (texto[i] != QLatin1Char('e') && texto[i] != QLatin1Char('E'))) return std::nullopt;
    ++i;
    bool expNegativo = false;
    if (i < n && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) {
      expNegativo = texto[i] == QLatin1Char('-');
      ++i;
    }
    if (i >= n) return std::nullopt;
    for (; i < n; ++i) {
      const QChar c = texto[i];
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
      // Further digits are still checked but no longer added, so a very long exponent cannot
      // overflow the counter.
      if (exponente < 1000000) exponente = exponente * 10 + (c.unicode() - '0');
    }
    if (expNegativo) exponente = -exponente;
  }
  if (digitos.empty()) return Decimal();
  // Ten's exponent of the last digit kept; digits after the significant ones that are zeros in
  // the fraction do not matter.
  const long long e = exponente - decimales;
  const long long cuantos = static_cast<long long>(digitos.size());
  if (e >= 0) {
    // The largest coefficient has 29 digits, so longer numbers are refused before q could
    // overflow. "1.5e3" has digits 15 and e 2, giving 1500.
    if (cuantos + e > 29) Desborde();
    u128 q = 0;
    for (char d : digitos) q = q * 10 + static_cast<u128>(d - '0');
    for (long long k = 0; k < e; ++k) q *= 10;
    if (q >= kLimite) Desborde();
    return DA::Crear(q, 0, negativo);
  }
  // Fraction: drop trailing digits until the scale is at most 28 and the coefficient fits.
  const long long escala = -e;
  long long quitar = escala > kEscalaMaxima ? escala - kEscalaMaxima : 0;
  // Keeps at most 29 digits; the loop below drops another if those still exceed 96 bits.
  if (cuantos - quitar > 29) quitar = cuantos - 29;
  auto valor = [&](long long quedan) {
    u128 q = 0;
    for (long long k = 0; k < quedan; ++k) q = q * 10 + static_cast<u128>(digitos[static_cast<std::size_t>(k)] - '0');
    return q;
  };
  u128 q = cuantos - quitar > 0 ? valor(cuantos - quitar) : 0;
  while (q >= kLimite) {
    ++quitar;
    q = valor(cuantos - quitar);
  }
  // A negative scale means that integer digits would have to go, which is overflow and not
  // rounding.
  if (escala - quitar < 0) Desborde();
  // 15e-29 has scale 29, so one digit goes: q is 1, the dropped digit is 5 and q is odd, giving
  // 2e-28.
  if (quitar > 0) {
    const long long pos = cuantos - quitar;  // index of the first dropped digit
    const int ultimo = pos >= 0 ? digitos[static_cast<std::size_t>(pos)] - '0' : 0;
    bool resto = false;
    for (long long k = pos < 0 ? 0 : pos + 1; k < cuantos && !resto; ++k)
      resto = digitos[static_cast<std::size_t>(k)] != '0';
    if (pos < 0) resto = true;  // nonzero digits lie further right than the rounding place
    if (RedondeaArriba(ultimo, resto, q)) ++q;
  }
  U256 m = U256::De(q);
  // Ajustar also handles a q that the rounding has just pushed to 2^96.
  return DA::Ajustar(m, static_cast<int>(escala - quitar), negativo);
}

// A Currency's raw integer has four implied decimals: 1.5 is raw 15000, kept here with scale 4.
Decimal Decimal::DesdeCurrency(vb::Currency valor) {
  const std::int64_t raw = valor.Raw();
  const u128 mag = raw < 0 ? static_cast<u128>(-(raw + 1)) + 1 : static_cast<u128>(raw);
  return DA::Crear(mag, 4, raw < 0);
}

Decimal Decimal::DesdeDouble(double valor) {
  // NaN is the one value that differs from itself; like the infinities it has no decimal form and
  // raises overflow.
  if (!(valor == valor) || valor == std::numeric_limits<double>::infinity() ||
      valor == -std::numeric_limits<double>::infinity())
    Desborde();
  char buf[64];
  // One digit before the point and 14 after it make 15 significant digits, which hides binary
  // noise: the double sum 0.1 + 0.2 reads as 0.3.
  const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, 14);
  const QString texto = QString::fromLatin1(buf, static_cast<qsizetype>(r.ptr - buf));
  const auto d = LeerInvariante(texto);
  if (!d) Desborde();
  return *d;
}

// Pads with zeros on the left until a digit stands before the separator, then removes trailing
// zeros of the fraction. Coefficient 5 with scale 2 gives 0.05, and 150 with scale 2 gives 1.5.
QString Decimal::Texto(QChar separadorDecimal) const {
  std::string digitos;
  u128 m = magnitud_;
  do {
    digitos.insert(digitos.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    m /= 10;
  } while (m != 0);
  while (static_cast<int>(digitos.size()) <= escala_) digitos.insert(digitos.begin(), '0');
  std::string entero = digitos.substr(0, digitos.size() - static_cast<std::size_t>(escala_));
  std::string fraccion = digitos.substr(digitos.size() - static_cast<std::size_t>(escala_));
  while (!fraccion.empty() && fraccion.back() == '0') fraccion.pop_back();
  QString r;
  if (EsNegativo()) r += QLatin1Char('-');
  r += QString::fromLatin1(entero.data(), static_cast<qsizetype>(entero.size()));
  if (!fraccion.empty()) {
    r += separadorDecimal;
    r += QString::fromLatin1(fraccion.data(), static_cast<qsizetype>(fraccion.size()));
  }
  return r;
}

double Decimal::ADouble() const {
  std::string t;
  u128 m = magnitud_;
  do {
    t.insert(t.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    m /= 10;
  } while (m != 0);
  // The exact value is written as coefficient and exponent, such as "12345e-2", so the parser
  // rounds to a double just once.
  t += "e-" + std::to_string(escala_);
  double v = 0;
  std::from_chars(t.data(), t.data() + t.size(), v);
  return EsNegativo() ? -v : v;
}

vb::Currency Decimal::ACurrency() const {
  u128 m = magnitud_;
  if (escala_ <= 4) {
    for (int k = escala_; k < 4; ++k) m *= 10;
  } else {
    int ultimo = 0;
    bool resto = false;
    for (int k = 4; k < escala_; ++k) {
      if (ultimo != 0) resto = true;
      ultimo = static_cast<int>(m % 10);
      m /= 10;
    }
    if (RedondeaArriba(ultimo, resto, m)) ++m;
  }
  if (m == 0) return vb::Currency();
  // The negative side reaches one unit further than the positive one, and subtracting 1 before the
  // conversion below lets that last value through without overflow.
  const u128 limite = static_cast<u128>(std::numeric_limits<std::int64_t>::max()) + (EsNegativo() ? 1 : 0);
  if (m > limite) Desborde();
  const std::int64_t raw = EsNegativo() ? -static_cast<std::int64_t>(m - 1) - 1 : static_cast<std::int64_t>(m);
  return vb::Currency::FromRaw(raw);
}

// Rounds half to even instead of truncating: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
std::int64_t Decimal::AEntero() const {
  u128 m = magnitud_;
  int ultimo = 0;
  bool resto = false;
  for (int k = 0; k < escala_; ++k) {
    if (ultimo != 0) resto = true;
    ultimo = static_cast<int>(m % 10);
    m /= 10;
  }
  if (escala_ > 0 && RedondeaArriba(ultimo, resto, m)) ++m;
  if (m == 0) return 0;
  const u128 limite = static_cast<u128>(std::numeric_limits<std::int64_t>::max()) + (EsNegativo() ? 1 : 0);
  if (m > limite) Desborde();
  return EsNegativo() ? -static_cast<std::int64_t>(m - 1) - 1 : static_cast<std::int64_t>(m);
}

Decimal Decimal::operator-() const { return DA::Crear(magnitud_, escala_, !negativo_); }

Decimal operator+(const Decimal& a, const Decimal& b) {
  const int escala = std::max(a.Escala(), b.Escala());
  U256 x = U256::De(DA::Mag(a));
  U256 y = U256::De(DA::Mag(b));
  // Both operands are brought to the larger scale before adding: 1.5 + 0.25 becomes 150 + 25,
  // which is 175 with scale 2.
  x.MulPotencia10(escala - a.Escala());
  y.MulPotencia10(escala - b.Escala());
  const bool na = DA::Neg(a), nb = DA::Neg(b);
  if (na == nb) {
    x.Sumar(y);
    return DA::Ajustar(x, escala, na);
  }
  // With opposite signs the smaller magnitude is taken from the larger, as Restar requires, and
  // the result has the sign of the larger.
  if (x.Comparar(y) >= 0) {
    x.Restar(y);
    return DA::Ajustar(x, escala, na);
  }
  y.Restar(x);
  return DA::Ajustar(y, escala, nb);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b) {
  U256 p = Producto(DA::Mag(a), DA::Mag(b));
  // The scales add up to at most 56, and Ajustar rounds the exact product back to 28.
  return DA::Ajustar(p, a.Escala() + b.Escala(), DA::Neg(a) != DA::Neg(b));
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  const u128 cb = DA::Mag(b);
  // Checked before the zero dividend, so 0 / 0 raises division by zero too.
  if (cb == 0) vb::Raise(vb::ErrDivisionByZero);
  const u128 ca = DA::Mag(a);
  const bool negativo = DA::Neg(a) != DA::Neg(b);
  if (ca == 0) return Decimal();
  // a / b = (ca / cb) * 10^(sb - sa)
  const int e = b.Escala() - a.Escala();
  u128 q = ca / cb;
  u128 r = ca % cb;
  int escala = 0;
  // A divisor with more decimals calls for more quotient digits, drawn from the remainder so that
  // none are lost. For 1 / 0.4, q goes from 0 to 2 with remainder 2, and the next loop ends at 25
  // with scale 1.
  if (e > 0) {
    for (int k = 0; k < e; ++k) {
      const u128 r10 = r * 10;
      q = q * 10 + r10 / cb;
      r = r10 % cb;
      if (q >= kLimite) Desborde();
    }
  } else {
    escala = -e;
  }
  // Adds decimals until the division is exact, the scale reaches 28 or another digit would not fit
  // in 96 bits. 1 / 8 passes through 1, 12 and 125, giving 0.125.
  while (r != 0 && escala < Decimal::kEscalaMaxima) {
    const u128 r10 = r * 10;
    const u128 nq = q * 10 + r10 / cb;
    if (nq >= kLimite) break;
    q = nq;
    r = r10 % cb;
    ++escala;
  }
  if (r != 0) {
    // Comparing twice the remainder with the divisor tells below, at or above half without another
    // digit; a tie goes to the even q.
    const u128 doble = r * 2;
    if (doble > cb || (doble == cb && (q & 1) != 0)) ++q;
    if (q == kLimite) {
      if (escala == 0) Desborde();
      const int ultimo = static_cast<int>(q % 10);
      q /= 10;
      if (RedondeaArriba(ultimo, false, q)) ++q;
      --escala;
    }
  }
  return DA::Crear(q, escala, negativo);
}

// Orders by value, not representation: both sides are taken to the same scale, so 1.5 equals 1.50.
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  const bool na = a.EsNegativo(), nb = b.EsNegativo();
  if (a.EsCero() && b.EsCero()) return std::strong_ordering::equal;
  if (na != nb) return na ? std::strong_ordering::less : std::strong_ordering::greater;
  const int escala = std::max(a.Escala(), b.Escala());
  U256 x = U256::De(a.Coeficiente());
  U256 y = U256::De(b.Coeficiente());
  x.MulPotencia10(escala - a.Escala());
  y.MulPotencia10(escala - b.Escala());
  int c = x.Comparar(y);
  // Of two negatives the larger magnitude is the smaller number, so the result is turned round.
  if (na) c = -c;
  return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

}  // namespace common
