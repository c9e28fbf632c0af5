/*
 * Turns Variants and texts into numbers, dates, Booleans and texts, and compares them by VB's
 * rules. Number texts pass through one scanner that yields an exact decimal, and only then become
 * a double, a Currency or a whole number, so rounding works on the digits as written. Date texts
 * first give up their time part, then the rest is cut into numbers and month names. The Parse
 * functions answer nothing for a text they cannot read, where the conversions raise Type mismatch;
 * a number too large raises Overflow in both. Compare combines these readings when a text meets a
 * number or a date.
 */
#include "platform/vb/Conversion.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/vb/Clock.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"

namespace vb {

namespace {

// A 64-bit whole number in ten-thousandths can pass 64 bits, so exact comparisons are made in 128.
__extension__ typedef __int128 Int128;

int DigitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  // 99 is above every base in use, so the caller's single test `d >= base` refuses both foreign
  // characters and digits too large for the base, such as 8 in octal.
  return 99;
}

bool IsBlank(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0x00A0) || c == QLatin1Char('\r') ||
         c == QLatin1Char('\n');
}

// Reads a number text under the settings into an exact decimal. False when it is no number.
bool ScanNumber(const QString& text, const RegionalSettings& rs, DecimalText& out) {
  // The index i only moves forward: outer blanks, an &H or &O number, or else prefix, digits,
  // exponent and suffix. The text is a number only if i ends exactly at `end`, so "12abc" is
  // refused rather than read as 12.
  const QChar* p = text.constData();
  const int n = static_cast<int>(text.size());
  int i = 0;
  int end = n;
  while (i < end && IsBlank(p[i])) ++i;
  while (end > i && IsBlank(p[end - 1])) --end;
  if (i >= end) return false;

  // &H and &O numbers.
  if (end - i >= 3 && p[i] == QLatin1Char('&')) {
    const QChar kind = p[i + 1].toUpper();
    int base = 0;
    if (kind == QLatin1Char('H')) base = 16;
    else if (kind == QLatin1Char('O')) base = 8;
    if (base == 0) return false;
    std::uint64_t v = 0;
    int digits = 0;
    for (int k = i + 2; k < end; ++k) {
      const int d = DigitValue(p[k]);
      if (d >= base) return false;
      v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
      // Tested after each digit, so v never holds more than 32 bits before the next multiplication
      // and the 64-bit variable cannot wrap.
      if (v > 0xFFFFFFFFull) return false;
      ++digits;
    }
    if (digits == 0) return false;
    // Eight hex digits (or a value past 2^31) are a Long's bits: &HFFFFFFFF is -1.
    std::int64_t sv = static_cast<std::int64_t>(v);
    // Example: &H80000000 is 2147483648, less 4294967296 gives -2147483648.
    if (v > 0x7FFFFFFFull) sv = static_cast<std::int64_t>(v) - 0x100000000ll;
    const std::string s = std::to_string(sv);
    return ParseDecimal(s, '.', out);
  }

  std::string buf;
  buf.reserve(static_cast<std::size_t>(end - i) + 4);
  bool neg = false;
  bool signSeen = false;
  bool paren = false;
  bool symbolSeen = false;
  const QString& sym = rs.currencySymbol;
  // The symbol may be several characters long; it must fit whole before `end`.
  auto atSymbol = [&](int k) {
    return !sym.isEmpty() && k + sym.size() <= end && QStringView(p + k, sym.size()) == sym;
  };
  // What may stand around the number: blanks, one sign and one currency symbol; before it an
  // opening "(" (instead of a sign), after it the closing ")". One of them taken at i: true.
  auto takesAffix = [&](bool before) {
    if (i < end && IsBlank(p[i])) {
      ++i;
      return true;
    }
    // The flags are shared by the prefix and suffix passes, so a sign or a symbol is taken once in
    // the whole text: "-5" and "5-" are read, "-5-" is not. Inside an open parenthesis no sign is
    // taken.
    if (i < end && !signSeen && !paren && (p[i] == QLatin1Char('-') || p[i] == QLatin1Char('+'))) {
      neg = p[i] == QLatin1Char('-');
      signSeen = true;
      ++i;
      return true;
    }
    if (before && i < end && !paren && !signSeen && p[i] == QLatin1Char('(')) {
      paren = true;
      ++i;
      return true;
    }
    if (!symbolSeen && atSymbol(i)) {
      symbolSeen = true;
      i += static_cast<int>(sym.size());
      return true;
    }
    if (!before && paren && i < end && p[i] == QLatin1Char(')')) {
      paren = false;
      // The negative sign is set at the closing parenthesis: "(5)" is -5, while "(5" leaves paren
      // true and is refused at the end.
      neg = true;
      ++i;
      return true;
    }
    return false;
  };
  // Prefix: sign, "(", currency symbol, blanks between them.
  while (takesAffix(true)) {
  }
  // Body.
  int intDigits = 0;
  int fracDigits = 0;
  bool decimalSeen = false;
  // The buffer gets "." whatever the settings' decimal separator is. With "." for thousands and
  // "," for decimals, "1.234,56" leaves "1234.56", with 4 whole and 2 decimal digits. A second
  // decimal separator ends the loop, and the suffix pass does not take it.
  for (; i < end; ++i) {
    const QChar c = p[i];
    if (c.unicode() >= '0' && c.unicode() <= '9') {
      buf.push_back(static_cast<char>(c.unicode()));
      if (decimalSeen) ++fracDigits;
      else ++intDigits;
    } else if (c == rs.decimalSeparator && !decimalSeen) {
      decimalSeen = true;
      buf.push_back('.');
    } else if (c == rs.thousandsSeparator && !decimalSeen && intDigits > 0) {
      // grouping: skipped wherever it falls in the whole part
    } else {
      break;
    }
  }
  // Separators alone are no number; one digit on either side of the decimal separator is enough.
  if (intDigits + fracDigits == 0) return false;
  // Exponent.
  if (i < end && (p[i] == QLatin1Char('e') || p[i] == QLatin1Char('E') || p[i] == QLatin1Char('d') ||
                  p[i] == QLatin1Char('D'))) {
    int k = i + 1;
    // VB's "D" exponent is rewritten as "e" for ParseDecimal: "1D3" becomes "1e3".
    std::string ex = "e";
    if (k < end && (p[k] == QLatin1Char('-') || p[k] == QLatin1Char('+'))) {
      ex.push_back(static_cast<char>(p[k].unicode()));
      ++k;
    }
    int expDigits = 0;
    while (k < end && p[k].unicode() >= '0' && p[k].unicode() <= '9') {
      ex.push_back(static_cast<char>(p[k].unicode()));
      ++k;
      ++expDigits;
    }
    // An exponent letter without digits refuses the whole text, unlike in Val, which drops the
    // letter.
    if (expDigits == 0) return false;
    buf += ex;
    i = k;
  }
  // Suffix: blanks, trailing sign, currency symbol, ")".
  while (takesAffix(false)) {
  }
  if (i != end || paren) return false;
  if (!ParseDecimal(buf, '.', out)) return false;
  // Zero never carries a sign, so "-0" and "0" give the same decimal.
  if (neg && !out.IsZero()) out.negative = true;
  return true;
}

