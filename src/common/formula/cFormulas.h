#pragma once
// cFormulas: evaluates arithmetic written as text and gives the result as text.
//
// Two levels:
//  - Calcular: plain arithmetic (numbers, "+ - * / \ ^ %", parentheses, quoted text), what the
//    quantity and amount cells of the voucher grid pass when the operator presses Enter;
//  - Formula: variable assignments ("a=2:b=a*3:a+b"), variables, built-in and user functions
//    ("Max(3,4)", "Sqr(2)", "Sum(1,2,3)"), then Calcular and the normalisation of the result.
//
// What callers can rely on:
//  - the result is always text, and Calcular and Formula never raise: a text that cannot be read
//    gives whatever text the reading leaves (possibly empty), and a fault (a value beyond the
//    decimal range, a root of a negative number, an evaluation that runs away) gives the text
//    "Error: " followed by the fault's description (UltimoError() tells its number);
//  - numbers in the result use the decimal separator of the regional settings in force
//    (vb::Regional()); numbers typed with either "," or "." are read (see ConvDecimal);
//  - every evaluation ends: loops are bounded by their progress, recursion and total work by
//    fixed limits (an evaluation beyond them fails with error 28, "Out of stack space").
//
// The other public members work as building blocks and may raise vb::VbError, as the runtime
// functions they stand on do.
//
// Positions in texts count from 1, as the runtime's InStr does. All name lookups trim the name
// and ignore letter case; the first match wins. One object per window, used from one thread.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <random>

namespace common {

class cFormulas {
 public:
  struct Variable {
    QString nombre;
    QString valor;
  };
  struct Funcion {
    QString nombre;
    QString parametros;
    QString formula;
  };

  // The separator lists of the term reader (each item followed by one blank).
  static const QString Separadores;
  static const QString SeparadoresExtra;
  // The text of a two-argument routine's fault.
  static const QString kErrorDosArgumentos;

  // Fills the function table and the variable "Pi".
  cFormulas();
  ~cFormulas();
  cFormulas(const cFormulas&) = delete;
  cFormulas& operator=(const cFormulas&) = delete;

  // ---- evaluation
  QString Calcular(const QString& texto);
  QString Formula(const QString& texto);
  QString ParseFormula(const QString& texto);
  QString AsignarVariables(const QString& texto, const QString& comilla);
  QString FunctionVal(const QString& texto);
  QString ConvertirParametros(const QString& formula, const QString& parametros, QString& texto);

  // The number of the fault behind the last "Error: " result of Calcular or Formula; 0 when the
  // last call gave a result.
  int UltimoError() const { return ultimoError_; }

  // The strict reading of an amount an operator types: Calcular's value of a text that is a
  // number or a formula of numbers, the operators "+ - * / \ ^ %" and parentheses, each operator
  // between two operands ("-" may also sign an operand, "+" the whole text; closing parentheses
  // left out at the end are supplied). A number is digits with "," and "." (read as Calcular
  // reads them), and may carry an exponent ("1E+03", "1e15"). The value must fit the amount
  // type (vb::Currency). An empty text is valid and gives what Calcular gives for it.
  // Anything else is refused and `resultado` is left empty: letters and other characters,
  // numbers side by side, an operator without both operands, a ")" without its "(" (Ilegible);
  // a division or integer division by zero (DivisionPorCero); a value, part of the evaluation
  // or the result beyond the amount range (FueraDeRango).
  enum class Lectura { Valida, Ilegible, DivisionPorCero, FueraDeRango };
  Lectura CalcularEstricto(const QString& texto, QString& resultado);

  // ---- variables and functions
  int IsVariable(const QString& nombre) const;  // position from 1, 0 when none
  int IsFunction(const QString& nombre) const;
  QString VariableVal(const QString& nombre) const;
  QString FunctionParams(const QString& nombre) const;
  QString FunctionFormula(const QString& nombre) const;
  bool IsFuncOrVar(const QString& nombre) const;  // false for a text that reads as a number
  // Adds a function; for an existing one replaces its parameters and formula unless it is one of
  // the built-in ones (positions up to CantidadPredefinidas), which stay as they are.
  void NewFunction(const QString& nombre, const QString& parametros, const QString& formula);
  void NewVariable(const QString& nombre, const QString& valor);
  // One line per function, "name = formula | parameters", and per variable, "name = value".
  void ShowFunctions(QStringList& lista) const;
  void ShowFunctions(const std::function<void(const QString&)>& agregar) const;
  void ShowVariables(QStringList& lista) const;
  void ShowVariables(const std::function<void(const QString&)>& agregar) const;

