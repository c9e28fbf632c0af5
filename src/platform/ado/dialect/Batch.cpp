// Scripts split into statements, and the statements the ADO layer carries out itself.
#include <QSet>
#include <array>

#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/dialect/Lexer.h"
#include "platform/ado/dialect/Shapes.h"

namespace ado::dialect {

using detail::SameWord;
using detail::Tok;
using detail::Token;
using detail::ScriptToken;

namespace {

// The keywords by first letter, and per letter the lengths they have (bit n: a keyword of n
// letters): most words of a script (names, literals' neighbours) are told apart by that alone.
constexpr std::string_view kStatementWords[26][6] = {
    /*A*/ {"ALTER"}, /*B*/ {"BEGIN", "BREAK"}, /*C*/ {"COMMIT", "CREATE", "CLOSE", "CONTINUE"},
    /*D*/ {"DELETE", "DECLARE", "DROP", "DEALLOCATE"}, /*E*/ {"EXEC", "EXECUTE"}, /*F*/ {}, /*G*/ {"GRANT"},
    /*H*/ {}, /*I*/ {"INSERT", "IF"}, /*J*/ {}, /*K*/ {}, /*L*/ {}, /*M*/ {"MERGE"}, /*N*/ {}, /*O*/ {"OPEN"},
    /*P*/ {"PRINT"}, /*Q*/ {}, /*R*/ {"ROLLBACK", "RETURN", "REVOKE", "RAISERROR"}, /*S*/ {"SELECT", "SET", "SAVE"},
    /*T*/ {"TRUNCATE"}, /*U*/ {"UPDATE", "USE"}, /*V*/ {}, /*W*/ {"WHILE", "WAITFOR"}, /*X*/ {}, /*Y*/ {}, /*Z*/ {}};
constexpr std::array<unsigned, 26> StatementWordLengths() {
  std::array<unsigned, 26> lengths{};
  for (size_t letter = 0; letter < 26; ++letter)
    for (size_t k = 0; k < 6; ++k)
      if (const size_t n = kStatementWords[letter][k].size(); n > 0) lengths[letter] |= 1u << n;
  return lengths;
}
constexpr std::array<unsigned, 26> kStatementWordLengths = StatementWordLengths();

bool IsStatementKeywordText(QStringView w) {
  if (w.size() < 2 || w.size() > 10) return false;
  char16_t c = w[0].unicode();
  if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  if (c < u'A' || c > u'Z') return false;
  if ((kStatementWordLengths[c - u'A'] & (1u << w.size())) == 0) return false;
  for (const std::string_view kw : kStatementWords[c - u'A']) {
    if (kw.empty()) break;
    if (SameWord(w, kw)) return true;
  }
  return false;
}

bool IsStatementKeyword(const Token& t) { return t.type == Tok::Word && IsStatementKeywordText(t.value); }

bool IsStatementKeyword(const ScriptToken& t) { return t.statementKeyword; }

QStringView WordOf(const Token& t) { return t.value; }
QStringView WordOf(const ScriptToken& t) { return t.word; }

}  // namespace

namespace detail {

// The tokens of a script with the lexer's boundaries; false on an unclosed quote, bracket or
// comment (the lexer then tells which).
namespace {

// The characters of ASCII as the scanner sorts them; other characters take QChar's reading.
enum : unsigned char { kOther = 0, kSpace = 1, kWordChar = 2, kLineBreak = 4, kWordStart = 8, kDigit = 16 };
constexpr std::array<unsigned char, 128> AsciiClasses() {
  std::array<unsigned char, 128> c{};
  for (int k = 9; k <= 13; ++k) c[k] = kSpace;
  c[' '] = kSpace;
  c['\n'] = c['\r'] = kSpace | kLineBreak;
  for (int k = '0'; k <= '9'; ++k) c[k] = kWordChar | kDigit;
  for (int k = 'A'; k <= 'Z'; ++k) c[k] = c[k + 32] = kWordChar | kWordStart;
  c['_'] = c['#'] = kWordChar | kWordStart;
  c['$'] = c['@'] = kWordChar;
  return c;
}
constexpr std::array<unsigned char, 128> kAscii = AsciiClasses();

bool IsWordChar(QChar c) {
  const char16_t u = c.unicode();
  return u < 128 ? (kAscii[u] & kWordChar) != 0 : c.isLetterOrNumber();
}

}  // namespace

bool ScanScript(const QString& src, std::vector<ScriptToken>& out) {
  const qsizetype n = src.size();
  const QChar* s = src.constData();
  out.reserve(static_cast<size_t>(n / 6) + 1);
  qsizetype i = 0;
  bool newline = false;
  while (i < n) {
    const QChar c = s[i];
    const unsigned char ascii = c.unicode() < 128 ? kAscii[c.unicode()] : static_cast<unsigned char>(kOther);
    if (ascii & kSpace) {
      newline = newline || (ascii & kLineBreak) != 0;
      ++i;
      continue;
    }
    const QChar next = i + 1 < n ? s[i + 1] : QChar();
    // The usual tokens first: words (not N'…'), commas and parentheses.
    if ((ascii & kWordStart) && !((c == u'N' || c == u'n') && next == u'\'')) {
      ScriptToken& t = out.emplace_back();
      t.pos = i;
      t.newlineBefore = newline;
      newline = false;
      ++i;
      while (i < n && IsWordChar(s[i])) ++i;
      t.type = Tok::Word;
      t.word = QStringView(src).mid(t.pos, i - t.pos);
      t.statementKeyword = IsStatementKeywordText(t.word);
      t.end = i;
      continue;
    }
    if (c == u',' || c == u'(' || c == u')') {
      ScriptToken& t = out.emplace_back();
      t.type = c == u',' ? Tok::Comma : c == u'(' ? Tok::LParen : Tok::RParen;
      t.pos = i;
      t.newlineBefore = newline;
      newline = false;
      t.end = ++i;
      continue;
    }
    if (ascii == kOther && c.isSpace()) {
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
          if (s[i] == u'\n' || s[i] == u'\r') newline = true;
          ++i;
        }
      }
      continue;
    }
    ScriptToken t;
    t.pos = i;
    t.newlineBefore = newline;
    newline = false;
    // To the closing character, doubled inside; a long text is searched, not walked.
    auto quoted = [&](QChar close) {
      ++i;
      while (true) {
        const qsizetype at = dialect::FindChar(s, i, n, close);
        if (at < 0) return false;
        i = at;
        if (i + 1 < n && s[i + 1] == close) {
          t.doubledQuote = true;
          i += 2;
          continue;
        }
        ++i;
        return true;
      }
    };
    if ((c == u'N' || c == u'n') && next == u'\'') {
      ++i;
      t.type = Tok::String;
      if (!quoted(u'\'')) return false;
    } else if (c == u'\'') {
      t.type = Tok::String;
      if (!quoted(u'\'')) return false;
    } else if (c == u'[') {
      t.type = Tok::Quoted;
      if (!quoted(u']')) return false;
    } else if (c == u'"') {
      t.type = Tok::Quoted;
      if (!quoted(u'"')) return false;
    } else if (c == u'@') {
      const bool global = next == u'@';
      i += global ? 2 : 1;
      while (i < n && IsWordChar(s[i])) ++i;
      t.type = global ? Tok::Global : Tok::Variable;
    } else if (c.isDigit() || (c == u'.' && next.isDigit())) {
      t.type = Tok::Number;
      // Most numbers are ASCII digits alone: anything else after them (a point, an exponent, a
      // hex mark, digits beyond ASCII) takes the full reading.
      qsizetype j = i;
      while (j < n && (s[j].unicode() < 128 && (kAscii[s[j].unicode()] & kDigit))) ++j;
      const char16_t after = j < n ? s[j].unicode() : u' ';
      if (j > i && after < 128 && after != u'.' && after != u'e' && after != u'E' && after != u'x' && after != u'X') {
        i = j;
      } else {
        const detail::NumberScan number = detail::ScanNumber(s, n, i);
        i = number.end;
        t.decimal = number.decimal;
        t.hexOrExponent = number.hex || number.exponent;
      }
    } else if (c.isLetter() || c == u'_' || c == u'#') {
      ++i;
      while (i < n && IsWordChar(s[i])) ++i;
      t.type = Tok::Word;
      t.word = QStringView(src).mid(t.pos, i - t.pos);
      t.statementKeyword = IsStatementKeywordText(t.word);
    } else {
      const qsizetype len = detail::ScanPunctuation(s, n, i, t.type);
      i += len;
    }
    t.end = i;
    out.push_back(t);
  }
  return true;
}

}  // namespace detail

