/*
 * Translates in both directions between what SQLite stores and the Variants and ADO types of the
 * data layer. A column's declared type text becomes a description (type, size, precision, scale),
 * and that description then steers how the stored values of the column are read. SQLite lets a
 * value of another storage class sit in a typed column, so reading tries the conversion the
 * declaration asks for and otherwise hands the value over as stored. In the other direction
 * Variants and literals are bound to statement markers, with dates as text of one fixed form that
 * the reading side parses back. Nothing here keeps state between calls except the buffer of texts
 * that a BoundLiterals object owns for the statement it is bound to.
 */
#include "platform/ado/sqlite/Types.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"

namespace ado::sqlite {

using namespace ado::driver;

namespace {

// A declared type taken apart. An argument of -1 was absent or not a whole number, so callers have
// to test for > 0 (or >= 0 for a scale) before using it.
struct Declared {
  QString base;  // upper-cased words before "(" ("DOUBLE PRECISION", "NVARCHAR")
  int n1 = -1;   // first argument; -2 for MAX
  int n2 = -1;
};

// Works on upper-cased text, so the names it is compared with must be upper case too. "decimal(10,
// 2)" gives base "DECIMAL", n1 = 10, n2 = 2; "nvarchar(max)" gives "NVARCHAR" and n1 = -2.
// Whatever follows the closing bracket is dropped.
Declared Parse(const QString& text) {
  Declared d;
  QString t = text.trimmed().toUpper();
  const qsizetype open = t.indexOf(QLatin1Char('('));
  QString args;
  if (open >= 0) {
    const qsizetype close = t.indexOf(QLatin1Char(')'), open);
    // Without a closing bracket the rest of the text counts as the arguments: "VARCHAR(20" still
    // gives 20.
    args = t.mid(open + 1, close < 0 ? -1 : close - open - 1);
    t = t.left(open);
  }
  // Runs of blanks inside the name shrink to one, so that "DOUBLE   PRECISION" matches the
  // two-word name in the comparisons.
  d.base = t.simplified();
  if (!args.isEmpty()) {
    const QStringList parts = args.split(QLatin1Char(','));
    auto num = [](const QString& s) {
      const QString v = s.trimmed();
      if (v == QLatin1String("MAX")) return -2;
      bool ok = false;
      const int n = v.toInt(&ok);
      return ok ? n : -1;
    };
    d.n1 = num(parts.value(0));
    if (parts.size() > 1) d.n2 = num(parts.value(1));
  }
  return d;
}

bool OneOf(const QString& s, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    if (s == QLatin1String(n)) return true;
  }
  return false;
}

// A GUID counts as text here: it is read as text, and a Currency meant for such a column is bound
// as text.
bool IsTextType(int t) {
  return t == adChar || t == adVarChar || t == adLongVarChar || t == adWChar || t == adVarWChar ||
         t == adLongVarWChar || t == adGUID;
}

// The whole text has to be an integer that fits 64 bits, blanks around it aside; "", "12.0" and
// "12a" give nullopt, and the caller goes on to its next reading.
std::optional<std::int64_t> TextToInt(const QString& s) {
  bool ok = false;
  const qlonglong v = s.trimmed().toLongLong(&ok);
  return ok ? std::optional<std::int64_t>(v) : std::nullopt;
}

std::optional<double> TextToDouble(const QString& s) {
  bool ok = false;
  const double v = s.trimmed().toDouble(&ok);
  return ok ? std::optional<double>(v) : std::nullopt;
}

// Gives the Variant the width of the column's type when the value fits and a wider one when it
// does not, so no value is cut off: 300 in a TINYINT column comes back as a 32-bit integer,
// 3000000000 in an INT column as a 64-bit one.
vb::Variant IntOfType(std::int64_t v, int type) {
  switch (type) {
    case adSmallInt:
      if (v >= INT16_MIN && v <= INT16_MAX) return vb::Variant(static_cast<std::int16_t>(v));
      break;
    case adTinyInt:
    case adUnsignedTinyInt:
      if (v >= 0 && v <= 255) return vb::Variant(static_cast<std::uint8_t>(v));
      break;
    case adBigInt:
      return vb::Variant(v);
    default:
      break;
  }
  if (v >= INT32_MIN && v <= INT32_MAX) return vb::Variant(static_cast<int>(v));
  return vb::Variant(v);
}

// Gives nullopt for a blob, a NULL or a value that Currency refuses, which lets ReadValue fall
// through to another reading instead of failing the whole row.
std::optional<vb::Currency> ToCurrency(sqlite3_value* value) {
  try {
    switch (sqlite3_value_type(value)) {
      case SQLITE_INTEGER:
        return vb::Currency::FromUnits(sqlite3_value_int64(value));
      case SQLITE_FLOAT:
        return vb::Currency::FromDouble(sqlite3_value_double(value));
      case SQLITE_TEXT: {
        const QString s =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
        return vb::Currency::FromInvariantText(s.trimmed());
      }
      default:
        return std::nullopt;
    }
  } catch (const vb::VbError&) {
    // Not a Currency: the value is read as stored (ReadRaw below).
    return std::nullopt;
  }
}

// The length comes from the engine's byte count, so a text with NUL characters inside is read
// whole. For a stored number the engine supplies its text form, on which the text columns of
// ReadValue rely.
QString TextOf(sqlite3_value* value) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

}  // namespace

