/*
 * Runs statements for the ADO layer through the ODBC API. open() builds the connection string,
 * connects and sets the dialect from the engine's name; execute and callProcedure go through run,
 * which binds parameters, reads the results to their end and writes output values back. raise
 * takes an ODBC failure: diagnose turns its records into a DriverError, and noteFailure keeps the
 * first one inside a transaction, so that commit then rolls back and throws. For PostgreSQL,
 * results and column lists are adjusted from catalogue data held in caches, which a
 * schema-changing statement clears or marks stale.
 */
#include "platform/ado/odbc/OdbcDriver.h"
#include "platform/ado/NativeErrors.h"

#include <sql.h>
#include <sqlext.h>

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QTime>
#include <cmath>
#include <cstring>
#include <span>
#include <type_traits>

#include "platform/ado/postgres_common/Catalog.h"
#include "platform/ado/postgres_common/Procedures.h"
#include "platform/ado/postgres_common/SqlState.h"
#include "platform/ado/postgres_common/SqlText.h"
#include "platform/vb/Error.h"

namespace ado::odbc {

using namespace ado::driver;

// Each factory holds its own copy of the settings, so the caller's object need not outlive this
// call. The six provider names make the same class; which engine stands behind it is found out in
// open().
void Register(const Settings& settings) {
  for (const char* provider : {"SQLOLEDB", "SQLNCLI", "SQLNCLI11", "MSOLEDBSQL", "MSDASQL", "ODBC"}) {
    RegisterDriver(QString::fromLatin1(provider), [settings] { return std::make_unique<OdbcConnection>(settings); });
  }
}

namespace {

// Upper-cases a key and drops its blanks so that spellings compare equal: "Connect Timeout"
// becomes "CONNECTTIMEOUT", the form kAdoOnly lists.
QString KeyOf(const QString& key) {
  QString k = key.toUpper();
  k.remove(u' ');
  return k;
}

// An attribute value as ODBC reads it: braced ("}" doubled) when it holds a separator, a brace,
// an equals sign or edge blanks (tabs and line breaks included), so that it reads back as the
// very text and no value can add or change an attribute. A value that looks braced already is
// a text like any other: its braces are part of it.
QString Quote(const QString& value) {
  const bool needs = value.contains(u';') || value.contains(u'{') || value.contains(u'}') ||
                     value.contains(u'=') || (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace()));
  if (!needs) return value;
  QString v = value;
  // Closing braces are doubled before the outer pair goes on, so that the reader can tell them
  // from the end: p}x;1 becomes {p}}x;1}.
  v.replace(QStringLiteral("}"), QStringLiteral("}}"));
  return u'{' + v + u'}';
}

void Append(QString* out, const QString& key, const QString& value) {
  *out += key + u'=' + Quote(value) + u';';
}

// Views the QString's own UTF-16 buffer without a copy, so the string must outlive the ODBC call
// that reads it. The cast holds where SQLWCHAR is a 16-bit unit.
const SQLWCHAR* W(const QString& s) { return reinterpret_cast<const SQLWCHAR*>(s.utf16()); }

// chars counts UTF-16 units, not bytes; several ODBC calls report bytes, which the callers divide
// by sizeof(SQLWCHAR) first.
QString FromW(const SQLWCHAR* s, qsizetype chars) {
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(s), chars);
}

// SQL_NO_DATA does not count as success here; callers that accept it, such as check and ReadLong,
// test for it apart.
bool Ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// Day number counted from 30 December 1899, with the time as a fraction of a day. Before that date
// the fraction is subtracted, because the sign belongs to the day part only: 29 December 1899 at
// 06:00 is -1 - 0.25 = -1.25.
double DateSerial(int year, int month, int day, qint64 msecsOfDay) {
  static const qint64 kEpoch = QDate(1899, 12, 30).toJulianDay();
  const qint64 days = QDate(year, month, day).toJulianDay() - kEpoch;
  const double fraction = static_cast<double>(msecsOfDay) / 86400000.0;
  return days < 0 ? static_cast<double>(days) - fraction : static_cast<double>(days) + fraction;
}