namespace {

// Reads the statements of a token range. Positions are token indices.
template <typename T>
class Splitter {
 public:
  Splitter(const QString& src, const std::vector<T>& tokens) : src_(src), t_(tokens) {}

  // A GO alone on its line separates batches; it is no statement of its own.
  bool IsGoLine(size_t i) const {
    if (!t_[i].is("GO")) return false;
    const bool startsLine = i == 0 || t_[i].newlineBefore;
    const bool endsLine = i + 1 >= t_.size() || t_[i + 1].newlineBefore ||
                          (t_[i + 1].type == Tok::Number && (i + 2 >= t_.size() || t_[i + 2].newlineBefore));
    return startsLine && endsLine;
  }

  QString Text(size_t begin, size_t end) const {
    if (end <= begin) return {};
    // Trimmed before it is taken: a statement that is the whole script shares its text.
    qsizetype from = t_[begin].pos, to = t_[end - 1].end;
    const QChar* s = src_.constData();
    while (from < to && s[from].isSpace()) ++from;
    while (to > from && s[to - 1].isSpace()) --to;
    return src_.mid(from, to - from);
  }

  bool IsTransactionWord(size_t i) const {
    return i < t_.size() && (t_[i].is("TRAN") || t_[i].is("TRANSACTION") || t_[i].is("WORK"));
  }

