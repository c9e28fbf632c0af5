// The formula evaluator: arithmetic of the grid cells (Calcular) and the full evaluation with
// variables and functions (Formula), under Argentine settings and under a "." locale.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <vector>

#include "Impresion.h"
#include "common/formula/cFormulas.h"
#include "platform/vb/Error.h"
#include "platform/vb/Regional.h"

using common::cFormulas;

namespace {

// One row of a table: the text to evaluate and the exact text expected back, separators included.
struct Caso {
  const char* texto;
  const char* esperado;
};

// The tables hold accented error texts, so the literals are read as UTF-8.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Takes the evaluation as a function so that one loop serves both Calcular and Formula. A failing
// row does not stop the rest. The rows run in order on the same evaluator, so what one row assigns
// is still there for the next.
void Verificar(const std::vector<Caso>& casos, const std::function<QString(const QString&)>& evaluar) {
  for (const Caso& c : casos) {
    EXPECT_EQ(evaluar(Q(c.texto)), Q(c.esperado)) << "texto: " << c.texto;
  }
}

// The settings are declared before the evaluator, so they are in force when it is built and
// outlive it. Each test gets a new fixture, hence an evaluator without variables or functions from
// other tests.
class Formulas : public ::testing::Test {
 protected:
  vb::ScopedRegional regional_{vb::RegionalSettings::EsAr()};
  cFormulas f_;
};

// A chain of divisions groups from the right, unlike subtraction: 8/2/2 is 8/(2/2) = 8 and 1/3*3
// is 1/(3*3), while 5-2-1 is 2. Powers group from the right too: 2^3^2 is 2^9 = 512. The sign %
// takes a percentage of what follows, so 200%15 is 30, and with nothing after it the term adds
// nothing: 100-10% stays 100.
TEST_F(Formulas, CalcularBajoConfiguracionArgentina) {
  // The integer quotient rounds its operands first, halves to the even number: 2,5 becomes 2 and
  // 3,5 becomes 4. They must also fit a 32-bit integer, which 3000000000 does not. A zero divisor
  // gives 0 with no error text. With both separators present the point marks thousands, so
  // 1.234,5+1 is 1235,5; a point alone is read as the decimal sign.
  Verificar(
      {
          // precedence by grouping
          {"2+3*4", "14"},
          {"2*3+4", "10"},
          {"1+2*3^2", "19"},
          {"1+2*3+4/5", "7,8"},
          {"8/2/2", "8"},
          {"2^3^2", "512"},
          {"5-2-1", "2"},
          {"7+3 * 5", "22"},
          // percentage, integer quotient, division
          {"200%15", "30"},
          {"1+50%10", "6"},
          {"100-10%", "100"},
          {"7\\2", "3"},
          {"10\\4", "2"},
          {"2,5\\1", "2"},
          {"3,5\\1", "4"},
          {"7/0", "0"},
          {"7\\0", "0"},
          {"10/4", "2,5"},
          {"1/3", "0,3333333333333333333333333333"},
          {"2/3", "0,6666666666666666666666666667"},
          {"1/3*3", "0,1111111111111111111111111111"},
          // parentheses
          {"(1+2)*3", "9"},
          {"(2+3", "5"},
          {"((2+3)*(1+1))", "10"},
          {"1+(2)*3", "7"},
          {"2-3*(4+5)+1", "-24"},
          {"1+6/(1+2)", "3"},
          {"(2)+(3)", "5"},
          {"2)+(3", "5"},
          {")(", ""},
          {"2+3)", "5"},
          // signs
          {"3*-4", "-12"},
          {"2+3*-4", "-10"},
          {"-5+3", "-2"},
          {"+5", "5"},
          {"-0*5", "0"},
          // separators typed either way
          {"1,5*2", "3"},
          {"1.5*2", "3"},
          {"1.234,5+1", "1235,5"},
          {"1.234.567,5+0,5", "1234568"},
          {"1 000+1", "1001"},
          {",5+1", "1,5"},
          {"1.5", "1,5"},
          {"1,5", "1,5"},
          // exponents
          {"1E+03*2", "2000"},
          {"2,5E-01+1", "1,25"},
          {"10^20", "1E+20"},
          {"2^0,5", "1,4142135623731"},
          // what is not arithmetic
          {"", ""},
          {"   ", ""},
          {"12xyz", "12"},
          {"12abc", "12abc"},
          {"2x3", "23"},
          {"2+x", "2"},
          {"\"a+b\"", "\"a+b\""},
          {"\"12\"", "\"12\""},
          {"\"12\"+3", "\"12\"3"},
          {"\"a\"+\"b\"+1", "\"a\"\"b\"1"},
          {"\"sin cerrar+1", "\"sin cerrar+1"},
          // faults give the error text
          {"99999999999999999999999999999*10", "Error: Overflow"},
          {"1E+300*1E+300", "Error: Overflow"},
          {"2^5000", "Error: Overflow"},
          {"3000000000\\2", "Error: Overflow"},
          {"(-8)^0,5", "Error: Invalid procedure call or argument"},
      },
      [this](const QString& t) { return f_.Calcular(t); });
}

// The inner scope replaces the Argentine settings of the fixture until the test ends. The roles
// swap when both signs appear, 1,234.5 being 1234.5, but a comma alone is still read as the
// decimal sign: 1,5*2 gives 3.
TEST_F(Formulas, CalcularConPuntoDecimal) {
  vb::ScopedRegional punto(vb::RegionalSettings::EnUs());
  Verificar(
      {
          {"1+2*3+4/5", "7.8"},
          {"10/4", "2.5"},
          {"1,5*2", "3"},
          {"1.5*2", "3"},
          {"1,234.5+1", "1235.5"},
          {"1,5", "1.5"},
          {"2^0.5", "1.4142135623731"},
          {"1/3", "0.3333333333333333333333333333"},
      },
      [this](const QString& t) { return f_.Calcular(t); });
}

// UltimoError tells of the latest evaluation alone: a good one sets it back to 0, through Calcular
// and through Formula alike. The numbers are those of Visual Basic, where 6 is overflow.
TEST_F(Formulas, ElErrorDeUnaEvaluacionNoQuedaParaLaSiguiente) {
  EXPECT_EQ(f_.Calcular(Q("99999999999999999999999999999*10")), Q("Error: Overflow"));
  EXPECT_EQ(f_.UltimoError(), 6);
  EXPECT_EQ(f_.Calcular(Q("2*3")), Q("6"));
  EXPECT_EQ(f_.UltimoError(), 0);
  // The number behind each kind of error text.
  struct CasoError {
    const char* formula;
    int numero;
  };
  // The causes differ: 5 is an argument outside the domain, 6 a result too large, as e^1000 is for
  // a double, and 13 a name that stands for no number.
  for (const CasoError& c : std::vector<CasoError>{{"Sqr(-1)", 5}, {"Dec2Bin2(1,40)", 6}, {"Max(1,nada)", 13}, {"Exp(1000)", 6}}) {
    EXPECT_TRUE(f_.Formula(Q(c.formula)).startsWith(Q("Error: "))) << c.formula;
    EXPECT_EQ(f_.UltimoError(), c.numero) << c.formula;
  }
  EXPECT_EQ(f_.Formula(Q("1+1")), Q("2"));
  EXPECT_EQ(f_.UltimoError(), 0);
}

// The mark is state that one call leaves for the next, so the order of these lines matters:
// FunctionVal sets it, and it is gone once Calcular has done the arithmetic below.
TEST_F(Formulas, ValorDeUnaRutinaSinOperadores) {
  // A numeric routine just computed leaves its value marked: it comes back without "@" and the
  // parentheses around it. More arithmetic after it is evaluated as usual.
  EXPECT_EQ(f_.FunctionVal(Q("@Abs(12)")), Q("(12)"));
  EXPECT_TRUE(f_.ValorDeFuncion());
  EXPECT_EQ(f_.Calcular(Q("@((12))")), Q("12"));
  EXPECT_EQ(f_.Calcular(Q("(12)+1")), Q("13"));
  EXPECT_EQ(f_.Calcular(Q("(12)*2")), Q("24"));
  EXPECT_FALSE(f_.ValorDeFuncion());
}

// Row order counts here. Max(a,7) gives 7 because an earlier row assigned a=2; the name nada is
// assigned nowhere and gives the error text. Moving the row above that assignment, or giving it a
// new evaluator, would change its result.
TEST_F(Formulas, FormulaBajoConfiguracionArgentina) {
  // Int goes down and Fix goes toward zero, so -2.5 gives -3 and -2. Round takes halves to the
  // even number: 2.5 gives 2 and 3.5 gives 4. Decimals inside a call are typed with a point even
  // under Argentine settings, or are passed in a variable: with x=2,25, Sqr(x) is 1,5.
  Verificar(
      {
          {"Sum(1,2,3,4)", "10"},
          {"Sum(1)", "1"},
          {"Subs(10,1,2)", "7"},
          {"Mult(2,3,4)", "24"},
          {"Max(3,7)", "7"},
          {"Min(3,7)", "3"},
          {"Max(2*5,7)", "10"},
          {"Dec2Bin(5)", "0000000000000101"},
          {"Dec2Bin2(5,4)", "0101"},
          {"Dec2Bin2(5,32)", "Error: Overflow, al convertir 2^31"},
          {"Sqr(16)", "4"},
          {"Sqr(16)+1", "5"},
          {"Sqr(16)+Sqr(9)", "7"},
          {"2*Sqr(9)", "6"},
          {"Sqr(2)", "1,4142135623731"},
          {"Abs(-3)", "3"},
          {"Int(2.7)", "2"},
          {"Int(-2.5)", "-3"},
          {"Fix(-2.5)", "-2"},
          {"Sgn(-5)", "-1"},
          {"Round(2.5)", "2"},
          {"Round(3.5)", "4"},
          {"Hex(255)", "FF"},
          {"Dec2Hex(4096)", "1000"},
          {"Oct(8)", "10"},
          {"Hex2Dec(FF)", "255"},
          {"Oct2Dec(17)", "15"},
          {"Bin2Dec(101)", "5"},
          {"LogX(8,2)", "3,00000000000001"},  // the logarithms are read with 15 digits
          {"LogX(100,10)", "2"},
          {"Log10(1000)", "3"},
          {"Exp(0)", "1"},
          {"Cos(0)", "1"},
          {"Pi", "3,14159265358979"},
          {"Grados2Radianes(180)", "3,14159265358979"},
          {"Radianes2Grados(Pi)", "180"},
          {"x=2,25:Sqr(x)", "1,5"},
          {"Max(Pi,3)", "3,14159265358979"},
          {"Sqr(2,25)", "1,4142135623731"},  // a comma typed between arguments parts them
          {"Max(Sqr(16),3)", "4"},
          {"Max(Max(1,2),3)", "3"},
          {"Min(Sum(1,2,3),Mult(2,2))", "4"},
          {"a=2:b=3:a*b", "6"},
          {"x=1,5:x*2", "3"},
          {"2 * (3 + 4)", "14"},
          {"\"total: \"+2*3", "\"total: \"6"},
          {"10^20", "1E+20"},
          {"Exp(100)", "2,68811714181614E+43"},
          {"Sqr(-1)", "Error: Invalid procedure call or argument"},
          {"Log(0)", "Error: Invalid procedure call or argument"},
          {"Max(a,7)", "7"},
          {"Max(3,nada)", "Error: hay que usarla con @ o alguna variable no está definida"},
          {"1+Min(3,\"x\")", "Error: hay que usarla con @ o alguna variable no está definida"},
          {"Cos(0)+Pi", "4,14159265358979"},
      },
      [this](const QString& t) { return f_.Formula(t); });
}

// The comma in an assignment is still a decimal sign under these settings: x=2,5 doubles to 5.
// Inside Max the comma parts the arguments.
TEST_F(Formulas, FormulaConPuntoDecimal) {
  vb::ScopedRegional punto(vb::RegionalSettings::EnUs());
  Verificar(
      {
          {"Sqr(2)", "1.4142135623731"},
          {"Pi", "3.14159265358979"},
          {"x=2,5:x*2", "5"},
          {"Max(1.5,0.5)", "1.5"},
      },
      [this](const QString& t) { return f_.Formula(t); });
}

TEST_F(Formulas, VariablesAsignadas) {
  EXPECT_EQ(f_.Formula(Q("a=2:b=3:a*b")), Q("6"));
  EXPECT_EQ(f_.VariableVal(Q("a")), Q("2"));
  // Names are looked up without regard to case or to blanks around them.
  EXPECT_EQ(f_.VariableVal(Q(" B ")), Q("3"));
  // Assigning to a variable that exists evaluates the right side with the old value, 2+1, and
  // stores the result 3. This is what lets a=a+1 end, where r=r+1 given as a definition does not.
  EXPECT_EQ(f_.Formula(Q("a=a+1:a")), Q("3"));
  EXPECT_EQ(f_.VariableVal(Q("a")), Q("3"));
  // A new variable keeps its value as written; it is evaluated where it is used.
  EXPECT_EQ(f_.Formula(Q("c=1+1:c*5")), Q("10"));
  EXPECT_EQ(f_.VariableVal(Q("c")), Q("1+1"));
  EXPECT_EQ(f_.Formula(Q("a=10:a")), Q("10"));
  // The answer is a position that counts from 1, and Pi is the first entry of the list.
  EXPECT_EQ(f_.IsVariable(Q("pi")), 1);
  EXPECT_TRUE(f_.IsFuncOrVar(Q("a")));
  EXPECT_FALSE(f_.IsFuncOrVar(Q("12")));
  EXPECT_FALSE(f_.IsFuncOrVar(Q("nada")));
}

TEST_F(Formulas, FuncionesDelUsuario) {
  EXPECT_EQ(f_.CantidadPredefinidas(), 36);
  EXPECT_EQ(f_.ListaFunciones().size(), 36);
  const QString sumaAntes = f_.FunctionFormula(Q("Sum"));
  // A predefined name cannot be redefined. The call is ignored: the formula stays as it was, and
  // Sum(1,2) gives 3 and not 100.
  f_.NewFunction(Q("Sum"), Q("x"), Q("x*100"));
  EXPECT_EQ(f_.FunctionFormula(Q("sum")), sumaAntes);
  EXPECT_EQ(f_.Formula(Q("Sum(1,2)")), Q("3"));

  f_.NewFunction(Q(" Doble "), Q(" x "), Q(" x*2 "));
  // New functions go after the 36 predefined ones, so the first gets position 37. Blanks around
  // the name, the parameter and the formula are dropped.
  EXPECT_EQ(f_.IsFunction(Q("doble")), 37);
  EXPECT_EQ(f_.FunctionParams(Q("Doble")), Q("x"));
  EXPECT_EQ(f_.Formula(Q("Doble(21)")), Q("42"));
  // Defining a user function again replaces it in place, parameters included, so the list stays at
  // 37.
  f_.NewFunction(Q("Doble"), Q("y"), Q("y+y"));
  EXPECT_EQ(f_.ListaFunciones().size(), 37);
  EXPECT_EQ(f_.FunctionFormula(Q("Doble")), Q("y+y"));
  EXPECT_EQ(f_.Formula(Q("Doble(4)")), Q("8"));

  f_.NewFunction(Q("Area"), Q("b,h"), Q("b*h/2"));
  EXPECT_EQ(f_.Formula(Q("Area(6,4)")), Q("12"));
}

TEST_F(Formulas, EvaluacionesQueNoTerminanSeCortan) {
  // A variable or function defined through itself, or a chain of variables that doubles its
  // work at every step, ends with the error text instead of running for ever.
  f_.NewVariable(Q("r"), Q("r+1"));
  EXPECT_EQ(f_.Formula(Q("r")), Q("Error: Out of stack space"));
  EXPECT_EQ(f_.UltimoError(), 28);
  f_.NewFunction(Q("f"), Q("x"), Q("f(x)"));
  EXPECT_EQ(f_.Formula(Q("f(1)")), Q("Error: Out of stack space"));

  QString cadena = QStringLiteral("v0=1");
  // Builds v1=v0+v0, v2=v1+v1 and so on up to v40. New variables keep their text, so the cost
  // falls on the final v40, which needs v39 twice, each of those v38 twice: about 2^40 readings of
  // v0. The nesting is just 40 deep, so a limit on depth that allows 40 levels would not stop it.
  for (int i = 1; i <= 40; ++i) cadena += QStringLiteral(":v%1=v%2+v%2").arg(i).arg(i - 1);
  cadena += QStringLiteral(":v40");
  EXPECT_EQ(f_.Formula(cadena), Q("Error: Out of stack space"));
  // The object stays usable.
  EXPECT_EQ(f_.Formula(Q("2+2")), Q("4"));
  EXPECT_EQ(f_.Calcular(Q("2*2")), Q("4"));
}

// The flag belongs to the object, and an evaluation must hand it back as it found it; a call that
// left it changed would alter the results of later formulas.
TEST_F(Formulas, NotacionCientificaSoloDuranteLaLlamada) {
  EXPECT_TRUE(f_.NotacionCientifica());
  EXPECT_EQ(f_.Formula(Q("Hex(255)")), Q("FF"));
  EXPECT_TRUE(f_.NotacionCientifica());
  f_.SetNotacionCientifica(false);
  EXPECT_EQ(f_.Formula(Q("10^20")), Q("1E+20"));
  // With the flag off the sum keeps all its 21 digits; with it on the same sum is shown as 1E+20
  // and the final 1 is lost. The power above reads 1E+20 even with the flag off.
  EXPECT_EQ(f_.Formula(Q("100000000000000000000+1")), Q("100000000000000000001"));
  f_.SetNotacionCientifica(true);
  EXPECT_EQ(f_.Formula(Q("100000000000000000000+1")), Q("1E+20"));
}

TEST_F(Formulas, NumerosAleatorios) {
  const QString a = f_.Formula(Q("Rnd"));
  bool ok = false;
  const double v = QString(a).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  ASSERT_TRUE(ok) << a.toStdString();
  EXPECT_GE(v, 0.0);
  EXPECT_LT(v, 1.0);
  cFormulas otro;
  EXPECT_EQ(otro.Formula(Q("Rnd")), a);  // the same sequence in every new object
  // Both objects have already drawn a number; the same seed must bring them to the same sequence
  // again.
  f_.Randomize(7);
  otro.Randomize(7);
  EXPECT_EQ(f_.Formula(Q("Rnd*10")), otro.Formula(Q("Rnd*10")));
}

// The second number is the count of binary digits: 5 in 4 digits is 0101, and -1 gives ones
// throughout, as in two's complement. From 32 digits on the highest power, 2^31, no longer fits a
// signed 32-bit integer; the error text names the power for the count asked, 2^39 for 40.
TEST_F(Formulas, Binarios) {
  struct CasoBin {
    int numero, digitos;
    const char* esperado;
  };
  for (const CasoBin& c : std::vector<CasoBin>{
           {5, 16, "0000000000000101"},
           {5, 4, "0101"},
           {5, 0, ""},
           {-1, 4, "1111"},
           {5, 32, "Error: Overflow, al convertir 2^31"},
           {5, 40, "Error: Overflow, al convertir 2^39"},
       }) {
    EXPECT_EQ(f_.Dec2Bin(c.numero, c.digitos), Q(c.esperado)) << c.numero << " " << c.digitos;
  }
  struct CasoDec {
    const char* texto;
    int valor;
  };
  // A blank is dropped, but another character keeps its place as a zero: "1 01" and "1x1" both
  // read as 101, which is 5. Length alone does not overflow, since leading zeros add nothing.
  for (const CasoDec& c : std::vector<CasoDec>{{"101", 5}, {"1 01", 5}, {"1x1", 5}, {"", 0}, {"0000000000000000000000000000000000001", 1}}) {
    EXPECT_EQ(f_.Bin2Dec(Q(c.texto)), c.valor) << c.texto;
  }
  // A one and 31 zeros is 2^31, one more than the largest signed 32-bit integer. Here the fault is
  // thrown, unlike Dec2Bin, which returns its error as text.
  EXPECT_THROW(f_.Bin2Dec(QStringLiteral("1") + QString(31, QLatin1Char('0'))), vb::VbError);
}

TEST_F(Formulas, AyudasDeTexto) {
  QString encontrado = Q("nada");
  // The list is parted by blanks and positions count from 1. The item found earliest in the text
  // wins, whatever its place in the list: + at 2 comes before * at 4.
  EXPECT_EQ(f_.MultInStr(Q("a+b*c"), Q("* + "), encontrado), 2);
  EXPECT_EQ(encontrado, Q("+"));
  EXPECT_EQ(f_.MultInStr(Q("a+b*c"), Q("* + "), encontrado, 3), 4);
  EXPECT_EQ(encontrado, Q("*"));
  // Case is ignored in the search, and encontrado receives the item as the list spells it, not as
  // the text does.
  EXPECT_EQ(f_.MultInStr(Q("xBIN(1)"), Q("Bin( Bin2Dec "), encontrado), 2);
  EXPECT_EQ(encontrado, Q("Bin("));
  encontrado = Q("igual");
  // With no match the result is 0 and encontrado keeps its old value, so the position has to be
  // tested before the item is used.
  EXPECT_EQ(f_.MultInStr(Q("abc"), Q("x y"), encontrado), 0);
  EXPECT_EQ(encontrado, Q("igual"));
  EXPECT_EQ(f_.MultInStr(Q("abc"), Q("a"), encontrado, 9), 0);
  // tie at one position: the earlier item of the list
  EXPECT_EQ(f_.MultInStr(Q("a>=b"), Q("> >= "), encontrado), 2);
  EXPECT_EQ(encontrado, Q(">"));

  EXPECT_EQ(f_.RInStr(Q("1+2+3"), Q("+")), 4);
  EXPECT_EQ(f_.RInStr(3, Q("1+2+3"), Q("+")), 2);
  EXPECT_EQ(f_.RInStr(1, Q("1+2+3"), Q("+")), 0);
  EXPECT_EQ(f_.RInStr(Q("abcABC"), Q("bc")), 5);
  // The whole match must end at or before the start position. BC begins at 5 but ends at 6, so the
  // search falls back to the one at 2.
  EXPECT_EQ(f_.RInStr(5, Q("abcABC"), Q("bc")), 2);

  // True when each character of the second text appears somewhere in the first, in any order and
  // without regard to case.
  EXPECT_TRUE(f_.MultipleStr2InStr1(Q("2*3+1"), Q("*+")));
  EXPECT_FALSE(f_.MultipleStr2InStr1(Q("2*3*1"), Q("*+")));
  EXPECT_TRUE(f_.MultipleStr2InStr1(Q("aB"), Q("Ab")));

  // Blanks go, except between a pair of the given quotes. A quote left open is closed at the end,
  // as the next check shows.
  EXPECT_EQ(f_.MTrim(Q(" a = 1 : \"x  y\" "), Q("\"")), Q("a=1:\"x  y\""));
  EXPECT_EQ(f_.MTrim(Q("1 + \"a b"), Q("\"")), Q("1+\"a b\""));
  EXPECT_EQ(f_.MTrim(Q("\t1 +\"a b\""), QString()), Q("1+\"ab\""));

  EXPECT_TRUE(f_.IsFunVB(Q("@Sqr(2)")));
  EXPECT_TRUE(f_.IsFunVB(Q("1+log10(2)")));
  EXPECT_FALSE(f_.IsFunVB(Q("@Max(1,2)")));
}

TEST_F(Formulas, SeparadoresDeNumeros) {
  struct CasoConv {
    const char* numero;
    const char* esAr;
    const char* punto;
  };
  // Under Argentine settings the last point of 1.234.567 is taken as the decimal sign and gives
  // 1234,567; under the others the points stay and a comma after them is dropped, so 1.234,5
  // becomes 1.2345. The calls also report the decimal sign in d and the other one in o.
  for (const CasoConv& c : std::vector<CasoConv>{
           {"1.234,5", "1234,5", "1.2345"},
           {"2.5", "2,5", "2.5"},
           {"1,5", "1,5", "1.5"},
           {".5", ",5", ".5"},
           {"1.234.567", "1234,567", "1.234.567"},
           {"1.234.567,25", "1234567,25", "1.234.56725"},
           {" 1 000 ", "1000", "1000"},
       }) {
    QChar d, o;
    EXPECT_EQ(f_.ConvDecimal(Q(c.numero), d, o), Q(c.esAr)) << c.numero;
    EXPECT_EQ(d, QLatin1Char(','));
    EXPECT_EQ(o, QLatin1Char('.'));
    // This scope ends with each round, so the next row starts under Argentine settings again.
    vb::ScopedRegional punto(vb::RegionalSettings::EnUs());
    EXPECT_EQ(f_.ConvDecimal(Q(c.numero), d, o), Q(c.punto)) << c.numero;
    EXPECT_EQ(d, QLatin1Char('.'));
  }
}

TEST_F(Formulas, ListadosDeFuncionesYVariables) {
  QStringList funciones, variables;
  f_.ShowFunctions(funciones);
  f_.ShowVariables(variables);
  ASSERT_EQ(funciones.size(), 36);
  EXPECT_EQ(funciones.first(), Q("Sum = Num1+Num2+... | Num1,Num2,..."));
  EXPECT_EQ(funciones[12], Q("Int = @Int(Num) | Num"));
  EXPECT_EQ(funciones.last(), Q("CoTan = 1/Tan(Num) | Num"));
  // The constant is kept with a point and all its digits; the comma and the 15 digits appear when
  // a formula is evaluated.
  EXPECT_EQ(variables, QStringList{Q("Pi = 3.1415926535897932384626433832795")});
  QStringList porFuncion;
  f_.ShowVariables([&porFuncion](const QString& l) { porFuncion.append(l); });
  EXPECT_EQ(porFuncion, variables);
}

TEST_F(Formulas, ArgumentosEnLaFormula) {
  QString texto = Q("(3,4)+1");
  // The leading group is taken off texto, which keeps the rest of the formula. Each argument goes
  // in between parentheses, so that one such as 1+2 would stay together beside a stronger
  // operator.
  EXPECT_EQ(f_.ConvertirParametros(Q("@Max(Num1,Num2)"), Q("Num1,Num2"), texto), Q("@Max((3),(4))"));
  EXPECT_EQ(texto, Q("+1"));
  texto = Q("(1,2,3,4)");
  // The dots repeat the pattern for as many arguments as the group holds, four here.
  EXPECT_EQ(f_.ConvertirParametros(Q("Num1+Num2+..."), Q("Num1,Num2,..."), texto),
            Q("(1)+(2)+(3)+(4)"));
  texto = Q("(5,6)");
  EXPECT_EQ(f_.ConvertirParametros(Q("@Sqr(Num)"), Q("Num"), texto), Q("@Sqr((5))"));
  texto = Q("sin grupo");
  EXPECT_EQ(f_.ConvertirParametros(Q("@Sqr(Num)"), Q("Num"), texto), QString());
  // text put in for an argument is not searched again
  texto = Q("(b,1)");
  // The b put in for a has the name of the second parameter. A second search would turn it into 1
  // as well and lose the argument.
  EXPECT_EQ(f_.ConvertirParametros(Q("a+b"), Q("a,b"), texto), Q("(b)+(1)"));
}

}  // namespace