double DecimalToDoubleChecked(const DecimalText& dec) {
  const double d = dec.ToDouble();
  // A text can be a well-formed number and still be beyond a double, such as "1e400"; that is
  // Overflow, not Type mismatch.
  if (!std::isfinite(d)) Raise(ErrOverflow);
  return d;
}

// Whole number from a double, half to even, within [lo, hi]; Overflow outside.
std::int64_t RoundChecked(double d, double lo, double hi) {
  // NaN would pass both range comparisons below, and converting it to an integer is undefined, so
  // it is stopped first.
  if (!std::isfinite(d)) Raise(ErrOverflow);
  const double r = std::nearbyint(d);  // the default rounding mode is half to even
  if (r < lo || r > hi) Raise(ErrOverflow);
  return static_cast<std::int64_t>(r);
}

// Each source type takes the most exact way to a whole number: integers are only range-checked,
// Currency rounds its own units, texts round on their decimal digits. What is left goes through
// CDbl, which also raises the error for a byte array.
template <typename T>
T WholeOf(const Variant& v) {
  constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
  const auto& raw = v.Raw();
  switch (v.Type()) {
    case VarType::Empty: return 0;
    case VarType::Null: Raise(ErrInvalidUseOfNull);
    case VarType::Boolean: {
      if (std::numeric_limits<T>::min() == 0 && std::get<bool>(raw)) Raise(ErrOverflow);
      return static_cast<T>(std::get<bool>(raw) ? -1 : 0);
    }
    case VarType::Currency: {
      const std::int64_t u = std::get<Currency>(raw).RoundToUnits();
      if (static_cast<double>(u) < lo || static_cast<double>(u) > hi) Raise(ErrOverflow);
      return static_cast<T>(u);
    }
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::LongLong: {
      std::int64_t u = 0;
      if (const auto* a = std::get_if<std::uint8_t>(&raw)) u = *a;
      else if (const auto* b = std::get_if<std::int16_t>(&raw)) u = *b;
      else if (const auto* c = std::get_if<std::int32_t>(&raw)) u = *c;
      else u = std::get<std::int64_t>(raw);
      // Compared as 64-bit integers, so a LongLong is judged on its exact value and not on a
      // rounded double.
      if (u < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
          u > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        Raise(ErrOverflow);
      return static_cast<T>(u);
    }
    case VarType::String: {
      DecimalText dec;
      if (!ScanNumber(std::get<QString>(raw), Regional(), dec)) Raise(ErrTypeMismatch);
      // Round on the exact digits so that "2,5" is 2 and "2,50000000000000001" is 3.
      std::int64_t whole = 0;
      if (!dec.ToScaled(0, whole)) Raise(ErrOverflow);
      if (static_cast<double>(whole) < lo || static_cast<double>(whole) > hi) Raise(ErrOverflow);
      return static_cast<T>(whole);
    }
    default:
      return static_cast<T>(RoundChecked(CDbl(v), lo, hi));
  }
}

QString WithDecimal(std::string s, const RegionalSettings& rs) {
  QString out = QString::fromLatin1(s.data(), static_cast<int>(s.size()));
  // FloatText puts at most one point in its result, so replacing all of them touches only the
  // decimal one.
  if (rs.decimalSeparator != QLatin1Char('.')) out.replace(QLatin1Char('.'), rs.decimalSeparator);
  return out;
}

// VB's general text of a floating number with the given significant digits.
QString FloatText(double value, int digits, const RegionalSettings& rs) {
  // Negative zero also equals 0 and so is written "0", without a sign.
  if (value == 0) return QStringLiteral("0");
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
  char buf[48];
  // Scientific form with digits - 1 decimals gives exactly `digits` significant digits, already
  // rounded, so the exponent read below takes account of a carry. 1234.5 with 15 digits gives
  // 1.23450000000000e+03: exponent 3, digits "12345" once the zeros at the end are dropped.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
  std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  const std::size_t epos = sci.find('e');
  const int exp = std::atoi(std::string(sci.substr(epos + 1)).c_str());
  std::string mant(sci.substr(0, epos));
  const bool neg = mant[0] == '-';
  if (neg) mant.erase(0, 1);
  std::string digitsOnly;
  for (char c : mant) {
    if (c != '.') digitsOnly.push_back(c);
  }
  while (digitsOnly.size() > 1 && digitsOnly.back() == '0') digitsOnly.pop_back();
  std::string out;
  if (neg) out.push_back('-');
  // With 15 digits, 123456789012345 has exponent 14 and is written in full, while 1E+15 has
  // exponent 15 and stays scientific. On the small side 0.0001 is written out and 0.00001 becomes
  // "1E-05", its exponent padded to two digits.
  if (exp >= digits || exp < -4) {
    out.push_back(digitsOnly[0]);
    if (digitsOnly.size() > 1) {
      out.push_back('.');
      out.append(digitsOnly, 1, std::string::npos);
    }
    out.push_back('E');
    out.push_back(exp < 0 ? '-' : '+');
    const int ae = exp < 0 ? -exp : exp;
    if (ae < 10) out.push_back('0');
    out += std::to_string(ae);
  } else if (exp < 0) {
    out += "0.";
    // For 0.00125 the exponent is -3: two zeros follow the "0.", then the digits "125".
    out.append(static_cast<std::size_t>(-exp - 1), '0');
    out += digitsOnly;
  } else {
    // The whole part has exp + 1 digits. 1234.5 has four, so "12345" is split after the fourth;
    // 1200 has only the digits "12" left and gets two zeros back.
    const std::size_t whole = static_cast<std::size_t>(exp) + 1;
    if (digitsOnly.size() <= whole) {
      out += digitsOnly;
      out.append(whole - digitsOnly.size(), '0');
    } else {
      out.append(digitsOnly, 0, whole);
      out.push_back('.');
      out.append(digitsOnly, whole, std::string::npos);
    }
  }
  return WithDecimal(std::move(out), rs);
}

// The classes that decide how Compare reads a pair of values. Booleans and Currency count as
// numbers, and byte arrays as texts.
enum class Kind { Null, Empty, Number, Date, Text };

Kind KindOf(const Variant& v) {
  switch (v.Type()) {
    case VarType::Null: return Kind::Null;
    case VarType::Empty: return Kind::Empty;
    case VarType::Date: return Kind::Date;
    case VarType::String:
    case VarType::ByteArray: return Kind::Text;
    default: return Kind::Number;
  }
}

// Exact scaled value (ten-thousandths) of integers, Booleans and Currency.
bool ExactOf(const Variant& v, Int128& out) {
  const auto& raw = v.Raw();
  // True counts as -1, so it becomes minus one whole unit in ten-thousandths. Single, Double and
  // Date return false, which sends the comparison through doubles.
  if (const auto* b = std::get_if<bool>(&raw)) out = *b ? -Currency::kScale : 0;
  else if (const auto* a = std::get_if<std::uint8_t>(&raw)) out = static_cast<Int128>(*a) * Currency::kScale;
  else if (const auto* s = std::get_if<std::int16_t>(&raw)) out = static_cast<Int128>(*s) * Currency::kScale;
  else if (const auto* l = std::get_if<std::int32_t>(&raw)) out = static_cast<Int128>(*l) * Currency::kScale;
  else if (const auto* ll = std::get_if<std::int64_t>(&raw)) out = static_cast<Int128>(*ll) * Currency::kScale;
  else if (const auto* c = std::get_if<Currency>(&raw)) out = c->Raw();
  else return false;
  return true;
}

int Sign(double d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

int CompareNumbers(const Variant& a, const Variant& b) {
  Int128 x = 0;
  Int128 y = 0;
  // Doubles cannot tell 9007199254740993 from 9007199254740992; the scaled integers can. Doubles
  // serve only when one side has no exact form.
  if (ExactOf(a, x) && ExactOf(b, y)) return x < y ? -1 : (x > y ? 1 : 0);
  const double da = CDbl(a);
  const double db = CDbl(b);
  return da < db ? -1 : (da > db ? 1 : 0);
}

int CompareTexts(const QString& a, const QString& b, CompareMethod method) {
  const int r = QString::compare(a, b, method == vbTextCompare ? Qt::CaseInsensitive : Qt::CaseSensitive);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// ---- dates ------------------------------------------------------------------------------

struct DateToken {
  enum Type { Number, Month } type;
  int value;
  // The digits as written, 0 for a month name. They tell the year "24", read as 2024, from "0024",
  // which stays 24 and is then refused.
  int digits;
};

// The regional month names and abbreviations in lower case, made again only when the settings'
// lists change: a date read compares its words with them.
struct MesesEnMinusculas {
  QStringList nombres, abreviaturas;  // as the settings hold them
  std::array<QString, 12> nombresMin, abreviaturasMin;
};

const MesesEnMinusculas& Meses(const RegionalSettings& rs) {
  // Each thread has its own copy, so no lock is needed. The reference returned holds good until
  // the same thread calls again with other month lists.
  thread_local MesesEnMinusculas m;
  thread_local bool hechos = false;
  if (!hechos || m.nombres != rs.monthNames || m.abreviaturas != rs.monthAbbreviations) {
    m.nombres = rs.monthNames;
    m.abreviaturas = rs.monthAbbreviations;
    for (int i = 0; i < 12; ++i) {
      // A list shorter than twelve leaves empty names, which no word of three letters or more can
      // match.
      m.nombresMin[static_cast<size_t>(i)] = i < rs.monthNames.size() ? rs.monthNames[i].toLower() : QString();
      m.abreviaturasMin[static_cast<size_t>(i)] = i < rs.monthAbbreviations.size() ? rs.monthAbbreviations[i].toLower() : QString();
    }
    hechos = true;
  }
  return m;
}

// The word must come in lower case already. English names are taken under any settings, and any
// beginning of three letters or more will do: "sept" gives 9. Shorter ones are refused because
// "ma" or "ju" would fit more than one month.
int MonthOfName(QStringView word, const RegionalSettings& rs) {
  static const QLatin1String kEnglish[] = {
      QLatin1String("january"), QLatin1String("february"), QLatin1String("march"),     QLatin1String("april"),
      QLatin1String("may"),     QLatin1String("june"),     QLatin1String("july"),      QLatin1String("august"),
      QLatin1String("september"), QLatin1String("october"), QLatin1String("november"), QLatin1String("december")};
  QStringView w = word;
  if (w.endsWith(QLatin1Char('.'))) w.chop(1);
  if (w.size() < 3) return 0;
  const MesesEnMinusculas& meses = Meses(rs);
  for (int m = 0; m < 12; ++m) {
    const QString& full = meses.nombresMin[static_cast<size_t>(m)];
    const QString& abbr = meses.abreviaturasMin[static_cast<size_t>(m)];
    const QLatin1String eng = kEnglish[m];
    if (w == full || w == abbr || w == eng || full.startsWith(w) || eng.startsWith(w)) return m + 1;
  }
  // "set" for septiembre, as Spanish writers often shorten it.
  if (w == QLatin1String("set") || w == QLatin1String("setiembre")) return 9;
  return 0;
}

bool IsFiller(QStringView word) { return word == QLatin1String("de") || word == QLatin1String("del") || word == QLatin1String("of"); }

// The range of years is that of VB's Date type; QDate alone would accept years outside it.
bool ValidYmd(int y, int m, int d) { return y >= 100 && y <= 9999 && QDate::isValid(y, m, d); }

int FullYear(int y, int digits) {
  // Two-digit years turn at 30: 29 is 2029 and 30 is 1930. Three or four digits are taken as
  // written.
  if (digits <= 2) return y < 30 ? 2000 + y : 1900 + y;
  return y;
}

// Reads the time part out of text (removing it). -1: none, -2: malformed.
double TakeTime(QString& text, const RegionalSettings& rs) {
  // The text must be in lower case, because the designators are compared that way. With a colon
  // the digits on both sides of it are the time; without one, a number followed by a blank and a
  // designator is looked for.
  const int colon = static_cast<int>(text.indexOf(QLatin1Char(':')));
  // Answers 1 for morning, 2 for afternoon and 0 for none; `to` is moved past the designator only
  // when one is found.
  auto takeDesignator = [&](int from, int& to) {
    // a.m. / p.m. / am / pm / a / p and the regional designators, after blanks.
    int k = from;
    while (k < text.size() && IsBlank(text[k])) ++k;
    const QString rest = text.mid(k);
    const QString am = rs.amDesignator.toLower();
    const QString pm = rs.pmDesignator.toLower();
    // The longer forms come before the single letter: "a" tried first would match in "a.m." and
    // leave ".m." behind in the date part.
    const QStringList ams = {am, QStringLiteral("a.m."), QStringLiteral("a. m."), QStringLiteral("am"), QStringLiteral("a")};
    const QStringList pms = {pm, QStringLiteral("p.m."), QStringLiteral("p. m."), QStringLiteral("pm"), QStringLiteral("p")};
    for (int pass = 0; pass < 2; ++pass) {
      for (const QString& des : pass == 0 ? ams : pms) {
        if (des.isEmpty() || !rest.startsWith(des)) continue;
        const int after = k + static_cast<int>(des.size());
        // A designator must end where the word ends, so the "a" of "10 abril" is not taken for a
        // morning hour and the date stays whole.
        if (after < text.size() && text[after].isLetterOrNumber()) continue;
        to = after;
        return pass == 0 ? 1 : 2;
      }
    }
    to = from;
    return 0;
  };
  int start = -1;
  int h = 0;
  int mi = 0;
  int s = 0;
  int pos = 0;
  if (colon >= 0) {
    start = colon;
    while (start > 0 && text[start - 1].isDigit()) --start;
    // A colon without an hour before it, as in ":30", makes the whole text malformed instead of a
    // text without time.
    if (start == colon) return -2;
    h = text.mid(start, colon - start).toInt();
    pos = colon + 1;
    int k = pos;
    while (k < text.size() && text[k].isDigit()) ++k;
    if (k == pos) return -2;
    mi = text.mid(pos, k - pos).toInt();
    pos = k;
    if (pos < text.size() && text[pos] == QLatin1Char(':')) {
      k = pos + 1;
      while (k < text.size() && text[k].isDigit()) ++k;
      if (k == pos + 1) return -2;
      s = text.mid(pos + 1, k - pos - 1).toInt();
      pos = k;
      // Fractions of a second are dropped.
      if (pos + 1 < text.size() && (text[pos] == QLatin1Char('.') || text[pos] == QLatin1Char(',')) && text[pos + 1].isDigit()) {
        ++pos;
        while (pos < text.size() && text[pos].isDigit()) ++pos;
      }
    }
  } else {
    // "10 a.m." without minutes.
    for (int k = 0; k < text.size(); ++k) {
      // Only the first digit of each run is tried, so "10" is not read again as "0".
      if (!text[k].isDigit() || (k > 0 && text[k - 1].isDigit())) continue;
      int e = k;
      while (e < text.size() && text[e].isDigit()) ++e;
      int to = e;
      if (e < text.size() && IsBlank(text[e]) && takeDesignator(e, to) != 0) {
        start = k;
        h = text.mid(k, e - k).toInt();
        pos = e;
        break;
      }
    }
    if (start < 0) return -1;
  }
  int to = pos;
  const int des = takeDesignator(pos, to);
  if (des != 0) {
    // With a designator the hour is on the twelve-hour clock: 12 a.m. becomes 0, 12 p.m. stays 12
    // and 3 p.m. becomes 15.
    if (h < 0 || h > 12) return -2;
    if (des == 1 && h == 12) h = 0;
    if (des == 2 && h < 12) h += 12;
    pos = to;
  }
  if (h > 23 || mi > 59 || s > 59) return -2;
  // Removing the time leaves only the date to the caller's loop, which would refuse a colon. The
  // result is a fraction of a day: 10:30 is 37800 / 86400 = 0.4375.
  text.remove(start, pos - start);
  return (h * 3600.0 + mi * 60.0 + s) / 86400.0;
}

}  // namespace

// ---- parsing ------------------------------------------------------------------------------

bool ParseNumberText(const QString& text, const RegionalSettings& rs, DecimalText& out) {
  return ScanNumber(text, rs, out);
}

std::optional<double> ParseDouble(const QString& text, const RegionalSettings& rs) {
  DecimalText dec;
  // Nothing is returned only for a text that is no number; one too large for the type raises
  // Overflow, here and in ParseCurrency.
  if (!ScanNumber(text, rs, dec)) return std::nullopt;
  return DecimalToDoubleChecked(dec);
}

std::optional<Currency> ParseCurrency(const QString& text, const RegionalSettings& rs) {
  DecimalText dec;
  if (!ScanNumber(text, rs, dec)) return std::nullopt;
  std::int64_t raw = 0;
  // Four decimals are Currency's own scale: "2,5" gives the raw value 25000 under a decimal comma.
  if (!dec.ToScaled(4, raw)) Raise(ErrOverflow);
  return Currency::FromRaw(raw);
}

namespace {

// The text in lower case: one of ASCII characters alone by its letters A to Z (what the Unicode
// tables give them), any other through the tables.
QString Minusculas(const QString& texto) {
  const QChar* p = texto.constData();
  const qsizetype n = texto.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (p[i].unicode() >= 0x80) return texto.toLower();
  }
  QString r(n, Qt::Uninitialized);
  QChar* q = r.data();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = p[i].unicode();
    q[i] = QChar(u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u + (u'a' - u'A')) : u);
  }
  return r;
}

