// cFormulas: state, lookups, text helpers and the arithmetic (Calcular).
#include "common/formula/cFormulas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "common/Decimal.h"
#include "common/formula/FormulaInterno.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Strings.h"

namespace common {

using namespace formula_interno;

const QString cFormulas::Separadores = QStringLiteral(":= < > = >= <= ( ) ^ * / \\ - + $ ! # @ { } [ ] ");
const QString cFormulas::SeparadoresExtra = QStringLiteral("; ' // ");
const QString cFormulas::kErrorDosArgumentos =
    QStringLiteral("Error: hay que usarla con @ o alguna variable no está definida");

namespace {

const QString kOperadores = QStringLiteral("%^*/\\");         // the operators that bind tighter
const QString kTodosOperadores = QStringLiteral("%^*/\\+-");  // all of them
const QString kDelimitadores = QStringLiteral("%^*/\\+-()");  // what ends an operand
const QString kDigitosNumero = QStringLiteral("0123456789., ");
const QString kCaracteresValor = QStringLiteral("0123456789,.ABCDEF");

bool EsDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The "+" or "-" at i is the sign of an exponent: "1E+03", "2,5e-4".
bool EsSignoExponente(const QString& t, qsizetype i) {
  if (t[i] != QLatin1Char('+') && t[i] != QLatin1Char('-')) return false;
  if (i < 2 || i + 1 >= t.size()) return false;
  const QChar e = t[i - 1];
  if (e != QLatin1Char('E') && e != QLatin1Char('e')) return false;
  const QChar d = t[i - 2];
  return (EsDigito(d) || d == QLatin1Char('.') || d == QLatin1Char(',')) && EsDigito(t[i + 1]);
}

bool EsDelimitador(const QString& t, qsizetype i) {
  return kDelimitadores.contains(t[i]) && !EsSignoExponente(t, i);
}

// Position of the "(" that opens the group closed at i, -1 when unbalanced.
qsizetype AperturaDe(const QString& t, qsizetype i) {
  int nivel = 0;
  for (qsizetype k = i; k >= 0; --k) {
    if (t[k] == QLatin1Char(')')) ++nivel;
    else if (t[k] == QLatin1Char('(') && --nivel == 0) return k;
  }
  return -1;
}

// Position of the ")" that closes the group opened at i, -1 when it never closes.
qsizetype CierreDe(const QString& t, qsizetype i) {
  int nivel = 0;
  for (qsizetype k = i; k < t.size(); ++k) {
    if (t[k] == QLatin1Char('(')) ++nivel;
    else if (t[k] == QLatin1Char(')') && --nivel == 0) return k;
  }
  return -1;
}

// The delimiter that ends the left operand of the operator at p, -1 when the operand starts the
// text. A group in parentheses right before the operator belongs to the operand.
qsizetype DelimitadorIzquierdo(const QString& t, qsizetype p) {
  qsizetype i = p - 1;
  if (i >= 0 && t[i] == QLatin1Char(')')) {
    const qsizetype a = AperturaDe(t, i);
    if (a < 0) return i;
    i = a - 1;
  }
  for (; i >= 0; --i)
    if (EsDelimitador(t, i)) return i;
  return -1;
}

// The delimiter that ends the right operand of the operator at p, -1 when it runs to the end.
// A minus sign and a group in parentheses at the start belong to the operand.
qsizetype DelimitadorDerecho(const QString& t, qsizetype p) {
  qsizetype j = p + 1;
  if (j < t.size() && t[j] == QLatin1Char('-')) ++j;
  if (j < t.size() && t[j] == QLatin1Char('(')) {
    const qsizetype c = CierreDe(t, j);
    if (c < 0) return -1;
    j = c + 1;
  }
  for (; j < t.size(); ++j)
    if (EsDelimitador(t, j)) return j;
  return -1;
}

// A number text or "": the shape of a single value (no operator but a leading sign or an
// exponent's sign, no parenthesis).
bool EsValorSolo(const QString& t) {
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c == QLatin1Char('(') || c == QLatin1Char(')')) return false;
    if (kOperadores.contains(c)) return false;
    if ((c == QLatin1Char('+') || c == QLatin1Char('-')) && i > 0 && !EsSignoExponente(t, i)) return false;
  }
  return true;
}

