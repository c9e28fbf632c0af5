#pragma once
// The lexer as the translation and the batch splitter use it: the tokens of SQL Server text
// (Tokens.h), keyword comparison, the number and punctuation scanners and the copy-free scan of a
// script. Quotes, [bracketed names], "quoted names", N'unicode strings' and comments (-- and
// nested /* */) are recognised so that no rule of the translation ever looks inside them. Not for
// use outside platform/ado/dialect: readers of statement text elsewhere use Tokens.h.
#include <QString>
#include <string_view>
#include <vector>

#include "platform/ado/dialect/Tokens.h"

namespace ado::dialect::detail {

// The token types and the tokenizer are the public face (Tokens.h); the translation names them
// here as well.
using dialect::Tok;
using dialect::Token;
using dialect::Tokenize;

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