// An ASCII text out of which no time can be taken (no ":", no number followed by a blank: the
// time reading leaves it as it is) and whose first word comes before any number, with that word
// neither a month nor a filler: the reading below would stop at that word. Told without lowering
// the whole text; false when it does not apply.
bool PrimeraPalabraNoEsDeFecha(const QString& input, const RegionalSettings& rs) {
  const QChar* p = input.constData();
  const qsizetype n = input.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = p[i].unicode();
    if (u >= 0x80 || u == u':') return false;
    // A number with a blank after it might be an hour such as "10 a.m.", so the full reading must
    // decide.
    if (u >= u'0' && u <= u'9' && i + 1 < n && IsBlank(p[i + 1])) return false;
  }
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = p[i];
    if (c.isDigit()) return false;
    if (c.isLetter()) {
      qsizetype e = i;
      while (e < n && (p[e].isLetter() || p[e] == QLatin1Char('.'))) ++e;
      constexpr qsizetype kLargo = 32;
      // The word is lowered in a fixed buffer on the stack. Returning false for a longer one costs
      // only speed, since ParseDate then reads the text in full.
      if (e - i > kLargo) return false;
      char16_t palabra[kLargo];
      for (qsizetype k = i; k < e; ++k) {
        const char16_t u = p[k].unicode();
        palabra[k - i] = u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u + (u'a' - u'A')) : u;
      }
      const QStringView w(palabra, e - i);
      return MonthOfName(w, rs) == 0 && !IsFiller(w);
    }
    // These separators must match those that ParseDate's loop passes over; otherwise this shortcut
    // could refuse a text which that loop accepts.
    if (!(c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.') || c == rs.dateSeparator || IsBlank(c) ||
          c == QLatin1Char(','))) {
      return false;
    }
  }
  return false;
}

}  // namespace

