/*
 * Finds the catch handlers in C++ text and lists those that swallow their error with no comment to
 * say why. Check walks a folder and hands the text of the files it can open to Handlers, which
 * splits it with Lex, pairs brackets with Closing and gets the caught variable from CaughtName.
 * Lex keeps tokens and comments in two lists that share line numbers and text offsets, and that is
 * how a comment is later placed inside or above a handler. It all works on tokens, so types and
 * macros are not resolved.
 */
#include "Catches.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

namespace catches {

namespace {

bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The R at `i` opens a raw string: it stands alone or after an encoding prefix (u8R, uR, LR).
bool RawPrefix(const QString& s, qsizetype i) {
  qsizetype w = i;
  while (w > 0 && IsWordChar(s[w - 1])) --w;
  const QString prefix = s.mid(w, i - w);
  return prefix.isEmpty() || prefix == u"u8" || prefix == u"u" || prefix == u"U" || prefix == u"L";
}

// The text read as tokens of code, with the lines where comments end. Strings, characters and
// raw strings are kept as one opaque token each.
struct Lexed {
  struct Token {
    QString text;
    int line;
    qsizetype at;  // offset in the text
  };
  QList<Token> tokens;
  QList<QPair<int, qsizetype>> comments;  // (line where it ends, offset where it starts)
};

// The order of the branches matters: comments are tried before single punctuation, and a raw
// string before a plain word, or its R would be read as a name. An unclosed block comment or raw
// string runs to the end of the text.
Lexed Lex(const QString& s) {
  Lexed out;
  int line = 1;
  qsizetype i = 0;
  const qsizetype n = s.size();
  // Moves `i` and counts the newlines passed, for pieces that may span lines. Raw strings store
  // `line` before the call (where they open), block comments after it (where they end).
  auto advance = [&](qsizetype to) {
    for (; i < to && i < n; ++i)
      if (s[i] == u'\n') ++line;
  };
  while (i < n) {
    const QChar c = s[i];
    if (c == u'\n') {
      ++line;
      ++i;
    } else if (c.isSpace()) {
      ++i;
    } else if (c == u'/' && i + 1 < n && s[i + 1] == u'/') {
      const qsizetype start = i;
      qsizetype end = s.indexOf(u'\n', i);
      if (end < 0) end = n;
      i = end;
      out.comments.append({line, start});
    } else if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
      const qsizetype start = i;
      qsizetype end = s.indexOf(QStringLiteral("*/"), i + 2);
      end = end < 0 ? n : end + 2;
      advance(end);
      out.comments.append({line, start});
    } else if (c == u'R' && i + 1 < n && s[i + 1] == u'"' && RawPrefix(s, i)) {
      // R"delim( ... )delim"
      const qsizetype open = s.indexOf(u'(', i + 2);
      const QString delim = open < 0 ? QString() : s.mid(i + 2, open - i - 2);
      qsizetype end = open < 0 ? -1 : s.indexOf(u')' + delim + u'"', open + 1);
      // The 2 stands for the bracket and the quote around the delimiter: in R"x(a)x" the closing
      // part is found at 5, and 5 + 1 + 2 = 8 is the first offset past the literal.
      end = end < 0 ? n : end + delim.size() + 2;
      out.tokens.append({QStringLiteral("\"\""), line, i});
      advance(end);
    } else if (c == u'"' || c == u'\'') {
      // A string or character literal.
      qsizetype j = i + 1;
      while (j < n && s[j] != c && s[j] != u'\n') j += s[j] == u'\\' ? 2 : 1;
      out.tokens.append({QString(c) + c, line, i});
      i = std::min(j + 1, n);
    } else if (IsWordChar(c)) {
      // A name, or a number with its digit separators (1'000'000).
      qsizetype j = i;
      while (j < n && (IsWordChar(s[j]) || (c.isDigit() && s[j] == u'\'' && j + 1 < n && IsWordChar(s[j + 1])))) ++j;
      // Without the separator rule, the quote in 1'000 would open a character literal and hide the
      // code after it.
      out.tokens.append({s.mid(i, j - i), line, i});
      i = j;
    } else {
      // Punctuation goes in one character at a time, so "::" is two tokens and "..." three.
      out.tokens.append({QString(c), line, i});
      ++i;
    }
  }
  return out;
}

// The index of the token that closes the one at `open` ("(" or "{"), or -1.
qsizetype Closing(const QList<Lexed::Token>& t, qsizetype open) {
  // Counts just the bracket kind found at `open`. Brackets inside literals cannot upset the depth,
  // as Lex has already made those opaque.
  const QString o = t[open].text;
  const QString c = o == u"(" ? QStringLiteral(")") : QStringLiteral("}");
  int depth = 0;
  for (qsizetype k = open; k < t.size(); ++k) {
    if (t[k].text == o) ++depth;
    if (t[k].text == c && --depth == 0) return k;
  }
  return -1;
}

// The name the declaration gives the caught error, if any ("const X& e" -> e).
QString CaughtName(const QList<Lexed::Token>& t, qsizetype from, qsizetype to) {
  // A lone type such as (Error) names nothing. In "const X& e" the last token is `e` and the one
  // before it is `&`, so `e` is returned.
  if (to - from < 2) return {};
  const QString last = t[to - 1].text;
  if (!IsWordChar(last[0]) || last[0].isDigit()) return {};
  const QString before = t[to - 2].text;
  if (before == u"const" || before == u"volatile" || before == u"::") return {};
  if (before == u"&" || before == u"*" || before == u">" || IsWordChar(before[0])) return last;
  return {};
}

}  // namespace