  // BEGIN that opens a block (not BEGIN TRAN / BEGIN DISTRIBUTED TRAN).
  bool IsBlockBegin(size_t i) const {
    if (!t_[i].is("BEGIN")) return false;
    return !(IsTransactionWord(i + 1) || (i + 1 < t_.size() && t_[i + 1].is("DISTRIBUTED")));
  }

  // The end of the transaction word statement at i: keyword, TRAN word, optional name.
  size_t TransactionEnd(size_t i) const {
    size_t j = i + 1;
    if (j < t_.size() && t_[j].is("DISTRIBUTED")) ++j;
    if (IsTransactionWord(j)) {
      ++j;
      if (j < t_.size() && ((t_[j].type == Tok::Word && !IsStatementKeyword(t_[j]) && !t_[j].is("ELSE") &&
                             !t_[j].is("END") && !t_[j].is("GO")) ||
                            t_[j].type == Tok::Variable))
        ++j;
    }
    return j;
  }

  // The end of a BEGIN … END block starting at i (behind its END).
  size_t BlockEnd(size_t i) const {
    int depth = 0;
    for (size_t j = i; j < t_.size(); ++j) {
      if (IsBlockBegin(j) || t_[j].is("CASE")) ++depth;
      if (t_[j].is("END")) {
        if (--depth == 0) {
          size_t e = j + 1;
          if (e < t_.size() && (t_[e].is("TRY") || t_[e].is("CATCH"))) ++e;
          return e;
        }
      }
    }
    throw TranslationError("Incorrect syntax: BEGIN without END.");
  }

  // The end of the statement starting at i (the index behind its last token).
  size_t StatementEnd(size_t i) const {
    const T& first = t_[i];
    if (first.is("BEGIN")) return IsBlockBegin(i) ? BlockEnd(i) : TransactionEnd(i);
    if (first.is("COMMIT") || first.is("ROLLBACK") || first.is("SAVE")) return TransactionEnd(i);
    if (first.is("IF")) {
      size_t j = ConditionEnd(i + 1);
      if (j >= t_.size()) return j;
      const size_t thenEnd = StatementEnd(j);
      j = thenEnd;
      while (j < t_.size() && t_[j].type == Tok::Semicolon) ++j;
      if (j < t_.size() && t_[j].is("ELSE")) {
        if (j + 1 >= t_.size()) throw TranslationError("Incorrect syntax near 'ELSE'.");
        return StatementEnd(j + 1);
      }
      return thenEnd;
    }
    return SimpleEnd(i);
  }

