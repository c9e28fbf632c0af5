// The field checks of the totals boxes (CampoValida) on both engines: the rate, amount and
// percentage checks with their messages, the maximum global discount, the discount of an empty
// section, the discount typed as an amount, the total typed by hand, and the perceptions.
#include <gmock/gmock.h>

#include "voucher/payment/Totales.h"

using namespace totalestest;

namespace {

// Puts a value in a box by name, runs that box's check and looks at three things: the
// ErrorValidacion flag, the message the operator got and the amounts recomputed from an accepted
// value. Valida drives the check, and operador records the messages and supplies the answers to
// them. The dialog is loaded first, because the checks compare with the texts and amounts the load
// leaves behind. Within a test the dialog is kept from one check to the next, so a value taken
// earlier still counts in the later steps.
class Validacion : public Totales {};

TEST_P(Validacion, CadaCampoRechazaSuValorConSuMensaje) {
  struct Caso {
    const char* campo;
    const char* valor;
    const char* mensaje;  // nullptr: accepted
  };
  // Both ends of the rate's range, 0 and 100, are accepted. For the global discount 10 is the last
  // value under the maximum and 10,01 is refused, yet a full 100 passes. PorcMDescuento1 is
  // checked for being a number but not for its range, and SubTOTAL and ITC accept any of these
  // texts.
  const Caso casos[] = {
      {"AlicIva", "0", nullptr},
      {"AlicIva", "100", nullptr},
      {"AlicIva", "100.01", "La Alicuota de Iva debe ser mayor a cero y menor o igual a 100"},
      {"AlicIva", "-1", "La Alicuota de Iva debe ser mayor a cero y menor o igual a 100"},
      {"AlicIva", "abc", nullptr},
      {"AlicIVARec", "101", "La Alicuota de Iva debe ser mayor a cero y menor o igual a 100"},
      {"ImporteIVA", "x1", "El campo debe ser numerico!!!"},
      {"ImpuestoInt", "x", "El campo debe ser numerico!!!"},
      {"PorcentDescuento", "x", "El Campo debe ser numerico"},
      {"PorcentDescuento", "101", "El Porcentaje debe ser >= 0 y <= 100"},
      {"PorcentDescuento", "10", nullptr},
      {"PorcentDescuento", "10,01", "* No se puede ingresar un descuento mayor al 10 %"},
      {"PorcentDescuento", "100", nullptr},
      {"PorcentDescuento", "0", nullptr},
      {"PorcentDescuento2", "-1", "El Porcentaje debe ser >= 0 y <= 100"},
      {"TOTAL", "abc", "Debe Ingresar un valor numérico."},
      {"PercepIVA", "x", "El Campo debe ser numerico"},
      {"PorcMDescuento1", "150", nullptr},
      {"PorcMDescuento1", "x", "El Campo debe ser numerico"},
      {"SubTOTAL", "x", nullptr},
      {"ITC", "x", nullptr},
  };
  QX_ABRIR_TOTALES({});
  Venta("1000");
  D().CargaSiHaceFalta();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " = " + c.valor);
    // The recorded messages are cleared for each case, so the count of one below belongs to this
    // value alone.
    operador.Limpiar();
    Valida(c.campo, QString::fromUtf8(c.valor));
    // The flag is set again by each check: an accepted value that follows a refused one must find
    // it lowered.
    EXPECT_EQ(D().ErrorValidacion, c.mensaje != nullptr);
    if (c.mensaje) {
      ASSERT_EQ(operador.Mensajes().size(), 1);
      // The messages contain accented letters, as in "numérico", so they are read as UTF-8 and not
      // as Latin-1.
      EXPECT_EQ(operador.Mensajes().front(), QString::fromUtf8(c.mensaje));
      EXPECT_EQ(operador.Ultima().titulo, QStringLiteral("Aviso al operador!!"));
      EXPECT_EQ(operador.Ultima().icono, ui::vbCritical);
    } else {
      EXPECT_TRUE(operador.Mensajes().isEmpty()) << operador.Mensajes().join(" | ").toStdString();
    }
  }
}