// The inverse of DateSerial, rounded to the millisecond. trunc and fabs keep the time positive for
// negative serials: -1.25 gives day -1, 29 December 1899, and a quarter of a day, 06:00.
void SplitSerial(double serial, QDate* date, QTime* time) {
  const double whole = std::trunc(serial);
  qint64 ms = std::llround(std::fabs(serial - whole) * 86400000.0);
  *date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
  // Rounding may reach a full day: a fraction of 0.999999999 gives 86400000 ms, which becomes
  // midnight of the next day, since QTime has no value for 24:00.
  if (ms >= 86400000) {
    ms -= 86400000;
    *date = date->addDays(1);
  }
  *time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

// How ReadValue fetches a column: the C type it asks SQLGetData for and the conversion that
// follows. Several SQL types share one entry; for integers and floating point, info.type then
// settles the width of the Variant.
enum class Fetch { Text, Int, Double, Currency, Numeric, Bit, Date, Time, Timestamp, Binary, Guid };

// A result column as the driver works with it: info is what the caller gets, while fetch stays
// internal. The two must agree, since ReadValue consults both.
struct Column {
  ColumnInfo info;
  Fetch fetch = Fetch::Text;
};

// Maps ODBC's type code to the ADO type, size, precision and scale, together with the way to read
// it. Result descriptions and the catalogue's column rows both come through here, so they follow
// the same table.
Column MapColumn(SQLSMALLINT sqlType, SQLULEN size, SQLSMALLINT decimals, const QString& typeName) {
  Column c;
  ColumnInfo& i = c.info;
  const QString tn = typeName.toLower();
  auto set = [&](int ado, int defined, Fetch f, int precision = 0, int scale = 0) {
    i.type = ado;
    i.definedSize = defined;
    c.fetch = f;
    i.precision = precision;
    i.scale = scale;
  };
  // ODBC sizes are unsigned and may exceed an int; larger ones are capped at 2147483647, the size
  // also given to the long types.
  const int sz = size > 2147483647u ? 2147483647 : static_cast<int>(size);
  switch (sqlType) {
    case SQL_BIT: set(adBoolean, 2, Fetch::Bit); break;
    case SQL_TINYINT: set(adUnsignedTinyInt, 1, Fetch::Int, 3); break;
    case SQL_SMALLINT: set(adSmallInt, 2, Fetch::Int, 5); break;
    case SQL_INTEGER: set(adInteger, 4, Fetch::Int, 10); break;
    case SQL_BIGINT: set(adBigInt, 8, Fetch::Int, 19); break;
    case SQL_REAL: set(adSingle, 4, Fetch::Double, 7); break;
    case SQL_FLOAT:
    case SQL_DOUBLE: set(adDouble, 8, Fetch::Double, 15); break;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
      // Money is told by its type name or by its shape, precision 19 with at most four decimals.
      // decimal(19,2) is therefore read as Currency, while decimal(18,2) stays adNumeric with its
      // own precision and scale.
      if (tn.contains(QLatin1String("money")) || (size == 19 && decimals <= 4)) {
        set(adCurrency, 8, Fetch::Currency, 19, 4);
      } else {
        set(adNumeric, 19, Fetch::Numeric, static_cast<int>(size), decimals);
      }
      break;
    case SQL_TYPE_DATE:
    case SQL_DATE: set(adDate, 8, Fetch::Date); break;
    case SQL_TYPE_TIME:
    case SQL_TIME:
    case -154:  // SQL Server time(n)
      set(adDBTime, 6, Fetch::Time);
      break;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
    case -155:  // SQL Server datetimeoffset
      set(adDBTimeStamp, 16, Fetch::Timestamp, 23, 3);
      break;
    case SQL_CHAR: set(adChar, sz, Fetch::Text); break;
    case SQL_VARCHAR: set(adVarChar, sz, Fetch::Text); break;
    case SQL_LONGVARCHAR: set(adLongVarChar, 2147483647, Fetch::Text); break;
    case SQL_WCHAR: set(adWChar, sz, Fetch::Text); break;
    case SQL_WVARCHAR: set(adVarWChar, sz, Fetch::Text); break;
    case SQL_WLONGVARCHAR: set(adLongVarWChar, 2147483647, Fetch::Text); break;
    case SQL_BINARY: set(adBinary, sz, Fetch::Binary); break;
    case SQL_VARBINARY: set(adVarBinary, sz, Fetch::Binary); break;
    case SQL_LONGVARBINARY: set(adLongVarBinary, 2147483647, Fetch::Binary); break;
    case SQL_GUID: set(adGUID, 16, Fetch::Guid); break;
    // Codes outside the table are fetched as text, which leaves the conversion to the ODBC driver.
    default: set(adVarChar, sz, Fetch::Text); break;
  }
  return c;
}

// The declared ADO type decides first; only types outside the first switch, such as adEmpty or
// adVariant, let the value's own type choose. adVarChar, the default of Param, answers
// SQL_VARCHAR, which the Prepare steps for numbers, booleans, money, dates and bytes may replace
// by a closer type.
SQLSMALLINT SqlTypeFor(int adoType, const vb::Variant& v) {
  switch (adoType) {
    case adBoolean: return SQL_BIT;
    case adTinyInt:
    case adUnsignedTinyInt: return SQL_TINYINT;
    case adSmallInt: return SQL_SMALLINT;
    case adInteger: return SQL_INTEGER;
    case adBigInt: return SQL_BIGINT;
    case adSingle: return SQL_REAL;
    case adDouble: return SQL_DOUBLE;
    case adCurrency:
    case adNumeric:
    case adDecimal: return SQL_DECIMAL;
    case adDate:
    case adDBTimeStamp: return SQL_TYPE_TIMESTAMP;
    case adDBDate: return SQL_TYPE_DATE;
    case adDBTime: return SQL_TYPE_TIME;
    case adChar: return SQL_CHAR;
    case adLongVarChar: return SQL_LONGVARCHAR;
    case adWChar: return SQL_WCHAR;
    case adVarWChar: return SQL_WVARCHAR;
    case adLongVarWChar: return SQL_WLONGVARCHAR;
    case adBinary:
    case adVarBinary:
    case adLongVarBinary: return SQL_VARBINARY;
    case adGUID: return SQL_GUID;
    case adVarChar: return SQL_VARCHAR;
    default: break;
  }
  switch (v.Type()) {
    case vb::VarType::Boolean: return SQL_BIT;
    case vb::VarType::Byte:
    case vb::VarType::Integer:
    case vb::VarType::Long: return SQL_INTEGER;
    case vb::VarType::LongLong: return SQL_BIGINT;
    case vb::VarType::Single:
    case vb::VarType::Double: return SQL_DOUBLE;
    case vb::VarType::Currency: return SQL_DECIMAL;
    case vb::VarType::Date: return SQL_TYPE_TIMESTAMP;
    case vb::VarType::ByteArray: return SQL_VARBINARY;
    default: return SQL_VARCHAR;
  }
}

// Buffers of one bound parameter; they must stay put until the statement has run.
struct Bound {
  // cType describes the program's buffer and sqlType the server's parameter; the ODBC driver
  // converts between the two.
  SQLSMALLINT cType = SQL_C_WCHAR;
  SQLSMALLINT sqlType = SQL_VARCHAR;
  // Kept above 0 for empty values too, since an ODBC driver may reject a zero size.
  SQLULEN columnSize = 1;
  SQLSMALLINT digits = 0;
  // On input, the length in bytes or SQL_NULL_DATA. For an output parameter the driver stores the
  // returned length here, and FromOutputText reads it.
  SQLLEN indicator = 0;
  std::int64_t i64 = 0;
  double dbl = 0;
  unsigned char bit = 0;
  SQL_TIMESTAMP_STRUCT ts{};
  SQL_DATE_STRUCT date{};
  SQL_TIME_STRUCT time{};
  std::vector<SQLWCHAR> text;
  QByteArray bytes;
  // Points at whichever member holds the value. i64, dbl, bit and the structs live inside the
  // object itself, so a Bound must not be copied or moved between Prepare and the end of the
  // statement.
  void* data = nullptr;
  SQLLEN bufferLength = 0;
};

// Copies s into a zero-filled buffer of at least reserveChars units plus a terminator; the reserve
// leaves room for the text an output parameter gets back. For "abc" without reserve, with two-byte
// units, bufferLength is 8 and the indicator 6: the first counts the terminator, the second does
// not.
void SetText(Bound* b, const QString& s, qsizetype reserveChars) {
  const qsizetype chars = std::max(s.size(), reserveChars);
  b->text.assign(static_cast<size_t>(chars + 1), 0);
  std::memcpy(b->text.data(), s.utf16(), static_cast<size_t>(s.size()) * sizeof(SQLWCHAR));
  b->cType = SQL_C_WCHAR;
  b->data = b->text.data();
  b->bufferLength = static_cast<SQLLEN>((chars + 1) * sizeof(SQLWCHAR));
  b->indicator = static_cast<SQLLEN>(s.size() * sizeof(SQLWCHAR));
}

QString CurrencyText(const vb::Currency& c) {
  // Always four decimals, as a decimal(19,4) literal.
  const std::int64_t raw = c.Raw();
  const bool neg = raw < 0;
  // Negated as unsigned, because the smallest 64-bit value has no positive counterpart in a signed
  // type. A raw value of -12345 gives a = 12345 and the text "-1.2345"; 5 gives "0.0005" thanks to
  // the zero padding.
  const unsigned long long a = neg ? 0ULL - static_cast<unsigned long long>(raw) : static_cast<unsigned long long>(raw);
  return QStringLiteral("%1%2.%3")
      .arg(neg ? QStringLiteral("-") : QString())
      .arg(a / 10000)
      .arg(static_cast<unsigned>(a % 10000), 4, 10, QLatin1Char('0'));
}

// 17 significant digits are enough for a finite double to read back as the same value.
QString DoubleText(double d) { return QString::number(d, 'g', 17); }

// The steps of Prepare, one a kind of value. An output parameter (output, input-output, return
// value) is always bound as text in a buffer of 4000 characters: the driver writes the value back
// into it, whatever its type, and FromOutputText reads it.
constexpr qsizetype kOutputChars = 4000;

// Serves null inputs and parameters that only come back. An output still gets a real buffer, since
// the engine will write there; for an input, a null pointer with SQL_NULL_DATA is enough.
void PrepareNull(Bound* b, bool output) {
  if (output) {
    SetText(b, QString(), kOutputChars);
    b->columnSize = kOutputChars;
    // A decimal's column size is its precision, so the 4000 of the text buffer would be out of
    // range; 19 and 4 match money.
    if (b->sqlType == SQL_DECIMAL) {
      b->columnSize = 19;
      b->digits = 4;
    }
  } else {
    b->cType = SQL_C_WCHAR;
    b->data = nullptr;
    b->bufferLength = 0;
    b->columnSize = b->sqlType == SQL_DECIMAL ? 19 : 1;
    b->digits = b->sqlType == SQL_DECIMAL ? 4 : 0;
  }
  // Set last, since SetText has just stored a length of 0, which would mean an empty text rather
  // than null.
  b->indicator = SQL_NULL_DATA;
}

// Also serves numbers and dates that the program holds as text: the buffer stays text, and the
// ODBC driver converts it to the declared type.
void PrepareText(Bound* b, const QString& s, qsizetype reserve) {
  SetText(b, s, reserve);
  b->columnSize = static_cast<SQLULEN>(std::max<qsizetype>(s.size(), 1));
  // Past the longest varchar SQL Server declares, the text goes as a long one.
  if (b->sqlType == SQL_VARCHAR && s.size() > 8000) b->sqlType = SQL_LONGVARCHAR;
  // nvarchar ends at 4000 characters, half of varchar's 8000, as each takes two bytes.
  if (b->sqlType == SQL_WVARCHAR && s.size() > 4000) b->sqlType = SQL_WLONGVARCHAR;
  // A text bound for a decimal needs a precision and a scale: up to 28 digits before the point and
  // 10 after it.
  if (b->sqlType == SQL_DECIMAL) {
    b->columnSize = 38;
    b->digits = 10;
  }
  // 23 is the length of "yyyy-mm-dd hh:mm:ss.fff", whose fraction has 3 digits.
  if (b->sqlType == SQL_TYPE_TIMESTAMP) {
    b->columnSize = 23;
    b->digits = 3;
  }
}

// data points into this Bound's own copy of the bytes, not into the caller's Variant. The value's
// type wins over the declared one: bytes go as varbinary whatever the parameter said.
void PrepareBytes(Bound* b, const QByteArray& bytes) {
  b->bytes = bytes;
  b->cType = SQL_C_BINARY;
  // Past 8000 bytes, the longest plain varbinary SQL Server declares, the long type is used.
  b->sqlType = bytes.size() > 8000 ? SQL_LONGVARBINARY : SQL_VARBINARY;
  b->data = b->bytes.data();
  b->bufferLength = static_cast<SQLLEN>(b->bytes.size());
  b->indicator = static_cast<SQLLEN>(b->bytes.size());
  b->columnSize = static_cast<SQLULEN>(std::max<qsizetype>(bytes.size(), 1));
}

// A serial such as 2.5 is first split into 1 January 1900 and 12:00, then sent as the struct its
// SQL type wants. An input-output parameter goes as ISO text instead, because its buffer must also
// take what comes back.
void PrepareDate(Bound* b, const vb::DateValue& d, bool output, qsizetype reserve) {
  QDate date;
  QTime time;
  SplitSerial(d.serial, &date, &time);
  if (output) {
    SetText(b, date.toString(Qt::ISODate) + u' ' + time.toString(QStringLiteral("HH:mm:ss.zzz")), reserve);
    b->columnSize = 23;
    b->digits = 3;
    return;
  }
  // Only the date travels; the time of day in the serial is dropped.
  if (b->sqlType == SQL_TYPE_DATE) {
    b->date = {static_cast<SQLSMALLINT>(date.year()), static_cast<SQLUSMALLINT>(date.month()),
               static_cast<SQLUSMALLINT>(date.day())};
    b->cType = SQL_C_TYPE_DATE;
    b->data = &b->date;
    b->columnSize = 10;
  } else if (b->sqlType == SQL_TYPE_TIME) {
    // SQL_TIME_STRUCT has no fraction, so milliseconds are dropped here.
    b->time = {static_cast<SQLUSMALLINT>(time.hour()), static_cast<SQLUSMALLINT>(time.minute()),
               static_cast<SQLUSMALLINT>(time.second())};
    b->cType = SQL_C_TYPE_TIME;
    b->data = &b->time;
    b->columnSize = 8;
  } else {
    // Any other declared type, text included, becomes a timestamp, so the server gets a date and
    // not a text whose reading could depend on its language settings.
    b->sqlType = SQL_TYPE_TIMESTAMP;
    // The fraction counts nanoseconds: 250 ms goes as 250000000.
    b->ts = {static_cast<SQLSMALLINT>(date.year()), static_cast<SQLUSMALLINT>(date.month()),
             static_cast<SQLUSMALLINT>(date.day()), static_cast<SQLUSMALLINT>(time.hour()),
             static_cast<SQLUSMALLINT>(time.minute()), static_cast<SQLUSMALLINT>(time.second()),
             static_cast<SQLUINTEGER>(time.msec()) * 1000000u};
    b->cType = SQL_C_TYPE_TIMESTAMP;
    b->data = &b->ts;
    b->columnSize = 23;
    b->digits = 3;
  }
  // The structs have a fixed length, so ODBC ignores the buffer length and needs only an indicator
  // other than SQL_NULL_DATA.
  b->bufferLength = 0;
  b->indicator = 0;
}

// Money goes as its exact decimal text, never through a double.
void PrepareCurrency(Bound* b, const vb::Currency& c, qsizetype reserve) {
  SetText(b, CurrencyText(c), reserve);
  // Other declared types stay as they are and take the text converted, adDouble for instance as
  // SQL_DOUBLE. decimal(19,4) holds every Currency, whose largest raw value has 19 digits.
  if (b->sqlType == SQL_VARCHAR || b->sqlType == SQL_DECIMAL) {
    b->sqlType = SQL_DECIMAL;
    b->columnSize = 19;
    b->digits = 4;
  }
}

// An input flag goes as a bit. A declared type other than plain varchar is kept, so the driver
// converts the 1 or 0 to, say, an integer. An input-output flag starts as "1" or "0" in the text
// buffer.
void PrepareBool(Bound* b, bool flag, bool output, qsizetype reserve) {
  if (output) {
    SetText(b, flag ? QStringLiteral("1") : QStringLiteral("0"), reserve);
    return;
  }
  b->bit = flag ? 1 : 0;
  b->cType = SQL_C_BIT;
  b->data = &b->bit;
  b->columnSize = 1;
  if (b->sqlType == SQL_VARCHAR) b->sqlType = SQL_BIT;
}

void PrepareReal(Bound* b, double d, bool output, qsizetype reserve) {
  b->dbl = d;
  if (output) {
    SetText(b, DoubleText(b->dbl), reserve);
    return;
  }
  b->cType = SQL_C_DOUBLE;
  b->data = &b->dbl;
  // 15 is the decimal precision ODBC gives SQL_DOUBLE.
  b->columnSize = 15;
  if (b->sqlType == SQL_VARCHAR) b->sqlType = SQL_DOUBLE;
  // Declared as a decimal, the double is converted under precision 38 with 10 decimals, so digits
  // past the tenth decimal are lost.
  if (b->sqlType == SQL_DECIMAL) {
    b->columnSize = 38;
    b->digits = 10;
  }
}

// Whole numbers of every width travel as a 64-bit C integer, and the driver narrows them to the
// declared SQL type. A parameter left at the default adVarChar is declared bigint, so that 42 does
// not arrive as the text '42'.
void PrepareWhole(Bound* b, std::int64_t i, bool output, qsizetype reserve) {
  b->i64 = i;
  if (output) {
    SetText(b, QString::number(b->i64), reserve);
    return;
  }
  b->cType = SQL_C_SBIGINT;
  b->data = &b->i64;
  // 19 digits cover every 64-bit integer.
  b->columnSize = 19;
  if (b->sqlType == SQL_VARCHAR) b->sqlType = SQL_BIGINT;
  if (b->sqlType == SQL_DECIMAL) b->columnSize = 19;
}

// Fills the buffers of one parameter from its value and declared type.
void Prepare(Bound* b, const Param& p) {
  const vb::Variant& v = p.value;
  b->sqlType = SqlTypeFor(p.type, v);
  const bool output = p.direction == 2 || p.direction == 3 || p.direction == 4;
  // A plain output or a return value has nothing to send, so its current value is ignored; an
  // input-output parameter (3) goes on and sends its own. An Empty value is sent as null, just
  // like Null.
  if (p.direction == 2 || p.direction == 4 || v.IsNull() || v.IsEmpty()) return PrepareNull(b, output);
  const auto& raw = v.Raw();
  const qsizetype reserve = output ? kOutputChars : 0;
  if (const auto* s = std::get_if<QString>(&raw)) return PrepareText(b, *s, reserve);
  if (const auto* bytes = std::get_if<QByteArray>(&raw)) return PrepareBytes(b, *bytes);
  if (const auto* d = std::get_if<vb::DateValue>(&raw)) return PrepareDate(b, *d, output, reserve);
  if (const auto* c = std::get_if<vb::Currency>(&raw)) return PrepareCurrency(b, *c, reserve);
  if (const auto* flag = std::get_if<bool>(&raw)) return PrepareBool(b, *flag, output, reserve);
  if (std::holds_alternative<float>(raw) || std::holds_alternative<double>(raw)) {
    return PrepareReal(b, v.AsDouble(), output, reserve);
  }
  // Alternatives not tested above go through AsDouble and lose any fraction in the cast.
  const auto* whole = std::get_if<std::int64_t>(&raw);
  PrepareWhole(b, whole ? *whole : static_cast<std::int64_t>(v.AsDouble()), output, reserve);
}

// An output parameter's text back into a value of its declared type.
vb::Variant FromOutputText(const Bound& b, int adoType) {
  if (b.indicator == SQL_NULL_DATA) return vb::Variant::Null();
  const qsizetype chars = b.indicator >= 0 ? static_cast<qsizetype>(b.indicator / sizeof(SQLWCHAR)) : 0;
  // The indicator gives the length the engine had to write, which may exceed the buffer; the copy
  // therefore stops before the terminator's place.
  const QString s = FromW(b.text.data(), std::min<qsizetype>(chars, static_cast<qsizetype>(b.text.size()) - 1));
  bool ok = false;
  // A text that does not parse as its declared type leaves the switch and is returned as the text
  // itself, so the caller still sees what came back.
  switch (adoType) {
    case adBoolean: return vb::Variant(s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    case adTinyInt:
    case adUnsignedTinyInt:
    case adSmallInt: {
      const int i = s.toInt(&ok);
      if (ok) return vb::Variant(static_cast<std::int16_t>(i));
      break;
    }
    case adInteger: {
      const int i = s.toInt(&ok);
      if (ok) return vb::Variant(i);
      break;
    }
    case adBigInt: {
      const qlonglong i = s.toLongLong(&ok);
      if (ok) return vb::Variant(static_cast<std::int64_t>(i));
      break;
    }
    case adCurrency:
      try {
        return vb::Variant(vb::Currency::FromInvariantText(s));
      } catch (const vb::VbError&) {
        // A text too large for Currency is read as a double, as the engine gives it.
      }
      [[fallthrough]];
    case adSingle:
    case adDouble:
    case adNumeric:
    case adDecimal: {
      const double d = s.toDouble(&ok);
      if (ok) return vb::Variant(d);
      break;
    }
    case adDate:
    case adDBDate:
    case adDBTimeStamp: {
      // Three tries, from the fullest form down: with milliseconds, to the second, and the date
      // alone at midnight. left() cuts finer fractions first, so "2024-03-05 10:20:30.1234567"
      // reads as 10:20:30.123.
      QDateTime dt = QDateTime::fromString(s.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
      if (!dt.isValid()) dt = QDateTime::fromString(s.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      if (!dt.isValid()) dt = QDateTime(QDate::fromString(s.left(10), Qt::ISODate), QTime(0, 0));
      if (dt.isValid()) {
        return vb::Variant(vb::DateValue{DateSerial(dt.date().year(), dt.date().month(), dt.date().day(),
                                                    dt.time().msecsSinceStartOfDay())});
      }
      break;
    }
    default: break;
  }
  return vb::Variant(s);
}

// States that mean the session is gone or was not made; diagnose folds them into kServerGone, so
// callers test a single number.
bool IsConnectionState(const QString& s) {
  return s == QLatin1String("08S01") || s == QLatin1String("08003") || s == QLatin1String("08001") ||
         s == QLatin1String("08004") || s == QLatin1String("08007") || s == QLatin1String("HYT01") ||
         ado::postgres::IsConnectionLostState(s);
}

}  // namespace

// Makes the string for SQLDriverConnect by one of three routes: EXTENDEDPROPERTIES alone, returned
// as written; the caller's own keys, when a driver or data source is named; otherwise a string
// built from server, database and user for the SQL Server driver in the settings.
QString BuildConnectionString(const ConnectionParams& params, const Settings& settings) {
  QString out;
  const QString extended = params.value(QStringLiteral("EXTENDEDPROPERTIES"));
  if (!extended.isEmpty()) return extended;
  const bool given = !params.value(QStringLiteral("DRIVER")).isEmpty() || !params.value(QStringLiteral("DSN")).isEmpty() ||
                     !params.dsn.isEmpty();
  if (given) {
    // Keys meant for ADO and not for an ODBC driver, written the way KeyOf leaves them.
    static const QStringList kAdoOnly = {QStringLiteral("PROVIDER"), QStringLiteral("CONNECTTIMEOUT"),
                                         QStringLiteral("CONNECTIONTIMEOUT"), QStringLiteral("PERSISTSECURITYINFO")};
    bool hasDsn = false;
    for (size_t i = 0; i < params.all.size(); ++i) {
      const auto& [key, value] = params.all[i];
      const QString k = KeyOf(key);
      if (kAdoOnly.contains(k)) continue;
      if (k == QLatin1String("DSN") || k == QLatin1String("DRIVER")) hasDsn = true;
      // A value the string wrote in braces is ODBC's own writing already (the reader took it to
      // its closing brace); any other goes through the quoting.
      if (i < params.braced.size() && params.braced[i]) {
        // Quoting it again would make its braces part of the value: {SQL Server} has to go out as
        // {SQL Server}.
        out += key.trimmed() + u'=' + value + u';';
      } else {
        Append(&out, key.trimmed(), value);
      }
    }
    // params.dsn counts only when no DSN or DRIVER key was copied. An "=" in it marks a whole ODBC
    // string, which replaces what was gathered so far; a plain name such as Ventas goes in front
    // as DSN=Ventas;.
    if (!hasDsn && !params.dsn.isEmpty()) {
      // A data source name given on its own, or a whole ODBC string.
      if (params.dsn.contains(u'=')) return params.dsn;
      out.prepend(QStringLiteral("DSN=") + Quote(params.dsn) + u';');
    }
    // The driver is recognised by its name anywhere in the string. A data source that does not
    // show that name gets no additions, and a string that already sets BoolsAsChar keeps its own
    // choices for all three.
    if (out.contains(QLatin1String("psqlodbc"), Qt::CaseInsensitive) &&
        !out.contains(QLatin1String("BoolsAsChar"), Qt::CaseInsensitive)) {
      // PostgreSQL's driver: booleans as booleans, bytea as long binary, and no hidden
      // savepoints: a failed statement leaves the transaction failed, as on every engine.
      out += QStringLiteral("BoolsAsChar=0;ByteaAsLongVarBinary=1;Protocol=7.4-0;");
    }
    return out;
  }
  QString host = params.server.trimmed();
  QString port;
  // SQL Server writes the port after a comma: "db1,1433" becomes SERVER=db1 and PORT=1433. Without
  // a comma no PORT is written.
  const qsizetype comma = host.lastIndexOf(u',');
  if (comma >= 0) {
    port = host.mid(comma + 1).trimmed();
    host = host.left(comma).trimmed();
  }
  // The driver name goes in braces in any case, so braces already in the setting are taken out
  // first.
  out += QStringLiteral("DRIVER={") + QString(settings.sqlServerDriver).remove(u'{').remove(u'}') + QStringLiteral("};");
  Append(&out, QStringLiteral("SERVER"), host);
  if (!port.isEmpty()) Append(&out, QStringLiteral("PORT"), port);
  if (!params.database.isEmpty()) Append(&out, QStringLiteral("DATABASE"), params.database);
  if (!params.user.isEmpty()) Append(&out, QStringLiteral("UID"), params.user);
  if (!params.password.isEmpty()) Append(&out, QStringLiteral("PWD"), params.password);
  if (!settings.tdsVersion.isEmpty()) Append(&out, QStringLiteral("TDS_Version"), settings.tdsVersion);
  Append(&out, QStringLiteral("ClientCharset"), QStringLiteral("UTF-8"));
  return out;
}

// A statement handle that frees itself.
struct OdbcConnection::Stmt {
  SQLHSTMT h = SQL_NULL_HSTMT;
  OdbcConnection* owner;
  explicit Stmt(OdbcConnection* c) : owner(c) {
    const SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, c->dbc_, &h);
    // raise throws out of the constructor, and the destructor then does not run; there is no
    // handle to free at this point.
    if (!Ok(rc)) c->raise(SQL_HANDLE_DBC, c->dbc_, QStringLiteral("Could not allocate a statement"));
    // The timeout is taken over here, so a later setCommandTimeout affects only statements made
    // after it. 0 leaves the driver's default.
    if (c->commandTimeout_ > 0) {
      SQLSetStmtAttr(h, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(c->commandTimeout_)),
                     SQL_IS_UINTEGER);
    }
  }
  ~Stmt() {
    if (h) SQLFreeHandle(SQL_HANDLE_STMT, h);
  }
  // Two owners would free the same handle twice.
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
};

OdbcConnection::OdbcConnection(Settings settings) : settings_(std::move(settings)) {}

OdbcConnection::~OdbcConnection() {
  // The connection goes first: ODBC refuses to free an environment that still holds one.
  close();
  if (env_) SQLFreeHandle(SQL_HANDLE_ENV, env_);
}

// Makes one DriverError out of a handle's diagnostic records. It must run before the next call on
// the same handle, since ODBC then clears the records. It returns the error and leaves throwing
// and failed_ to raise, but it does set dead_ when the session is lost.
DriverError OdbcConnection::diagnose(short handleType, void* handle, const QString& fallback) {
  // Five characters of SQLSTATE and the terminator.
  SQLWCHAR state[6] = {0};
  SQLINTEGER native = 0;
  SQLWCHAR message[2048];
  SQLSMALLINT length = 0;
  QString sqlState, text;
  int nativeError = 0;
  // Ends at the first record that is an error; the bound covers a driver that reports nothing but
  // warnings. When all of them are warnings, the first one stands.
  for (SQLSMALLINT rec = 1; rec < 20; ++rec) {
    const SQLRETURN rc = SQLGetDiagRecW(handleType, handle, rec, state, &native, message,
                                        static_cast<SQLSMALLINT>(std::size(message)), &length);
    if (!Ok(rc)) break;
    const QString s = FromW(state, 5);
    // Informational records ("01000" messages, "01004" truncation) give way to the error.
    if (!sqlState.isEmpty() && s.startsWith(QLatin1String("01"))) continue;
    if (sqlState.isEmpty() || sqlState.startsWith(QLatin1String("01"))) {
      sqlState = s;
      nativeError = native;
      // length is that of the full message, even when the message was cut to fit the buffer.
      text = FromW(message, std::min<qsizetype>(length, static_cast<qsizetype>(std::size(message)) - 1));
    }
    if (!s.startsWith(QLatin1String("01"))) break;
  }
  if (text.isEmpty()) text = fallback;
  // PostgreSQL's ODBC driver may report a lost server under a general state, so the message is
  // searched too: "connection" along with "dead", "closed" or "terminat".
  if (IsConnectionState(sqlState) ||
      (dialect_ == Dialect::PostgreSQL && text.contains(QLatin1String("connection"), Qt::CaseInsensitive) &&
       (text.contains(QLatin1String("dead"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("closed"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("terminat"), Qt::CaseInsensitive)))) {
    // Only a session that had been opened can die; while open() is still connecting, connected_ is
    // false and dead_ stays false.
    dead_ = connected_;
    return DriverError(ado::native::kServerGone, QStringLiteral("08S01"), text, sqlState);
  }
  // HYT00 is a statement that ran out of time; it does not mean a lost session, so it gets a
  // number apart from kServerGone.
  if (sqlState == QLatin1String("HYT00")) {
    return DriverError(ado::postgres::kTimeoutNative, sqlState, text, sqlState);
  }
  if (dialect_ == Dialect::PostgreSQL) {
    // 25P02 says only that the transaction had failed before. The caller gets the failure that
    // caused it instead, which noteFailure kept.
    if (sqlState == QLatin1String("25P02") && failed_) return *failed_;
    text = ado::postgres::WithoutRowDetail(sqlState, text);
    const ado::postgres::MappedState m = ado::postgres::MapServerError(
        sqlState, ado::postgres::ConstraintInMessage(text),
        [this](const QString& constraint) {
          // Reloaded only outside a transaction; within one, the list that begin() had the chance
          // to load has to do.
          if (uniqueIndexesStale_ && !inTxn_) loadUniqueIndexes();
          return bareUniqueIndexes_.contains(constraint);
        },
        &text);
    return DriverError(m.native, m.odbcState, text, sqlState);
  }
  // On the other engines the driver's own number goes through unmapped and serves as the engine
  // code as well.
  return DriverError(nativeError, sqlState, text, QString::number(nativeError));
}

// Throws what diagnose makes, after noting it for the transaction. ping's query and a failing
// connect use diagnose directly, so their failures are not kept.
void OdbcConnection::raise(short handleType, void* handle, const QString& fallback) {
  DriverError e = diagnose(handleType, handle, fallback);
  noteFailure(e);
  throw e;
}

void OdbcConnection::noteFailure(const DriverError& e) {
  // The server drops an open transaction together with its session, so neither the flag nor the
  // kept failure means anything more.
  if (e.connectionLost()) {
    failed_.reset();
    inTxn_ = false;
  } else if (inTxn_ && !failed_) {
    // Later failures do not replace the first one, since they may be no more than its consequence.
    failed_ = e;
  }
}

// SQL_NO_DATA passes, since it reports that nothing is there and not that a call failed.
void OdbcConnection::check(short rc, short handleType, void* handle, const QString& what) {
  if (!Ok(rc) && rc != SQL_NO_DATA) raise(handleType, handle, what);
}

void OdbcConnection::open(const ConnectionParams& params) {
  close();
  // The environment survives close() and serves later connections; the destructor frees it.
  if (!env_) {
    if (!Ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_))) {
      env_ = nullptr;
      throw DriverError(ado::native::kServerGone, QStringLiteral("08001"), QStringLiteral("Could not start the ODBC environment"));
    }
    // The version must be set before a connection handle is allocated. ODBC 3 is also what gives
    // the SQL_TYPE_ date codes and the states tested here.
    SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  }
  if (!Ok(SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_))) {
    dbc_ = nullptr;
    throw DriverError(ado::native::kServerGone, QStringLiteral("08001"), QStringLiteral("Could not allocate an ODBC connection"));
  }
  // The login timeout is set before connecting, since that is the step it limits; 0 or less leaves
  // the driver's default.
  if (params.timeoutSeconds > 0) {
    SQLSetConnectAttr(dbc_, SQL_ATTR_LOGIN_TIMEOUT,
                      reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(params.timeoutSeconds)), 0);
  }
  const QString connectionString = BuildConnectionString(params, settings_);
  SQLWCHAR outBuf[1024];
  SQLSMALLINT outLen = 0;
  const SQLRETURN rc = SQLDriverConnectW(dbc_, nullptr, const_cast<SQLWCHAR*>(W(connectionString)), SQL_NTS, outBuf,
                                         static_cast<SQLSMALLINT>(std::size(outBuf)), &outLen, SQL_DRIVER_NOPROMPT);
  if (!Ok(rc)) {
    // Diagnosed before the handle is freed, since the records go with it.
    DriverError e = diagnose(SQL_HANDLE_DBC, dbc_, QStringLiteral("Could not connect"));
    SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    dbc_ = nullptr;
    // Login failures keep their own number; anything else means the server was not reached.
    // PostgreSQL's driver reports the server's refusal as 08001 with the server's text.
    static const QRegularExpression kNoDatabase(QStringLiteral("database \"[^\"]*\" does not exist"));
    static const QRegularExpression kNoLogin(
        QStringLiteral("role \"[^\"]*\" does not exist|password authentication failed|no password supplied|"
                       "Login failed"),
        QRegularExpression::CaseInsensitiveOption);
    // From here on the failure is sorted into login refused, database unavailable or server not
    // reached. The text is matched as well as the state, because diagnose has already turned a
    // refusal under 08001 into kServerGone, leaving the state in engineCode.
    if (e.nativeError == ado::native::kLoginFailed || e.nativeError == ado::native::kDatabaseUnavailable) throw e;
    if (e.engineCode.startsWith(QLatin1String("28")) || kNoLogin.match(e.description).hasMatch()) {
      throw DriverError(ado::native::kLoginFailed, QStringLiteral("28000"), e.description, e.engineCode);
    }
    if (e.engineCode == QLatin1String("3D000") || kNoDatabase.match(e.description).hasMatch()) {
      throw DriverError(ado::native::kDatabaseUnavailable, QStringLiteral("42000"), e.description, e.engineCode);
    }
    // Tested after the other two, because a refused login may look like a lost server until its
    // text has been read.
    if (e.nativeError == 0 || e.nativeError == ado::native::kServerGone || e.sqlState.startsWith(QLatin1String("08"))) {
      throw DriverError(ado::native::kServerGone, e.sqlState.isEmpty() ? QStringLiteral("08001") : e.sqlState, e.description, e.engineCode);
    }
    throw e;
  }
  // Set before the SET statements below, since run refuses to work on a connection that is not
  // open. What an earlier session left in the flags is cleared along with it.
  connected_ = true;
  dead_ = false;
  inTxn_ = false;
  uniqueIndexesStale_ = true;
  failed_.reset();
  sawInsert_ = false;
  lastInsertTable_.clear();
  SQLWCHAR name[256] = {0};
  SQLSMALLINT nameLen = 0;
  // The engine's name and not the provider's picks the dialect, since one ODBC provider name may
  // lead to different engines. The length comes back in bytes: with two-byte units "PostgreSQL"
  // gives 20, hence 10 characters.
  SQLGetInfoW(dbc_, SQL_DBMS_NAME, name, sizeof name, &nameLen);
  dbmsName_ = FromW(name, nameLen / static_cast<SQLSMALLINT>(sizeof(SQLWCHAR)));
  if (dbmsName_.contains(QLatin1String("PostgreSQL"), Qt::CaseInsensitive)) {
    dialect_ = Dialect::PostgreSQL;
    // Dates written as dd/mm/yyyy text are read day first, as on the other engines.
    execute(QStringLiteral("SET DateStyle = 'ISO, DMY'"));
    // Backslashes in quoted texts are then plain characters, as they are on SQL Server.
    execute(QStringLiteral("SET standard_conforming_strings = on"));
  } else if (dbmsName_.contains(QLatin1String("SQLite"), Qt::CaseInsensitive)) {
    dialect_ = Dialect::SQLite;
  } else {
    // Any other engine name is taken for SQL Server.
    dialect_ = Dialect::SqlServer;
  }
}

