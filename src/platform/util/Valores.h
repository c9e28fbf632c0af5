#pragma once
// Text and value conversions of the suite's utility library: the stored form of codes, fixed
// widths, amounts and numbers read from texts, field values as text, list membership and small
// text clean-ups. One implementation per operation lives here; the names under which the
// program's objects offer them (ConversorValores, UtilGeneral, UtilValores...) are in
// platform/util/Biblioteca.h and docs/aliases.md.
//
// Rules every caller can rely on:
//
// Code form (CodigoSQL). The one form in which codes are stored, compared and written into SQL:
//  - the text is trimmed first, so the form of a stored code is itself (CodigoSQL is idempotent);
//  - a code of digits only is right-aligned with blanks in the width: "1" at 4 is "   1", and
//    numbers at 25 begin with a blank and keep the fixed width, so they order by value;
//  - a code of digits only that is longer than the width is kept whole, never cut (a cut number
//    would silently match another code);
//  - a blank text gives the empty text;
//  - an SQL literal already built (a text in apostrophes, or the keyword NULL in any case) and
//    the grid marker "ELDELGRID" come back exactly as given;
//  - any other code (voucher types "FC", "RMS", "TKFC", letters and digits...) comes back trimmed
//    and otherwise unchanged; blanks on its right never matter because the database compares
//    texts ignoring trailing blanks;
//  - without a width (or with a width of 0 or less) the width is kAnchoCodigo (4).
//
// Widths. TextoAncho gives exactly n characters (cut on the right, or filled with blanks on the
// right). RecortaTexto gives at most n. AlineaDerecha fills with blanks on the left and never
// cuts (it serves amounts and codes, which must not lose digits). AjustaAncho is the code form
// made exactly n wide: "1" at 4 is "   1", "FC" at 4 is "FC  "; a code longer than n is kept.
//
// Numbers read from texts (TextoAImporte, TextoANumero, TextoAEntero, EsNumero). Every text the
// program writes reads back: with or without thousands separators, the workstation's decimal
// comma or a decimal point ("1.234,56", "1234,56", "-12,5", "1,234.56", "1234.56", "$ 12,50").
// The rule, independent of the regional settings: blanks around, a leading sign and a leading
// "$" are allowed; when both "." and "," occur, the last one is the decimal separator and the
// other groups thousands; when only one of them occurs, once, it is the decimal separator
// ("1.5" and "1,5" are both one and a half); when it occurs more than once it groups thousands
// ("1.234.567"). A blank text, or one that is not a number in this form, gives 0. Amounts keep
// four decimals, rounded half to even; a number beyond the money range raises Overflow (6).
#include <QString>
#include <QStringList>
#include <concepts>
#include <cstdint>
#include <optional>

#include "platform/vb/Currency.h"
#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

