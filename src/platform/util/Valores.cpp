/*
 * Converts texts, codes, amounts and field values, keeping no state between calls. Texts with
 * numbers are read in two ways: LeeSimple takes the plain form quickly, and NumeroInvariante takes
 * whatever that one refuses. Both must agree on every text the quick one accepts, or an amount
 * would change with the path taken. The overloads for vb::Variant choose by the type held and pass
 * texts on to the text overloads, so one set of reading rules serves both.
 */
#include "platform/util/Valores.h"

#include <QSet>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <variant>

#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"

namespace util {

namespace {

bool SoloDigitos(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s) {
    // A range test instead of isDigit, so digits of other scripts do not count.
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  }
  return true;
}

bool EsLiteralSql(const QString& recortado) {
  // The size test keeps out a lone apostrophe, which both starts and ends with one. What lies
  // between the ends is not examined.
  if (recortado.size() >= 2 && recortado.startsWith(QLatin1Char('\'')) && recortado.endsWith(QLatin1Char('\''))) {
    return true;
  }
  return recortado.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0;
}

QString SinBlancosDerecha(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1).isSpace()) --n;
  return s.left(n);
}

// The number in a text as an invariant decimal ("-1234.56"), or nothing when the text is not a
// number in the accepted form (see Valores.h).
std::optional<QString> NumeroInvariante(const QString& texto) {
  const QString s = texto.trimmed();
  if (s.isEmpty()) return std::nullopt;
  qsizetype i = 0;
  const qsizetype n = s.size();
  bool negativo = false;
  bool signo = false;
  bool moneda = false;
  // Sign and "$" in either order, blanks between.
  while (i < n) {
    const QChar c = s.at(i);
    // Each mark is taken once. In "--5" the second minus stops this loop, and the scan below then
    // refuses the text.
    if (!signo && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
      signo = true;
      negativo = c == QLatin1Char('-');
    } else if (!moneda && c == QLatin1Char('$')) {
      moneda = true;
    } else if (!c.isSpace()) {
      break;
    }
    ++i;
  }
  if (i >= n) return std::nullopt;

  int puntos = 0, comas = 0;
  QChar ultimo;
  bool digito = false;
  // First pass: counts the separators, remembers the last one and refuses any other character. The
  // ends are already trimmed, so a blank among the digits, as in "1 234", also makes the text no
  // number.
  for (qsizetype j = i; j < n; ++j) {
    const QChar c = s.at(j);
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      digito = true;
    } else if (c == QLatin1Char('.')) {
      ++puntos;
      ultimo = c;
    } else if (c == QLatin1Char(',')) {
      ++comas;
      ultimo = c;
    } else {
      return std::nullopt;
    }
  }
  if (!digito) return std::nullopt;

  QChar decimal;  // null: no decimal separator
  if (puntos > 0 && comas > 0) {
    // The decimal separator may occur only once. "1.234,56" ends with its single comma and passes;
    // "1,2.3,4" ends with a comma that occurs twice and is refused. The size of the groups is not
    // checked.
    if ((ultimo == QLatin1Char('.') ? puntos : comas) != 1) return std::nullopt;
    decimal = ultimo;
  } else if (puntos == 1) {
    decimal = QLatin1Char('.');
  } else if (comas == 1) {
    decimal = QLatin1Char(',');
  }

  QString resultado;
  resultado.reserve(n - i + 2);
  if (negativo) resultado += QLatin1Char('-');
  bool hayEntero = false;
  for (qsizetype j = i; j < n; ++j) {
    const QChar c = s.at(j);
    // Second pass: a grouping separator matches neither branch and is dropped, so "$ -1.234,56"
    // becomes "-1234.56". When decimal is null nothing matches it, since the first pass let
    // through digits and separators only.
    if (c == decimal) {
      // Gives ",5" a whole part: "0.5".
      if (!hayEntero) resultado += QLatin1Char('0');
      resultado += QLatin1Char('.');
    } else if (c.isDigit()) {
      resultado += c;
      hayEntero = true;
    }
  }
  // A separator with no decimals after it, as in "5,", leaves a final point to remove.
  if (resultado.endsWith(QLatin1Char('.'))) resultado.chop(1);
  return resultado;
}

