#pragma once
// Small token-level helpers over PostgreSQL statement text: numbering "?" placeholders as $1…,
// the statement's first keyword and the target table of an INSERT. Quotes ('…', E'…', "…",
// $tag$…$tag$) and comments (--, nested /* */) are respected. Header-only so that the ODBC
// driver can use the same helpers without linking the libpq driver.
#include <QString>
#include <algorithm>
#include <cstdint>

#include "platform/ado/dialect/Tokens.h"

namespace ado::postgres::sqltext {

namespace detail {

inline bool IsIdentStart(QChar c) { return c.isLetter() || c == u'_'; }
inline bool IsIdentChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Length of the quoted or commented region starting at i (0 when none starts there).
inline qsizetype SkipRegion(const QString& s, qsizetype i) {
  const qsizetype n = s.size();
  const QChar c = s[i];
  const QChar next = i + 1 < n ? s[i + 1] : QChar();
  if (c == u'-' && next == u'-') {
    qsizetype j = i + 2;
    while (j < n && s[j] != u'\n') ++j;
    return j - i;
  }
  if (c == u'/' && next == u'*') {
    int depth = 1;
    qsizetype j = i + 2;
    while (j < n && depth > 0) {
      if (s[j] == u'/' && j + 1 < n && s[j + 1] == u'*') {
        ++depth;
        j += 2;
      } else if (s[j] == u'*' && j + 1 < n && s[j + 1] == u'/') {
        --depth;
        j += 2;
      } else {
        ++j;
      }
    }
    return j - i;
  }
  const bool escapeString = (c == u'E' || c == u'e') && next == u'\'' &&
                            (i == 0 || !IsIdentChar(s[i - 1]));
  if (c == u'\'' || c == u'"' || escapeString) {
    const qsizetype start = i;
    if (escapeString) ++i;
    const QChar q = s[i];
    qsizetype j = i + 1;
    while (j < n) {
      if (escapeString && s[j] == u'\\') {
        j += 2;
        continue;
      }
      if (s[j] == q) {
        if (j + 1 < n && s[j + 1] == q) {
          j += 2;
          continue;
        }
        ++j;
        break;
      }
      ++j;
    }
    return std::min(j, n) - start;
  }
  if (c == u'$' && (i == 0 || !IsIdentChar(s[i - 1]))) {
    // $$ or $tag$ opens a dollar-quoted string; $1 is a parameter.
    qsizetype j = i + 1;
    if (j < n && IsIdentStart(s[j])) {
      while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_')) ++j;
    }
    if (j < n && s[j] == u'$') {
      const QString tag = s.mid(i, j - i + 1);
      const qsizetype close = s.indexOf(tag, j + 1);
      return (close < 0 ? n : close + tag.size()) - i;
    }
  }
  return 0;
}

}  // namespace detail

// Replaces every "?" outside quotes and comments by $1, $2… in order; count receives how many.
inline QString NumberPlaceholders(const QString& sql, int* count) {
  QString out;
  out.reserve(sql.size() + 16);
  int k = 0;
  const qsizetype n = sql.size();
  for (qsizetype i = 0; i < n;) {
    const qsizetype skip = detail::SkipRegion(sql, i);
    if (skip > 0) {
      out += QStringView(sql).mid(i, skip);
      i += skip;
      continue;
    }
    if (sql[i] == u'?') {
      out += u'$';
      out += QString::number(++k);
    } else {
      out += sql[i];
    }
    ++i;
  }
  if (count) *count = k;
  return out;
}

// True when the text holds at most one statement: no ";" outside quotes and comments except
// trailing ones.
inline bool IsSingleStatement(const QString& sql) {
  // Without a ";" anywhere there is nothing to end a statement (the usual case, read in one pass).
  if (!sql.contains(u';')) return true;
  const qsizetype n = sql.size();
  const QChar* text = sql.constData();
  // Characters that can open a quote or a comment, or end a statement; any other one before the
  // first ";" is passed over without more reading (a long insertion is mostly such).
  constexpr auto bit = [](char16_t c) { return std::uint64_t{1} << (c & 63); };
  constexpr std::uint64_t low = bit(u'\'') | bit(u'"') | bit(u'-') | bit(u'/') | bit(u'$') | bit(u';');
  constexpr std::uint64_t high = bit(u'E') | bit(u'e');
  bool sawEnd = false;
  for (qsizetype i = 0; i < n;) {
    if (!sawEnd) {
      const char16_t u = text[i].unicode();
      if (u < 128 && !(((u < 64 ? low : high) >> (u & 63)) & 1)) {
        ++i;
        continue;
      }
      if (u == u'\'') {
        // A plain '…' (an E'…' is read from its E): to its closing quote, '' doubled inside; a
        // long text is searched, not walked.
        for (++i; i < n; i += 2) {
          const qsizetype at = dialect::FindChar(text, i, n, u'\'');
          if (at < 0) return true;  // unclosed: the engine tells
          i = at;
          if (i + 1 >= n || text[i + 1] != u'\'') break;
        }
        ++i;
        continue;
      }
    }
    const qsizetype skip = detail::SkipRegion(sql, i);
    if (skip > 0) {
      // A comment after the final ";" is harmless; anything else after it is a second statement.
      const QChar c = sql[i];
      const bool comment = (c == u'-' || c == u'/');
      if (sawEnd && !comment) return false;
      i += skip;
      continue;
    }
    const QChar c = sql[i];
    if (c == u';') {
      sawEnd = true;
    } else if (!c.isSpace() && sawEnd) {
      return false;
    }
    ++i;
  }
  return true;
}

// Position after blanks, comments and opening parentheses.
inline qsizetype SkipNoise(const QString& s, qsizetype i, bool parentheses) {
  const qsizetype n = s.size();
  while (i < n) {
    if (s[i].isSpace() || (parentheses && s[i] == u'(')) {
      ++i;
      continue;
    }
    if (s[i] == u'-' || s[i] == u'/') {
      const qsizetype len = detail::SkipRegion(s, i);
      if (len > 0) {
        i += len;
        continue;
      }
    }
    break;
  }
  return i;
}

inline QString WordAt(const QString& s, qsizetype* pos) {
  qsizetype i = *pos;
  const qsizetype start = i;
  while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == u'_')) ++i;
  *pos = i;
  return s.mid(start, i - start).toUpper();
}

