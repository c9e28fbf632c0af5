// The JSON script evaluator, with the boxes it shows answered by the scripted operator.
#include <gtest/gtest.h>

#include <vector>

#include "Impresion.h"
#include "common/json/cJSONScript.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/vb/Regional.h"

using common::cJSONScript;
using ui::OperadorGuionado;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

class JsonScript : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse. The regional settings are therefore
  // in force before the evaluator exists and until after it is gone, and operador_ must stand
  // above usar_, which is built from it.
  vb::ScopedRegional regional_{vb::RegionalSettings::EsAr()};
  OperadorGuionado operador_;
  ui::UsarOperador usar_{operador_};
  cJSONScript script_;
};

// All the cases run on one script_, so a variable set by one row is still there for the rows below
// it. "n" holds "5" until a later row sets it to "calculado", and "nunca" gives its default
// because no row sets it. A new row should take a fresh variable name unless it means to share
// one.
TEST_F(JsonScript, SalidaDeLosGuiones) {
  struct Caso {
    const char* guion;
    const char* salida;
  };
  // Top-level numbers, booleans and lists add nothing to the output, while a top-level null and
  // the contents of "return" are written out; 1.5 keeps its point under the Argentine settings. A
  // variable holding empty text counts as unset, so "get" falls back to the default. Comparisons
  // are made on text: "10" gt "9" is false because "1" sorts before "9". "eq" ignores case, but
  // "gte" does not, and "ABC" sorts below "abc". An unknown type takes the false branch, and an
  // unknown command becomes a <%NAME(arguments)%> mark in capitals.
  const std::vector<Caso> casos = {
      {R"(["Hello", null])", "Hellonull"},
      {R"([{"return":"x"}])", "x"},
      {R"([{"RETURN":"x"}, {"Return":"y"}])", "xy"},
      {R"({"return":"objeto solo"})", "objeto solo"},
      {R"([{"return":1.5}, {"return":true}, {"return":null}, {"return":[ "a", "b" ]}])", "1.5truenullab"},
      {R"([1, true, ["lista"], "texto"])", "texto"},
      {R"([{"set":{"name":"n","value":"5"}}, {"get":{"name":"n","default":"d"}}])", "5"},
      {R"([{"get":{"name":"nunca","default":"d"}}])", "d"},
      {R"([{"set":{"name":"v","value":""}}, {"get":{"name":"v","default":"vacio"}}])", "vacio"},
      {R"([{"set":{"name":"n","value":{"return":"calculado"}}}, {"get":{"name":"n"}}])", "calculado"},
      {R"([{"if":{"value1":"10","value2":"9","type":"gt","true":"T","false":"F"}}])", "F"},
      {R"([{"if":{"value1":"b","value2":"a","type":"GT","true":"T","false":"F"}}])", "T"},
      {R"([{"if":{"value1":"ABC","value2":"abc","type":"eq","true":"T","false":"F"}}])", "T"},
      {R"([{"if":{"value1":"ABC","value2":"abc","type":"gte","true":"T","false":"F"}}])", "F"},
      {R"([{"if":{"value1":"abc","value2":"abc","type":"lte","true":"T","false":"F"}}])", "T"},
      {R"([{"if":{"value1":"a","value2":"b","type":"lt","true":"T","false":"F"}}])", "T"},
      {R"([{"if":{"value1":"a","value2":"a","type":"otro","true":"T","false":"F"}}])", "F"},
      {R"([{"switch":{"case":"B","default":"ninguno","items":[{"case":"a","return":"es a"},{"case":"b","return":"es b"}]}}])",
       "es b"},
      {R"([{"switch":{"case":"z","default":"ninguno","items":[{"case":"a","return":"es a"}]}}])", "ninguno"},
      {R"([{"switch":{"case":{"return":"A"},"items":[{"case":"a","return":{"return":"anidado"}}]}}])", "anidado"},
      {R"([{"foo":{"x":"1","y":"2"}}])", "<%FOO(1,2)%>"},
      {R"([{"foo":"bar"}])", "<%FOO(bar)%>"},
      {R"([{"Campo":{"a":{"return":"x"},"b":2.5}}])", "<%CAMPO(x,2.5)%>"},
      {R"([{"return":"a", "foo":"b"}])", "a<%FOO(b)%>"},
      {R"([{"if":{"value1":"1"}}])", ""},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(script_.Eval(Q(c.guion)), Q(c.salida)) << c.guion;
    // The depth counter must be back at zero after a script ends, or later scripts on the same
    // object would start with part of their nesting allowance spent.
    EXPECT_EQ(script_.NivelAnidamiento(), 0);
  }
  // The operator's record adds up over the loop, so one check here covers all the scripts above.
  EXPECT_TRUE(operador_.Mostradas().empty());
}

