/*
 * Turns a flat token list into a tree nested by parentheses and prints such a tree back as SQL for
 * SQLite or PostgreSQL. Between the two, the small builders and the comma and lead helpers let
 * sequences be cut up and put together again. Names and string literals from the source keep their
 * original value in the tree and take the engine's form only when printed: names through the
 * reserved-word lists, date literals through the two date readers. Print and PrintNode call each
 * other to descend into groups. Spacing travels with the nodes, each holding the blank text that
 * stood before it.
 */
#include "platform/ado/dialect/Tree.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

namespace ado::dialect::detail {

// Such a node is printed exactly as given, with no name quoting and no date rewriting, so the text
// must already be finished SQL for the engine.
Node MakeText(const QString& text, const QString& lead) {
  Node n;
  n.kind = Node::Text;
  n.text = text;
  n.lead = lead;
  return n;
}

// The synthetic mark makes PrintNode skip RenderName. Without it a generated keyword such as LIMIT
// would be taken for a name and come out in double quotes.
Node MakeWord(const QString& word, const QString& lead) {
  Node n;
  n.kind = Node::Leaf;
  n.tok.type = Tok::Word;
  n.tok.text = word;
  n.tok.value = word;
  n.tok.key = word.toUpper();
  n.lead = lead;
  n.synthetic = true;
  return n;
}

Node MakeComma(const QString& lead) {
  Node n;
  n.kind = Node::Leaf;
  n.tok.type = Tok::Comma;
  n.tok.text = n.tok.value = QStringLiteral(",");
  n.lead = lead;
  return n;
}

// The parentheses are not nodes of their own: PrintNode writes them around the kids, so the kids
// must not bring the outer pair along.
Node MakeGroup(Seq kids, const QString& lead) {
  Node n;
  n.kind = Node::Group;
  n.kids = std::move(kids);
  n.lead = lead;
  return n;
}

// Keeps a stack of unfinished groups; a group joins its parent only when its ")" arrives. For "a
// (b (c))" the inner group is appended to the outer one first, then the outer one to the top
// sequence behind a. Unbalanced parentheses in either direction throw TranslationError, so a
// returned tree is complete.
Seq BuildTree(std::vector<Token> tokens) {
  std::vector<Node> open;  // groups being filled
  Seq top;
  // Looked up afresh on each use, because pushing to or popping from the stack changes the target
  // and may move the groups in memory; a reference kept across tokens could dangle.
  auto current = [&]() -> Seq& { return open.empty() ? top : open.back().kids; };
  for (Token& t : tokens) {
    if (t.type == Tok::LParen) {
      Node g;
      g.kind = Node::Group;
      g.lead = t.lead;
      g.tok = t;  // keeps the source position of "("
      open.push_back(std::move(g));
      continue;
    }
    if (t.type == Tok::RParen) {
      if (open.empty()) throw TranslationError("Incorrect syntax near ')'.");
      // The group must leave the stack before it is appended, so that current() then means the
      // enclosing sequence and not the group itself.
      Node g = std::move(open.back());
      open.pop_back();
      // A group has two blanks to remember: lead stands before "(", closeLead before ")". The
      // token's end is moved as well, so that tok covers the source from "(" to ")".
      g.closeLead = t.lead;
      g.tok.end = t.end;
      current().push_back(std::move(g));
      continue;
    }
    Node n;
    n.kind = Node::Leaf;
    // Copied before the token is moved away on the next line; afterwards t.lead could no longer be
    // relied on.
    n.lead = t.lead;
    n.tok = std::move(t);
    current().push_back(std::move(n));
  }
  if (!open.empty()) throw TranslationError("Incorrect syntax: missing ')'.");
  return top;
}

// Splits at this level only: the commas of a nested call sit inside its group node and are not
// seen here.
std::vector<Seq> SplitCommas(const Seq& seq) {
  std::vector<Seq> parts(1);
  for (const Node& n : seq) {
    if (n.isComma()) {
      parts.emplace_back();
    } else {
      parts.back().push_back(n);
    }
  }
  // An empty sequence means no items, as in a call without arguments. Empty items beside a comma
  // are kept: "a," gives two parts, the second one empty.
  if (parts.size() == 1 && parts[0].empty()) parts.clear();
  return parts;
}

Seq JoinCommas(const std::vector<Seq>& parts) {
  Seq out;
  for (size_t i = 0; i < parts.size(); ++i) {
    // A comma the later passes read as the list separator it is (an assignment or an item
    // follows it).
    if (i > 0) out.push_back(MakeComma());
    // A copy, since the lead may change. The space is added only where the item has none, so line
    // breaks and indentation from the source survive.
    Seq p = parts[i];
    if (i > 0 && !p.empty() && p.front().lead.isEmpty()) p.front().lead = QStringLiteral(" ");
    out.insert(out.end(), p.begin(), p.end());
  }
  return out;
}

// Only the first node's lead changes. An empty sequence has nowhere to hold it, so the lead is
// dropped.
Seq WithLead(Seq seq, const QString& lead) {
  if (!seq.empty()) seq.front().lead = lead;
  return seq;
}

QString LeadOf(const Seq& seq) { return seq.empty() ? QString() : seq.front().lead; }

namespace {

// Used for names that were quoted in the source. There the quotes prove that a word like ORDER is
// a name, so the full list applies; bare words go through the shorter list in BareNeedsQuotes.
const QSet<QString>& PgReserved() {
  static const QSet<QString> words = [] {
    QSet<QString> s;
    for (const char* w :
         {"ALL", "ANALYSE", "ANALYZE", "AND", "ANY", "ARRAY", "AS", "ASC", "ASYMMETRIC", "BOTH",
          "CASE", "CAST", "CHECK", "COLLATE", "COLUMN", "CONSTRAINT", "CREATE", "CURRENT_CATALOG",
          "CURRENT_DATE", "CURRENT_ROLE", "CURRENT_TIME", "CURRENT_TIMESTAMP", "CURRENT_USER",
          "DEFAULT", "DEFERRABLE", "DESC", "DISTINCT", "DO", "ELSE", "END", "EXCEPT", "FALSE",
          "FETCH", "FOR", "FOREIGN", "FROM", "GRANT", "GROUP", "HAVING", "IN", "INITIALLY",
          "INTERSECT", "INTO", "LATERAL", "LEADING", "LIMIT", "LOCALTIME", "LOCALTIMESTAMP", "NOT",
          "NULL", "OFFSET", "ON", "ONLY", "OR", "ORDER", "PLACING", "PRIMARY", "REFERENCES",
          "RETURNING", "SELECT", "SESSION_USER", "SOME", "SYMMETRIC", "TABLE", "THEN", "TO",
          "TRAILING", "TRUE", "UNION", "UNIQUE", "USER", "USING", "VARIADIC", "WHEN", "WHERE",
          "WINDOW", "WITH", "AUTHORIZATION", "BINARY", "COLLATION", "CONCURRENTLY", "CROSS",
          "CURRENT_SCHEMA", "FREEZE", "FULL", "ILIKE", "INNER", "IS", "ISNULL", "JOIN", "LEFT",
          "LIKE", "NATURAL", "NOTNULL", "OUTER", "OVERLAPS", "RIGHT", "SIMILAR", "TABLESAMPLE",
          "VERBOSE"})
      s.insert(QString::fromLatin1(w));
    return s;
  }();
  return words;
}

const QSet<QString>& SqliteReserved() {
  static const QSet<QString> words = [] {
    QSet<QString> s;
    for (const char* w :
         {"ABORT", "ACTION", "ADD", "AFTER", "ALL", "ALTER", "ALWAYS", "ANALYZE", "AND", "AS",
          "ASC", "ATTACH", "AUTOINCREMENT", "BEFORE", "BEGIN", "BETWEEN", "BY", "CASCADE", "CASE",
          "CAST", "CHECK", "COLLATE", "COLUMN", "COMMIT", "CONFLICT", "CONSTRAINT", "CREATE",
          "CROSS", "CURRENT", "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP", "DATABASE",
          "DEFAULT", "DEFERRABLE", "DEFERRED", "DELETE", "DESC", "DETACH", "DISTINCT", "DO",
          "DROP", "EACH", "ELSE", "END", "ESCAPE", "EXCEPT", "EXCLUDE", "EXCLUSIVE", "EXISTS",
          "EXPLAIN", "FAIL", "FILTER", "FIRST", "FOLLOWING", "FOR", "FOREIGN", "FROM", "FULL",
          "GENERATED", "GLOB", "GROUP", "GROUPS", "HAVING", "IF", "IGNORE", "IMMEDIATE", "IN",
          "INDEX", "INDEXED", "INITIALLY", "INNER", "INSERT", "INSTEAD", "INTERSECT", "INTO", "IS",
          "ISNULL", "JOIN", "KEY", "LAST", "LEFT", "LIKE", "LIMIT", "MATCH", "MATERIALIZED",
          "NATURAL", "NO", "NOT", "NOTHING", "NOTNULL", "NULL", "NULLS", "OF", "OFFSET", "ON",
          "OR", "ORDER", "OTHERS", "OUTER", "OVER", "PARTITION", "PLAN", "PRAGMA", "PRECEDING",
          "PRIMARY", "QUERY", "RAISE", "RANGE", "RECURSIVE", "REFERENCES", "REGEXP", "REINDEX",
          "RELEASE", "RENAME", "REPLACE", "RESTRICT", "RETURNING", "RIGHT", "ROLLBACK", "ROW",
          "ROWS", "SAVEPOINT", "SELECT", "SET", "TABLE", "TEMP", "TEMPORARY", "THEN", "TIES", "TO",
          "TRANSACTION", "TRIGGER", "UNBOUNDED", "UNION", "UNIQUE", "UPDATE", "USING", "VACUUM",
          "VALUES", "VIEW", "VIRTUAL", "WHEN", "WHERE", "WINDOW", "WITH", "WITHOUT"})
      s.insert(QString::fromLatin1(w));
    return s;
  }();
  return words;
}

// Words that SQL Server reads as plain names but the engine reserves: a bare one in the program's
// SQL is a column or table name and is quoted.
bool BareNeedsQuotes(const QString& upper, Engine engine) {
  // Holds no word that is also a keyword of the incoming SQL: with ORDER in here, the keyword of
  // every ORDER BY would be printed as a quoted name. LIMIT can be listed because a generated
  // LIMIT is synthetic and never gets this far.
  static const QSet<QString> pg = [] {
    QSet<QString> s;
    for (const char* w :
         {"ANALYSE", "ANALYZE", "ARRAY", "ASYMMETRIC", "BOTH", "CURRENT_CATALOG", "CURRENT_ROLE",
          "DEFERRABLE", "DO", "FALSE", "INITIALLY", "LATERAL", "LEADING", "LIMIT", "LOCALTIME",
          "LOCALTIMESTAMP", "OFFSET", "ONLY", "PLACING", "RETURNING", "SYMMETRIC", "TRAILING",
          "TRUE", "VARIADIC", "WINDOW", "CONCURRENTLY", "CURRENT_SCHEMA", "FREEZE", "ILIKE",
          "NATURAL", "NOTNULL", "OVERLAPS", "SIMILAR", "VERBOSE"})
      s.insert(QString::fromLatin1(w));
    return s;
  }();
  static const QSet<QString> lite = [] {
    QSet<QString> s;
    for (const char* w : {"AUTOINCREMENT", "DEFERRABLE", "LIMIT", "NOTHING", "NOTNULL", "RAISE"})
      s.insert(QString::fromLatin1(w));
    return s;
  }();
  return engine == Engine::PostgreSQL ? pg.contains(upper) : lite.contains(upper);
}

bool IsPlainName(const QString& name) {
  if (name.isEmpty()) return false;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
    const bool digit = c >= u'0' && c <= u'9';
    if (!(letter || (digit && i > 0))) return false;
  }
  return true;
}

bool IsAscii(const QString& s) {
  for (QChar c : s)
    if (c.unicode() > 127) return false;
  return true;
}

QString QuoteName(const QString& name) {
  QString out = name;
  out.replace(u'"', QStringLiteral("\"\""));
  return u'"' + out + u'"';
}

// Characters that could fuse with a neighbour into one token. Quotes count too: 'a' directly
// followed by 'b' would read as a single literal with an escaped quote.
bool IsWordCharForJoin(QChar c) {
  return c.isLetterOrNumber() || c == u'_' || c == u'"' || c == u'\'' || c == u'#' ||
         c == u'@' || c == u'$';
}

}  // namespace