// The plain form the program writes its own amounts and numbers in ("1234,5", "-0.25", "7"): an
// optional minus, digits, and at most one "," or "." as the decimal separator, nothing around.
// Read here without building texts; it reads what the general way above reads (a lone separator
// is the decimal one). Other forms, more than 14 whole digits or more than 4 decimals, go the
// general way.
struct NumeroSimple {
  // The value is mantisa divided by ten to the power of decimales: "-12,50" gives true, 1250 and
  // 2.
  bool negativo = false;
  std::uint64_t mantisa = 0;  // every digit, the decimals included
  int decimales = 0;
};

// Adds to the fields of n, so n must arrive freshly constructed. After false it may be partly
// filled and must not be used.
bool LeeSimple(const QString& texto, NumeroSimple& n) {
  const QChar* c = texto.constData();
  const qsizetype largo = texto.size();
  qsizetype i = 0;
  if (largo > 0 && c[0] == QLatin1Char('-')) {
    n.negativo = true;
    i = 1;
  }
  int enteros = 0;
  bool separador = false;
  bool digito = false;
  for (; i < largo; ++i) {
    const char16_t u = c[i].unicode();
    if (u >= u'0' && u <= u'9') {
      digito = true;
      if (separador) {
        // The two limits keep mantisa within 18 digits, which fit in 64 bits, and decimales within
        // the indexes of kPotencias10. Leading zeros count as whole digits too.
        if (++n.decimales > 4) return false;
      } else if (++enteros > 14) {
        return false;
      }
      n.mantisa = n.mantisa * 10 + static_cast<std::uint64_t>(u - u'0');
    } else if ((u == u',' || u == u'.') && !separador) {
      separador = true;
    } else {
      return false;
    }
  }
  return digito;
}

// Indexed by a number of decimals, 0 to 4.
constexpr std::uint64_t kPotencias10[] = {1, 10, 100, 1000, 10000};

}  // namespace

// --- codes and widths ---------------------------------------------------------------------

QString CodigoSQL(const QString& codigo, int ancho) {
  if (ancho <= 0) ancho = kAnchoCodigo;
  const QString recortado = codigo.trimmed();
  if (recortado.isEmpty()) return QString();
  // Returns codigo and not the trimmed text, so blanks around a literal or the marker survive.
  if (EsLiteralSql(recortado) || recortado == kMarcaEliminado) return codigo;
  // "12" at 4 becomes "  12"; "12345" at 4 falls through and is returned whole.
  if (SoloDigitos(recortado) && recortado.size() < ancho) return recortado.rightJustified(ancho, QLatin1Char(' '));
  return recortado;
}

QString AjustaAncho(const QString& texto, int ancho) {
  const QString codigo = CodigoSQL(texto, ancho);
  // A short numeric code already fills the width here, so the padding reaches only other codes and
  // the empty text, which becomes all blanks. With a width of 0 or less, the form at the default
  // width is returned unpadded.
  if (ancho <= 0 || codigo.size() >= ancho) return codigo;
  return codigo.leftJustified(ancho, QLatin1Char(' '));
}

QString TextoAncho(const QString& texto, int ancho) {
  if (ancho <= 0) return QString();
  return texto.leftJustified(ancho, QLatin1Char(' '), true);
}

QString RecortaTexto(const QString& texto, int ancho) {
  if (ancho <= 0) return QString();
  return texto.left(ancho);
}

QString AlineaDerecha(const QString& texto, int ancho) {
  if (ancho <= 0 || texto.size() >= ancho) return texto;
  return texto.rightJustified(ancho, QLatin1Char(' '));
}

QString Alinea(const QString& texto, int ancho, Lado lado) {
  // The two sides treat long texts differently: "ABCDE" at 3 stays whole on the right side but is
  // cut to "ABC" on the left.
  return lado == Lado::Derecha ? AlineaDerecha(texto, ancho) : TextoAncho(texto, ancho);
}

QString CodigoDeLiteral(const QString& literal) {
  QString s = literal.trimmed();
  if (s.size() >= 2 && s.startsWith(QLatin1Char('\'')) && s.endsWith(QLatin1Char('\''))) {
    // The outer apostrophes go before the doubled ones are halved; the other order would reduce
    // the empty literal "''" to a lone apostrophe that no longer reads as a literal.
    s = s.mid(1, s.size() - 2);
    s.replace(QLatin1String("''"), QLatin1String("'"));
    return s.trimmed();
  }
  return s;
}

