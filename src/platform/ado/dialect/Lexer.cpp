/*
 * Turns SQL text into a list of tokens in one left-to-right pass. Tokenize gathers the space and
 * comments ahead of a token, then picks a reader by the token's first character: quoted runs,
 * numbers and punctuation go to helpers, while variables and words are read in place. The index i
 * is the shared state: when a branch ends it must stand just behind the token, since the token's
 * end and the next token's leading space are taken from it. An unclosed quote or block comment
 * throws, so the caller gets no partial list.
 */
#include "platform/ado/dialect/Lexer.h"

#include <utility>

#include "platform/ado/dialect/Dialect.h"

namespace ado::dialect {

bool Token::is(const char* kw) const {
  // The type test keeps quoted names and strings from matching: [SELECT] has the value SELECT but
  // is not the keyword. kw must be in ASCII capitals, because only the token's side is folded.
  return type == Tok::Word && detail::SameWord(value, kw);
}

}  // namespace ado::dialect

namespace ado::dialect::detail {

namespace {

bool IsWordStart(QChar c) { return c.isLetter() || c == u'_' || c == u'#'; }
bool IsWordChar(QChar c) {
  return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'$' || c == u'@';
}

[[noreturn]] void Fail(const QString& message) { throw TranslationError(message.toStdString()); }

// Reads a quoted run starting at i (the opening quote) closed by `close`, where a doubled closing
// quote stands for one. Returns the content and moves i behind the closing quote.
QString ReadQuoted(const QString& s, qsizetype& i, QChar close, const char* what) {
  // Kept for the error text, which quotes up to 40 characters from the opening quote on.
  const qsizetype start = i;
  const qsizetype n = s.size();
  QString out;
  ++i;
  while (true) {
    if (i >= n) {
      Fail(QStringLiteral("Unclosed %1 after '%2'.")
               .arg(QLatin1StringView(what), s.mid(start, 40)));
    }
    const QChar c = s[i];
    if (c == close) {
      // Must be tested before the run is closed: 'it''s' gives it's and leaves i at 7, behind the
      // last quote.
      if (i + 1 < n && s[i + 1] == close) {
        out += close;
        i += 2;
        continue;
      }
      ++i;
      return out;
    }
    out += c;
    ++i;
  }
}

}  // namespace

// Reads s[i] unchecked, so i must be below n. For 1.5e+3 the end is 6 with decimal and exponent
// set.
NumberScan ScanNumber(const QChar* s, qsizetype n, qsizetype i) {
  NumberScan r;
  qsizetype j = i;
  if (s[i] == u'0' && i + 1 < n && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
    r.hex = true;
    j += 2;
    while (j < n && (s[j].isDigit() || (s[j].toLower() >= u'a' && s[j].toLower() <= u'f'))) ++j;
  } else {
    while (j < n && s[j].isDigit()) ++j;
    if (j < n && s[j] == u'.') {
      r.decimal = true;
      ++j;
      while (j < n && s[j].isDigit()) ++j;
    }
    if (j < n && (s[j] == u'e' || s[j] == u'E')) {
      // k looks ahead so that j moves only if a digit follows the e and its optional sign. In 12em
      // the number ends at 2 and em is left to become a word.
      qsizetype k = j + 1;
      if (k < n && (s[k] == u'+' || s[k] == u'-')) ++k;
      if (k < n && s[k].isDigit()) {
        while (k < n && s[k].isDigit()) ++k;
        j = k;
        r.exponent = true;
      }
    }
  }
  r.end = j;
  return r;
}

// Also needs i below n. A character without a case of its own becomes an Op of length 1 unless it
// starts a listed pair, so <= is one token but == is two.
qsizetype ScanPunctuation(const QChar* s, qsizetype n, qsizetype i, Tok& type) {
  switch (s[i].unicode()) {
    case u',': type = Tok::Comma; return 1;
    case u'.': type = Tok::Dot; return 1;
    case u';': type = Tok::Semicolon; return 1;
    case u'(': type = Tok::LParen; return 1;
    case u')': type = Tok::RParen; return 1;
    case u'?': type = Tok::Param; return 1;
    default: type = Tok::Op; break;
  }
  if (i + 1 < n) {
    static const char* const two[] = {"<=", ">=", "<>", "!=", "!<", "!>", "+=", "-=",
                                      "*=", "/=", "%=", "&=", "|=", "^=", "||"};
    for (const char* op : two) {
      if (s[i] == QLatin1Char(op[0]) && s[i + 1] == QLatin1Char(op[1])) return 2;
    }
  }
  return 1;
}

}  // namespace ado::dialect::detail