// Does no harm on a connection that is not open; open() calls it first, so opening again replaces
// the session.
void OdbcConnection::close() {
  if (dbc_) {
    if (connected_) {
      // ODBC refuses to disconnect while a transaction is open, so it is rolled back first. The
      // result is not looked at, as the handle is freed in either case.
      if (inTxn_) SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
      SQLDisconnect(dbc_);
    }
    SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    dbc_ = nullptr;
  }
  connected_ = false;
  dead_ = false;
  inTxn_ = false;
  failed_.reset();
}

// Sends no query: dead_ is what diagnose saw, and SQL_ATTR_CONNECTION_DEAD is the driver's latest
// knowledge. A server lost since the last call may still count as open; ping finds that out.
bool OdbcConnection::isOpen() const {
  if (!connected_ || dead_) return false;
  SQLUINTEGER deadFlag = SQL_CD_FALSE;
  if (Ok(SQLGetConnectAttr(dbc_, SQL_ATTR_CONNECTION_DEAD, &deadFlag, 0, nullptr)) && deadFlag == SQL_CD_TRUE) {
    return false;
  }
  return true;
}

// Failures other than a lost connection answer true: in a failed PostgreSQL transaction SELECT 1
// is refused, yet the server is there.
bool OdbcConnection::ping() {
  if (!connected_ || dead_) return false;
  try {
    Stmt st(this);
    const SQLRETURN rc = SQLExecDirectW(st.h, const_cast<SQLWCHAR*>(W(QStringLiteral("SELECT 1"))), SQL_NTS);
    if (!Ok(rc)) {
      // diagnose and not raise, so that this probe does not become the transaction's kept failure.
      const DriverError e = diagnose(SQL_HANDLE_STMT, st.h, QString());
      return !e.connectionLost();
    }
    return true;
  } catch (const DriverError& e) {
    return !e.connectionLost();
  }
}