Decimal ADecimal(const QString& texto) {
  if (texto.isEmpty()) return Decimal();
  const auto d = Decimal::Leer(texto, vb::Regional().decimalSeparator);
  if (!d) vb::Raise(vb::ErrTypeMismatch);
  return *d;
}

QString TextoDecimal(const Decimal& d) { return d.Texto(vb::Regional().decimalSeparator); }

std::int32_t EnteroLargo(const Decimal& d) {
  const std::int64_t v = d.AEntero();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    vb::Raise(vb::ErrOverflow);
  return static_cast<std::int32_t>(v);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared helpers of the two halves of the class.
namespace formula_interno {

bool ContieneAlguno(const QString& t, const QString& caracteres) {
  for (QChar c : caracteres)
    if (t.contains(c, Qt::CaseInsensitive)) return true;
  return false;
}

using vb::IgualSinBlancos;

QString TextoDouble(double v) {
  if (v == 0) v = 0;  // no "-0"
  return vb::DoubleToText(v);
}

}  // namespace formula_interno

// ---------------------------------------------------------------------------------------------
// Construction and lookups

cFormulas::cFormulas() : aleatorio_(kSemillaInicial) {
  auto funcion = [this](const QString& n, const QString& p, const QString& f) { funciones_.append({n, p, f}); };
  funcion(QStringLiteral("Sum"), QStringLiteral("Num1,Num2,..."), QStringLiteral("Num1+Num2+..."));
  funcion(QStringLiteral("Subs"), QStringLiteral("Num1,Num2,..."), QStringLiteral("Num1-Num2-..."));
  funcion(QStringLiteral("Mult"), QStringLiteral("Num1,Num2,..."), QStringLiteral("Num1*Num2*..."));
  funcion(QStringLiteral("Max"), QStringLiteral("Num1,Num2"), QStringLiteral("@Max(Num1,Num2)"));
  funcion(QStringLiteral("Min"), QStringLiteral("Num1,Num2"), QStringLiteral("@Min(Num1,Num2)"));
  funcion(QStringLiteral("Rnd"), QString(), QStringLiteral("@Rnd"));
  funcion(QStringLiteral("Bin"), QStringLiteral("Num,Precision"), QStringLiteral("@Bin(Num,Precision)"));
  funcion(QStringLiteral("Dec2Bin"), QStringLiteral("Num"), QStringLiteral("Bin(Num)"));
  funcion(QStringLiteral("Dec2Bin2"), QStringLiteral("Num,Precision"), QStringLiteral("Bin(Num,Precision)"));
  funcion(QStringLiteral("LogX"), QStringLiteral("Num,Base"), QStringLiteral("Log(Num)/Log(Base)"));
  variables_.append({QStringLiteral("Pi"), QStringLiteral("3.1415926535897932384626433832795")});
  funcion(QStringLiteral("Grados2Radianes"), QStringLiteral("Num"), QStringLiteral("Num*(Pi/180)"));
  funcion(QStringLiteral("Radianes2Grados"), QStringLiteral("Num"), QStringLiteral("Num*(180/Pi)"));
  const QStringList numericas = kListaNumerica.split(QStringLiteral("( "), Qt::SkipEmptyParts);
  for (const QString& n : numericas) {
    const QString nombre = Trim(n);
    if (!nombre.isEmpty()) funcion(nombre, QStringLiteral("Num"), QStringLiteral("@") + nombre + QStringLiteral("(Num)"));
  }
  funcion(QStringLiteral("Sec"), QStringLiteral("Num"), QStringLiteral("1/Cos(Num)"));
  funcion(QStringLiteral("CoSec"), QStringLiteral("Num"), QStringLiteral("1/Sin(Num)"));
  funcion(QStringLiteral("CoTan"), QStringLiteral("Num"), QStringLiteral("1/Tan(Num)"));
  cantidadPredefinidas_ = static_cast<int>(funciones_.size());
  notacionCientifica_ = true;
}

cFormulas::~cFormulas() {
  variables_.clear();
  funciones_.clear();
}

int cFormulas::IsVariable(const QString& nombre) const {
  if (vb::Trim(nombre).isEmpty()) return 0;
  for (qsizetype i = 0; i < variables_.size(); ++i)
    if (IgualSinBlancos(variables_[i].nombre, nombre)) return static_cast<int>(i + 1);
  return 0;
}

int cFormulas::IsFunction(const QString& nombre) const {
  if (vb::Trim(nombre).isEmpty()) return 0;
  for (qsizetype i = 0; i < funciones_.size(); ++i)
    if (IgualSinBlancos(funciones_[i].nombre, nombre)) return static_cast<int>(i + 1);
  return 0;
}

QString cFormulas::VariableVal(const QString& nombre) const {
  const int i = IsVariable(nombre);
  return i > 0 ? variables_[i - 1].valor : QString();
}

QString cFormulas::FunctionParams(const QString& nombre) const {
  const int i = IsFunction(nombre);
  return i > 0 ? funciones_[i - 1].parametros : QString();
}

QString cFormulas::FunctionFormula(const QString& nombre) const {
  const int i = IsFunction(nombre);
  return i > 0 ? funciones_[i - 1].formula : QString();
}

bool cFormulas::IsFuncOrVar(const QString& nombre) const {
  if (vb::IsNumeric(vb::Variant(nombre))) return false;
  return IsFunction(nombre) > 0 || IsVariable(nombre) > 0;
}

void cFormulas::NewFunction(const QString& nombre, const QString& parametros, const QString& formula) {
  const QString n = Trim(nombre);
  if (n.isEmpty()) return;
  const int i = IsFunction(n);
  if (i == 0) {
    funciones_.append({n, Trim(parametros), Trim(formula)});
  } else if (i > cantidadPredefinidas_) {
    funciones_[i - 1].parametros = Trim(parametros);
    funciones_[i - 1].formula = Trim(formula);
  }
}

void cFormulas::NewVariable(const QString& nombre, const QString& valor) {
  const QString n = Trim(nombre);
  if (n.isEmpty()) return;
  const int i = IsVariable(n);
  if (i == 0) variables_.append({n, Trim(valor)});
  else variables_[i - 1].valor = Trim(valor);
}

void cFormulas::ShowFunctions(const std::function<void(const QString&)>& agregar) const {
  for (const Funcion& f : funciones_)
    agregar(f.nombre + QStringLiteral(" = ") + f.formula + QStringLiteral(" | ") + f.parametros);
}

void cFormulas::ShowFunctions(QStringList& lista) const {
  ShowFunctions([&lista](const QString& linea) { lista.append(linea); });
}

void cFormulas::ShowVariables(const std::function<void(const QString&)>& agregar) const {
  for (const Variable& v : variables_) agregar(v.nombre + QStringLiteral(" = ") + v.valor);
}

void cFormulas::ShowVariables(QStringList& lista) const {
  ShowVariables([&lista](const QString& linea) { lista.append(linea); });
}

void cFormulas::Randomize(std::uint32_t semilla) { aleatorio_.seed(semilla); }

float cFormulas::Aleatorio() {
  // 24 random bits: every value is a float in [0, 1).
  return static_cast<float>(aleatorio_() >> 8) * (1.0f / 16777216.0f);
}

// ---------------------------------------------------------------------------------------------
// Text helpers

int cFormulas::MultInStr(const QString& texto, const QString& lista, QString& encontrado, int inicio) const {
  if (inicio < 1) inicio = 1;
  if (inicio > texto.size()) return 0;
  int mejor = 0;
  for (const QString& item : lista.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const qsizetype p = texto.indexOf(item, inicio - 1, Qt::CaseInsensitive);
    if (p < 0) continue;
    if (mejor == 0 || p + 1 < mejor) {
      mejor = static_cast<int>(p + 1);
      encontrado = item;
      if (mejor == inicio) break;
    }
  }
  return mejor;
}

int cFormulas::RInStr(int inicio, const QString& texto, const QString& buscado) const {
  if (buscado.isEmpty()) return 0;
  const qsizetype ultimo = static_cast<qsizetype>(inicio) - buscado.size();  // 0-based last start
  if (ultimo < 0) return 0;
  const qsizetype p = texto.lastIndexOf(buscado, std::min(ultimo, texto.size() - 1), Qt::CaseInsensitive);
  return p < 0 ? 0 : static_cast<int>(p + 1);
}

int cFormulas::RInStr(const QString& texto, const QString& buscado) const {
  return RInStr(static_cast<int>(texto.size()), texto, buscado);
}

bool cFormulas::MultipleStr2InStr1(const QString& texto, const QString& caracteres) const {
  int cuantos = 0;
  for (QChar c : caracteres) {
    if (texto.contains(c, Qt::CaseInsensitive) && ++cuantos >= 2) return true;
  }
  return false;
}

QString cFormulas::MTrim(const QString& texto, const QString& comilla) const {
  auto blanco = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c.unicode() == 0; };
  QString r;
  r.reserve(texto.size());
  qsizetype i = 0;
  while (i < texto.size()) {
    if (!comilla.isEmpty() && QStringView(texto).mid(i).startsWith(comilla)) {
      const qsizetype fin = texto.indexOf(comilla, i + comilla.size());
      if (fin < 0) {
        r += QStringView(texto).mid(i);
        r += comilla;
        break;
      }
      r += QStringView(texto).mid(i, fin + comilla.size() - i);
      i = fin + comilla.size();
      continue;
    }
    if (!blanco(texto[i])) r += texto[i];
    ++i;
  }
  return r;
}