QString RenderName(const QString& name, Engine engine, bool wasQuoted) {
  // SQLite ignores case only for ASCII letters, and PostgreSQL compares quoted names exactly, so
  // lower-casing brings differing spellings of such a name together.
  if (!IsAscii(name)) return QuoteName(name.toLower());
  // PostgreSQL folds unquoted names to lower case, so [Orders] must become orders to meet a bare
  // Orders. [Order] becomes "order", quoted because it is reserved. SQLite keeps the spelling as
  // written.
  QString n = (engine == Engine::PostgreSQL && wasQuoted) ? name.toLower() : name;
  if (!IsPlainName(n)) return QuoteName(n);
  const QString upper = n.toUpper();
  if (wasQuoted) {
    const bool reserved = engine == Engine::PostgreSQL ? PgReserved().contains(upper)
                                                       : SqliteReserved().contains(upper);
    return reserved ? QuoteName(n) : n;
  }
  return BareNeedsQuotes(upper, engine) ? QuoteName(n) : n;
}

QString QuoteString(const QString& text) {
  QString out = text;
  out.replace(u'\'', QStringLiteral("''"));
  return u'\'' + out + u'\'';
}

// Reads day/month/year only. 31/12/2023 gives 2023-12-31 00:00:00, and 05/04/23 10:30 gives
// 2023-04-05 10:30:00. A two-digit year counts only with a time behind it; 05/04/23 alone is too
// short and stays plain text. An empty result means the text is not such a date.
QString IsoDateLiteral(const QString& text) {
  // The length test must come first, as it makes the two index reads valid. It also spares most
  // literals the regular expression.
  if (text.size() < 10 || text.size() > 19 || text[2] != u'/' || text[5] != u'/') return {};
  static const QRegularExpression re(QStringLiteral(
      "^(\\d{2})/(\\d{2})/(\\d{4})(?: (\\d{2}):(\\d{2})(?::(\\d{2}))?)?$|"
      "^(\\d{2})/(\\d{2})/(\\d{2}) (\\d{2}):(\\d{2})(?::(\\d{2}))?$"));
  const QRegularExpressionMatch m = re.match(text);
  if (!m.hasMatch()) return {};
  int day, month, year, hour = 0, minute = 0, second = 0;
  // The pattern has two alternatives with separate group numbers: 1 to 6 for a four-digit year, 7
  // to 12 for a two-digit one. An empty group 1 means the second matched.
  if (!m.captured(1).isEmpty()) {
    day = m.captured(1).toInt();
    month = m.captured(2).toInt();
    year = m.captured(3).toInt();
    if (!m.captured(4).isEmpty()) {
      hour = m.captured(4).toInt();
      minute = m.captured(5).toInt();
      second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    }
  } else {
    day = m.captured(7).toInt();
    month = m.captured(8).toInt();
    const int yy = m.captured(9).toInt();
    year = yy < 50 ? 2000 + yy : 1900 + yy;  // SQL Server's two-digit year cutoff (2049)
    hour = m.captured(10).toInt();
    minute = m.captured(11).toInt();
    second = m.captured(12).isEmpty() ? 0 : m.captured(12).toInt();
  }
  // An impossible date such as 31/02/2023 is refused, so the literal is printed as it was written.
  if (!QDate::isValid(year, month, day) || hour > 23 || minute > 59 || second > 59) return {};
  return QStringLiteral("%1-%2-%3 %4:%5:%6")
      .arg(year, 4, 10, QLatin1Char('0'))
      .arg(month, 2, 10, QLatin1Char('0'))
      .arg(day, 2, 10, QLatin1Char('0'))
      .arg(hour, 2, 10, QLatin1Char('0'))
      .arg(minute, 2, 10, QLatin1Char('0'))
      .arg(second, 2, 10, QLatin1Char('0'));
}