std::optional<DateValue> ParseDate(const QString& input, const RegionalSettings& rs) {
  // A text such as "Total general" ends here, before any copy of it is made.
  if (PrimeraPalabraNoEsDeFecha(input, rs)) return std::nullopt;
  QString text = Minusculas(input);
  for (QChar& c : text) {
    // Non-breaking blanks become plain ones so that "a. m." written with one still matches its
    // designator.
    if (c == QChar(0x00A0)) c = QLatin1Char(' ');
  }
  const double time = TakeTime(text, rs);
  if (time == -2) return std::nullopt;

  // The rest: numbers and month names between separators.
  std::vector<DateToken> tokens;
  bool comma = false;
  for (int i = 0; i < text.size();) {
    const QChar c = text[i];
    if (c.isDigit()) {
      int e = i;
      while (e < text.size() && text[e].isDigit()) ++e;
      // A longer run of digits is no day, month or year, so "20240115" is refused.
      if (e - i > 4) return std::nullopt;
      tokens.push_back({DateToken::Number, QStringView(text).mid(i, e - i).toInt(), e - i});
      i = e;
    } else if (c.isLetter()) {
      int e = i;
      while (e < text.size() && (text[e].isLetter() || text[e] == QLatin1Char('.'))) ++e;
      const QStringView word = QStringView(text).mid(i, e - i);
      const int m = MonthOfName(word, rs);
      if (m > 0) {
        tokens.push_back({DateToken::Month, m, 0});
      } else if (!IsFiller(word)) {
        return std::nullopt;
      }
      i = e;
    } else if (c == QLatin1Char('/') || c == QLatin1Char('-') || c == QLatin1Char('.') || c == rs.dateSeparator ||
               IsBlank(c)) {
      ++i;
    } else if (c == QLatin1Char(',')) {
      comma = true;  // only between a month name and a number ("feb 1, 2024")
      ++i;
    } else {
      return std::nullopt;
    }
  }
  if (tokens.empty()) {
    // Neither date nor time was found: an empty text or one made of separators is not a date.
    if (time < 0) return std::nullopt;
    // A time alone falls on day zero: "10:30" has the serial 0.4375.
    return DateValue{time};
  }

  // Dates without a year take that of the clock in use, so a test with a FakeClock gets a fixed
  // answer.
  const int currentYear = Clock::Actual().Now().date().year();
  int y = 0;
  int m = 0;
  int d = 0;
  std::vector<DateToken> numbers;
  int month = 0;
  for (const auto& t : tokens) {
    if (t.type == DateToken::Month) {
      if (month != 0) return std::nullopt;
      month = t.value;
    } else {
      numbers.push_back(t);
    }
  }
  if (comma && month == 0) return std::nullopt;
  if (month != 0) {
    m = month;
    if (numbers.size() == 2) {
      // The year is the number with three digits or more, or above 31. In "2024 feb 1" it is the
      // first; in "1 feb 24" neither qualifies, so the day comes first and the year is 2024.
      const bool firstIsYear = numbers[0].digits >= 3 || numbers[0].value > 31;
      const DateToken& dy = firstIsYear ? numbers[1] : numbers[0];
      const DateToken& yr = firstIsYear ? numbers[0] : numbers[1];
      d = dy.value;
      y = FullYear(yr.value, yr.digits);
    } else if (numbers.size() == 1) {
      // One number beside a month is a year or a day: "feb 2024" is the first of that month, "feb
      // 24" is the 24th in the current year.
      if (numbers[0].digits >= 3 || numbers[0].value > 31) {
        d = 1;
        y = FullYear(numbers[0].value, numbers[0].digits);
      } else {
        d = numbers[0].value;
        y = currentYear;
      }
    } else {
      return std::nullopt;
    }
    if (!ValidYmd(y, m, d)) return std::nullopt;
  } else if (numbers.size() == 3) {
    const DateToken& a = numbers[0];
    const DateToken& b = numbers[1];
    const DateToken& c = numbers[2];
    // A long first number fixes the order as year, month, day whatever the settings say, and no
    // other order is tried: "2024-13-01" is refused.
    if (a.digits >= 3) {
      y = a.value;
      m = b.value;
      d = c.value;
      if (!ValidYmd(y, m, d)) return std::nullopt;
    } else {
      const QString order = rs.DateOrder();
      int first = a.value;
      int second = b.value;
      const int yv = FullYear(c.value, c.digits);
      if (order == QLatin1String("YMD")) {
        // A two-digit first number in a year-first order: y/m/d.
        y = FullYear(a.value, a.digits);
        m = b.value;
        d = c.value;
        if (!ValidYmd(y, m, d)) return std::nullopt;
      } else {
        const bool dayFirst = order == QLatin1String("DMY");
        // Under a month-first order "13/01/2024" gives month 13, which is no date; the exchange
        // below then reads it as 13 January. "02/01/2024" is valid at once and follows the
        // settings.
        d = dayFirst ? first : second;
        m = dayFirst ? second : first;
        y = yv;
        if (!ValidYmd(y, m, d)) {
          std::swap(d, m);  // VB takes the other order when only that one is a date
          if (!ValidYmd(y, m, d)) return std::nullopt;
        }
      }
    }
  } else if (numbers.size() == 2) {
    const DateToken& a = numbers[0];
    const DateToken& b = numbers[1];
    // "1/2024" is January 2024 and "2024/1" is the same. When both numbers are 31 or less they are
    // a day and a month of the current year, in the settings' order or, if that fails, the other
    // one.
    if (b.digits >= 3 || b.value > 31) {
      // month and year
      m = a.value;
      d = 1;
      y = FullYear(b.value, b.digits);
    } else if (a.digits >= 3 || a.value > 31) {
      y = FullYear(a.value, a.digits);
      m = b.value;
      d = 1;
    } else {
      const bool dayFirst = rs.DayBeforeMonth();
      d = dayFirst ? a.value : b.value;
      m = dayFirst ? b.value : a.value;
      y = currentYear;
      if (!ValidYmd(y, m, d)) std::swap(d, m);
    }
    if (!ValidYmd(y, m, d)) return std::nullopt;
  } else {
    // One number alone, or more than three, is not a date.
    return std::nullopt;
  }
  const double day = ToDateValue(QDate(y, m, d)).serial;
  const double t = time < 0 ? 0 : time;
  // Before day zero the time is counted away from zero, as VB does: day -1 at 06:00 is -1.25, not
  // -0.75.
  return DateValue{day >= 0 ? day + t : day - t};
}

