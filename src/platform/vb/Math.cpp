/*
 * Rounds by counting whole units of the wanted decimal place. A double goes through its decimal
 * digits and back, a Currency stays in integer ten-thousandths, so no binary fraction shifts a
 * tie. Fix, Int and Sgn work on the double directly.
 */
#include "platform/vb/Math.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"

namespace vb {

double Round(double value, int decimals) {
  if (decimals < 0) Raise(ErrInvalidProcedureCall);
  if (!std::isfinite(value) || value == 0) return value;
  if (decimals > 22) return value;
  // The fifteen significant digits VB shows, rounded half to even at the place asked.
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  DecimalText dec;
  ParseDecimal(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), '.', dec);
  std::int64_t mant = 0;
  int exp = 0;
  if (!dec.ToMantissa(mant, exp) || exp >= -decimals) return value;  // nothing to drop
  std::int64_t scaled = 0;
  if (!dec.ToScaled(decimals, scaled)) return value;
  DecimalText out;
  out.negative = scaled < 0;
  // Negated as unsigned, since the most negative 64-bit value has no positive counterpart.
  std::uint64_t mag = scaled < 0 ? ~static_cast<std::uint64_t>(scaled) + 1 : static_cast<std::uint64_t>(scaled);
  out.digits = mag == 0 ? std::string() : std::to_string(mag);
  out.exponent = -decimals;
  const double r = out.ToDouble();
  return r == 0 && value < 0 ? -0.0 : r;
}

Currency Round(Currency value, int decimals) {
  if (decimals < 0) Raise(ErrInvalidProcedureCall);
  if (decimals >= 4) return value;
  std::int64_t unit = 1;
  for (int k = decimals; k < 4; ++k) unit *= 10;
  const std::int64_t raw = value.Raw();
  std::int64_t q = raw / unit;
  std::int64_t r = raw % unit;
  if (r < 0) r = -r;
  // Division cut toward zero, so the step goes away from it, signed by raw because q may be 0. At
  // two decimals raw 1250 (0.125) keeps the even q 12, while raw 1350 turns 13 into 14.
  if (2 * r > unit || (2 * r == unit && (q % 2) != 0)) q += raw < 0 ? -1 : 1;
  std::int64_t out = 0;
  if (__builtin_mul_overflow(q, unit, &out)) Raise(ErrOverflow);
  return Currency::FromRaw(out);
}

double Fix(double value) { return std::trunc(value); }
double Int(double value) { return std::floor(value); }
int Sgn(double value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

}  // namespace vb