  // The condition of IF runs to the first statement keyword outside parentheses.
  size_t ConditionEnd(size_t i) const {
    int depth = 0;
    for (size_t j = i; j < t_.size(); ++j) {
      if (t_[j].type == Tok::LParen) ++depth;
      if (t_[j].type == Tok::RParen) --depth;
      if (depth == 0 && j > i && IsStatementKeyword(t_[j]) && !(j > 0 && t_[j - 1].type == Tok::Dot)) return j;
    }
    return t_.size();
  }

  // The statement keywords SimpleEnd tells apart (told by comparison, nothing upper-cased).
  enum class Kw { Other, Select, Insert, Update, Delete, Set, Exec, Drop, Alter, If, Create, With };
  static Kw KeywordOf(const T& t) {
    if (t.type != Tok::Word) return Kw::Other;
    const QStringView w = WordOf(t);
    static constexpr std::pair<std::string_view, Kw> kWords[] = {
        {"SELECT", Kw::Select}, {"INSERT", Kw::Insert}, {"UPDATE", Kw::Update}, {"DELETE", Kw::Delete},
        {"SET", Kw::Set},       {"EXEC", Kw::Exec},     {"EXECUTE", Kw::Exec},  {"DROP", Kw::Drop},
        {"ALTER", Kw::Alter},   {"IF", Kw::If},         {"CREATE", Kw::Create}, {"WITH", Kw::With}};
    for (const auto& [word, kw] : kWords)
      if (SameWord(w, word)) return kw;
    return Kw::Other;
  }

  size_t SimpleEnd(size_t i) const {
    const Kw first = KeywordOf(t_[i]);
    // A routine's body is the rest of its batch.
    if (first == Kw::Create && i + 1 < t_.size() &&
        (t_[i + 1].is("PROC") || t_[i + 1].is("PROCEDURE") || t_[i + 1].is("FUNCTION") || t_[i + 1].is("TRIGGER"))) {
      size_t j = i + 1;
      while (j < t_.size() && !IsGoLine(j)) ++j;
      return j;
    }
    Kw stmt = first;  // the statement's own keyword (behind WITH … AS (…), its DML word)
    int depth = 0, cases = 0;
    bool seenValues = false, seenSelect = first == Kw::Select, seenSet = false, seenCteBody = false;
    for (size_t j = i + 1; j < t_.size(); ++j) {
      const T& t = t_[j];
      if (t.type == Tok::LParen) ++depth;
      if (t.type == Tok::RParen) --depth;
      if (depth < 0) throw TranslationError("Incorrect syntax near ')'.");
      if (t.type != Tok::Word && t.type != Tok::Semicolon) continue;  // only words and ";" end a statement
      if (t.is("CASE")) ++cases;
      if (t.is("END") && cases > 0) {
        --cases;
        continue;
      }
      if (depth > 0 || cases > 0) continue;
      if (t.type == Tok::Semicolon) return j;
      if (IsGoLine(j)) return j;
      if (t.is("ELSE") || t.is("END")) return j;
      if (t.is("VALUES")) seenValues = true;
      // WITH name AS ( … ) starts a statement; WITH ( NOLOCK ) is a table hint.
      const bool cte = t.is("WITH") && j + 3 < t_.size() && t_[j + 1].type == Tok::Word && t_[j + 2].is("AS") &&
                       t_[j + 3].type == Tok::LParen;
      if (cte) return j;
      if (!IsStatementKeyword(t)) continue;
      const T* prev = j > 0 ? &t_[j - 1] : nullptr;
      const T* next = j + 1 < t_.size() ? &t_[j + 1] : nullptr;
      if (prev && prev->type == Tok::Dot) continue;
      if (next && next->type == Tok::Dot) continue;
      const Kw kw = KeywordOf(t);
      bool continues = false;
      const bool afterCte = first == Kw::With && !seenCteBody && prev && prev->type == Tok::RParen &&
                            (kw == Kw::Select || kw == Kw::Insert || kw == Kw::Update || kw == Kw::Delete);
      if (afterCte) {
        seenCteBody = true;
        stmt = kw;
        if (kw == Kw::Select) seenSelect = true;
        continue;
      }
      if (kw == Kw::Select) {
        continues = (prev && (prev->is("UNION") || prev->is("ALL") || prev->is("EXCEPT") || prev->is("INTERSECT") ||
                              prev->is("AS") || prev->is("FOR"))) ||
                    (stmt == Kw::Insert && !seenValues && !seenSelect);
        if (continues) seenSelect = true;
      } else if (kw == Kw::Set) {
        continues = (stmt == Kw::Update && !seenSet) ||
                    (prev && (prev->is("DELETE") || prev->is("UPDATE")));  // ON DELETE SET NULL
        if (continues) seenSet = true;
      } else if (kw == Kw::Update || kw == Kw::Delete || kw == Kw::Insert) {
        continues = prev && (prev->is("ON") || prev->is("OF") || prev->is("FOR") || prev->is("GRANT") ||
                             prev->type == Tok::Comma);
      } else if (kw == Kw::Exec) {
        continues = stmt == Kw::Insert && !seenValues && !seenSelect;
      } else if (kw == Kw::Drop || kw == Kw::Alter) {
        continues = first == Kw::Alter && next &&
                    (next->is("CONSTRAINT") || next->is("COLUMN") || (kw == Kw::Drop && next->type != Tok::Word) ||
                     (kw == Kw::Drop && !next->is("TABLE") && !next->is("VIEW") && !next->is("INDEX") &&
                      !next->is("PROCEDURE") && !next->is("PROC") && !next->is("FUNCTION") && !next->is("TRIGGER")));
      } else if (kw == Kw::If) {
        continues = first == Kw::Drop || first == Kw::Create || first == Kw::Alter;
      }
      if (!continues) return j;
    }
    if (depth != 0) throw TranslationError("Incorrect syntax: missing ')'.");
    return t_.size();
  }

