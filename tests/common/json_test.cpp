// The lenient JSON reader: values read, errors reported in its own words, and what it keeps
// when the text is damaged.
#include <gtest/gtest.h>

#include <vector>

#include "Impresion.h"
#include "common/json/JSON.h"
#include "platform/vb/Error.h"
#include "platform/vb/Regional.h"

using common::Decimal;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }
Decimal D(const char* s) { return Decimal::LeerInvariante(QString::fromLatin1(s)).value(); }
const QString CRLF = QStringLiteral("\r\n");

// A compact text of what was read, to compare whole structures in one line:
// {k:v,...} [v,...] "text" 1.5 true false null and ~ for Empty.
QString Forma(const JSON::Valor& v) {
  using T = JSON::Valor::Tipo;
  // Numbers are written in the invariant form, so expected texts use a point whatever the regional
  // settings. Texts are quoted but not escaped, which is why a text with inner double quotes shows
  // them bare.
  switch (v.tipo()) {
    case T::Vacio: return QStringLiteral("~");
    case T::Nulo: return QStringLiteral("null");
    case T::Logico: return v.ALogico() ? QStringLiteral("true") : QStringLiteral("false");
    case T::Numero: return v.ANumero().TextoInvariante();
    case T::Texto: return QLatin1Char('"') + v.ATexto() + QLatin1Char('"');
    case T::Lista: {
      QStringList partes;
      for (const JSON::Valor& i : v.ALista().Items()) partes.append(Forma(i));
      return QLatin1Char('[') + partes.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    case T::Diccionario: {
      QStringList partes;
      // Follows the order of Keys(), which the tests expect to be the order in the text, so two
      // dictionaries with the same pairs in another order give different forms.
      for (const QString& k : v.ADiccionario().Keys()) partes.append(k + QLatin1Char(':') + Forma(v[k]));
      return QLatin1Char('{') + partes.join(QLatin1Char(',')) + QLatin1Char('}');
    }
  }
  // Reached only by a type value outside the cases above; they return by themselves.
  return QString();
}

// An empty forma stands for an Empty result at the top, not for an empty list or dictionary, which
// are "[]" and "{}".
struct Caso {
  const char* texto;
  const char* forma;    // what was read ("" for no value)
  const char* errores;  // the error text, "\n" standing for CR LF
};

// Turns each "\n" of the table into the CR LF that ends a reported error. "Invalid JSON" is
// written without it, since that message has no line end.
QString Errores(const char* e) { return Q(e).replace(QLatin1Char('\n'), CRLF); }

TEST(Json, TextosYLoQueSeLee) {
  vb::ScopedRegional regional(vb::RegionalSettings::EsAr());
  // Positions in messages count from 1: in {"a" 1} the 1 stands at position 6. That fault is
  // reported and the value is still kept, while a repeated key keeps its first value. A damaged
  // boolean is stored as false and a damaged null as Empty, and reading of the list stops there:
  // "[nul, 1]" gives "[~]" without the 1. Some messages quote the text after what was already
  // consumed, so "[1e400]" cites just "]". Blanks inside a quoted key are dropped, giving
  // "firstname".
  const std::vector<Caso> casos = {
      // values
      {R"({"a":1,"b":[true,null,"x"]})", R"({a:1,b:[true,null,"x"]})", ""},
      {R"([1.5, -12.5e2, 0, 1E+3, -0.001, 12345678901234567890123456789])",
       "[1.5,-1250,0,1000,-0.001,12345678901234567890123456789]", ""},
      {R"(["", 'simple', "con 'otra' comilla", 'con "dobles"'])",
       R"(["","simple","con 'otra' comilla","con "dobles""])", ""},
      {R"(["a\u00e9b", "\q", "\"\\\/\'", "1\n2\t3"])", "[\"aéb\",\"q\",\"\"\\/'\",\"1\n2\t3\"]", ""},
      {R"({"vacio":{}, "lista":[], "anidado":{"x":[{"y":null}]}})", R"({vacio:{},lista:[],anidado:{x:[{y:null}]}})", ""},
      // blanks, comments and parentheses between tokens
      {"  \r\n\t{\"a\":1}", "{a:1}", ""},
      {"// comentario\n{\"a\":1}", "{a:1}", ""},
      {"/* comentario\n de bloque */ {\"a\":1}", "{a:1}", ""},
      {"{\"a\" : /* x */ 1 , // fin\n \"b\":2}", "{a:1,b:2}", ""},
      {"({\"a\":(1)})", "{a:1}", ""},
      // keys
      {R"({"k":1, 'j':2, i:3})", "{k:1,j:2,i:3}", ""},
      {R"({"first name":"Ana"})", R"({firstname:"Ana"})", ""},
      {R"({"a:b":1})", "{a:b:1}", ""},
      // missing commas, text after the value
      {R"({"a":1 "b":2})", "{a:1,b:2}", ""},
      {"[1 2 3]", "[1,2,3]", ""},
      {R"({"a":1} basura)", "{a:1}", ""},
      // faults, with what was read up to them
      {R"({"a":1,"a":2})", "{a:1}", "This key is already associated with an element of this collection: a\n"},
      {"[1,2", "[1,2]", "Missing ']': [1,2\n"},
      {R"({"a":1)", "{a:1}", "Missing '}': {\"a\":1\n"},
      {"[tru]", "[false]", "Invalid Boolean at position 2 : tru]\n"},
      {"[nul, 1]", "[~]", "Invalid null value at position 2 : nul, 1]\n"},
      {"[x]", "[]", "Type mismatch: x]\n"},
      {"[1,-]", "[1]", "Type mismatch: ]\n"},
      {"[1,]", "[1]", "Type mismatch: ]\n"},
      {"[1e400]", "[]", "Overflow: ]\n"},
      {R"({"a":x})", "{}", "Type mismatch: a\n"},
      {R"({"a" 1})", "{a:1}", "Invalid Key at position 6 : a\n"},
      {R"(["a\u00zz"])", "[]", "Type mismatch: u00zz\"]\n"},
      {R"(["sin cerrar)", "[\"sin cerrar\"]", "Missing ']': [\"sin cerrar\n"},
      // not JSON
      {R"("solo un texto")", "", "Invalid JSON"},
      {"", "", "Invalid JSON"},
      {"   12", "", "Invalid JSON"},
      {"// solo un comentario", "", "Invalid JSON"},
  };
  for (const Caso& c : casos) {
    // Starts with old text so that a Parse that left the variable untouched would fail the cases
    // that expect no errors.
    QString errores = QStringLiteral("de antes");
    const JSON::Valor v = JSON::Parse(Q(c.texto), &errores);
    // Forma would write "~" for Empty, but the table uses "" for no value, so the top level is
    // handled apart. An Empty inside a list still shows as "~".
    const QString forma = v.EsVacio() ? QString() : Forma(v);
    EXPECT_EQ(forma, Q(c.forma)) << "texto: " << c.texto;
    EXPECT_EQ(errores, Errores(c.errores)) << "texto: " << c.texto;
  }
}

