// An INSERT of many rows of literal values, prepared once (PreparedInserts.h).
#include "platform/ado/postgres/PreparedInserts.h"

#include <algorithm>
#include <cstdint>

#include "platform/ado/postgres_common/SqlText.h"

namespace ado::postgres::prepared {

namespace {

bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// A comment is not skipped, so a statement with one between its parts is not read as an INSERT.
void SkipBlanks(const QString& s, qsizetype& i) {
  while (i < s.size() && s[i].isSpace()) ++i;
}

// The keyword `word` at i, standing alone; i moves past it.
bool Keyword(const QString& s, qsizetype& i, QLatin1StringView word) {
  const qsizetype n = word.size();
  if (QStringView(s).mid(i, n).compare(word, Qt::CaseInsensitive) != 0) return false;
  // The word must end here: "VALUES(" passes, "VALUES1" does not, and i stays where it was.
  if (i + n < s.size() && IsWordChar(s[i + n])) return false;
  i += n;
  return true;
}

// A table name, plain or quoted, with its schema.
bool Name(const QString& s, qsizetype& i) {
  const qsizetype start = i;
  while (i < s.size()) {
    if (s[i] == u'"') {
      const qsizetype len = sqltext::detail::SkipRegion(s, i);
      if (len < 2 || s[i + len - 1] != u'"') return false;
      i += len;
    } else if (sqltext::detail::IsIdentStart(s[i])) {
      while (i < s.size() && sqltext::detail::IsIdentChar(s[i])) ++i;
    } else {
      return false;
    }
    if (i < s.size() && s[i] == u'.') {
      ++i;
      continue;
    }
    break;
  }
  return i > start;
}

// The list of columns "(a, "b c", d)": names, commas and blanks only.
bool Columns(const QString& s, qsizetype& i) {
  // Only the characters are checked, not the grammar: "(a,,b)" passes too. The list is copied into
  // the prepared text as written, so the server still judges it.
  if (i >= s.size() || s[i] != u'(') return false;
  ++i;
  while (i < s.size() && s[i] != u')') {
    if (s[i] == u'"') {
      const qsizetype len = sqltext::detail::SkipRegion(s, i);
      if (len < 2 || s[i + len - 1] != u'"') return false;
      i += len;
    } else if (IsWordChar(s[i]) || s[i] == u',' || s[i].isSpace()) {
      ++i;
    } else {
      return false;
    }
  }
  if (i >= s.size()) return false;
  ++i;
  return true;
}

// ASCII digits only; QChar::isDigit would also accept digits of other scripts.
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Appends to a text without its checks at each character: room is made by the piece.
class Writer {
 public:
  Writer(QString& s, qsizetype room) : s_(s), used_(s.size()) {
    s_.resize(used_ + room);
    p_ = s_.data() + used_;
  }
  void Room(qsizetype k) {
    used_ = p_ - s_.constData();
    if (used_ + k <= s_.size()) return;
    // Grows at least twofold, so many small pieces cost few reallocations. resize() may move the
    // buffer, so p_ is taken anew from the offset used_.
    s_.resize(std::max(2 * s_.size(), used_ + k));
    p_ = s_.data() + used_;
  }
  void Put(QChar c) { *p_++ = c; }
  void Put(QStringView v) {
    std::copy(v.begin(), v.end(), p_);
    p_ += v.size();
  }
  void Put(QLatin1StringView v) {
    for (const char c : v) *p_++ = QLatin1Char(c);
  }
  void Done() { s_.truncate(p_ - s_.constData()); }

