#include "platform/vb/Currency.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"

namespace vb {

namespace {

__extension__ typedef __int128 Int128;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Divides n by d (d > 0) rounding half to even.
Int128 DivRoundEven(Int128 n, Int128 d) {
  Int128 q = n / d;
  Int128 r = n % d;
  if (r < 0) r = -r;
  Int128 twice = r * 2;
  if (twice > d || (twice == d && (q % 2) != 0)) q += (n < 0) ? -1 : 1;
  return q;
}

Currency FromWide(Int128 raw) {
  if (raw > kMax || raw < kMin) Raise(ErrOverflow);
  return Currency::FromRaw(static_cast<std::int64_t>(raw));
}

// Signed ten-thousandths of a double's decimal digits, rounded half to even. The digits are the
// fifteen significant ones that VB shows for a Double, so that 0.00015 or 2.675 behave as written.
Currency FromDoubleDigits(double value) {
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  DecimalText dec;
  if (res.ec != std::errc() || !ParseDecimal(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), '.', dec)) {
    Raise(ErrOverflow);
  }
  std::int64_t raw = 0;
  if (!dec.ToScaled(4, raw)) Raise(ErrOverflow);
  return Currency::FromRaw(raw);
}

}  // namespace

Currency Currency::FromUnits(std::int64_t units) {
  if (units > kMax / kScale || units < kMin / kScale) Raise(ErrOverflow);
  return FromRaw(units * kScale);
}

Currency Currency::FromDouble(double value) {
  if (!std::isfinite(value)) Raise(ErrOverflow);
  const double scaled = value * static_cast<double>(kScale);
  if (!(std::fabs(scaled) < 9.2233720368547758e18)) Raise(ErrOverflow);
  // Fast path: far from a tie at the fourth decimal and small enough that the product is exact
  // to well below a ten-thousandth, plain rounding is the answer.
  if (std::fabs(scaled) < 1e11) {
    const double fl = std::floor(scaled);
    const double frac = scaled - fl;
    if (std::fabs(frac - 0.5) > 1e-4) {
      return FromRaw(static_cast<std::int64_t>(frac > 0.5 ? fl + 1 : fl));
    }
  }
  return FromDoubleDigits(value);
}

Currency Currency::FromInvariantText(const QString& text) {
  DecimalText dec;
  const QByteArray latin = text.toLatin1();
  std::string_view sv(latin.constData(), static_cast<std::size_t>(latin.size()));
  // Blanks around the number are allowed, as VB's conversions allow them.
  while (!sv.empty() && (sv.front() == ' ' || sv.front() == '\t')) sv.remove_prefix(1);
  while (!sv.empty() && (sv.back() == ' ' || sv.back() == '\t')) sv.remove_suffix(1);
  if (!ParseDecimal(sv, '.', dec)) Raise(ErrTypeMismatch);
  std::int64_t raw = 0;
  if (!dec.ToScaled(4, raw)) Raise(ErrOverflow);
  return FromRaw(raw);
}

QString Currency::ToInvariantText() const { return ToText(QLatin1Char('.')); }

QString Currency::ToText(QChar decimalSeparator) const {
  const bool neg = raw_ < 0;
  const std::uint64_t mag = neg ? (~static_cast<std::uint64_t>(raw_) + 1) : static_cast<std::uint64_t>(raw_);
  const std::uint64_t units = mag / kScale;
  std::uint64_t frac = mag % kScale;
  char buf[32];
  char* p = buf;
  if (neg) *p++ = '-';
  p = std::to_chars(p, buf + sizeof buf, units).ptr;
  int digits = 0;
  if (frac != 0) {
    digits = 4;
    while (frac % 10 == 0) {
      frac /= 10;
      --digits;
    }
  }
  const qsizetype whole = p - buf;
  QString text(whole + (digits > 0 ? 1 + digits : 0), Qt::Uninitialized);
  QChar* out = text.data();
  for (qsizetype i = 0; i < whole; ++i) out[i] = QLatin1Char(buf[i]);
  if (digits > 0) {
    out[whole] = decimalSeparator;
    for (int i = digits; i >= 1; --i) {
      out[whole + i] = QLatin1Char(static_cast<char>('0' + frac % 10));
      frac /= 10;
    }
  }
  return text;
}

std::int64_t Currency::RoundToUnits() const {
  return static_cast<std::int64_t>(DivRoundEven(raw_, kScale));
}

Currency Currency::operator-() const {
  if (raw_ == kMin) Raise(ErrOverflow);
  return FromRaw(-raw_);
}

Currency& Currency::operator+=(const Currency& o) {
  std::int64_t r;
  if (__builtin_add_overflow(raw_, o.raw_, &r)) Raise(ErrOverflow);
  raw_ = r;
  return *this;
}

Currency& Currency::operator-=(const Currency& o) {
  std::int64_t r;
  if (__builtin_sub_overflow(raw_, o.raw_, &r)) Raise(ErrOverflow);
  raw_ = r;
  return *this;
}

Currency operator*(const Currency& a, const Currency& b) {
  const Int128 p = static_cast<Int128>(a.raw_) * b.raw_;
  return FromWide(DivRoundEven(p, Currency::kScale));
}

Currency operator/(const Currency& a, const Currency& b) {
  if (b.raw_ == 0) Raise(ErrDivisionByZero);
  Int128 n = static_cast<Int128>(a.raw_) * Currency::kScale;
  Int128 d = b.raw_;
  if (d < 0) {
    n = -n;
    d = -d;
  }
  return FromWide(DivRoundEven(n, d));
}

Currency operator*(const Currency& a, double b) {
  if (!std::isfinite(b)) Raise(ErrOverflow);
  // The factor is taken as the decimal it was written as (0.21, 1.105...), so that the product
  // is exact before its one rounding.
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, b, std::chars_format::scientific, 14);
  DecimalText dec;
  if (res.ec == std::errc() && ParseDecimal(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), '.', dec)) {
    // dec = mantissa * 10^exponent; mantissa has at most 15 digits (< 2^50).
    std::int64_t mant = 0;
    int exp = 0;
    if (dec.ToMantissa(mant, exp) && exp <= 0 && exp >= -18) {
      const Int128 p = static_cast<Int128>(a.raw_) * mant;  // |mant| < 10^15: fits
      Int128 div = 1;
      for (int i = 0; i < -exp; ++i) div *= 10;
      return FromWide(DivRoundEven(p, div));
    }
    if (dec.ToMantissa(mant, exp) && exp > 0 && exp <= 18) {
      Int128 p = static_cast<Int128>(a.raw_) * mant;
      for (int i = 0; i < exp; ++i) {
        p *= 10;
        if (p > kMax || p < kMin) Raise(ErrOverflow);
      }
      return FromWide(p);
    }
  }
  return Currency::FromDouble(a.ToDouble() * b);
}

Currency operator/(const Currency& a, double b) {
  if (b == 0) Raise(ErrDivisionByZero);
  if (!std::isfinite(b)) Raise(ErrOverflow);
  const long double q = static_cast<long double>(a.raw_) / static_cast<long double>(b);
  if (!(std::fabs(q) < 9.2233720368547758e18L)) Raise(ErrOverflow);
  return Currency::FromDouble(static_cast<double>(q / Currency::kScale));
}

}  // namespace vb