// ---- text of values -----------------------------------------------------------------------

QString DoubleToText(double value, const RegionalSettings& rs) { return FloatText(value, 15, rs); }

// Seven digits hide the tail that widening to double brings out: 0.1 as a Single widens to
// 0.10000000149..., yet is written with the single decimal 1.
QString SingleToText(float value, const RegionalSettings& rs) { return FloatText(static_cast<double>(value), 7, rs); }

QString CurrencyToText(Currency value, const RegionalSettings& rs) { return value.ToText(rs.decimalSeparator); }

QString DateToText(DateValue value, const RegionalSettings& rs) {
  QDateTime dt = FromDateValue(value);
  // Shown to the second, the nearest one.
  const int ms = dt.time().msec();
  // Done on the whole date and time so that a carry reaches the day: 23:59:59.700 becomes midnight
  // of the next day and is then shown as a date alone.
  if (ms != 0) dt = dt.addMSecs(ms >= 500 ? 1000 - ms : -ms);
  const bool hasTime = dt.time() != QTime(0, 0);
  const bool dayZero = dt.date() == QDate(1899, 12, 30);
  // Day zero with a time is taken as a time only. At midnight it falls through and is shown as a
  // date, so the result is never empty for want of a time.
  if (dayZero && hasTime) return FormatWindowsPicture(dt, rs.timeFormat, rs);
  QString s = FormatWindowsPicture(dt, rs.shortDateFormat, rs);
  if (hasTime) {
    s += QLatin1Char(' ');
    s += FormatWindowsPicture(dt, rs.timeFormat, rs);
  }
  return s;
}