  // Every statement of [begin, end), BEGIN … END blocks opened up: each(first, behind) for every
  // statement's token range.
  template <typename F>
  void Collect(size_t begin, size_t end, F&& each) const {
    size_t i = begin;
    while (i < end) {
      if (t_[i].type == Tok::Semicolon || IsGoLine(i)) {
        ++i;
        continue;
      }
      size_t e = std::min(StatementEnd(i), end);
      if (e <= i) e = i + 1;
      if (IsBlockBegin(i) && !(i + 1 < t_.size() && t_[i + 1].is("TRY"))) {
        size_t inner = e;
        if (inner > i && t_[inner - 1].is("END")) --inner;
        Collect(i + 1, inner, each);
      } else {
        each(i, e);
      }
      i = e;
    }
  }

  // A branch of IF as a script: a BEGIN … END block loses its BEGIN and END.
  QString Branch(size_t begin, size_t end) const {
    if (begin < end && IsBlockBegin(begin)) {
      size_t inner = end;
      if (inner > begin && t_[inner - 1].is("END")) --inner;
      return Text(begin + 1, inner);
    }
    return Text(begin, end);
  }

  const QString& src_;
  const std::vector<T>& t_;
};

QString AliasAt(const std::vector<Token>& t, size_t& i) {
  if (i < t.size() && t[i].is("AS")) ++i;
  if (i < t.size() && (t[i].type == Tok::Word || t[i].type == Tok::Quoted || t[i].type == Tok::String) &&
      !t[i].is("FROM")) {
    return t[i++].value;
  }
  return {};
}

}  // namespace