QChar cFormulas::SeparadorDecimal() const {
  // The runtime's own test: 25.5 written with "#.#" shows a point or not.
  return vb::Regional().decimalSeparator == QLatin1Char('.') ? QLatin1Char('.') : QLatin1Char(',');
}

QString cFormulas::ConvDecimal(const QString& numero, QChar& separadorDecimal, QChar& otroSeparador) const {
  separadorDecimal = SeparadorDecimal();
  otroSeparador = separadorDecimal == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
  QString t = Trim(numero);
  if (!t.isEmpty() && t[0] == otroSeparador) t[0] = separadorDecimal;
  const qsizetype otros = t.count(otroSeparador);
  if (otros == 1) {
    t.replace(otroSeparador, t.contains(separadorDecimal) ? QLatin1Char(' ') : separadorDecimal);
  } else if (otros >= 2) {
    if (t.contains(separadorDecimal)) {
      // "1.234.567,5": they group thousands before the decimal separator.
      t.replace(otroSeparador, QLatin1Char(' '));
    } else {
      const qsizetype ultimo = t.lastIndexOf(otroSeparador);
      t.replace(otroSeparador, QLatin1Char(' '));
      t[ultimo] = separadorDecimal;
    }
  }
  t.remove(QLatin1Char(' '));
  return t;
}