// Exact names are tested first, and only a name that matches none of them goes through the
// substring rules at the end. A new type name belongs among the exact ones, or a substring such as
// "INT" may claim it.
ColumnInfo ColumnFromDeclaredType(const QString& declared) {
  ColumnInfo c;
  const Declared d = Parse(declared);
  const QString& b = d.base;
  // For types with a length: MAX selects the long variant of the type, a positive argument is the
  // size, and a missing, zero or unreadable one leaves the default. VARCHAR(50) gives adVarChar
  // with 50, VARCHAR(MAX) gives adLongVarChar, plain VARCHAR gives adVarChar with 1.
  auto sized = [&](int type, int longType, int defaultSize) {
    if (d.n1 == -2) {
      c.type = longType;
      c.definedSize = 2147483647;
    } else {
      c.type = type;
      c.definedSize = d.n1 > 0 ? d.n1 : defaultSize;
    }
  };
  if (b.isEmpty()) {
    // No declared type, as for an expression: adVariant has no case in ReadValue, so each value is
    // read by its own storage class.
    c.type = adVariant;
  } else if (OneOf(b, {"INT", "INTEGER", "INT4", "MEDIUMINT"})) {
    c.type = adInteger;
    c.precision = 10;
  } else if (OneOf(b, {"SMALLINT", "INT2"})) {
    c.type = adSmallInt;
    c.precision = 5;
  } else if (b == QLatin1String("TINYINT")) {
    c.type = adUnsignedTinyInt;
    c.precision = 3;
  } else if (OneOf(b, {"BIGINT", "INT8"})) {
    c.type = adBigInt;
    c.precision = 19;
  } else if (OneOf(b, {"BIT", "BOOLEAN", "BOOL"})) {
    c.type = adBoolean;
  } else if (b == QLatin1String("MONEY")) {
    c.type = adCurrency;
    c.precision = 19;
    c.scale = 4;
  } else if (b == QLatin1String("SMALLMONEY")) {
    c.type = adCurrency;
    c.precision = 10;
    c.scale = 4;
  } else if (OneOf(b, {"NUMERIC", "DECIMAL", "DEC"})) {
    // Without arguments the type is DECIMAL(18,0), as in SQL Server.
    c.precision = d.n1 > 0 ? d.n1 : 18;
    c.scale = d.n2 >= 0 ? d.n2 : 0;
    // DECIMAL(19,4) has exactly the shape of MONEY and is described as Currency; DECIMAL(18,4)
    // stays adNumeric.
    c.type = (c.precision == 19 && c.scale == 4) ? adCurrency : adNumeric;
  } else if (b == QLatin1String("FLOAT")) {
    // FLOAT(1) to FLOAT(24) are single precision; FLOAT(25) and up, and plain FLOAT, are double.
    c.type = (d.n1 > 0 && d.n1 <= 24) ? adSingle : adDouble;
    c.precision = c.type == adSingle ? 7 : 15;
  } else if (OneOf(b, {"DOUBLE", "DOUBLE PRECISION"})) {
    c.type = adDouble;
    c.precision = 15;
  } else if (b == QLatin1String("REAL")) {
    c.type = adSingle;
    c.precision = 7;
  } else if (OneOf(b, {"DATETIME", "SMALLDATETIME", "DATETIME2", "TIMESTAMP WITHOUT TIME ZONE", "DATETIMEOFFSET"})) {
    c.type = adDBTimeStamp;
    c.precision = b == QLatin1String("SMALLDATETIME") ? 16 : 23;
    c.scale = b == QLatin1String("SMALLDATETIME") ? 0 : 3;
  } else if (b == QLatin1String("DATE")) {
    c.type = adDBDate;
  } else if (b == QLatin1String("TIME")) {
    c.type = adDBTime;
  } else if (b == QLatin1String("CHAR") || b == QLatin1String("CHARACTER")) {
    sized(adChar, adLongVarChar, 1);
  } else if (OneOf(b, {"VARCHAR", "CHARACTER VARYING", "VARYING CHARACTER"})) {
    sized(adVarChar, adLongVarChar, 1);
  } else if (OneOf(b, {"NCHAR", "NATIONAL CHARACTER"})) {
    sized(adWChar, adLongVarWChar, 1);
  } else if (OneOf(b, {"NVARCHAR", "NATIONAL CHARACTER VARYING", "NATIVE CHARACTER"})) {
    sized(adVarWChar, adLongVarWChar, 1);
  } else if (b == QLatin1String("SYSNAME")) {
    c.type = adVarWChar;
    c.definedSize = 128;
  } else if (OneOf(b, {"TEXT", "CLOB"})) {
    c.type = adLongVarChar;
    c.definedSize = 2147483647;
  } else if (OneOf(b, {"NTEXT", "XML"})) {
    c.type = adLongVarWChar;
    c.definedSize = 1073741823;
  } else if (b == QLatin1String("BINARY")) {
    sized(adBinary, adLongVarBinary, 1);
  } else if (b == QLatin1String("VARBINARY")) {
    sized(adVarBinary, adLongVarBinary, 1);
  } else if (OneOf(b, {"IMAGE", "BLOB"})) {
    c.type = adLongVarBinary;
    c.definedSize = 2147483647;
  } else if (OneOf(b, {"TIMESTAMP", "ROWVERSION"})) {
    // As in SQL Server, a bare TIMESTAMP is an eight-byte row version and not a date; only the
    // spelling "TIMESTAMP WITHOUT TIME ZONE" is taken as a date, further up.
    c.type = adBinary;
    c.definedSize = 8;
  } else if (b == QLatin1String("UNIQUEIDENTIFIER")) {
    c.type = adGUID;
    c.definedSize = 16;
  } else if (b.contains(QLatin1String("INT"))) {
    // SQLite's affinity rules for any other name.
    c.type = adInteger;
  } else if (b.contains(QLatin1String("CHAR")) || b.contains(QLatin1String("CLOB")) || b.contains(QLatin1String("TEXT"))) {
    c.type = adVarChar;
    // "VARCHAR2(40)" arrives here through its "CHAR" and gets 40; without a length it gets 255.
    c.definedSize = d.n1 > 0 ? d.n1 : 255;
  } else if (b.contains(QLatin1String("BLOB"))) {
    c.type = adLongVarBinary;
  } else if (b.contains(QLatin1String("REAL")) || b.contains(QLatin1String("FLOA")) || b.contains(QLatin1String("DOUB"))) {
    c.type = adDouble;
  } else {
    // A name that fits no rule leaves the type to the values, as an undeclared column does.
    c.type = adVariant;
  }
  return c;
}