// Looks at connected_ alone; a connection lost after it was opened is told by dead_, which run
// checks itself.
void OdbcConnection::requireOpen() const {
  if (!connected_) {
    throw DriverError(ado::native::kServerGone, QStringLiteral("08003"), QStringLiteral("The connection is closed"), QStringLiteral("08003"));
  }
}

// Negative seconds count as 0, and Stmt then sets no limit.
void OdbcConnection::setCommandTimeout(int seconds) { commandTimeout_ = seconds < 0 ? 0 : seconds; }

QString OdbcConnection::currentDatabase() {
  if (!connected_) return {};
  SQLWCHAR buf[256] = {0};
  SQLINTEGER len = 0;
  if (!Ok(SQLGetConnectAttrW(dbc_, SQL_ATTR_CURRENT_CATALOG, buf, sizeof buf, &len))) return {};
  return FromW(buf, len / static_cast<SQLINTEGER>(sizeof(SQLWCHAR)));
}

namespace {

// A text or binary value read in parts (SQLGetData gives a long one a buffer at a time): a QString
// of SQLWCHARs or a QByteArray of bytes; Null for a null value, and *failed set when the driver
// fails.
template <typename Unit, SQLLEN kUnits>
vb::Variant ReadLong(SQLHSTMT h, SQLUSMALLINT c, SQLSMALLINT cType, bool* failed) {
  constexpr bool kText = std::is_same_v<Unit, SQLWCHAR>;
  std::conditional_t<kText, QString, QByteArray> out;
  Unit buf[kUnits];
  // Text comes with a terminating null inside the buffer; bytes fill it.
  constexpr SQLLEN kData = kText ? kUnits - 1 : kUnits;
  SQLLEN ind = 0;
  SQLRETURN rc = SQL_SUCCESS;
  // Each SQLGetData call goes on where the last one ended: SQL_SUCCESS_WITH_INFO means that more
  // is to come, SQL_SUCCESS that this was the last part. With 4096 units a text of 10000
  // characters arrives as 4095, 4095 and 1810.
  for (;;) {
    rc = SQLGetData(h, c, cType, buf, sizeof buf, &ind);
    // The value had already ended with the part before; what was gathered is the whole of it.
    if (rc == SQL_NO_DATA) break;
    if (!Ok(rc)) break;
    if (ind == SQL_NULL_DATA) return vb::Variant::Null();
    // ind is the length that was still to come before this call, in bytes, and not what landed in
    // the buffer, so it is capped at what the buffer holds. SQL_NO_TOTAL, a length the driver does
    // not know, stands for a full buffer.
    SQLLEN got = (ind == SQL_NO_TOTAL) ? kData : ind / static_cast<SQLLEN>(sizeof(Unit));
    if (got > kData) got = kData;
    if constexpr (kText) {
      out += FromW(buf, static_cast<qsizetype>(got));
    } else {
      out.append(buf, static_cast<qsizetype>(got));
    }
    if (rc == SQL_SUCCESS) break;
  }
  if (!Ok(rc) && rc != SQL_NO_DATA) {
    *failed = true;
    return vb::Variant::Null();
  }
  return vb::Variant(out);
}

// Reads the current row's value of column c (1-based).
vb::Variant ReadValue(SQLHSTMT h, SQLUSMALLINT c, const Column& col, bool* failed) {
  SQLLEN ind = 0;
  SQLRETURN rc = SQL_SUCCESS;
  // A break out of this switch means that SQLGetData failed and leads to *failed at the end. The
  // null test comes after the Ok test, since ind is meaningful only on success.
  switch (col.fetch) {
    case Fetch::Int: {
      std::int64_t v = 0;
      // Fetched at 64 bits whatever the column, then narrowed to the width its ADO type promises.
      rc = SQLGetData(h, c, SQL_C_SBIGINT, &v, sizeof v, &ind);
      if (!Ok(rc)) break;
      if (ind == SQL_NULL_DATA) return vb::Variant::Null();
      switch (col.info.type) {
        case adUnsignedTinyInt: return vb::Variant(static_cast<std::uint8_t>(v));
        case adSmallInt: return vb::Variant(static_cast<std::int16_t>(v));
        case adInteger: return vb::Variant(static_cast<int>(v));
        default: return vb::Variant(v);
      }
    }
    case Fetch::Double: {
      double v = 0;
      rc = SQLGetData(h, c, SQL_C_DOUBLE, &v, sizeof v, &ind);
      if (!Ok(rc)) break;
      if (ind == SQL_NULL_DATA) return vb::Variant::Null();
      if (col.info.type == adSingle) return vb::Variant(static_cast<float>(v));
      return vb::Variant(v);
    }
    case Fetch::Bit: {
      unsigned char v = 0;
      rc = SQLGetData(h, c, SQL_C_BIT, &v, sizeof v, &ind);
      if (!Ok(rc)) break;
      if (ind == SQL_NULL_DATA) return vb::Variant::Null();
      return vb::Variant(v != 0);
    }
    case Fetch::Currency:
    case Fetch::Numeric: {
      char buf[80];
      // Read as characters, so that no digit passes through a double on the way; 80 bytes hold 38
      // digits with sign, point and terminator.
      rc = SQLGetData(h, c, SQL_C_CHAR, buf, sizeof buf, &ind);
      if (!Ok(rc)) break;
      if (ind == SQL_NULL_DATA) return vb::Variant::Null();
      // A driver may write the decimal comma of its locale: "1234,50" becomes "1234.50".
      const QString s = QString::fromLatin1(buf).trimmed().replace(u',', u'.');
      if (col.fetch == Fetch::Currency) {
        // A money column beyond Currency's range is an error, unlike the plain decimal below,
        // which falls back to a double.
        try {
          return vb::Variant(vb::Currency::FromInvariantText(s));
        } catch (const vb::VbError&) {
          throw DriverError(8115, QStringLiteral("22003"),
                            QStringLiteral("Arithmetic overflow converting the value %1 to money.").arg(s));
        }
      }
      // A decimal of at most four decimals reads exact, as the Currency the program computes with.
      if (col.info.scale <= 4) {
        // Currency counts ten-thousandths, so 12.50 from a numeric(10,2) is held as the raw value
        // 125000.
        try {
          return vb::Variant(vb::Currency::FromInvariantText(s));
        } catch (const vb::VbError&) {
          // More than Currency holds: read as a double, as the engine gives it.
        }
      }
      return vb::Variant(s.toDouble());
    }
    case Fetch::Date: {
      SQL_DATE_STRUCT d{};
      rc = SQLGetData(h, c, SQL_C_TYPE_DATE, &d, sizeof d, &ind);
      if (!Ok(rc)) break;
      if (ind == SQL_NULL_DATA) return vb::Variant::Null();
      return vb::Variant(vb::DateValue{DateSerial(d.year, d.month, d.day, 0)});
    }
    case Fetch::Time: {
      SQL_TIME_STRUCT t{};
      rc = SQLGetData(h, c, SQL_C_TYPE_TIME, &t, sizeof t, &ind);
      if (!Ok(rc)) break;
      if (ind == SQL_NULL_DATA) return vb::Variant::Null();
      // A time alone is a serial with day 0: 13:30:00 is 48600 / 86400 = 0.5625.
      return vb::Variant(vb::DateValue{((t.hour * 60 + t.minute) * 60 + t.second) / 86400.0});
    }
    case Fetch::Timestamp: {
      SQL_TIMESTAMP_STRUCT t{};
      rc = SQLGetData(h, c, SQL_C_TYPE_TIMESTAMP, &t, sizeof t, &ind);
      if (!Ok(rc)) break;
      if (ind == SQL_NULL_DATA) return vb::Variant::Null();
      // The fraction comes in nanoseconds; whole milliseconds are kept and the rest is cut off.
      const qint64 ms = ((t.hour * 60 + t.minute) * 60 + t.second) * 1000LL + t.fraction / 1000000;
      return vb::Variant(vb::DateValue{DateSerial(t.year, t.month, t.day, ms)});
    }
    case Fetch::Binary: return ReadLong<char, 8192>(h, c, SQL_C_BINARY, failed);
    case Fetch::Text:
    case Fetch::Guid: {
      vb::Variant v = ReadLong<SQLWCHAR, 4096>(h, c, SQL_C_WCHAR, failed);
      // GUIDs are handed out in braces and upper case, the form ADO shows; a text that already
      // starts with a brace is left alone.
      if (col.fetch == Fetch::Guid && v.IsText() && !v.AsString().startsWith(u'{')) {
        v = vb::Variant(u'{' + v.AsString().toUpper() + u'}');
      }
      return v;
    }
  }
  *failed = true;
  return vb::Variant::Null();
}

// Empty when the driver cannot tell the attribute. Later steps rely on that: applyLengthChecks and
// applyBitColumns skip a column without a base table.
QString ColAttr(SQLHSTMT h, SQLUSMALLINT c, SQLUSMALLINT field) {
  SQLWCHAR buf[256] = {0};
  SQLSMALLINT len = 0;
  if (!Ok(SQLColAttributeW(h, c, field, buf, sizeof buf, &len, nullptr))) return {};
  return FromW(buf, std::min<qsizetype>(len / static_cast<SQLSMALLINT>(sizeof(SQLWCHAR)), 255));
}

// Gives 0 on failure as well, so a driver that does not know the attribute reports no identity
// column.
SQLLEN ColAttrNum(SQLHSTMT h, SQLUSMALLINT c, SQLUSMALLINT field) {
  SQLLEN v = 0;
  if (!Ok(SQLColAttributeW(h, c, field, nullptr, 0, nullptr, &v))) return 0;
  return v;
}

// Binds parameter i (0-based) of the prepared statement h to the buffers of b.
SQLRETURN BindParam(SQLHSTMT h, size_t i, const Param& p, Bound& b) {
  // b must already be at its final address: SQLBindParameter only stores the pointers to its data
  // and indicator, and SQLExecute uses them later.
  Prepare(&b, p);
  const SQLSMALLINT io = p.direction == 2   ? SQL_PARAM_OUTPUT
                         : p.direction == 3 ? SQL_PARAM_INPUT_OUTPUT
                         : p.direction == 4 ? SQL_PARAM_OUTPUT
                                            : SQL_PARAM_INPUT;
  return SQLBindParameter(h, static_cast<SQLUSMALLINT>(i + 1), io, b.cType, b.sqlType, b.columnSize, b.digits, b.data,
                          b.bufferLength, &b.indicator);
}

// Column c (1-based) of the current result as the program reads it; false when the driver
// cannot describe it.
bool DescribeColumn(SQLHSTMT h, SQLUSMALLINT c, Column* out) {
  SQLWCHAR name[256] = {0};
  SQLSMALLINT nameLen = 0, type = 0, decimals = 0, nullable = SQL_NULLABLE_UNKNOWN;
  SQLULEN size = 0;
  const SQLRETURN rc = SQLDescribeColW(h, c, name, static_cast<SQLSMALLINT>(std::size(name)), &nameLen, &type, &size,
                                       &decimals, &nullable);
  if (!Ok(rc) && rc != SQL_NO_DATA) return false;
  Column col = MapColumn(type, size, decimals, ColAttr(h, c, SQL_DESC_TYPE_NAME));
  // nameLen is the length of the full name, even when the name was cut to fit the buffer.
  col.info.name = FromW(name, std::min<qsizetype>(nameLen, 255));
  // Only a definite no from the driver makes the column required; unknown counts as nullable.
  col.info.nullable = nullable != SQL_NO_NULLS;
  col.info.autoIncrement = ColAttrNum(h, c, SQL_DESC_AUTO_UNIQUE_VALUE) == SQL_TRUE;
  col.info.baseTable = ColAttr(h, c, SQL_DESC_BASE_TABLE_NAME);
  col.info.baseColumn = ColAttr(h, c, SQL_DESC_BASE_COLUMN_NAME);
  *out = col;
  return true;
}

// Reads every row of the current result of h into rs; raise reports the driver's failure (and
// does not return).
template <typename Raise>
void FetchRows(SQLHSTMT h, const std::vector<Column>& cols, ResultSet& rs, Raise raise) {
  for (;;) {
    const SQLRETURN rc = SQLFetch(h);
    if (rc == SQL_NO_DATA) break;
    if (!Ok(rc)) raise();
    Values row;
    row.reserve(cols.size());
    // Columns are read from left to right and once each, since some ODBC drivers support no other
    // order for SQLGetData.
    for (size_t c = 0; c < cols.size(); ++c) {
      bool failed = false;
      row.push_back(ReadValue(h, static_cast<SQLUSMALLINT>(c + 1), cols[c], &failed));
      // Acted on at once, before another call on the handle clears the diagnostics.
      if (failed) raise();
    }
    rs.rows.push_back(std::move(row));
  }
}

// One statement's outcome out of the results its text produced: the rows of the first that has
// any, else the last count (a statement with triggers or NOCOUNT off reports several).
ResultSet OneResult(std::vector<ResultSet>& results) {
  ResultSet one;
  // Counts of 3 and then 1 give 1. A count of 3 followed by rows gives those rows with
  // rowsAffected 3, and whatever comes after the rows is dropped.
  for (ResultSet& r : results) {
    if (r.returnsRows()) {
      one.columns = std::move(r.columns);
      one.rows = std::move(r.rows);
      break;
    }
    if (r.rowsAffected >= 0) one.rowsAffected = r.rowsAffected;
  }
  return one;
}

}  // namespace