QString cFormulas::ConvDecimal(const QString& numero) const {
  QChar a, b;
  return ConvDecimal(numero, a, b);
}

bool cFormulas::IsFunVB(const QString& texto) const {
  QString t = texto;
  const qsizetype a = t.indexOf(QLatin1Char('@'));
  if (a >= 0) t.remove(a, 1);
  QString encontrado;
  return MultInStr(t, kListaNumerica, encontrado, 1) > 0;
}

QString cFormulas::Dec2Bin(std::int32_t numero, std::int32_t digitos) const {
  QString r;
  for (std::int64_t k = static_cast<std::int64_t>(digitos) - 1; k >= 0; --k) {
    if (k >= 31)
      return QStringLiteral("Error: ") + vb::ErrorText(vb::ErrOverflow) + QStringLiteral(", al convertir 2^") +
             QString::number(k);
    const std::uint32_t bit = static_cast<std::uint32_t>(1) << k;
    r += (static_cast<std::uint32_t>(numero) & bit) ? QLatin1Char('1') : QLatin1Char('0');
  }
  return r;
}

std::int32_t cFormulas::Bin2Dec(const QString& texto) const {
  std::int64_t suma = 0;
  int i = 0;
  for (qsizetype k = texto.size() - 1; k >= 0; --k) {
    const QChar c = texto[k];
    if (c == QLatin1Char(' ')) continue;
    if (c == QLatin1Char('1')) {
      if (i >= 31) vb::Raise(vb::ErrOverflow);
      suma += static_cast<std::int64_t>(1) << i;
    }
    if (i < 64) ++i;
  }
  return static_cast<std::int32_t>(suma);
}

// ---------------------------------------------------------------------------------------------
// Arithmetic