// --- texts --------------------------------------------------------------------------------

QString QuitaCaracteres(const QString& texto, const QString& c1, const QString& c2, const QString& c3,
                        const QString& c4) {
  QString s = texto;
  for (const QString* c : {&c1, &c2, &c3, &c4}) {
    // The texts are removed in turn, so a later one can match characters an earlier removal
    // joined: "axbc" without "x" and then "ab" leaves "c".
    if (!c->isEmpty()) s.remove(*c, Qt::CaseSensitive);
  }
  return s;
}

QString ReemplazaTexto(const QString& texto, const QString& buscar, const QString& reemplazo) {
  // Qt's replace with an empty search text would insert the replacement around every character.
  if (buscar.isEmpty()) return texto;
  QString s = texto;
  return s.replace(buscar, reemplazo, Qt::CaseSensitive);
}

int CantidadPalabras(const QString& texto) {
  int palabras = 0;
  bool enPalabra = false;
  for (QChar c : texto) {
    // Only the blank separates words; a tab or line break counts as part of one.
    if (c == QLatin1Char(' ')) {
      enPalabra = false;
    } else if (!enPalabra) {
      enPalabra = true;
      ++palabras;
    }
  }
  return palabras;
}

QString DepuraTexto(const QString& texto) {
  QString s;
  s.reserve(texto.size());
  bool enControl = false;
  for (QChar c : texto) {
    if (c.category() == QChar::Other_Control) {
      // One blank stands for the whole run, so "a\r\nb" becomes "a b". Ordinary blanks beside the
      // run are kept as they are.
      if (!enControl) s += QLatin1Char(' ');
      enControl = true;
      continue;
    }
    enControl = false;
    s += c == QLatin1Char('\'') ? QChar(0x00B4) : c;
  }
  return s.trimmed();
}

QString QuitaRelleno(const QString& texto) {
  const qsizetype nul = texto.indexOf(QChar(0));
  // Cutting first lets RTrim reach the blanks that stood before the NUL.
  return vb::RTrim(nul >= 0 ? texto.left(nul) : texto);
}

QString EscapaLike(const QString& texto) {
  QString r;
  r.reserve(texto.size());
  for (QChar c : texto) {
    // "]" needs no class of its own, because it is special only after an open "[", and each of
    // those is enclosed here. "50%_" becomes "50[%][_]".
    if (c == u'_' || c == u'%' || c == u'[') {
      r += QLatin1Char('[');
      r += c;
      r += QLatin1Char(']');
    } else {
      r += c;
    }
  }
  return r;
}

// --- numbers from texts ---------------------------------------------------------------------

vb::Currency TextoAImporte(const QString& texto) {
  NumeroSimple simple;
  if (LeeSimple(texto, simple)) {
    // At most 18 digits scaled to ten-thousandths: below 10^18, inside the Money range.
    const auto raw = static_cast<std::int64_t>(simple.mantisa * kPotencias10[4 - simple.decimales]);
    // The raw value counts ten-thousandths: "12,5" has mantisa 125 and one decimal, so 125 * 1000
    // = 125000.
    return vb::Currency::FromRaw(simple.negativo ? -raw : raw);
  }
  const auto numero = NumeroInvariante(texto);
  if (!numero) return vb::Currency();
  return vb::Currency::FromInvariantText(*numero);
}

double TextoANumero(const QString& texto) {
  NumeroSimple simple;
  // Digits that a double holds exactly, divided by an exact power of ten: one correctly rounded
  // division, the double nearest to the decimal, as the general reading gives.
  if (LeeSimple(texto, simple) && simple.mantisa <= (std::uint64_t{1} << 53)) {
    const double valor = static_cast<double>(simple.mantisa) / static_cast<double>(kPotencias10[simple.decimales]);
    return simple.negativo ? -valor : valor;
  }
  const auto numero = NumeroInvariante(texto);
  if (!numero) return 0;
  return numero->toDouble();
}

