/*
 * Gives QString the behaviour of VB's string functions: each function checks its arguments, raises
 * a VB error or returns early, then turns 1-based positions into Qt's 0-based ones and back.
 * CompareMethod becomes Qt's case sensitivity through Sensitivity, while Like has its own
 * recursive matcher. The Igual family compares views of the texts, so trimming there builds no
 * copies. The functions keep no state between calls.
 */
#include "platform/vb/Strings.h"

#include <algorithm>

#include "platform/vb/Codepage.h"
#include "platform/vb/IgualTexto.h"
#include "platform/vb/Error.h"

namespace vb {

namespace {

Qt::CaseSensitivity Sensitivity(CompareMethod compare) {
  return compare == vbTextCompare ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

// Must run before the value reaches Qt, where QString::left, for one, takes a negative length as
// the whole text. Zero is accepted.
void CheckLength(int length) {
  if (length < 0) Raise(ErrInvalidProcedureCall);
}

bool SameChar(QChar a, QChar b, CompareMethod compare) {
  if (a == b) return true;
  // Folds one character to one character, so "ß" does not equal "ss".
  return compare == vbTextCompare && a.toCaseFolded() == b.toCaseFolded();
}

// Blanks (the space character only) removed from both ends, as Trim does, without building the
// trimmed text.
template <class Vista>
Vista SinBlancos(Vista v) {
  while (!v.isEmpty() && v.front() == QLatin1Char(' ')) v = v.sliced(1);
  while (!v.isEmpty() && v.back() == QLatin1Char(' ')) v.chop(1);
  // The result points into the caller's text and must not outlive it. A text of blanks alone ends
  // up empty; the isEmpty tests keep front and back from being called on it.
  return v;
}

// Matches s[si..] against pattern[pi..].
bool LikeAt(const QString& s, int si, const QString& pattern, int pi, CompareMethod compare) {
  // Walks both texts together, one character of s for each pattern element, and calls itself just
  // for "*".
  const int sn = static_cast<int>(s.size());
  const int pn = static_cast<int>(pattern.size());
  while (pi < pn) {
    const QChar pc = pattern[pi];
    // Adjacent stars count as one, which spares a level of recursion for each. A star at the end
    // accepts whatever is left.
    if (pc == QLatin1Char('*')) {
      while (pi < pn && pattern[pi] == QLatin1Char('*')) ++pi;
      if (pi == pn) return true;
      // Tries the rest of the pattern at each later position. For "abb" against "*b", k = 1 fails
      // because a "b" is left over, and k = 2 matches. Several stars nest these loops, so long
      // texts can take many attempts.
      for (int k = si; k <= sn; ++k) {
        if (LikeAt(s, k, pattern, pi, compare)) return true;
      }
      return false;
    }
    // The pattern still wants a character and there is none. As this comes before the "[" case, an
    // unclosed list raises its error only if some text is left to test.
    if (si >= sn) return false;
    const QChar sc = s[si];
    if (pc == QLatin1Char('?')) {
      ++si;
      ++pi;
    } else if (pc == QLatin1Char('#')) {
      // ASCII digits only; QChar::isDigit would also accept those of other scripts.
      if (!(sc.unicode() >= '0' && sc.unicode() <= '9')) return false;
      ++si;
      ++pi;
    } else if (pc == QLatin1Char('[')) {
      // The first "]" closes the list, so "]" itself cannot be a member.
      int close = static_cast<int>(pattern.indexOf(QLatin1Char(']'), pi + 1));
      if (close < 0) Raise(ErrInvalidProcedureCall);  // VB: invalid pattern string
      int k = pi + 1;
      bool negate = false;
      // "!" negates only in first place; further on it is an ordinary member.
      if (k < close && pattern[k] == QLatin1Char('!')) {
        negate = true;
        ++k;
      }
      bool hit = false;
      // The character and, below, both bounds are folded alike, so under text comparison "[A-Z]"
      // accepts "q".
      const QChar folded = compare == vbTextCompare ? sc.toCaseFolded() : sc;
      while (k < close) {
        QChar lo = pattern[k];
        QChar hi = lo;
        // A hyphen makes a range only with a character on each side of it: "[a-]" lists "a" and
        // the hyphen.
        if (k + 2 < close && pattern[k + 1] == QLatin1Char('-')) {
          hi = pattern[k + 2];
          k += 3;
        } else {
          ++k;
        }
        if (compare == vbTextCompare) {
          lo = lo.toCaseFolded();
          hi = hi.toCaseFolded();
        }
        // Bounds are included and the order is that of UTF-16 codes, not of a language. The loop
        // goes on after a hit, which changes nothing but keeps k moving to the end of the list.
        if (folded >= lo && folded <= hi) hit = true;
      }
      // Fails on a miss in a plain list or a hit in a negated one: "7" against "[!0-9]" has both
      // flags true.
      if (hit == negate) return false;
      ++si;
      pi = close + 1;
    } else {
      if (!SameChar(sc, pc, compare)) return false;
      ++si;
      ++pi;
    }
  }
  // The pattern is used up, so the text must be too: "ab" is not like "a".
  return si == sn;
}

}  // namespace

QString Left(const QString& s, int length) {
  CheckLength(length);
  return s.left(length);
}

QString Right(const QString& s, int length) {
  CheckLength(length);
  return s.right(length);
}

QString Mid(const QString& s, int start) {
  if (start < 1) Raise(ErrInvalidProcedureCall);
  if (start > s.size()) return QString();
  return s.mid(start - 1);
}

QString Mid(const QString& s, int start, int length) {
  if (start < 1) Raise(ErrInvalidProcedureCall);
  // Checked before the position, so a negative length raises even when start is past the end. Too
  // large a length is cut by Qt: Mid("abc", 2, 10) is "bc".
  CheckLength(length);
  if (start > s.size()) return QString();
  return s.mid(start - 1, length);
}

void MidAssign(QString& s, int start, const QString& replacement, int length) {
  // An empty s raises for every start, as there is no character to overwrite.
  if (start < 1 || start > s.size()) Raise(ErrInvalidProcedureCall);
  int n = static_cast<int>(replacement.size());
  // Unlike in Mid, a negative length here means no limit.
  if (length >= 0) n = std::min(n, length);
  // Limits the copy to the room left, which keeps the size of s: "abcdef" from 5 with "XYZ" has
  // room for two and becomes "abcdXY".
  n = std::min(n, static_cast<int>(s.size()) - (start - 1));
  for (int k = 0; k < n; ++k) s[start - 1 + k] = replacement[k];
}

int Len(const QString& s) { return static_cast<int>(s.size()); }

int InStr(const QString& s, const QString& find, CompareMethod compare) { return InStr(1, s, find, compare); }

int InStr(int start, const QString& s, const QString& find, CompareMethod compare) {
  if (start < 1) Raise(ErrInvalidProcedureCall);
  // Comes before the test for an empty find, so a start past the end gives 0 even then.
  if (s.isEmpty() || start > s.size()) return 0;
  if (find.isEmpty()) return start;
  const qsizetype at = s.indexOf(find, start - 1, Sensitivity(compare));
  // Qt's -1 for absent becomes 0, and a 0-based index becomes a 1-based position.
  return at < 0 ? 0 : static_cast<int>(at) + 1;
}

int InStrRev(const QString& s, const QString& find, int start, CompareMethod compare) {
  if (start == 0 || start < -1) Raise(ErrInvalidProcedureCall);
  if (s.isEmpty()) return 0;
  if (start == -1) start = static_cast<int>(s.size());
  if (start > s.size()) return 0;
  if (find.isEmpty()) return start;
  // The whole match must lie at or before start, so this is the last index where it may begin.
  // InStrRev("abcabc", "bc", 5) searches back from index 3 and gives 2, as the later "bc" ends at
  // 6.
  const int from = start - static_cast<int>(find.size());
  // Qt would count a negative index from the end of the text and could find a match beyond start.
  if (from < 0) return 0;
  const qsizetype at = s.lastIndexOf(find, from, Sensitivity(compare));
  return at < 0 ? 0 : static_cast<int>(at) + 1;
}

QString LTrim(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s[i] == QLatin1Char(' ')) ++i;
  return s.mid(i);
}

QString RTrim(const QString& s) {
  qsizetype e = s.size();
  while (e > 0 && s[e - 1] == QLatin1Char(' ')) --e;
  return s.left(e);
}

QString Trim(const QString& s) { return LTrim(RTrim(s)); }

namespace {

// Whether two texts are equal without regard to letter case, as QString::compare with
// Qt::CaseInsensitive tells. That comparison folds each character to one character in its place,
// so texts of other lengths differ, and where both characters are ASCII only A to Z fold (to a
// to z): those are compared here, and a text with any other character is left to Qt's folding
// from its first such character on.
template <class Texto>
bool IgualPlegado(QStringView a, Texto b) {
  const qsizetype n = a.size();
  if (n != b.size()) return false;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t x = a[i].unicode();
    const char16_t y = b[i].unicode();
    // The OR reaches 0x80 when either character is outside ASCII. The characters before i are
    // already known to be equal, so only the tails go to Qt.
    if ((x | y) >= 0x80) return QtPrivate::compareStrings(a.sliced(i), b.sliced(i), Qt::CaseInsensitive) == 0;
    if (x == y) continue;
    // Folding is limited to letters because other pairs also lie 32 apart, such as "[" and "{",
    // and must stay different.
    const char16_t px = (x >= u'A' && x <= u'Z') ? static_cast<char16_t>(x + 32) : x;
    const char16_t py = (y >= u'A' && y <= u'Z') ? static_cast<char16_t>(y + 32) : y;
    if (px != py) return false;
  }
  return true;
}

}  // namespace

