#pragma once
// What the SQLite engine gets so that the program's SQL means there what it means on SQL Server.
//
//  - collation QXTEXT: texts compare without regard to letter case and to trailing blanks, but
//    with regard to accents ("abc" = "ABC  ", "a" < "á" < "b", ñ after n), as SQL Server's
//    Modern_Spanish_CI_AS;
//  - collation QXTEXT_AI: as QXTEXT, and blind to accents too ("Aceité" = "ACEITE", ñ = n), as
//    SQL Server's Latin1_General_CI_AI (the comparisons the SQL writes with that collation);
//  - like(pattern, text[, escape]): SQL Server's LIKE, case-insensitive and accent-sensitive,
//    with % _ [abc] [a-z] [^x] and ESCAPE; trailing blanks of the text are ignored;
//  - qx_plus(a, b): SQL Server's "+": texts join, numbers add, a number and a text that reads as a
//    number add, a date text ('yyyy-mm-dd hh:mm:ss') plus a number moves by days, Null gives Null;
//    a text that is no number raises error 245;
//  - qx_getdate(): the workstation's date and time from the program's clock
//    ('yyyy-mm-dd hh:mm:ss.fff');
//  - qx_num(x, whole): a text beside a number read as that number (a whole one when whole is 1);
//    a blank text is 0, one that is no number raises error 245;
//  - exact decimals: qx_dec, qx_round, qx_dectext, qx_floattext (Decimals.h).
#include <QString>

struct sqlite3;

namespace ado::sqlite {

// Where the functions leave the SQL Server number of an error they raise, for the connection
// to report it with that number.
struct FunctionErrors {
  int pendingNative = 0;
};

// Installs the collation and the functions on a connection.
int InstallFunctions(sqlite3* db, FunctionErrors* errors);

// The comparisons themselves, also used by the engine's own code.
int CompareText(const char* a, int na, const char* b, int nb);
int CompareText(const QString& a, const QString& b);
// pattern LIKE text; escape 0 for none.
bool LikeMatch(const QString& pattern, const QString& text, char32_t escape = 0);

}  // namespace ado::sqlite
