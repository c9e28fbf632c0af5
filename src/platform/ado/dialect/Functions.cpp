// SQL Server's built-in functions written for SQLite and PostgreSQL, with SQL Server's results:
// texts compared without regard to case, LEN without trailing blanks, DATEADD keeping the month's
// last day, DATEDIFF counting boundaries, CONVERT with the date styles the program uses.
#include <QDate>
#include <QRegularExpression>

#include "platform/ado/dialect/Translator.h"
#include "platform/ado/dialect/Typing.h"

namespace ado::dialect::detail {

namespace {

// Value-returning functions such as DatePart, DateDiff and ConvertToValue end with this call when
// no branch matched; being noreturn, it spares them a dummy result. The ADO layer reports the
// exception as a syntax error.
[[noreturn]] void Fail(const QString& message) { throw TranslationError(message.toStdString()); }

// The two arguments must be different sequences: inserting a vector's own range into itself is
// undefined, because the insertion may move its storage.
void Append(Seq& out, const Seq& more) { out.insert(out.end(), more.begin(), more.end()); }

// Writes a call in the engine's syntax: SUBSTR with x, 1 and 5 gives SUBSTR(x, 1, 5), and an empty
// list gives NAME(). Neither the name nor the number of arguments is checked here; the function
// translators do that first with need().
Seq Call(const QString& name, std::initializer_list<Seq> args) {
  Seq out = T(name + u'(');
  bool first = true;
  for (const Seq& a : args) {
    if (!first) Append(out, T(QStringLiteral(", ")));
    Append(out, Bare(a));
    first = false;
  }
  Append(out, T(QStringLiteral(")")));
  return out;
}

// The whole number written as a literal (12, -3), if the expression is one.
std::optional<long long> IntLiteral(const Seq& s) {
  QString text;
  for (const Node& n : s) {
    // A minus counts only as the very first token, so -3 is a literal while 2-1 or a doubled minus
    // is not.
    if (n.isOp("-") && text.isEmpty()) {
      text += u'-';
    } else if (n.isLeaf(Tok::Number)) {
      text += n.tok.value;
    } else {
      return std::nullopt;
    }
  }
  bool ok = false;
  // The conversion refuses an empty text, a lone minus, a decimal point, an exponent and a value
  // beyond 64 bits. An empty expression or 1.5 therefore gives nullopt, never zero.
  const long long v = text.toLongLong(&ok);
  return ok ? std::optional<long long>(v) : std::nullopt;
}

// The pointer leads into the sequence passed in, which must outlive it. Callers pass sequences
// that they hold for the whole call; a temporary would leave the pointer dangling.
const Node* StringLiteral(const Seq& s) {
  return s.size() == 1 && s[0].isLeaf(Tok::String) ? &s[0] : nullptr;
}

// One CONVERT date style with the format that produces it on each engine. Both formats must give
// the same text, and the width must match it, because ConvertToText cuts the result only when the
// requested length is smaller than the width.
struct DateStyle {
  int style;
  const char* sqlite;  // strftime format
  const char* pg;      // to_char format
  int width;           // characters of the result
};

// Gives nullptr for a style not in the table, which ConvertToText turns into an error. In the
// SQLite formats %f already holds seconds and milliseconds (07.250), so no %S precedes it. The
// quotes around T in the PostgreSQL formats print nothing and do not count in the width.
const DateStyle* FindStyle(int style) {
  static const DateStyle styles[] = {
      {1, "%m/%d/%y", "MM/DD/YY", 8},
      {101, "%m/%d/%Y", "MM/DD/YYYY", 10},
      {2, "%y.%m.%d", "YY.MM.DD", 8},
      {102, "%Y.%m.%d", "YYYY.MM.DD", 10},
      {3, "%d/%m/%y", "DD/MM/YY", 8},
      {103, "%d/%m/%Y", "DD/MM/YYYY", 10},
      {4, "%d.%m.%y", "DD.MM.YY", 8},
      {104, "%d.%m.%Y", "DD.MM.YYYY", 10},
      {5, "%d-%m-%y", "DD-MM-YY", 8},
      {105, "%d-%m-%Y", "DD-MM-YYYY", 10},
      {8, "%H:%M:%S", "HH24:MI:SS", 8},
      {108, "%H:%M:%S", "HH24:MI:SS", 8},
      {24, "%H:%M:%S", "HH24:MI:SS", 8},
      {10, "%m-%d-%y", "MM-DD-YY", 8},
      {110, "%m-%d-%Y", "MM-DD-YYYY", 10},
      {11, "%y/%m/%d", "YY/MM/DD", 8},
      {111, "%Y/%m/%d", "YYYY/MM/DD", 10},
      {12, "%y%m%d", "YYMMDD", 6},
      {112, "%Y%m%d", "YYYYMMDD", 8},
      {20, "%Y-%m-%d %H:%M:%S", "YYYY-MM-DD HH24:MI:SS", 19},
      {120, "%Y-%m-%d %H:%M:%S", "YYYY-MM-DD HH24:MI:SS", 19},
      {21, "%Y-%m-%d %H:%M:%f", "YYYY-MM-DD HH24:MI:SS.MS", 23},
      {25, "%Y-%m-%d %H:%M:%f", "YYYY-MM-DD HH24:MI:SS.MS", 23},
      {121, "%Y-%m-%d %H:%M:%f", "YYYY-MM-DD HH24:MI:SS.MS", 23},
      {23, "%Y-%m-%d", "YYYY-MM-DD", 10},
      {126, "%Y-%m-%dT%H:%M:%f", "YYYY-MM-DD\"T\"HH24:MI:SS.MS", 23},
      {127, "%Y-%m-%dT%H:%M:%f", "YYYY-MM-DD\"T\"HH24:MI:SS.MS", 23},
  };
  for (const DateStyle& s : styles)
    if (s.style == style) return &s;
  return nullptr;
}

struct CastType {
  QString name;        // upper case
  std::optional<int> length;  // -1 for max
  std::optional<int> precision;
  std::optional<int> scale;
};

// Reads the name as words joined by one blank, then at most one parenthesised group. The first
// number fills both length and precision, since only the type name tells which is meant:
// DECIMAL(18,4) gives length 18, precision 18 and scale 4, and VARCHAR(MAX) gives -1. A missing
// name or anything left after the group is an error, so a misspelt type does not pass half read.
CastType ReadType(const Seq& s) {
  CastType t;
  size_t i = 0;
  while (i < s.size() && s[i].isWord()) {
    if (!t.name.isEmpty()) t.name += u' ';
    t.name += s[i].tok.upper();
    ++i;
  }
  if (i < s.size() && s[i].isGroup()) {
    const std::vector<Seq> parts = SplitCommas(s[i].kids);
    auto num = [](const Seq& p) -> std::optional<int> {
      if (p.size() == 1 && p[0].isLeaf(Tok::Number)) return p[0].tok.value.toInt();
      if (p.size() == 1 && p[0].is("MAX")) return -1;
      return std::nullopt;
    };
    if (!parts.empty()) {
      t.length = num(parts[0]);
      t.precision = t.length;
    }
    if (parts.size() > 1) t.scale = num(parts[1]);
    ++i;
  }
  if (t.name.isEmpty() || i != s.size()) Fail(QStringLiteral("Incorrect syntax in the data type of CONVERT/CAST."));
  if (t.name == QLatin1StringView("DOUBLE PRECISION")) t.name = QStringLiteral("FLOAT");
  return t;
}

bool IsTextType(const QString& n) {
  return n == QLatin1StringView("VARCHAR") || n == QLatin1StringView("NVARCHAR") || n == QLatin1StringView("CHAR") ||
         n == QLatin1StringView("NCHAR") || n == QLatin1StringView("TEXT") || n == QLatin1StringView("NTEXT") ||
         n == QLatin1StringView("SYSNAME") || n == QLatin1StringView("CHARACTER") ||
         n == QLatin1StringView("CHARACTER VARYING") || n == QLatin1StringView("CHAR VARYING");
}

bool IsDateType(const QString& n) {
  return n == QLatin1StringView("DATETIME") || n == QLatin1StringView("SMALLDATETIME") ||
         n == QLatin1StringView("DATETIME2") || n == QLatin1StringView("DATE") || n == QLatin1StringView("TIME") ||
         n == QLatin1StringView("DATETIMEOFFSET");
}

// An empty result means the type is not an integer, and ConvertToValue tests for that. TINYINT
// shares SMALLINT because PostgreSQL has no one-byte integer.
QString IntegerType(const QString& n) {
  if (n == QLatin1StringView("INT") || n == QLatin1StringView("INTEGER")) return QStringLiteral("INTEGER");
  if (n == QLatin1StringView("BIGINT")) return QStringLiteral("BIGINT");
  if (n == QLatin1StringView("SMALLINT") || n == QLatin1StringView("TINYINT")) return QStringLiteral("SMALLINT");
  return {};
}

}  // namespace

// Maps the spellings of a date part to the one name that DatePart, DateAdd and DateDiff compare
// with; a spelling missing here gives an empty text, which DateFunction reports. The short forms
// are easy to confuse: m is month but n and mi are minute, and y is the day of the year, not the
// year. The part is taken from the tokens as written, since read as an expression it would look
// like a column.
QString DatePartName(const Seq& raw) {
  if (raw.size() != 1 || !(raw[0].isWord() || raw[0].isLeaf(Tok::Quoted) || raw[0].isLeaf(Tok::String))) return {};
  const QString p = raw[0].tok.value.toLower();
  static const std::pair<const char*, const char*> names[] = {
      {"year", "year"},     {"yy", "year"},        {"yyyy", "year"},     {"quarter", "quarter"},
      {"qq", "quarter"},    {"q", "quarter"},      {"month", "month"},   {"mm", "month"},
      {"m", "month"},       {"dayofyear", "dayofyear"}, {"dy", "dayofyear"}, {"y", "dayofyear"},
      {"day", "day"},       {"dd", "day"},         {"d", "day"},         {"week", "week"},
      {"wk", "week"},       {"ww", "week"},        {"weekday", "weekday"}, {"dw", "weekday"},
      {"w", "weekday"},     {"hour", "hour"},      {"hh", "hour"},       {"minute", "minute"},
      {"mi", "minute"},     {"n", "minute"},       {"second", "second"}, {"ss", "second"},
      {"s", "second"},      {"millisecond", "millisecond"}, {"ms", "millisecond"}};
  for (const auto& [k, v] : names)
    if (p == QLatin1StringView(k)) return QString::fromLatin1(v);
  return {};
}

// Every branch yields a whole number, as DATEPART does. SQLite's strftime gives text such as 05,
// so it is cast to INTEGER; weekday runs from 1 for Sunday to 7 for Saturday, because both engines
// count Sunday as 0. Quarter relies on integer division: December gives (12 + 2) / 3 = 4 and
// January (1 + 2) / 3 = 1.
Expr Translator::DatePart(const QString& part, const Expr& d) {
  const Seq x = Bare(d.seq);
  if (!pg()) {
    auto f = [&](const char* fmt) {
      return Cat(T(QStringLiteral("CAST(strftime('%1', ").arg(QLatin1StringView(fmt))), x, T(QStringLiteral(") AS INTEGER)")));
    };
    if (part == QLatin1StringView("year")) return Wrap(f("%Y"), Type::Numeric);
    if (part == QLatin1StringView("month")) return Wrap(f("%m"), Type::Numeric);
    if (part == QLatin1StringView("day")) return Wrap(f("%d"), Type::Numeric);
    if (part == QLatin1StringView("dayofyear")) return Wrap(f("%j"), Type::Numeric);
    if (part == QLatin1StringView("hour")) return Wrap(f("%H"), Type::Numeric);
    if (part == QLatin1StringView("minute")) return Wrap(f("%M"), Type::Numeric);
    if (part == QLatin1StringView("second")) return Wrap(f("%S"), Type::Numeric);
    if (part == QLatin1StringView("quarter"))
      return Wrap(Cat(T(QStringLiteral("((")), f("%m"), T(QStringLiteral(" + 2) / 3)"))), Type::Numeric);
    if (part == QLatin1StringView("weekday"))
      return Wrap(Cat(T(QStringLiteral("(")), f("%w"), T(QStringLiteral(" + 1)"))), Type::Numeric);
    // Week 1 starts on 1 January and a new week on each Sunday. The weekday of 1 January shifts
    // the day of the year: 2024 began on a Monday (1), so Saturday the 6th gives (6 + 1 - 1) / 7 +
    // 1 = 1 and Sunday the 7th gives (7 + 1 - 1) / 7 + 1 = 2.
    if (part == QLatin1StringView("week"))
      return Wrap(Cat(T(QStringLiteral("((")), f("%j"), T(QStringLiteral(" + CAST(strftime('%w', date(")), x,
                       T(QStringLiteral(", 'start of year')) AS INTEGER) - 1) / 7 + 1)"))),
                  Type::Numeric);
    // The %f format writes seconds with three decimals, as in 07.250; the text from position 4 is
    // the 250.
    if (part == QLatin1StringView("millisecond"))
      return Wrap(Cat(T(QStringLiteral("CAST(substr(strftime('%f', ")), x, T(QStringLiteral("), 4) AS INTEGER)"))),
                  Type::Numeric);
  } else {
    // The cast lets EXTRACT take a date written as text as well as a date or timestamp column.
    const Seq ts = Cat(T(QStringLiteral("CAST(")), x, T(QStringLiteral(" AS TIMESTAMP)")));
    auto f = [&](const char* field) {
      // FLOOR comes before the cast because PostgreSQL rounds when casting to INTEGER: second 59.9
      // would otherwise come out as 60.
      return Cat(T(QStringLiteral("CAST(FLOOR(EXTRACT(%1 FROM ").arg(QLatin1StringView(field))), ts,
                  T(QStringLiteral(")) AS INTEGER)")));
    };
    if (part == QLatin1StringView("year")) return Wrap(f("YEAR"), Type::Numeric);
    if (part == QLatin1StringView("quarter")) return Wrap(f("QUARTER"), Type::Numeric);
    if (part == QLatin1StringView("month")) return Wrap(f("MONTH"), Type::Numeric);
    if (part == QLatin1StringView("day")) return Wrap(f("DAY"), Type::Numeric);
    if (part == QLatin1StringView("dayofyear")) return Wrap(f("DOY"), Type::Numeric);
    if (part == QLatin1StringView("hour")) return Wrap(f("HOUR"), Type::Numeric);
    if (part == QLatin1StringView("minute")) return Wrap(f("MINUTE"), Type::Numeric);
    if (part == QLatin1StringView("second")) return Wrap(f("SECOND"), Type::Numeric);
    if (part == QLatin1StringView("weekday"))
      return Wrap(Cat(T(QStringLiteral("(")), f("DOW"), T(QStringLiteral(" + 1)"))), Type::Numeric);
    if (part == QLatin1StringView("week"))
      return Wrap(Cat(T(QStringLiteral("CAST(FLOOR((EXTRACT(DOY FROM ")), ts,
                       T(QStringLiteral(") + EXTRACT(DOW FROM DATE_TRUNC('year', ")), ts,
                       T(QStringLiteral(")) - 1) / 7) + 1 AS INTEGER)"))),
                  Type::Numeric);
    // PostgreSQL counts the whole seconds into MILLISECONDS, so 7.25 seconds gives 7250; the
    // remainder by 1000 leaves 250.
    if (part == QLatin1StringView("millisecond"))
      return Wrap(Cat(T(QStringLiteral("(CAST(FLOOR(EXTRACT(MILLISECONDS FROM ")), ts,
                       T(QStringLiteral(")) AS INTEGER) % 1000)"))),
                  Type::Numeric);
  }
  Fail(QStringLiteral("Unknown date part '%1'.").arg(part));
}

// Reduces each date part to days, months, hours, minutes or seconds with a factor, so two weeks
// become 14 days and one quarter 3 months. A literal count is multiplied here and written as a
// finished number, while any other expression is multiplied by the engine. Parts without a unit
// below, such as millisecond, are an error.
Expr Translator::DateAdd(const QString& part, const Expr& n, const Expr& d) {
  const Seq x = Bare(d.seq);
  const std::optional<long long> lit = IntLiteral(Bare(n.seq));
  // Gives the count as SQL text in the chosen unit. A count that is not a literal loses its
  // decimals first, as on SQL Server: 1.9 days moves one day. PostgreSQL needs the TRUNC for this,
  // because its cast to INTEGER rounds, while SQLite's cast already cuts.
  auto count = [&](int factor) -> Seq {
    Seq k;
    if (lit) {
      k = T(QString::number(*lit * factor));
    } else {
      k = pg() ? Cat(T(QStringLiteral("CAST(TRUNC(CAST(")), Bare(n.seq), T(QStringLiteral(" AS NUMERIC)) AS INTEGER)")))
               : Cat(T(QStringLiteral("CAST(")), Bare(n.seq), T(QStringLiteral(" AS INTEGER)")));
      // The parentheses keep the product whole in front of what the callers append, the ||
      // operator in SQLite or the multiplication by an interval in PostgreSQL. Without them ||
      // would bind to the factor alone, as it ranks above the multiplication.
      if (factor != 1) k = Cat(T(QStringLiteral("(")), k, T(QStringLiteral(" * %1)").arg(factor)));
    }
    return k;
  };
  QString unit;
  int factor = 1;
  if (part == QLatin1StringView("day") || part == QLatin1StringView("dayofyear") || part == QLatin1StringView("weekday")) {
    unit = QStringLiteral("day");
  } else if (part == QLatin1StringView("week")) {
    unit = QStringLiteral("day");
    factor = 7;
  } else if (part == QLatin1StringView("hour") || part == QLatin1StringView("minute") || part == QLatin1StringView("second")) {
    unit = part;
  } else if (part == QLatin1StringView("month")) {
    unit = QStringLiteral("month");
  } else if (part == QLatin1StringView("quarter")) {
    unit = QStringLiteral("month");
    factor = 3;
  } else if (part == QLatin1StringView("year")) {
    // A year is moved as 12 months so that it passes through the month-end correction below. From
    // 2024-02-29 SQLite arrives at 2025-03-01, and the correction brings it back to 2025-02-28.
    unit = QStringLiteral("month");
    factor = 12;
  } else {
    Fail(QStringLiteral("DATEADD with '%1' is not supported on this database engine.").arg(part));
  }
  if (pg()) {
    // PostgreSQL itself stops at the month's last day when it adds months to a timestamp, so this
    // branch needs no correction.
    return Wrap(Cat(T(QStringLiteral("(CAST(")), x, T(QStringLiteral(" AS TIMESTAMP) + ")), count(factor),
                     T(QStringLiteral(" * INTERVAL '1 %1')").arg(unit))),
                Type::Date);
  }
  // SQLite takes the shift as a text modifier: two weeks become '14 days' and minus one quarter
  // '-3 months'. A count that is computed is joined to its unit by the engine when the statement
  // runs.
  const Seq modifier = lit ? T(QuoteString(QStringLiteral("%1 %2s").arg(*lit * factor).arg(unit)))
                           : Cat(count(factor), T(QStringLiteral(" || ' %1s'").arg(unit)));
  const Seq moved = Cat(T(QStringLiteral("datetime(")), x, T(QStringLiteral(", ")), modifier, T(QStringLiteral(")")));
  // Only a shift by months can overshoot. Traced for 2024-01-31 plus one month: SQLite gives
  // 2024-03-02, whose day 02 differs from 31, so the first of March less one day gives 2024-02-29
  // and the original time is put back. The date expression is repeated in the text, so the engine
  // may evaluate it several times.
  if (unit != QLatin1StringView("month")) return Wrap(moved, Type::Date);
  // SQL Server keeps the day of the month, or takes the month's last day when it has fewer days;
  // SQLite carries the surplus into the next month: step back to the last day then.
  return Wrap(Cat(T(QStringLiteral("(CASE WHEN strftime('%d', ")), moved, T(QStringLiteral(") = strftime('%d', ")), x,
                   T(QStringLiteral(") THEN ")), moved, T(QStringLiteral(" ELSE datetime(date(")), moved,
                   T(QStringLiteral(", 'start of month', '-1 day') || ' ' || time(")), x, T(QStringLiteral(")) END)"))),
              Type::Date);
}

// Counts how many boundaries of the part lie between a and b, not the time elapsed, and is
// negative when b is earlier. Both values are first reduced to the part and then subtracted: from
// 2023-12-31 to 2024-01-01 is one day, one month, one quarter and one year. Parts not handled for
// the engine, such as millisecond, fail at the end.
Expr Translator::DateDiff(const QString& part, const Expr& a, const Expr& b) {
  const Seq x = Bare(a.seq), y = Bare(b.seq);
  if (!pg()) {
    // Numbers the months continuously as year times 12 plus month. The text it returns leaves its
    // first parenthesis open, and the month branch closes it after each use; changing one without
    // the other unbalances the SQL.
    auto ym = [&](const Seq& v, const char* monthExpr) {
      return Cat(T(QStringLiteral("(CAST(strftime('%Y', ")), v, T(QStringLiteral(") AS INTEGER) * %1 + ").arg(QLatin1StringView(monthExpr))),
                  T(QStringLiteral("CAST(strftime('%m', ")), v, T(QStringLiteral(") AS INTEGER)")));
    };
    if (part == QLatin1StringView("day") || part == QLatin1StringView("dayofyear") || part == QLatin1StringView("weekday"))
      return Wrap(Cat(T(QStringLiteral("CAST(julianday(date(")), y, T(QStringLiteral(")) - julianday(date(")), x,
                       T(QStringLiteral(")) AS INTEGER)"))),
                  Type::Numeric);
    if (part == QLatin1StringView("week")) {
      // Weeks end on Saturday night, counted from a Sunday long past.
      auto w = [&](const Seq& v) {
        // 1900-01-07 was a Sunday, so the quotient grows by one at each Sunday. A Saturday and the
        // Sunday after it are one week apart, although only one day lies between them.
        return Cat(T(QStringLiteral("CAST((julianday(date(")), v, T(QStringLiteral(")) - julianday('1900-01-07')) / 7 AS INTEGER)")));
      };
      return Wrap(Cat(T(QStringLiteral("(")), w(y), T(QStringLiteral(" - ")), w(x), T(QStringLiteral(")"))), Type::Numeric);
    }
    if (part == QLatin1StringView("month"))
      return Wrap(Cat(T(QStringLiteral("(")), ym(y, "12"), T(QStringLiteral(") - ")), ym(x, "12"), T(QStringLiteral("))"))),
                  Type::Numeric);
    if (part == QLatin1StringView("quarter")) {
      auto q = [&](const Seq& v) {
        // The quarter counts from 0 here by integer division: December 2023 gives 2023 * 4 + 3 =
        // 8095 and January 2024 gives 2024 * 4 + 0 = 8096, a difference of one.
        return Cat(T(QStringLiteral("(CAST(strftime('%Y', ")), v, T(QStringLiteral(") AS INTEGER) * 4 + (CAST(strftime('%m', ")), v,
                    T(QStringLiteral(") AS INTEGER) - 1) / 3)")));
      };
      return Wrap(Cat(T(QStringLiteral("(")), q(y), T(QStringLiteral(" - ")), q(x), T(QStringLiteral(")"))), Type::Numeric);
    }
    if (part == QLatin1StringView("year"))
      return Wrap(Cat(T(QStringLiteral("(CAST(strftime('%Y', ")), y, T(QStringLiteral(") AS INTEGER) - CAST(strftime('%Y', ")), x,
                       T(QStringLiteral(") AS INTEGER))"))),
                  Type::Numeric);
    // Hour, minute and second share one calculation, and fmt stays null for any other part. The
    // format writes zeros for whatever is smaller than the part, and perDay turns a difference in
    // days into the part's own unit.
    const char* fmt = nullptr;
    int perDay = 0;
    if (part == QLatin1StringView("hour")) fmt = "%Y-%m-%d %H:00:00", perDay = 24;
    if (part == QLatin1StringView("minute")) fmt = "%Y-%m-%d %H:%M:00", perDay = 1440;
    if (part == QLatin1StringView("second")) fmt = "%Y-%m-%d %H:%M:%S", perDay = 86400;
    if (fmt) {
      auto j = [&](const Seq& v) {
        return Cat(T(QStringLiteral("julianday(strftime('%1', ").arg(QLatin1StringView(fmt))), v, T(QStringLiteral("))")));
      };
      // Julian days are floating-point numbers, so one hour may come back as slightly less than 1
      // after the multiplication by 24; ROUND has to come before the cast, which would cut it to
      // 0. With both ends cut to the hour, 10:59 to 11:01 counts as 1.
      return Wrap(Cat(T(QStringLiteral("CAST(ROUND((")), j(y), T(QStringLiteral(" - ")), j(x),
                       T(QStringLiteral(") * %1) AS INTEGER)").arg(perDay))),
                  Type::Numeric);
    }
  } else {
    auto ts = [&](const Seq& v) { return Cat(T(QStringLiteral("CAST(")), v, T(QStringLiteral(" AS TIMESTAMP)"))); };
    auto dt = [&](const Seq& v) { return Cat(T(QStringLiteral("CAST(")), v, T(QStringLiteral(" AS DATE)"))); };
    auto ex = [&](const char* field, const Seq& v) {
      return Cat(T(QStringLiteral("EXTRACT(%1 FROM ").arg(QLatin1StringView(field))), ts(v), T(QStringLiteral(")")));
    };
    // Subtracting two DATE values gives a whole number of days in PostgreSQL; with timestamps the
    // result would be an interval.
    if (part == QLatin1StringView("day") || part == QLatin1StringView("dayofyear") || part == QLatin1StringView("weekday"))
      return Wrap(Cat(T(QStringLiteral("(")), dt(y), T(QStringLiteral(" - ")), dt(x), T(QStringLiteral(")"))), Type::Numeric);
    if (part == QLatin1StringView("week")) {
      auto w = [&](const Seq& v) {
        // Dividing by 7.0 keeps the fraction for FLOOR, so weeks before the starting Sunday also
        // fall on the right side: six days before it gives -1, where integer division would give
        // 0.
        return Cat(T(QStringLiteral("FLOOR((")), dt(v), T(QStringLiteral(" - DATE '1900-01-07') / 7.0)")));
      };
      return Wrap(Cat(T(QStringLiteral("CAST(")), w(y), T(QStringLiteral(" - ")), w(x), T(QStringLiteral(" AS INTEGER)"))),
                  Type::Numeric);
    }
    if (part == QLatin1StringView("month") || part == QLatin1StringView("quarter")) {
      const bool q = part == QLatin1StringView("quarter");
      // The quarter counts from 1 here and the month likewise; the offset is the same in both
      // operands and cancels in the subtraction.
      auto m = [&](const Seq& v) {
        return q ? Cat(T(QStringLiteral("(")), ex("YEAR", v), T(QStringLiteral(" * 4 + ")), ex("QUARTER", v), T(QStringLiteral(")")))
                 : Cat(T(QStringLiteral("(")), ex("YEAR", v), T(QStringLiteral(" * 12 + ")), ex("MONTH", v), T(QStringLiteral(")")));
      };
      return Wrap(Cat(T(QStringLiteral("CAST(")), m(y), T(QStringLiteral(" - ")), m(x), T(QStringLiteral(" AS INTEGER)"))),
                  Type::Numeric);
    }
    if (part == QLatin1StringView("year"))
      return Wrap(Cat(T(QStringLiteral("CAST(")), ex("YEAR", y), T(QStringLiteral(" - ")), ex("YEAR", x), T(QStringLiteral(" AS INTEGER)"))),
                  Type::Numeric);
    const char* unit = nullptr;
    int seconds = 0;
    if (part == QLatin1StringView("hour")) unit = "hour", seconds = 3600;
    if (part == QLatin1StringView("minute")) unit = "minute", seconds = 60;
    if (part == QLatin1StringView("second")) unit = "second", seconds = 1;
    if (unit) {
      auto tr = [&](const Seq& v) {
        return Cat(T(QStringLiteral("DATE_TRUNC('%1', ").arg(QLatin1StringView(unit))), ts(v), T(QStringLiteral(")")));
      };
      // Both ends are truncated to the unit first, so the difference in seconds is a multiple of
      // the divisor: 10:59 to 11:01 by hours is 3600 / 3600 = 1.
      return Wrap(Cat(T(QStringLiteral("CAST(EXTRACT(EPOCH FROM ")), tr(y), T(QStringLiteral(" - ")), tr(x),
                       T(QStringLiteral(") / %1 AS INTEGER)").arg(seconds))),
                  Type::Numeric);
    }
  }
  Fail(QStringLiteral("DATEDIFF with '%1' is not supported on this database engine.").arg(part));
}

// CAST/CONVERT in three steps by the target: a text, a date, or a number or other value.
std::optional<Expr> Translator::Convert(const Seq& typeSeq, Expr value, std::optional<int> style, const Seq& rawValue) {
  const CastType type = ReadType(Bare(typeSeq));
  // This is a working copy. The keepLiteral mark set below goes on the copy, which the text
  // conversion writes out, and value.seq stays as it was read.
  Seq v = Bare(value.seq);
  // A text converted to a text stays as written, date-shaped or not.
  if (value.literal && IsTextType(type.name) && !v.empty()) v.front().keepLiteral = true;
  // Style 0 is the default, and for a number the styles up to 3 are number formats. Were the style
  // kept, converting a price with style 1 would find the mm/dd/yy entry of the date table and
  // treat the price as a date.
  if (style && (*style == 0 || (value.type == Type::Numeric && *style <= 3))) style.reset();  // number styles
  if (IsTextType(type.name)) {
    // MAX arrives as -1 and a missing length as nullopt; both become 0, for which ConvertToText
    // neither cuts nor names a length.
    const int len = type.length && *type.length > 0 ? *type.length : 0;  // 0: no length given
    return ConvertToText(type.name, len, value, v, style);
  }
  if (IsDateType(type.name)) return ConvertToDate(type.name, value, v, style, rawValue);
  return ConvertToValue(type.name, type.precision, type.scale, v);
}

// Tries three ways in order: a style means the value is a date to be formatted, a value of known
// exact or floating type gets SQL Server's spelling of numbers, and anything else takes the
// engine's plain cast to text. A length cuts the result in each of them.
Expr Translator::ConvertToText(const QString& n, int len, const Expr& value, const Seq& v, std::optional<int> style) {
  const bool fixed = n == QLatin1StringView("CHAR") || n == QLatin1StringView("NCHAR") || n == QLatin1StringView("CHARACTER");
  if (style) {
    const DateStyle* ds = FindStyle(*style);
    if (!ds) Fail(QStringLiteral("CONVERT style %1 is not supported on this database engine.").arg(*style));
    Seq r = pg() ? Cat(T(QStringLiteral("TO_CHAR(CAST(")), v, T(QStringLiteral(" AS TIMESTAMP), '%1')").arg(QLatin1StringView(ds->pg))))
                 : Cat(T(QStringLiteral("strftime('%1', ").arg(QLatin1StringView(ds->sqlite))), v, T(QStringLiteral(")")));
    // Short lengths are a common way to take part of a date: length 5 with style 108 leaves hours
    // and minutes, and length 7 with style 120 leaves year and month. When the length covers the
    // whole width, the call is left out.
    if (len && len < ds->width) r = Call(QStringLiteral("SUBSTR"), {r, T(QStringLiteral("1")), T(QString::number(len))});
    return Wrap(r, Type::Text);
  }
  // A number as SQL Server writes it: money with two decimals, a decimal with its scale, a
  // float in at most six digits.
  const SqlType from = value.st;
  // Stays empty when the source type is not known to be exact or floating; the code below takes
  // that as the sign to use the plain cast.
  Seq number;
  if (from.isExact() || from.kind == SqlType::Float || from.kind == SqlType::Real) {
    // Money carries a scale of 4 in arithmetic but is written with two decimals, so 12.5 becomes
    // 12.50. Only a true decimal uses its own scale.
    const int decimals = from.kind == SqlType::Decimal ? from.scale : 2;
    if (from.kind == SqlType::Float || from.kind == SqlType::Real)
      number = Call(pg() ? QStringLiteral("qx_float_text") : QStringLiteral("qx_floattext"), {v});
    else if (pg())
      number = Cat(T(QStringLiteral("CAST(CAST(")), v, T(QStringLiteral(" AS NUMERIC(38,%1)) AS TEXT)").arg(decimals)));
    else
      number = Call(QStringLiteral("qx_dectext"), {v, T(QString::number(decimals))});
  }
  if (pg()) {
    QString target = QStringLiteral("TEXT");
    // PostgreSQL cuts a text to the length when it is cast explicitly to VARCHAR(n) or CHAR(n), so
    // this branch needs no SUBSTR.
    if (len) target = QStringLiteral("%1(%2)").arg(fixed ? QStringLiteral("CHAR") : QStringLiteral("VARCHAR")).arg(len);
    if (!number.empty()) {
      if (!len) return Wrap(number, Type::Text);
      return Wrap(Cat(T(QStringLiteral("CAST(")), number, T(QStringLiteral(" AS %1)").arg(target))), Type::Text);
    }
    return Wrap(Cat(T(QStringLiteral("CAST(")), v, T(QStringLiteral(" AS %1)").arg(target))), Type::Text);
  }
  if (!number.empty()) {
    if (len) number = Call(QStringLiteral("SUBSTR"), {number, T(QStringLiteral("1")), T(QString::number(len))});
    return Wrap(number, Type::Text);
  }
  Seq r = Cat(T(QStringLiteral("CAST(")), v, T(QStringLiteral(" AS TEXT)")));
  // SQLite does not enforce a length in a type name, so the cut has to be written out.
  if (len) r = Call(QStringLiteral("SUBSTR"), {r, T(QStringLiteral("1")), T(QString::number(len))});
  return Wrap(r, Type::Text);
}

// A literal that can be parsed is settled during translation, a value already known as a date only
// loses the part not wanted, and any other value is parsed by the engine when the statement runs.
// The order matters: a literal must be read with the style before it could pass as a date already.
Expr Translator::ConvertToDate(const QString& n, const Expr& value, const Seq& v, std::optional<int> style,
                               const Seq& rawValue) {
  const bool dateOnly = n == QLatin1StringView("DATE");
  const bool timeOnly = n == QLatin1StringView("TIME");
  // Looks at the value as written, because the translated expression may no longer hold the
  // original text. A literal that ParseDateText cannot read falls through to the parsing in the
  // engine.
  if (const Node* lit = StringLiteral(rawValue)) {
    const QString iso = ParseDateText(lit->tok.value, style);
    if (!iso.isEmpty()) {
      QString text = iso;
      // The cuts rely on the form yyyy-mm-dd, one separator, then the time: 10 characters of date
      // and the time from index 11. SQLite compares dates as texts, so a date alone keeps a
      // midnight time there; without it, it would not equal what datetime() gives for the same
      // day.
      if (dateOnly) text = iso.left(10) + QStringLiteral(" 00:00:00");
      if (timeOnly) text = iso.mid(11);
      if (pg()) {
        return Wrap(T(QStringLiteral("CAST(%1 AS %2)")
                          .arg(QuoteString(dateOnly ? iso.left(10) : text),
                               dateOnly ? QStringLiteral("DATE") : timeOnly ? QStringLiteral("TIME") : QStringLiteral("TIMESTAMP"))),
                    Type::Date);
      }
      return Wrap(T(QuoteString(text)), Type::Date);
    }
  }
  if (value.type == Type::Date) {
    // Already a date: only the part asked for.
    if (pg()) {
      const QString target = dateOnly ? QStringLiteral("DATE") : timeOnly ? QStringLiteral("TIME") : QStringLiteral("TIMESTAMP");
      return Wrap(Cat(T(QStringLiteral("CAST(")), v, T(QStringLiteral(" AS %1)").arg(target))), Type::Date);
    }
    // Start of day keeps the full form with a midnight time, as the literals above have, so that
    // the two compare equal as texts.
    if (dateOnly) return Wrap(Cat(T(QStringLiteral("datetime(")), v, T(QStringLiteral(", 'start of day')"))), Type::Date);
    if (timeOnly) return Wrap(Cat(T(QStringLiteral("time(")), v, T(QStringLiteral(")"))), Type::Date);
    return Wrap(value.seq, Type::Date);
  }
  // Without a style the day comes first, so 05/04/2024 is the fifth of April.
  const int s = style.value_or(103);
  const bool monthFirst = s == 1 || s == 101 || s == 10 || s == 110;
  const bool dayFirst = s == 3 || s == 103 || s == 4 || s == 104 || s == 5 || s == 105;
  // Tests the optional style rather than s, which by now reads 103 for a missing one. A value
  // without a style may thus be either day first or eight plain digits.
  const bool compact = s == 112 || s == 12 || !style;
  Seq parsed;
  if (!pg()) {
    Seq slash;
    if (monthFirst || dayFirst) {
      const QString dd = monthFirst ? QStringLiteral("4") : QStringLiteral("1");
      const QString mm = monthFirst ? QStringLiteral("1") : QStringLiteral("4");
      // Rearranges the text into ISO order by position: the year from 7, month and day from 4 and
      // 1 or the reverse, and from 11 whatever follows. Day first, 31/12/2024 10:30 becomes
      // 2024-12-31 10:30. The trailing star of the pattern admits that time.
      slash = Cat(T(QStringLiteral("WHEN ")), v, T(QStringLiteral(" GLOB '[0-9][0-9][/.-][0-9][0-9][/.-][0-9][0-9][0-9][0-9]*' THEN datetime(substr(")), v,
                   T(QStringLiteral(", 7, 4) || '-' || substr(")), v, T(QStringLiteral(", %1, 2) || '-' || substr(").arg(mm)), v,
                   T(QStringLiteral(", %1, 2) || substr(").arg(dd)), v, T(QStringLiteral(", 11)) ")));
    }
    Seq digits;
    if (compact) {
      // Reads exactly eight digits, so 20240531 becomes 2024-05-31. Without this branch datetime()
      // would take a bare number for a Julian day.
      digits = Cat(T(QStringLiteral("WHEN ")), v, T(QStringLiteral(" GLOB '[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]' THEN datetime(substr(")), v,
                    T(QStringLiteral(", 1, 4) || '-' || substr(")), v, T(QStringLiteral(", 5, 2) || '-' || substr(")), v,
                    T(QStringLiteral(", 7, 2)) ")));
    }
    if (slash.empty() && digits.empty()) {
      parsed = Cat(T(QStringLiteral("datetime(")), v, T(QStringLiteral(")")));
    } else {
      // The value is tested when the statement runs, since a column may mix several forms; a form
      // not matched goes to datetime() unchanged, which gives NULL for a text it cannot read.
      parsed = Cat(T(QStringLiteral("(CASE ")), slash, digits, T(QStringLiteral("ELSE datetime(")), v, T(QStringLiteral(") END)")));
    }
    if (dateOnly) parsed = Cat(T(QStringLiteral("datetime(")), parsed, T(QStringLiteral(", 'start of day')")));
    if (timeOnly) parsed = Cat(T(QStringLiteral("time(")), parsed, T(QStringLiteral(")")));
    return Wrap(parsed, Type::Date);
  }
  const QString target = dateOnly ? QStringLiteral("DATE") : timeOnly ? QStringLiteral("TIME") : QStringLiteral("TIMESTAMP");
  if (monthFirst || dayFirst) {
    // Cast to text first, because the pattern match and SUBSTR work on texts while the value's
    // type may be something else or unknown.
    const Seq text = Cat(T(QStringLiteral("CAST(")), v, T(QStringLiteral(" AS TEXT)")));
    const QString dd = monthFirst ? QStringLiteral("4") : QStringLiteral("1");
    const QString mm = monthFirst ? QStringLiteral("1") : QStringLiteral("4");
    // The pattern match runs under the C collation, as PostgreSQL refuses regular expressions on a
    // case-insensitive collation such as the text columns have. The pattern is open at its end so
    // that a time may follow, and SUBSTR from 11 carries that time over. Texts of another form go
    // to the plain cast, which raises an error when it cannot read them.
    parsed = Cat(T(QStringLiteral("(CASE WHEN ")), text,
                  T(QStringLiteral(" COLLATE \"C\" ~ '^[0-9]{2}[/.-][0-9]{2}[/.-][0-9]{4}' THEN CAST(SUBSTR(")), text,
                  T(QStringLiteral(", 7, 4) || '-' || SUBSTR(")), text, T(QStringLiteral(", %1, 2) || '-' || SUBSTR(").arg(mm)), text,
                  T(QStringLiteral(", %1, 2) || SUBSTR(").arg(dd)), text, T(QStringLiteral(", 11) AS %1) ELSE CAST(").arg(target)), v,
                  T(QStringLiteral(" AS %1) END)").arg(target)));
  } else {
    parsed = Cat(T(QStringLiteral("CAST(")), v, T(QStringLiteral(" AS %1)").arg(target)));
  }
  return Wrap(parsed, Type::Date);
}

// Picks the engine's cast by the type name and gives the result its SQL Server type where one
// applies, so that later arithmetic and the result columns follow it. Names no branch knows are an
// error.
Expr Translator::ConvertToValue(const QString& n, std::optional<int> precision, std::optional<int> scale, const Seq& v) {
  const QString integer = IntegerType(n);
  const SqlType target = SqlType::FromDeclared(n + (precision ? QStringLiteral("(%1,%2)").arg(*precision).arg(scale.value_or(0)) : QString()));
  if (!integer.isEmpty()) {
    // SQLite's cast to an integer already cuts the decimals, and a whole literal has none, so both
    // take the plain cast.
    if (!pg() || IntLiteral(v)) {
      return Typed(Cat(T(QStringLiteral("CAST(")), v, T(QStringLiteral(" AS %1)").arg(integer))), target);
    }
    // SQL Server drops the decimals; PostgreSQL would round them.
    return Typed(Cat(T(QStringLiteral("CAST(TRUNC(CAST(")), v, T(QStringLiteral(" AS NUMERIC)) AS %1)").arg(integer))),
                 target);
  }
  if (n == QLatin1StringView("DECIMAL") || n == QLatin1StringView("NUMERIC") || n == QLatin1StringView("DEC") ||
      n == QLatin1StringView("MONEY") || n == QLatin1StringView("SMALLMONEY")) {
    const bool money = n.endsWith(QLatin1StringView("MONEY"));
    // Money types have a fixed precision and scale. A decimal written without them is
    // DECIMAL(18,0), as on SQL Server, so converting 2.7 to it gives 3.
    const int p = money ? (n == QLatin1StringView("SMALLMONEY") ? 10 : 19) : precision.value_or(18);
    const int s = money ? 4 : scale.value_or(0);
    const SqlType t = money ? target : SqlType{SqlType::Decimal, p, s};
    if (pg())
      return Typed(Cat(T(QStringLiteral("CAST(")), v, T(QStringLiteral(" AS NUMERIC(%1,%2))").arg(p).arg(s))), t);
    // The driver's exact rounding (half away from zero) to the scale.
    return Typed(Call(QStringLiteral("qx_dec"), {v, T(QString::number(s))}), t);
  }
  if (n == QLatin1StringView("FLOAT") || n == QLatin1StringView("REAL")) {
    // SQL Server stores a float of up to 24 bits of precision in single precision, so FLOAT(24) is
    // treated as REAL and FLOAT without a number as double.
    const bool single = n == QLatin1StringView("REAL") || (precision && *precision <= 24);
    const QString engineType = !pg() ? QStringLiteral("REAL") : single ? QStringLiteral("REAL") : QStringLiteral("DOUBLE PRECISION");
    return Typed(Cat(T(QStringLiteral("CAST(")), v, T(QStringLiteral(" AS %1)").arg(engineType))),
                 SqlType{single ? SqlType::Real : SqlType::Float});
  }
  if (n == QLatin1StringView("BIT")) {
    const Seq test = pg() ? Cat(T(QStringLiteral("CAST(")), v, T(QStringLiteral(" AS NUMERIC)"))) : v;
    // NULL is tested first because NULL <> 0 is not true and would end in the ELSE as 0. Any other
    // nonzero value becomes 1, so 5 converts to 1.
    return Wrap(Cat(T(QStringLiteral("(CASE WHEN ")), v, T(QStringLiteral(" IS NULL THEN NULL WHEN ")), test,
                     T(QStringLiteral(" <> 0 THEN 1 ELSE 0 END)"))),
                Type::Numeric);
  }
  if (n == QLatin1StringView("UNIQUEIDENTIFIER"))
    return Wrap(Cat(T(QStringLiteral("CAST(")), v, T(pg() ? QStringLiteral(" AS UUID)") : QStringLiteral(" AS TEXT)"))), Type::Unknown);
  if (n == QLatin1StringView("VARBINARY") || n == QLatin1StringView("BINARY") || n == QLatin1StringView("IMAGE"))
    return Wrap(Cat(T(QStringLiteral("CAST(")), v, T(pg() ? QStringLiteral(" AS BYTEA)") : QStringLiteral(" AS BLOB)"))), Type::Unknown);
  Fail(QStringLiteral("Data type %1 is not supported in CONVERT/CAST on this database engine.").arg(n));
}

// One call as the function translators see it: its name (upper case), its arguments as written
// and as read.
struct FunctionCall {
  // All three are references, so the object must not outlive the call to Function that creates it.
  // The arguments are not const because the date functions and ISNULL adapt them to their context
  // in place.
  const QString& f;
  const std::vector<Seq>& raw;
  std::vector<Expr>& args;
  // Initialised from args, so it has to stay declared after it. It is counted once; the
  // translators change arguments but do not add or remove them.
  size_t argc = args.size();