namespace ado::dialect {

std::vector<Token> Tokenize(const QString& s) {
  using namespace detail;
  std::vector<Token> out;
  const qsizetype n = s.size();
  qsizetype i = 0;
  QString lead;
  bool newline = false;
  // The space before a token is taken from the source in one piece; a comment in it makes it
  // built char by char. One blank, the usual case, is shared.
  static const QString kBlank = QStringLiteral(" ");
  qsizetype leadStart = 0;
  bool built = false;
  auto takeLead = [&]() -> QString {
    if (built) {
      built = false;
      // Leaves lead empty for the next token that has a comment before it.
      return std::exchange(lead, QString());
    }
    const qsizetype len = i - leadStart;
    if (len == 0) return QString();
    if (len == 1 && s[leadStart] == u' ') return kBlank;
    return s.mid(leadStart, len);
  };
  auto buildLead = [&]() {
    if (!built) {
      lead = s.mid(leadStart, i - leadStart);
      built = true;
    }
  };
  while (i < n) {
    const QChar c = s[i];
    const QChar next = i + 1 < n ? s[i + 1] : QChar();
    // Space and comments.
    if (c.isSpace()) {
      if (c == u'\n' || c == u'\r') newline = true;
      if (built) lead += c;
      ++i;
      continue;
    }
    if (c == u'-' && next == u'-') {
      buildLead();
      while (i < n && s[i] != u'\n' && s[i] != u'\r') ++i;
      // The comment counts as one blank, so the words on either side of it stay apart. The line
      // break is not consumed here; the space branch sees it and sets newline.
      lead += u' ';
      continue;
    }
    if (c == u'/' && next == u'*') {
      buildLead();
      const qsizetype start = i;
      // The first round meets the opening mark itself and raises depth to 1. Nested marks raise it
      // further, and the comment ends only when it is back at 0.
      int depth = 0;
      while (true) {
        if (i >= n) Fail(QStringLiteral("Missing end comment mark '*/' after '%1'.").arg(s.mid(start, 40)));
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
      lead += u' ';
      continue;
    }

    Token t;
    t.pos = i;
    // Has to run before the branches below move i, as the length of the space is measured up to i.
    t.lead = takeLead();
    t.newlineBefore = newline;
    newline = false;

    if ((c == u'N' || c == u'n') && next == u'\'') {
      // Steps over the N so that ReadQuoted starts on the quote. t.pos stays on the N, which
      // therefore appears in text but not in value.
      ++i;
      t.type = Tok::String;
      t.unicode = true;
      t.value = ReadQuoted(s, i, u'\'', "quotation mark");
    } else if (c == u'\'') {
      t.type = Tok::String;
      t.value = ReadQuoted(s, i, u'\'', "quotation mark");
    } else if (c == u'[') {
      t.type = Tok::Quoted;
      t.bracketed = true;
      t.value = ReadQuoted(s, i, u']', "bracket");
    } else if (c == u'"') {
      t.type = Tok::Quoted;
      t.value = ReadQuoted(s, i, u'"', "quoted name");
    } else if (c == u'@') {
      const bool global = next == u'@';
      qsizetype j = i + (global ? 2 : 1);
      while (j < n && IsWordChar(s[j])) ++j;
      t.type = global ? Tok::Global : Tok::Variable;
      i = j;
      t.value = s.mid(t.pos, i - t.pos);
    } else if (c.isDigit() || (c == u'.' && next.isDigit())) {
      t.type = Tok::Number;
      i = ScanNumber(s.constData(), n, i).end;
      t.value = s.mid(t.pos, i - t.pos);
    } else if (IsWordStart(c)) {
      qsizetype j = i + 1;
      while (j < n && IsWordChar(s[j])) ++j;
      t.type = Tok::Word;
      i = j;
      t.value = s.mid(t.pos, i - t.pos);
      bool capitals = true;
      for (QChar ch : t.value) {
        if (ch.unicode() >= 128 || (ch >= u'a' && ch <= u'z')) {
          capitals = false;
          break;
        }
      }
      // Plain ASCII without small letters is its own key, which spares the toUpper call; a
      // character from 128 up always takes the toUpper path.
      t.key = capitals ? t.value : t.value.toUpper();
    } else {
      const qsizetype len = ScanPunctuation(s.constData(), n, i, t.type);
      i += len;
      t.value = s.mid(t.pos, len);
    }
    t.end = i;
    // Everything but strings and quoted names has its text as its value.
    t.text = (t.type == Tok::String || t.type == Tok::Quoted) ? s.mid(t.pos, t.end - t.pos) : t.value;
    out.push_back(std::move(t));
    leadStart = i;
  }
  // Space and comments behind the last token belong to no token and are dropped.
  return out;
}

}  // namespace ado::dialect
