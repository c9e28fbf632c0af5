#pragma once
// Exact money and decimals on SQLite. A money or decimal(p,s) column holds the number of its
// decimal value as SQLite stores a NUMERIC column (an integer when whole, else the closest real:
// the sqlite3 shell shows 160.5, 0.3, 21), and every computed decimal is brought back to SQL
// Server's result scale by the functions below, which work on the decimal digits of the value
// (its shortest form of 15 significant digits), never on the binary fraction. So 0.10 + 0.20 is
// the stored 0.3, a balance raised by 0.20 and lowered by 0.30 is 0, sums of debits and credits
// compare equal. Exact while a value has at most 15 significant digits (amounts below
// 100 000 000 000 with four decimals).
//
//  - qx_dec(x, s): x rounded half away from zero to s decimals (a text is read as a number);
//  - qx_round(x, n[, f]): SQL Server's ROUND (f non-zero cuts instead of rounding; n below 0
//    rounds to tens, hundreds...);
//  - qx_dectext(x, s): the text of x with exactly s decimals ("160.00"), as SQL Server writes a
//    money or decimal converted to varchar;
//  - qx_floattext(x): a float as SQL Server writes it ("1.5", "1.23457e+006": six digits).
#include <string>

struct sqlite3_context;
struct sqlite3_value;

namespace ado::sqlite {

// The functions above, as InstallFunctions registers them.
void DecFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void RoundFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void DecTextFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv);
void FloatTextFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv);

// The decimal text of a double with 15 significant digits ("0.3", "-1234.5", "21").
std::string DecimalText(double v);
// The decimal text rounded (or cut) to `places` decimals (negative: tens, hundreds...), with
// exactly max(places, 0) decimals.
std::string RoundDecimalText(const std::string& decimal, int places, bool cut);

}  // namespace ado::sqlite
