// SQL Server's rules for the type of an expression: data-type precedence, the implicit
// conversions of arithmetic, and the precision and scale of decimal results.
#include "platform/ado/dialect/Typing.h"

#include <algorithm>

namespace ado::dialect {

namespace {

// The comparison is exact and case-sensitive, so the caller must pass a name already upper-cased,
// as FromDeclared does.
bool OneOf(const QString& s, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (s == QLatin1StringView(n)) return true;
  return false;
}

}  // namespace

// Cuts the parenthesised arguments off the name before matching it: "numeric(10, 2)" becomes the
// name NUMERIC with a = 10 and b = 2. Whatever follows the opening parenthesis is left out of the
// name. A missing or non-numeric argument, such as the MAX of VARCHAR(MAX), stays -1, which the
// branches below read as not given.
SqlType SqlType::FromDeclared(const QString& declared) {
  QString t = declared.trimmed().toUpper();
  int a = -1, b = -1;
  const qsizetype open = t.indexOf(u'(');
  if (open >= 0) {
    const qsizetype close = t.indexOf(u')', open);
    // Without a closing parenthesis the length is -1, which makes mid take the rest of the text.
    const QStringList parts = t.mid(open + 1, close < 0 ? -1 : close - open - 1).split(u',');
    bool ok = false;
    a = parts.value(0).trimmed().toInt(&ok);
    if (!ok) a = -1;
    if (parts.size() > 1) {
      b = parts.value(1).trimmed().toInt(&ok);
      if (!ok) b = -1;
    }
    t = t.left(open);
  }
  // Runs of blanks inside the name shrink to one, so that "DOUBLE   PRECISION" still matches, and
  // "[int]" loses its brackets.
  t = t.simplified();
  t.remove(u'[').remove(u']');
  SqlType r;
  // An empty declaration gives the default-constructed type; a name that no branch knows gives
  // Other instead.
  if (t.isEmpty()) return r;
  if (OneOf(t, {"INT", "INTEGER", "INT4", "MEDIUMINT"})) {
    r.kind = Int;
  } else if (OneOf(t, {"SMALLINT", "INT2"})) {
    r.kind = SmallInt;
  } else if (t == QLatin1StringView("TINYINT")) {
    r.kind = TinyInt;
  } else if (OneOf(t, {"BIGINT", "INT8"})) {
    r.kind = BigInt;
  } else if (OneOf(t, {"BIT", "BOOLEAN", "BOOL"})) {
    r.kind = Bit;
  } else if (t == QLatin1StringView("MONEY")) {
    r = {Money, 19, 4};
  } else if (t == QLatin1StringView("SMALLMONEY")) {
    r = {SmallMoney, 10, 4};
  } else if (OneOf(t, {"NUMERIC", "DECIMAL", "DEC"})) {
    // NUMERIC alone is (18,0) and NUMERIC(10) is (10,0). A precision of 0 also falls back to 18.
    r = {Decimal, a > 0 ? a : 18, b >= 0 ? b : 0};
  } else if (OneOf(t, {"FLOAT", "DOUBLE", "DOUBLE PRECISION", "FLOAT8"})) {
    // FLOAT(24) is still a REAL; FLOAT(25), or FLOAT without an argument, is a FLOAT.
    r.kind = a > 0 && a <= 24 ? Real : Float;
  } else if (OneOf(t, {"REAL", "FLOAT4"})) {
    r.kind = Real;
  } else if (OneOf(t, {"DATETIME", "SMALLDATETIME", "DATETIME2", "DATE", "TIME", "DATETIMEOFFSET", "TIMESTAMP WITHOUT TIME ZONE"})) {
    r.kind = DateTime;
  } else if (OneOf(t, {"CHAR", "CHARACTER", "VARCHAR", "CHARACTER VARYING", "NCHAR", "NVARCHAR", "TEXT", "NTEXT", "SYSNAME",
                       "CLOB", "XML", "BPCHAR", "NATIONAL CHARACTER", "NATIONAL CHARACTER VARYING"})) {
    r.kind = Text;
  } else {
    r.kind = Other;
  }
  return r;
}

// Not an exact inverse of FromDeclared: SMALLDATETIME comes back as DATETIME, and NVARCHAR(50) as
// VARCHAR without its length. Kinds that have no spelling here give a null string, which callers
// have to expect.
QString SqlType::Declared() const {
  switch (kind) {
    case Bit: return QStringLiteral("BIT");
    case TinyInt: return QStringLiteral("TINYINT");
    case SmallInt: return QStringLiteral("SMALLINT");
    case Int: return QStringLiteral("INT");
    case BigInt: return QStringLiteral("BIGINT");
    case Decimal: return QStringLiteral("NUMERIC(%1,%2)").arg(precision).arg(scale);
    case SmallMoney: return QStringLiteral("SMALLMONEY");
    case Money: return QStringLiteral("MONEY");
    case Real: return QStringLiteral("REAL");
    case Float: return QStringLiteral("FLOAT");
    case DateTime: return QStringLiteral("DATETIME");
    case Text: return QStringLiteral("VARCHAR");
    default: return {};
  }
}

std::vector<QString> ResultTypes(const char* utf8, qsizetype size) {
  static constexpr char kMark[] = "/*qxt ";
  constexpr qsizetype kLen = sizeof(kMark) - 1;
  // The size is tested first, so that memcmp does not read past the end of a short statement.
  if (size < kLen || std::memcmp(utf8, kMark, kLen) != 0) return {};
  std::vector<QString> out;
  qsizetype start = kLen;
  for (qsizetype i = kLen; i + 1 < size; ++i) {
    const bool end = utf8[i] == '*' && utf8[i + 1] == '/';
    if (utf8[i] == ';' || end) {
      out.push_back(QString::fromLatin1(utf8 + start, i - start));
      start = i + 1;
      if (end) return out;
    }
  }
  // The mark was never closed, so the entries collected so far are dropped rather than returned as
  // a partial list.
  return {};
}

// Fits the mark to the real number of columns, with "*" standing for however many the other
// entries leave over. {INT, *, TEXT} over 5 columns gives INT, three empty strings (5 + 1 - 3),
// TEXT; over 2 columns the star vanishes. An empty result means that mark and columns do not
// agree.
std::vector<QString> ResultTypesOfColumns(const std::vector<QString>& mark, size_t columns) {
  size_t star = mark.size();
  for (size_t k = 0; k < mark.size(); ++k)
    if (mark[k] == QLatin1StringView("*")) star = k;
  if (star == mark.size()) return mark.size() == columns ? mark : std::vector<QString>();
  // Written as columns + 1 because the sizes are unsigned: columns - (mark.size() - 1) would wrap
  // round when there are too few columns.
  if (columns + 1 < mark.size()) return {};
  std::vector<QString> out(mark.begin(), mark.begin() + static_cast<std::ptrdiff_t>(star));
  out.resize(star + (columns + 1 - mark.size()));
  out.insert(out.end(), mark.begin() + static_cast<std::ptrdiff_t>(star) + 1, mark.end());
  return out;
}

namespace typing {

// Only the order of these numbers matters, as callers compare them and never store them.
int Precedence(SqlType::Kind k) {
  switch (k) {
    case SqlType::DateTime: return 20;
    case SqlType::Float: return 19;
    case SqlType::Real: return 18;
    case SqlType::Number: return 17;
    case SqlType::Decimal: return 16;
    case SqlType::Money: return 15;
    case SqlType::SmallMoney: return 14;
    case SqlType::BigInt: return 13;
    case SqlType::Int: return 12;
    case SqlType::SmallInt: return 11;
    case SqlType::TinyInt: return 10;
    case SqlType::Bit: return 9;
    case SqlType::Other: return 5;
    case SqlType::Text: return 4;
    case SqlType::Null: return 0;
    case SqlType::Unknown: return -1;
  }
  return -1;
}

SqlType Higher(SqlType a, SqlType b) {
  // Tested before Null, so that NULL beside an unknown type stays unknown.
  if (a.kind == SqlType::Unknown || b.kind == SqlType::Unknown) return {};
  if (a.kind == SqlType::Null) return b;
  if (b.kind == SqlType::Null) return a;
  if (a.kind == SqlType::Decimal && b.kind == SqlType::Decimal) {
    // A CASE or COALESCE of decimals keeps the widest integral part and scale.
    const int s = std::max(a.scale, b.scale);
    // (10,2) with (8,4): the scale is 4, the integral part max(8, 4) = 8, the result (12,4). The
    // cap at 38 cuts the precision and leaves the scale.
    const int p = std::min(38, std::max(a.precision - a.scale, b.precision - b.scale) + s);
    return {SqlType::Decimal, p, s};
  }
  return Precedence(a.kind) >= Precedence(b.kind) ? a : b;
}

// Each whole type gets the number of digits of its largest value: 255 needs 3, 32767 needs 5,
// 2147483647 needs 10. Kinds not listed, decimals among them, pass through unchanged.
SqlType AsDecimal(SqlType t) {
  switch (t.kind) {
    case SqlType::Bit: return {SqlType::Decimal, 1, 0};
    case SqlType::TinyInt: return {SqlType::Decimal, 3, 0};
    case SqlType::SmallInt: return {SqlType::Decimal, 5, 0};
    case SqlType::Int: return {SqlType::Decimal, 10, 0};
    case SqlType::BigInt: return {SqlType::Decimal, 19, 0};
    case SqlType::Money: return {SqlType::Decimal, 19, 4};
    case SqlType::SmallMoney: return {SqlType::Decimal, 10, 4};
    default: return t;
  }
}

// The order of the tests matters, as each one relies on the earlier ones having returned: text and
// NULL operands are settled first, then Number, floating point, whole numbers, money, and last the
// decimal formulas.
SqlType Arithmetic(char op, SqlType a, SqlType b) {
  // A text operand takes the type of the number it meets.
  if (a.kind == SqlType::Text && b.isNumber()) a = b;
  if (b.kind == SqlType::Text && a.isNumber()) b = a;
  if (a.kind == SqlType::Null && b.isNumber()) return b;
  if (b.kind == SqlType::Null && a.isNumber()) return a;
  if (!a.isNumber() || !b.isNumber()) return {};
  // Number wins over FLOAT here, although Precedence ranks it lower, so this test has to come
  // before the floating-point one.
  if (a.kind == SqlType::Number || b.kind == SqlType::Number) return {SqlType::Number};
  if (a.kind == SqlType::Float || b.kind == SqlType::Float || a.kind == SqlType::Real || b.kind == SqlType::Real)
    return {(a.kind == SqlType::Float || b.kind == SqlType::Float) ? SqlType::Float : SqlType::Real};
  if (a.isInteger() && b.isInteger()) {
    SqlType r = Precedence(a.kind) >= Precedence(b.kind) ? a : b;
    // Small whole types widen to INT, so TINYINT + SMALLINT is INT, while BIGINT stays. The
    // operator plays no part: INT / INT is INT as well.
    if (r.kind == SqlType::Bit || r.kind == SqlType::TinyInt || r.kind == SqlType::SmallInt) r.kind = SqlType::Int;
    return r;
  }
  if (a.kind != SqlType::Decimal && b.kind != SqlType::Decimal) {
    // Money with money or a whole number: money.
    const bool small = (a.kind == SqlType::SmallMoney || a.isInteger()) && (b.kind == SqlType::SmallMoney || b.isInteger());
    return small ? SqlType{SqlType::SmallMoney, 10, 4} : SqlType{SqlType::Money, 19, 4};
  }
  // At least one operand is a decimal from here on; the other gets a precision and scale, so that
  // the formulas can treat both alike.
  a = AsDecimal(a);
  b = AsDecimal(b);
  const int p1 = a.precision, s1 = a.scale, p2 = b.precision, s2 = b.scale;
  int p = 0, s = 0;
  // For (10,2) and (5,3): + gives (12,3), its extra digit being for the carry; * gives (16,5); /
  // gives scale max(6, 2 + 5 + 1) = 8 and precision 10 - 2 + 3 + 8 = 19; % gives (5,3).
  switch (op) {
    case '+':
    case '-':
      s = std::max(s1, s2);
      p = std::max(p1 - s1, p2 - s2) + s + 1;
      break;
    case '*':
      p = p1 + p2 + 1;
      s = s1 + s2;
      break;
    case '/':
      s = std::max(6, s1 + p2 + 1);
      p = p1 - s1 + s2 + s;
      break;
    default:  // %
      s = std::max(s1, s2);
      p = std::min(p1 - s1, p2 - s2) + s;
      break;
  }
  // Past 38 digits the scale gives way to the integral part. (38,10) + (38,10) comes to (39,10)
  // with 29 integral digits, so the scale drops to 9. For the other operators up to 6 decimals
  // survive: (38,10) * (38,10) comes to (77,20) and ends as (38,6).
  if (p > 38) {
    const int integral = p - s;
    if (op == '+' || op == '-') {
      s = std::max(0, std::min(s, 38 - integral));
    } else {
      s = std::min(s, std::max(38 - integral, 6));
    }
    p = 38;
  }
  return {SqlType::Decimal, p, s};
}

// Whole types below BIGINT sum as INT, and a decimal takes the full precision with its own scale:
// (10,2) gives (38,2). Kinds not listed keep their type.
SqlType Sum(SqlType t) {
  switch (t.kind) {
    case SqlType::Bit:
    case SqlType::TinyInt:
    case SqlType::SmallInt:
    case SqlType::Int: return {SqlType::Int};
    case SqlType::Decimal: return {SqlType::Decimal, 38, t.scale};
    case SqlType::SmallMoney: return {SqlType::Money, 19, 4};
    default: return t;
  }
}

// Differs from Sum only in the decimal scale, which is at least 6: (10,2) gives (38,6). The
// average of an INT column is still an INT.
SqlType Avg(SqlType t) {
  switch (t.kind) {
    case SqlType::Bit:
    case SqlType::TinyInt:
    case SqlType::SmallInt:
    case SqlType::Int: return {SqlType::Int};
    case SqlType::Decimal: return {SqlType::Decimal, 38, std::max(t.scale, 6)};
    case SqlType::SmallMoney: return {SqlType::Money, 19, 4};
    default: return t;
  }
}

SqlType OfNumberLiteral(const QString& text) {
  // Must come before the exponent test, since E is also a hexadecimal digit: 0x1E would otherwise
  // become a FLOAT.
  if (text.startsWith(QLatin1StringView("0x"), Qt::CaseInsensitive)) return {SqlType::BigInt};
  if (text.contains(u'e') || text.contains(u'E')) return {SqlType::Float};
  const qsizetype point = text.indexOf(u'.');
  if (point < 0) {
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (ok && v <= 2147483647LL) return {SqlType::Int};
    // A whole number beyond INT becomes a decimal, not a BIGINT: 2147483648 is (10,0). Numbers too
    // long for 64 bits come here too, because ok is false.
    return {SqlType::Decimal, static_cast<int>(std::min<qsizetype>(38, text.size())), 0};
  }
  QString digits = text;
  digits.remove(u'.');
  while (digits.size() > 1 && digits.startsWith(u'0')) digits.remove(0, 1);
  // "12.50" is (4,2). For "0.05" the leading zeros go and one digit is left, but the precision may
  // not be less than the scale, so it is (2,2).
  const int s = static_cast<int>(text.size() - point - 1);
  const int p = std::max(s, static_cast<int>(std::min<qsizetype>(38, digits.size())));
  return {SqlType::Decimal, std::max(p, 1), s};
}

}  // namespace typing

}  // namespace ado::dialect
