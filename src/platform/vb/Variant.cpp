/*
 * Reads the value held in a Variant and converts between Qt dates and VB date serials. The index
 * of the active alternative in Storage decides the type, and the accessors return what is held or
 * raise error 13. A QDate or QDateTime is turned into a serial on construction by ToDateValue, and
 * ToDateTime takes it back through FromDateValue.
 */
#include "platform/vb/Variant.h"

#include <cmath>

#include "platform/vb/Error.h"

namespace vb {

namespace {

constexpr qint64 kMsPerDay = 86400000;

const QDate& BaseDate() {
  static const QDate base(1899, 12, 30);
  return base;
}

}  // namespace

Variant Variant::Null() {
  Variant v;
  v.v_ = NullTag{};
  return v;
}

Variant::Variant(const QDate& d) {
  if (d.isValid()) {
    v_ = ToDateValue(d);
  } else {
    // Qt's daysTo gives 0 for an invalid date, which would pass for a real 30/12/1899.
    v_ = NullTag{};
  }
}

Variant::Variant(const QDateTime& dt) {
  if (dt.isValid()) {
    v_ = ToDateValue(dt);
  } else {
    v_ = NullTag{};
  }
}

VarType Variant::Type() const {
  // The cases follow the order of alternatives in Storage, not the VarType numbers. Reordering
  // them means changing this switch, AsDouble, IsEmpty and IsNull together.
  switch (v_.index()) {
    case 0: return VarType::Empty;
    case 1: return VarType::Null;
    case 2: return VarType::Boolean;
    case 3: return VarType::Byte;
    case 4: return VarType::Integer;
    case 5: return VarType::Long;
    case 6: return VarType::LongLong;
    case 7: return VarType::Single;
    case 8: return VarType::Double;
    case 9: return VarType::Currency;
    case 10: return VarType::Date;
    case 11: return VarType::String;
    case 12: return VarType::ByteArray;
  }
  return VarType::Empty;
}

bool Variant::IsNumeric() const {
  // Boolean and Date are left out, although AsDouble reads both.
  switch (Type()) {
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::LongLong:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
      return true;
    default:
      return false;
  }
}

bool Variant::AsBool() const {
  if (const bool* b = std::get_if<bool>(&v_)) return *b;
  Raise(ErrTypeMismatch);
}

double Variant::AsDouble() const {
  switch (v_.index()) {
    case 2: return std::get<bool>(v_) ? -1.0 : 0.0;
    case 3: return std::get<std::uint8_t>(v_);
    case 4: return std::get<std::int16_t>(v_);
    case 5: return std::get<std::int32_t>(v_);
    // Beyond 2^53 a double cannot hold every integer, so large values may be rounded.
    case 6: return static_cast<double>(std::get<std::int64_t>(v_));
    case 7: return std::get<float>(v_);
    case 8: return std::get<double>(v_);
    case 9: return std::get<Currency>(v_).ToDouble();
    case 10: return std::get<DateValue>(v_).serial;
    default: Raise(ErrTypeMismatch);
  }
}

Currency Variant::AsCurrency() const {
  if (const Currency* c = std::get_if<Currency>(&v_)) return *c;
  Raise(ErrTypeMismatch);
}

// The reference points into this Variant and is valid only until it is assigned or destroyed.
const QString& Variant::AsString() const {
  if (const QString* s = std::get_if<QString>(&v_)) return *s;
  Raise(ErrTypeMismatch);
}

const QByteArray& Variant::AsBytes() const {
  if (const QByteArray* b = std::get_if<QByteArray>(&v_)) return *b;
  Raise(ErrTypeMismatch);
}

DateValue Variant::AsDate() const {
  if (const DateValue* d = std::get_if<DateValue>(&v_)) return *d;
  Raise(ErrTypeMismatch);
}

QDateTime Variant::ToDateTime() const { return FromDateValue(AsDate()); }

DateValue ToDateValue(const QDate& d) {
  return DateValue{static_cast<double>(BaseDate().daysTo(d))};
}

DateValue ToDateValue(const QDateTime& dt) {
  const qint64 days = BaseDate().daysTo(dt.date());
  const double frac = static_cast<double>(dt.time().msecsSinceStartOfDay()) / kMsPerDay;
  // Before the base date the day counts down while the time still counts up from midnight:
  // -1.25 is 29/12/1899 06:00.
  return DateValue{days >= 0 ? static_cast<double>(days) + frac : static_cast<double>(days) - frac};
}

QDateTime FromDateValue(DateValue d) {
  // Must come first: a NaN passes both range tests below, as its comparisons are false.
  if (!std::isfinite(d.serial)) Raise(ErrOverflow);
  // Cuts toward zero to undo ToDateValue: -1.25 gives day -1 and, from the absolute fraction,
  // 06:00. Rounding down would give day -2.
  const double day = std::trunc(d.serial);
  // VB's dates run from 1/1/100 to 31/12/9999.
  if (day < -657434.0 || day > 2958465.0) Raise(ErrOverflow);
  // Rounds because most times of day have no exact binary fraction; cutting could lose a
  // millisecond.
  qint64 ms = std::llround(std::fabs(d.serial - day) * kMsPerDay);
  QDate date = BaseDate().addDays(static_cast<qint64>(day));
  // Rounding can reach a full 86400000 ms, which QTime cannot hold, so it becomes midnight of the
  // next day.
  if (ms >= kMsPerDay) {
    ms -= kMsPerDay;
    date = date.addDays(1);
  }
  return QDateTime(date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

}  // namespace vb
