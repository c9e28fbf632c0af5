// cFormulas: the full evaluation (Formula), variable assignments, variables and functions.
#include <cmath>
#include <limits>

#include "common/formula/FormulaInterno.h"
#include "common/formula/cFormulas.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"

namespace common {

using namespace formula_interno;

namespace {

// ParseFormulaInterno recognises a routine's error text by this prefix and cuts it off before
// raising the fault, so that Formula, which adds the prefix itself, does not show it twice.
const QString kPrefijoError = QStringLiteral("Error: ");

// The separators of the term reader: those of Separadores, then SeparadoresExtra, then the
// double quote, in that order (on a tie at one position the first one wins).
const QStringList& SeparadoresTermino() {
  static const QStringList lista = [] {
    QStringList l = cFormulas::Separadores.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    l += cFormulas::SeparadoresExtra.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    l += QStringLiteral("\"");
    return l;
  }();
  return lista;
}

// Accepts ASCII digits only; an empty view gives true.
bool SoloDigitos(QStringView t) {
  for (QChar c : t)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// The ")" that closes the group opened at i, -1 when it never closes.
qsizetype CierreGrupo(const QString& t, qsizetype i) {
  // Expects t[i] to be the "(" itself, so the level is 1 after the first step and returns to 0 at
  // its partner: in "(a(b))c" from 0 the answer is 5. Quotes are not looked at, so a parenthesis
  // inside quoted text counts too.
  int nivel = 0;
  for (qsizetype k = i; k < t.size(); ++k) {
    if (t[k] == QLatin1Char('(')) ++nivel;
    else if (t[k] == QLatin1Char(')') && --nivel == 0) return k;
  }
  return -1;
}

// The first "," outside parentheses and quotes, -1 when none.
qsizetype ComaExterior(const QString& t) {
  // A ")" without its "(" leaves the level at 0 instead of taking it negative, so the commas after
  // it are still found. In "(1,2),3" the comma at index 2 is passed over and 5 is returned.
  int nivel = 0;
  bool comillas = false;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c == QLatin1Char('"')) comillas = !comillas;
    else if (comillas) continue;
    else if (c == QLatin1Char('(')) ++nivel;
    else if (c == QLatin1Char(')')) { if (nivel > 0) --nivel; }
    else if (c == QLatin1Char(',') && nivel == 0) return i;
  }
  return -1;
}

// The arguments of a call, split at the commas outside parentheses and quotes.
QStringList DividirArgumentos(QString t) {
  // "Max(1,2),3" gives "Max(1,2)" and "3". There is always at least one part, an empty one for an
  // empty text, and ConvertirParametrosInterno relies on that when it takes the first.
  QStringList partes;
  for (qsizetype coma = ComaExterior(t); coma >= 0; coma = ComaExterior(t)) {
    partes.append(t.left(coma));
    t = t.mid(coma + 1);
  }
  partes.append(t);
  return partes;
}

// Every occurrence of each name (case ignored) replaced by its value in parentheses, the names
// taken in order; text put in for a value is not searched again. With a limit, replacing stops
// once the formula has reached that length.
QString Sustituir(const QString& formula, const QStringList& nombres, const QStringList& valores, qsizetype tope) {
  // A piece of the formula being rebuilt. Pieces with puesto set hold a value already put in and
  // are skipped by the later names, so an argument that happens to contain a parameter's name
  // stays as it is.
  struct Tramo {
    QString texto;
    bool puesto;
  };
  QList<Tramo> tramos{{formula, false}};
  qsizetype largo = formula.size();
  bool parar = false;
  for (qsizetype k = 0; k < nombres.size() && !parar; ++k) {
    const QString& nombre = nombres[k];
    // An empty name would be found at the same place again and again, and with no limit the search
    // below would not end.
    if (nombre.isEmpty()) continue;
    // The parentheses keep the value one operand: 1+2 put into "Num1*2" must give "(1+2)*2". A
    // name with no value becomes "()".
    const QString valor = QLatin1Char('(') + (k < valores.size() ? valores[k] : QString()) + QLatin1Char(')');
    QList<Tramo> nuevos;
    for (const Tramo& tramo : tramos) {
      if (tramo.puesto || parar) {
        nuevos.append(tramo);
        continue;
      }
      qsizetype desde = 0;
      for (;;) {
        // The length is tested before a replacement, not after it, so the result can pass the
        // limit by the last value put in. After stopping, the text not yet searched is still
        // copied, so nothing of the formula is lost.
        if (tope > 0 && largo >= tope) {
          parar = true;
          break;
        }
        const qsizetype p = tramo.texto.indexOf(nombre, desde, Qt::CaseInsensitive);
        if (p < 0) break;
        nuevos.append({tramo.texto.mid(desde, p - desde), false});
        nuevos.append({valor, true});
        largo += valor.size() - nombre.size();
        desde = p + nombre.size();
      }
      nuevos.append({tramo.texto.mid(desde), false});
    }
    tramos = std::move(nuevos);
  }
  QString r;
  r.reserve(largo);
  for (const Tramo& tramo : tramos) r += tramo.texto;
  return r;
}

// A text of hexadecimal or octal digits as a 32-bit number (two's complement above 7FFFFFFF).
std::int32_t LeeEnBase(const QString& texto, int base) {
  const QString t = Trim(texto);
  if (t.isEmpty()) vb::Raise(vb::ErrTypeMismatch);
  std::uint64_t v = 0;
  for (QChar c : t) {
    // isDigit also accepts the digits of other scripts, hence the limit to codes below 128. 99
    // stands for "no digit": it is above both bases used, so the next test refuses it.
    const int d = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
                  : (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F')) ? c.toUpper().unicode() - 'A' + 10
                                                                                        : 99;
    if (d >= base) vb::Raise(vb::ErrTypeMismatch);
    v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    // Tested after each digit, so v stays within 32 bits before the next multiplication and the
    // 64-bit value cannot wrap, however long the text is.
    if (v > 0xFFFFFFFFULL) vb::Raise(vb::ErrOverflow);
  }
  // "FFFFFFFF" gives -1 and "7FFFFFFF" gives 2147483647.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Public entries

QString cFormulas::Formula(const QString& texto) {
  const bool notacion = notacionCientifica_;
  ultimoError_ = 0;
  valorDeFuncion_ = false;  // a routine's value of an earlier evaluation does not count here
  QString resultado;
  try {
    // Assignments are taken out first and only the remaining expression is evaluated. With new
    // variables, "a=2:b=a*3:a+b" stores a as "2" and b as "a*3" and leaves "a+b", which
    // ParseFormulaInterno turns into "2+6" and CalcularInterno into 8.
    const QString t = AsignarVariablesInterno(texto, QStringLiteral("\""));
    QString encontrado;
    // The results of these routines are strings of digits in a given base. Switching the flag off
    // keeps the last step from reading them as a decimal number and rewriting them.
    if (MultInStr(t, QStringLiteral("Bin( Bin2Dec Dec2Bin Hex( Oct( "), encontrado, 1) > 0) notacionCientifica_ = false;
    resultado = CalcularInterno(ParseFormulaInterno(t));
    if (notacionCientifica_) {
      // A result that does not read as a number is returned untouched.
      if (const auto v = vb::ParseDouble(resultado)) resultado = TextoDouble(*v);
    }
  } catch (const vb::VbError& e) {
    ultimoError_ = e.Number();
    resultado = QStringLiteral("Error: ") + e.Description();
  }
  // Reached after a result and after a fault alike, so the change made above for one evaluation
  // does not outlive it.
  notacionCientifica_ = notacion;
  return resultado;
}

QString cFormulas::ParseFormula(const QString& texto) { return ParseFormulaInterno(texto); }

QString cFormulas::AsignarVariables(const QString& texto, const QString& comilla) {
  return AsignarVariablesInterno(texto, comilla);
}

QString cFormulas::FunctionVal(const QString& texto) { return FunctionValInterno(texto); }

QString cFormulas::ConvertirParametros(const QString& formula, const QString& parametros, QString& texto) {
  return ConvertirParametrosInterno(formula, parametros, texto);
}

// ---------------------------------------------------------------------------------------------
// Terms and groups

QString cFormulas::ExtraeTermino(QString& texto, QString& separador) const {
  // Takes one term and the separator behind it off the front of texto, which keeps the rest: "a+b"
  // gives "a" and "+", leaving "b". Callers loop until texto is empty, so a text of blanks alone
  // is emptied here to end their loop.
  separador.clear();
  if (Trim(texto).isEmpty()) {
    texto.clear();
    return QString();
  }
  const QStringList& separadores = SeparadoresTermino();
  qsizetype pos = -1;
  QString item;
  // Positions are the outer loop and separators the inner one, so the earliest position wins and
  // the list's order decides only between separators that start at the same place.
  for (qsizetype i = 0; i < texto.size() && pos < 0; ++i) {
    const QStringView resto = QStringView(texto).mid(i);
    for (const QString& s : separadores) {
      if (resto.startsWith(s, Qt::CaseInsensitive)) {
        pos = i;
        item = s;
        break;
      }
    }
  }
  if (pos < 0) {
    QString termino = texto;
    texto.clear();
    return termino;
  }
  const qsizetype comilla = texto.indexOf(QLatin1Char('"'));
  if (comilla >= 0) {
    // The first quoted segment is the term, wherever it stands.
    const qsizetype fin = texto.indexOf(QLatin1Char('"'), comilla + 1);
    QString termino;
    if (fin < 0) {
      // A quote left open runs to the end of the text and gets its closing quote. The text before
      // it stays in texto for the next calls.
      termino = texto.mid(comilla) + QLatin1Char('"');
      texto = texto.left(comilla);
    } else {
      termino = texto.mid(comilla, fin - comilla + 1);
      texto = texto.left(comilla) + texto.mid(fin + 1);
    }
    return termino;
  }
  QString termino = texto.left(pos);
  separador = item;
  texto = texto.mid(pos + item.size());
  // A number in scientific notation, "12E" + "+" + "05".
  if ((termino.endsWith(QLatin1Char('E')) || termino.endsWith(QLatin1Char('e'))) &&
      SoloDigitos(QStringView(termino).left(termino.size() - 1))) {
    // The sign was taken for a separator, so the number is put together again with exactly two
    // exponent digits. "1E+05*2" was cut into "1E", "+" and "05*2"; it becomes "1E+05" with no
    // separator, and "*2" stays to be read.
    termino += separador + texto.left(2);
    texto = texto.mid(2);
    separador.clear();
  }
  return termino;
}

// Returns the content of the group that opens texto and leaves what follows it: "(a(1))+2" gives
// "a(1)" and leaves "+2". The result is empty when there is no group, when the group is empty and
// when it never closes; in the last case only the "(" is removed from texto.
QString cFormulas::ExtraeParentesis(QString& texto) {
  texto = Trim(texto);
  if (!texto.startsWith(QLatin1Char('('))) return QString();
  int nivel = 0;
  for (qsizetype i = 1; i < texto.size(); ++i) {
    if (texto[i] == QLatin1Char('(')) {
      ++nivel;
    } else if (texto[i] == QLatin1Char(')')) {
      if (nivel == 0) {
        const QString contenido = texto.mid(1, i - 1);
        texto = texto.mid(i + 1);
        return contenido;
      }
      --nivel;
    }
  }
  texto = texto.mid(1);
  return QString();
}

// ---------------------------------------------------------------------------------------------
// Assignments, variables and function calls

QString cFormulas::AsignarVariablesInterno(const QString& texto, const QString& comilla) {
  Guardia guardia(*this);
  QString t = MTrim(texto, comilla);
  Guardia::Verificar(t);
  QString prefijo;
  // This has to come before the search for "=" and ":", since those characters inside quoted text
  // must not be read as an assignment. With a quote left open, everything from it on goes to the
  // front.
  if (!comilla.isEmpty()) {
    // The quoted segments go, in order, to the front.
    QString resto;
    qsizetype i = 0;
    for (;;) {
      const qsizetype a = t.indexOf(comilla, i);
      if (a < 0) {
        resto += QStringView(t).mid(i);
        break;
      }
      resto += QStringView(t).mid(i, a - i);
      const qsizetype b = t.indexOf(comilla, a + comilla.size());
      if (b < 0) {
        prefijo += QStringView(t).mid(a);
        break;
      }
      prefijo += QStringView(t).mid(a, b + comilla.size() - a);
      i = b + comilla.size();
    }
    t = resto;
  }
  // Each turn consumes the text up to an "=" and its value, so the loop ends. A text that finishes
  // with an assignment leaves nothing after it.
  while (t.contains(QLatin1Char('='))) {
    const qsizetype igual = t.indexOf(QLatin1Char('='));
    QString nombre = t.left(igual);
    const qsizetype dosPuntos = nombre.indexOf(QLatin1Char(':'));
    if (dosPuntos >= 0) {
      // Text before the ":" is an expression and not part of the name: "1+2:a=3" keeps "1+2" for
      // the result and assigns a.
      prefijo += nombre.left(dosPuntos);
      nombre = nombre.mid(dosPuntos + 1);
    }
    const QString resto = t.mid(igual + 1);
    const qsizetype fin = resto.indexOf(QLatin1Char(':'));
    const QString valor = fin < 0 ? resto : resto.left(fin);
    t = fin < 0 ? QString() : resto.mid(fin + 1);
    // A new variable keeps its value as written, without evaluating it. After "b=a*3", b is worked
    // out each time it is used, with the value a has then.
    if (IsVariable(nombre) == 0) {
      NewVariable(nombre, valor);
      continue;
    }
    // a=a+1: the old value takes the place of the name.
    QString cola = valor;
    QString separador;
    const QString termino = ExtraeTermino(cola, separador);
    // Only the first term is compared with the name. With a holding 2, "a=a+1" is joined as "2+1"
    // and 3 is stored. It must be evaluated now: stored as text, the value would refer to itself
    // and reading it would recurse.
    if (vb::IgualSinBlancos(termino, nombre)) {
      const QString unido = VariableVal(nombre) + separador + cola;
      NewVariable(nombre, CalcularInterno(ParseFormulaInterno(unido)));
    } else {
      NewVariable(nombre, valor);
    }
  }
  return prefijo + t;
}

// Copies the text term by term, putting values in place of variables and function calls, so that
// plain arithmetic is left for CalcularInterno. Unknown names pass through unchanged, as does a
// term that reads as a number even if a variable bears it as its name.
QString cFormulas::ParseFormulaInterno(const QString& texto0) {
  Guardia guardia(*this);
  Guardia::Verificar(texto0);
  QString texto = texto0;
  QString resultado;
  while (!texto.isEmpty()) {
    QString separador;
    QString termino = ExtraeTermino(texto, separador);
    const bool esVariable = IsVariable(termino) > 0;
    if ((!esVariable && IsFunction(termino) == 0) || vb::IsNumeric(vb::Variant(termino))) {
      resultado += termino + separador;
      continue;
    }
    if (esVariable) {
      const QString valor = VariableVal(termino);
      // The stored value may be a formula with names of its own, hence the full evaluation. A
      // variable with an empty value keeps its name as the term.
      if (!valor.isEmpty()) termino = CalcularInterno(ParseFormulaInterno(valor));
    }
    if (IsFunction(termino) > 0) {
      QString formula = FunctionFormula(termino);
      const QString parametros = FunctionParams(termino);
      if (!parametros.isEmpty()) {
        // ExtraeTermino has already consumed the "(" as a separator. It goes back in front of the
        // arguments, where ExtraeParentesis looks for it, and is cleared so that it is not written
        // a second time.
        if (separador == QLatin1String("(")) {
          texto.prepend(QLatin1Char('('));
          separador.clear();
        }
        // This call also removes the arguments from texto, so from here on texto holds only what
        // follows the call.
        formula = ConvertirParametrosInterno(formula, parametros, texto);
      }
      const QString valor = FunctionValInterno(formula);
      // A routine that gave its error text ends the evaluation with that text.
      if (errorFuncion_ != 0 && valor.startsWith(kPrefijoError))
        vb::Raise(errorFuncion_, QString(), valor.mid(kPrefijoError.size()));
      if (!valor.isEmpty()) formula = ParseFormulaInterno(valor);
      // The function's value is joined to all the text still unread and evaluated together with
      // it, which is why the loop ends here instead of going on to the next term.
      if (separador != QLatin1String("\"")) {
        QString unido = formula + separador + texto;
        // An opening parenthesis just copied has its partner in the unread text. In
        // "(Sum(1,2)+3)*2" it is moved in front of the joined text, so that the pair is evaluated
        // together.
        if (resultado == QLatin1String("(")) {
          unido.prepend(QLatin1Char('('));
          resultado.clear();
        }
        resultado += CalcularInterno(ParseFormulaInterno(unido));
      } else {
        resultado += CalcularInterno(formula + separador + texto);
      }
      texto.clear();
      break;
    }
    resultado += termino + separador;
    Guardia::Verificar(resultado);
  }
  return resultado;
}

QString cFormulas::ConvertirParametrosInterno(const QString& formula0, const QString& parametros, QString& texto) {
  Guardia guardia(*this);
  const QString argumentos = ExtraeParentesis(texto);
  if (argumentos.isEmpty()) return QString();
  // The arguments are told apart as written, then each is replaced by its value: a value with
  // a decimal comma stays one argument.
  QStringList valores = DividirArgumentos(argumentos);
  for (QString& v : valores) v = ParseFormulaInterno(v);
  QString formula = formula0;
  // With a single parameter only the first argument is used. This is also the one case that limits
  // the length of the formula; the other passes 0, which means no limit.
  if (!parametros.contains(QLatin1Char(','))) {
    QString argumento = valores.first();
    if (valores.size() > 1) {
      argumento = Trim(argumento);
      if (argumento.startsWith(QLatin1Char('(')) && !argumento.endsWith(QLatin1Char(')'))) argumento += QLatin1Char(')');
    }
    return Sustituir(formula, {Trim(parametros)}, {argumento}, 3072);
  }
  QStringList nombres = parametros.split(QLatin1Char(','));
  if (formula.contains(QLatin1String("..."))) {
    // Any number of arguments: "Num1+Num2+..." grows with NumX00, NumX01...
    const QString operador = formula.size() >= 4 ? formula.mid(formula.size() - 4, 1) : QString();
    formula.chop(4);
    nombres.removeIf([](const QString& n) { return Trim(n) == QLatin1String("..."); });
    int contador = 0;
    while (nombres.size() < valores.size()) {
      const QString nombre = QStringLiteral("NumX%1").arg(contador++, 2, 10, QLatin1Char('0'));
      nombres.append(nombre);
      formula += operador + nombre;
    }
  }
  QStringList limpios, puestos;
  // Parameters without an argument get an empty value and so become "()"; arguments beyond the
  // last name are ignored.
  for (qsizetype k = 0; k < nombres.size(); ++k) {
    limpios.append(Trim(nombres[k]));
    puestos.append(k < valores.size() ? Trim(valores[k]) : QString());
  }
  return Sustituir(formula, limpios, puestos, 0);
}

QString cFormulas::EvaluaRutina(const QString& nombre, const QString& contenido) {
  const QString valor = CalcularInterno(contenido);
  const QString n = nombre.toLower();
  // The three conversions to decimal work on the digits as text and must return before the CDbl
  // below, which would fail on a value such as "FF".
  if (n == QLatin1String("bin2dec(")) return QString::number(Bin2Dec(valor));
  if (n == QLatin1String("hex2dec(")) return QString::number(LeeEnBase(valor, 16));
  if (n == QLatin1String("oct2dec(")) return QString::number(LeeEnBase(valor, 8));
  const double x = vb::CDbl(vb::Variant(valor));
  // The cast to unsigned shows a negative number in two's complement: Hex(-1) gives "FFFFFFFF".
  if (n == QLatin1String("hex(") || n == QLatin1String("dec2hex("))
    return QString::number(static_cast<std::uint32_t>(vb::CLng(vb::Variant(x))), 16).toUpper();
  if (n == QLatin1String("oct(") || n == QLatin1String("dec2oct("))
    return QString::number(static_cast<std::uint32_t>(vb::CLng(vb::Variant(x))), 8);
  if (n == QLatin1String("sgn(")) return QString::number(x > 0 ? 1 : x < 0 ? -1 : 0);
  // r stays 0 for a name that no branch below knows, so a routine added to kListaNumerica also
  // needs its branch here.
  double r = 0;
  // Int goes down and Fix goes towards zero: for -2.5 they give -3 and -2.
  if (n == QLatin1String("int(")) r = std::floor(x);
  else if (n == QLatin1String("fix(")) r = std::trunc(x);
  else if (n == QLatin1String("abs(")) r = std::fabs(x);
  else if (n == QLatin1String("sqr(")) {
    if (x < 0) vb::Raise(vb::ErrInvalidProcedureCall);
    r = std::sqrt(x);
  } else if (n == QLatin1String("cos(")) r = std::cos(x);
  else if (n == QLatin1String("sin(")) r = std::sin(x);
  else if (n == QLatin1String("tan(")) r = std::tan(x);
  else if (n == QLatin1String("atn(")) r = std::atan(x);
  else if (n == QLatin1String("exp(")) r = std::exp(x);
  else if (n == QLatin1String("log(") || n == QLatin1String("ln(") || n == QLatin1String("log10(")) {
    if (x <= 0) vb::Raise(vb::ErrInvalidProcedureCall);
    r = n == QLatin1String("log10(") ? std::log(x) / std::log(10.0) : std::log(x);
  } else if (n == QLatin1String("round(")) r = vb::RoundHalfEven(x);
  // NaN is tested first because it is not finite either and would otherwise be reported as an
  // overflow. An infinite value, as from Exp(1000), is an overflow.
  if (std::isnan(r)) vb::Raise(vb::ErrInvalidProcedureCall);
  if (!std::isfinite(r)) vb::Raise(vb::ErrOverflow);
  return TextoDouble(r);
}

QString cFormulas::FunctionValInterno(const QString& texto) {
  Guardia guardia(*this);
  QString t = Trim(texto);
  valorDeFuncion_ = false;
  // Cleared on each call, so that ParseFormulaInterno does not attribute the fault of an earlier
  // routine to this one.
  errorFuncion_ = 0;
  const qsizetype arroba = t.indexOf(QLatin1Char('@'));
  // The "@" marks a formula that calls a routine; any other text is returned trimmed and not
  // evaluated.
  if (arroba < 0) return t;
  t.remove(arroba, 1);

  // 1. A random number in place of the first "Rnd".
  const qsizetype rnd = t.indexOf(QLatin1String("Rnd"), 0, Qt::CaseInsensitive);
  if (rnd >= 0)
    t = t.left(rnd) + QLatin1Char('(') + vb::SingleToText(Aleatorio()) + QLatin1Char(')') + t.mid(rnd + 3);

  // posicion counts from 1 and nombre includes its "(", so abre is the index of that parenthesis:
  // for "Sqr(9)+1" it is 3, the content is "9" and the rest "+1". A group that never closes takes
  // all the text to the end.
  auto grupo = [&t](int posicion, const QString& nombre, QString& resto) {
    const qsizetype abre = posicion - 1 + nombre.size() - 1;
    const qsizetype cierra = CierreGrupo(t, abre);
    resto = cierra < 0 ? QString() : t.mid(cierra + 1);
    return cierra < 0 ? t.mid(abre + 1) : t.mid(abre + 1, cierra - abre - 1);
  };

  // 2. A numeric routine.
  QString nombre;
  int p = MultInStr(t, kListaNumerica, nombre, 1);
  if (p > 0) {
    QString resto;
    const QString contenido = grupo(p, nombre, resto);
    const QString valor = EvaluaRutina(nombre, contenido);
    valorDeFuncion_ = true;
    return QLatin1Char('(') + valor + QLatin1Char(')') + resto;
  }

  // 3. The routines of two arguments.
  p = MultInStr(t, QStringLiteral("Max( Min( Bin( "), nombre, 1);
  if (p > 0) {
    QString resto;
    const QString contenido = grupo(p, nombre, resto);
    const qsizetype coma = ComaExterior(contenido);
    if (coma < 0) return contenido;
    try {
      const QString a = CalcularInterno(ParseFormulaInterno(contenido.left(coma)));
      const QString b = CalcularInterno(ParseFormulaInterno(contenido.mid(coma + 1)));
      const QString n = nombre.toLower();
      if (n == QLatin1String("bin(")) {
        valorDeFuncion_ = true;
        // An empty second value means 16 digits.
        const std::int32_t digitos = b.isEmpty() ? 16 : vb::CLng(vb::Variant(b));
        const QString binario = Dec2Bin(vb::CLng(vb::Variant(a)), digitos);
        // Dec2Bin reports a bit that does not fit through its text and does not raise, so the
        // number is noted here for ParseFormulaInterno to raise.
        if (binario.startsWith(kPrefijoError)) errorFuncion_ = vb::ErrOverflow;
        return binario;
      }
      const double x = vb::CDbl(vb::Variant(a));
      const double y = vb::CDbl(vb::Variant(b));
      // The argument's own text is returned, not the converted number, so its written form is
      // kept. When both are equal the second is returned.
      if (n == QLatin1String("max(")) return x > y ? a : b;
      return x < y ? a : b;
    } catch (const vb::VbError& e) {
      // Going beyond the evaluation limits must stop the whole evaluation, so it is passed on.
      // Other faults become a text, with their number kept in errorFuncion_.
      if (e.Number() == kErrFueraDeLimite) throw;
      errorFuncion_ = e.Number();
      return kErrorDosArgumentos;
    }
  }
  return t;
}

}  // namespace common