QString cFormulas::Calcular(const QString& texto) {
  ultimoError_ = 0;
  try {
    return CalcularInterno(texto);
  } catch (const vb::VbError& e) {
    ultimoError_ = e.Number();
    return QStringLiteral("Error: ") + e.Description();
  }
}

namespace {

// One piece of a formula as the strict reading splits it.
struct Pieza {
  enum Tipo { Numero, Operador, Abre, Cierra } tipo;
  QString texto;  // a number as Calcular reads it back (no exponent, regional separator)
};

// A number of the strict reading from position i: digits, "," and "." as Calcular's reader
// collects them, then an optional exponent ("E" or "e", a sign, digits). False when it is none.
// Overflow (6) when its value is beyond the decimal range.
bool LeeNumeroEstricto(const cFormulas& f, const QString& t, qsizetype& i, QString& numero) {
  const qsizetype inicio = i;
  while (i < t.size() && kDigitosNumero.contains(t[i]) && t[i] != QLatin1Char(' ')) ++i;
  QString cuerpo = f.ConvDecimal(t.mid(inicio, i - inicio));
  if (!std::any_of(cuerpo.begin(), cuerpo.end(), EsDigito)) return false;
  if (i < t.size() && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e'))) {
    qsizetype k = i + 1;
    if (k < t.size() && (t[k] == QLatin1Char('+') || t[k] == QLatin1Char('-'))) ++k;
    const qsizetype digitos = k;
    while (k < t.size() && EsDigito(t[k])) ++k;
    if (k == digitos) return false;
    cuerpo += QLatin1Char('E') + t.mid(i + 1, k - i - 1);
    i = k;
  }
  const auto d = Decimal::Leer(cuerpo, vb::Regional().decimalSeparator);
  if (!d) return false;
  numero = TextoDecimal(*d);
  return true;
}

}  // namespace

cFormulas::Lectura cFormulas::CalcularEstricto(const QString& texto, QString& resultado) {
  resultado.clear();
  const QString t = Trim(texto);
  if (t.isEmpty()) {
    resultado = Calcular(t);
    return Lectura::Valida;
  }
  // The pieces, and the text Calcular evaluates: the same formula with its numbers written out.
  QList<Pieza> piezas;
  try {
    for (qsizetype i = 0; i < t.size();) {
      const QChar c = t[i];
      if (c == QLatin1Char(' ')) {
        ++i;
      } else if (kDigitosNumero.contains(c)) {
        QString numero;
        if (!LeeNumeroEstricto(*this, t, i, numero)) return Lectura::Ilegible;
        piezas.append({Pieza::Numero, numero});
      } else if (kTodosOperadores.contains(c)) {
        piezas.append({Pieza::Operador, QString(c)});
        ++i;
      } else if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
        piezas.append({c == QLatin1Char('(') ? Pieza::Abre : Pieza::Cierra, QString(c)});
        ++i;
      } else {
        return Lectura::Ilegible;
      }
    }
  } catch (const vb::VbError& e) {
    return e.Number() == vb::ErrOverflow ? Lectura::FueraDeRango : Lectura::Ilegible;
  }
  // Operands and operators in turn: an operand is a number or a group in parentheses, with at
  // most one "-" before it ("+" only before the whole text).
  bool esperaOperando = true;
  bool signo = false;
  int abiertos = 0;
  QString formula;
  for (qsizetype k = 0; k < piezas.size(); ++k) {
    const Pieza& p = piezas[k];
    if (esperaOperando) {
      if (p.tipo == Pieza::Numero) {
        esperaOperando = false;
        signo = false;
      } else if (p.tipo == Pieza::Abre) {
        ++abiertos;
        signo = false;
      } else if (p.tipo == Pieza::Operador && !signo &&
                 (p.texto == QLatin1String("-") || (p.texto == QLatin1String("+") && k == 0))) {
        signo = true;
      } else {
        return Lectura::Ilegible;
      }
    } else if (p.tipo == Pieza::Operador) {
      esperaOperando = true;
    } else if (p.tipo == Pieza::Cierra && abiertos > 0) {
      --abiertos;
    } else {
      return Lectura::Ilegible;
    }
    formula += p.texto;
  }
  if (esperaOperando) return Lectura::Ilegible;
  formula += QString(abiertos, QLatin1Char(')'));

  struct Estricto {
    bool& f;
    explicit Estricto(bool& v) : f(v) { f = true; }
    ~Estricto() { f = false; }
  } estricto(estricto_);
  const QString valor = Calcular(formula);
  switch (UltimoError()) {
    case 0: break;
    case vb::ErrDivisionByZero: return Lectura::DivisionPorCero;
    case vb::ErrOverflow: return Lectura::FueraDeRango;
    default: return Lectura::Ilegible;
  }
  try {
    const auto d = Decimal::Leer(valor, vb::Regional().decimalSeparator);
    if (!d) return Lectura::Ilegible;
    (void)d->ACurrency();
  } catch (const vb::VbError& e) {
    return e.Number() == vb::ErrOverflow ? Lectura::FueraDeRango : Lectura::Ilegible;
  }
  resultado = valor;
  return Lectura::Valida;
}