  const QList<Variable>& ListaVariables() const { return variables_; }
  const QList<Funcion>& ListaFunciones() const { return funciones_; }
  int CantidadPredefinidas() const { return cantidadPredefinidas_; }
  bool ValorDeFuncion() const { return valorDeFuncion_; }

  bool NotacionCientifica() const { return notacionCientifica_; }
  void SetNotacionCientifica(bool valor) { notacionCientifica_ = valor; }

  // Restarts the sequence of "Rnd" (which is the same in every new object otherwise).
  void Randomize(std::uint32_t semilla);

  // ---- text helpers
  // Blanks, tabs and NUL characters removed outside the quoted segments.
  QString MTrim(const QString& texto, const QString& comilla) const;
  // Earliest occurrence at or after inicio of any item of a blank-separated list, letter case
  // ignored; on a tie the item earlier in the list. Sets encontrado to the item; 0 when none.
  int MultInStr(const QString& texto, const QString& lista, QString& encontrado, int inicio = 1) const;
  // Last position p <= inicio - len(buscado) + 1 where buscado occurs (case ignored), or 0.
  int RInStr(int inicio, const QString& texto, const QString& buscado) const;
  int RInStr(const QString& texto, const QString& buscado) const;
  // A number text with its separators put right for the regional settings: a lone separator of
  // the other kind becomes the decimal one; thousands separators before a decimal one go.
  QString ConvDecimal(const QString& numero, QChar& separadorDecimal, QChar& otroSeparador) const;
  QString ConvDecimal(const QString& numero) const;
  // True when two or more of the given characters occur in the text (case ignored).
  bool MultipleStr2InStr1(const QString& texto, const QString& caracteres) const;
  // True when the text (less its first "@") names a numeric routine with its "(".
  bool IsFunVB(const QString& texto) const;
  // Binary digits of numero, from bit digitos-1 down to bit 0; "Error: ..." when a bit value
  // does not fit in 32 bits (from 2^31 on).
  QString Dec2Bin(std::int32_t numero, std::int32_t digitos) const;
  // Binary digits read from the last to the first ("1" adds, blanks skipped, other characters
  // count as 0). Overflow (6) from bit 31 on.
  std::int32_t Bin2Dec(const QString& texto) const;

 private:
  class Guardia;

  QString CalcularInterno(const QString& texto);
  QString ParseFormulaInterno(const QString& texto);
  QString AsignarVariablesInterno(const QString& texto, const QString& comilla);
  QString FunctionValInterno(const QString& texto);
  QString ConvertirParametrosInterno(const QString& formula, const QString& parametros, QString& texto);
  QString EvaluaRutina(const QString& nombre, const QString& contenido);

  void Agrupar(QString& t) const;
  void LeeNumero(QString& texto, QString& resultado) const;
  QString ExtraeTermino(QString& texto, QString& separador) const;
  static QString ExtraeParentesis(QString& texto);
  QChar SeparadorDecimal() const;
  float Aleatorio();

  QList<Variable> variables_;
  QList<Funcion> funciones_;
  int cantidadPredefinidas_ = 0;
  bool valorDeFuncion_ = false;
  bool notacionCientifica_ = true;
  int ultimoError_ = 0;
  bool estricto_ = false;  // CalcularEstricto runs: a division by zero and a lost exponent are faults
  int errorFuncion_ = 0;  // the fault behind the error text the last routine gave, 0 when none

  int profundidad_ = 0;  // nesting of the evaluation routines
  long pasos_ = 0;       // work of the evaluation in progress
  std::mt19937 aleatorio_;
};

}  // namespace common