// The comma separates elements even where the regional settings use it for decimals, so "[1.5,
// 1,5]" has three elements: 1.5, 1 and 5. Lists are indexed from 1.
TEST(Json, LosNumerosSeLeenConPuntoEnCualquierConfiguracion) {
  for (const auto& regional : {vb::RegionalSettings::EsAr(), vb::RegionalSettings::EnUs()}) {
    vb::ScopedRegional r(regional);
    const JSON::Valor v = JSON::Parse(Q("[1.5, 1,5]"));
    ASSERT_EQ(v.Count(), 3);
    EXPECT_EQ(v[1].ANumero(), D("1.5"));
    EXPECT_EQ(v[2].ANumero(), D("1"));
    EXPECT_EQ(v[3].ANumero(), D("5"));
  }
  vb::ScopedRegional r(vb::RegionalSettings::EsAr());
  // Texto() writes with the regional decimal sign, unlike the reading of numbers, so the same 1.5
  // comes out as "1,5" here.
  EXPECT_EQ(JSON::Parse(Q("[1.5]"))[1].Texto(), Q("1,5"));
}

TEST(Json, NavegacionDeLosValores) {
  const JSON::Valor v = JSON::Parse(Q(R"({"data":{"description":"Yerba","prices":[{"commerce":"A","amount":12.34},
                                             {"commerce":"B","amount":0.00005}]}, "ok":true, "nada":null})"));
  ASSERT_TRUE(v.EsDiccionario());
  EXPECT_EQ(v.Count(), 3);
  EXPECT_TRUE(v.Exists(Q("data")));
  EXPECT_FALSE(v.Exists(Q("Data")));  // keys are case-sensitive
  // A missing key gives Empty instead of an error, so lookups can be chained and a missing field
  // ends as empty text.
  EXPECT_TRUE(v["Data"].EsVacio());
  EXPECT_EQ(v["data"]["description"].Texto(), Q("Yerba"));
  EXPECT_EQ(v["data"]["missing"].Texto(), QString());
  const JSON::Valor precios = v["data"]["prices"];
  EXPECT_EQ(precios.Count(), 2);
  EXPECT_EQ(precios[1]["commerce"].Texto(), Q("A"));
  // Indexes run from 1 to Count(). With two prices, both 0 and 3 are outside and give Empty
  // through the operator, while Item(3) on the list itself throws.
  EXPECT_TRUE(precios[0].EsVacio());
  EXPECT_TRUE(precios[3].EsVacio());
  EXPECT_EQ(precios.ALista().Item(2)["commerce"].ATexto(), Q("B"));
  EXPECT_THROW(precios.ALista().Item(3), vb::VbError);
  // Currency keeps its raw value in ten-thousandths: 12.34 × 10000 = 123400.
  EXPECT_EQ(precios[1]["amount"].ANumero().ACurrency(), vb::Currency::FromRaw(123400));
  // Values as the runtime's Variant: money when exact to four decimals, else a Double.
  EXPECT_EQ(precios[1]["amount"].AVariant().Type(), vb::VarType::Currency);
  // 0.00005 needs five decimals and would lose its value as money, so it becomes a Double.
  EXPECT_EQ(precios[2]["amount"].AVariant().Type(), vb::VarType::Double);
  EXPECT_TRUE(v["ok"].AVariant().AsBool());
  // A JSON null is a value of its own, distinct from the Empty that a missing key gives.
  EXPECT_TRUE(v["nada"].AVariant().IsNull());
  EXPECT_TRUE(v["nada"].EsNulo());
  EXPECT_EQ(v["ok"].Texto(), Q("True"));
  // ATexto() demands a value that is text and throws on a boolean, whereas Texto() converts it to
  // "True".
  EXPECT_THROW(v["ok"].ATexto(), vb::VbError);
  EXPECT_EQ(v.ADiccionario().Keys(), (QStringList{Q("data"), Q("ok"), Q("nada")}));
  EXPECT_EQ(v.Count(), v.ADiccionario().Items().size());
}