bool Igual(const QString& a, const QString& b) { return IgualPlegado(QStringView(a), QStringView(b)); }
bool Igual(const QString& a, QLatin1StringView b) { return IgualPlegado(QStringView(a), b); }
bool IgualTexto(QStringView a, QLatin1StringView b) { return IgualPlegado(a, b); }
// Each byte counts as one character, so an accented letter written in UTF-8 is two characters here
// and does not match.
bool Igual(const QString& a, const char* b) { return Igual(a, QLatin1StringView(b)); }
bool IgualSinBlancos(const QString& a, const QString& b) {
  return SinBlancos(QStringView(a)).compare(SinBlancos(QStringView(b)), Qt::CaseInsensitive) == 0;
}
bool IgualSinBlancos(const QString& a, QLatin1StringView b) {
  return SinBlancos(QStringView(a)).compare(SinBlancos(b), Qt::CaseInsensitive) == 0;
}
bool IgualSinBlancos(const QString& a, const char* b) { return IgualSinBlancos(a, QLatin1StringView(b)); }
bool IgualSinEspacios(const QString& a, const QString& b) {
  return QStringView(a).trimmed().compare(QStringView(b).trimmed(), Qt::CaseInsensitive) == 0;
}
bool IgualSinEspacios(const QString& a, const char* b) {
  return QStringView(a).trimmed().compare(QLatin1StringView(b).trimmed(), Qt::CaseInsensitive) == 0;
}
bool IgualAAlguno(const QString& a, std::initializer_list<const char*> lista) {
  // Stops at the first match; an empty list gives false.
  return std::any_of(lista.begin(), lista.end(), [&a](const char* b) { return Igual(a, b); });
}
bool IgualAAlgunoSinBlancos(const QString& a, std::initializer_list<const char*> lista) {
  return std::any_of(lista.begin(), lista.end(), [&a](const char* b) { return IgualSinBlancos(a, b); });
}
bool IgualAAlgunoSinEspacios(const QString& a, std::initializer_list<const char*> lista) {
  return std::any_of(lista.begin(), lista.end(), [&a](const char* b) { return IgualSinEspacios(a, b); });
}