// Reads a date text written in the given style (none: day/month/year, ISO or yyyymmdd) as
// 'yyyy-mm-dd hh:mm:ss'; empty when it is not one.
QString ParseDateText(const QString& text, std::optional<int> style) {
  // Without a style the day comes first. The style matters only for the separated form further
  // down; yyyymmdd and ISO texts have a fixed order.
  const int s = style.value_or(103);
  auto build = [](int y, int m, int d, const QString& time) -> QString {
    if (!QDate::isValid(y, m, d)) return {};
    QString t = time.isEmpty() ? QStringLiteral("00:00:00") : time;
    // The hour is padded before the length is tested: 9:05 becomes 09:05, whose five characters
    // then earn the seconds, giving 09:05:00.
    if (t.size() >= 4 && t[1] == u':') t.prepend(u'0');
    if (t.size() == 5) t += QStringLiteral(":00");
    // Milliseconds as the engines store them: none when zero, else three digits.
    if (t.size() > 8 && t[8] == u'.') {
      QString ms = t.mid(9);
      while (ms.size() < 3) ms += u'0';
      // A fraction of .5 becomes .500 and .000 disappears, so one moment has one spelling.
      t = ms == QLatin1StringView("000") ? t.left(8) : t.left(9) + ms;
    }
    static const QRegularExpression timeRe(QStringLiteral("^\\d{2}:\\d{2}:\\d{2}(\\.\\d{1,3})?$"));
    if (!timeRe.match(t).hasMatch()) return {};
    return QStringLiteral("%1-%2-%3 %4")
        .arg(y, 4, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(d, 2, 10, QLatin1Char('0'))
        .arg(t);
  };
  static const QRegularExpression ymd(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
  static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}:\\d{2}(?::\\d{2}(?:\\.\\d{1,3})?)?))?$"));
  // The first field has at most two digits, so an ISO date cannot match here and the order of the
  // three attempts does not matter.
  static const QRegularExpression slashed(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2}|\\d{4})(?: (\\d{1,2}:\\d{2}(?::\\d{2}(?:\\.\\d{1,3})?)?))?$"));
  if (auto m = ymd.match(text); m.hasMatch())
    return build(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), {});
  if (auto m = iso.match(text); m.hasMatch())
    return build(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4));
  if (auto m = slashed.match(text); m.hasMatch()) {
    int a = m.captured(1).toInt(), b = m.captured(2).toInt(), y = m.captured(3).toInt();
    if (m.captured(3).size() == 2) y = y < 50 ? 2000 + y : 1900 + y;
    // 01/02/2023 is 2 January under these styles and 1 February under every other one.
    const bool monthFirst = s == 1 || s == 101 || s == 10 || s == 110;
    return monthFirst ? build(y, a, b, m.captured(4)) : build(y, b, a, m.captured(4));
  }
  return {};
}