// Reads the current result only, rows or count; run moves on to the next. sql serves as the error
// text when the driver gives no message.
ResultSet OdbcConnection::readResult(void* h, const QString& sql) {
  SQLSMALLINT ncols = 0;
  check(SQLNumResultCols(h, &ncols), SQL_HANDLE_STMT, h, sql);
  ResultSet rs;
  // No columns means a statement such as INSERT or UPDATE. The empty columns list is how
  // returnsRows tells it from a SELECT that found no rows.
  if (ncols <= 0) {
    SQLLEN count = -1;
    if (Ok(SQLRowCount(h, &count))) rs.rowsAffected = count;
    return rs;
  }
  std::vector<Column> cols(static_cast<size_t>(ncols));
  for (SQLUSMALLINT c = 1; c <= ncols; ++c) {
    if (!DescribeColumn(h, c, &cols[c - 1])) raise(SQL_HANDLE_STMT, h, sql);
    rs.columns.push_back(cols[c - 1].info);
  }
  FetchRows(h, cols, rs, [&] { raise(SQL_HANDLE_STMT, h, sql); });
  return rs;
}

// The way to the engine shared by execute, callProcedure and the class's own queries; the latter
// avoid execute, which would look into the catalogue again for their columns. With allResults each
// result of the text is returned; otherwise OneResult reduces them to exactly one, so callers may
// use front().
std::vector<ResultSet> OdbcConnection::run(const QString& sql, std::vector<Param>* params, bool allResults) {
  requireOpen();
  if (dead_) {
    throw DriverError(ado::native::kServerGone, QStringLiteral("08S01"), QStringLiteral("The connection to the server was lost"),
                      QStringLiteral("08S01"));
  }
  Stmt st(this);
  std::vector<Bound> bound;
  std::vector<Param*> bp;
  if (params) {
    for (Param& p : *params) bp.push_back(&p);
  }
  SQLRETURN rc;
  if (!bp.empty()) {
    check(SQLPrepareW(st.h, const_cast<SQLWCHAR*>(W(sql)), SQL_NTS), SQL_HANDLE_STMT, st.h, sql);
    // Sized once before binding: growing the vector later would move buffers whose addresses ODBC
    // already holds.
    bound.resize(bp.size());
    for (size_t i = 0; i < bp.size(); ++i) check(BindParam(st.h, i, *bp[i], bound[i]), SQL_HANDLE_STMT, st.h, sql);
    rc = SQLExecute(st.h);
  } else {
    // Without parameters the text is sent directly, with no separate prepare step.
    rc = SQLExecDirectW(st.h, const_cast<SQLWCHAR*>(W(sql)), SQL_NTS);
  }
  // SQL_NO_DATA at this point is an UPDATE or DELETE that touched no row.
  if (!Ok(rc) && rc != SQL_NO_DATA) raise(SQL_HANDLE_STMT, st.h, sql);

  std::vector<ResultSet> results;
  // The results are read to the end, because an error may turn up behind the first of them, and
  // ODBC guarantees output parameters only once SQLMoreResults answers SQL_NO_DATA.
  for (;;) {
    results.push_back(readResult(st.h, sql));
    rc = SQLMoreResults(st.h);
    if (rc == SQL_NO_DATA) break;
    if (!Ok(rc)) raise(SQL_HANDLE_STMT, st.h, sql);
  }
  for (size_t i = 0; i < bp.size(); ++i) {
    if (bp[i]->direction != 1) bp[i]->value = FromOutputText(bound[i], bp[i]->type);
  }
  if (!allResults) {
    ResultSet one = OneResult(results);
    results.clear();
    results.push_back(std::move(one));
  }
  return results;
}

