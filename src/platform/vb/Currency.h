#pragma once
// Currency: VB's fixed-point money type. A 64-bit integer counting ten-thousandths, so that
// amounts keep exactly four decimals from the grid to the database. Every conversion that has to
// drop digits rounds half to even, as VB does; results outside the range raise error 6 (Overflow).
#include <QString>
#include <compare>
#include <cstdint>

namespace vb {

class Currency {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Currency() = default;
  // From a whole number of units (5 -> 5.0000).
  constexpr Currency(int units) : raw_(static_cast<std::int64_t>(units) * kScale) {}
  static constexpr Currency FromRaw(std::int64_t raw) {
    Currency c;
    c.raw_ = raw;
    return c;
  }
  static Currency FromUnits(std::int64_t units);  // Overflow when out of range
  static Currency FromDouble(double value);       // half-to-even at the fourth decimal; Overflow
  // Parses an invariant text ("-1234.5", "12", "0.00005" rounds to even). Type mismatch (13)
  // when the text is not a number. Locale-aware parsing lives in the conversion functions.
  static Currency FromInvariantText(const QString& text);

  constexpr std::int64_t Raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / kScale; }
  // Invariant text with the decimals it needs ("1234.56", "-0.5", "3").
  QString ToInvariantText() const;
  // The same text with the given decimal separator.
  QString ToText(QChar decimalSeparator) const;
  // Whole units, rounded half to even (VB's CLng of a Currency).
  std::int64_t RoundToUnits() const;

  Currency operator-() const;
  Currency& operator+=(const Currency& o);
  Currency& operator-=(const Currency& o);
  friend Currency operator+(Currency a, const Currency& b) { return a += b; }
  friend Currency operator-(Currency a, const Currency& b) { return a -= b; }
  // Products and quotients are exact to the fourth decimal, rounded half to even.
  friend Currency operator*(const Currency& a, const Currency& b);
  friend Currency operator/(const Currency& a, const Currency& b);  // error 11 on zero
  friend Currency operator*(const Currency& a, double b);
  friend Currency operator/(const Currency& a, double b);

  friend constexpr bool operator==(const Currency&, const Currency&) = default;
  friend constexpr auto operator<=>(const Currency&, const Currency&) = default;

 private:
  std::int64_t raw_ = 0;
};

}  // namespace vb
