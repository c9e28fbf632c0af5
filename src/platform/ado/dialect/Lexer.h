#pragma once
// Tokens of SQL Server text. Quotes, [bracketed names], "quoted names", N'unicode strings' and
// comments (-- and nested /* */) are recognised so that no rule of the translation ever looks
// inside them.
#include <QString>
#include <string_view>
#include <vector>

namespace ado::dialect::detail {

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

// A word equal to the keyword (written in ASCII capitals) without regard to case. The length is
// looked at first: most words of a statement are names and literals of other lengths, and this
// runs for every word the readers of statement text look at.
inline bool SameWord(QStringView w, const char* kw, qsizetype kwLength) {
  if (w.size() != kwLength) return false;
  for (qsizetype i = 0; i < kwLength; ++i) {
    char16_t c = w[i].unicode();
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    if (c != static_cast<unsigned char>(kw[i])) return false;
  }
  return true;
}
inline bool SameWord(QStringView w, std::string_view kw) {
  return SameWord(w, kw.data(), static_cast<qsizetype>(kw.size()));
}

// Splits the text into tokens. Throws TranslationError on an unclosed quote, bracket or comment.
std::vector<Token> Tokenize(const QString& sql);

// A number written at s[i] (digits, a decimal point, an exponent, or 0x hex digits): where it
// ends and what it holds. Every reader of statement text takes numbers apart this way.
struct NumberScan {
  qsizetype end = 0;
  bool hex = false;
  bool decimal = false;
  bool exponent = false;
};
NumberScan ScanNumber(const QChar* s, qsizetype n, qsizetype i);
// A punctuation mark or operator at s[i]: its token type, and its length (two-character
// operators such as "<=", "<>" and "||" are one token).
qsizetype ScanPunctuation(const QChar* s, qsizetype n, qsizetype i, Tok& type);

// A token of a script as the splitter needs it: its kind, place and, for words, its text in the
// source; nothing is copied.
struct ScriptToken {
  Tok type = Tok::Word;
  bool newlineBefore = false;
  bool statementKeyword = false;  // a Word that can start a statement (told once, by the scanner)
  bool decimal = false;           // a Number with a decimal point
  bool hexOrExponent = false;     // a Number written 0x… or with an exponent
  bool doubledQuote = false;      // a String or Quoted name with its quote doubled inside
  qsizetype pos = 0;
  qsizetype end = 0;
  QStringView word;  // Word
  template <size_t N>
  bool is(const char (&kw)[N]) const {
    return type == Tok::Word && SameWord(word, kw, static_cast<qsizetype>(N - 1));
  }
};

// The tokens of a script with the lexer's boundaries, nothing copied; false on an unclosed
// quote, bracket or comment (Tokenize then tells which).
bool ScanScript(const QString& src, std::vector<ScriptToken>& out);



}  // namespace ado::dialect::detail