TEST_P(Validacion, ElDescuentoGlobalRechazadoQuedaTomadoYUnaCompraNoTieneMaximo) {
  QX_ABRIR_TOTALES({});
  Venta("1000");
  D().CargaSiHaceFalta();
  Valida("PorcentDescuento", QStringLiteral("15"));
  EXPECT_TRUE(D().ErrorValidacion);
  EXPECT_EQ(D().pDescuento, 15) << "the refused percentage is already taken";
  EXPECT_EQ(Texto("NetoGravado"), QStringLiteral("1000,00")) << "nothing recomputed";
  // Accepting stops at the same message until the operator corrects it.
  operador.Limpiar();
  // DatosValidos repeats the check on the box, which still holds 15, so the accept cannot get past
  // a refusal the operator has left behind.
  EXPECT_FALSE(D().DatosValidos());
  EXPECT_EQ(operador.Mensajes(), QStringList{QStringLiteral("* No se puede ingresar un descuento mayor al 10 %")});
  Valida("PorcentDescuento", QStringLiteral("8"));
  EXPECT_FALSE(D().ErrorValidacion);
  // 8 % off 1000 leaves 920, and 21 % of that is 193.20: an accepted percentage recomputes at
  // once.
  EXPECT_EQ(Texto("NetoGravado"), QStringLiteral("920,00"));
  EXPECT_EQ(Texto("ImporteIVA"), QStringLiteral("193,20"));
  // A purchase voucher knows no maximum.
  D().pEsProveedores = true;
  Valida("PorcentDescuento", QStringLiteral("15"));
  EXPECT_FALSE(D().ErrorValidacion);
}

TEST_P(Validacion, UnaSeccionVaciaNoSePuedeDescontar) {
  QX_ABRIR_TOTALES({});
  Venta("1000");
  // Both section amounts are set before the load. Here the tasks have 200 and the articles
  // nothing.
  D().pServiciosSinIVA = M("200");
  D().pRepuestosSinIVA = vb::Currency();
  D().CargaSiHaceFalta();
  Valida("PorcentDescuento2", QStringLiteral("10"));
  EXPECT_TRUE(D().ErrorValidacion);
  EXPECT_EQ(operador.Mensajes().back(), QStringLiteral("No puede descontar Articulos porque el Importe es 0.00"));
  // Unlike the refused global percentage, this one is not kept: the box goes back to zero and so
  // does the field.
  EXPECT_EQ(Texto("PorcentDescuento2"), QStringLiteral("0,00"));
  EXPECT_EQ(D().pDescuento2, 0);
  // Zero is accepted in an empty section, otherwise the operator could not leave the box.
  Valida("PorcentDescuento2", QStringLiteral("0"));
  EXPECT_FALSE(D().ErrorValidacion);
  // The tasks section has an amount: its discount is taken and recomputed.
  Valida("PorcentDescuento1", QStringLiteral("10"));
  EXPECT_FALSE(D().ErrorValidacion);
  EXPECT_EQ(D().pImporteDescuento1, M("20"));
  EXPECT_EQ(Texto("ImpDescuento1"), QStringLiteral("20,00"));
}