// Returns 0 for "no limit": no length given, MAX, or a type outside the list. This differs from
// definedSize on purpose of its use as a check: plain VARCHAR is described with size 1 but has no
// limit here, and "VARCHAR2(40)" is described with 40 and has none either.
int DeclaredLengthLimit(const QString& declared) {
  const Declared d = Parse(declared);
  if (d.n1 <= 0) return 0;
  if (OneOf(d.base, {"CHAR", "CHARACTER", "VARCHAR", "CHARACTER VARYING", "VARYING CHARACTER", "NCHAR",
                     "NATIONAL CHARACTER", "NVARCHAR", "NATIONAL CHARACTER VARYING", "NATIVE CHARACTER", "BINARY",
                     "VARBINARY"})) {
    return d.n1;
  }
  return 0;
}

// The parts are zero-padded from year down to second, so for four-digit years comparing the texts
// compares the dates. The time is written even at midnight ("2024-01-15 00:00:00"), and
// milliseconds only when there are some ("2024-01-15 10:00:00.050"); the shorter text still sorts
// before the longer one of the same second.
QString DateStorageText(vb::DateValue d) {
  const QDateTime dt = vb::FromDateValue(d);
  const QTime t = dt.time();
  QString s = dt.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + t.toString(QStringLiteral("HH:mm:ss"));
  if (t.msec() != 0) s += QLatin1Char('.') + QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
  return s;
}

