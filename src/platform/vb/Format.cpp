/*
 * Turns a Variant into text under a mask, and offers the number, month and weekday helpers that go
 * with it. Format first tries the named formats, then classifies the mask and hands it to the
 * numeric, date or text formatter. Numbers travel as decimal digit strings: the value is read into
 * a DecimalText, scaled by moving its exponent, rounded once, and then poured into the mask's
 * placeholders. Dates and texts are handled the same way in two steps, tokens first and output
 * second. The formatters keep no state between calls; separators, names and pictures come from the
 * regional settings fetched at the start of each call.
 */
#include "platform/vb/Format.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "platform/vb/Conversion.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"

namespace vb {

namespace {

__extension__ typedef __int128 Int128;

// ---- mask scanning ------------------------------------------------------------------------

// Splits a mask on ";" outside quotes and escapes.
QStringList Sections(const QString& mask) {
  // The list has at least one element, so callers read [0] without checking. Quotes and
  // backslashes stay in the pieces because the tokenizers interpret them again. A trailing ";"
  // gives an empty last section: "0;" becomes "0" and "".
  if (!mask.contains(QLatin1Char(';'))) return QStringList{mask};
  QStringList out;
  QString cur;
  bool quoted = false;
  for (int i = 0; i < mask.size(); ++i) {
    const QChar c = mask[i];
    if (quoted) {
      cur += c;
      if (c == QLatin1Char('"')) quoted = false;
    } else if (c == QLatin1Char('"')) {
      quoted = true;
      cur += c;
    } else if (c == QLatin1Char('\\') && i + 1 < mask.size()) {
      cur += c;
      // The escaped character is copied together with its backslash, so that "\;" does not split
      // and an escaped quote does not open a quoted run.
      cur += mask[++i];
    } else if (c == QLatin1Char(';')) {
      out.append(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.append(cur);
  return out;
}

enum class MaskKind { Numeric, Date, Text, Literal };

// Looks at the whole mask, all sections together, and settles mixed masks by priority: text
// placeholders beat digits, digits beat date letters. So "0 d" is numeric, with the d as a
// literal. Quoted and escaped characters do not count: 0 "days" has no date letters.
MaskKind KindOfMask(const QString& mask) {
  bool numeric = false;
  bool date = false;
  bool text = false;
  bool caseOnly = false;
  for (int i = 0; i < mask.size(); ++i) {
    const QChar c = mask[i];
    if (c == QLatin1Char('"')) {
      const qsizetype close = mask.indexOf(QLatin1Char('"'), i + 1);
      // An unclosed quote makes the rest of the mask literal, as it does in the tokenizers, so
      // nothing after it can change the kind.
      if (close < 0) break;
      i = static_cast<int>(close);
      continue;
    }
    if (c == QLatin1Char('\\')) {
      ++i;
      continue;
    }
    switch (c.toLower().unicode()) {
      case '0':
      case '#': numeric = true; break;
      case '@':
      case '&': text = true; break;
      case '<':
      case '>':
      case '!': caseOnly = true; break;
      case 'd':
      case 'm':
      case 'y':
      case 'h':
      case 'n':
      case 's':
      case 'w':
      case 'q':
      case 'c':
      case 't': date = true; break;
      default: break;
    }
  }
  if (text) return MaskKind::Text;
  if (numeric) return MaskKind::Numeric;
  if (date) return MaskKind::Date;
  // Case marks decide only when nothing else did, so ">" alone is a text mask that changes case
  // without having any placeholder.
  if (caseOnly) return MaskKind::Text;
  return MaskKind::Literal;
}

// ---- exact digits of a value --------------------------------------------------------------

DecimalText DecimalOfDouble(double value) {
  DecimalText dec;
  // Zero, infinities and NaN all come back as empty digits, which DecimalText defines as zero.
  if (value == 0 || !std::isfinite(value)) return dec;
  char buf[40];
  // One digit before the point and 14 after make 15 significant digits, which drops binary noise
  // before any rounding: 1.005, stored slightly below that value, reads as 1.00500000000000e+00
  // and so rounds to 1.01 at two decimals.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  ParseDecimal(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), '.', dec);
  return dec;
}

// Integers and Currency go through their decimal text, so no digit is lost on the way through a
// double. Types without a branch of their own are converted with CDbl.
DecimalText DecimalOfValue(const Variant& v) {
  DecimalText dec;
  const auto& raw = v.Raw();
  std::string s;
  if (const auto* c = std::get_if<Currency>(&raw)) {
    s = c->ToInvariantText().toStdString();
  } else if (const auto* l = std::get_if<std::int32_t>(&raw)) {
    s = std::to_string(*l);
  } else if (const auto* ll = std::get_if<std::int64_t>(&raw)) {
    s = std::to_string(*ll);
  } else if (const auto* i = std::get_if<std::int16_t>(&raw)) {
    s = std::to_string(*i);
  } else if (const auto* b = std::get_if<std::uint8_t>(&raw)) {
    s = std::to_string(*b);
  } else if (const auto* f = std::get_if<float>(&raw)) {
    char buf[40];
    // Seven significant digits suit a float: 0.1f reads as 0.1, where widening it to double first
    // would bring in digits such as 0.100000001490116.
    auto res = std::to_chars(buf, buf + sizeof buf, *f, std::chars_format::scientific, 6);
    s.assign(buf, res.ptr);
  } else if (const auto* t = std::get_if<QString>(&raw)) {
    // A number text keeps the digits it was written with.
    if (!ParseNumberText(*t, Regional(), dec)) Raise(ErrTypeMismatch);
    return dec;
  } else {
    return DecimalOfDouble(CDbl(v));
  }
  ParseDecimal(s, '.', dec);
  return dec;
}

// Whole and fraction digits of |value| rounded half away from zero to `decimals`.
struct Rounded {
  std::string whole;  // no leading zeros; empty for 0
  std::string frac;   // exactly `decimals` digits
  bool IsZero() const { return whole.empty() && frac.find_first_not_of('0') == std::string::npos; }
};

// Works on one digit string plus the position of the point. Digits "12345" with exponent -3
// (12.345) at 2 decimals: the point is after 2 digits, 4 are kept, the dropped '5' rounds up, and
// the result is whole "12", frac "35". The sign is ignored, and decimals must not be negative.
Rounded RoundAway(const DecimalText& dec, int decimals) {
  Rounded r;
  if (dec.IsZero()) {
    r.frac.assign(static_cast<std::size_t>(decimals), '0');
    return r;
  }
  const long len = static_cast<long>(dec.digits.size());
  const long wholeLen = len + dec.exponent;  // digits before the point
  std::string all;                            // whole and fraction digits, point after wholeLen
  long pointAt = wholeLen;
  // No whole digits: zeros are put between the point and the first digit. Digits "5" with exponent
  // -3 become "005" with the point at 0, which is 0.005.
  if (wholeLen <= 0) {
    all.assign(static_cast<std::size_t>(-wholeLen), '0');
    all += dec.digits;
    pointAt = 0;
  } else {
    all = dec.digits;
    if (wholeLen > len) all.append(static_cast<std::size_t>(wholeLen - len), '0');
  }
  const long keep = pointAt + decimals;
  bool up = false;
  if (keep < static_cast<long>(all.size())) {
    // The first dropped digit alone decides, which is enough for rounding half away from zero. It
    // may be the very first digit: 0.5 at 0 decimals keeps nothing, rounds up, and gets its '1'
    // from the carry below.
    up = all[static_cast<std::size_t>(keep)] >= '5';
    all.resize(static_cast<std::size_t>(keep));
  } else {
    all.append(static_cast<std::size_t>(keep - static_cast<long>(all.size())), '0');
  }
  if (up) {
    long k = static_cast<long>(all.size()) - 1;
    // The carry runs left through the nines. When it passes the first digit, a new '1' goes in
    // front and the point moves with it: 9.996 at 2 decimals goes from "999" to "000" to "1000",
    // read as 10.00.
    while (k >= 0 && all[static_cast<std::size_t>(k)] == '9') {
      all[static_cast<std::size_t>(k)] = '0';
      --k;
    }
    if (k >= 0) {
      ++all[static_cast<std::size_t>(k)];
    } else {
      all.insert(all.begin(), '1');
      ++pointAt;
    }
  }
  r.whole = all.substr(0, static_cast<std::size_t>(pointAt));
  r.frac = all.substr(static_cast<std::size_t>(pointAt));
  const std::size_t nz = r.whole.find_first_not_of('0');
  r.whole = nz == std::string::npos ? std::string() : r.whole.substr(nz);
  return r;
}

// ---- numeric masks ------------------------------------------------------------------------

struct Tok {
  enum Type { Zero, Hash, Point, Comma, Percent, Exp, Lit } type;
  QString text;      // Lit: the text; Exp: "E+" / "e-"...
};

// Cuts a section into tokens without giving the commas a meaning yet, since that depends on where
// the last digit placeholder stands; Layout decides it.
std::vector<Tok> TokenizeNumeric(const QString& section) {
  std::vector<Tok> out;
  for (int i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (c == QLatin1Char('"')) {
      const qsizetype close = section.indexOf(QLatin1Char('"'), i + 1);
      // An unclosed quote takes everything up to the end of the section as literal.
      const int end = close < 0 ? static_cast<int>(section.size()) : static_cast<int>(close);
      out.push_back({Tok::Lit, section.mid(i + 1, end - i - 1)});
      i = end;
    } else if (c == QLatin1Char('\\')) {
      if (i + 1 < section.size()) out.push_back({Tok::Lit, QString(section[++i])});
    } else if (c == QLatin1Char('0')) {
      out.push_back({Tok::Zero, {}});
    } else if (c == QLatin1Char('#')) {
      out.push_back({Tok::Hash, {}});
    } else if (c == QLatin1Char('.')) {
      out.push_back({Tok::Point, {}});
    } else if (c == QLatin1Char(',')) {
      out.push_back({Tok::Comma, {}});
    } else if (c == QLatin1Char('%')) {
      // "E" or "e" is an exponent mark only with a sign right after it; otherwise it falls through
      // to a plain literal.
      out.push_back({Tok::Percent, {}});
    } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < section.size() &&
               (section[i + 1] == QLatin1Char('+') || section[i + 1] == QLatin1Char('-'))) {
      out.push_back({Tok::Exp, section.mid(i, 2)});
      ++i;
    } else {
      out.push_back({Tok::Lit, QString(c)});
    }
  }
  return out;
}

bool IsDigitTok(const Tok& t) { return t.type == Tok::Zero || t.type == Tok::Hash; }

// A section sorted into its parts, with the scaling already counted. An empty expMark means there
// is no exponent, and the three lists keep literals and placeholders in mask order. For "0.0#0#"
// fracPlaceholders is 4 and fracZeros is 3.
struct NumLayout {
  std::vector<Tok> whole;  // placeholders and literals before the point (commas taken out)
  std::vector<Tok> frac;   // after the point, up to the exponent
  std::vector<Tok> exp;    // after the exponent mark
  QString expMark;
  bool point = false;
  bool grouping = false;
  int thousandsScale = 0;
  int percent = 0;
  int wholePlaceholders = 0;
  int fracPlaceholders = 0;
  int fracZeros = 0;  // placeholders up to the last "0"
};

// Splits the tokens at the first point and the exponent mark, and settles what each comma means.
// In "#,##0," the first comma asks for grouping and the last divides by 1000, so 1234567 shows as
// 1,235.
NumLayout Layout(const std::vector<Tok>& toks) {
  NumLayout L;
  int part = 0;  // 0 whole, 1 fraction, 2 exponent
  // Position of the point (or the exponent, or the end) for the scaling commas.
  std::size_t pointPos = toks.size();
  for (std::size_t k = 0; k < toks.size(); ++k) {
    if (toks[k].type == Tok::Point || toks[k].type == Tok::Exp) {
      pointPos = k;
      break;
    }
  }
  // Last digit placeholder before the point.
  std::size_t lastWholeDigit = toks.size();
  bool anyWholeDigit = false;
  for (std::size_t k = 0; k < pointPos; ++k) {
    // This has to be known before the main loop, because a comma scales only when no further digit
    // placeholder follows it before the point.
    if (IsDigitTok(toks[k])) {
      lastWholeDigit = k;
      anyWholeDigit = true;
    }
  }
  bool seenDigit = false;
  for (std::size_t k = 0; k < toks.size(); ++k) {
    const Tok& t = toks[k];
    // A percent sign does two things: it is printed where it stands, whichever part that is, and
    // each one multiplies the value by 100 in FormatSection.
    if (t.type == Tok::Percent) {
      ++L.percent;
      (part == 0 ? L.whole : part == 1 ? L.frac : L.exp).push_back({Tok::Lit, QStringLiteral("%")});
      continue;
    }
    if (part == 0) {
      if (t.type == Tok::Point) {
        L.point = true;
        part = 1;
      } else if (t.type == Tok::Exp) {
        L.expMark = t.text;
        part = 2;
      } else if (t.type == Tok::Comma) {
        if (anyWholeDigit && k > lastWholeDigit) {
          ++L.thousandsScale;  // ",", right of the digits: divide by 1000
        } else if (seenDigit) {
          L.grouping = true;
        } else {
          // A comma with no digit placeholder before it is neither scaling nor grouping, so it is
          // printed.
          L.whole.push_back({Tok::Lit, QStringLiteral(",")});
        }
      } else {
        if (IsDigitTok(t)) {
          seenDigit = true;
          ++L.wholePlaceholders;
        }
        L.whole.push_back(t);
      }
    } else if (part == 1) {
      if (t.type == Tok::Exp) {
        L.expMark = t.text;
        part = 2;
      } else if (t.type == Tok::Point || t.type == Tok::Comma) {
        L.frac.push_back({Tok::Lit, t.type == Tok::Point ? QStringLiteral(".") : QStringLiteral(",")});
      } else {
        if (IsDigitTok(t)) {
          ++L.fracPlaceholders;
          // Records the position of the last "0", not the number of zeros, so a "#" to its left
          // keeps its digit too: "0.#0" shows 1.5 as 1.50.
          if (t.type == Tok::Zero) L.fracZeros = L.fracPlaceholders;
        }
        L.frac.push_back(t);
      }
    } else {
      L.exp.push_back(t.type == Tok::Point || t.type == Tok::Comma
                          ? Tok{Tok::Lit, t.type == Tok::Point ? QStringLiteral(".") : QStringLiteral(",")}
                          : t);
    }
  }
  return L;
}

// The whole part into the placeholders, right to left; extra digits go at the leftmost one.
QString FillWhole(const std::vector<Tok>& whole, const std::string& digits, bool grouping, const RegionalSettings& rs) {
  QString out;
  // The digits are written as one block here, so only literals before the first and after the last
  // placeholder are printed; those in between are left out.
  if (grouping) {
    // Prefix literals, the grouped digits, suffix literals.
    int first = -1;
    int last = -1;
    int minDigits = 0;
    bool zeroSeen = false;
    for (int k = 0; k < static_cast<int>(whole.size()); ++k) {
      if (IsDigitTok(whole[static_cast<std::size_t>(k)])) {
        if (first < 0) first = k;
        last = k;
        if (whole[static_cast<std::size_t>(k)].type == Tok::Zero) zeroSeen = true;
        // From the first "0" on, each placeholder demands a digit, also a "#" after it. "#,000"
        // gives minDigits 3, so 5 is padded to 005.
        if (zeroSeen) ++minDigits;
      }
    }
    std::string d = digits;
    if (static_cast<int>(d.size()) < minDigits) d.insert(0, static_cast<std::size_t>(minDigits) - d.size(), '0');
    QString grouped;
    const int n = static_cast<int>(d.size());
    for (int k = 0; k < n; ++k) {
      // A separator goes in wherever a multiple of three digits is still to come: with 7 digits
      // that is before the second and the fifth, giving 1,234,567.
      if (k > 0 && (n - k) % 3 == 0) grouped += rs.thousandsSeparator;
      grouped += QLatin1Char(d[static_cast<std::size_t>(k)]);
    }
    for (int k = 0; k < first; ++k) out += whole[static_cast<std::size_t>(k)].text;
    out += grouped;
    for (int k = last + 1; k < static_cast<int>(whole.size()); ++k) out += whole[static_cast<std::size_t>(k)].text;
    return out;
  }
  int leftmost = -1;
  for (int k = 0; k < static_cast<int>(whole.size()); ++k) {
    if (IsDigitTok(whole[static_cast<std::size_t>(k)])) {
      leftmost = k;
      break;
    }
  }
  // Filling from the right lines the last digit up with the last placeholder. "1234" in "0-00"
  // places 4 and 3, the literal, then 2, and the remaining 1 joins it at the leftmost placeholder:
  // "12-34".
  int di = static_cast<int>(digits.size()) - 1;
  for (int k = static_cast<int>(whole.size()) - 1; k >= 0; --k) {
    const Tok& t = whole[static_cast<std::size_t>(k)];
    if (t.type == Tok::Lit) {
      out.prepend(t.text);
      continue;
    }
    if (di >= 0) {
      out.prepend(QLatin1Char(digits[static_cast<std::size_t>(di--)]));
    } else if (t.type == Tok::Zero) {
      out.prepend(QLatin1Char('0'));
    }
    if (k == leftmost && di >= 0) {
      out.prepend(QString::fromLatin1(digits.data(), di + 1));
      di = -1;
    }
  }
  return out;
}

// Fills from the left, and placeholders left without a digit print nothing. The caller has already
// cut the trailing zeros that "#" should hide, so "0" and "#" need no distinction here.
QString FillFrac(const std::vector<Tok>& frac, const std::string& digits) {
  QString out;
  std::size_t di = 0;
  for (const Tok& t : frac) {
    if (t.type == Tok::Lit) {
      out += t.text;
    } else if (di < digits.size()) {
      out += QLatin1Char(digits[di++]);
    }
  }
  return out;
}

// Serves the Null section, where there is no number to show: digit placeholders vanish and
// everything else is printed, including points, commas and percent signs.
QString LiteralsOf(const QString& section) {
  QString out;
  for (const Tok& t : TokenizeNumeric(section)) {
    switch (t.type) {
      case Tok::Lit: out += t.text; break;
      case Tok::Point: out += QLatin1Char('.'); break;
      case Tok::Comma: out += QLatin1Char(','); break;
      case Tok::Percent: out += QLatin1Char('%'); break;
      case Tok::Exp: out += t.text; break;
      default: break;
    }
  }
  return out;
}

// One section applied to |dec| (sign handled by the caller). Sets isZero when it rounds to 0.
QString FormatSection(const QString& section, DecimalText dec, const RegionalSettings& rs, bool* isZero) {
  // dec is this call's own copy, so clearing its sign and moving its exponent does not reach the
  // caller, which may format the same value again.
  const NumLayout L = Layout(TokenizeNumeric(section));
  dec.negative = false;
  // Scaling only moves the exponent, so it is exact and happens before the single rounding: 0.5
  // under "0%" becomes 50, and each scaling comma takes three off.
  if (!dec.IsZero()) dec.exponent += 2 * L.percent - 3 * L.thousandsScale;
  QString out;
  if (!L.expMark.isEmpty()) {
    // Scientific form fixes the number of significant digits instead of decimals. 12345 under
    // "0.00E+00": one whole and two fraction places keep "123", the magnitude is 5, so the
    // exponent is 5 - 1 = 4 and the text is 1.23E+04.
    const int n = std::max(1, L.wholePlaceholders);
    const int total = n + L.fracPlaceholders;
    std::string mant(static_cast<std::size_t>(total), '0');
    int e = 0;
    if (!dec.IsZero()) {
      // Round to `total` significant digits, half away from zero.
      DecimalText d = dec;
      const int sig = static_cast<int>(d.digits.size());
      const int magnitude = sig + d.exponent;  // value = 0.digits * 10^magnitude
      DecimalText norm = d;
      norm.exponent = -sig;  // 0.digits
      Rounded r = RoundAway(norm, total);
      int mag = magnitude;
      if (!r.whole.empty()) {  // rounded up to 1.000...
        // 9.999 at three digits rounds up to 1.000: whole "1" and frac "000" are joined and cut to
        // "100", and the magnitude grows by one, which gives 1.00E+01 instead of a digit too many.
        r.frac = r.whole + r.frac;
        r.frac.resize(static_cast<std::size_t>(total));
        ++mag;
      }
      mant = r.frac;
      e = mag - n;
    }
    // Rounding to significant digits cannot turn a nonzero value into zero, so the unrounded value
    // is tested here, unlike in the plain form below.
    if (isZero) *isZero = dec.IsZero();
    // A whole part of only zeros is passed as empty digits, so that "#" can stay blank; "0"
    // placeholders bring the zeros back.
    out += FillWhole(L.whole, mant.substr(0, static_cast<std::size_t>(n)).find_first_not_of('0') == std::string::npos
                                  ? std::string()
                                  : mant.substr(0, static_cast<std::size_t>(n)),
                     L.grouping, rs);
    std::string fracDigits = mant.substr(static_cast<std::size_t>(n));
    while (static_cast<int>(fracDigits.size()) > L.fracZeros && !fracDigits.empty() && fracDigits.back() == '0') fracDigits.pop_back();
    if (L.point) out += rs.decimalSeparator;
    out += FillFrac(L.frac, fracDigits);
    out += L.expMark.left(1);
    // A negative exponent shows its minus under either mark, but a plus appears only for "E+" or
    // "e+".
    if (e < 0) out += QLatin1Char('-');
    else if (L.expMark.endsWith(QLatin1Char('+'))) out += QLatin1Char('+');
    // Exponent zero is passed as no digits, so "00" prints 00 and a lone "#" prints nothing.
    const std::string ed = e == 0 ? std::string() : std::to_string(e < 0 ? -e : e);
    out += FillWhole(L.exp, ed, false, rs);
    return out;
  }
  const Rounded r = RoundAway(dec, L.fracPlaceholders);
  // Zero is judged after rounding, so 0.004 under "0.00" counts as zero and the caller can drop
  // the minus sign or switch section.
  if (isZero) *isZero = r.IsZero();
  // Rounding delivers a digit for each placeholder; zeros past the last "0" of the mask are
  // removed again. Under "0.0#", 1.5 arrives as "50" and leaves as "5".
  std::string fracDigits = r.frac;
  while (static_cast<int>(fracDigits.size()) > L.fracZeros && fracDigits.back() == '0') fracDigits.pop_back();
  out += FillWhole(L.whole, r.whole, L.grouping, rs);
  // The separator is printed whenever the mask has a point, even if no fraction digit is left: 5
  // under "0.##" ends in the bare separator.
  if (L.point) out += rs.decimalSeparator;
  out += FillFrac(L.frac, fracDigits);
  return out;
}

// Sections are, in order, positive, negative, zero and Null; missing or empty negative and zero
// sections fall back to the first. Null leaves before any conversion is tried, and Empty counts as
// zero.
QString FormatNumeric(const Variant& v, const QString& mask, const RegionalSettings& rs) {
  const QStringList sections = Sections(mask);
  if (v.IsNull()) return sections.size() >= 4 ? LiteralsOf(sections[3]) : QString();
  const DecimalText dec = v.IsEmpty() ? DecimalText() : DecimalOfValue(v);
  const bool negative = dec.negative && !dec.IsZero();
  bool zero = false;
  // A negative section prints its own sign, so no minus is added: -5 under "0;(0)" gives (5).
  if (negative && sections.size() >= 2 && !sections[1].isEmpty()) {
    const QString s = FormatSection(sections[1], dec, rs, &zero);
    // A negative value that rounds to zero moves to the zero section if there is one; otherwise
    // the negative section's text stands.
    if (!zero || sections.size() < 3 || sections[2].isEmpty()) return s;
    return FormatSection(sections[2], DecimalText(), rs, nullptr);
  }
  const QString s = FormatSection(sections[0], dec, rs, &zero);
  if (zero) {
    // A value that shows as zero is written as zero: no minus sign before "0,00".
    if (sections.size() >= 3 && !sections[2].isEmpty()) return FormatSection(sections[2], DecimalText(), rs, nullptr);
    return s;
  }
  // The minus goes in front of the whole text, before any leading literal of the mask.
  return negative ? QLatin1Char('-') + s : s;
}

// ---- date masks ---------------------------------------------------------------------------

struct DTok {
  enum Type { Lit, Day, Month, Minute, Year, Hour, Second, Weekday, Week, Quarter, DayOfYear, General, LongTime,
              AmPm, DateSep, TimeSep } type;
  // How often the letter was repeated, which picks the form on output: "d", "dd", "ddd" and "dddd"
  // give number, padded number, short name and full name.
  int run = 0;
  QString text;  // Lit, or the AM/PM form
};

// Reads quotes, escapes and AM/PM forms before letter runs. In another order the M of "AMPM" would
// be taken for a month and the slash of "A/P" for a date separator. The meaning of "m" is settled
// in a second pass, when its neighbours are known.
std::vector<DTok> TokenizeDate(const QString& mask) {
  std::vector<DTok> out;
  const int n = static_cast<int>(mask.size());
  for (int i = 0; i < n;) {
    const QChar c = mask[i];
    if (c == QLatin1Char('"')) {
      const qsizetype close = mask.indexOf(QLatin1Char('"'), i + 1);
      const int end = close < 0 ? n : static_cast<int>(close);
      out.push_back({DTok::Lit, 0, mask.mid(i + 1, end - i - 1)});
      i = end + 1;
      continue;
    }
    if (c == QLatin1Char('\\')) {
      if (i + 1 < n) out.push_back({DTok::Lit, 0, QString(mask[i + 1])});
      i += 2;
      continue;
    }
    const QStringView rest = QStringView(mask).mid(i);
    // This form matches in any letter case; the slash forms below match only as spelled, because
    // their case is what gets printed.
    if (rest.startsWith(QLatin1String("AMPM"), Qt::CaseInsensitive)) {
      out.push_back({DTok::AmPm, 0, QStringLiteral("AMPM")});
      i += 4;
      continue;
    }
    bool matched = false;
    for (const char* form : {"AM/PM", "am/pm", "A/P", "a/p"}) {
      const QLatin1String f(form);
      if (rest.startsWith(f, Qt::CaseSensitive)) {
        out.push_back({DTok::AmPm, 0, QString(f)});
        i += static_cast<int>(f.size());
        matched = true;
        break;
      }
    }
    if (matched) continue;
    const QChar lc = c.toLower();
    int run = 1;
    while (i + run < n && mask[i + run].toLower() == lc) ++run;
    DTok t{DTok::Lit, run, {}};
    switch (lc.unicode()) {
      case 'd': t.type = DTok::Day; break;
      case 'm': t.type = DTok::Month; break;
      case 'y': t.type = DTok::Year; break;
      case 'h': t.type = DTok::Hour; break;
      case 'n': t.type = DTok::Minute; break;
      case 's': t.type = DTok::Second; break;
      case 'w': t.type = run >= 2 ? DTok::Week : DTok::Weekday; break;
      case 'q': t.type = DTok::Quarter; break;
      case 'c': t.type = DTok::General; break;
      case 't':
        // Five or more "t" stand for the long time; a shorter run is printed as it is.
        if (run >= 5) {
          t.type = DTok::LongTime;
        } else {
          t.text = mask.mid(i, run);
        }
        break;
      case '/': t.type = DTok::DateSep; break;
      case ':': t.type = DTok::TimeSep; break;
      default: t.text = mask.mid(i, run); break;
    }
    // A single "y" is the day of the year; longer runs are the year itself.
    if (t.type == DTok::Year && run == 1) t.type = DTok::DayOfYear;
    if (t.type == DTok::Weekday && run > 1) t.type = DTok::Week;
    out.push_back(t);
    i += run;
  }
  // m and mm after an hour or before a second are minutes.
  for (std::size_t k = 0; k < out.size(); ++k) {
    // Only the nearest token that is not a literal or separator counts, first to the left, then to
    // the right. In "h:mm" the hour makes it minutes, in "mm:ss" the second does, and in
    // "dd/mm/yyyy" it stays a month. Three or more letters are month names and are not touched.
    if (out[k].type != DTok::Month || out[k].run > 2) continue;
    bool minute = false;
    for (std::size_t j = k; j-- > 0;) {
      if (out[j].type == DTok::Lit || out[j].type == DTok::TimeSep || out[j].type == DTok::DateSep) continue;
      minute = out[j].type == DTok::Hour;
      break;
    }
    if (!minute) {
      for (std::size_t j = k + 1; j < out.size(); ++j) {
        if (out[j].type == DTok::Lit || out[j].type == DTok::TimeSep || out[j].type == DTok::DateSep) continue;
        minute = out[j].type == DTok::Second;
        break;
      }
    }
    if (minute) out[k].type = DTok::Minute;
  }
  return out;
}

QString Pad2(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

int WeekOfYear(const QDate& d, int firstDay) {
  // Weeks begin on firstDay (1 = Sunday); week 1 holds 1 January.
  const QDate jan1(d.year(), 1, 1);
  const int jan1Dow = jan1.dayOfWeek() % 7 + 1;  // 1 = Sunday
  // The offset is the number of days of week 1 that fall before 1 January. If that day is a Monday
  // and weeks begin on Sunday, it is 1: 6 January gives (5 + 1) / 7 = 0, week 1, and 7 January
  // gives 7 / 7 = 1, week 2.
  const int offset = (jan1Dow - firstDay + 7) % 7;
  return static_cast<int>((jan1.daysTo(d) + offset) / 7) + 1;
}

QString FormatDateMask(const QDateTime& dtIn, const QString& mask, const RegionalSettings& rs, double serial) {
  QDateTime dt = dtIn;
  const int ms = dt.time().msec();
  // Rounds to the nearest second, since a time kept as a day fraction can land some milliseconds
  // off. It must come before date and time are taken apart: 23:59:59.700 moves to midnight and so
  // to the next day.
  if (ms != 0) dt = dt.addMSecs(ms >= 500 ? 1000 - ms : -ms);
  const QDate d = dt.date();
  const QTime t = dt.time();
  const std::vector<DTok> toks = TokenizeDate(mask);
  bool twelve = false;
  for (const auto& tk : toks) {
    // An AM/PM token anywhere switches every hour to the 12-hour clock, also those before it, so
    // the tokens are scanned once in advance.
    if (tk.type == DTok::AmPm) twelve = true;
  }
  // A name list shorter than expected gives an empty text instead of an index out of range.
  auto pick = [](const QStringList& list, int index) { return index >= 0 && index < list.size() ? list[index] : QString(); };
  // Qt counts Monday as 1 to Sunday as 7; the remainder moves Sunday to 0, which is where the name
  // lists begin.
  const int dow0 = d.dayOfWeek() % 7;  // 0 = Sunday
  QString out;
  for (const auto& tk : toks) {
    switch (tk.type) {
      case DTok::Lit: out += tk.text; break;
      case DTok::DateSep: out += QString(tk.run, rs.dateSeparator); break;
      case DTok::TimeSep: out += QString(tk.run, rs.timeSeparator); break;
      case DTok::Day:
        if (tk.run == 1) out += QString::number(d.day());
        else if (tk.run == 2) out += Pad2(d.day());
        else if (tk.run == 3) out += pick(rs.dayAbbreviations, dow0);
        else if (tk.run == 4) out += pick(rs.dayNames, dow0);
        else if (tk.run == 5) out += FormatWindowsPicture(dt, rs.shortDateFormat, rs);
        else out += FormatWindowsPicture(dt, rs.longDateFormat, rs);
        break;
      case DTok::Month:
        if (tk.run == 1) out += QString::number(d.month());
        else if (tk.run == 2) out += Pad2(d.month());
        else if (tk.run == 3) out += pick(rs.monthAbbreviations, d.month() - 1);
        else out += pick(rs.monthNames, d.month() - 1);
        break;
      case DTok::Minute: out += tk.run == 1 ? QString::number(t.minute()) : Pad2(t.minute()); break;
      case DTok::Second: out += tk.run == 1 ? QString::number(t.second()) : Pad2(t.second()); break;
      case DTok::Hour: {
        int h = t.hour();
        if (twelve) {
          // Hours 0 and 12 both show as 12, and 13 shows as 1.
          h %= 12;
          if (h == 0) h = 12;
        }
        out += tk.run == 1 ? QString::number(h) : Pad2(h);
        break;
      }
      case DTok::Year:
        // Two letters give the last two digits; longer runs give at least four digits.
        if (tk.run == 2) out += Pad2(d.year() % 100);
        else out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
        break;
      case DTok::DayOfYear: out += QString::number(d.dayOfYear()); break;
      case DTok::Weekday: out += QString::number(dow0 + 1); break;
      case DTok::Week: out += QString::number(WeekOfYear(d, vbSunday)); break;
      case DTok::Quarter: out += QString::number((d.month() - 1) / 3 + 1); break;
      // Works from the original serial, not from the date rounded to the second above.
      case DTok::General: out += DateToText(DateValue{serial}, rs); break;
      case DTok::LongTime: out += FormatWindowsPicture(dt, rs.timeFormat, rs); break;
      case DTok::AmPm: {
        const bool am = t.hour() < 12;
        // Only "AMPM" uses the regional designators; the other forms print fixed letters in the
        // case of the mask.
        if (tk.text == QLatin1String("AMPM")) out += am ? rs.amDesignator : rs.pmDesignator;
        else if (tk.text == QLatin1String("AM/PM")) out += am ? QStringLiteral("AM") : QStringLiteral("PM");
        else if (tk.text == QLatin1String("am/pm")) out += am ? QStringLiteral("am") : QStringLiteral("pm");
        else if (tk.text == QLatin1String("A/P")) out += am ? QStringLiteral("A") : QStringLiteral("P");
        else out += am ? QStringLiteral("a") : QStringLiteral("p");
        break;
      }
    }
  }
  return out;
}

// ---- text masks ---------------------------------------------------------------------------

QString FormatTextMask(const QString& valueText, const QString& mask) {
  const QStringList sections = Sections(mask);
  QString section = sections[0];
  // The second section is for empty text; Format also sends Null here as an empty text.
  if (valueText.isEmpty() && sections.size() >= 2) section = sections[1];
  QString text = valueText;
  struct T {
    bool placeholder;
    QChar kind;
    QString lit;
  };
  std::vector<T> toks;
  bool leftToRight = false;
  for (int i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (c == QLatin1Char('"')) {
      const qsizetype close = section.indexOf(QLatin1Char('"'), i + 1);
      const int end = close < 0 ? static_cast<int>(section.size()) : static_cast<int>(close);
      toks.push_back({false, {}, section.mid(i + 1, end - i - 1)});
      i = end;
    } else if (c == QLatin1Char('\\')) {
      if (i + 1 < section.size()) toks.push_back({false, {}, QString(section[++i])});
    } else if (c == QLatin1Char('@') || c == QLatin1Char('&')) {
      toks.push_back({true, c, {}});
    } else if (c == QLatin1Char('<')) {
      // Case marks act on the whole text wherever they stand in the section, and they are applied
      // as they are met, so with both present the last one wins.
      text = text.toLower();
    } else if (c == QLatin1Char('>')) {
      text = text.toUpper();
    } else if (c == QLatin1Char('!')) {
      leftToRight = true;
    } else {
      toks.push_back({false, {}, QString(c)});
    }
  }
  int placeholders = 0;
  for (const auto& tk : toks) {
    if (tk.placeholder) ++placeholders;
  }
  // Without placeholders the text is shown whole, followed by all literals.
  if (placeholders == 0) {
    QString out;
    for (const auto& tk : toks) out += tk.lit;
    return text + out;
  }
  QString out;
  // With "!" the text fills from the left, so padding ends up on the right: "ab" under "!@@@"
  // gives "ab" and a blank. Text beyond the last placeholder is appended.
  if (leftToRight) {
    int ti = 0;
    for (const auto& tk : toks) {
      if (!tk.placeholder) {
        out += tk.lit;
      } else if (ti < text.size()) {
        out += text[ti++];
      } else if (tk.kind == QLatin1Char('@')) {
        out += QLatin1Char(' ');
      }
    }
    out += text.mid(ti);
    return out;
  }
  // By default the text fills from the right: "ab" under "@@@" gets its blank in front. "@" pads
  // with a blank and "&" with nothing.
  int ti = static_cast<int>(text.size()) - 1;
  int seen = 0;
  for (int k = static_cast<int>(toks.size()) - 1; k >= 0; --k) {
    const auto& tk = toks[static_cast<std::size_t>(k)];
    if (!tk.placeholder) {
      out.prepend(tk.lit);
      continue;
    }
    ++seen;
    if (ti >= 0) out.prepend(text[ti--]);
    else if (tk.kind == QLatin1Char('@')) out.prepend(QLatin1Char(' '));
    // At the leftmost placeholder the rest of the text goes in at once, ahead of any literal still
    // to come: "abcde" under "@@-@@" gives "abc-de".
    if (seen == placeholders && ti >= 0) {
      out.prepend(text.left(ti + 1));
      ti = -1;
    }
  }
  return out;
}

QString GeneralText(const Variant& v) {
  if (v.IsNull() || v.IsEmpty()) return QString();
  return CStr(v);
}

// An empty optional means the mask is not a name and Format goes on with it as a mask; an optional
// holding an empty text is a finished result, as for Null.
std::optional<QString> NamedFormat(const Variant& v, const QString& mask, const RegionalSettings& rs) {
  // Named formats are words, blanks and "/" only.
  for (QChar c : mask) {
    if (!c.isLetter() && c != QLatin1Char(' ') && c != QLatin1Char('/')) return std::nullopt;
  }
  const QString m = mask.trimmed().toLower();
  // Null gives an empty text and text that is not a number comes back unchanged, so neither
  // reaches the conversion.
  auto numeric = [&](const QString& numMask) -> QString {
    if (v.IsNull()) return QString();
    if (v.IsText() && !IsNumeric(v)) return v.AsString();
    return FormatNumeric(v.IsText() ? Variant(CDbl(v)) : v, numMask, rs);
  };
  auto dateOf = [&](const QString& picture, bool windowsPicture) -> QString {
    if (v.IsNull()) return QString();
    if (v.IsText() && !IsDate(v)) return v.AsString();
    const DateValue dv = CDate(v);
    // Regional pictures and the masks written in this function follow different rules, so the flag
    // picks the formatter.
    if (windowsPicture) return FormatWindowsPicture(FromDateValue(dv), picture, rs);
    return FormatDateMask(FromDateValue(dv), picture, rs, dv.serial);
  };
  const QString digits = QString(rs.currencyDigits, QLatin1Char('0'));
  const QString frac = rs.currencyDigits > 0 ? QStringLiteral(".") + digits : QString();
  if (m == QLatin1String("general number")) {
    if (v.IsText() && IsNumeric(v)) return CStr(Variant(CDbl(v)));
    return GeneralText(v);
  }
  if (m == QLatin1String("currency")) {
    QString sym = rs.currencySymbol;
    // The symbol is placed inside a quoted literal, so a quote in it would end that literal early.
    // With symbol "kr" and two digits the mask becomes "kr "#,##0.00.
    sym.replace(QLatin1Char('"'), QString());
    return numeric(QStringLiteral("\"%1 \"#,##0%2").arg(sym, frac));
  }
  if (m == QLatin1String("fixed")) return numeric(QStringLiteral("0.00"));
  if (m == QLatin1String("standard")) return numeric(QStringLiteral("#,##0.00"));
  if (m == QLatin1String("percent")) return numeric(QStringLiteral("0.00%"));
  if (m == QLatin1String("scientific")) return numeric(QStringLiteral("0.00E+00"));
  if (m == QLatin1String("yes/no") || m == QLatin1String("true/false") || m == QLatin1String("on/off")) {
    if (v.IsNull()) return QString();
    if (v.IsText() && !IsNumeric(v)) return v.AsString();
    const bool on = CDbl(v) != 0;
    if (m == QLatin1String("yes/no")) return on ? QStringLiteral("Yes") : QStringLiteral("No");
    if (m == QLatin1String("true/false")) return on ? QStringLiteral("True") : QStringLiteral("False");
    return on ? QStringLiteral("On") : QStringLiteral("Off");
  }
  if (m == QLatin1String("general date")) {
    if (v.IsNull()) return QString();
    if (v.IsText() && !IsDate(v)) return v.AsString();
    return DateToText(CDate(v), rs);
  }
  if (m == QLatin1String("long date")) return dateOf(rs.longDateFormat, true);
  if (m == QLatin1String("medium date")) return dateOf(QStringLiteral("dd-mmm-yy"), false);
  if (m == QLatin1String("short date")) return dateOf(rs.shortDateFormat, true);
  if (m == QLatin1String("long time")) return dateOf(rs.timeFormat, true);
  if (m == QLatin1String("medium time")) return dateOf(QStringLiteral("hh:nn AMPM"), false);
  if (m == QLatin1String("short time")) return dateOf(QStringLiteral("hh:nn"), false);
  // Masks such as "dd/mm/yy" pass the character test at the top and end here.
  return std::nullopt;
}

}  // namespace

// The order matters: names are tried first because the letters of "Short Date" would otherwise be
// read as date codes.
QString Format(const Variant& value, const QString& mask) {
  const RegionalSettings& rs = Regional();
  if (mask.isEmpty()) return GeneralText(value);
  if (auto named = NamedFormat(value, mask, rs)) return *named;
  switch (KindOfMask(mask)) {
    case MaskKind::Numeric:
    case MaskKind::Literal: {
      if (value.IsText()) {
        // Text that is not a number is returned unchanged, whatever the mask's literals are.
        if (!IsNumeric(value)) return value.AsString();
      }
      if (value.Type() == VarType::ByteArray) return CStr(value);
      // Under a numeric mask a date is formatted as its serial number.
      if (value.Type() == VarType::Date) return FormatNumeric(Variant(value.AsDate().serial), mask, rs);
      return FormatNumeric(value, mask, rs);
    }
    case MaskKind::Date: {
      if (value.IsNull()) return QString();
      if (value.IsText() && !IsDate(value)) {
        if (!IsNumeric(value)) return value.AsString();
      }
      if (value.Type() == VarType::ByteArray) return CStr(value);
      // Date text is converted as a date; other values, including number text, are taken as a
      // serial. Only the first section of a date mask is used.
      const DateValue dv = value.IsText() && IsDate(value) ? CDate(value) : DateValue{CDbl(value)};
      return FormatDateMask(FromDateValue(dv), Sections(mask)[0], rs, dv.serial);
    }
    case MaskKind::Text: {
      if (value.IsNull()) {
        const QStringList sections = Sections(mask);
        // Null is shown through a text mask only if the mask has a second section.
        return sections.size() >= 2 ? FormatTextMask(QString(), mask) : QString();
      }
      return FormatTextMask(GeneralText(value), mask);
    }
  }
  return GeneralText(value);
}

// Builds a mask and leaves the work to FormatNumeric. Two decimals with leading digit, grouping
// and parentheses give "#,##0.00;(#,##0.00)". The mask's "." and "," are symbols, replaced by the
// regional separators on output.
QString FormatNumber(const Variant& value, int decimals, bool leadingDigit, bool parensForNegative, bool groupDigits) {
  const RegionalSettings& rs = Regional();
  if (value.IsNull()) return QString();
  if (decimals < -1) Raise(ErrInvalidProcedureCall);
  // -1 asks for the regional number of currency digits; anything lower has already raised an
  // error.
  if (decimals == -1) decimals = rs.currencyDigits;
  QString mask = groupDigits ? QStringLiteral("#,##") : QStringLiteral("#");
  mask += leadingDigit ? QLatin1Char('0') : QLatin1Char('#');
  if (decimals > 0) mask += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
  if (parensForNegative) mask += QStringLiteral(";(") + mask + QLatin1Char(')');
  const Variant v = value.IsText() ? Variant(CDbl(value)) : value;
  return FormatNumeric(v, mask, rs);
}

QString MonthName(int month, bool abbreviate) {
  if (month < 1 || month > 12) Raise(ErrInvalidProcedureCall);
  const QStringList& names = abbreviate ? Regional().monthAbbreviations : Regional().monthNames;
  return month - 1 < names.size() ? names[month - 1] : QString();
}

// weekday counts from firstDay, so it is turned into an index from Sunday: with firstDay 2,
// weekday 1 gives (0 + 1) % 7 = 1, Monday, and weekday 7 gives 7 % 7 = 0, Sunday. The system
// setting is treated as Sunday.
QString WeekdayName(int weekday, bool abbreviate, VbDayOfWeek firstDay) {
  if (weekday < 1 || weekday > 7 || firstDay < 0 || firstDay > 7) Raise(ErrInvalidProcedureCall);
  const int first = firstDay == vbUseSystemDayOfWeek ? vbSunday : firstDay;
  const int index = (weekday - 1 + first - 1) % 7;  // 0 = Sunday
  const QStringList& names = abbreviate ? Regional().dayAbbreviations : Regional().dayNames;
  return index < names.size() ? names[index] : QString();
}

}  // namespace vb
