#include "platform/ado/dialect/Shapes.h"

#include <algorithm>

#include "platform/ado/dialect/Lexer.h"
#include "platform/ado/dialect/Translator.h"

namespace ado::dialect::detail {

namespace {

bool IsWordStart(QChar c) { return c.isLetter() || c == u'_' || c == u'#'; }
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'$' || c == u'@'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool Equals(QStringView word, std::string_view kw) { return SameWord(word, kw); }

// Words after which a parenthesis is a list or a subexpression, not a function's arguments.
bool OpensPlainGroup(QStringView word) {
  static constexpr std::string_view words[] = {"VALUES", "IN",   "AND",  "OR",     "NOT",   "WHERE", "ON",    "SELECT",
                                      "SET",    "WHEN", "THEN", "ELSE",   "EXISTS", "HAVING", "BY",  "RETURN",
                                      "IS",     "LIKE", "BETWEEN", "CASE", "FROM", "JOIN",  "UNION", "ALL"};
  for (const std::string_view w : words)
    if (Equals(word, w)) return true;
  return false;
}

// Words after which an ORDER BY list has ended.
bool EndsOrderList(QStringView word) {
  static constexpr std::string_view words[] = {"OFFSET", "FETCH", "FOR", "OPTION", "UNION", "EXCEPT", "INTERSECT", "SELECT"};
  for (const std::string_view w : words)
    if (Equals(word, w)) return true;
  return false;
}

// Where the items of ORDER BY lists begin: a whole number written there is a column's position
// (ORDER BY 2 DESC, 1), which must stay in the text, never become a bound value (a constant
// orders nothing). One flag per parenthesis level.
struct OrderLists {
  std::vector<bool> open{false};  // inside an ORDER BY list at this level
  bool itemStart = false;         // the previous token began an item (BY or a comma)