// Which unique keys of a PostgreSQL database are bare indexes (2601) rather than constraints
// (2627); read outside transactions, since a failed one refuses further queries.
void OdbcConnection::loadUniqueIndexes() {
  // A failure of the query below reaches diagnose, whose lookup could call this method again; the
  // flag ends that circle.
  if (loadingIndexes_) return;
  loadingIndexes_ = true;
  try {
    const ResultSet rs = run(QString::fromLatin1(ado::postgres::catalog::BareUniqueIndexes()), nullptr, false).front();
    // Emptied only after the query has succeeded, so a failed read leaves the earlier names in
    // place.
    bareUniqueIndexes_.clear();
    for (const auto& row : rs.rows) {
      if (!row.empty() && row[0].IsText()) bareUniqueIndexes_.insert(row[0].AsString());
    }
    uniqueIndexesStale_ = false;
  } catch (const DriverError&) {
    // The list stays stale and is read again before the next statement; until then a duplicate key reads as
    // 2627.
  }
  loadingIndexes_ = false;
}

ResultSet OdbcConnection::execute(const QString& sql, std::vector<Param>* params) {
  const QString keyword = ado::postgres::sqltext::FirstKeyword(sql);
  // Done before the statement runs, so the caches are dropped even if it fails. Lengths and bit
  // columns are read again when a result next needs them, the unique indexes by begin() or
  // diagnose.
  if (ado::postgres::sqltext::ChangesSchema(keyword)) {
    uniqueIndexesStale_ = true;
    lengthChecks_.clear();
    bitColumns_.clear();
  }
  std::vector<ResultSet> r = run(sql, params, false);
  // Both passes work from the base tables the driver reported, and may send a catalogue query of
  // their own for a table not yet in the caches.
  if (dialect_ == Dialect::PostgreSQL && !r.front().columns.empty()) {
    applyLengthChecks(r.front().columns.data(), static_cast<size_t>(r.front().columns.size()));
    applyBitColumns(r.front());
  }
  // Reached only if run did not throw, so lastIdentity goes by the last INSERT that succeeded.
  if (keyword == QLatin1String("INSERT")) {
    sawInsert_ = true;
    lastInsertTable_ = ado::postgres::sqltext::InsertTarget(sql);
  }
  return std::move(r.front());
}

