#pragma once
// Exact decimal reading of number texts: the digits of a text kept as written, so that money
// amounts are rounded once, half to even, at the scale wanted (no binary floating point between).
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

struct DecimalText {
  bool negative = false;
  std::string digits;  // significant digits, no leading zeros; empty means zero
  int exponent = 0;    // value = digits * 10^exponent

  bool IsZero() const { return digits.empty(); }
  // round_half_even(value * 10^scale) into out; false when it does not fit in 64 bits.
  bool ToScaled(int scale, std::int64_t& out) const;
  // The value as mantissa * 10^exp with trailing zeros dropped; false past 18 digits.
  bool ToMantissa(std::int64_t& mantissa, int& exp) const;
  // The nearest double (correctly rounded); +-inf when out of range.
  double ToDouble() const;
};

// Reads [sign] digits [sep digits] [E|D [sign] digits] with no blanks or other characters; at least
// one digit before or after the separator. "1.", ".5", "-0,25", "1E3", "2.5D-1" (sep '.' / ',').
bool ParseDecimal(std::string_view text, char decimalSeparator, DecimalText& out);

}  // namespace vb