std::optional<vb::DateValue> ParseStoredDate(const QString& text) {
  // yyyy-m-d, then optionally " h:mm" or "Th:mm", ":ss" and ".fraction" (up to nine digits, the
  // first three kept), blanks around; read by hand, as it is read for every date of every row.
  const QChar* p = text.constData();
  const QChar* const end = p + text.size();
  const auto blank = [](QChar c) {
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\v' || u == '\f';
  };
  // Reads at most `most` digits and says whether there were at least `least`. The position moves
  // past the digits read even when it returns false, so a caller that wants to go on after a
  // failure has to restore p itself.
  const auto digits = [&](int least, int most, int& value) {
    int n = 0;
    value = 0;
    while (p < end && n < most && p->unicode() >= '0' && p->unicode() <= '9') {
      value = value * 10 + (p->unicode() - '0');
      ++p;
      ++n;
    }
    return n >= least;
  };
  const auto take = [&](char c) {
    if (p >= end || p->unicode() != static_cast<char16_t>(c)) return false;
    ++p;
    return true;
  };
  while (p < end && blank(*p)) ++p;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
  // The year needs exactly four digits and the parts need hyphens, so "15/01/2024" is refused here
  // and left to vb::ParseDate by the callers.
  if (!digits(4, 4, year) || !take('-') || !digits(1, 2, month) || !take('-') || !digits(1, 2, day)) return std::nullopt;
  if (p < end && (p->unicode() == ' ' || p->unicode() == 'T')) {
    // Remembered because a blank after the date may be the start of a time or just trailing.
    // "2024-01-15 " fails to give an hour, goes back to the blank and is accepted as a date;
    // "2024-01-15 10" goes back too, but then the "10" is left over and the text is refused.
    const QChar* const back = p;
    ++p;
    if (digits(1, 2, hour) && take(':') && digits(2, 2, minute)) {
      if (take(':')) {
        // Once the second colon is there, two digits must follow: "10:20" is a time, "10:20:" or
        // "10:20:5" is not.
        if (!digits(2, 2, second)) return std::nullopt;
        if (take('.')) {
          int fraction = 0;
          const QChar* const from = p;
          // Nine digits still fit an int. The number itself is not used, only the digits it passed
          // over; a tenth digit stays unread and makes the test for the end of the text fail.
          if (!digits(1, 9, fraction)) return std::nullopt;
          const qsizetype n = p - from;
          ms = 0;
          // Takes the first three digits and fills missing ones with zeros, without rounding: ".5"
          // gives 500 ms and ".1239" gives 123 ms.
          for (qsizetype i = 0; i < 3; ++i) ms = ms * 10 + (i < n ? from[i].unicode() - '0' : 0);
        }
      }
    } else {
      // Only blanks may follow the date then.
      p = back;
      hour = minute = 0;
    }
  }
  while (p < end && blank(*p)) ++p;
  if (p != end) return std::nullopt;
  // The digits alone do not make a date: 2024-02-30 has the right form and is refused here, as
  // 24:00 is by the time check below.
  const QDate date(year, month, day);
  if (!date.isValid()) return std::nullopt;
  const QTime time(hour, minute, second, ms);
  if (!time.isValid()) return std::nullopt;
  // The day and the time as they are written: no zone comes into it.
  const double days = vb::ToDateValue(date).serial;
  const double fraction = static_cast<double>(time.msecsSinceStartOfDay()) / 86400000.0;
  // A VB date serial before day 0 (1899-12-30) keeps its time as a positive fraction of the day,
  // so the fraction is taken away from a negative day number: 06:00 on day -1 is -1.25, not -0.75.
  return vb::DateValue{days >= 0 ? days + fraction : days - fraction};
}