QString UCase(const QString& s) { return s.toUpper(); }
QString LCase(const QString& s) { return s.toLower(); }

QString Replace(const QString& expression, const QString& find, const QString& replacement, int start, int count,
                CompareMethod compare) {
  if (start < 1 || count < -1) Raise(ErrInvalidProcedureCall);
  if (start > expression.size()) return QString();
  QString rest = expression.mid(start - 1);
  // An empty find must leave here: it would match at pos without advancing, and with count -1 the
  // loop would not end.
  if (find.isEmpty() || count == 0) return rest;
  QString out;
  out.reserve(rest.size());
  qsizetype pos = 0;
  int done = 0;
  const Qt::CaseSensitivity cs = Sensitivity(compare);
  // Searches the original text and moves past each match, so inserted text is not searched again
  // and replacing "a" by "aa" ends. With start 2, "aXbX" with "X" replaced by "-" gives "-b-".
  while (count == -1 || done < count) {
    const qsizetype at = rest.indexOf(find, pos, cs);
    if (at < 0) break;
    out += QStringView(rest).mid(pos, at - pos);
    out += replacement;
    pos = at + find.size();
    ++done;
  }
  out += QStringView(rest).mid(pos);
  return out;
}

QString Space(int number) {
  CheckLength(number);
  return QString(number, QLatin1Char(' '));
}