  void word(QStringView w, QStringView before) {
    if (Equals(w, "BY") && Equals(before, "ORDER")) {
      open.back() = true;
      itemStart = true;
    } else if (EndsOrderList(w)) {
      open.back() = false;
    }
  }
  void comma() { itemStart = open.back(); }
  void enter() { open.push_back(false); }
  void leave() {
    if (open.size() > 1) open.pop_back();
  }
};

// A text whose content could change the translation: a date written as text (stored as a date),
// a LIKE pattern with classes or escapes, the empty text.
bool TextMatters(const QString& value) {
  if (value.isEmpty()) return true;
  // A script repeats its date in every line: the last date seen is kept.
  thread_local QString lastDate;
  if (!lastDate.isEmpty() && value == lastDate) return true;
  if (!IsoDateLiteral(value).isEmpty() || !DateLiteralText(value).isEmpty()) {
    lastDate = value;
    return true;
  }
  for (QChar c : value)
    if (c == u'[' || c == u']' || c == u'\\') return true;
  return false;
}

void AppendQuoted(QString& out, const QString& value) {
  out += u'\'';
  for (QChar c : value) {
    if (c == u'\'') out += u'\'';
    out += c;
  }
  out += u'\'';
}

// Stand-ins for the literals, two different sets: a template holds only when both give it.
QString MarkText(size_t k, bool second) {
  return QStringLiteral("QXLIT%1%2").arg(k).arg(second ? QLatin1Char('B') : QLatin1Char('A'));
}
QString MarkNumber(size_t k, bool decimal, bool second) {
  const QString whole = QString::number((second ? 8880000 : 7770000) + static_cast<qint64>(k) + 1);
  return decimal ? whole + (second ? QStringLiteral(".75") : QStringLiteral(".25")) : whole;
}

QString Rendered(const ShapeLiteral& l, const QString& value) {
  if (!l.text) return value;
  QString out;
  AppendQuoted(out, value);
  return out;
}

// The statement with each literal replaced by its stand-in.
QString Marked(const QString& sql, const Shape& shape, bool second) {
  QString out;
  qsizetype at = 0;
  for (size_t k = 0; k < shape.literals.size(); ++k) {
    const ShapeLiteral& l = shape.literals[k];
    out += QStringView(sql).mid(at, l.begin - at);
    if (l.text) {
      if (l.unicode) out += u'N';
      AppendQuoted(out, MarkText(k, second));
    } else {
      out += MarkNumber(k, l.value.contains(u'.'), second);
    }
    at = l.end;
  }
  out += QStringView(sql).mid(at);
  return out;
}

QString Fill(const ShapeTemplate& t, const std::vector<QString>& rendered) {
  QString out;
  for (size_t i = 0; i < t.places.size(); ++i) {
    out += t.segments[i];
    out += rendered[static_cast<size_t>(t.places[i])];
  }
  out += t.segments.back();
  return out;
}

}  // namespace

bool ReadShape(const QString& sql, Shape& out) {
  out.key.clear();
  out.literals.clear();
  out.questionMark = false;
  out.key.reserve(sql.size());
  const qsizetype n = sql.size();
  const QChar* s = sql.constData();
  // Parentheses open: whether each is a function's argument list.
  std::vector<bool> groups;
  int functionDepth = 0;
  // The previous token: a word (its text), a quoted name, or something else.
  QStringView prevWord;
  bool prevName = false;
  OrderLists order;
  qsizetype i = 0;
  // The key is written in runs: text up to `run` is in it, text from `run` to i goes in as it is
  // unless a literal takes its place.
  qsizetype run = 0;
  auto flush = [&](qsizetype to) {
    if (to > run) out.key += QStringView(sql).mid(run, to - run);
    run = to;
  };
  while (i < n) {
    const QChar c = s[i];
    const QChar next = i + 1 < n ? s[i + 1] : QChar();
    if (c == u'\x01') return false;  // the mark itself: such a text is translated as it stands
    if (c.isSpace()) {
      ++i;
      continue;
    }
    if (c == u'-' && next == u'-') {
      while (i < n && s[i] != u'\n' && s[i] != u'\r') ++i;
      continue;
    }
    if (c == u'/' && next == u'*') {
      int depth = 0;
      while (true) {
        if (i >= n) return false;
        if (s[i] == u'/' && i + 1 < n && s[i + 1] == u'*') {
          ++depth;
          i += 2;
        } else if (s[i] == u'*' && i + 1 < n && s[i + 1] == u'/') {
          i += 2;
          if (--depth == 0) break;
        } else {
          ++i;
        }
      }
      continue;
    }
    const QStringView word = prevWord;
    const bool afterName = prevName;
    const bool orderItem = order.itemStart;
    prevWord = {};
    prevName = false;
    order.itemStart = false;
    if (c == u'\'' || ((c == u'N' || c == u'n') && next == u'\'')) {
      const qsizetype from = i;
      const bool unicode = c != u'\'';
      i += unicode ? 2 : 1;
      const qsizetype contentFrom = i;
      bool doubled = false;
      while (true) {
        if (i >= n) return false;
        if (s[i] == u'\'') {
          if (i + 1 < n && s[i + 1] == u'\'') {
            doubled = true;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        ++i;
      }
      QString value = sql.mid(contentFrom, i - 1 - contentFrom);
      if (doubled) value.replace(QStringLiteral("''"), QStringLiteral("'"));
      const bool keep = functionDepth > 0 || Equals(word, "AS") || Equals(word, "TOP") || TextMatters(value);
      if (!keep) {
        flush(from);
        out.key += unicode ? QStringView(u"N\x01s") : QStringView(u"\x01s");
        out.literals.push_back({true, unicode, from, i, std::move(value)});
        run = i;
      }
      continue;
    }
    if (c == u'[' || c == u'"') {
      const QChar close = c == u'[' ? QChar(u']') : QChar(u'"');
      ++i;
      while (true) {
        if (i >= n) return false;
        if (s[i] == close) {
          if (i + 1 < n && s[i + 1] == close) {
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        ++i;
      }
      prevName = true;
      continue;
    }
    if (c == u'@') {
      i += next == u'@' ? 2 : 1;
      while (i < n && IsWordChar(s[i])) ++i;
      continue;
    }
    if (c.isDigit() || (c == u'.' && next.isDigit())) {
      const qsizetype from = i;
      const NumberScan number = ScanNumber(s, n, i);
      bool plain = !number.hex && !number.exponent;
      const bool decimal = number.decimal;
      i = number.end;
      // Only ASCII digits are read as a number by every engine.
      for (qsizetype k = from; k < i && plain; ++k) plain = IsDigit(s[k]) || s[k] == u'.';
      // More decimals than money keeps: the translation rounds such a literal where it is stored.
      if (decimal) {
        const qsizetype point = sql.indexOf(u'.', from);
        if (point >= 0 && point < i && i - point - 1 > 4) plain = false;
      }
      if (plain && functionDepth == 0 && !Equals(word, "TOP") && !(orderItem && !decimal)) {
        flush(from);
        out.key += decimal ? QStringView(u"\x01d") : QStringView(u"\x01i");
        out.literals.push_back({false, false, from, i, sql.mid(from, i - from)});
        run = i;
      }
      continue;
    }
    if (IsWordStart(c)) {
      const qsizetype from = i++;
      while (i < n && IsWordChar(s[i])) ++i;
      prevWord = QStringView(sql).mid(from, i - from);
      order.word(prevWord, word);
      continue;
    }
    if (c == u'(') {
      const bool function = afterName || (!word.isEmpty() && !OpensPlainGroup(word));
      groups.push_back(function);
      if (function) ++functionDepth;
      order.enter();
    } else if (c == u'?') {
      out.questionMark = true;
    } else if (c == u')' && !groups.empty()) {
      if (groups.back()) --functionDepth;
      groups.pop_back();
      order.leave();
    } else if (c == u',') {
      order.comma();
    }
    ++i;
  }
  flush(n);
  return true;
}

ShapeTemplate BuildTemplate(const QString& sql, const Shape& shape, const QString& translated, Engine engine,
                            const QString& database, Catalog* catalog) {
  ShapeTemplate t;
  if (shape.literals.empty()) return t;
  QString outA, outB;
  try {
    outA = Translator(engine, database, catalog).Statement(Marked(sql, shape, false));
    outB = Translator(engine, database, catalog).Statement(Marked(sql, shape, true));
  } catch (const std::exception&) {
    // The marked forms cannot be translated: no template, so statements of this shape are
    // translated whole each time (the text itself was translated before).
    return t;
  }
  // Every stand-in must come out once, as written, where the template can put it back.
  struct Hit {
    qsizetype pos;
    qsizetype len;
    int k;
  };
  std::vector<Hit> hits;
  std::vector<QString> marksA, marksB, real;
  for (size_t k = 0; k < shape.literals.size(); ++k) {
    const ShapeLiteral& l = shape.literals[k];
    const bool decimal = l.value.contains(u'.');
    marksA.push_back(Rendered(l, l.text ? MarkText(k, false) : MarkNumber(k, decimal, false)));
    marksB.push_back(Rendered(l, l.text ? MarkText(k, true) : MarkNumber(k, decimal, true)));
    real.push_back(Rendered(l, l.value));
    const QString& m = marksA.back();
    const qsizetype pos = outA.indexOf(m);
    if (pos < 0 || outA.indexOf(m, pos + 1) >= 0) return t;
    if (!l.text) {
      auto joins = [](QChar ch) { return ch.isLetterOrNumber() || ch == u'.' || ch == u'_'; };
      if ((pos > 0 && joins(outA[pos - 1])) || (pos + m.size() < outA.size() && joins(outA[pos + m.size()]))) return t;
    }
    hits.push_back({pos, m.size(), static_cast<int>(k)});
  }
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.pos < b.pos; });
  qsizetype at = 0;
  for (const Hit& h : hits) {
    if (h.pos < at) return t;
    t.segments.push_back(outA.mid(at, h.pos - at));
    t.places.push_back(h.k);
    at = h.pos + h.len;
  }
  t.segments.push_back(outA.mid(at));
  if (Fill(t, marksB) != outB || Fill(t, real) != translated) return ShapeTemplate();
  t.usable = true;
  for (size_t i = 0; i < t.places.size(); ++i) t.marked += t.segments[i] + u'?';
  t.marked += t.segments.back();
  return t;
}

QString FillTemplate(const ShapeTemplate& t, const Shape& shape) {
  qsizetype size = 0;
  for (const QString& s : t.segments) size += s.size();
  for (const ShapeLiteral& l : shape.literals) size += l.value.size() + 2;
  QString out;
  out.reserve(size + 8);
  for (size_t i = 0; i < t.places.size(); ++i) {
    out += t.segments[i];
    const ShapeLiteral& l = shape.literals[static_cast<size_t>(t.places[i])];
    if (l.text) {
      AppendQuoted(out, l.value);
    } else {
      out += l.value;
    }
  }
  out += t.segments.back();
  return out;
}

}  // namespace ado::dialect::detail