namespace {

// Runs read(script, tokens) over the script's tokens. The token buffer of the thread is kept from
// one script to the next: a long script's tokens would otherwise take fresh memory from the
// system each time.
template <typename F>
void WithScriptTokens(const QString& script, F&& read) {
  thread_local std::vector<ScriptToken> buffer;
  std::vector<ScriptToken> tokens;
  tokens.swap(buffer);
  tokens.clear();
  struct GiveBack {
    std::vector<ScriptToken>& tokens;
    ~GiveBack() {
      if (tokens.capacity() <= (1 << 20)) buffer.swap(tokens);
    }
  } giveBack{tokens};
  if (!detail::ScanScript(script, tokens)) detail::Tokenize(script);  // says what is left open
  read(Splitter<ScriptToken>(script, tokens), tokens);
}

}  // namespace

QStringList SplitBatch(const QString& script) {
  QStringList out;
  WithScriptTokens(script, [&](const Splitter<ScriptToken>& s, const std::vector<ScriptToken>&) {
    s.Collect(0, s.t_.size(), [&](size_t b, size_t e) {
      QString text = s.Text(b, e);
      if (!text.isEmpty()) out << std::move(text);
    });
  });
  return out;
}

std::vector<ScriptStatement> SplitScript(const QString& script, bool readShapes) {
  std::vector<ScriptStatement> out;
  WithScriptTokens(script, [&](const Splitter<ScriptToken>& s, const std::vector<ScriptToken>& tokens) {
    const detail::Shape* previous = nullptr;
    s.Collect(0, tokens.size(), [&](size_t b, size_t e) {
      ScriptStatement st;
      st.text = s.Text(b, e);
      if (st.text.isEmpty()) return;
      const qsizetype from = tokens[b].pos, to = tokens[e - 1].end;
      if (readShapes && st.text.size() == to - from) {
        auto shape = std::make_shared<detail::Shape>();
        if (detail::ReadShape(script, tokens.data() + b, e - b, from, to, *shape, previous)) {
          previous = shape.get();
          st.shape = std::move(shape);
        }
      }
      out.push_back(std::move(st));
    });
  });
  return out;
}

namespace {

// The first word of a statement when it starts with one (blanks and comments before it are not
// looked through: such a text takes the full reading).
QStringView LeadingWord(const QString& s) {
  qsizetype i = 0;
  const qsizetype n = s.size();
  while (i < n && s[i].isSpace()) ++i;
  if (i >= n || !(s[i].isLetter() || s[i] == u'_' || s[i] == u'#')) return {};
  const qsizetype from = i;
  while (i < n && (s[i].isLetterOrNumber() || s[i] == u'_' || s[i] == u'#' || s[i] == u'$' || s[i] == u'@')) ++i;
  // N'…' is a string, not a word.
  if (i - from == 1 && i < n && s[i] == u'\'' && (s[from] == u'N' || s[from] == u'n')) return {};
  return QStringView(s).mid(from, i - from);
}

}  // namespace

