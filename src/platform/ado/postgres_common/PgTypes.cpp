/*
 * Converts in both directions between the server's values and the program's Variants. For a result
 * column, MapType turns the type OID and modifier into an ADO description with a ValueKind, and
 * ParseValue then uses that kind to pick the parser for each text of the column. For a parameter,
 * ParamType picks the OID, and RenderParam writes the Variant in a form that suits it. Each pair
 * must stay in step: a new kind needs a parser, and a changed parameter OID can change the text
 * sent. Apart from constants computed once, no state is kept between calls.
 */
#include "platform/ado/postgres_common/PgTypes.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/vb/Error.h"

namespace ado::postgres {

using namespace ado::driver;

namespace {

// The size reported for types without a length limit (text, json, xml, bytea, varchar without
// length): the largest 32-bit signed integer.
constexpr int kLongSize = 2147483647;

// Takes the kind before precision and scale, unlike the order of TypeMapping's fields, so that
// types without digits can leave the last two at 0.
TypeMapping M(int ado, int size, ValueKind kind, int precision = 0, int scale = 0) {
  TypeMapping m;
  m.adoType = ado;
  m.definedSize = size;
  m.kind = kind;
  m.precision = precision;
  m.scale = scale;
  return m;
}

// Succeeds only when the whole text is one number in T's range: "12a", an empty text or "40000"
// for an int16 give false. from_chars ignores the locale and accepts neither leading blanks nor a
// plus sign.
template <typename T>
bool ParseInt(const char* s, int n, T* out) {
  const auto r = std::from_chars(s, s + n, *out);
  return r.ec == std::errc() && r.ptr == s + n;
}

// Does not throw: a text that is no number gives NaN. from_chars itself reads the server's "NaN",
// "Infinity" and "-Infinity".
double ParseDouble(const char* s, int n) {
  double d = 0;
  const auto r = std::from_chars(s, s + n, d);
  if (r.ec == std::errc()) return d;
  if (r.ec == std::errc::result_out_of_range) {
    return (n > 0 && s[0] == '-') ? -std::numeric_limits<double>::infinity()
                                  : std::numeric_limits<double>::infinity();
  }
  return std::numeric_limits<double>::quiet_NaN();
}

// The one failure exit of ParseCurrency, for values too large and for unexpected characters alike.
// Number and state are those MapSqlState gives for 22003, so an overflow found here looks like one
// reported by the server.
[[noreturn]] void Overflow(const char* s, int n) {
  throw DriverError(8115, QStringLiteral("22003"),
                    QStringLiteral("Arithmetic overflow converting the value %1 to money.")
                        .arg(QString::fromLatin1(s, n)),
                    QStringLiteral("22003"));
}

// Exact decimal text ("-1234.5600") -> Currency, rounding half to even past four decimals.
vb::Currency ParseCurrency(const char* s, int n) {
  int i = 0;
  bool negative = false;
  if (i < n && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  // The value without its sign, in ten-thousandths: "-1234.5600" collects 12345600. It is unsigned
  // so that the lowest Currency, whose magnitude is one above the int64 maximum, still fits.
  std::uint64_t raw = 0;
  auto push = [&](char digit) {
    // Tests before multiplying: while raw is at most (kMax - 9) / 10, raw * 10 plus any digit
    // stays within 64 bits, so the sum cannot wrap round unnoticed.
    if (raw > (kMax - 9) / 10) Overflow(s, n);
    raw = raw * 10 + static_cast<unsigned>(digit - '0');
  };
  for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i) push(s[i]);
  int decimals = 0;
  if (i < n && s[i] == '.') {
    ++i;
    for (; i < n && s[i] >= '0' && s[i] <= '9' && decimals < 4; ++i, ++decimals) push(s[i]);
    // A digit still here is the fifth decimal, as in "1.23456". What was collected is dropped and
    // the whole text is parsed again, because rounding needs all the digits.
    if (i < n && s[i] >= '0' && s[i] <= '9') {
      // More than four decimals: let the Currency parser round them.
      try {
        return vb::Currency::FromInvariantText(QString::fromLatin1(s, n));
      } catch (const vb::VbError&) {
        // Turned into the same DriverError as the other failures, so that callers meet one kind of
        // exception.
        Overflow(s, n);
      }
    }
  }
  if (i != n) Overflow(s, n);  // NaN or anything unexpected
  // Pads to four decimals so that raw is in ten-thousandths: "12.5" arrives as 125 with one
  // decimal and becomes 125000.
  for (; decimals < 4; ++decimals) push('0');
  // The int64 range is lopsided: 922337203685477.5807 is the highest Currency, while a negative
  // one may reach 922337203685477.5808.
  const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
  if (raw > limit) Overflow(s, n);
  // Negated while still unsigned, where wrapping is defined; negating the lowest value as a signed
  // number would overflow.
  const std::int64_t value = negative ? static_cast<std::int64_t>(0 - raw) : static_cast<std::int64_t>(raw);
  return vb::Currency::FromRaw(value);
}

// The money type prints with the server's lc_monetary ("$1,234.56", "-$1.234,56"): keep digits
// and the last separator as decimal point.
vb::Currency ParseMoney(const char* s, int n) {
  QByteArray digits;
  bool negative = false;
  // Counts the digits that stood before the last separator, so it indexes into digits and not into
  // s.
  int lastSep = -1;
  for (int i = 0; i < n; ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c == '.' || c == ',') {
      lastSep = digits.size();
    } else if (c == '-' || c == '(') {
      negative = true;
    }
  }
  QByteArray text = negative ? QByteArray("-") : QByteArray();
  // At most two digits after the last separator make it the decimal point: "-$1.234,56" gives
  // digits 123456 with lastSep 4, hence "-1234.56". With three, as in "$1,234", it separates
  // thousands and is dropped, giving "1234".
  if (lastSep >= 0 && digits.size() - lastSep <= 2) {
    text += digits.left(lastSep) + '.' + digits.mid(lastSep);
  } else {
    text += digits;
  }
  return ParseCurrency(text.constData(), static_cast<int>(text.size()));
}

// Clears *ok on a non-digit but does not set it, so several calls can share one flag that is
// tested at the end. It does no bounds check: the caller must know that from + count lies within
// the text.
int Digits(const char* s, int from, int count, bool* ok) {
  int v = 0;
  for (int i = from; i < from + count; ++i) {
    if (s[i] < '0' || s[i] > '9') {
      *ok = false;
      return 0;
    }
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

// "HH:MM:SS[.ffffff]" at s[i]; returns milliseconds of the day and advances i.
int ParseTimeOfDay(const char* s, int n, int* i, bool* ok) {
  // The length test comes first, as it keeps the two colon tests and the Digits calls below inside
  // the text.
  if (*i + 8 > n || s[*i + 2] != ':' || s[*i + 5] != ':') {
    *ok = false;
    return 0;
  }
  const int h = Digits(s, *i, 2, ok);
  const int m = Digits(s, *i + 3, 2, ok);
  const int sec = Digits(s, *i + 6, 2, ok);
  *i += 8;
  double fraction = 0;
  if (*i < n && s[*i] == '.') {
    int j = *i + 1;
    double scale = 0.1;
    while (j < n && s[j] >= '0' && s[j] <= '9') {
      fraction += (s[j] - '0') * scale;
      scale /= 10;
      ++j;
    }
    *i = j;
  }
  // The fraction is rounded to the nearest millisecond, so "06:00:00.123456" gives 21600123.
  return ((h * 60 + m) * 60 + sec) * 1000 + static_cast<int>(std::lround(fraction * 1000));
}

// "+HH[:MM[:SS]]" / "-HH…" -> seconds east of UTC.
int ParseOffset(const char* s, int n, int* i, bool* ok) {
  // The caller has already seen a sign at this position, so anything but a minus counts as plus.
  const int sign = s[*i] == '-' ? -1 : 1;
  int j = *i + 1;
  int seconds = 0;
  int unit = 3600;
  // The unit goes from 3600 to 60 to 1 and then to 0, which ends the loop after seconds. For
  // "+05:30" it adds 5 * 3600 and 30 * 60, giving 19800.
  while (j + 2 <= n && unit >= 1) {
    seconds += Digits(s, j, 2, ok) * unit;
    j += 2;
    unit /= 60;
    if (j < n && s[j] == ':') {
      ++j;
    } else {
      break;
    }
  }
  *i = j;
  return sign * seconds;
}

// Text that does not have the expected layout comes back as a string Variant and not as an error.
// With hasDate set, a time is read whenever one follows the date; hasTime matters only for a time
// alone.
vb::Variant ParseDateTime(const char* s, int n, bool hasDate, bool hasTime, bool withZone) {
  if (n >= 8 && (s[0] == 'i' || s[0] == '-') &&
      (QByteArray::fromRawData(s, n) == "infinity" || QByteArray::fromRawData(s, n) == "-infinity")) {
    const bool neg = s[0] == '-';
    // The server's infinities have no serial, so they become the two ends of VB's Date range:
    // 1/1/100 and the last millisecond of 31/12/9999.
    return vb::Variant(vb::DateValue{neg ? DateSerial(100, 1, 1, 0) : DateSerial(9999, 12, 31, 86399999)});
  }
  bool ok = true;
  // The defaults are day 0 of the serial, so a time without date becomes a pure fraction:
  // "06:00:00" gives 0.25.
  int year = 1899, month = 12, day = 30, msecs = 0, i = 0;
  if (hasDate) {
    int y = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') y = y * 10 + (s[i++] - '0');
    // The year may have any number of digits; after it, "-MM-DD" needs exactly six more
    // characters.
    if (i + 6 > n || s[i] != '-' || s[i + 3] != '-') ok = false;
    if (ok) {
      year = y;
      month = Digits(s, i + 1, 2, &ok);
      day = Digits(s, i + 4, 2, &ok);
      i += 6;
    }
    // The digit after the blank tells a time from the era suffix " BC", which may directly follow
    // a date.
    if (ok && i < n && s[i] == ' ' && i + 1 < n && s[i + 1] >= '0' && s[i + 1] <= '9') {
      ++i;
      msecs = ParseTimeOfDay(s, n, &i, &ok);
    }
  } else if (hasTime) {
    msecs = ParseTimeOfDay(s, n, &i, &ok);
  }
  int offset = 0;
  bool zoned = false;
  // ParseValue asks for the zone only for TimestampTz. A timetz is mapped to the kind Time, so its
  // clock time is kept as printed and its offset is not applied.
  if (ok && withZone && i < n && (s[i] == '+' || s[i] == '-')) {
    offset = ParseOffset(s, n, &i, &ok);
    zoned = true;
  }
  if (ok && i + 3 <= n && QByteArray::fromRawData(s + i, n - i).endsWith(" BC")) year = 1 - year;
  if (!ok) return vb::Variant(QString::fromUtf8(s, n));
  if (zoned) {
    const QDateTime utc(QDate(year, month, day), QTime::fromMSecsSinceStartOfDay(msecs),
                        Qt::OffsetFromUTC, offset);
    // A serial carries no zone, so the instant is expressed in this machine's local time. On a
    // client three hours behind UTC, "2024-01-01 00:30:00+00" becomes 31/12/2023 21:30, so the day
    // can change too.
    const QDateTime local = utc.toLocalTime();
    return vb::Variant(vb::DateValue{DateSerial(local.date().year(), local.date().month(),
                                                local.date().day(),
                                                local.time().msecsSinceStartOfDay())});
  }
  return vb::Variant(vb::DateValue{DateSerial(year, month, day, msecs)});
}

}  // namespace

double DateSerial(int year, int month, int day, int msecsOfDay) {
  static const qint64 kEpoch = QDate(1899, 12, 30).toJulianDay();
  // Subtracting Julian day numbers gives whole days without any time zone or daylight saving
  // effect.
  const qint64 days = QDate(year, month, day).toJulianDay() - kEpoch;
  const double fraction = msecsOfDay / 86400000.0;
  // VB keeps the time as a positive fraction also before the epoch: -1.25 is 29/12/1899 06:00.
  return days < 0 ? static_cast<double>(days) - fraction : static_cast<double>(days) + fraction;
}

TypeMapping MapType(Oid type, int typmod) {
  switch (type) {
    case oid::Bool: return M(adBoolean, 2, ValueKind::Bool);
    case oid::Int2: return M(adSmallInt, 2, ValueKind::Int16, 5);
    case oid::Int4: return M(adInteger, 4, ValueKind::Int32, 10);
    case oid::Int8: return M(adBigInt, 8, ValueKind::Int64, 19);
    case oid::OidT: return M(adBigInt, 8, ValueKind::Int64, 10);
    case oid::Float4: return M(adSingle, 4, ValueKind::Float32, 7);
    case oid::Float8: return M(adDouble, 8, ValueKind::Float64, 15);
    case oid::Money: return M(adCurrency, 8, ValueKind::Money, 19, 4);
    case oid::Numeric: {
      // A numeric's modifier is precision * 65536 + scale + 4: numeric(19,4) has 1245192, and
      // taking off 4 leaves 19 in the upper half and 4 in the lower. Below 4 there is no declared
      // precision.
      if (typmod >= 4) {
        const int precision = ((typmod - 4) >> 16) & 0xffff;
        const int scale = (typmod - 4) & 0xffff;
        // The kind Currency has no fallback: a value beyond its range makes ParseValue throw,
        // whereas Decimal4 below turns to Double.
        if (precision == 19 && scale <= 4) return M(adCurrency, 8, ValueKind::Currency, 19, 4);
        if (precision == 10 && scale == 4) return M(adCurrency, 8, ValueKind::Currency, 10, 4);  // smallmoney
        // Money and decimals read back exact, as the Currency the program computes with.
        if (scale <= 4) return M(adNumeric, 19, ValueKind::Decimal4, precision, scale);
        // Currency holds four decimals, so a column with more is read as Double to keep the
        // further ones.
        return M(adNumeric, 19, ValueKind::Numeric, precision, scale);
      }
      return M(adNumeric, 19, ValueKind::Numeric, 38, 0);
    }
    case oid::Date: return M(adDate, 8, ValueKind::Date);
    case oid::Time:
    case oid::TimeTz: return M(adDBTime, 6, ValueKind::Time);
    case oid::Timestamp: return M(adDBTimeStamp, 16, ValueKind::Timestamp, 23, 3);
    case oid::TimestampTz: return M(adDBTimeStamp, 16, ValueKind::TimestampTz, 23, 3);
    case oid::Bytea: return M(adLongVarBinary, kLongSize, ValueKind::Bytes);
    case oid::Char: return M(adChar, 1, ValueKind::Text);
    case oid::Name: return M(adVarChar, 63, ValueKind::Text);
    // A bpchar without length is how limited varchar columns are kept (unpadded; the length is
    // a CHECK the catalogue reports): it reads as varchar.
    case oid::Bpchar:
      // The modifier of the character types counts four bytes more than the declared length:
      // char(10) has 14.
      if (typmod >= 4) return M(adChar, typmod - 4, ValueKind::Text);
      return M(adVarChar, 0, ValueKind::Text);
    case oid::Varchar:
      if (typmod >= 4) return M(adVarChar, typmod - 4, ValueKind::Text);
      return M(adLongVarChar, kLongSize, ValueKind::Text);
    case oid::Text:
    case oid::Json:
    case oid::Jsonb:
    case oid::Xml: return M(adLongVarChar, kLongSize, ValueKind::Text);
    case oid::Uuid: return M(adGUID, 16, ValueKind::Guid);
    // Types without a case, such as Interval, are shown as the server's own text, with size 0 for
    // an unknown length.
    default: return M(adVarChar, 0, ValueKind::Text);
  }
}

// The integer kinds break out of the switch when their text does not parse and reach the last
// return, which hands over the text itself. There is no argument for Null, so the caller has to
// deal with it beforehand.
vb::Variant ParseValue(ValueKind kind, const char* s, int n) {
  switch (kind) {
    case ValueKind::Text: return vb::Variant(QString::fromUtf8(s, n));
    case ValueKind::Bool: return vb::Variant(n > 0 && s[0] == 't');
    case ValueKind::Int16: {
      std::int16_t v = 0;
      if (ParseInt(s, n, &v)) return vb::Variant(v);
      break;
    }
    case ValueKind::Int32: {
      std::int32_t v = 0;
      if (ParseInt(s, n, &v)) return vb::Variant(static_cast<int>(v));
      break;
    }
    case ValueKind::Int64: {
      std::int64_t v = 0;
      if (ParseInt(s, n, &v)) return vb::Variant(v);
      std::uint64_t u = 0;  // oid values above 2^31
      if (ParseInt(s, n, &u)) return vb::Variant(static_cast<std::int64_t>(u));
      break;
    }
    case ValueKind::Float32: return vb::Variant(static_cast<float>(ParseDouble(s, n)));
    case ValueKind::Float64:
    case ValueKind::Numeric: return vb::Variant(ParseDouble(s, n));
    case ValueKind::Currency: return vb::Variant(ParseCurrency(s, n));
    case ValueKind::Decimal4:
      try {
        return vb::Variant(ParseCurrency(s, n));
      } catch (const std::exception&) {
        // Gives up exactness to keep the value: a numeric(20,2) can exceed what Currency holds,
        // and one such row should not fail the read.
        return vb::Variant(ParseDouble(s, n));
      }
    case ValueKind::Money: return vb::Variant(ParseMoney(s, n));
    case ValueKind::Date: return ParseDateTime(s, n, true, false, false);
    case ValueKind::Time: return ParseDateTime(s, n, false, true, false);
    case ValueKind::Timestamp: return ParseDateTime(s, n, true, true, false);
    case ValueKind::TimestampTz: return ParseDateTime(s, n, true, true, true);
    case ValueKind::Bytes: {
      // The hex form: "\x4142" gives the two bytes 41 and 42. fromRawData only borrows the
      // driver's buffer, but fromHex builds its own array, so the result does not depend on that
      // buffer.
      if (n >= 2 && s[0] == '\\' && s[1] == 'x') {
        return vb::Variant(QByteArray::fromHex(QByteArray::fromRawData(s + 2, n - 2)));
      }
      return vb::Variant(QByteArray(s, n));
    }
    // The server prints a uuid in lower case without braces; the program gets it in upper case
    // within braces.
    case ValueKind::Guid: return vb::Variant(QStringLiteral("{%1}").arg(QString::fromLatin1(s, n).toUpper()));
  }
  return vb::Variant(QString::fromUtf8(s, n));
}

// The OID chosen here also steers RenderParam: a Double is written as a date only when the type is
// Date, Time or Timestamp, and bytes go in binary only for Bytea.
Oid ParamType(int adoType) {
  switch (adoType) {
    case adSmallInt:
    case adTinyInt:
    case adUnsignedTinyInt: return oid::Int2;
    case adInteger: return oid::Int4;
    case adBigInt: return oid::Int8;
    case adSingle: return oid::Float4;
    case adDouble: return oid::Float8;
    // Currency goes as numeric, which is exact, and not as the server's money type, whose text
    // depends on the locale.
    case adCurrency:
    case adNumeric:
    case adDecimal: return oid::Numeric;
    // A Boolean goes untyped as 1 or 0: the server reads it as the column needs, a smallint for
    // SQL Server's bit (the domain qx_bit) or a boolean.
    case adBoolean: return 0;
    case adDate:
    case adDBTimeStamp: return oid::Timestamp;
    case adDBDate: return oid::Date;
    case adDBTime: return oid::Time;
    case adBinary:
    case adVarBinary:
    case adLongVarBinary: return oid::Bytea;
    default: return 0;  // texts, GUIDs, variants: typed by the statement's context
  }
}

namespace {

QByteArray DateText(double serial, Oid type) {
  // Split the serial the way VB does: whole days (sign included) and a positive time fraction.
  const double whole = std::trunc(serial);
  // The fraction counts forward from midnight even before the epoch: -1.25 splits into day -1 and
  // 0.25, which is 29/12/1899 06:00, the reverse of DateSerial.
  const double fraction = std::fabs(serial - whole);
  static const QDate kEpoch(1899, 12, 30);
  const QDate date = kEpoch.addDays(static_cast<qint64>(whole));
  qint64 msecs = std::llround(fraction * 86400000.0);
  QDate d = date;
  // Rounding can reach a full day, which QTime cannot hold: 2.999999999 rounds to 86400000 ms, so
  // it becomes midnight of the next day.
  if (msecs >= 86400000) {
    msecs -= 86400000;
    d = d.addDays(1);
  }
  const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs));
  if (type == oid::Date) return d.toString(Qt::ISODate).toLatin1();
  if (type == oid::Time) return time.toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
  // Any other type, including 0 (left to the server), gets date and time together.
  return (d.toString(Qt::ISODate) + u' ' + time.toString(QStringLiteral("HH:mm:ss.zzz"))).toLatin1();
}

QByteArray NumberText(double d) {
  // The special values are spelled as PostgreSQL reads them, and to_chars is left with finite
  // numbers.
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same double,
  // with a point whatever the locale; 64 bytes are ample for that.
  const auto r = std::to_chars(buf, buf + sizeof buf, d);
  return QByteArray(buf, static_cast<int>(r.ptr - buf));
}

}  // namespace