QList<Handler> Handlers(const QString& text) {
  const Lexed lx = Lex(text);
  const QList<Lexed::Token>& t = lx.tokens;
  QList<Handler> out;
  // The scan moves on one token even after a handler is found, so handlers nested in its body are
  // reported too.
  for (qsizetype k = 0; k + 1 < t.size(); ++k) {
    if (t[k].text != u"catch" || t[k + 1].text != u"(") continue;
    const qsizetype close = Closing(t, k + 1);
    if (close < 0 || close + 1 >= t.size() || t[close + 1].text != u"{") continue;
    const qsizetype open = close + 1;
    const qsizetype end = Closing(t, open);
    if (end < 0) continue;
    Handler h;
    h.line = t[k].line;
    QStringList decl;
    for (qsizetype d = k + 2; d < close; ++d) decl << t[d].text;
    // Undoes the spaces of the join: "const std : : exception & e" becomes "const std::exception&
    // e".
    h.declaration = decl.join(u' ').replace(QStringLiteral(". . ."), QStringLiteral("...")).replace(
        QStringLiteral(" &"), QStringLiteral("&")).replace(QStringLiteral(" : : "), QStringLiteral("::"));
    const QString name = CaughtName(t, k + 2, close);
    bool handled = false;
    for (qsizetype b = open + 1; b < end && !handled; ++b) {
      handled = t[b].text == u"throw" || (!name.isEmpty() && t[b].text == name);
    }
    h.silent = !handled;
    const qsizetype bodyFrom = t[open].at, bodyTo = t[end].at;
    for (const auto& [endLine, start] : lx.comments) {
      if ((start > bodyFrom && start < bodyTo) || (endLine == h.line - 1 && start < t[k].at)) {
        h.explained = true;
        break;
      }
    }
    out.append(h);
  }
  return out;
}

QStringList Check(const QString& folder) {
  const QString root = QDir(folder).absolutePath();
  QStringList files;
  QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
  // Directory iteration promises no order; sorting keeps the report the same from run to run.
  files.sort();
  QStringList out;
  for (const QString& f : files) {
    QFile file(root + u'/' + f);
    if (!file.open(QIODevice::ReadOnly)) continue;
    for (const Handler& h : Handlers(QString::fromUtf8(file.readAll()))) {
      if (h.silent && !h.explained) {
        out << QStringLiteral("%1:%2: catch (%3) swallows the error without saying why")
                   .arg(f)
                   .arg(h.line)
                   .arg(h.declaration);
      }
    }
  }
  return out;
}

}  // namespace catches