std::vector<ResultSet> OdbcConnection::callProcedure(const QString& name, std::vector<Param>& params) {
  // The name becomes part of the statement's text, where no parameter marker can stand, so its
  // characters are limited to letters, digits, underscores, dollar signs, dots, spaces, brackets
  // and double quotes.
  static const QRegularExpression kName(QStringLiteral("^[A-Za-z_\\[\\]\"][A-Za-z0-9_$.\\[\\] \"]*$"));
  if (!kName.match(name).hasMatch()) {
    throw DriverError(2812, QStringLiteral("42000"), QStringLiteral("Could not find stored procedure '%1'").arg(name));
  }
  if (dialect_ == Dialect::PostgreSQL) {
    // Functions, called as on the libpq driver: ODBC's call escape loses their arguments.
    return ado::postgres::procedures::Call(name, params, [this](const QString& sql, std::vector<Param>* inputs) {
      return std::move(run(sql, inputs, false).front());
    });
  }
  const QString procName = name;
  // ODBC's call escape: {? = call name(?, ?)} with the return value first when present.
  std::vector<Param> ordered;
  bool hasReturn = false;
  // The caller may list the return value in any place, but its marker comes first in the text, so
  // the parameters are copied in that order.
  for (const Param& p : params) {
    if (p.direction == 4) {
      ordered.insert(ordered.begin(), p);
      hasReturn = true;
    }
  }
  for (const Param& p : params) {
    if (p.direction != 4) ordered.push_back(p);
  }
  QString sql = hasReturn ? QStringLiteral("{? = call ") : QStringLiteral("{call ");
  sql += procName;
  // The return value has its marker before "call" and is left out of the count. Without arguments
  // no parentheses are written.
  const int args = static_cast<int>(ordered.size()) - (hasReturn ? 1 : 0);
  if (args > 0) {
    sql += u'(';
    for (int i = 0; i < args; ++i) sql += i ? QStringLiteral(", ?") : QStringLiteral("?");
    sql += u')';
  }
  sql += u'}';
  std::vector<ResultSet> results = run(sql, &ordered, true);
  size_t k = 0;
  // run wrote the outputs into the copies. They go back in the order the copies were made: the
  // return value from place 0, the others from place k on.
  for (Param& p : params) {
    if (p.direction == 4) p.value = ordered[0].value;
  }
  k = hasReturn ? 1 : 0;
  for (Param& p : params) {
    if (p.direction != 4) p.value = ordered[k++].value;
  }
  std::vector<ResultSet> out;
  // Plain counts are dropped once some result has rows; if none has, the last one is returned, so
  // that the caller still learns how many rows were affected.
  for (ResultSet& r : results) {
    if (r.returnsRows()) out.push_back(std::move(r));
  }
  if (out.empty() && !results.empty()) out.push_back(std::move(results.back()));
  return out;
}

// Either ending leaves inTxn_ false and failed_ empty and asks for autocommit again, also when the
// engine reports a failure, so that single statements can follow.
void OdbcConnection::endTransaction(bool commit) {
  const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, dbc_, commit ? SQL_COMMIT : SQL_ROLLBACK);
  inTxn_ = false;
  failed_.reset();
  const bool ended = Ok(rc);
  std::optional<DriverError> err;
  // Taken before the next call on dbc_, which would clear the diagnostic records; it is thrown
  // only after autocommit has been asked for.
  if (!ended) err = diagnose(SQL_HANDLE_DBC, dbc_, commit ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
  SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
  if (err) throw *err;
}

void OdbcConnection::begin() {
  requireOpen();
  // The last chance to refresh the list, as diagnose does not reload it inside a transaction.
  if (dialect_ == Dialect::PostgreSQL && uniqueIndexesStale_ && !inTxn_) loadUniqueIndexes();
  // No BEGIN is sent: with autocommit off, the ODBC driver starts the transaction with the first
  // statement.
  const SQLRETURN rc = SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
  check(rc, SQL_HANDLE_DBC, dbc_, QStringLiteral("BEGIN"));
  inTxn_ = true;
  failed_.reset();
}

void OdbcConnection::commit() {
  requireOpen();
  // A kept failure rules out the commit on every dialect, not just on PostgreSQL: the work is
  // rolled back, and kTransactionDoomed tells the caller so.
  if (failed_) {
    // Copied first, because endTransaction clears failed_.
    const QString original = failed_->description;
    endTransaction(false);
    throw DriverError(ado::native::kTransactionDoomed, QStringLiteral("25000"),
                      QStringLiteral("The transaction was rolled back, not committed: a statement in it failed (%1)")
                          .arg(original),
                      QStringLiteral("25P02"));
  }
  endTransaction(true);
}

void OdbcConnection::rollback() {
  requireOpen();
  endTransaction(false);
}

vb::Variant OdbcConnection::lastIdentity() {
  // Null until an INSERT has gone through execute; one that runs inside a procedure does not set
  // sawInsert_.
  if (!connected_ || dead_ || !sawInsert_) return vb::Variant::Null();
  if (dialect_ != Dialect::PostgreSQL) {
    const ResultSet r = run(QStringLiteral("SELECT @@IDENTITY"), nullptr, false).front();
    if (r.rows.empty() || r.rows[0].empty() || r.rows[0][0].IsNull()) return vb::Variant::Null();
    // SQL Server gives @@IDENTITY as a decimal, so it is rounded to a whole number.
    return vb::Variant(static_cast<std::int64_t>(std::llround(r.rows[0][0].AsDouble())));
  }
  // PostgreSQL refuses further queries in a failed transaction.
  if (failed_) return vb::Variant::Null();
  QString select = QStringLiteral("SELECT lastval()");
  // The table last inserted into is asked for by name where it is known. lastval() answers for the
  // sequence drawn last, which may belong to another table that a trigger filled.
  if (!lastInsertTable_.isEmpty()) {
    select = ado::postgres::catalog::LastValueOfIdentity(lastInsertTable_);
  }
  // lastval() fails when the session never drew a sequence value: inside a transaction ask
  // behind a savepoint so that the failure cannot doom it.
  const bool guarded = inTxn_;
  try {
    if (guarded) run(QStringLiteral("SAVEPOINT qx_identity"), nullptr, false);
    const ResultSet r = run(select, nullptr, false).front();
    if (guarded) run(QStringLiteral("RELEASE SAVEPOINT qx_identity"), nullptr, false);
    if (r.rows.empty() || r.rows[0].empty() || r.rows[0][0].IsNull()) return vb::Variant::Null();
    return vb::Variant(static_cast<std::int64_t>(std::llround(r.rows[0][0].AsDouble())));
  } catch (const DriverError& e) {
    // A lost server is the one failure passed on; the others read as no identity.
    if (e.connectionLost()) throw;
    if (guarded) {
      // raise noted the failed query as the transaction's own. Left in place, it would make commit
      // roll everything back, although the savepoint undoes it.
      failed_.reset();
      try {
        run(QStringLiteral("ROLLBACK TO SAVEPOINT qx_identity"), nullptr, false);
        run(QStringLiteral("RELEASE SAVEPOINT qx_identity"), nullptr, false);
      } catch (const DriverError&) {
        // Best effort: the savepoint may be gone with the failed query; the transaction itself was kept alive
        // by it.
      }
      // Cleared again, as the two statements above may have noted a failure themselves.
      failed_.reset();
    }
    return vb::Variant::Null();
  }
}

// Runs one of ODBC's catalogue functions: 0 lists tables and views, 1 the columns of table a, 2
// its primary key. Any other number leaves rc at SQL_ERROR and is raised.
std::vector<ResultSet> OdbcConnection::catalog(int which, const QString& a, const QString& b) {
  requireOpen();
  Stmt st(this);
  SQLRETURN rc = SQL_ERROR;
  const QString tableTypes = QStringLiteral("TABLE,VIEW");
  switch (which) {
    case 0:
      rc = SQLTablesW(st.h, nullptr, 0, nullptr, 0, nullptr, 0, const_cast<SQLWCHAR*>(W(tableTypes)), SQL_NTS);
      break;
    case 1:
      rc = SQLColumnsW(st.h, nullptr, 0, nullptr, 0, const_cast<SQLWCHAR*>(W(a)), SQL_NTS, nullptr, 0);
      break;
    case 2:
      rc = SQLPrimaryKeysW(st.h, nullptr, 0, nullptr, 0, const_cast<SQLWCHAR*>(W(a)), SQL_NTS);
      break;
    default: break;
  }
  Q_UNUSED(b);
  if (!Ok(rc)) raise(SQL_HANDLE_STMT, st.h, QStringLiteral("catalog"));
  SQLSMALLINT ncols = 0;
  check(SQLNumResultCols(st.h, &ncols), SQL_HANDLE_STMT, st.h, QStringLiteral("catalog"));
  ResultSet rs;
  std::vector<Column> cols(static_cast<size_t>(ncols));
  for (SQLUSMALLINT c = 1; c <= ncols; ++c) {
    SQLWCHAR name[256] = {0};
    SQLSMALLINT nameLen = 0, type = 0, decimals = 0, nullable = 0;
    SQLULEN size = 0;
    check(SQLDescribeColW(st.h, c, name, 255, &nameLen, &type, &size, &decimals, &nullable), SQL_HANDLE_STMT, st.h,
          QStringLiteral("catalog"));
    cols[c - 1] = MapColumn(type, size, decimals, QString());
    // Integers stay integers and the rest is fetched as text, the two forms that Text and Number
    // below can read.
    if (cols[c - 1].fetch != Fetch::Int) cols[c - 1].fetch = Fetch::Text;
    // Upper-cased so that columns() finds AUTO_INCREMENT whatever case the driver uses.
    cols[c - 1].info.name = FromW(name, std::min<qsizetype>(nameLen, 255)).toUpper();
    rs.columns.push_back(cols[c - 1].info);
  }
  FetchRows(st.h, cols, rs, [&] { raise(SQL_HANDLE_STMT, st.h, QStringLiteral("catalog")); });
  std::vector<ResultSet> out;
  out.push_back(std::move(rs));
  return out;
}