QByteArray RenderParam(const vb::Variant& value, Oid type, bool* isNull, int* format) {
  *isNull = false;
  *format = 0;
  // The type held by the Variant picks the branch; the parameter's type only refines it for
  // Booleans, Doubles, dates and bytes.
  const auto& raw = value.Raw();
  if (value.IsNull() || value.IsEmpty()) {
    *isNull = true;
    // An empty string also gives an empty array, but with isNull false, so the caller must tell
    // Null by the flag and not by the length.
    return {};
  }
  if (const auto* b = std::get_if<bool>(&raw)) {
    if (type == oid::Bool) return *b ? "t" : "f";
    return *b ? "1" : "0";
  }
  // number() receives the byte as an integer, so 65 is sent as "65" and not as the letter A.
  if (const auto* v = std::get_if<std::uint8_t>(&raw)) return QByteArray::number(*v);
  if (const auto* v = std::get_if<std::int16_t>(&raw)) return QByteArray::number(*v);
  if (const auto* v = std::get_if<std::int32_t>(&raw)) return QByteArray::number(*v);
  // The cast selects the qlonglong overload whichever built-in type std::int64_t stands for on the
  // platform.
  if (const auto* v = std::get_if<std::int64_t>(&raw)) return QByteArray::number(static_cast<qlonglong>(*v));
  // Widened first, so the text shows the float's exact neighbourhood as a double: 0.1f is sent as
  // 0.10000000149011612.
  if (const auto* v = std::get_if<float>(&raw)) return NumberText(static_cast<double>(*v));
  if (const auto* v = std::get_if<double>(&raw)) {
    // A date may arrive as a bare serial in a Double; without this test the server would get a
    // number such as "45292.5" for a timestamp.
    if (type == oid::Date || type == oid::Timestamp || type == oid::Time) return DateText(*v, type);
    return NumberText(*v);
  }
  if (const auto* v = std::get_if<vb::Currency>(&raw)) return v->ToInvariantText().toLatin1();
  if (const auto* v = std::get_if<vb::DateValue>(&raw)) return DateText(v->serial, type);
  if (const auto* v = std::get_if<QString>(&raw)) return v->toUtf8();
  if (const auto* v = std::get_if<QByteArray>(&raw)) {
    // Binary format sends the bytes unescaped. They may contain zeros, so the caller must pass the
    // array's size along with the data.
    if (type == oid::Bytea) {
      *format = 1;
      return *v;
    }
    return *v;
  }
  *isNull = true;
  // A Variant holding anything not tested above is sent as Null.
  return {};
}

}  // namespace ado::postgres