// ---- conversions --------------------------------------------------------------------------

QString CStr(const Variant& v) {
  const auto& raw = v.Raw();
  switch (v.Type()) {
    case VarType::Empty: return QString();
    case VarType::Null: Raise(ErrInvalidUseOfNull);
    case VarType::Boolean: return std::get<bool>(raw) ? QStringLiteral("True") : QStringLiteral("False");
    case VarType::Byte: return QString::number(std::get<std::uint8_t>(raw));
    case VarType::Integer: return QString::number(std::get<std::int16_t>(raw));
    case VarType::Long: return QString::number(std::get<std::int32_t>(raw));
    case VarType::LongLong: return QString::number(std::get<std::int64_t>(raw));
    case VarType::Single: return SingleToText(std::get<float>(raw));
    case VarType::Double: return DoubleToText(std::get<double>(raw));
    case VarType::Currency: return CurrencyToText(std::get<Currency>(raw));
    case VarType::Date: return DateToText(std::get<DateValue>(raw));
    case VarType::String: return std::get<QString>(raw);
    case VarType::ByteArray: {
      // A byte array's text is its bytes taken two by two as UTF-16 characters, as VB does.
      const QByteArray& b = std::get<QByteArray>(raw);
      QString s;
      s.reserve(b.size() / 2 + 1);
      for (qsizetype k = 0; k + 1 < b.size(); k += 2) {
        // The low byte comes first: 41 00 in hexadecimal is "A". The casts to unsigned keep bytes
        // from 0x80 up from spreading their sign into the high half.
        s.append(QChar(static_cast<char16_t>(static_cast<unsigned char>(b[k]) | (static_cast<unsigned char>(b[k + 1]) << 8))));
      }
      // An odd last byte becomes a character of its own with a high byte of zero.
      if (b.size() % 2) s.append(QChar(static_cast<char16_t>(static_cast<unsigned char>(b.back()))));
      return s;
    }
    default: Raise(ErrTypeMismatch);
  }
}

double CDbl(const Variant& v) {
  switch (v.Type()) {
    case VarType::Empty: return 0;
    case VarType::Null: Raise(ErrInvalidUseOfNull);
    case VarType::String: {
      DecimalText dec;
      if (!ScanNumber(std::get<QString>(v.Raw()), Regional(), dec)) Raise(ErrTypeMismatch);
      return DecimalToDoubleChecked(dec);
    }
    case VarType::ByteArray: Raise(ErrTypeMismatch);
    default: return v.AsDouble();
  }
}

float CSng(const Variant& v) {
  const double d = CDbl(v);
  // Tested before the cast, because converting a double beyond the range of float is undefined.
  if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) Raise(ErrOverflow);
  return static_cast<float>(d);
}

// Halves go to the even neighbour in all three: 2.5 gives 2 and 3.5 gives 4.
std::int32_t CLng(const Variant& v) { return WholeOf<std::int32_t>(v); }
std::int16_t CInt(const Variant& v) { return WholeOf<std::int16_t>(v); }
std::uint8_t CByte(const Variant& v) { return WholeOf<std::uint8_t>(v); }

