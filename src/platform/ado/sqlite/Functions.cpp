#include "platform/ado/sqlite/Functions.h"

#include "platform/ado/sqlite/Decimals.h"

#include <sqlite3.h>

#include <array>
#include <vector>

#include "platform/ado/sqlite/Types.h"
#include "platform/vb/Clock.h"

namespace ado::sqlite {

namespace {

// The sort weight of one character: primary = the letter without case or accent (ñ is a letter
// of its own, after n), secondary = the accent.
struct Weight {
  std::uint32_t primary = 0;
  std::uint32_t secondary = 0;
  friend bool operator==(const Weight&, const Weight&) = default;
};

bool Less(const Weight& a, const Weight& b) {
  return a.primary != b.primary ? a.primary < b.primary : a.secondary < b.secondary;
}

Weight ComputeWeight(char32_t c) {
  if (c < 0x80) {
    if (c >= U'A' && c <= U'Z') c += 32;
    return {static_cast<std::uint32_t>(c) * 2, 0};
  }
  if (c == 0xF1 || c == 0xD1) return {static_cast<std::uint32_t>(U'n') * 2 + 1, 0};
  const char32_t folded = QChar::toCaseFolded(c);
  if (QChar::decompositionTag(folded) == QChar::Canonical) {
    const QList<uint> parts = QString(QChar::decomposition(folded)).toUcs4();
    if (!parts.isEmpty()) {
      char32_t base = static_cast<char32_t>(parts.first());
      std::uint32_t accent = parts.size() > 1 ? parts[1] : 0;
      // Characters with two marks (ǖ) decompose in steps.
      while (QChar::decompositionTag(base) == QChar::Canonical) {
        const QList<uint> more = QString(QChar::decomposition(base)).toUcs4();
        if (more.isEmpty()) break;
        if (more.size() > 1) accent = accent * 0x10000u + more[1];
        base = static_cast<char32_t>(more.first());
      }
      if (base == U'n' && accent == 0x303) return {static_cast<std::uint32_t>(U'n') * 2 + 1, 0};
      const char32_t b = QChar::toCaseFolded(base);
      return {static_cast<std::uint32_t>(b) * 2, accent == 0 ? 0u : accent};
    }
  }
  return {static_cast<std::uint32_t>(folded) * 2, 0};
}

Weight WeightOf(char32_t c) {
  static const std::array<Weight, 0x250> table = [] {
    std::array<Weight, 0x250> t{};
    for (char32_t i = 0; i < 0x250; ++i) t[i] = ComputeWeight(i);
    return t;
  }();
  if (c < 0x250) return table[c];
  return ComputeWeight(c);
}

// Next code point of UTF-8 text (a stray byte stands for itself).
char32_t Decode(const unsigned char* s, int n, int& i) {
  const unsigned char c = s[i];
  if (c < 0x80) {
    ++i;
    return c;
  }
  int len = 0;
  char32_t cp = 0;
  if ((c & 0xE0) == 0xC0) {
    len = 2;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4;
    cp = c & 0x07;
  } else {
    ++i;
    return c;
  }
  if (i + len > n) {
    ++i;
    return c;
  }
  for (int k = 1; k < len; ++k) {
    const unsigned char cc = s[i + k];
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return c;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += len;
  return cp;
}

int TrimmedLength(const char* s, int n) {
  while (n > 0 && s[n - 1] == ' ') --n;
  return n;
}

int CollateQxText(void*, int na, const void* a, int nb, const void* b) {
  return CompareText(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

// QXTEXT_AI (COLLATE Latin1_General_CI_AI): the letters alone decide; accents do not, and ñ is
// n with its accent, as under SQL Server's Latin1_General rules.
std::uint32_t LetterOf(char32_t c) {
  const std::uint32_t p = WeightOf(c).primary;
  return p == static_cast<std::uint32_t>(U'n') * 2 + 1 ? p - 1 : p;
}

int CollateQxTextAi(void*, int na, const void* a, int nb, const void* b) {
  const auto* sa = static_cast<const unsigned char*>(a);
  const auto* sb = static_cast<const unsigned char*>(b);
  na = TrimmedLength(static_cast<const char*>(a), na);
  nb = TrimmedLength(static_cast<const char*>(b), nb);
  int i = 0;
  int j = 0;
  while (i < na && j < nb) {
    const std::uint32_t la = LetterOf(Decode(sa, na, i));
    const std::uint32_t lb = LetterOf(Decode(sb, nb, j));
    if (la != lb) return la < lb ? -1 : 1;
  }
  if (i < na) return 1;
  if (j < nb) return -1;
  return 0;
}

// ---- LIKE

struct PatternItem {
  enum Kind { Literal, One, Any, Class } kind = Literal;
  Weight w;  // Literal
  bool negated = false;
  std::vector<std::pair<Weight, Weight>> ranges;  // Class: [from, to], a single character as [c, c]
};

std::vector<PatternItem> ParsePattern(const std::vector<char32_t>& p, char32_t escape) {
  std::vector<PatternItem> out;
  const size_t n = p.size();
  size_t i = 0;
  while (i < n) {
    const char32_t c = p[i];
    PatternItem item;
    if (escape != 0 && c == escape && i + 1 < n) {
      item.w = WeightOf(p[i + 1]);
      i += 2;
    } else if (c == U'%') {
      item.kind = PatternItem::Any;
      ++i;
    } else if (c == U'_') {
      item.kind = PatternItem::One;
      ++i;
    } else if (c == U'[') {
      size_t j = i + 1;
      bool negated = false;
      if (j < n && p[j] == U'^') {
        negated = true;
        ++j;
      }
      size_t close = j;
      while (close < n && p[close] != U']') {
        if (escape != 0 && p[close] == escape && close + 1 < n) ++close;
        ++close;
      }
      if (close >= n) {
        item.w = WeightOf(c);
        ++i;
      } else {
        item.kind = PatternItem::Class;
        item.negated = negated;
        size_t k = j;
        while (k < close) {
          char32_t from = p[k];
          if (escape != 0 && from == escape && k + 1 < close) from = p[++k];
          if (k + 2 < close && p[k + 1] == U'-') {
            item.ranges.emplace_back(WeightOf(from), WeightOf(p[k + 2]));
            k += 3;
          } else {
            item.ranges.emplace_back(WeightOf(from), WeightOf(from));
            ++k;
          }
        }
        i = close + 1;
      }
    } else {
      item.w = WeightOf(c);
      ++i;
    }
    out.push_back(std::move(item));
  }
  return out;
}

bool ItemMatches(const PatternItem& item, const Weight& w) {
  switch (item.kind) {
    case PatternItem::Literal:
      return item.w == w;
    case PatternItem::One:
      return true;
    case PatternItem::Class: {
      bool in = false;
      for (const auto& [from, to] : item.ranges) {
        if (!Less(w, from) && !Less(to, w)) {
          in = true;
          break;
        }
      }
      return in != item.negated;
    }
    case PatternItem::Any:
      return false;
  }
  return false;
}

bool MatchItems(const std::vector<PatternItem>& pat, const std::vector<Weight>& text) {
  size_t p = 0;
  size_t t = 0;
  std::ptrdiff_t starP = -1;
  size_t starT = 0;
  while (t < text.size()) {
    if (p < pat.size() && pat[p].kind == PatternItem::Any) {
      starP = static_cast<std::ptrdiff_t>(p++);
      starT = t;
      continue;
    }
    if (p < pat.size() && ItemMatches(pat[p], text[t])) {
      ++p;
      ++t;
      continue;
    }
    if (starP >= 0) {
      p = static_cast<size_t>(starP) + 1;
      t = ++starT;
      continue;
    }
    return false;
  }
  while (p < pat.size() && pat[p].kind == PatternItem::Any) ++p;
  return p == pat.size();
}

std::vector<char32_t> CodePoints(const QString& s) {
  std::vector<char32_t> out;
  out.reserve(static_cast<size_t>(s.size()));
  for (uint u : s.toUcs4()) out.push_back(static_cast<char32_t>(u));
  return out;
}

QString ValueText(sqlite3_value* v) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// The weights of a text, decoded straight from the engine's UTF-8.
void TextWeights(sqlite3_value* v, std::vector<Weight>& out) {
  out.clear();
  const auto* s = sqlite3_value_text(v);
  const int n = sqlite3_value_bytes(v);
  int i = 0;
  while (i < n) out.push_back(WeightOf(Decode(s, n, i)));
}

bool MatchIgnoringTrailingBlanks(const std::vector<PatternItem>& pat, std::vector<Weight>& text) {
  if (MatchItems(pat, text)) return true;
  // Trailing blanks of the text do not count; those of the pattern do.
  const Weight blank = WeightOf(U' ');
  size_t n = text.size();
  while (n > 0 && text[n - 1] == blank) --n;
  if (n == text.size()) return false;
  text.resize(n);
  return MatchItems(pat, text);
}

// A parsed pattern kept by the engine while the pattern argument stays the same.
struct CachedPattern {
  std::vector<PatternItem> items;
};

void LikeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  for (int i = 0; i < argc; ++i) {
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
      sqlite3_result_null(ctx);
      return;
    }
  }
  char32_t escape = 0;
  if (argc == 3) {
    const std::vector<char32_t> e = CodePoints(ValueText(argv[2]));
    if (e.size() != 1) {
      sqlite3_result_error(ctx, "The invalid escape character was specified in a LIKE predicate.", -1);
      return;
    }
    escape = e[0];
  }
  // like(X, Y) implements "Y LIKE X".
  auto* cached = static_cast<CachedPattern*>(sqlite3_get_auxdata(ctx, 0));
  if (!cached) {
    cached = new CachedPattern{ParsePattern(CodePoints(ValueText(argv[0])), escape)};
    sqlite3_set_auxdata(ctx, 0, cached, [](void* p) { delete static_cast<CachedPattern*>(p); });
    cached = static_cast<CachedPattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!cached) {
      // The engine did not keep it (a pattern that changes from row to row).
      std::vector<Weight> text;
      TextWeights(argv[1], text);
      const std::vector<PatternItem> items = ParsePattern(CodePoints(ValueText(argv[0])), escape);
      sqlite3_result_int(ctx, MatchIgnoringTrailingBlanks(items, text) ? 1 : 0);
      return;
    }
  }
  thread_local std::vector<Weight> text;
  TextWeights(argv[1], text);
  sqlite3_result_int(ctx, MatchIgnoringTrailingBlanks(cached->items, text) ? 1 : 0);
}

// ---- "+"

void Fail(sqlite3_context* ctx, int native, const QString& message) {
  if (auto* errors = static_cast<FunctionErrors*>(sqlite3_user_data(ctx))) errors->pendingNative = native;
  const QByteArray m = message.toUtf8();
  sqlite3_result_error(ctx, m.constData(), static_cast<int>(m.size()));
}

bool IsNumber(int type) { return type == SQLITE_INTEGER || type == SQLITE_FLOAT; }

void AddNumbers(sqlite3_context* ctx, bool aInt, std::int64_t ai, double ad, bool bInt, std::int64_t bi, double bd) {
  if (aInt && bInt) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(ai, bi, &r)) {
      Fail(ctx, 8115, QStringLiteral("Arithmetic overflow error converting expression to data type bigint."));
      return;
    }
    sqlite3_result_int64(ctx, r);
    return;
  }
  sqlite3_result_double(ctx, (aInt ? static_cast<double>(ai) : ad) + (bInt ? static_cast<double>(bi) : bd));
}

void PlusFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_value* a = argv[0];
  sqlite3_value* b = argv[1];
  const int ta = sqlite3_value_type(a);
  const int tb = sqlite3_value_type(b);
  if (ta == SQLITE_NULL || tb == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  if (ta == SQLITE_TEXT && tb == SQLITE_TEXT) {
    const QByteArray joined = QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(a)), sqlite3_value_bytes(a)) +
                              QByteArray(reinterpret_cast<const char*>(sqlite3_value_text(b)), sqlite3_value_bytes(b));
    sqlite3_result_text(ctx, joined.constData(), static_cast<int>(joined.size()), SQLITE_TRANSIENT);
    return;
  }
  if (ta == SQLITE_BLOB || tb == SQLITE_BLOB) {
    if (ta == SQLITE_BLOB && tb == SQLITE_BLOB) {
      const QByteArray joined =
          QByteArray(static_cast<const char*>(sqlite3_value_blob(a)), sqlite3_value_bytes(a)) +
          QByteArray(static_cast<const char*>(sqlite3_value_blob(b)), sqlite3_value_bytes(b));
      sqlite3_result_blob(ctx, joined.constData(), static_cast<int>(joined.size()), SQLITE_TRANSIENT);
      return;
    }
    Fail(ctx, 402, QStringLiteral("The data types varbinary and %1 are incompatible in the add operator.")
                       .arg(ta == SQLITE_TEXT || tb == SQLITE_TEXT ? QStringLiteral("varchar") : QStringLiteral("int")));
    return;
  }
  if (IsNumber(ta) && IsNumber(tb)) {
    AddNumbers(ctx, ta == SQLITE_INTEGER, sqlite3_value_int64(a), sqlite3_value_double(a), tb == SQLITE_INTEGER,
               sqlite3_value_int64(b), sqlite3_value_double(b));
    return;
  }
  // A number and a text: the number's type wins, as on SQL Server.
  sqlite3_value* num = IsNumber(ta) ? a : b;
  const QString text = ValueText(IsNumber(ta) ? b : a);
  const bool numInt = sqlite3_value_type(num) == SQLITE_INTEGER;
  if (auto d = ParseStoredDate(text)) {
    const double days = sqlite3_value_double(num);
    const QByteArray r = DateStorageText(vb::DateValue{d->serial + days}).toUtf8();
    sqlite3_result_text(ctx, r.constData(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
    return;
  }
  const QString t = text.trimmed();
  bool ok = false;
  const qlonglong ti = t.toLongLong(&ok);
  if (ok) {
    AddNumbers(ctx, numInt, sqlite3_value_int64(num), sqlite3_value_double(num), true, ti, 0);
    return;
  }
  const double td = t.toDouble(&ok);
  if (ok && !t.isEmpty()) {
    AddNumbers(ctx, numInt, sqlite3_value_int64(num), sqlite3_value_double(num), false, 0, td);
    return;
  }
  if (t.isEmpty()) {
    // SQL Server reads an empty or blank text as 0.
    AddNumbers(ctx, numInt, sqlite3_value_int64(num), sqlite3_value_double(num), true, 0, 0);
    return;
  }
  Fail(ctx, 245,
       QStringLiteral("Conversion failed when converting the varchar value '%1' to data type %2.")
           .arg(text, numInt ? QStringLiteral("int") : QStringLiteral("float")));
}

// qx_num(x, whole): a text as the number it reads as, whole or not, as SQL Server converts a
// varchar beside a number; a blank text is 0, a text that is no number raises error 245.
void NumberFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const int type = sqlite3_value_type(argv[0]);
  const bool whole = sqlite3_value_int(argv[1]) != 0;
  if (type == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  if (type == SQLITE_INTEGER || (type == SQLITE_FLOAT && !whole)) {
    sqlite3_result_value(ctx, argv[0]);
    return;
  }
  if (type == SQLITE_FLOAT) {
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(sqlite3_value_double(argv[0])));
    return;
  }
  const QString text = ValueText(argv[0]);
  const QString t = text.trimmed();
  bool ok = false;
  const qlonglong i = t.toLongLong(&ok);
  if (ok || t.isEmpty()) {
    sqlite3_result_int64(ctx, ok ? i : 0);
    return;
  }
  const double d = t.toDouble(&ok);
  if (ok && !whole) {
    sqlite3_result_double(ctx, d);
    return;
  }
  Fail(ctx, 245,
       QStringLiteral("Conversion failed when converting the varchar value '%1' to data type %2.")
           .arg(text, whole ? QStringLiteral("int") : QStringLiteral("numeric")));
}