// Variables belong to the evaluator object and outlive a single Eval. A second object starts with
// none, so it answers with the default "-".
TEST_F(JsonScript, LasVariablesDuranMientrasVivaElObjeto) {
  script_.Eval(Q(R"([{"set":{"name":"cliente","value":"Ana"}}])"));
  EXPECT_EQ(script_.Eval(Q(R"([{"get":{"name":"cliente"}}])")), Q("Ana"));
  EXPECT_EQ(script_.VariablesScript().value(Q("cliente")), Q("Ana"));
  cJSONScript otro;
  EXPECT_EQ(otro.Eval(Q(R"([{"get":{"name":"cliente","default":"-"}}])")), Q("-"));
}

TEST_F(JsonScript, MensajeYPedidoDeTexto) {
  // The answers have to be ready before Eval, because the boxes are shown while the script runs.
  operador_.ResponderMsgBox(ui::vbOK).ResponderInputBox(Q("42"), Q("Cantidad"));
  const QString salida = script_.Eval(Q(R"([
      {"alert":{"message":"Hola","title":{"return":"Aviso"}}},
      "[",
      {"input":{"prompt":"Cantidad?","title":"Pedido","default":"1"}},
      "]"])"));
  // "alert" leaves no text in the output, while "input" leaves the operator's answer in its place:
  // "[" + "42" + "]".
  EXPECT_EQ(salida, Q("[42]"));
  const auto& cajas = operador_.Mostradas();
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_EQ(cajas[0].tipo, OperadorGuionado::Tipo::MsgBox);
  EXPECT_EQ(cajas[0].prompt, Q("Hola"));
  // The title was written as a nested {"return":"Aviso"}, so arguments are evaluated before the
  // box is shown.
  EXPECT_EQ(cajas[0].titulo, Q("Aviso"));
  EXPECT_EQ(cajas[0].icono, ui::vbInformation);
  EXPECT_EQ(cajas[1].tipo, OperadorGuionado::Tipo::InputBox);
  EXPECT_EQ(cajas[1].prompt, Q("Cantidad?"));
  EXPECT_EQ(cajas[1].titulo, Q("Pedido"));
  // The default "1" is what the box offers; the output above carries the typed "42" instead.
  EXPECT_EQ(cajas[1].predeterminado, Q("1"));
}

// A script with reading errors gives empty output and a single box with all the messages joined.
// In the last case the repeated key ends the object early, and the "}]" left over is then reported
// by the enclosing list as a second error.
TEST_F(JsonScript, UnGuionQueNoSeLeeMuestraLosErrores) {
  struct Caso {
    const char* guion;
    const char* mensaje;
  };
  for (const Caso& c : std::vector<Caso>{{"no es json", "Invalid JSON"},
                                          {"[1,2", "Missing ']': [1,2\r\n"},
                                          {R"([{"a":1,"a":2}])",
                                           "This key is already associated with an element of this collection: a\r\n"
                                           "Type mismatch: }]\r\n"}}) {
    // Without clearing the record, the boxes of earlier cases would add up and the count of one
    // below would fail from the second case on.
    operador_.Limpiar();
    operador_.ResponderMsgBox(ui::vbOK);
    EXPECT_EQ(script_.Eval(Q(c.guion)), QString()) << c.guion;
    ASSERT_EQ(operador_.Mostradas().size(), 1u) << c.guion;
    const auto caja = operador_.Ultima();
    EXPECT_EQ(caja.prompt, Q(c.mensaje));
    EXPECT_EQ(caja.titulo, Q("Parser Error"));
    EXPECT_EQ(caja.icono, ui::vbExclamation);
  }
}

TEST_F(JsonScript, AnidamientoExcedido) {
  // Wraps the text from the inside out: anidado(2) gives [{"return":{"return":"fondo"}}].
  auto anidado = [](int niveles) {
    QString g = Q("\"fondo\"");
    for (int i = 0; i < niveles; ++i) g = Q("{\"return\":") + g + Q("}");
    return Q("[") + g + Q("]");
  };
  // n "return" levels make n + 1 nested evaluations (the last one of the text); 41 are allowed.
  EXPECT_EQ(script_.Eval(anidado(40)), Q("fondo"));
  // 41 wrappers need 42 evaluations, one too many. The message takes the place of the whole
  // output, with no partial text around it.
  EXPECT_EQ(script_.Eval(anidado(41)), Q("ERROR: Nesting level exceeded."));
  EXPECT_EQ(script_.Eval(anidado(150)), Q("ERROR: Nesting level exceeded."));
  // The refused scripts must also unwind the counter to zero; otherwise the plain script on the
  // next line could be refused too.
  EXPECT_EQ(script_.NivelAnidamiento(), 0);
  EXPECT_EQ(script_.Eval(Q(R"([{"return":"sigue"}])")), Q("sigue"));
}

}  // namespace