float TextoASimple(const QString& texto) { return static_cast<float>(TextoANumero(texto)); }

int TextoAEntero(const QString& texto) {
  // 2.5 gives 2 and 3.5 gives 4.
  const double valor = std::nearbyint(TextoANumero(texto));  // the default mode rounds half to even
  // Tested after rounding and before the cast, since casting a double outside the range of int is
  // undefined. "2147483647,4" rounds down and fits; "2147483647,5" rounds to the even 2147483648
  // and raises.
  if (!(valor >= std::numeric_limits<std::int32_t>::min() && valor <= std::numeric_limits<std::int32_t>::max())) {
    vb::Raise(vb::ErrOverflow);
  }
  return static_cast<int>(valor);
}

bool EsNumero(const QString& texto) { return NumeroInvariante(texto).has_value(); }

vb::Currency TextoAImporte(const vb::Variant& valor) {
  return std::visit(
      [&](const auto& v) -> vb::Currency {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, vb::Currency>) {
          return v;
        } else if constexpr (std::is_same_v<T, QString>) {
          return TextoAImporte(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          // bool is an integral type in C++, so this branch must come before the integral one,
          // which would turn True into 1.
          return v ? vb::Currency(-1) : vb::Currency();
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
          return vb::Currency::FromDouble(v);
        } else if constexpr (std::is_same_v<T, vb::DateValue>) {
          return vb::Currency::FromDouble(v.serial);
        } else if constexpr (std::is_integral_v<T>) {
          return vb::Currency::FromUnits(static_cast<std::int64_t>(v));
        } else {
          return vb::Currency();  // Empty, Null, bytes
        }
      },
      valor.Raw());
}

double TextoANumero(const vb::Variant& valor) {
  return std::visit(
      [&](const auto& v) -> double {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, vb::Currency>) {
          return v.ToDouble();
        } else if constexpr (std::is_same_v<T, QString>) {
          return TextoANumero(v);
        } else if constexpr (std::is_same_v<T, bool>) {
          // Must precede the arithmetic branch, which also accepts bool and would give 1.
          return v ? -1.0 : 0.0;
        } else if constexpr (std::is_same_v<T, vb::DateValue>) {
          return v.serial;
        } else if constexpr (std::is_arithmetic_v<T>) {
          return static_cast<double>(v);
        } else {
          return 0.0;
        }
      },
      valor.Raw());
}

// --- field values ---------------------------------------------------------------------------

QString TextoCampo(const vb::Variant& valor) {
  if (valor.IsNull() || valor.IsEmpty()) return QString();
  // Texts skip the regional conversion and come back as stored.
  if (valor.IsText()) return valor.AsString();
  return vb::CStr(valor);
}

vb::Variant ValorCampo(const vb::Variant& valor) {
  if (valor.IsNull()) return vb::Variant();
  return valor;
}

// --- lists ----------------------------------------------------------------------------------

bool EsAscii(QStringView texto) {
  for (const QChar c : texto) {
    // Surrogates lie above this limit too, so a character outside the basic plane also fails.
    if (c.unicode() >= 0x80) return false;
  }
  return true;
}

QStringList DistintosSinBlancos(const QStringList& lista) {
  QStringList distintos;
  QSet<QString> vistos;
  for (const QString& texto : lista) {
    QString clave = vb::Trim(texto);
    if (clave.isEmpty() || vistos.contains(clave)) continue;
    // The set answers whether a text was seen, while the list keeps the order. The insertion must
    // precede the move below, which leaves clave without a dependable value.
    vistos.insert(clave);
    distintos << std::move(clave);
  }
  return distintos;
}

bool EstaEnLista(const QString& valor, const QStringList& lista) {
  // Only the right side is trimmed: blanks on the left still count, so "   1" does not match "1"
  // and both sides must hold codes in the same form.
  const QString buscado = SinBlancosDerecha(valor);
  for (const QString& elemento : lista) {
    if (SinBlancosDerecha(elemento).compare(buscado, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool EstaEnLista(const vb::Variant& valor, const QStringList& lista) {
  // Without this test Null would read as the empty text and match a blank element, as Empty does.
  if (valor.IsNull()) return false;
  return EstaEnLista(TextoCampo(valor), lista);
}

}  // namespace util