void GetDateFunction(sqlite3_context* ctx, int, sqlite3_value**) {
  const QByteArray r = DateStorageText(vb::ToDateValue(vb::Clock::Actual().Now())).toUtf8();
  sqlite3_result_text(ctx, r.constData(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
}

void ResultText(sqlite3_context* ctx, const QString& text) {
  const QByteArray r = text.toUtf8();
  sqlite3_result_text(ctx, r.constData(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
}

// UPPER and LOWER for every letter (the engine's own change only ASCII letters: "camión" stayed
// "CAMIóN").
void UpperFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  ResultText(ctx, ValueText(argv[0]).toUpper());
}

void LowerFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  ResultText(ctx, ValueText(argv[0]).toLower());
}

// REPLACE as the server's case-insensitive collation does it: the pattern is found without
// regard to letter case.
void ReplaceFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  for (int k = 0; k < 3; ++k) {
    if (sqlite3_value_type(argv[k]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  }
  QString subject = ValueText(argv[0]);
  const QString pattern = ValueText(argv[1]);
  if (!pattern.isEmpty()) subject.replace(pattern, ValueText(argv[2]), Qt::CaseInsensitive);
  ResultText(ctx, subject);
}

}  // namespace

int CompareText(const char* a, int na, const char* b, int nb) {
  na = TrimmedLength(a, na);
  nb = TrimmedLength(b, nb);
  const auto* sa = reinterpret_cast<const unsigned char*>(a);
  const auto* sb = reinterpret_cast<const unsigned char*>(b);
  int i = 0;
  int j = 0;
  int accentOrder = 0;
  while (i < na && j < nb) {
    // Two ASCII characters weigh as their lower case, with no accent: compared as they stand.
    const unsigned char ca = sa[i];
    const unsigned char cb = sb[j];
    if ((ca | cb) < 0x80) {
      if (ca != cb) {
        const unsigned char la = ca >= 'A' && ca <= 'Z' ? static_cast<unsigned char>(ca + 32) : ca;
        const unsigned char lb = cb >= 'A' && cb <= 'Z' ? static_cast<unsigned char>(cb + 32) : cb;
        if (la != lb) return la < lb ? -1 : 1;
      }
      ++i;
      ++j;
      continue;
    }
    const Weight wa = WeightOf(Decode(sa, na, i));
    const Weight wb = WeightOf(Decode(sb, nb, j));
    if (wa.primary != wb.primary) return wa.primary < wb.primary ? -1 : 1;
    if (accentOrder == 0 && wa.secondary != wb.secondary) accentOrder = wa.secondary < wb.secondary ? -1 : 1;
  }
  if (i < na) return 1;
  if (j < nb) return -1;
  return accentOrder;
}

int CompareText(const QString& a, const QString& b) {
  const QByteArray ua = a.toUtf8();
  const QByteArray ub = b.toUtf8();
  return CompareText(ua.constData(), static_cast<int>(ua.size()), ub.constData(), static_cast<int>(ub.size()));
}

bool LikeMatch(const QString& pattern, const QString& text, char32_t escape) {
  const std::vector<PatternItem> pat = ParsePattern(CodePoints(pattern), escape);
  std::vector<Weight> weights;
  for (char32_t c : CodePoints(text)) weights.push_back(WeightOf(c));
  return MatchIgnoringTrailingBlanks(pat, weights);
}

int InstallFunctions(sqlite3* db, FunctionErrors* errors) {
  int rc = sqlite3_create_collation_v2(db, "QXTEXT", SQLITE_UTF8, nullptr, CollateQxText, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_create_collation_v2(db, "QXTEXT_AI", SQLITE_UTF8, nullptr, CollateQxTextAi, nullptr);
  if (rc != SQLITE_OK) return rc;
  using Function = void (*)(sqlite3_context*, int, sqlite3_value**);
  struct Entry {
    const char* name;
    int arguments;
    bool deterministic;
    bool reportsErrors;  // leaves SQL Server's number of its errors in FunctionErrors
    Function function;
  };
  static constexpr Entry kFunctions[] = {
      {"like", 2, true, false, LikeFunction},          {"like", 3, true, false, LikeFunction},
      {"qx_plus", 2, true, true, PlusFunction},        {"upper", 1, true, false, UpperFunction},
      {"lower", 1, true, false, LowerFunction},        {"replace", 3, true, false, ReplaceFunction},
      {"qx_num", 2, true, true, NumberFunction},       {"qx_dec", 2, true, false, DecFunction},
      {"qx_round", 2, true, false, RoundFunction},     {"qx_round", 3, true, false, RoundFunction},
      {"qx_dectext", 2, true, false, DecTextFunction}, {"qx_floattext", 1, true, false, FloatTextFunction},
      {"qx_getdate", 0, false, false, GetDateFunction},
  };
  for (const Entry& f : kFunctions) {
    const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
    rc = sqlite3_create_function_v2(db, f.name, f.arguments, flags, f.reportsErrors ? errors : nullptr, f.function,
                                    nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

}  // namespace ado::sqlite
