#include "platform/vb/Decimal.h"

#include <charconv>
#include <limits>

namespace vb {

bool ParseDecimal(std::string_view text, char decimalSeparator, DecimalText& out) {
  out = DecimalText();
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    out.negative = text[i] == '-';
    ++i;
  }
  int mantissaDigits = 0;
  int fractionDigits = 0;
  bool seenSep = false;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      ++mantissaDigits;
      if (seenSep) ++fractionDigits;
      if (c == '0' && out.digits.empty()) continue;  // leading zeros
      out.digits.push_back(c);
    } else if (c == decimalSeparator && !seenSep) {
      seenSep = true;
    } else {
      break;
    }
  }
  if (mantissaDigits == 0) return false;
  int exp = 0;
  if (i < n) {
    const char c = text[i];
    if (c != 'e' && c != 'E' && c != 'd' && c != 'D') return false;
    ++i;
    bool expNeg = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      expNeg = text[i] == '-';
      ++i;
    }
    if (i >= n) return false;
    for (; i < n; ++i) {
      const char d = text[i];
      if (d < '0' || d > '9') return false;
      if (exp < 100000) exp = exp * 10 + (d - '0');
    }
    if (expNeg) exp = -exp;
  }
  if (out.digits.empty()) {
    out.negative = false;
    out.exponent = 0;
    return true;
  }
  out.exponent = exp - fractionDigits;
  return true;
}

bool DecimalText::ToScaled(int scale, std::int64_t& out) const {
  out = 0;
  if (digits.empty()) return true;
  const long e = static_cast<long>(exponent) + scale;
  const long len = static_cast<long>(digits.size());
  // Digits kept: the first len + e (all when e >= 0).
  const long keep = e >= 0 ? len : len + e;
  if (keep + (e > 0 ? e : 0) > 19) return false;  // at least 10^19 > 2^63
  std::uint64_t mag = 0;
  for (long k = 0; k < keep && k < len; ++k) mag = mag * 10 + static_cast<std::uint64_t>(digits[static_cast<std::size_t>(k)] - '0');
  if (e > 0) {
    for (long k = 0; k < e; ++k) {
      if (__builtin_mul_overflow(mag, std::uint64_t{10}, &mag)) return false;
    }
  } else if (keep < len) {
    // Rounding on the dropped digits, half to even.
    const long first = keep < 0 ? -1 : keep;  // index of the first dropped digit, -1: below it
    int firstDigit = 0;
    bool restNonZero = false;
    if (first >= 0) {
      firstDigit = digits[static_cast<std::size_t>(first)] - '0';
      for (long k = first + 1; k < len; ++k) {
        if (digits[static_cast<std::size_t>(k)] != '0') {
          restNonZero = true;
          break;
        }
      }
    } else {
      restNonZero = true;  // every digit is below the first dropped place: less than half
      firstDigit = 0;
    }
    if (firstDigit > 5 || (firstDigit == 5 && (restNonZero || (mag % 2) != 0))) ++mag;
  }
  const std::uint64_t limit = negative ? (std::uint64_t{1} << 63) : static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (mag > limit) return false;
  out = negative ? static_cast<std::int64_t>(~mag + 1) : static_cast<std::int64_t>(mag);
  return true;
}

bool DecimalText::ToMantissa(std::int64_t& mantissa, int& exp) const {
  mantissa = 0;
  exp = 0;
  if (digits.empty()) return true;
  std::size_t len = digits.size();
  int e = exponent;
  while (len > 0 && digits[len - 1] == '0') {
    --len;
    ++e;
  }
  if (len > 18) return false;
  std::int64_t m = 0;
  for (std::size_t k = 0; k < len; ++k) m = m * 10 + (digits[k] - '0');
  mantissa = negative ? -m : m;
  exp = e;
  return true;
}

double DecimalText::ToDouble() const {
  if (digits.empty()) return negative ? -0.0 : 0.0;
  std::string s;
  s.reserve(digits.size() + 16);
  if (negative) s.push_back('-');
  s += digits;
  s.push_back('e');
  s += std::to_string(exponent);
  double v = 0;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // from_chars leaves v alone on range errors: tell overflow from underflow by magnitude.
    const long mag = static_cast<long>(digits.size()) + exponent;
    if (mag > 0) return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return negative ? -0.0 : 0.0;
  }
  return v;
}

}  // namespace vb