// Reads by storage class alone, with no column type involved; ReadValue ends here when a value
// does not convert.
vb::Variant ReadRaw(sqlite3_value* value) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
      return vb::Variant(static_cast<std::int64_t>(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
      return vb::Variant(sqlite3_value_double(value));
    case SQLITE_TEXT:
      return vb::Variant(TextOf(value));
    case SQLITE_BLOB: {
      const int n = sqlite3_value_bytes(value);
      const void* p = sqlite3_value_blob(value);
      // The engine gives a null pointer for a blob of zero length, which must come back as an
      // empty byte array and not as Null. Otherwise the bytes are copied, as the engine's memory
      // is not the caller's to keep.
      return vb::Variant(p ? QByteArray(static_cast<const char*>(p), n) : QByteArray());
    }
    default:
      return vb::Variant::Null();
  }
}

// Each case returns when the stored value converts to the column's type and breaks out when it
// does not, reaching ReadRaw. So a bad value never raises here, but the Variant may hold another
// type than the column's: "abc" in an INT column comes back as a text, 1.5 as a double.
vb::Variant ReadValue(sqlite3_value* value, const ColumnInfo& column) {
  const int storage = sqlite3_value_type(value);
  if (storage == SQLITE_NULL) return vb::Variant::Null();
  const int t = column.type;
  switch (t) {
    case adInteger:
    case adSmallInt:
    case adTinyInt:
    case adUnsignedTinyInt:
    case adBigInt:
      if (storage == SQLITE_INTEGER) return IntOfType(sqlite3_value_int64(value), t);
      if (storage == SQLITE_TEXT) {
        if (auto v = TextToInt(TextOf(value))) return IntOfType(*v, t);
      }
      break;
    case adBoolean:
      // Any number but zero is True, so rows that hold VB's -1 read the same as rows that hold 1.
      if (storage == SQLITE_INTEGER) return vb::Variant(sqlite3_value_int64(value) != 0);
      if (storage == SQLITE_FLOAT) return vb::Variant(sqlite3_value_double(value) != 0.0);
      if (storage == SQLITE_TEXT) {
        const QString s = TextOf(value).trimmed();
        if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return vb::Variant(true);
        if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return vb::Variant(false);
        if (auto v = TextToInt(s)) return vb::Variant(*v != 0);
      }
      break;
    case adCurrency:
      if (auto c = ToCurrency(value)) return vb::Variant(*c);
      break;
    case adNumeric:
    case adDecimal:
      // Whole-number decimals of up to 18 digits fit a 64-bit integer. A stored text is not
      // handled in this block and goes on to the Currency reading below.
      if (column.scale == 0 && column.precision <= 18) {
        if (storage == SQLITE_INTEGER) return vb::Variant(static_cast<std::int64_t>(sqlite3_value_int64(value)));
        if (storage == SQLITE_FLOAT) {
          const double d = sqlite3_value_double(value);
          // The bound keeps the cast inside the 64-bit range, beyond which it would be undefined.
          // A stored 5.0 comes back as the integer 5, a 5.5 stays a double.
          if (d == std::floor(d) && std::fabs(d) < 9.0e18) return vb::Variant(static_cast<std::int64_t>(d));
          return vb::Variant(d);
        }
      }
      // Currency holds four decimals exactly, so DECIMAL(10,2) avoids binary fractions; a larger
      // scale, or a value Currency cannot take, goes on as a double.
      if (column.scale <= 4) {
        if (auto c = ToCurrency(value)) return vb::Variant(*c);
      }
      if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) return vb::Variant(sqlite3_value_double(value));
      if (storage == SQLITE_TEXT) {
        if (auto d = TextToDouble(TextOf(value))) return vb::Variant(*d);
      }
      break;
    case adDouble:
      if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) return vb::Variant(sqlite3_value_double(value));
      if (storage == SQLITE_TEXT) {
        if (auto d = TextToDouble(TextOf(value))) return vb::Variant(*d);
      }
      break;
    case adSingle:
      if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
        return vb::Variant(static_cast<float>(sqlite3_value_double(value)));
      }
      if (storage == SQLITE_TEXT) {
        if (auto d = TextToDouble(TextOf(value))) return vb::Variant(static_cast<float>(*d));
      }
      break;
    case adDate:
    case adDBDate:
    case adDBTime:
    case adDBTimeStamp:
      if (storage == SQLITE_TEXT) {
        // The storage form is tried first, as it is what this layer writes and is unambiguous
        // about day and month.
        const QString s = TextOf(value);
        if (auto d = ParseStoredDate(s)) return vb::Variant(*d);
        // A date written by some other road as the workstation writes it ("15/01/2024").
        if (auto d = vb::ParseDate(s)) return vb::Variant(*d);
      }
      break;
    case adLongVarBinary:
    case adVarBinary:
    case adBinary:
      // A text found in a binary column is given as its UTF-8 bytes, so that the caller gets a
      // byte array for it too.
      if (storage == SQLITE_TEXT) return vb::Variant(TextOf(value).toUtf8());
      break;
    default:
      if (IsTextType(t)) {
        // A blob in a text column stays bytes instead of being decoded as UTF-8; numbers are
        // turned into their text by TextOf.
        if (storage == SQLITE_BLOB) break;
        return vb::Variant(TextOf(value));
      }
      break;
  }
  return ReadRaw(value);
}

