#include "platform/ado/sqlite/Decimals.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace ado::sqlite {

namespace {

// A decimal value as its digits: sign, whole part (no leading zeros but one), fraction.
struct Digits {
  bool negative = false;
  std::string whole = "0";
  std::string fraction;
};

// Reads "[-+]digits[.digits][e[+-]digits]" with blanks around; false when it is no number.
bool Parse(const char* s, size_t n, Digits& d) {
  size_t i = 0;
  while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
  while (n > i && (s[n - 1] == ' ' || s[n - 1] == '\t')) --n;
  if (i < n && (s[i] == '-' || s[i] == '+')) d.negative = s[i++] == '-';
  std::string all;
  long point = -1;
  bool any = false;
  for (; i < n; ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      all += s[i];
      any = true;
    } else if (s[i] == '.' && point < 0) {
      point = static_cast<long>(all.size());
    } else {
      break;
    }
  }
  if (!any) return false;
  if (point < 0) point = static_cast<long>(all.size());
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    char* end = nullptr;
    const std::string rest(s + i + 1, n - i - 1);
    const long e = std::strtol(rest.c_str(), &end, 10);
    if (end == rest.c_str() || *end != '\0') return false;
    point += e;
    i = n;
  }
  if (i != n) return false;
  if (point < 0) {
    all = std::string(static_cast<size_t>(-point), '0') + all;
    point = 0;
  }
  if (point > static_cast<long>(all.size())) all.append(static_cast<size_t>(point) - all.size(), '0');
  d.whole = all.substr(0, static_cast<size_t>(point));
  d.fraction = all.substr(static_cast<size_t>(point));
  const size_t nz = d.whole.find_first_not_of('0');
  d.whole = nz == std::string::npos ? "0" : d.whole.substr(nz);
  return true;
}

bool Read(sqlite3_value* v, Digits& d) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: {
      const std::string s = std::to_string(sqlite3_value_int64(v));
      return Parse(s.data(), s.size(), d);
    }
    case SQLITE_FLOAT: {
      const std::string s = DecimalText(sqlite3_value_double(v));
      return Parse(s.data(), s.size(), d);
    }
    case SQLITE_TEXT:
      return Parse(reinterpret_cast<const char*>(sqlite3_value_text(v)), static_cast<size_t>(sqlite3_value_bytes(v)), d);
    default:
      return false;
  }
}

void Round(Digits& d, int places, bool cut) {
  std::string all = d.whole + d.fraction;
  const long point = static_cast<long>(d.whole.size());
  const long keep = point + places;
  if (keep >= static_cast<long>(all.size())) {
    d.fraction.resize(static_cast<size_t>(std::max(places, 0)), '0');
    return;
  }
  bool up = false;
  if (keep < 0) {
    all.clear();
  } else {
    up = !cut && all[static_cast<size_t>(keep)] >= '5';
    all.resize(static_cast<size_t>(keep));
  }
  long pointAfter = point;
  if (up) {
    long k = static_cast<long>(all.size()) - 1;
    while (k >= 0 && all[static_cast<size_t>(k)] == '9') all[static_cast<size_t>(k--)] = '0';
    if (k >= 0) {
      all[static_cast<size_t>(k)]++;
    } else {
      all = std::string(1, '1') + all;
      ++pointAfter;
    }
  }
  // Back to the whole number of places: zeros stand for the digits cut below the units.
  const long wanted = pointAfter + std::max(places, 0);
  if (static_cast<long>(all.size()) < wanted) all.append(static_cast<size_t>(wanted - static_cast<long>(all.size())), '0');
  d.whole = all.substr(0, static_cast<size_t>(pointAfter));
  d.fraction = all.substr(static_cast<size_t>(pointAfter));
  const size_t nz = d.whole.find_first_not_of('0');
  d.whole = nz == std::string::npos ? "0" : d.whole.substr(nz);
}

bool IsZero(const Digits& d) {
  return d.whole == "0" && d.fraction.find_first_not_of('0') == std::string::npos;
}

