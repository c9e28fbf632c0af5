#include "platform/ado/dialect/Shapes.h"

#include <QVarLengthArray>
#include <algorithm>

#include "platform/ado/dialect/Lexer.h"
#include "platform/ado/dialect/Translator.h"

namespace ado::dialect::detail {

namespace {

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

// Words after which an ORDER BY list has ended (told by length first: most words are names).
bool EndsOrderList(QStringView word) {
  switch (word.size()) {
    case 3:
      return Equals(word, "FOR");
    case 5:
      return Equals(word, "FETCH") || Equals(word, "UNION");
    case 6:
      return Equals(word, "OFFSET") || Equals(word, "OPTION") || Equals(word, "EXCEPT") || Equals(word, "SELECT");
    case 9:
      return Equals(word, "INTERSECT");
    default:
      return false;
  }
}

// Where the items of ORDER BY lists begin: a whole number written there is a column's position
// (ORDER BY 2 DESC, 1), which must stay in the text, never become a bound value (a constant
// orders nothing). One flag per parenthesis level.
struct OrderLists {
  QVarLengthArray<bool, 16> open{false};  // inside an ORDER BY list at this level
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
bool TextMatters(QStringView value) {
  if (value.isEmpty()) return true;
  for (QChar c : value)
    if (c == u'[' || c == u']' || c == u'\\') return true;
  // Every date form the translation reads begins with a digit and is 6 to 23 characters long.
  if (!value[0].isDigit() || value.size() < 6 || value.size() > 23) return false;
  // A script repeats its date in every line: the last date seen is kept.
  thread_local QString lastDate;
  if (!lastDate.isEmpty() && value == lastDate) return true;
  const QString text = value.toString();
  if (!IsoDateLiteral(text).isEmpty() || !DateLiteralText(text).isEmpty()) {
    lastDate = text;
    return true;
  }
  return false;
}

void AppendQuoted(QString& out, QStringView value) {
  out += u'\'';
  // The runs between quotes go in whole (a statement of many rows fills thousands of texts).
  qsizetype from = 0;
  for (qsizetype q = value.indexOf(u'\'', from); q >= 0; q = value.indexOf(u'\'', from)) {
    out += value.mid(from, q + 1 - from);
    out += u'\'';
    from = q + 1;
  }
  out += value.mid(from);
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
      out += MarkNumber(k, l.decimal, second);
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

bool ReadShape(const QString& src, const ScriptToken* tokens, size_t count, qsizetype begin, qsizetype end,
               Shape& out, const Shape* previous) {
  out.literals.clear();
  out.questionMark = false;
  out.literals.reserve(count / 3 + 1);
  const QChar* s = src.constData();
  // The key is written straight into the thread's buffer: a literal's mark takes at most one
  // character more than the literal (a one-digit number), so the text and one character per
  // token bound it.
  thread_local QString buffer;
  buffer.resize(end - begin + static_cast<qsizetype>(count));
  QChar* key = buffer.data();
  qsizetype keySize = 0;
  auto put = [&](QStringView part) {
    std::copy(part.begin(), part.end(), key + keySize);
    keySize += part.size();
  };
  // Parentheses open: whether each is a function's argument list.
  thread_local std::vector<unsigned char> groups;
  groups.clear();
  int functionDepth = 0;
  // The previous token: a word (its text), a quoted name, or something else.
  QStringView prevWord;
  bool prevName = false;
  OrderLists order;
  // The key is written in runs: text up to `run` is in it, text from `run` on goes in as it is
  // unless a literal takes its place.
  qsizetype run = begin;
  auto flush = [&](qsizetype to) {
    if (to > run) put(QStringView(src).mid(run, to - run));
    run = to;
  };
  for (size_t k = 0; k < count; ++k) {
    const ScriptToken& t = tokens[k];
    const QStringView word = prevWord;
    const bool afterName = prevName;
    const bool orderItem = order.itemStart;
    prevWord = {};
    prevName = false;
    order.itemStart = false;
    switch (t.type) {
      case Tok::String: {
        const bool unicode = s[t.pos] != u'\'';
        const qsizetype contentFrom = t.pos + (unicode ? 2 : 1);
        const QStringView written = QStringView(src).mid(contentFrom, t.end - 1 - contentFrom);
        // Only a text with its quote doubled inside keeps a content of its own.
        ShapeLiteral l{true, unicode, false, t.pos - begin, t.end - begin, QString()};
        if (t.doubledQuote) l.unquoted = written.toString().replace(QStringLiteral("''"), QStringLiteral("'"));
        const QStringView content = t.doubledQuote ? QStringView(l.unquoted) : written;
        const bool keep = functionDepth > 0 || Equals(word, "AS") || Equals(word, "TOP") || TextMatters(content);
        if (!keep) {
          flush(t.pos);
          put(unicode ? QStringView(u"N\x01s") : QStringView(u"\x01s"));
          out.literals.push_back(std::move(l));
          run = t.end;
        }
        break;
      }
      case Tok::Quoted:
        prevName = true;
        break;
      case Tok::Number: {
        bool plain = !t.hexOrExponent;
        const bool decimal = t.decimal;
        // Only ASCII digits are read as a number by every engine.
        qsizetype point = -1;
        for (qsizetype i = t.pos; i < t.end && plain; ++i) {
          if (s[i] == u'.') {
            if (point < 0) point = i;
          } else {
            plain = IsDigit(s[i]);
          }
        }
        // More decimals than money keeps: the translation rounds such a literal where it is stored.
        if (decimal && point >= 0 && t.end - point - 1 > 4) plain = false;
        if (plain && functionDepth == 0 && !Equals(word, "TOP") && !(orderItem && !decimal)) {
          flush(t.pos);
          put(decimal ? QStringView(u"\x01d") : QStringView(u"\x01i"));
          out.literals.push_back({false, false, decimal, t.pos - begin, t.end - begin, QString()});
          run = t.end;
        }
        break;
      }
      case Tok::Word:
        prevWord = t.word;
        order.word(prevWord, word);
        break;
      case Tok::LParen: {
        const bool function = afterName || (!word.isEmpty() && !OpensPlainGroup(word));
        groups.push_back(function);
        if (function) ++functionDepth;
        order.enter();
        break;
      }
      case Tok::RParen:
        if (!groups.empty()) {
          if (groups.back()) --functionDepth;
          groups.pop_back();
          order.leave();
        }
        break;
      case Tok::Param:
        out.questionMark = true;
        break;
      case Tok::Comma:
        order.comma();
        break;
      case Tok::Op:
        if (s[t.pos] == u'\x01') return false;  // the mark itself: such a text is translated as it stands
        break;
      default:
        break;
    }
  }
  flush(end);
  const QStringView written(key, keySize);
  if (previous && previous->key == written) {
    out.key = previous->key;  // a script's lines of one form share one key
  } else {
    out.key = written.toString();
  }
  if (buffer.capacity() > (1 << 16)) buffer = QString();
  return true;
}

bool ReadShape(const QString& sql, Shape& out) {
  thread_local std::vector<ScriptToken> tokens;
  tokens.clear();
  if (!ScanScript(sql, tokens)) return false;
  const bool read = ReadShape(sql, tokens.data(), tokens.size(), 0, sql.size(), out);
  if (tokens.capacity() > (1 << 16)) std::vector<ScriptToken>().swap(tokens);
  return read;
}

namespace {

// Where each stand-in of the first set stands in the translation, in one pass over it: a text's
// stand-in as a quoted 'QXLIT<k>A', a number's as a whole word of its digits (and decimals).
// False when a stand-in is missing or comes out more than once, or when any other text looks like
// one (the template could not tell them apart).
struct Hit {
  qsizetype pos;
  qsizetype len;
  int k;
};

bool FindMarks(const QString& out, const Shape& shape, std::vector<Hit>& hits) {
  const size_t n = shape.literals.size();
  std::vector<unsigned char> seen(n, 0);
  const QChar* c = out.constData();
  const qsizetype size = out.size();
  auto joins = [](QChar ch) { return ch.isLetterOrNumber() || ch == u'.' || ch == u'_'; };
  auto digits = [&](qsizetype from, qsizetype& to, qint64& value) {
    value = 0;
    to = from;
    while (to < size && IsDigit(c[to]) && to - from < 12) value = value * 10 + (c[to++].unicode() - u'0');
    return to > from;
  };
  auto take = [&](qsizetype pos, qsizetype len, qint64 k) {
    if (k < 0 || static_cast<size_t>(k) >= n || seen[static_cast<size_t>(k)]) return false;
    seen[static_cast<size_t>(k)] = 1;
    hits.push_back({pos, len, static_cast<int>(k)});
    return true;
  };
  static const QString textMark = QStringLiteral("QXLIT");
  qsizetype i = 0;
  while (i < size) {
    const QChar ch = c[i];
    if (ch == u'Q' && QStringView(out).mid(i, textMark.size()) == textMark) {
      // Only the stand-in of a text literal, quoted as it was written, may be here.
      qsizetype to;
      qint64 k;
      if (i == 0 || c[i - 1] != u'\'' || !digits(i + textMark.size(), to, k) || to + 1 >= size || c[to] != u'A' ||
          c[to + 1] != u'\'' || static_cast<size_t>(k) >= n || !shape.literals[static_cast<size_t>(k)].text ||
          !take(i - 1, to + 2 - (i - 1), k)) {
        return false;
      }
      i = to + 2;
    } else if (joins(ch)) {
      // A word: a number's stand-in when it is one whole.
      qsizetype to = i;
      while (to < size && joins(c[to])) ++to;
      qsizetype end;
      qint64 value;
      if (IsDigit(ch) && (i == 0 || !joins(c[i - 1])) && digits(i, end, value) && value > 7770000 &&
          value <= 7770000 + static_cast<qint64>(n)) {
        const size_t k = static_cast<size_t>(value - 7770001);
        const ShapeLiteral& l = shape.literals[k];
        const bool whole = l.decimal ? QStringView(out).mid(end, to - end) == u".25" : end == to;
        if (!l.text && whole && !take(i, to - i, static_cast<qint64>(k))) return false;
      }
      i = to;
    } else {
      ++i;
    }
  }
  return hits.size() == n;
}

}  // namespace

namespace {

// The template made of its segments and places, ready for use: its marked form written.
ShapeTemplate Usable(ShapeTemplate t) {
  t.usable = true;
  qsizetype size = static_cast<qsizetype>(t.places.size());
  for (const QString& s : t.segments) size += s.size();
  t.marked.reserve(size);
  for (size_t i = 0; i < t.places.size(); ++i) {
    t.marked += t.segments[i];
    t.marked += u'?';
  }
  t.marked += t.segments.back();
  return t;
}

}  // namespace

ShapeTemplate BuildTemplate(const QString& sql, const Shape& shape, const QString& translated, Engine engine,
                            const QString& database, Catalog* catalog) {
  ShapeTemplate t;
  if (shape.literals.empty()) return t;
  // The real values must differ from the stand-ins for the statement's own translation to check
  // the template; when one does not, a second set of stand-ins checks it.
  std::vector<QString> marksA, real;
  marksA.reserve(shape.literals.size());
  real.reserve(shape.literals.size());
  bool realDiffers = true;
  for (size_t k = 0; k < shape.literals.size(); ++k) {
    const ShapeLiteral& l = shape.literals[k];
    marksA.push_back(Rendered(l, l.text ? MarkText(k, false) : MarkNumber(k, l.decimal, false)));
    real.push_back(Rendered(l, (l.text ? l.content(sql) : l.written(sql)).toString()));
    if (real.back() == marksA.back()) realDiffers = false;
  }
  QString outA;
  try {
    outA = Translator(engine, database, catalog).Statement(Marked(sql, shape, false));
  } catch (const std::exception&) {
    // The marked form cannot be translated: no template, so statements of this shape are
    // translated whole each time (the text itself was translated before).
    return t;
  }
  // Every stand-in must come out once, as written, where the template can put it back.
  std::vector<Hit> hits;
  hits.reserve(shape.literals.size());
  if (!FindMarks(outA, shape, hits)) return t;
  qsizetype at = 0;
  t.segments.reserve(hits.size() + 1);
  t.places.reserve(hits.size());
  for (const Hit& h : hits) {
    t.segments.push_back(outA.mid(at, h.pos - at));
    t.places.push_back(h.k);
    at = h.pos + h.len;
  }
  t.segments.push_back(outA.mid(at));
  if (Fill(t, real) != translated) return ShapeTemplate();
  if (!realDiffers) {
    std::vector<QString> marksB;
    marksB.reserve(shape.literals.size());
    for (size_t k = 0; k < shape.literals.size(); ++k) {
      const ShapeLiteral& l = shape.literals[k];
      marksB.push_back(Rendered(l, l.text ? MarkText(k, true) : MarkNumber(k, l.decimal, true)));
    }
    try {
      if (Fill(t, marksB) != Translator(engine, database, catalog).Statement(Marked(sql, shape, true)))
        return ShapeTemplate();
    } catch (const std::exception&) {
      // As above: no template.
      return ShapeTemplate();
    }
  }
  return Usable(std::move(t));
}

QString FillTemplate(const ShapeTemplate& t, const Shape& shape, const QString& sql) {
  // A text goes as the statement quotes it (its '' doubled as the engine reads them); an N'…'
  // leaves its N to the template.
  const auto literal = [&](size_t i) {
    const ShapeLiteral& l = shape.literals[static_cast<size_t>(t.places[i])];
    return l.text && l.unicode ? QStringView(sql).mid(l.begin + 1, l.end - l.begin - 1) : l.written(sql);
  };
  qsizetype size = 0;
  for (const QString& s : t.segments) size += s.size();
  for (size_t i = 0; i < t.places.size(); ++i) size += literal(i).size();
  // Written in place: a statement of many rows is thousands of pieces.
  QString out(size, Qt::Uninitialized);
  QChar* at = out.data();
  const auto put = [&at](QStringView piece) {
    std::copy(piece.begin(), piece.end(), at);
    at += piece.size();
  };
  for (size_t i = 0; i < t.places.size(); ++i) {
    put(t.segments[i]);
    put(literal(i));
  }
  put(t.segments.back());
  return out;
}

bool ReadValuesRows(const QString& sql, ValuesRows& out) {
  out.rows.clear();
  thread_local std::vector<ScriptToken> tokens;
  tokens.clear();
  if (!ScanScript(sql, tokens) || tokens.empty() || !tokens[0].is("INSERT")) return false;
  // The VALUES of the statement itself, outside every parenthesis.
  size_t k = 1;
  for (int depth = 0; k < tokens.size(); ++k) {
    const ScriptToken& t = tokens[k];
    if (t.type == Tok::LParen) {
      ++depth;
    } else if (t.type == Tok::RParen) {
      --depth;
    } else if (depth == 0 && t.is("VALUES")) {
      break;
    }
  }
  // Then rows, a comma between two, up to the end of the text.
  for (++k; k < tokens.size();) {
    if (tokens[k].type != Tok::LParen) return false;
    size_t close = k;
    for (int depth = 0; close < tokens.size(); ++close) {
      if (tokens[close].type == Tok::LParen) ++depth;
      if (tokens[close].type == Tok::RParen && --depth == 0) break;
    }
    if (close >= tokens.size()) return false;
    out.rows.emplace_back(tokens[k].pos, tokens[close].end);
    k = close + 1;
    if (k < tokens.size() && (tokens[k].type != Tok::Comma || ++k >= tokens.size())) return false;
  }
  if (out.rows.size() < 2 || out.rows.back().second != sql.size()) return false;
  // Nothing but a comma and blanks between two rows (no comment).
  for (size_t r = 1; r < out.rows.size(); ++r) {
    int commas = 0;
    for (qsizetype i = out.rows[r - 1].second; i < out.rows[r].first; ++i) {
      if (sql[i] == u',') {
        ++commas;
      } else if (!sql[i].isSpace()) {
        return false;
      }
    }
    if (commas != 1) return false;
  }
  out.headEnd = out.rows.front().first;
  return true;
}

namespace {

// A row's template taken apart at its row: the head's segments and places, then the row's.
struct RowSplit {
  QString head;  // the head's engine text, a "?" for each of its places
  std::vector<QString> headSegments, rowSegments;
  std::vector<int> headPlaces, rowPlaces;
};

// The row of a one-row insertion is its last parenthesised group, with nothing after it; the
// head's places are the head's literals (below `headLiterals`), the row's those after.
bool SplitAtRow(const ShapeTemplate& t, size_t headLiterals, RowSplit& out) {
  thread_local std::vector<ScriptToken> tokens;
  tokens.clear();
  if (!ScanScript(t.marked, tokens) || tokens.empty() || tokens.back().type != Tok::RParen ||
      tokens.back().end != t.marked.size()) {
    return false;
  }
  size_t open = tokens.size() - 1;
  for (int depth = 0;; --open) {
    if (tokens[open].type == Tok::RParen) ++depth;
    if (tokens[open].type == Tok::LParen && --depth == 0) break;
    if (open == 0) return false;
  }
  const qsizetype rowStart = tokens[open].pos;
  // The segment the row starts in: every gap before it is the head's.
  size_t g = 0;
  qsizetype segmentStart = 0;
  while (g < t.places.size() && segmentStart + t.segments[g].size() < rowStart) {
    segmentStart += t.segments[g].size() + 1;
    ++g;
  }
  out = RowSplit();
  out.head = t.marked.left(rowStart);
  const qsizetype cut = rowStart - segmentStart;
  for (size_t i = 0; i < t.places.size(); ++i) {
    const bool ofHead = i < g;
    if (ofHead != (static_cast<size_t>(t.places[i]) < headLiterals)) return false;
    (ofHead ? out.headPlaces : out.rowPlaces).push_back(t.places[i]);
  }
  out.headSegments.assign(t.segments.begin(), t.segments.begin() + static_cast<std::ptrdiff_t>(g));
  out.headSegments.push_back(t.segments[g].left(cut));
  out.rowSegments.push_back(t.segments[g].mid(cut));
  out.rowSegments.insert(out.rowSegments.end(), t.segments.begin() + static_cast<std::ptrdiff_t>(g) + 1, t.segments.end());
  return true;
}

bool SameLiteral(const ShapeLiteral& a, const ShapeLiteral& b, qsizetype shift) {
  return a.text == b.text && a.unicode == b.unicode && a.decimal == b.decimal && a.begin + shift == b.begin &&
         a.end + shift == b.end;
}

}  // namespace

ShapeTemplate RowsTemplate(
    const QString& sql, const Shape& shape, const ValuesRows& rows,
    const std::function<const ShapeTemplate*(size_t i, const QString& single, const Shape& singleShape)>& rowTemplate) {
  size_t headLiterals = 0;
  while (headLiterals < shape.literals.size() && shape.literals[headLiterals].begin < rows.headEnd) ++headLiterals;
  const QString head = sql.left(rows.headEnd);
  ShapeTemplate t;
  QString segment;  // the one being written
  RowSplit split, first;
  const ShapeTemplate* splitOf = nullptr;  // the rows of a script come in runs of one form
  size_t at = headLiterals;                // the statement's first literal of the row
  for (size_t r = 0; r < rows.rows.size(); ++r) {
    const auto [begin, end] = rows.rows[r];
    QString single = head;
    single += QStringView(sql).mid(begin, end - begin);
    Shape one;
    if (!ReadShape(single, one) || one.questionMark || one.literals.size() < headLiterals) return ShapeTemplate();
    // The row alone takes the literals the statement takes: the head's, then those of the row.
    const size_t rowLiterals = one.literals.size() - headLiterals;
    if (at + rowLiterals > shape.literals.size()) return ShapeTemplate();
    if (at + rowLiterals < shape.literals.size() && shape.literals[at + rowLiterals].begin < end) return ShapeTemplate();
    for (size_t j = 0; j < one.literals.size(); ++j) {
      const bool ofHead = j < headLiterals;
      if (!SameLiteral(one.literals[j], shape.literals[ofHead ? j : at + j - headLiterals], ofHead ? 0 : begin - rows.headEnd)) {
        return ShapeTemplate();
      }
    }
    const ShapeTemplate* alone = rowTemplate(r, single, one);
    if (!alone || !alone->usable) return ShapeTemplate();
    if (alone != splitOf) {
      if (!SplitAtRow(*alone, headLiterals, split)) return ShapeTemplate();
      splitOf = alone;
    }
    if (r == 0) {
      first = split;
      for (size_t g = 0; g < split.headPlaces.size(); ++g) {
        t.segments.push_back(segment + split.headSegments[g]);
        segment.clear();
        t.places.push_back(split.headPlaces[g]);
      }
      segment += split.headSegments.back();
    } else {
      // Every row's head as the first's; the rows apart as the statement writes them.
      if (split.head != first.head || split.headPlaces != first.headPlaces) return ShapeTemplate();
      segment += QStringView(sql).mid(rows.rows[r - 1].second, begin - rows.rows[r - 1].second);
    }
    for (size_t g = 0; g < split.rowPlaces.size(); ++g) {
      t.segments.push_back(segment + split.rowSegments[g]);
      segment.clear();
      t.places.push_back(static_cast<int>(at + static_cast<size_t>(split.rowPlaces[g]) - headLiterals));
    }
    segment += split.rowSegments.back();
    at += rowLiterals;
  }
  if (at != shape.literals.size()) return ShapeTemplate();
  t.segments.push_back(std::move(segment));
  return Usable(std::move(t));
}

}  // namespace ado::dialect::detail
