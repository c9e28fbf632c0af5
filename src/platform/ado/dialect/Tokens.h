#pragma once
// The tokens of SQL Server text, as the translation itself reads them, for the readers of
// statement text outside it (the synonym rewrite, the readers of a script's rows). Quotes,
// [bracketed names], "quoted names", N'unicode strings' and comments (-- and nested /* */) are
// recognised, so that nothing inside them is ever taken for code.
#include <QString>
#include <vector>

namespace ado::dialect {

enum class Tok {
  Word,      // identifier or keyword: letters, digits, _ # $ @ (not first)
  Quoted,    // [name] or "name": value holds the name without its quotes
  String,    // 'text' or N'text': value holds the text with '' undone
  Number,    // 12, 12.5, .5, 1e3, 0x1F
  Variable,  // @name
  Global,    // @@name
  Param,     // ? (a parameter marker of a prepared command)
  Op,        // operators: + - * / % = < > <= >= <> != !< !> & | ^ ~
  Comma,
  Dot,
  Semicolon,
  LParen,
  RParen,
};

struct Token {
  Tok type = Tok::Word;
  QString text;   // as written in the source
  QString value;  // Word: as written; Quoted: the name; String: the text; others: as written
  bool unicode = false;      // N'…'
  bool bracketed = false;    // [name] rather than "name"
  bool newlineBefore = false;  // a line break in the space before the token
  qsizetype pos = 0;         // offset of the token in the source
  qsizetype end = 0;         // offset just behind it
  QString lead;              // the space before the token (comments become one blank)
  QString key;               // Word: value in capitals

  bool isWord() const { return type == Tok::Word; }
  // A Word equal to kw without regard to case (kw in capitals).
  bool is(const char* kw) const;
  bool isOp(const char* op) const { return type == Tok::Op && text == QLatin1StringView(op); }
  QString upper() const { return key.isEmpty() ? value.toUpper() : key; }
};

// Splits the text into tokens. Throws TranslationError (Dialect.h) on an unclosed quote, bracket
// or comment.
std::vector<Token> Tokenize(const QString& sql);

// The position of c in s from `from` on (-1 when none): a few characters walked, then searched
// (a quote's closing one is most often near; a long text is searched a block at a time).
inline qsizetype FindChar(const QChar* s, qsizetype from, qsizetype n, QChar c) {
  const qsizetype walked = from + 16 < n ? from + 16 : n;
  for (qsizetype j = from; j < walked; ++j) {
    if (s[j] == c) return j;
  }
  if (walked >= n) return -1;
  const qsizetype at = QStringView(s + walked, n - walked).indexOf(c);
  return at < 0 ? -1 : walked + at;
}

}  // namespace ado::dialect