// The statement's first keyword, upper-cased ("SELECT", "INSERT", "WITH"…); empty when none.
inline QString FirstKeyword(const QString& sql) {
  qsizetype i = SkipNoise(sql, 0, true);
  return WordAt(sql, &i);
}

// The table an INSERT writes to, as written ("v_mv_cpte", "public.\"Tabla\""); empty when the
// statement is not an INSERT or the name cannot be read.
inline QString InsertTarget(const QString& sql) {
  qsizetype i = SkipNoise(sql, 0, false);
  if (WordAt(sql, &i) != QLatin1String("INSERT")) return {};
  i = SkipNoise(sql, i, false);
  qsizetype save = i;
  if (WordAt(sql, &i) != QLatin1String("INTO")) i = save;
  i = SkipNoise(sql, i, false);
  const qsizetype start = i;
  const qsizetype n = sql.size();
  while (i < n) {
    if (sql[i] == u'"') {
      const qsizetype len = detail::SkipRegion(sql, i);
      if (len < 2 || sql[i + len - 1] != u'"') return {};
      i += len;
    } else if (detail::IsIdentStart(sql[i])) {
      while (i < n && detail::IsIdentChar(sql[i])) ++i;
    } else {
      return {};
    }
    if (i < n && sql[i] == u'.') {
      ++i;
      continue;
    }
    break;
  }
  return sql.mid(start, i - start);
}

// True for statements that may change the catalog (cached table and index facts go stale).
inline bool ChangesSchema(const QString& keyword) {
  return keyword == QLatin1String("CREATE") || keyword == QLatin1String("ALTER") ||
         keyword == QLatin1String("DROP") || keyword == QLatin1String("DO");
}

}  // namespace ado::postgres::sqltext