int BindText(sqlite3_stmt* stmt, int index, QStringView s) {
  // Most texts bound are short and ASCII (codes, names, numbers of a script's lines): the
  // engine copies them from a buffer on the stack instead of from a UTF-8 copy of their own.
  // A text without NUL characters goes with its terminator (length -1): the engine then
  // keeps it terminated, and the functions and checks that read it as a C string (length(),
  // the tables' length limits) need not copy it again to terminate it.
  char ascii[128];
  const qsizetype n = s.size();
  // Strictly less, to leave room for the terminator: at most 127 characters go through the buffer.
  if (n < static_cast<qsizetype>(sizeof ascii)) {
    const char16_t* u = s.utf16();
    qsizetype i = 0;
    bool nul = false;
    for (; i < n && u[i] < 0x80; ++i) {
      ascii[i] = static_cast<char>(u[i]);
      nul = nul || u[i] == 0;
    }
    ascii[i] = '\0';
    // Reached with i < n when a character is not ASCII, and the text is then converted as a whole
    // below. With a NUL inside, the length is passed, as -1 would end the text at that NUL.
    // SQLITE_TRANSIENT makes the engine copy the text, which it must, as the buffer ends with this
    // call.
    if (i == n) return sqlite3_bind_text(stmt, index, ascii, nul ? static_cast<int>(n) : -1, SQLITE_TRANSIENT);
  }
  const QByteArray u = s.toUtf8();
  const bool nul = u.contains('\0');
  return sqlite3_bind_text(stmt, index, u.constData(), nul ? static_cast<int>(u.size()) : -1, SQLITE_TRANSIENT);
}

// Writes the texts of all literals, each with a terminator, into one UTF-8 buffer in a single
// pass, so that bind needs no conversion and no copy.
BoundLiterals::BoundLiterals(const std::vector<driver::BoundLiteral>& literals) : literals_(literals) {
  texts_.resize(static_cast<qsizetype>(literals.size()));
  for (size_t k = 0; k < literals.size(); ++k) {
    const driver::BoundLiteral& l = literals[k];
    // Numbers keep an unused slot in texts_, so that one index serves both the literals and their
    // texts.
    if (l.kind != driver::BoundLiteral::Kind::Text) continue;
    Text& t = texts_[static_cast<qsizetype>(k)];
    // An offset and not a pointer: the buffer may move as it grows for later texts.
    t.at = utf8_.size();
    bool nul = false;
    const char16_t* u = l.text.utf16();
    const qsizetype n = l.text.size();
    qsizetype i = 0;
    while (i < n && u[i] < 0x80) ++i;
    if (i == n) {
      // Grown by doubling: a statement of many rows binds thousands of texts, and a resize to
      // the exact size would copy the texts written so far for every one of them.
      if (t.at + n + 1 > utf8_.capacity()) utf8_.reserve(std::max(t.at + n + 1, 2 * utf8_.capacity()));
      utf8_.resize(t.at + n + 1);
      char* out = utf8_.data() + t.at;
      for (i = 0; i < n; ++i) {
        out[i] = static_cast<char>(u[i]);
        nul = nul || u[i] == 0;
      }
      out[n] = '\0';
    } else {
      const QByteArray bytes = l.text.toUtf8();
      utf8_.append(bytes.constData(), bytes.size() + 1);  // with its terminator
      nul = bytes.contains('\0');
    }
    // The size is set only for a text with a NUL inside and leaves out the terminator: a text that
    // starts at 10 in a buffer now 16 bytes long has size 5.
    if (nul) t.size = static_cast<int>(utf8_.size() - t.at - 1);
  }
}