std::string Text(const Digits& d) {
  std::string out = (d.negative && !IsZero(d)) ? "-" : "";
  out += d.whole;
  if (!d.fraction.empty()) out += '.' + d.fraction;
  return out;
}

// The value as SQLite keeps a NUMERIC column: an integer when whole, else the closest real.
void Result(sqlite3_context* ctx, const Digits& d) {
  const bool whole = d.fraction.find_first_not_of('0') == std::string::npos;
  if (whole && d.whole.size() <= 15) {
    const long long v = std::strtoll(d.whole.c_str(), nullptr, 10);
    sqlite3_result_int64(ctx, d.negative ? -v : v);
    return;
  }
  sqlite3_result_double(ctx, std::strtod(Text(d).c_str(), nullptr));
}

int Places(sqlite3_value* v) { return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_value_int64(v), -38, 38)); }

// A whole value below 10^15 (an integer, or a real without fraction) keeps its value at any
// scale of 0 or more: the decimal digits need not be taken apart. Such is most of what a
// script stores (quantities such as -2.0000, whole amounts).
std::optional<sqlite3_int64> WholeBelowDigitLimit(sqlite3_value* v) {
  constexpr sqlite3_int64 kLimit = 1000000000000000LL;  // 15 digits: the exact range of the text form
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 i = sqlite3_value_int64(v);
      if (i > -kLimit && i < kLimit) return i;
      return std::nullopt;
    }
    case SQLITE_FLOAT: {
      const double x = sqlite3_value_double(v);
      if (x > -static_cast<double>(kLimit) && x < static_cast<double>(kLimit) && x == std::trunc(x)) {
        return static_cast<sqlite3_int64>(x);
      }
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

void DecFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const int places = Places(argv[1]);
  if (places >= 0) {
    if (const std::optional<sqlite3_int64> whole = WholeBelowDigitLimit(argv[0])) {
      sqlite3_result_int64(ctx, *whole);
      return;
    }
  }
  Digits d;
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || !Read(argv[0], d)) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
      sqlite3_result_null(ctx);
    } else {
      sqlite3_result_error(ctx, "Error converting data type varchar to numeric.", -1);
    }
    return;
  }
  Round(d, places, false);
  Result(ctx, d);
}

void RoundFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  Digits d;
  const int type = sqlite3_value_type(argv[0]);
  if (type == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL || !Read(argv[0], d)) {
    sqlite3_result_null(ctx);
    return;
  }
  const bool cut = argc == 3 && sqlite3_value_type(argv[2]) != SQLITE_NULL && sqlite3_value_int64(argv[2]) != 0;
  Round(d, Places(argv[1]), cut);
  if (type == SQLITE_FLOAT) {
    sqlite3_result_double(ctx, std::strtod(Text(d).c_str(), nullptr));
    return;
  }
  Result(ctx, d);
}

void DecTextFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  Digits d;
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || !Read(argv[0], d)) {
    sqlite3_result_null(ctx);
    return;
  }
  Round(d, std::max(Places(argv[1]), 0), false);
  const std::string t = Text(d);
  sqlite3_result_text(ctx, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

void FloatTextFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6g", sqlite3_value_double(argv[0]));
  // SQL Server writes the exponent with three digits.
  if (char* e = std::strchr(buf, 'e')) {
    const int exponent = std::atoi(e + 1);
    *e = '\0';
    char out[80];
    std::snprintf(out, sizeof out, "%se%c%03d", buf, exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    std::memcpy(buf, out, sizeof buf - 1);
    buf[sizeof buf - 1] = '\0';
  }
  const std::string t = buf;
  sqlite3_result_text(ctx, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
}

std::string DecimalText(double v) {
  if (!std::isfinite(v)) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

std::string RoundDecimalText(const std::string& decimal, int places, bool cut) {
  Digits d;
  if (!Parse(decimal.data(), decimal.size(), d)) return {};
  Round(d, places, cut);
  return Text(d);
}

}  // namespace ado::sqlite
