#pragma once
// Variant: the VB value that fields, grid cells and procedure arguments carry. It holds Empty,
// Null, the numeric types, Currency, Date (days since 30/12/1899, fraction = time of day),
// String, Boolean and byte arrays (binary field values).
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <variant>

#include "platform/vb/Currency.h"

namespace vb {

// VarType numbers, as VB's VarType() answers them.
enum class VarType : int {
  Empty = 0,
  Null = 1,
  Integer = 2,   // 16-bit
  Long = 3,      // 32-bit
  Single = 4,
  Double = 5,
  Currency = 6,
  Date = 7,
  String = 8,
  Boolean = 11,
  Decimal = 14,  // not produced; kept for the numbering
  Byte = 17,
  LongLong = 20,
  ByteArray = 8209,  // vbArray + vbByte
};

// A VB date: days since 30/12/1899 with the time of day as fraction.
struct DateValue {
  double serial = 0;
  friend bool operator==(const DateValue&, const DateValue&) = default;
};

class Variant {
 public:
  Variant() = default;  // Empty
  static Variant Null();
  Variant(bool v) : v_(v) {}
  Variant(std::uint8_t v) : v_(v) {}
  Variant(std::int16_t v) : v_(v) {}
  Variant(int v) : v_(static_cast<std::int32_t>(v)) {}
  Variant(std::int64_t v) : v_(v) {}
  Variant(long long v) : v_(static_cast<std::int64_t>(v)) {}
  Variant(float v) : v_(v) {}
  Variant(double v) : v_(v) {}
  Variant(Currency v) : v_(v) {}
  Variant(DateValue v) : v_(v) {}
  // Dates; an invalid QDate / QDateTime (a NULL date column) gives Null.
  Variant(const QDate& d);
  Variant(const QDateTime& dt);
  Variant(const QString& s) : v_(s) {}
  Variant(const char* s) : v_(QString::fromUtf8(s)) {}
  Variant(const QByteArray& b) : v_(b) {}

  VarType Type() const;
  bool IsEmpty() const { return v_.index() == 0; }
  bool IsNull() const { return v_.index() == 1; }
  bool IsNumeric() const;  // a numeric type (not a text that looks like a number)
  bool IsText() const { return std::holds_alternative<QString>(v_); }

  // Direct access; each raises error 13 when the held type differs (no conversion).
  bool AsBool() const;
  double AsDouble() const;  // any numeric type, Currency, Date serial, Boolean as -1 / 0
  Currency AsCurrency() const;
  const QString& AsString() const;
  const QByteArray& AsBytes() const;
  DateValue AsDate() const;

  // The held date as a QDateTime (local, no zone), raising 13 when not a Date.
  QDateTime ToDateTime() const;

  // Same type and same value (not VB's "=" which converts; see vb::Compare in Conversion.h).
  bool SameAs(const Variant& other) const { return v_ == other.v_; }

  struct NullTag {
    bool operator==(const NullTag&) const = default;
  };
  using Storage = std::variant<std::monostate, NullTag, bool, std::uint8_t, std::int16_t, std::int32_t,
                               std::int64_t, float, double, Currency, DateValue, QString, QByteArray>;
  const Storage& Raw() const { return v_; }

 private:
  Storage v_;
};

// Date serial <-> QDateTime (milliseconds kept).
DateValue ToDateValue(const QDateTime& dt);
DateValue ToDateValue(const QDate& d);
QDateTime FromDateValue(DateValue d);

}  // namespace vb