QString String_(int number, const QString& text) {
  CheckLength(number);
  if (text.isEmpty()) Raise(ErrInvalidProcedureCall);
  return QString(number, text[0]);
}

QString String_(int number, int charCode) {
  CheckLength(number);
  // Brings any code into 0 to 255, which Chr requires. C++ remainders keep the sign, hence the
  // added 256: -1 becomes 255, and 321 becomes 65, "A".
  return QString(number, Chr(charCode % 256 < 0 ? charCode % 256 + 256 : charCode % 256)[0]);
}

QStringList Split(const QString& expression, const QString& delimiter, int limit, CompareMethod compare) {
  if (limit < -1) Raise(ErrInvalidProcedureCall);
  QStringList out;
  if (expression.isEmpty() || limit == 0) return out;
  if (delimiter.isEmpty()) {
    out.append(expression);
    return out;
  }
  const Qt::CaseSensitivity cs = Sensitivity(compare);
  qsizetype pos = 0;
  for (;;) {
    // Stops one piece short of the limit, since the rest is appended below: "a,b,c" with limit 2
    // gives "a" and "b,c", and limit 1 gives the whole text.
    if (limit != -1 && out.size() == limit - 1) break;
    const qsizetype at = expression.indexOf(delimiter, pos, cs);
    if (at < 0) break;
    out.append(expression.mid(pos, at - pos));
    pos = at + delimiter.size();
  }
  // Runs even when nothing is left, so "a," gives "a" and an empty piece.
  out.append(expression.mid(pos));
  return out;
}

QString Join(const QStringList& list, const QString& delimiter) { return list.join(delimiter); }

QString Chr(int code) {
  if (code < 0 || code > 255) Raise(ErrInvalidProcedureCall);
  return QString(FromWindows1252(static_cast<unsigned char>(code)));
}

QString ChrW(int code) {
  if (code < -32768 || code > 65535) Raise(ErrInvalidProcedureCall);
  // Negative codes are the signed 16-bit form of the upper half: -1 becomes 65535.
  if (code < 0) code += 65536;
  return QString(QChar(static_cast<char16_t>(code)));
}

int Asc(const QString& s) {
  if (s.isEmpty()) Raise(ErrInvalidProcedureCall);
  const int b = ToWindows1252(s[0]);
  // A negative answer from ToWindows1252 marks a character without a code there.
  return b < 0 ? '?' : b;
}

int AscW(const QString& s) {
  if (s.isEmpty()) Raise(ErrInvalidProcedureCall);
  return s[0].unicode();
}

int StrComp(const QString& a, const QString& b, CompareMethod compare) {
  const int r = QString::compare(a, b, Sensitivity(compare));
  // Qt promises only the sign of its result, so it is reduced to -1, 0 or 1.
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

QString StrReverse(const QString& s) {
  QString out(s);
  std::reverse(out.begin(), out.end());
  return out;
}

QString LSet(const QString& s, int width) {
  CheckLength(width);
  if (s.size() >= width) return s.left(width);
  return s + QString(width - s.size(), QLatin1Char(' '));
}

QString RSet(const QString& s, int width) {
  CheckLength(width);
  // Cuts on the right just as LSet does: RSet("12345", 3) is "123", not "345".
  if (s.size() >= width) return s.left(width);
  return QString(width - s.size(), QLatin1Char(' ')) + s;
}

bool Like(const QString& s, const QString& pattern, CompareMethod compare) { return LikeAt(s, 0, pattern, 0, compare); }

}  // namespace vb