namespace {

// SELECT @@IDENTITY, SCOPE_IDENTITY(), IDENT_CURRENT('t') [AS alias] [FROM t] and SELECT
// @@TRANCOUNT: answered by the connection (its own last identity and transaction depth), not by
// the engine, whose values differ. Any other SELECT is the engine's.
Classified ClassifySelect(const std::vector<Token>& t, Classified c) {
  size_t i = 1;
  Kind kind = Kind::Other;
  QString table;
  if (t[1].type == Tok::Global && t[1].value.compare(QLatin1StringView("@@IDENTITY"), Qt::CaseInsensitive) == 0) {
    kind = Kind::SelectIdentity;
    i = 2;
  } else if (t[1].is("SCOPE_IDENTITY") && t.size() >= 4 && t[2].type == Tok::LParen && t[3].type == Tok::RParen) {
    kind = Kind::SelectIdentity;
    i = 4;
  } else if (t[1].is("IDENT_CURRENT") && t.size() >= 5 && t[2].type == Tok::LParen && t[3].type == Tok::String &&
             t[4].type == Tok::RParen) {
    kind = Kind::SelectIdentity;
    table = t[3].value;
    i = 5;
  }
  if (t[1].type == Tok::Global && t[1].value.compare(QLatin1StringView("@@TRANCOUNT"), Qt::CaseInsensitive) == 0) {
    kind = Kind::SelectTranCount;
    i = 2;
  }
  if (kind == Kind::Other) return c;
  const QString alias = AliasAt(t, i);
  if (kind == Kind::SelectIdentity && i < t.size() && t[i].is("FROM")) {
    // "SELECT @@IDENTITY AS ID FROM tabla": the table is named, the value is the connection's.
    size_t e = i + 1;
    QString from;
    while (e < t.size() && (t[e].type == Tok::Word || t[e].type == Tok::Quoted || t[e].type == Tok::Dot)) {
      if (t[e].type != Tok::Dot) from = t[e].value;
      ++e;
    }
    if (table.isEmpty()) table = from;
    i = e;
  }
  if (i != t.size()) return c;
  c.kind = kind;
  c.alias = alias;
  c.table = table;
  return c;
}

// IF [NOT] EXISTS (query) statement [ELSE statement]; any other condition is asked as
// "SELECT 1 WHERE condition". The connection asks it and runs the branch it chooses.
Classified ClassifyIf(const std::vector<Token>& t, Splitter<Token>& s, Classified c) {
  const size_t condEnd = s.ConditionEnd(1);
  size_t i = 1;
  bool negated = false;
  if (i < t.size() && t[i].is("NOT")) {
    negated = true;
    ++i;
  }
  if (i + 1 < t.size() && t[i].is("EXISTS") && t[i + 1].type == Tok::LParen) {
    // EXISTS ( … ) must be the whole condition.
    int depth = 0;
    size_t close = i + 1;
    for (; close < t.size(); ++close) {
      if (t[close].type == Tok::LParen) ++depth;
      if (t[close].type == Tok::RParen && --depth == 0) break;
    }
    if (close + 1 == condEnd) {
      c.condition = s.Text(i + 2, close);
      c.negated = negated;
    }
  }
  if (c.condition.isEmpty()) {
    c.condition = QStringLiteral("SELECT 1 WHERE ") + s.Text(1, condEnd);
    c.negated = false;
  }
  if (condEnd < t.size()) {
    size_t e = s.StatementEnd(condEnd);
    c.thenBranch = s.Branch(condEnd, e);
    while (e < t.size() && t[e].type == Tok::Semicolon) ++e;
    if (e < t.size() && t[e].is("ELSE") && e + 1 < t.size()) {
      const size_t ee = s.StatementEnd(e + 1);
      c.elseBranch = s.Branch(e + 1, ee);
    }
  }
  c.kind = Kind::IfExists;
  return c;
}

// EXEC[UTE] [@ret =] [db.][dbo.]proc args: a stored procedure with its arguments (named
// "@name = value" or in order).
Classified ClassifyExec(const std::vector<Token>& t, Splitter<Token>& s, Classified c) {
  size_t i = 1;
  if (i + 1 < t.size() && t[i].type == Tok::Variable && t[i + 1].isOp("=")) i += 2;  // @ret = proc
  if (i >= t.size() || !(t[i].type == Tok::Word || t[i].type == Tok::Quoted)) return c;
  // The name is the last part of db.dbo.proc, dbo.proc, [proc]…
  QString name = t[i++].value;
  while (i < t.size() && t[i].type == Tok::Dot) {
    while (i < t.size() && t[i].type == Tok::Dot) ++i;
    if (i < t.size() && (t[i].type == Tok::Word || t[i].type == Tok::Quoted)) name = t[i++].value;
  }
  c.kind = Kind::Exec;
  c.procedure = name;
  // Arguments: split at the commas outside parentheses.
  int depth = 0;
  size_t argBegin = i;
  auto addArg = [&](size_t b, size_t e) {
    if (b >= e) return;
    if (e - b >= 2 && t[b].type == Tok::Variable && t[b + 1].isOp("=")) {
      c.argNames << t[b].value;
      c.args << s.Text(b + 2, e);
    } else {
      c.argNames << QString();
      c.args << s.Text(b, e);
    }
  };
  for (size_t j = i; j < t.size(); ++j) {
    if (t[j].type == Tok::LParen) ++depth;
    if (t[j].type == Tok::RParen) --depth;
    if (depth == 0 && t[j].type == Tok::Comma) {
      addArg(argBegin, j);
      argBegin = j + 1;
    }
  }
  addArg(argBegin, t.size());
  return c;
}

// SET option …: the session options of SQL Server that mean nothing to the other engines are
// ignored (SET ROWCOUNT 0 too); IMPLICIT_TRANSACTIONS ON, which would change what a statement
// commits, and any other SET go on to the engine.
Classified ClassifySet(const std::vector<Token>& t, Classified c) {
  const QString option = t[1].upper();
  static const QSet<QString> ignorable = [] {
    QSet<QString> words;
    for (const char* w : {"NOCOUNT", "ANSI_NULLS", "ANSI_WARNINGS", "ANSI_PADDING", "ANSI_NULL_DFLT_ON",
                          "ANSI_DEFAULTS", "QUOTED_IDENTIFIER", "ARITHABORT", "ARITHIGNORE", "XACT_ABORT",
                          "CONCAT_NULL_YIELDS_NULL", "NUMERIC_ROUNDABORT", "DATEFORMAT", "DATEFIRST",
                          "LANGUAGE", "LOCK_TIMEOUT", "DEADLOCK_PRIORITY", "TEXTSIZE", "TRANSACTION",
                          "CURSOR_CLOSE_ON_COMMIT", "IMPLICIT_TRANSACTIONS", "FMTONLY", "STATISTICS",
                          "SHOWPLAN_ALL", "SHOWPLAN_TEXT", "NOEXEC", "PARSEONLY", "CONTEXT_INFO"})
      words.insert(QString::fromLatin1(w));
    return words;
  }();
  const bool implicitOn = option == QLatin1StringView("IMPLICIT_TRANSACTIONS") && t.size() > 2 && t[2].is("ON");
  if (ignorable.contains(option) && !implicitOn) c.kind = Kind::Ignorable;
  if (option == QLatin1StringView("ROWCOUNT") && t.size() == 3 && t[2].type == Tok::Number && t[2].value.toInt() == 0)
    c.kind = Kind::Ignorable;
  return c;
}

}  // namespace