namespace util {

inline constexpr int kAnchoCodigo = 4;

// The grid's marker for a line to be deleted, passed through the code form untouched.
inline const QString kMarcaEliminado = QStringLiteral("ELDELGRID");

// --- codes and widths ---------------------------------------------------------------------
QString CodigoSQL(const QString& codigo, int ancho = kAnchoCodigo);
QString AjustaAncho(const QString& texto, int ancho);
QString TextoAncho(const QString& texto, int ancho);
QString RecortaTexto(const QString& texto, int ancho);
QString AlineaDerecha(const QString& texto, int ancho);
enum class Lado { Izquierda, Derecha };
QString Alinea(const QString& texto, int ancho, Lado lado);

// A prepared type literal back to the bare code: "'OC'" -> "OC", "'D''X'" -> "D'X"; a text that
// is not a literal comes back trimmed.
QString CodigoDeLiteral(const QString& literal);

// --- texts --------------------------------------------------------------------------------
// Every occurrence of each given text removed (empty ones are ignored).
QString QuitaCaracteres(const QString& texto, const QString& c1, const QString& c2 = QString(),
                        const QString& c3 = QString(), const QString& c4 = QString());
// Every occurrence of `buscar` (letter case counts) replaced; an empty `buscar` changes nothing.
QString ReemplazaTexto(const QString& texto, const QString& buscar, const QString& reemplazo);
// Blank-separated words; a blank text has 0, a text without blanks 1.
int CantidadPalabras(const QString& texto);
// Clean-up of free and imported texts: each run of control characters (line breaks, tabs, NUL)
// becomes one blank, apostrophes become the acute accent "´" (so the text can stand between a
// report formula's apostrophes), and the result is trimmed. A text of blanks and line breaks
// gives the empty text.
QString DepuraTexto(const QString& texto);
// A fixed-width field's text without its padding: cut at the first NUL, then without the blanks
// on its right.
QString QuitaRelleno(const QString& texto);
// A text matched literally inside a LIKE pattern: its wildcards "_", "%" and the class bracket
// "[" each written as a one-character class ("[_]", "[%]", "[[]").
QString EscapaLike(const QString& texto);
// Whether every character of the text is ASCII (code below 128): such texts compare letter case
// aside as their case-folded forms do, so they may be looked for through a hash of those.
bool EsAscii(QStringView texto);

// --- numbers from texts ---------------------------------------------------------------------
vb::Currency TextoAImporte(const QString& texto);
double TextoANumero(const QString& texto);
float TextoASimple(const QString& texto);
// The number rounded to a whole one, half to even; Overflow (6) outside the 32-bit range.
int TextoAEntero(const QString& texto);
// Whether the text is a number in the form above (a blank text is not).
bool EsNumero(const QString& texto);

// The same readings of a value: numbers convert directly, texts as above, Null and Empty give 0,
// True gives -1.
vb::Currency TextoAImporte(const vb::Variant& valor);
double TextoANumero(const vb::Variant& valor);
// A literal text reads as a text.
inline vb::Currency TextoAImporte(const char* texto) { return TextoAImporte(QString::fromUtf8(texto)); }
inline double TextoANumero(const char* texto) { return TextoANumero(QString::fromUtf8(texto)); }

// --- field values ---------------------------------------------------------------------------
// A value as text: Null and Empty give the empty text; texts as they are; other values in the
// workstation's regional form (vb::CStr).
QString TextoCampo(const vb::Variant& valor);
// A value that is never Null: Null becomes Empty (which reads as "" where a text is expected and
// 0 where a number is); any other value comes back unchanged.
vb::Variant ValorCampo(const vb::Variant& valor);

// Anything with Value() giving a vb::Variant, such as a recordset field: read through the rules
// above; a field of a recordset without a current record (which raises when read) gives Empty.
template <class Campo>
  requires requires(const Campo& c) {
    { c.Value() } -> std::convertible_to<vb::Variant>;
  }
vb::Variant ValorCampo(const Campo& campo) {
  try {
    return ValorCampo(vb::Variant(campo.Value()));
  } catch (const vb::VbError&) {
    // A field without a current record has no value to give: Empty, as the callers expect.
    return vb::Variant();
  }
}
template <class Campo>
  requires requires(const Campo& c) {
    { c.Value() } -> std::convertible_to<vb::Variant>;
  }
QString TextoCampo(const Campo& campo) {
  return TextoCampo(ValorCampo(campo));
}

// --- lists ----------------------------------------------------------------------------------
// Whether the value equals an element of the list as the database compares texts: letter case
// and blanks on the right do not count ("FC  " is in {"FC", "FP"}).
bool EstaEnLista(const QString& valor, const QStringList& lista);
bool EstaEnLista(const vb::Variant& valor, const QStringList& lista);
inline bool EstaEnLista(const char* valor, const QStringList& lista) { return EstaEnLista(QString::fromUtf8(valor), lista); }
// The texts of the list without the spaces at their ends (vb::Trim), each once, in the order of their
// first appearance; blank ones left out. The comparison is exact (letter case counts).
QStringList DistintosSinBlancos(const QStringList& lista);

}  // namespace util