void cFormulas::LeeNumero(QString& texto, QString& resultado) const {
  texto = LTrim(texto);
  if (texto.startsWith(QLatin1Char('"'))) return;
  double signo = 1;
  if (texto.startsWith(QLatin1Char('-'))) {
    signo = -1;
    texto.remove(0, 1);
  }
  qsizetype n = 0;
  while (n < texto.size() && kDigitosNumero.contains(texto[n])) ++n;
  resultado.clear();
  if (n > 0) {
    // A text that does not read as a number leaves the result empty.
    if (const auto v = vb::ParseDouble(ConvDecimal(texto.left(n)))) resultado = TextoDouble(*v * signo);
  }
  texto = LTrim(texto.mid(n));
  if (texto.startsWith(QLatin1Char('E')) || texto.startsWith(QLatin1Char('e'))) {
    const QChar signoExp = texto.size() > 1 ? texto[1] : QChar();
    long exponente = 0;
    qsizetype k = 2;
    while (k < texto.size() && texto[k] == QLatin1Char(' ')) ++k;
    const qsizetype primero = k;
    for (; k < texto.size() && EsDigito(texto[k]); ++k)
      if (exponente < 100000) exponente = exponente * 10 + (texto[k].unicode() - '0');
    // Only "E", a sign and two digits are taken off below: a longer exponent (a value beyond
    // 1E+99) would leave its last digits behind as a number of their own.
    if (estricto_ && (primero != 2 || k != 4)) vb::Raise(vb::ErrOverflow);
    // The power of ten, "1" and that many zeros; beyond the double range the step is skipped.
    const std::string p = "1e" + std::to_string(exponente);
    double potencia = 0;
    const auto r = std::from_chars(p.data(), p.data() + p.size(), potencia);
    const auto v = vb::ParseDouble(resultado);
    if (r.ec == std::errc() && std::isfinite(potencia) && v) {
      const double x = signoExp == QLatin1Char('-') ? *v / potencia : *v * potencia;
      if (std::isfinite(x)) resultado = TextoDouble(x);
    }
    texto = texto.mid(4);
  }
}

void cFormulas::Agrupar(QString& t) const {
  for (QChar op : kOperadores) {
    qsizetype limite = t.size() - 1;  // last position searched (0-based)
    while (limite >= 0) {
      const qsizetype p = t.lastIndexOf(op, limite);
      if (p < 0) break;
      const qsizetype izq = DelimitadorIzquierdo(t, p);
      if (izq < 0) {
        limite = p - 1;
        continue;
      }
      const qsizetype der = DelimitadorDerecho(t, p);
      if (der < 0)
        t = t.left(izq + 1) + QLatin1Char('(') + t.mid(izq + 1) + QLatin1Char(')');
      else
        t = t.left(izq + 1) + QLatin1Char('(') + t.mid(izq + 1, der - izq - 1) + QLatin1Char(')') + t.mid(der);
      limite = p;  // the operator now stands at p + 1
    }
  }
}