  // Reads the argument afresh each time and does not check the index. Call it after need() or
  // another test of argc, and after ByContext, or the text from before the adaptation is used.
  Seq a(size_t k) const { return Bare(args[k].seq); }
  bool is(const char* name) const { return f == QLatin1StringView(name); }
  void need(size_t lo, size_t hi) const {
    if (argc < lo || argc > hi)
      Fail(QStringLiteral("The %1 function requires %2 argument(s).").arg(f).arg(lo == hi ? QString::number(lo)
                                                                              : QStringLiteral("%1 to %2").arg(lo).arg(hi)));
  }
};

// ISNULL, COALESCE, NULLIF, IIF: the result takes its type from the arguments as on SQL Server.
std::optional<Expr> Translator::NullFunction(FunctionCall& c) {
  if (c.is("ISNULL")) {
    c.need(2, 2);
    // The type of the first argument: the replacement converts to it (ISNULL(text, 0) is '0').
    ByContext(c.args[1], c.args[0]);
    // An unknown or NULL first argument has no type to impose, so the second one supplies it.
    const Type t = c.args[0].type == Type::Unknown || c.args[0].type == Type::Null ? c.args[1].type : c.args[0].type;
    const SqlType st = c.args[0].st.kind == SqlType::Unknown || c.args[0].st.kind == SqlType::Null ? c.args[1].st : c.args[0].st;
    Seq second = c.a(1);
    // Both engines are stricter or looser than SQL Server when types mix in COALESCE, so the
    // replacement is converted explicitly: a number becomes text beside a text, and a text becomes
    // a number beside a number of known kind. A number of unknown kind gives no target to convert
    // to, so that case is left alone.
    if (c.args[0].st.kind == SqlType::Text && c.args[1].st.isNumber())
      second = Cat(T(QStringLiteral("CAST(")), second, T(pg() ? QStringLiteral(" AS TEXT)") : QStringLiteral(" AS TEXT)")));
    else if (c.args[1].st.kind == SqlType::Text && c.args[0].st.isNumber() && c.args[0].st.kind != SqlType::Number)
      second = ToNumber(c.args[1], c.args[0].st).seq;
    Expr r = Wrap(Call(QStringLiteral("COALESCE"), {c.a(0), second}), t);
    if (st.kind != SqlType::Unknown) r.st = st;
    if (pg() && st.isExact()) r = Exact(std::move(r), st);  // the first argument's type
    return r;
  }
  if (c.is("COALESCE")) {
    Seq out = T(QStringLiteral("COALESCE("));
    Type t = Type::Null;
    for (size_t k = 0; k < c.argc; ++k) {
      if (k > 0) Append(out, T(QStringLiteral(", ")));
      Append(out, c.a(k));
      // Folds the types from left to right: NULL arguments do not count, equal types keep theirs,
      // and the first disagreement makes the result Unknown for good. NULL, number, NULL is a
      // number; number, text is Unknown.
      t = t == Type::Null ? c.args[k].type : (c.args[k].type == t || c.args[k].type == Type::Null ? t : Type::Unknown);
    }
    Append(out, T(QStringLiteral(")")));
    return Wrap(out, t);
  }
  if (c.is("NULLIF")) {
    c.need(2, 2);
    return Wrap(Call(QStringLiteral("NULLIF"), {c.a(0), c.a(1)}), c.args[0].type);
  }
  if (c.is("IIF")) {
    c.need(3, 3);
    return Wrap(Cat(T(QStringLiteral("(CASE WHEN ")), c.a(0), T(QStringLiteral(" THEN ")), c.a(1), T(QStringLiteral(" ELSE ")), c.a(2),
                     T(QStringLiteral(" END)"))),
                c.args[1].type == c.args[2].type ? c.args[1].type : Type::Unknown);
  }
  return std::nullopt;
}

// SUM and AVG of exact and integer values, ROUND: results of the argument's type, as SQL Server
// gives them.
std::optional<Expr> Translator::NumberFunction(FunctionCall& c) {
  if (c.is("SUM") || c.is("AVG")) {
    c.need(1, 1);
    const SqlType x = c.args[0].st;
    // Without a definite number type there is no result type to impose, so the call passes to the
    // engine unchanged.
    if (!x.isNumber() || x.kind == SqlType::Number) return std::nullopt;
    const SqlType t = c.is("SUM") ? typing::Sum(x) : typing::Avg(x);
    Seq call = Call(c.f, {c.a(0)});
    // Both engines give a fractional average for integers: 1 and 2 average 1.5, where SQL Server
    // gives 1. Cutting towards zero also turns -1.5 into -1, as its integer division does.
    if (t.isInteger() && c.is("AVG")) {
      // SQL Server divides the integer sum by the count.
      call = pg() ? Cat(T(QStringLiteral("CAST(TRUNC(")), call, T(QStringLiteral(") AS %1)").arg(t.kind == SqlType::BigInt ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER"))))
                  : Cat(T(QStringLiteral("CAST(")), call, T(QStringLiteral(" AS INTEGER)")));
      return Typed(call, t);
    }
    return Exact(Typed(call, t), t);
  }
  if (c.is("ROUND")) {
    c.need(2, 3);
    // A third argument of 0 still means rounding; a nonzero literal means cutting the digits off.
    const bool truncate = c.argc == 3 && IntLiteral(c.a(2)).value_or(1) != 0;
    const auto places = IntLiteral(c.a(1));
    const SqlType x0 = c.args[0].st;
    if (pg()) {
      // PostgreSQL has ROUND and TRUNC with a number of places only for NUMERIC, so a floating
      // value is cast here and goes back to DOUBLE PRECISION below.
      const Seq x = Cat(T(QStringLiteral("CAST(")), c.a(0), T(QStringLiteral(" AS NUMERIC)")));
      Expr r = Wrap(Call(truncate ? QStringLiteral("TRUNC") : QStringLiteral("ROUND"), {x, c.a(1)}), Type::Numeric);
      // The result keeps the argument's type.
      if (x0.isExact()) return Exact(std::move(r), x0);
      if (x0.isInteger())
        return Typed(Cat(T(QStringLiteral("CAST(")), r.seq, T(QStringLiteral(" AS %1)").arg(x0.kind == SqlType::BigInt ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER")))), x0);
      if (x0.kind == SqlType::Float || x0.kind == SqlType::Real)
        return Typed(Cat(T(QStringLiteral("CAST(")), r.seq, T(QStringLiteral(" AS DOUBLE PRECISION)"))), x0);
      return r;
    }
    if (x0.kind != SqlType::Unknown || truncate || places) {
      // The driver rounds the decimal value (half away from zero) or cuts it, as SQL Server.
      Seq call = c.argc == 3 && truncate ? Call(QStringLiteral("qx_round"), {c.a(0), c.a(1), T(QStringLiteral("1"))})
                                       : Call(QStringLiteral("qx_round"), {c.a(0), c.a(1)});
      Expr r = Wrap(call, Type::Numeric);
      if (x0.isNumber()) r.st = x0;
      return r;
    }
    if (truncate) {
      const Seq scale = places ? T(QStringLiteral("1e%1").arg(*places)) : Call(QStringLiteral("POWER"), {T(QStringLiteral("10")), c.a(1)});
      return Wrap(Cat(T(QStringLiteral("(CAST(")), c.a(0), T(QStringLiteral(" * ")), scale, T(QStringLiteral(" AS INTEGER) / ")), scale,
                       T(QStringLiteral(")"))),
                  Type::Numeric);
    }
    if (places && *places < 0) {
      const QString scale = QStringLiteral("1e%1").arg(-*places);
      return Wrap(Cat(T(QStringLiteral("(ROUND(")), c.a(0), T(QStringLiteral(" / %1) * %1)").arg(scale))), Type::Numeric);
    }
    return Wrap(Call(QStringLiteral("ROUND"), {c.a(0), c.a(1)}), Type::Numeric);
  }
  return std::nullopt;
}

// The text functions, with SQL Server's rules where the engines differ: trailing blanks not
// counted, positions from 1, searches without regard to case.
std::optional<Expr> Translator::TextFunction(FunctionCall& c) {
  // PostgreSQL gives trimmed texts as text, whose comparisons count trailing blanks; as bpchar
  // (the type limited varchar columns have there) they compare as SQL Server's do.
  if (pg() && (c.is("LTRIM") || c.is("RTRIM")) && c.argc == 1) {
    const QString fn = c.is("LTRIM") ? QStringLiteral("LTRIM") : QStringLiteral("RTRIM");
    return Wrap(Cat(T(QStringLiteral("CAST(")), Call(fn, {c.a(0)}), T(QStringLiteral(" AS BPCHAR)"))), Type::Text);
  }
  if (c.is("LEN")) {
    c.need(1, 1);
    // LENGTH alone would count trailing blanks: a text of ab and two blanks has to give 2, not 4.
    // Leading blanks still count.
    return Wrap(Call(QStringLiteral("LENGTH"), {Call(QStringLiteral("RTRIM"), {c.a(0)})}), Type::Numeric);
  }
  if (c.is("DATALENGTH")) {
    c.need(1, 1);
    if (pg()) return Wrap(Call(QStringLiteral("OCTET_LENGTH"), {c.a(0)}), Type::Numeric);
    // SQLite's LENGTH counts characters for a text but bytes for a blob, hence the cast.
    return Wrap(Call(QStringLiteral("LENGTH"), {Cat(T(QStringLiteral("CAST(")), c.a(0), T(QStringLiteral(" AS BLOB)")))}),
                Type::Numeric);
  }
  if (c.is("CHARINDEX")) {
    c.need(2, 3);
    // Without regard to case, as under the database's collation.
    Seq hay = Call(QStringLiteral("UPPER"), {c.a(1)});
    const Seq needle = Call(QStringLiteral("UPPER"), {c.a(0)});
    std::optional<Seq> start;
    if (c.argc == 3) {
      const auto lit = IntLiteral(c.a(2));
      // A literal start of 1 or less means searching from the beginning, so the simpler form
      // without SUBSTR is enough.
      if (!lit || *lit > 1) start = c.a(2);
    }
    auto find = [&](const Seq& h) {
      // The search text needs an explicit collation, since PostgreSQL refuses STRPOS under the
      // columns' own qx_ci.
      if (pg()) return Call(QStringLiteral("STRPOS"), {Cat(h, T(QStringLiteral(" COLLATE \"und-x-icu\""))), needle});
      return Call(QStringLiteral("INSTR"), {h, needle});
    };
    if (!start) return Wrap(find(hay), Type::Numeric);
    // A start below 1 is raised to 1 when the statement runs, as SUBSTR would otherwise count it
    // from the end in SQLite. MAX with two arguments is SQLite's scalar function, not the
    // aggregate.
    const Seq s = Call(pg() ? QStringLiteral("GREATEST") : QStringLiteral("MAX"), {*start, T(QStringLiteral("1"))});
    const Seq tail = find(Call(QStringLiteral("SUBSTR"), {hay, s}));
    // Turns a position in the tail back into one in the whole text. Searching a in banana from 3
    // looks in NANA, finds it at 2 and gives 2 + 3 - 1 = 4; a miss must stay 0, so the shift is
    // added only to a hit.
    return Wrap(Cat(T(QStringLiteral("(CASE WHEN ")), tail, T(QStringLiteral(" > 0 THEN ")), tail, T(QStringLiteral(" + ")), s,
                     T(QStringLiteral(" - 1 ELSE 0 END)"))),
                Type::Numeric);
  }
  if (c.is("SUBSTRING")) {
    c.need(3, 3);
    const auto start = IntLiteral(c.a(1));
    if (pg() || (start && *start >= 1)) return Wrap(Call(QStringLiteral("SUBSTR"), {c.a(0), c.a(1), c.a(2)}), Type::Text);
    // SQL Server counts the positions before the first character (SUBSTRING(x, 0, 3) is two
    // characters); SQLite would count a start below 1 from the end.
    const Seq from = Call(QStringLiteral("MAX"), {c.a(1), T(QStringLiteral("1"))});
    // The length shrinks by the positions before the first character: start 0 and length 3 give 0
    // + 3 - 1 = 2. It is held at 0 or more because a negative length makes SQLite return the
    // characters before the start. The parentheses keep arguments that are expressions whole.
    const Seq length = Call(QStringLiteral("MAX"), {Cat(T(QStringLiteral("(")), c.a(1), T(QStringLiteral(") + (")), c.a(2),
                                                        T(QStringLiteral(") - ")), from),
                                                    T(QStringLiteral("0"))});
    return Wrap(Call(QStringLiteral("SUBSTR"), {c.a(0), from, length}), Type::Text);
  }
  if (c.is("LEFT")) {
    c.need(2, 2);
    if (pg()) return Wrap(Call(QStringLiteral("LEFT"), {c.a(0), c.a(1)}), Type::Text);
    return Wrap(Call(QStringLiteral("SUBSTR"), {c.a(0), T(QStringLiteral("1")), c.a(1)}), Type::Text);
  }
  if (c.is("RIGHT")) {
    c.need(2, 2);
    if (pg()) return Wrap(Call(QStringLiteral("RIGHT"), {c.a(0), c.a(1)}), Type::Text);
    const auto lit = IntLiteral(c.a(1));
    // A negative start counts from the end in SQLite. Zero has to take the CASE below, since
    // SUBSTR from 0 returns the whole text where RIGHT with 0 is empty.
    if (lit && *lit > 0) return Wrap(Call(QStringLiteral("SUBSTR"), {c.a(0), T(QString::number(-*lit))}), Type::Text);
    return Wrap(Cat(T(QStringLiteral("(CASE WHEN ")), c.a(1), T(QStringLiteral(" > 0 THEN SUBSTR(")), c.a(0), T(QStringLiteral(", -(")), c.a(1),
                     T(QStringLiteral(")) ELSE '' END)"))),
                Type::Text);
  }
  if (c.is("REPLACE")) {
    c.need(3, 3);
    if (!pg()) return Wrap(Call(QStringLiteral("REPLACE"), {c.a(0), c.a(1), c.a(2)}), Type::Text);
    const Seq subject = Cat(c.a(0), T(QStringLiteral(" COLLATE \"und-x-icu\"")));
    const Node* from = StringLiteral(c.raw[1]);
    const Node* to = StringLiteral(c.raw[2]);
    // Both texts must be literals, because the pattern and the replacement are escaped here during
    // translation; computed ones use the plain REPLACE.
    if (from && to && from->tok.value.contains(QRegularExpression(QStringLiteral("[[:alpha:]]")))) {
      // The search ignores case, as SQL Server's does under the database's collation.
      QString re = QRegularExpression::escape(from->tok.value);
      QString repl = to->tok.value;
      // A backslash in the replacement of REGEXP_REPLACE introduces a reference such as \1, so
      // each one is doubled to stand for itself.
      repl.replace(u'\\', QStringLiteral("\\\\"));
      return Wrap(Call(QStringLiteral("REGEXP_REPLACE"),
                       {subject, T(QuoteString(re)), T(QuoteString(repl)), T(QStringLiteral("'gi'"))}),
                  Type::Text);
    }
    return Wrap(Call(QStringLiteral("REPLACE"), {subject, c.a(1), c.a(2)}), Type::Text);
  }
  if (c.is("REPLICATE")) {
    c.need(2, 2);
    if (pg()) return Wrap(Call(QStringLiteral("REPEAT"), {c.a(0), c.a(1)}), Type::Text);
    // SQLite has no function to repeat a text. A blob of n zero bytes is written in hexadecimal as
    // n pairs 00, and each pair is replaced by the text: for n = 3, 000000 becomes three copies.
    // SPACE works the same way.
    return Wrap(Call(QStringLiteral("REPLACE"), {Call(QStringLiteral("HEX"), {Call(QStringLiteral("ZEROBLOB"), {c.a(1)})}),
                                                 T(QStringLiteral("'00'")), c.a(0)}),
                Type::Text);
  }
  if (c.is("SPACE")) {
    c.need(1, 1);
    if (pg()) return Wrap(Call(QStringLiteral("REPEAT"), {T(QStringLiteral("' '")), c.a(0)}), Type::Text);
    return Wrap(Call(QStringLiteral("REPLACE"), {Call(QStringLiteral("HEX"), {Call(QStringLiteral("ZEROBLOB"), {c.a(0)})}),
                                                 T(QStringLiteral("'00'")), T(QStringLiteral("' '"))}),
                Type::Text);
  }
  if (c.is("CHAR") || c.is("NCHAR")) {
    c.need(1, 1);
    return Wrap(Call(pg() ? QStringLiteral("CHR") : QStringLiteral("CHAR"), {c.a(0)}), Type::Text);
  }
  if (c.is("ASCII") || c.is("UNICODE")) {
    c.need(1, 1);
    return Wrap(Call(pg() ? QStringLiteral("ASCII") : QStringLiteral("UNICODE"), {c.a(0)}), Type::Numeric);
  }
  if (c.is("CONCAT")) {
    // PostgreSQL has a CONCAT of its own that skips NULL, so the call stays unchanged there.
    if (pg()) return std::nullopt;
    Seq out = T(QStringLiteral("("));
    for (size_t k = 0; k < c.argc; ++k) {
      if (k > 0) Append(out, T(QStringLiteral(" || ")));
      // In SQLite a single NULL makes the whole || chain NULL, while CONCAT treats it as an empty
      // text.
      Append(out, Call(QStringLiteral("COALESCE"), {c.a(k), T(QStringLiteral("''"))}));
    }
    Append(out, T(QStringLiteral(")")));
    return Wrap(out, Type::Text);
  }
  return std::nullopt;
}

// The date functions: the current date and time, DATEADD, DATEDIFF, DATEPART and its short
// forms, the suite's date-only function.
std::optional<Expr> Translator::DateFunction(FunctionCall& c) {
  if (c.is("GETDATE") || c.is("SYSDATETIME") || c.is("CURRENT_TIMESTAMP")) {
    c.need(0, 0);
    return Wrap(T(Now()), Type::Date);
  }
  if (c.is("GETUTCDATE") || c.is("SYSUTCDATETIME")) {
    c.need(0, 0);
    // AT TIME ZONE turns the instant into a timestamp without zone showing UTC. SQLite's 'now' is
    // already in UTC.
    return Wrap(T(pg() ? QStringLiteral("CAST(STATEMENT_TIMESTAMP() AT TIME ZONE 'UTC' AS TIMESTAMP(3))")
                       : QStringLiteral("datetime('now')")),
                Type::Date);
  }
  if (c.is("DATEADD") || c.is("DATEDIFF") || c.is("DATEPART")) {
    c.need(c.is("DATEPART") ? 2 : 3, c.is("DATEPART") ? 2 : 3);
    static const Expr aDate = Wrap({}, Type::Date);
    // Only the date arguments take the date context: the third of DATEADD, whose second is a
    // count, and those after the part in the other two. This must happen before the calls below,
    // which use the arguments' adapted text.
    for (size_t k = c.is("DATEADD") ? 2 : 1; k < c.argc; ++k) ByContext(c.args[k], aDate);
    const QString part = DatePartName(c.raw[0]);
    if (part.isEmpty()) Fail(QStringLiteral("Invalid date part in %1.").arg(c.f));
    if (c.is("DATEADD")) return DateAdd(part, c.args[1], c.args[2]);
    if (c.is("DATEDIFF")) return DateDiff(part, c.args[1], c.args[2]);
    return DatePart(part, c.args[1]);
  }
  if (c.is("YEAR") || c.is("MONTH") || c.is("DAY")) {
    c.need(1, 1);
    static const Expr aDate = Wrap({}, Type::Date);
    ByContext(c.args[0], aDate);
    // The lower-case function name is itself a part name that DatePart knows, so no table is
    // needed.
    return DatePart(c.f.toLower(), c.args[0]);
  }
  if (c.is("FN_SOLO_FECHA")) {
    // The suite's database function: the date of a date and time, at midnight.
    c.need(1, 1);
    if (pg()) return Wrap(Cat(T(QStringLiteral("CAST(CAST(")), c.a(0), T(QStringLiteral(" AS DATE) AS TIMESTAMP(0))"))), Type::Date);
    return Wrap(Cat(T(QStringLiteral("datetime(")), c.a(0), T(QStringLiteral(", 'start of day')"))), Type::Date);
  }
  return std::nullopt;
}

// CONVERT (with its style) and CAST.
std::optional<Expr> Translator::ConversionFunction(FunctionCall& c) {
  if (c.is("CONVERT") || c.is("TRY_CONVERT")) {
    c.need(2, 3);
    std::optional<int> style;
    if (c.argc == 3) {
      const auto lit = IntLiteral(Bare(c.raw[2]));
      // The style picks the format during translation, so its value must be known then; a variable
      // or an expression cannot be translated.
      if (!lit) Fail(QStringLiteral("The style of CONVERT must be a number."));
      style = static_cast<int>(*lit);
    }
    // The type is taken from the tokens as written, since read as an expression it means nothing.
    // The value goes along in both forms, because ConvertToDate needs the original literal.
    return Convert(c.raw[0], c.args[1], style, Bare(c.raw[1]));
  }
  if (c.is("CAST") || c.is("TRY_CAST")) {
    c.need(1, 1);
    const Seq& r = c.raw[0];
    size_t as = r.size();
    // CAST arrives as one argument, the value and its type joined by AS. The search runs backwards
    // for the last AS at this level; those of a nested CAST sit inside its own group and are not
    // seen. A missing AS, or one without a value before it, is an error.
    for (size_t k = r.size(); k-- > 0;)
      if (r[k].is("AS")) {
        as = k;
        break;
      }
    if (as == r.size() || as == 0) Fail(QStringLiteral("Incorrect syntax near 'CAST'."));
    const Seq valueRaw(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(as));
    const Seq typeRaw(r.begin() + static_cast<std::ptrdiff_t>(as) + 1, r.end());
    size_t k = 0;
    Expr value = ParseExpr(valueRaw, k);
    // When the expression reader stops before the end, the value is something it does not cover;
    // it is then translated as general clauses with no known type rather than cut short.
    if (k != valueRaw.size()) value = Wrap(Clauses(valueRaw), Type::Unknown);
    return Convert(typeRaw, value, std::nullopt, Bare(valueRaw));
  }
  return std::nullopt;
}

// What the server knows: new identifiers, objects by name, the last identity, the database name.
std::optional<Expr> Translator::ServerFunction(FunctionCall& c) {
  if (c.is("NEWID")) {
    c.need(0, 0);
    if (pg()) return Wrap(T(QStringLiteral("GEN_RANDOM_UUID()")), Type::Unknown);
    // Builds the usual form of a random identifier, 8-4-4-4-12 hexadecimal digits. The third block
    // starts with the version digit 4 and the fourth with one of 8, 9, A or B, so each takes only
    // three digits from its two random bytes, from the second digit on.
    return Wrap(T(QStringLiteral(
                    "(hex(randomblob(4)) || '-' || hex(randomblob(2)) || '-4' || substr(hex(randomblob(2)), 2) || '-' || "
                    "substr('89AB', 1 + (abs(random()) % 4), 1) || substr(hex(randomblob(2)), 2) || '-' || hex(randomblob(6)))")),
                Type::Text);
  }
  if (c.is("OBJECT_ID")) {
    c.need(1, 2);
    const Node* name = StringLiteral(c.raw[0]);
    // A name computed at run time cannot be looked up here, so the call is left as it is.
    if (!name) return std::nullopt;
    QString object = name->tok.value;
    object.remove(u'[').remove(u']');
    if (object.startsWith(QLatin1StringView("dbo."), Qt::CaseInsensitive)) object = object.mid(4);
    // Without a second argument a table or view is looked for; only the four routine kinds below
    // search elsewhere.
    QString kind = QStringLiteral("U");
    if (c.argc == 2) {
      const Node* k = StringLiteral(c.raw[1]);
      if (k) kind = k->tok.value.trimmed().toUpper();
    }
    const bool routine = kind == QLatin1StringView("P") || kind == QLatin1StringView("FN") ||
                         kind == QLatin1StringView("IF") || kind == QLatin1StringView("TF");
    if (pg()) {
      if (routine)
        return Wrap(T(QStringLiteral("(SELECT CAST(MIN(oid) AS BIGINT) FROM pg_proc WHERE proname = %1)").arg(QuoteString(object.toLower()))),
                    Type::Numeric);
      // TO_REGCLASS gives NULL for a missing table instead of raising an error as a cast to
      // regclass would.
      return Wrap(T(QStringLiteral("CAST(CAST(TO_REGCLASS(%1) AS OID) AS BIGINT)").arg(QuoteString(object.toLower()))), Type::Numeric);
    }
    // SQLite has no stored routines, so the answer is the one for an object that does not exist.
    if (routine) return Wrap(T(QStringLiteral("NULL")), Type::Null);
    return Wrap(T(QStringLiteral("(SELECT rowid FROM sqlite_master WHERE type IN ('table', 'view') AND name = %1 COLLATE NOCASE)")
                      .arg(QuoteString(object))),
                Type::Numeric);
  }
  if (c.is("SCOPE_IDENTITY")) {
    c.need(0, 0);
    return Wrap(T(pg() ? QStringLiteral("qx_lastval()") : QStringLiteral("last_insert_rowid()")), Type::Numeric);
  }
  if (c.is("DB_NAME")) {
    c.need(0, 0);
    // SQLite names the database file it was opened with main.
    return Wrap(T(pg() ? QStringLiteral("CURRENT_DATABASE()") : QStringLiteral("'main'")), Type::Text);
  }
  return std::nullopt;
}

// A function of SQL Server's dialect, translated by its family; nullopt when it passes unchanged.
std::optional<Expr> Translator::Function(const QString& f, const std::vector<Seq>& raw, std::vector<Expr>& args) {
  // Braces fill the three references in their declared order, and argc follows from args.
  FunctionCall c{f, raw, args};
  // The first family that answers wins, so a name should belong to one family only. A family that
  // returns nullopt has left the arguments untouched, which keeps them valid for the next one and
  // for the unchanged call; a new translator must decide before it calls ByContext.
  for (auto family : {&Translator::NullFunction, &Translator::NumberFunction, &Translator::TextFunction,
                      &Translator::DateFunction, &Translator::ConversionFunction, &Translator::ServerFunction}) {
    if (std::optional<Expr> r = (this->*family)(c)) return r;
  }
  return std::nullopt;
}

}  // namespace ado::dialect::detail
