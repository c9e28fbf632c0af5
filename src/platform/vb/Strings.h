#pragma once
// VB's string functions, with VB's rules: positions are 1-based, a negative length or a start
// below 1 raises 5 (Invalid procedure call), lengths past the end are cut to the text.
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "platform/vb/Constants.h"

namespace vb {

QString Left(const QString& s, int length);
QString Right(const QString& s, int length);
QString Mid(const QString& s, int start);
QString Mid(const QString& s, int start, int length);
// The Mid statement: overwrites s from start with up to length characters of replacement,
// never changing the length of s.
void MidAssign(QString& s, int start, const QString& replacement, int length = -1);
int Len(const QString& s);

// Position (1-based) of find in s from start; 0 when absent or when start is past the end of s.
// An empty find gives start: InStr("abc", "") is 1, InStr(5, "abc", "") is 0; an empty s gives 0.
int InStr(const QString& s, const QString& find, CompareMethod compare = vbBinaryCompare);
int InStr(int start, const QString& s, const QString& find, CompareMethod compare = vbBinaryCompare);
// Last position of find at or before start (-1: from the end).
int InStrRev(const QString& s, const QString& find, int start = -1, CompareMethod compare = vbBinaryCompare);

// Blanks (the space character only) removed, as VB's Trim does: tabs stay. The one blanks-only
// trim of the program: no file writes its own. QString::trimmed, which also removes tabs, line
// breaks and other white space, is for texts where all of those are padding (a line read from a
// file, a typed number); vb::Trim wherever the suite trims blanks.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
// Equality as the suite's text comparison (vbTextCompare) sees it: letter case ignored, every
// other character counts, blanks included. A `const char*` is read as Latin-1.
bool Igual(const QString& a, const QString& b);
bool Igual(const QString& a, const char* b);
bool Igual(const QString& a, QLatin1StringView b);
// The same comparison after vb::Trim of both sides (" fc " equals "FC").
bool IgualSinBlancos(const QString& a, const QString& b);
bool IgualSinBlancos(const QString& a, const char* b);
bool IgualSinBlancos(const QString& a, QLatin1StringView b);
// The same comparison after QString::trimmed of both sides: white space of every kind at the
// ends (tabs and line breaks too) is padding ("\tfc\r\n" equals "FC").
bool IgualSinEspacios(const QString& a, const QString& b);
bool IgualSinEspacios(const QString& a, const char* b);
// Whether a equals one of the texts of a list (each read as Latin-1), by Igual, IgualSinBlancos
// or IgualSinEspacios.
bool IgualAAlguno(const QString& a, std::initializer_list<const char*> lista);
bool IgualAAlgunoSinBlancos(const QString& a, std::initializer_list<const char*> lista);
bool IgualAAlgunoSinEspacios(const QString& a, std::initializer_list<const char*> lista);
QString UCase(const QString& s);
QString LCase(const QString& s);

// VB's Replace: the result begins at start (the characters before it are dropped); count -1
// replaces every occurrence.
QString Replace(const QString& expression, const QString& find, const QString& replacement, int start = 1,
                int count = -1, CompareMethod compare = vbBinaryCompare);
QString Space(int number);
// String$(number, character): the first character of text, or the character of a code.
QString String_(int number, const QString& text);
QString String_(int number, int charCode);
// Split: an empty text gives an empty list; an empty delimiter gives the whole text; limit -1
// means all pieces, otherwise the last piece keeps the rest.
QStringList Split(const QString& expression, const QString& delimiter = QStringLiteral(" "), int limit = -1,
                  CompareMethod compare = vbBinaryCompare);
QString Join(const QStringList& list, const QString& delimiter = QStringLiteral(" "));
// Chr and Asc work in Windows-1252 (Chr(128) is the euro sign); ChrW and AscW in Unicode.
QString Chr(int code);
QString ChrW(int code);
int Asc(const QString& s);  // 5 on an empty text; '?' (63) for characters outside the code page
int AscW(const QString& s);
// -1, 0 or 1.
int StrComp(const QString& a, const QString& b, CompareMethod compare = vbBinaryCompare);
QString StrReverse(const QString& s);
// LSet / RSet statements: the text left- or right-aligned in width characters, padded with
// blanks; a longer text keeps its first width characters.
QString LSet(const QString& s, int width);
QString RSet(const QString& s, int width);
// VB's Like operator: ? one character, * any run, # one digit, [list] [!list] [a-z] ranges.
bool Like(const QString& s, const QString& pattern, CompareMethod compare = vbBinaryCompare);

}  // namespace vb