namespace {
// A value that is not a text gives an empty string.
QString Text(const vb::Variant& v) { return v.IsText() ? v.AsString() : QString(); }
// Takes a number in either form, as some drivers describe their numeric catalogue columns as text;
// a text that is no number gives 0.
qint64 Number(const vb::Variant& v) { return v.IsNumeric() ? static_cast<qint64>(v.AsDouble()) : Text(v).toLongLong(); }
// The table's name without schema or quoting: dbo.Clientes and [dbo].[Clientes] both give
// Clientes. In [My.Table] the dot lies inside the brackets, so the name is not cut there.
QString Bare(const QString& table) {
  QString t = table.trimmed();
  const qsizetype dot = t.lastIndexOf(u'.');
  if (dot >= 0 && !t.endsWith(u']')) t = t.mid(dot + 1);
  else if (dot >= 0 && t.lastIndexOf(u'[') > dot) t = t.mid(dot + 1);
  t.remove(u'[').remove(u']').remove(u'"');
  return t.trimmed();
}
}  // namespace

std::vector<std::pair<QString, QString>> OdbcConnection::tables() {
  const ResultSet rs = catalog(0, QString(), QString()).front();
  std::vector<std::pair<QString, QString>> out;
  for (const auto& row : rs.rows) {
    // SQLTables fixes the places in the row: 2 is the name and 3 the type. Shorter rows are
    // skipped.
    if (row.size() < 4) continue;
    const QString type = Text(row[3]).toUpper();
    if (type != QLatin1String("TABLE") && type != QLatin1String("VIEW")) continue;
    out.emplace_back(Text(row[2]), type);
  }
  return out;
}

std::vector<ColumnInfo> OdbcConnection::columns(const QString& table) {
  const QString bare = Bare(table);
  ResultSet rs = catalog(1, bare, QString()).front();
  // PostgreSQL folds unquoted names to lower case, so a name that finds nothing as written is
  // tried again that way.
  if (rs.rows.empty() && dialect_ == Dialect::PostgreSQL) rs = catalog(1, bare.toLower(), QString()).front();
  // PostgreSQL's driver adds a column of its own that tells identity columns.
  int autoColumn = -1;
  for (size_t i = 0; i < static_cast<size_t>(rs.columns.size()); ++i) {
    if (rs.columns[i].name == QLatin1String("AUTO_INCREMENT")) autoColumn = static_cast<int>(i);
  }
  std::vector<ColumnInfo> out;
  for (const auto& row : rs.rows) {
    // SQLColumns fixes the places: 2 table, 3 column, 4 type code, 5 type name, 6 size, 8
    // decimals, 10 nullable, 12 default.
    if (row.size() < 13) continue;
    const QString typeName = Text(row[5]);
    Column c = MapColumn(static_cast<SQLSMALLINT>(Number(row[4])), static_cast<SQLULEN>(Number(row[6])),
                         static_cast<SQLSMALLINT>(Number(row[8])), typeName);
    c.info.name = Text(row[3]);
    c.info.nullable = Number(row[10]) != SQL_NO_NULLS;
    const QString def = row.size() > 12 ? Text(row[12]) : QString();
    // Identity is told by whatever the engine offers: a type name such as "int identity" on SQL
    // Server; on PostgreSQL a serial type, a default that starts with nextval( or the driver's
    // AUTO_INCREMENT column.
    c.info.autoIncrement = typeName.contains(QLatin1String("identity"), Qt::CaseInsensitive) ||
                           typeName.contains(QLatin1String("serial"), Qt::CaseInsensitive) ||
                           def.startsWith(QLatin1String("nextval("), Qt::CaseInsensitive) ||
                           (autoColumn >= 0 && Number(row[static_cast<size_t>(autoColumn)]) == 1);
    c.info.baseTable = Text(row[2]);
    c.info.baseColumn = c.info.name;
    out.push_back(c.info);
  }
  if (dialect_ == Dialect::PostgreSQL && !out.empty()) applyLengthChecks(out.data(), out.size());
  return out;
}

// Limited varchar columns are unpadded bpchar on PostgreSQL, their length a CHECK named
// "qx_len_<column>": the catalogue gives them no length of their own. Read once per table.
const QHash<QString, int>& OdbcConnection::lengthChecksOf(const QString& table) {
  const auto known = lengthChecks_.constFind(table);
  if (known != lengthChecks_.constEnd()) return *known;
  // The entry is made before the query, so a table without checks is remembered as such and not
  // asked for again. The reference stays good because run, unlike execute, does not touch this
  // cache.
  QHash<QString, int>& lengths = lengthChecks_[table];
  try {
    std::vector<Param> args(1);
    args[0].type = adVarChar;
    args[0].value = vb::Variant(table);
    const ResultSet rs =
        run(ado::postgres::catalog::LengthChecks(),
            &args, false)
            .front();
    for (const auto& row : rs.rows) {
      if (row.size() < 2 || row[1].IsNull()) continue;
      bool ok = false;
      const int n = row[1].AsString().toInt(&ok);
      // Keys are in lower case, to match the lookup in applyLengthChecks.
      if (ok) lengths.insert(row[0].AsString().toLower(), n);
    }
  } catch (const DriverError&) {
    // Without the checks the columns keep the catalogue's own sizes; the server's CHECK still refuses a value
    // too long.
  }
  return lengths;
}

void OdbcConnection::applyLengthChecks(ColumnInfo* cols, size_t count) {
  for (ColumnInfo& c : std::span(cols, count)) {
    // bpchar is reported as a fixed-length character type, so other types need no lookup. An
    // expression has no base table, and nothing can be looked up for it.
    if (c.baseTable.isEmpty() || !(c.type == adChar || c.type == adWChar)) continue;
    const QHash<QString, int>& lengths = lengthChecksOf(c.baseTable);
    // An alias hides the column's own name, so the base column is preferred: in SELECT nombre AS n
    // the check belongs to nombre.
    const auto it = lengths.constFind((c.baseColumn.isEmpty() ? c.name : c.baseColumn).toLower());
    if (it == lengths.constEnd()) continue;
    ado::postgres::catalog::ReadAsLimitedVarchar(c, *it);
  }
}

// bit columns are the domain qx_bit over smallint on PostgreSQL; results report the smallint.
// Read once per table; nullptr when the catalogue could not be read (asked again next time).
const QSet<QString>* OdbcConnection::bitColumnsOf(const QString& table) {
  const auto known = bitColumns_.constFind(table);
  if (known != bitColumns_.constEnd()) return &*known;
  try {
    std::vector<Param> args(1);
    args[0].type = adVarChar;
    args[0].value = vb::Variant(table);
    const ResultSet rs = run(ado::postgres::catalog::BitColumns(), &args, false).front();
    // Made only once the query has succeeded, so an empty set means that the table has no bit
    // columns and a failure leaves no entry.
    QSet<QString>& bits = bitColumns_[table];
    for (const auto& row : rs.rows)
      if (!row.empty()) bits.insert(row[0].AsString().toLower());
    // The pointer holds until the cache next changes, so it has to be used before another table is
    // asked for.
    return &bits;
  } catch (const DriverError&) {
    // The catalogue could not be read: no columns are taken for bit this time, and it is asked again next
    // time.
    return nullptr;
  }
}

// A bit column reads as a Boolean, as SQL Server's bit reads.
void OdbcConnection::applyBitColumns(ResultSet& rs) {
  for (size_t c = 0; c < static_cast<size_t>(rs.columns.size()); ++c) {
    ColumnInfo& col = rs.columns[c];
    // Ordinary smallint columns come this far too; only the catalogue's list tells them from bits.
    if (col.type != adSmallInt || col.baseTable.isEmpty()) continue;
    const QSet<QString>* bits = bitColumnsOf(col.baseTable);
    if (!bits || !bits->contains((col.baseColumn.isEmpty() ? col.name : col.baseColumn).toLower())) continue;
    // The column's description and its values change together, because the rows were already read
    // as 16-bit integers. Nulls stay null.
    ado::postgres::catalog::ReadAsBit(col);
    for (auto& row : rs.rows) {
      vb::Variant& v = row[c];
      if (!v.IsNull()) v = vb::Variant(v.AsDouble() != 0.0);
    }
  }
}

QStringList OdbcConnection::primaryKey(const QString& table) {
  const QString bare = Bare(table);
  ResultSet rs = catalog(2, bare, QString()).front();
  if (rs.rows.empty() && dialect_ == Dialect::PostgreSQL) rs = catalog(2, bare.toLower(), QString()).front();
  std::vector<std::pair<qint64, QString>> keyed;
  for (const auto& row : rs.rows) {
    // Place 4 is the column's position in the key and 3 its name; sorting the pairs gives the
    // key's own order, whatever order the driver used.
    if (row.size() >= 5) keyed.emplace_back(Number(row[4]), Text(row[3]));
  }
  std::sort(keyed.begin(), keyed.end());
  QStringList out;
  for (const auto& k : keyed) out << k.second;
  return out;
}

}  // namespace ado::odbc