Classified Classify(const QString& statement) {
  Classified c;
  // Statements the engine runs (INSERT, UPDATE, DELETE…) are told by their first word alone.
  if (const QStringView w = LeadingWord(statement); !w.isEmpty()) {
    bool ours = false;
    static constexpr std::string_view kOurs[] = {"BEGIN", "COMMIT", "ROLLBACK", "SELECT", "IF",
                                                 "EXEC", "EXECUTE", "SET", "PRINT", "GO"};
    for (const std::string_view kw : kOurs)
      ours = ours || SameWord(w, kw);
    if (!ours) return c;
  }
  std::vector<Token> t;
  try {
    t = detail::Tokenize(statement);
  } catch (const TranslationError&) {
    return c;  // the translation reports it
  }
  while (!t.empty() && t.back().type == Tok::Semicolon) t.pop_back();
  if (t.empty()) {
    c.kind = Kind::Ignorable;
    return c;
  }
  const Token& first = t[0];
  Splitter<Token> s(statement, t);

  if (first.is("BEGIN") && !s.IsBlockBegin(0)) {
    if (s.TransactionEnd(0) == t.size()) c.kind = Kind::BeginTransaction;
    return c;
  }
  if (first.is("COMMIT") || first.is("ROLLBACK")) {
    if (s.TransactionEnd(0) == t.size())
      c.kind = first.is("COMMIT") ? Kind::CommitTransaction : Kind::RollbackTransaction;
    return c;
  }
  if (first.is("SELECT") && t.size() >= 2) return ClassifySelect(t, c);
  if (first.is("IF")) return ClassifyIf(t, s, c);
  if (first.is("EXEC") || first.is("EXECUTE")) return ClassifyExec(t, s, c);
  if (first.is("SET") && t.size() >= 2 && t[1].type == Tok::Word) return ClassifySet(t, c);
  if (first.is("PRINT") || (first.is("GO") && t.size() <= 2)) {
    c.kind = Kind::Ignorable;
    return c;
  }
  return c;
}

}  // namespace ado::dialect
