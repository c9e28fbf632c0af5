#include "platform/ado/SqlNames.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/ado/Enums.h"

namespace ado {

namespace {

struct Token {
  enum Kind { Word, Name, Punct, Literal } kind;
  QString text;  // names without their brackets or quotes
};

// Top-level tokens of a statement: words, bracketed or quoted names, punctuation; quoted
// literals and everything inside parentheses are skipped (a "(" token stands for the group).
QList<Token> TopLevelTokens(const QString& s) {
  QList<Token> out;
  const qsizetype n = s.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = s[i];
    if (c.isSpace()) {
      ++i;
    } else if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
      while (i < n && s[i] != QLatin1Char('\n')) ++i;
    } else if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
      const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
      i = end < 0 ? n : end + 2;
    } else if (c == QLatin1Char('\'')) {
      ++i;
      while (i < n) {
        if (s[i] == QLatin1Char('\'')) {
          if (i + 1 < n && s[i + 1] == QLatin1Char('\'')) {
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        ++i;
      }
      out.append({Token::Literal, QString()});
    } else if (c == QLatin1Char('[') || c == QLatin1Char('"')) {
      const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('"');
      QString name;
      ++i;
      while (i < n) {
        if (s[i] == close) {
          if (i + 1 < n && s[i + 1] == close) {
            name.append(close);
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        name.append(s[i]);
        ++i;
      }
      out.append({Token::Name, name});
    } else if (c == QLatin1Char('(')) {
      int depth = 0;
      while (i < n) {
        if (s[i] == QLatin1Char('\'')) {
          ++i;
          while (i < n && s[i] != QLatin1Char('\'')) ++i;
        } else if (s[i] == QLatin1Char('(')) {
          ++depth;
        } else if (s[i] == QLatin1Char(')')) {
          if (--depth == 0) {
            ++i;
            break;
          }
        }
        ++i;
      }
      out.append({Token::Punct, QStringLiteral("(")});
    } else if (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('#') || c == QLatin1Char('@') ||
               c == QLatin1Char('$')) {
      const qsizetype start = i;
      while (i < n && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('_') || s[i] == QLatin1Char('#') ||
                       s[i] == QLatin1Char('@') || s[i] == QLatin1Char('$'))) {
        ++i;
      }
      out.append({Token::Word, s.mid(start, i - start)});
    } else {
      out.append({Token::Punct, QString(c)});
      ++i;
    }
  }
  return out;
}

bool IsWord(const Token& t, const char* w) {
  return t.kind == Token::Word && t.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
}

bool IsNamePart(const Token& t) { return t.kind == Token::Name || t.kind == Token::Word; }

// A dotted name starting at tokens[i]; returns its last part and moves i past it.
QString ReadDottedName(const QList<Token>& t, qsizetype& i) {
  QString last;
  while (i < t.size() && IsNamePart(t[i])) {
    last = t[i].text;
    ++i;
    if (i < t.size() && t[i].kind == Token::Punct && t[i].text == QLatin1String(".")) {
      ++i;
      continue;
    }
    break;
  }
  return last;
}

const QStringList& StatementWords() {
  static const QStringList words = {
      QStringLiteral("SELECT"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
      QStringLiteral("EXEC"),   QStringLiteral("EXECUTE"), QStringLiteral("BEGIN"), QStringLiteral("COMMIT"),
      QStringLiteral("ROLLBACK"), QStringLiteral("WITH"),  QStringLiteral("IF"),    QStringLiteral("SET"),
      QStringLiteral("DECLARE"), QStringLiteral("CREATE"), QStringLiteral("DROP"),  QStringLiteral("ALTER"),
      QStringLiteral("TRUNCATE"), QStringLiteral("USE"),   QStringLiteral("PRINT"), QStringLiteral("VALUES")};
  return words;
}

// "T", "dbo.T", "[MA CUENTAS]": a name and nothing else.
bool IsBareName(const QString& source, QString* last = nullptr) {
  const QList<Token> t = TopLevelTokens(source);
  if (t.isEmpty()) return false;
  if (t.size() == 1 && t[0].kind == Token::Word && StatementWords().contains(t[0].text.toUpper())) return false;
  qsizetype i = 0;
  const QString name = ReadDottedName(t, i);
  if (name.isEmpty() || i != t.size()) return false;
  if (last) *last = name;
  return true;
}

}  // namespace

QString QuoteName(const QString& name) {
  static const QRegularExpression kPlain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (kPlain.match(name).hasMatch()) return name;
  QString inner = name;
  inner.replace(QLatin1String("]"), QLatin1String("]]"));
  return QLatin1Char('[') + inner + QLatin1Char(']');
}

QString SingleSourceTable(const QString& source) {
  QString bare;
  if (IsBareName(source, &bare)) return bare;
  const QList<Token> t = TopLevelTokens(source);
  if (t.isEmpty() || !IsWord(t[0], "SELECT")) return QString();
  qsizetype from = -1;
  for (qsizetype i = 0; i < t.size(); ++i) {
    if (IsWord(t[i], "UNION") || IsWord(t[i], "EXCEPT") || IsWord(t[i], "INTERSECT") || IsWord(t[i], "JOIN")) {
      return QString();
    }
    if (from < 0 && IsWord(t[i], "FROM")) from = i;
  }
  if (from < 0) return QString();
  qsizetype i = from + 1;
  const QString name = ReadDottedName(t, i);
  if (name.isEmpty()) return QString();
  // Optional alias ("T", "AS T"), table hints ("with(nolock)", a "(" group), then the clause
  // that ends the FROM; a comma means a second table.
  while (i < t.size()) {
    const Token& k = t[i];
    if (k.kind == Token::Punct && k.text == QLatin1String(",")) return QString();
    if (IsWord(k, "WHERE") || IsWord(k, "ORDER") || IsWord(k, "GROUP") || IsWord(k, "HAVING") ||
        IsWord(k, "OPTION") || IsWord(k, "FOR")) {
      break;
    }
    ++i;
  }
  return name;
}

namespace {

// A text that opens with SELECT and a blank, a star or a parenthesis is a statement, never a bare
// name (told without reading the whole text into tokens, as most sources are such reads).
bool EsSelect(const QString& source) {
  qsizetype i = 0;
  const qsizetype n = source.size();
  while (i < n && source[i].isSpace()) ++i;
  if (n - i < 7 || QStringView(source).mid(i, 6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0) return false;
  i += 6;
  if (source[i] == QLatin1Char('*') || source[i] == QLatin1Char('(')) return true;
  if (!source[i].isSpace()) return false;
  while (i < n && source[i].isSpace()) ++i;
  // (A dot or a comment after the word could still make a dotted name of it.)
  return i < n && source[i] != QLatin1Char('.') && source[i] != QLatin1Char('-') && source[i] != QLatin1Char('/');
}

}  // namespace

QString SourceStatement(const QString& source, int options) {
  if (options != -1 && options > 0) {
    if (options & (adCmdTable | adCmdTableDirect)) return QStringLiteral("SELECT * FROM ") + source.trimmed();
    if (options & adCmdStoredProc) return QStringLiteral("EXEC ") + source.trimmed();
  }
  if (!EsSelect(source) && IsBareName(source)) return QStringLiteral("SELECT * FROM ") + source.trimmed();
  return source;
}

}  // namespace ado