Currency CCur(const Variant& v) {
  const auto& raw = v.Raw();
  switch (v.Type()) {
    case VarType::Empty: return Currency();
    case VarType::Null: Raise(ErrInvalidUseOfNull);
    case VarType::Currency: return std::get<Currency>(raw);
    case VarType::Boolean: return Currency(std::get<bool>(raw) ? -1 : 0);
    case VarType::Byte: return Currency(std::get<std::uint8_t>(raw));
    case VarType::Integer: return Currency(std::get<std::int16_t>(raw));
    case VarType::Long: return Currency(std::get<std::int32_t>(raw));
    case VarType::LongLong: return Currency::FromUnits(std::get<std::int64_t>(raw));
    case VarType::String: {
      // An amount too large has already raised Overflow inside ParseCurrency, so an empty result
      // here means only that the text is no number.
      auto c = ParseCurrency(std::get<QString>(raw));
      if (!c) Raise(ErrTypeMismatch);
      return *c;
    }
    case VarType::ByteArray: Raise(ErrTypeMismatch);
    default: return Currency::FromDouble(v.AsDouble());
  }
}

DateValue CDate(const Variant& v) {
  switch (v.Type()) {
    case VarType::Null: Raise(ErrInvalidUseOfNull);
    case VarType::Date: return v.AsDate();
    case VarType::String: {
      const QString& s = std::get<QString>(v.Raw());
      if (auto d = ParseDate(s)) return *d;
      Raise(ErrTypeMismatch);
    }
    case VarType::ByteArray: Raise(ErrTypeMismatch);
    // Numbers are taken as serials, and Empty as 0, which is day zero, 30 December 1899.
    default: {
      const DateValue dv{CDbl(v)};
      FromDateValue(dv);  // Overflow outside 100..9999
      return dv;
    }
  }
}

bool CBool(const Variant& v) {
  switch (v.Type()) {
    case VarType::Null: Raise(ErrInvalidUseOfNull);
    case VarType::String: {
      const QString s = std::get<QString>(v.Raw()).trimmed();
      // The English and the Spanish words are both accepted under any settings. Other texts must
      // be numbers, and any number but zero is True.
      if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
          s.compare(QLatin1String("Verdadero"), Qt::CaseInsensitive) == 0)
        return true;
      if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
          s.compare(QLatin1String("Falso"), Qt::CaseInsensitive) == 0)
        return false;
      DecimalText dec;
      if (!ScanNumber(s, Regional(), dec)) Raise(ErrTypeMismatch);
      return !dec.IsZero();
    }
    case VarType::ByteArray: Raise(ErrTypeMismatch);
    default: return CDbl(v) != 0;
  }
}