// The first reading returns a list although its bracket is missing, so callers must look at
// ParserErrors() to tell a damaged text from a good one. A later good reading clears the message.
TEST(Json, ElLectorGuardaElTextoDeErroresHastaLaProximaLectura) {
  JSON::Lector json;
  EXPECT_TRUE(json.Parse(Q("[1,2")).EsLista());
  EXPECT_EQ(json.ParserErrors(), Q("Missing ']': [1,2") + CRLF);
  EXPECT_TRUE(json.Parse(Q("[1,2]")).EsLista());
  EXPECT_TRUE(json.ParserErrors().isEmpty());
}

TEST(Json, ElAnidamientoProfundoNoDerribaAlLector) {
  // Both kinds of nesting are tried, since lists and dictionaries must each respect the depth
  // limit. The brackets are left unclosed: 5000 openings have to end in a reported error and a
  // usable partial value, not in a crash.
  for (const char* abre : {"[", "{\"a\":"}) {
    QString texto;
    for (int i = 0; i < 5000; ++i) texto += QLatin1String(abre);
    QString errores;
    const JSON::Valor v = JSON::Parse(texto, &errores);
    EXPECT_TRUE(v.EsObjeto()) << abre;
    // Looks for the message anywhere in the text, so other errors may stand beside it.
    EXPECT_TRUE(errores.contains(Q("Out of stack space: "))) << abre;
  }
  // Within the limit a deep text is read whole.
  QString texto = QString(JSON::kProfundidadMaxima, QLatin1Char('[')) + QString(JSON::kProfundidadMaxima, QLatin1Char(']'));
  QString errores;
  JSON::Valor v = JSON::Parse(texto, &errores);
  EXPECT_TRUE(errores.isEmpty()) << errores.left(200).toStdString();
  int niveles = 0;
  // Goes down through the first element of each list. The innermost list is empty, so its v[1] is
  // Empty and ends the loop: "[[[]]]" would count 3.
  while (v.EsLista()) {
    ++niveles;
    v = v[1];
  }
  EXPECT_EQ(niveles, JSON::kProfundidadMaxima);
}

// The text quoted in a message is cut at 1024 characters, so a long damaged text does not produce
// an equally long message.
TEST(Json, LosMensajesCitanUnTrozoAcotadoDelTexto) {
  // "{", "a" and ":" fill positions 1 to 3, so "tru" starts at 4. The quote runs from there: "tru
  // " plus 1020 of the 5000 x's makes 1024.
  QString texto = Q("{a:tru ") + QString(5000, QLatin1Char('x')) + Q("}");
  QString errores;
  JSON::Parse(texto, &errores);
  // Takes the first error line alone, because further errors could follow it and would spoil the
  // length check.
  const QString primero = errores.section(CRLF, 0, 0);
  EXPECT_TRUE(primero.startsWith(Q("Invalid Boolean at position 4 : tru xxx")));
  EXPECT_EQ(primero.size(), Q("Invalid Boolean at position 4 : ").size() + 1024);
}

}  // namespace