int BoundLiterals::bind(sqlite3_stmt* stmt, int index, size_t literal) const {
  const driver::BoundLiteral& l = literals_[literal];
  switch (l.kind) {
    case driver::BoundLiteral::Kind::Integer:
      return sqlite3_bind_int64(stmt, index, l.integer);
    case driver::BoundLiteral::Kind::Real:
      return sqlite3_bind_double(stmt, index, l.real);
    case driver::BoundLiteral::Kind::Text:
      break;
  }
  // A text without NUL characters goes with its terminator (as BindText binds it).
  const Text& t = texts_[static_cast<qsizetype>(literal)];
  // SQLITE_STATIC: the engine reads straight from utf8_. This object therefore has to outlive the
  // run of the statement, and the bindings must be cleared or replaced before it goes.
  return sqlite3_bind_text(stmt, index, utf8_.constData() + t.at, t.size, SQLITE_STATIC);
}

// Binds by what the Variant holds; adoType only changes the outcome for Booleans, for Currency
// going into text, and for texts going into date columns. The result is the engine's code, which
// the caller has to check.
int BindValue(sqlite3_stmt* stmt, int index, const vb::Variant& value, int adoType) {
  const auto& raw = value.Raw();
  auto bindText = [&](QStringView s) { return BindText(stmt, index, s); };
  // Comes first, so that the conversions below never meet a Null or Empty value.
  if (value.IsNull() || value.IsEmpty()) return sqlite3_bind_null(stmt, index);
  if (adoType == adBoolean && (value.IsNumeric() || std::holds_alternative<bool>(raw))) {
    // A BIT holds 0 or 1 whatever number stands for True (VB's is -1).
    return sqlite3_bind_int(stmt, index, value.AsDouble() != 0.0 ? 1 : 0);
  }
  if (const bool* b = std::get_if<bool>(&raw)) return sqlite3_bind_int(stmt, index, *b ? 1 : 0);
  if (const auto* v = std::get_if<std::uint8_t>(&raw)) return sqlite3_bind_int64(stmt, index, *v);
  if (const auto* v = std::get_if<std::int16_t>(&raw)) return sqlite3_bind_int64(stmt, index, *v);
  if (const auto* v = std::get_if<std::int32_t>(&raw)) return sqlite3_bind_int64(stmt, index, *v);
  if (const auto* v = std::get_if<std::int64_t>(&raw)) return sqlite3_bind_int64(stmt, index, *v);
  // The float is widened as it is, so 0.1 held in single precision is bound as about 0.100000001.
  if (const auto* v = std::get_if<float>(&raw)) return sqlite3_bind_double(stmt, index, static_cast<double>(*v));
  if (const auto* v = std::get_if<double>(&raw)) return sqlite3_bind_double(stmt, index, *v);
  if (const auto* v = std::get_if<vb::Currency>(&raw)) {
    // Bound as text to keep the decimal digits exact, instead of leaving the engine to turn a real
    // into text.
    if (IsTextType(adoType)) return bindText(v->ToInvariantText());
    // A whole amount goes as an integer and others as a real: 12.00 is stored as 12, 12.50 as
    // 12.5. ToCurrency reads both forms back.
    if (v->Raw() % vb::Currency::kScale == 0) return sqlite3_bind_int64(stmt, index, v->Raw() / vb::Currency::kScale);
    return sqlite3_bind_double(stmt, index, v->ToDouble());
  }
  if (const auto* v = std::get_if<vb::DateValue>(&raw)) return bindText(DateStorageText(*v));
  if (const auto* v = std::get_if<QByteArray>(&raw)) {
    return sqlite3_bind_blob(stmt, index, v->constData(), static_cast<int>(v->size()), SQLITE_TRANSIENT);
  }
  if (const auto* v = std::get_if<QString>(&raw)) {
    // Texts for date columns are rewritten in the storage form, so that they compare and sort with
    // the dates already there: "2024-1-5" becomes "2024-01-05 00:00:00". A text that neither
    // parser accepts is bound unchanged.
    if (adoType == adDate || adoType == adDBDate || adoType == adDBTime || adoType == adDBTimeStamp) {
      if (auto d = ParseStoredDate(*v)) return bindText(DateStorageText(*d));
      if (auto d = vb::ParseDate(*v)) return bindText(DateStorageText(*d));
    }
    return bindText(*v);
  }
  // A kind of value without a branch above ends as NULL, so a type added to the Variant needs its
  // own branch here.
  return sqlite3_bind_null(stmt, index);
}

}  // namespace ado::sqlite