double Val(const QString& text) {
  std::string buf;
  buf.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    // Blanks are dropped wherever they stand, so "1 615" is read as 1615.
    if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) continue;
    if (c.unicode() > 127) break;
    buf.push_back(static_cast<char>(c.unicode()));
  }
  std::size_t i = 0;
  if (buf.size() >= 2 && buf[0] == '&') {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(buf[1])));
    const int base = kind == 'H' ? 16 : (kind == 'O' ? 8 : 0);
    if (base == 0) return 0;
    std::uint64_t v = 0;
    for (i = 2; i < buf.size(); ++i) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(buf[i])));
      int d = (c >= '0' && c <= '9') ? c - '0' : ((c >= 'a' && c <= 'f') ? c - 'a' + 10 : 99);
      if (d >= base) break;
      v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
      if (v > 0xFFFFFFFFull) break;
    }
    // Up to four hex digits are an Integer's bits and eight a Long's, as VB's literals.
    const std::size_t digits = i - 2;
    // Example: &HFFFF has four digits, and 65535 - 65536 is -1. With five digits, &H0FFFF stays
    // 65535.
    if (base == 16 && digits <= 4 && v > 0x7FFF) return static_cast<double>(static_cast<std::int64_t>(v) - 0x10000);
    if (v > 0x7FFFFFFF) return static_cast<double>(static_cast<std::int64_t>(v) - 0x100000000ll);
    return static_cast<double>(v);
  }
  std::size_t start = 0;
  if (i < buf.size() && (buf[i] == '+' || buf[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < buf.size() && std::isdigit(static_cast<unsigned char>(buf[i]))) {
    ++i;
    ++digits;
  }
  if (i < buf.size() && buf[i] == '.') {
    ++i;
    while (i < buf.size() && std::isdigit(static_cast<unsigned char>(buf[i]))) {
      ++i;
      ++digits;
    }
  }
  // A sign or a point without digits gives 0, as does a text that begins with a letter.
  if (digits == 0) return 0;
  std::size_t mantEnd = i;
  if (i < buf.size() && (buf[i] == 'e' || buf[i] == 'E' || buf[i] == 'd' || buf[i] == 'D')) {
    std::size_t k = i + 1;
    if (k < buf.size() && (buf[k] == '+' || buf[k] == '-')) ++k;
    std::size_t expStart = k;
    while (k < buf.size() && std::isdigit(static_cast<unsigned char>(buf[k]))) ++k;
    // The exponent counts only if it has digits: "5e" is 5 and "2d3" is 2000, its letter rewritten
    // for ParseDecimal.
    if (k > expStart) {
      buf[i] = 'e';
      mantEnd = k;
    }
  }
  DecimalText dec;
  // Only the part recognised as a number is parsed, so what follows it is ignored: "12abc" gives
  // 12.
  if (!ParseDecimal(std::string_view(buf).substr(start, mantEnd - start), '.', dec)) return 0;
  const double d = dec.ToDouble();
  if (!std::isfinite(d)) Raise(ErrOverflow);
  return d;
}

double Val(const Variant& v) {
  if (v.IsNull()) Raise(ErrInvalidUseOfNull);
  return Val(CStr(v));
}

QString Str(const Variant& v) {
  // Made once and independent of the workstation's settings: Str always writes a decimal point.
  static const RegionalSettings invariant = [] {
    RegionalSettings rs = RegionalSettings::EnUs();
    rs.thousandsSeparator = QChar();
    return rs;
  }();
  QString s;
  switch (v.Type()) {
    case VarType::Null: Raise(ErrInvalidUseOfNull);
    case VarType::Single: s = SingleToText(std::get<float>(v.Raw()), invariant); break;
    case VarType::Currency: s = CurrencyToText(std::get<Currency>(v.Raw()), invariant); break;
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::LongLong:
    case VarType::Boolean: s = QString::number(static_cast<qint64>(CDbl(v))); break;
    default: s = DoubleToText(CDbl(v), invariant); break;
  }
  // The sign comes off first so that the "0." test sees the digits. The place of the sign is then
  // always filled: 0.5 gives " .5" and -0.5 gives "-.5".
  const bool negative = s.startsWith(QLatin1Char('-'));
  if (negative) s.remove(0, 1);
  if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
  return (negative ? QLatin1Char('-') : QLatin1Char(' ')) + s;
}

namespace {

QString InBase(const Variant& v, int base) {
  if (v.IsNull()) Raise(ErrInvalidUseOfNull);
  const VarType t = v.Type();
  std::int64_t n = 0;
  if (t == VarType::LongLong) {
    n = std::get<std::int64_t>(v.Raw());
  } else {
    // Types other than LongLong are rounded to a Long first, so a fraction goes to the nearest
    // whole number and a value beyond a Long raises Overflow.
    n = CLng(v);
  }
  std::uint64_t bits = static_cast<std::uint64_t>(n);
  if (n < 0) {
    // Negative numbers are cut to the width of their type: -1 is FFFF as an Integer and FFFFFFFF
    // as a Long. A LongLong keeps its 64 bits.
    if (t == VarType::Integer || t == VarType::Byte) bits &= 0xFFFFu;
    else if (t != VarType::LongLong) bits &= 0xFFFFFFFFu;
  }
  return QString::number(static_cast<qulonglong>(bits), base).toUpper();
}

}  // namespace

QString Hex(const Variant& v) { return InBase(v, 16); }
QString Oct(const Variant& v) { return InBase(v, 8); }

bool IsNumeric(const Variant& v) {
  switch (v.Type()) {
    case VarType::Null:
    case VarType::Date:
    case VarType::ByteArray: return false;
    case VarType::String: {
      DecimalText dec;
      // The scanner is the one CDbl uses, so a text that passes cannot raise Type mismatch there;
      // it may still raise Overflow.
      return ScanNumber(std::get<QString>(v.Raw()), Regional(), dec);
    }
    default: return true;
  }
}

bool IsDate(const Variant& v) {
  if (v.Type() == VarType::Date) return true;
  // Numbers answer false here although CDate converts them.
  if (v.Type() != VarType::String) return false;
  return ParseDate(std::get<QString>(v.Raw())).has_value();
}

// Empty is replaced as well as Null; an empty string is a value and stays.
Variant Nz(const Variant& v, const Variant& ifNull) { return v.IsNull() || v.IsEmpty() ? ifNull : v; }

// ---- comparison ---------------------------------------------------------------------------

std::optional<int> Compare(const Variant& a, const Variant& b, CompareMethod method) {
  const Kind ka = KindOf(a);
  const Kind kb = KindOf(b);
  // With Null on either side there is no order at all, so Equal and Less are both false.
  if (ka == Kind::Null || kb == Kind::Null) return std::nullopt;
  if (ka == Kind::Empty && kb == Kind::Empty) return 0;
  if (ka == Kind::Empty) {
    // Empty takes the nature of the other side: "" against a text, 0 against a number or a date.
    if (kb == Kind::Text) return CompareTexts(QString(), CStr(b), method);
    return CompareNumbers(Variant(0), kb == Kind::Date ? Variant(b.AsDate().serial) : b);
  }
  if (kb == Kind::Empty) {
    // The same rules with the sides exchanged and the sign turned. Both being Empty was settled
    // above, so this goes one level deep at most.
    const auto r = Compare(b, a, method);
    return r ? std::optional<int>(-*r) : std::nullopt;
  }
  if (ka == Kind::Text && kb == Kind::Text) return CompareTexts(CStr(a), CStr(b), method);
  if (ka != Kind::Text && kb != Kind::Text) {
    if (ka == Kind::Date || kb == Kind::Date) return Sign(CDbl(a) - CDbl(b));
    return CompareNumbers(a, b);
  }
  // One text, one number or date.
  const bool textFirst = ka == Kind::Text;
  const Variant& other = textFirst ? b : a;
  const QString text = CStr(textFirst ? a : b);
  std::optional<int> r;
  if (KindOf(other) == Kind::Date) {
    // A text that is no date leaves r unset and is tried as a number next, against the date's
    // serial.
    if (auto d = ParseDate(text)) r = Sign(other.AsDate().serial - d->serial);
  }
  if (!r) {
    DecimalText dec;
    if (ScanNumber(text, Regional(), dec)) {
      // Exactly when both sides have no more than four decimals; otherwise through doubles.
      std::int64_t raw = 0;
      std::int64_t mant = 0;
      int exp = 0;
      Int128 x = 0;
      // The test on the exponent is needed because scaling to four decimals would lose further
      // digits: "2,50001" could then look equal to the Currency 2.5. Such a text is compared
      // through doubles instead.
      if (ExactOf(other, x) && dec.ToMantissa(mant, exp) && exp >= -4 && dec.ToScaled(4, raw)) {
        r = x < raw ? -1 : (x > raw ? 1 : 0);
      }
      if (!r) {
        const double o = other.AsDouble();
        const double t = dec.ToDouble();
        r = o < t ? -1 : (o > t ? 1 : 0);
      }
    } else {
      r = -1;  // a number is less than a text that is no number
    }
  }
  // r was found as the number or date against the text, so it is turned when the text is the first
  // argument: "abc" against 5 gives 1.
  return textFirst ? -*r : *r;
}

bool Equal(const Variant& a, const Variant& b, CompareMethod method) {
  const auto r = Compare(a, b, method);
  return r && *r == 0;
}

bool Less(const Variant& a, const Variant& b, CompareMethod method) {
  const auto r = Compare(a, b, method);
  // A false answer does not mean greater or equal, since one side may be Null.
  return r && *r < 0;
}

// Relies on the default rounding mode of the floating-point environment: 2.5 gives 2 and 3.5 gives
// 4.
double RoundHalfEven(double value) { return std::nearbyint(value); }

}  // namespace vb