 private:
  QString& s_;
  qsizetype used_;
  QChar* p_;
};

// A literal at i: a quoted text ('…', quotes doubled inside), a number ("-12", "3.50", "1E-05"),
// NULL.
bool Literal(const QString& s, qsizetype& i, Value& v) {
  const qsizetype n = s.size();
  if (i >= n) return false;
  if (s[i] == u'\'') {
    const qsizetype len = sqltext::detail::SkipRegion(s, i);
    if (len < 2 || s[i + len - 1] != u'\'') return false;
    v.kind = Value::Text;
    v.text = QStringView(s).mid(i + 1, len - 2);
    // A quote left inside is a doubled one: 'O''Brien' gives the view O''Brien and true here.
    v.doubledQuotes = v.text.contains(u'\'');
    i += len;
    return true;
  }
  if (Keyword(s, i, QLatin1StringView("NULL"))) {
    v.kind = Value::Null;
    return true;
  }
  const qsizetype start = i;
  qsizetype j = i;
  if (j < n && s[j] == u'-') ++j;
  const qsizetype digits = j;
  while (j < n && IsDigit(s[j])) ++j;
  const bool whole = j > digits;
  bool integer = whole;
  if (j < n && s[j] == u'.') {
    integer = false;
    ++j;
    const qsizetype decimals = j;
    while (j < n && IsDigit(s[j])) ++j;
    // "5." and ".5" both pass; a dot without a digit on either side does not.
    if (!whole && j == decimals) return false;
  } else if (!whole) {
    return false;
  }
  if (j < n && (s[j] == u'e' || s[j] == u'E')) {
    integer = false;
    ++j;
    if (j < n && (s[j] == u'+' || s[j] == u'-')) ++j;
    const qsizetype exponent = j;
    while (j < n && IsDigit(s[j])) ++j;
    if (j == exponent) return false;
  }
  // What follows may not continue the number: "12abc" and "1.2.3" are refused whole rather than
  // read as 12 and 1.2.
  if (j < n && (IsWordChar(s[j]) || s[j] == u'.')) return false;
  v.text = QStringView(s).mid(start, j - start);
  v.kind = Value::Number;
  if (integer) {
    // As the server reads a whole number: an integer when it fits one, a bigint when it fits
    // that, a numeric otherwise.
    bool ok = false;
    // 2147483647 becomes Integer, 2147483648 BigInteger; 9223372036854775808 overflows toLongLong
    // and stays Number.
    const qlonglong x = v.text.toLongLong(&ok);
    if (ok) v.kind = x >= INT32_MIN && x <= INT32_MAX ? Value::Integer : Value::BigInteger;
  }
  i = j;
  return true;
}

// "$<k>" at the end of `out`.
void Parameter(Writer& out, int k) {
  // Digits come out lowest first and are written back reversed: 120 is stored as 0, 2, 1. A 32-bit
  // int has at most ten, so the buffer holds them.
  char digits[12];
  int d = 0;
  do {
    digits[d++] = static_cast<char>('0' + k % 10);
    k /= 10;
  } while (k);
  out.Room(d + 1);
  out.Put(QLatin1Char('$'));
  while (d) out.Put(QLatin1Char(digits[--d]));
}

}  // namespace

// Reads the statement once from left to right and gives up at the first thing it does not know, so
// a half-read INSERT never gets out. The values are views into `sql`, which must outlive the
// result and stay unchanged.
std::optional<Insert> Parameterise(const QString& sql, int minRows) {
  qsizetype i = 0;
  SkipBlanks(sql, i);
  if (!Keyword(sql, i, QLatin1StringView("INSERT"))) return std::nullopt;
  SkipBlanks(sql, i);
  if (!Keyword(sql, i, QLatin1StringView("INTO"))) return std::nullopt;
  SkipBlanks(sql, i);
  if (!Name(sql, i)) return std::nullopt;
  SkipBlanks(sql, i);
  if (i < sql.size() && sql[i] == u'(') {
    if (!Columns(sql, i)) return std::nullopt;
    SkipBlanks(sql, i);
  }
  if (!Keyword(sql, i, QLatin1StringView("VALUES"))) return std::nullopt;
  Insert out;
  out.values.reserve(static_cast<size_t>((sql.size() - i) / 4));
  // Everything up to and including VALUES is kept character for character; only the rows are
  // rewritten.
  out.text = QStringView(sql).left(i).toString();
  const qsizetype n = sql.size();
  Writer text(out.text, n - i);
  // Numbering runs on across the rows: (7, 'x'), (8, NULL) becomes ($1, $2), ($3, $4), so $k
  // belongs to out.values[k - 1].
  int parameter = 0;
  for (;;) {
    SkipBlanks(sql, i);
    if (i >= n || sql[i] != u'(') return std::nullopt;
    ++i;
    text.Room(3);
    text.Put(out.rows ? QLatin1StringView(", (") : QLatin1StringView(" ("));
    for (int column = 0;; ++column) {
      SkipBlanks(sql, i);
      Value v;
      if (!Literal(sql, i, v)) return std::nullopt;
      out.values.push_back(v);
      if (column) {
        text.Room(2);
        text.Put(QLatin1StringView(", "));
      }
      Parameter(text, ++parameter);
      SkipBlanks(sql, i);
      if (i < n && sql[i] == u',') {
        ++i;
        continue;
      }
      if (i < n && sql[i] == u')') {
        ++i;
        break;
      }
      // An operator or a cast after a literal ends up here, as in (1 + 2).
      return std::nullopt;
    }
    text.Room(1);
    text.Put(QLatin1Char(')'));
    ++out.rows;
    SkipBlanks(sql, i);
    if (i < n && sql[i] == u',') {
      ++i;
      continue;
    }
    break;
  }
  // The whole text must be used up: a second statement, a RETURNING clause or even a closing
  // semicolon leaves i short of n.
  if (i != n || out.rows < minRows) return std::nullopt;
  text.Done();
  return out;
}

}  // namespace ado::postgres::prepared