TEST_P(Validacion, ElImporteDeDescuentoDaElPorcentaje) {
  QX_ABRIR_TOTALES({});
  Venta("1000");
  D().CargaSiHaceFalta();
  // Written straight into the box, so nothing is recomputed and the percentage is worked out from
  // this 200: an amount of 10 gives 10 * 100 / 200 = 5.
  Caja("TOTAL")->setText(QStringLiteral("200"));
  Valida("ImpDescuento", QString());
  EXPECT_FALSE(D().ErrorValidacion);
  EXPECT_EQ(D().pDescuento, 0) << "an empty amount does nothing";
  Valida("ImpDescuento", QStringLiteral("10"));
  EXPECT_FALSE(D().ErrorValidacion);
  EXPECT_EQ(D().pDescuento, 5);
  EXPECT_EQ(Texto("PorcentDescuento"), QStringLiteral("5,00"));
  // A total of zero is a run-time error, reported under the routine's name.
  operador.Limpiar();
  // The answer to the error message is queued before the check that raises it.
  operador.ResponderMsgBox(ui::vbAbort);
  Caja("TOTAL")->setText(QStringLiteral("0"));
  Valida("ImpDescuento", QStringLiteral("30"));
  // A run-time error is not a refusal of the value, so the flag stays down. The 11 in the message
  // is Visual Basic's number for a division by zero.
  EXPECT_FALSE(D().ErrorValidacion);
  ASSERT_FALSE(operador.Mensajes().isEmpty());
  EXPECT_THAT(operador.Mensajes().back().toStdString(), ::testing::HasSubstr("(11)"));
}

TEST_P(Validacion, ElTotalEscritoAManoDebeSerPositivoSoloSiEstaAbierto) {
  QX_ABRIR_TOTALES({});
  Venta("100");
  D().CargaSiHaceFalta();
  // The sign is checked only while the box is open for typing. Locked, the same -5 is accepted and
  // just formatted as "-5,00".
  Caja("TOTAL")->setReadOnly(false);
  Valida("TOTAL", QStringLiteral("-5"));
  EXPECT_TRUE(D().ErrorValidacion);
  EXPECT_EQ(operador.Mensajes().back(), QStringLiteral("Debe ingresar un positivo."));
  Caja("TOTAL")->setReadOnly(true);
  Valida("TOTAL", QStringLiteral("-5"));
  EXPECT_FALSE(D().ErrorValidacion);
  EXPECT_EQ(Texto("TOTAL"), QStringLiteral("-5,00"));
}

TEST_P(Validacion, UnaTasaIgualALaUltimaNoRecalcula) {
  QX_ABRIR_TOTALES({});
  Venta("1000");
  D().CargaSiHaceFalta();
  // 999 is a marker no computation here would give: if it is still there after the check, the VAT
  // was not recomputed.
  Caja("ImporteIVA")->setText(QStringLiteral("999"));
  Valida("AlicIva", QStringLiteral("21"));
  EXPECT_EQ(Texto("ImporteIVA"), QStringLiteral("999")) << "21 and 21,00 are the same rate";
  Valida("AlicIva", QStringLiteral("10,5"));
  EXPECT_EQ(Texto("ImporteIVA"), QStringLiteral("105,00"));
  // The last rate is kept as typed, "10,5" and not "10,50", so comparing it with the box has to go
  // by value and not by text.
  EXPECT_EQ(D().UltimoAlicIva, QStringLiteral("10,5"));
  // While accepting, a changed rate raises its order but recomputes nothing.
  D().Aceptando = true;
  Valida("AlicIva", QStringLiteral("21"));
  EXPECT_TRUE(D().RecalcularIVA);
  // A recomputation at 21 % would have written 210,00.
  EXPECT_EQ(Texto("ImporteIVA"), QStringLiteral("105,00"));
}

