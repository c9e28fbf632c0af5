#pragma once
// VB's conversion functions under the regional settings in force (Regional.h): CStr, CDbl, CLng,
// CCur, CDate..., Val, IsNumeric, IsDate, and VB's comparison of values of mixed types.
//
// Null raises error 94 in every C... conversion; Empty converts to 0, "" or False. Numbers that
// lose their fraction round half to even (CLng(2.5) = 2, CLng(3.5) = 4); results out of the
// type's range raise 6 (Overflow); texts that are not numbers raise 13 (Type mismatch).
//
// Number texts are read as VB reads them: blanks around, a leading or trailing sign or
// parentheses, the regional thousands separator anywhere in the whole part ("1.234,56" and even
// "12.34" are 1234.56 and 1234 under es-AR), the regional decimal separator, an exponent
// ("1,5E3"), the regional currency symbol before or after the number, and &H / &O numbers.
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/vb/Constants.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Variant.h"

namespace vb {

struct DecimalText;

QString CStr(const Variant& v);
double CDbl(const Variant& v);
float CSng(const Variant& v);
std::int32_t CLng(const Variant& v);
std::int16_t CInt(const Variant& v);
std::uint8_t CByte(const Variant& v);
Currency CCur(const Variant& v);
DateValue CDate(const Variant& v);
bool CBool(const Variant& v);
// A Variant of type Double / Long / Currency... (VB's CVar-style boxing of a converted value).
inline Variant CVDate(const Variant& v) { return Variant(CDate(v)); }

// VB's Val: the leading number of the text, "." as decimal point whatever the settings; blanks,
// tabs and line feeds anywhere are skipped ("  12 3abc" is 123); &H and &O numbers; 0 when
// no number begins the text.
double Val(const QString& text);
// Val of a value goes through its text first, as in VB: Val(1234.5) reads "1234,5" under es-AR
// and gives 1234. Null raises 94.
double Val(const Variant& v);

// VB's Str: a leading blank for values that are not negative ("-" otherwise), a point as decimal
// separator whatever the settings, no zero before the point under 1 (" .5"), 15 significant
// digits (7 for a Single). A text is read as a number first; Null raises 94.
QString Str(const Variant& v);
// Hex and Oct of the value rounded to a Long (half to even); negatives in two's complement, of
// 16 bits for Integer and Byte values and of 32 bits otherwise. Null raises 94.
QString Hex(const Variant& v);
QString Oct(const Variant& v);

// True for Empty, Boolean, the numeric types and texts that CDbl reads; False for Null, dates,
// byte arrays and other texts.
bool IsNumeric(const Variant& v);
// True for dates and texts that CDate reads.
bool IsDate(const Variant& v);
inline bool IsNull(const Variant& v) { return v.IsNull(); }
inline bool IsEmpty(const Variant& v) { return v.IsEmpty(); }
// The value, or ifNull when it is Null (or Empty).
Variant Nz(const Variant& v, const Variant& ifNull = Variant(QString()));

// Number texts without raising for non-numbers: nullopt when the text is not a number; a number
// past the type's range still raises 6 (Overflow).
std::optional<double> ParseDouble(const QString& text, const RegionalSettings& rs = Regional());
std::optional<Currency> ParseCurrency(const QString& text, const RegionalSettings& rs = Regional());
// Date and time texts as CDate reads them (short date order of the settings; a first number of
// three or four digits reads year-month-day; day and month swap when only that order is valid;
// month names; times with ":" and a.m./p.m.; two-digit years 00-29 are 20xx, 30-99 19xx).
// The exact digits of a number text; false when it is no number.
bool ParseNumberText(const QString& text, const RegionalSettings& rs, DecimalText& out);
std::optional<DateValue> ParseDate(const QString& text, const RegionalSettings& rs = Regional());

// The text of a Double with 15 significant digits (7 for a Single), the regional decimal
// separator, and VB's scientific form out of 1E-5 .. 1E15 ("1E+15", "1,5E-05").
QString DoubleToText(double value, const RegionalSettings& rs = Regional());
QString SingleToText(float value, const RegionalSettings& rs = Regional());
// Up to four decimals, no trailing zeros, regional decimal separator, no thousands separator.
QString CurrencyToText(Currency value, const RegionalSettings& rs = Regional());
// The short date, and " " plus the time when there is one; only the time for day 0.
QString DateToText(DateValue value, const RegionalSettings& rs = Regional());

// VB's comparison of two values ("=" "<" ">" between Variants), nullopt when either is Null.
// Numbers (and Booleans as -1/0, dates as serials) compare as numbers; texts as texts (by the
// method); a number and a text that reads as a number compare as numbers, a date and a text that
// reads as a date as dates; otherwise the number is less than the text. Empty is 0 against a
// number and "" against a text.
std::optional<int> Compare(const Variant& a, const Variant& b, CompareMethod method = vbBinaryCompare);
// a = b and a < b as an If statement takes them: Null gives False.
bool Equal(const Variant& a, const Variant& b, CompareMethod method = vbBinaryCompare);
bool Less(const Variant& a, const Variant& b, CompareMethod method = vbBinaryCompare);

// Round half to even to a whole number, as CLng does, with its range check for long long.
double RoundHalfEven(double value);

}  // namespace vb