QString cFormulas::CalcularInterno(const QString& texto) {
  Guardia guardia(*this);
  Guardia::Verificar(texto);
  QString prefijo;  // quoted parts already read, which lead the result
  QString t = texto;
  for (;;) {
    // 1. 2. The value of a built-in routine comes back as it is.
    t = Trim(t);
    if (ContieneAlguno(t, kOperadores)) valorDeFuncion_ = false;
    if (valorDeFuncion_) {
      QString v = t;
      if (v.startsWith(QLatin1Char('@'))) v = Trim(v.mid(1));
      while (v.startsWith(QLatin1Char('('))) {
        v.remove(0, 1);
        if (v.endsWith(QLatin1Char(')'))) v.chop(1);
        v = Trim(v);
      }
      // Only a lone value: a routine's value followed by more arithmetic is evaluated below.
      if (EsValorSolo(v)) return prefijo + ConvDecimal(v);
    }

    // 3. The tighter operators and their operands go into parentheses.
    if (ContieneAlguno(t, kOperadores)) Agrupar(t);
    Guardia::Verificar(t);

    // 4. Parentheses, innermost first; a missing ")" is supplied at the end, a ")" with no "("
    // before it is dropped.
    while (t.contains(QLatin1Char('('))) {
      const qsizetype cierre = t.indexOf(QLatin1Char(')'));
      if (cierre < 0) {
        t += QLatin1Char(')');
        continue;
      }
      const qsizetype apertura = t.lastIndexOf(QLatin1Char('('), cierre);
      if (apertura < 0) {
        t.remove(cierre, 1);
        continue;
      }
      const QString valor = CalcularInterno(t.mid(apertura + 1, cierre - apertura - 1));
      t = t.left(apertura) + valor + t.mid(cierre + 1);
    }

    // 5. No operator left: a quoted text as it is, otherwise the characters of a value.
    if (!ContieneAlguno(t, kTodosOperadores)) {
      if (t.startsWith(QLatin1Char('"'))) return prefijo + t;
      QString r;
      for (QChar c : t)
        if (kCaracteresValor.contains(c, Qt::CaseInsensitive)) r += c;
      return prefijo + ConvDecimal(r);
    }

    // 6. From left to right.
    QString acumulado;
    bool otraVuelta = false;
    while (!t.isEmpty()) {
      if (acumulado.isEmpty()) LeeNumero(t, acumulado);
      const QChar op = t.isEmpty() ? QChar() : t[0];
      if (!t.isEmpty()) t.remove(0, 1);
      QString derecho;
      if (op == QLatin1Char('"')) {
        // Quoted text: kept as it stands, the text after it evaluated on its own.
        const qsizetype fin = t.indexOf(QLatin1Char('"'));
        if (fin < 0) return prefijo + QLatin1Char('"') + t;
        prefijo += QLatin1Char('"') + t.left(fin + 1);
        t = t.mid(fin + 1);
        otraVuelta = true;
        break;
      }
      LeeNumero(t, derecho);
      const Decimal a = ADecimal(acumulado);
      const Decimal b = ADecimal(derecho);
      switch (op.unicode()) {
        case '+': acumulado = TextoDecimal(a + b); break;
        case '-': acumulado = TextoDecimal(a - b); break;
        case '*': acumulado = TextoDecimal(a * b); break;
        case '/':
          if (b.EsCero() && estricto_) vb::Raise(vb::ErrDivisionByZero);
          acumulado = b.EsCero() ? QStringLiteral("0") : TextoDecimal(a / b);
          break;
        case '\\': {
          const std::int32_t x = EnteroLargo(a);
          const std::int32_t y = EnteroLargo(b);
          if (y == 0) {
            if (estricto_) vb::Raise(vb::ErrDivisionByZero);
            acumulado = QStringLiteral("0");
          } else {
            const std::int64_t q = static_cast<std::int64_t>(x) / y;
            if (q > std::numeric_limits<std::int32_t>::max()) vb::Raise(vb::ErrOverflow);
            acumulado = QString::number(q);
          }
          break;
        }
        case '^': {
          const double x = a.ADouble();
          const double y = b.ADouble();
          const double r = std::pow(x, y);
          if (std::isnan(r)) vb::Raise(vb::ErrInvalidProcedureCall);
          if (!std::isfinite(r)) vb::Raise(vb::ErrOverflow);
          acumulado = TextoDouble(r);
          break;
        }
        case '%': acumulado = TextoDecimal(a * (b / Decimal(100))); break;
        default: acumulado = TextoDecimal(a + b); break;
      }
      if (op.isNull()) break;
    }
    if (!otraVuelta) return prefijo + acumulado;
  }
}

}  // namespace common