TEST_P(Validacion, LaPercepcionSeRecalculaConElDescuentoYRespetaElMinimo) {
  QX_ABRIR_TOTALES({QStringLiteral("INSERT INTO V_Ta_Percepcion (IdPercepcion, Descripcion, Percepcion, MinimoNoImponible) "
                                   "VALUES ('PI', 'IVA 3', 3, 1000)"),
                    QStringLiteral("INSERT INTO V_Ta_Percepcion (IdPercepcion, Descripcion, Percepcion, MinimoNoImponible) "
                                   "VALUES ('PB', 'IIBB', 3, -2000)")});
  Venta("2000");
  // The identifiers tie the two perceptions to the rows inserted above. The amounts of 60 are 3 %
  // of the 2000 sold.
  D().pIdPercepIVA = QStringLiteral("PI");
  D().pIdPercepIB = QStringLiteral("PB");
  D().pPercepcionIVA = M("60");
  D().pPercepcionIBrutos = M("60");
  // The maximum discount is raised to 100 because the second case needs 50 %, which the usual
  // maximum of 10 would refuse.
  session::EstadoConfiguracion::Actual().DtoMaximo = vb::Currency(100);
  D().CargaSiHaceFalta();
  EXPECT_EQ(Texto("PercepIVA"), QStringLiteral("60,00")) << "no discount: nothing recomputed at load";
  struct Caso {
    const char* descuento;
    const char* iva;
    const char* iibb;
  };
  // 50 % leaves 1000: not above the IVA minimum; the IIBB minimum (-2000) compares as stored.
  for (const Caso& c : {Caso{"10", "54", "54"}, Caso{"50", "0", "30"}}) {
    SCOPED_TRACE(c.descuento);
    Valida("PorcentDescuento", QString::fromLatin1(c.descuento));
    ASSERT_FALSE(D().ErrorValidacion);
    // 10 % off leaves 1800, and 3 % of that is 54 for both. With 50 % off the base is 1000: the
    // IVA perception drops to zero, since it must exceed its minimum of 1000, and the IIBB one is
    // 30.
    EXPECT_EQ(D().pPercepcionIVA, M(c.iva));
    EXPECT_EQ(D().pPercepcionIBrutos, M(c.iibb));
  }
  // The customer's own IIBB rate comes before the table's.
  ModGlobal::Estado().AlicuotaPercepcionIIBB = QStringLiteral("2,5");
  D().RecalculaPercepcion(true);
  // The 50 % discount is still in force, so the base is 1000 and the customer's 2,5 % gives 25
  // instead of the table's 30.
  EXPECT_EQ(D().pPercepcionIBrutos, M("25"));
  // A supplier voucher is never touched.
  D().pEsProveedores = true;
  // An amount of 1 does not match any rate used here, so a recomputation would be noticed.
  D().pPercepcionIBrutos = M("1");
  D().RecalculaPercepcion(true);
  EXPECT_EQ(D().pPercepcionIBrutos, M("1"));
}

TEST_P(Validacion, LasRetencionesSeSumanPorTipoDeFila) {
  QX_ABRIR_TOTALES({});
  D().CargaSiHaceFalta();
  ui::FlexGrid& g = *D().MSFlexGrid2;
  const char* const filas[][2] = {{"RI", "100"}, {"RI", "50"}, {"rb", "30"}, {"TJ", "500"}};
  // Row 0 is the heading, so four payment rows need five. Column 15 holds the kind of row and
  // column 7 its amount.
  g.SetRows(5);
  for (int i = 0; i < 4; ++i) {
    g.SetTextMatrix(i + 1, 15, QString::fromLatin1(filas[i][0]));
    g.SetTextMatrix(i + 1, 7, QString::fromLatin1(filas[i][1]));
  }
  D().Tot_Retenciones();
  // The two "RI" rows add up to 150. "rb" counts although it is in lower case, and the 500 of "TJ"
  // goes into none of the three totals.
  EXPECT_EQ(D().mTotalRetIVA, M("150"));
  EXPECT_EQ(D().mTotalRetIB, M("30"));
  EXPECT_EQ(D().mTotalRetGan, vb::Currency());
  // With just the heading left the total must return to zero, which shows that each call starts
  // its sums again instead of adding to the last ones.
  g.SetRows(1);
  D().Tot_Retenciones();
  EXPECT_EQ(D().mTotalRetIVA, vb::Currency());
}

INSTANTIATE_TEST_SUITE_P(Motores, Validacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