QString DateLiteralText(const QString& text) {
  // The bounds fit the accepted forms: 1/1/23 has 6 characters, and an ISO date and time with
  // milliseconds has 23.
  if (text.size() < 6 || text.size() > 23 || !text[0].isDigit()) return {};
  // Cheap look first: every date form has a separator, or is eight digits.
  bool separator = false;
  for (QChar c : text) separator = separator || c == u'/' || c == u'-' || c == u'.';
  if (!separator && text.size() != 8) return {};
  return ParseDateText(text, std::nullopt);
}

QString PrintNode(const Node& node, Engine engine) {
  switch (node.kind) {
    case Node::Text:
      return node.text;
    case Node::Group:
      return u'(' + Print(node.kids, engine) + node.closeLead + u')';
    case Node::Leaf:
      break;
  }
  const Token& t = node.tok;
  switch (t.type) {
    case Tok::Word:
      return node.synthetic ? t.text : RenderName(t.value, engine, false);
    case Tok::Quoted:
      return RenderName(t.value, engine, true);
    case Tok::String: {
      // A literal marked as a date gets the wider reader: '2023-12-31' becomes '2023-12-31
      // 00:00:00', while unmarked it stays as it is. Text that cannot be read as a date falls
      // through to the steps below.
      if (node.dateLiteral) {
        const QString iso = DateLiteralText(t.value);
        if (!iso.isEmpty()) return QuoteString(iso);
      }
      // Unmarked literals in the slashed form are rewritten too, unless keepLiteral asks for the
      // text as written. The date mark is tested first and so wins over keepLiteral.
      if (!node.keepLiteral) {
        const QString iso = IsoDateLiteral(t.value);
        if (!iso.isEmpty()) return QuoteString(iso);
      }
      return QuoteString(t.value);
    }
    default:
      return t.text;
  }
}

QString Print(const Seq& seq, Engine engine) {
  QString out;
  for (const Node& n : seq) {
    const QString body = PrintNode(n, engine);
    // A node that prints nothing loses its lead as well, so emptied nodes leave no stray blanks.
    if (body.isEmpty()) continue;
    QString lead = n.lead;
    // Rebuilt sequences may place two words side by side with no lead between them; a space is
    // added so that they do not run together into one token.
    if (lead.isEmpty() && !out.isEmpty() && IsWordCharForJoin(out.back()) &&
        IsWordCharForJoin(body.front()))
      lead = QStringLiteral(" ");
    out += lead;
    out += body;
  }
  return out;
}

}  // namespace ado::dialect::detail
