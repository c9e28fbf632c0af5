// What the save command reads and settles before and around the save, with no window, on the demo
// company and both engines: an earlier attempt's motives and the delivery place's width, the sale
// condition's days by mode, the voucher's and the applied voucher's keys with the payment flag, the
// start modes that never ask for payments, the finalisation of a partly invoiced order with its
// question, the final line checks, and the final prices taken apart around the save.
#include <gmock/gmock.h>

#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/vb/Error.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/load/CargaSinVentana.h"
#include "voucher/load/PreparacionGrabar.h"

namespace {

using ui::OperadorGuionado;
using voucher::CorridaGrabar;

// The window's part of the port with the source type it shows.
class VentanaGrabar : public qxtest::VentanaGuionada {
 public:
  using VentanaGuionada::VentanaGuionada;
  // Returned as set, blanks included; some cases put blanks around it to prove that the code trims
  // what the window shows.
  QString TipoOrigenMostrado() override { return origen; }
  voucher::clsTotales* Totales() override { return totales; }
  QString origen;                          // the source type shown (lblTC)
  // Not owned: the test that sets it keeps the engine as a local variable that outlives the calls.
  // Null is a valid state and stands for a window with no totals engine.
  voucher::clsTotales* totales = nullptr;  // the window's totals engine
};

// The window is declared before the object under test, which takes a reference to it when it is
// built. The tests change the window and the voucher's state between calls and keep using the same
// object.
class PreparacionGrabar : public qxtest::CargaSinVentana {
 protected:
  // Keys are stored in upper case. Writing a field again replaces its text, which the loops rely
  // on to change a single field between cases.
  void Campo(const char* dataField, const QString& texto) { ventana.encabezado.insert(QString::fromLatin1(dataField).toUpper(), texto); }

  VentanaGrabar ventana{cpte};
  voucher::PreparacionGrabar preparacion{cpte, ventana};
};

// Reinicia must bring the delivery place to exactly 200 characters from either side: 250 are cut
// to 200, and the 20 of the street address get 180 blanks after them.
TEST_P(PreparacionGrabar, AnEarlierAttemptsMotivesGoAndTheDeliveryPlaceTakesItsColumnsWidth) {
  cpte.Comprobante.MotivosAutorizacion = QStringLiteral("0203");
  cpte.Cabecera.LugarEntrega = QString(250, QLatin1Char('x'));
  preparacion.Reinicia();
  EXPECT_TRUE(cpte.Comprobante.MotivosAutorizacion.isEmpty());
  EXPECT_EQ(cpte.Cabecera.LugarEntrega, QString(200, QLatin1Char('x')));
  cpte.Cabecera.LugarEntrega = QStringLiteral("Av. Siempre Viva 742");
  // The second call starts from a text already cut by the first, replaced here by a short one, so
  // cutting and padding are seen apart.
  preparacion.Reinicia();
  EXPECT_EQ(cpte.Cabecera.LugarEntrega, QStringLiteral("Av. Siempre Viva 742").leftJustified(200)) << "padded as the column holds it";
}

// Condition 1 has 0 days and condition 2 has 30, found with or without the padding of the code.
// Counter mode turns the 0 of condition 1 into 2, and a cash sale at the counter gives 0 even for
// condition 2. Saving by order also turns 0 into 2 but leaves 30 alone.
TEST_P(PreparacionGrabar, TheDaysOfTheSaleConditionByMode) {
  const struct {
    const char* condicion;
    bool tpv, contado, porPedido;
    short dias;
  } casos[] = {
      {"   1", false, false, false, 0}, {"   2", false, false, false, 30}, {"2", false, false, false, 30},
      {"  99", false, false, false, 0}, {"   1", true, false, false, 2},   {"   2", true, true, false, 0},
      {"   1", false, false, true, 2},  {"   2", false, false, true, 30},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.condicion) + (c.tpv ? " counter" : "") + (c.contado ? " cash" : "") + (c.porPedido ? " by order" : ""));
    // The three modes are set on each pass, since the voucher lives through the whole loop and a
    // mode left on would change the next result.
    cpte.Comprobante.EsModoTrabajoTPV = c.tpv;
    cpte.Comprobante.VentaContado = c.contado;
    cpte.Entrega.GrabacionPorPedido = c.porPedido;
    CorridaGrabar corrida;
    corrida.CondicionVenta = QString::fromLatin1(c.condicion);
    preparacion.DiasCondicion(corrida);
    EXPECT_EQ(corrida.DiasCondicionVenta, c.dias);
  }
  // Condition 99 counts as 0 days silently; none of the cases shows the operator anything.
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty());
}

// Identificadores does two jobs on the same run record: it builds the two keys from the header's
// parts and decides whether payments are asked for. The keys are checked in each case to show that
// they do not depend on the type or the modes.
TEST_P(PreparacionGrabar, TheKeysAndWhetherTheTotalsAskForPayments) {
  Campo("SUCURSAL", QStringLiteral("0001"));
  Campo("NUMERO", QStringLiteral("00001234"));
  Campo("LETRA", QStringLiteral("A"));
  Campo("AP_SUCURSAL", QStringLiteral("0002"));
  Campo("AP_NUMERO", QStringLiteral("00000077"));
  Campo("AP_LETRA", QStringLiteral("B"));
  const struct {
    const char* tipo;
    const char* caja;  // the type box's code, its last four characters
    short dias;
    bool proformaSinRegistracion, debitosProveedores, llamadaInterna, remitoContado;
    bool pide;
    short diasDespues;
  } casos[] = {
      {"FC", "  FC", 0, false, false, false, false, true, 0},   {"FC", "  FC", 30, false, false, false, false, false, 30},
      {"NP", "  NP", 0, false, false, false, false, false, 0},  {"REC", " REC", 0, false, false, false, false, false, 0},
      {"FP", "  FP", 0, true, false, false, false, false, 0},   {"NC", "  NC", 0, false, true, false, false, false, 0},
      {"FC", "  FC", 0, false, false, true, false, false, 2},   {"RM", "  RM", 0, false, false, false, false, false, 0},
      {"RM", "  RM", 0, false, false, false, true, true, 0},    {"RM", "RM-T", 0, false, false, false, false, true, 0},
  };
  // An invoice asks for payments at 0 days and not at 30. Orders, receipts, a proforma without
  // registration and a credit note among supplier debits do not ask even at 0. An internal call
  // does not ask either, and its 0 days become 2. A delivery note asks when UsaRemitoContado is SI
  // or when the box's code is RM-T.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.caja + " " + std::to_string(c.dias));
    Clave("UsaRemitoContado", c.remitoContado ? "SI" : "NO");
    ventana.tipo = QString::fromLatin1(c.tipo);
    cpte.Comprobante.UsaFacturaProformaSinRegistracion = c.proformaSinRegistracion;
    cpte.Inicio.EsDebitosProveedores = c.debitosProveedores;
    cpte.Inicio.pLlamadaInterna = c.llamadaInterna;
    CorridaGrabar corrida;
    corrida.DiasCondicionVenta = c.dias;
    // Imitates the text of the type box, a description, a run of blanks and the code in the last
    // four characters. The code there can say more than the type: RM-T is shown with the type
    // still RM.
    preparacion.Identificadores(corrida, QStringLiteral("Comprobante") + QString(30, QLatin1Char(' ')) + QString::fromLatin1(c.caja));
    // 0001 + 00001234 + A gives the voucher's key and 0002 + 00000077 + B the applied one, with no
    // separators.
    EXPECT_EQ(corrida.IdComprobante, QStringLiteral("000100001234A"));
    EXPECT_EQ(corrida.IdAplicado, QStringLiteral("000200000077B"));
    EXPECT_EQ(corrida.PideMediosPago, c.pide);
    EXPECT_EQ(corrida.DiasCondicionVenta, c.diasDespues);
  }
  // Blanks all three parts. An empty key is how the rest of the save can tell that nothing is
  // applied, so it must have no characters at all.
  for (const char* campo : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) Campo(campo, QString());
  CorridaGrabar corrida;
  preparacion.Identificadores(corrida, QStringLiteral("Factura  FC"));
  EXPECT_TRUE(corrida.IdAplicado.isEmpty()) << "nothing applied: no applied key";
}

// MediosPagoModo can withdraw the request for payments and can also end the delivery-notes-only
// mode, so both are checked. An invoice in that mode switches it off and still asks; a delivery
// note keeps it and does not ask.
TEST_P(PreparacionGrabar, TheStartModesThatNeverAskForPayments) {
  const struct {
    const char* tipo;
    bool soloRemitos, soloPedidos, modPresupuestos;
    const char* origen;
    const char* apSucursal;
    bool pide, soloRemitosDespues;
  } casos[] = {
      {"FC", false, false, false, "", "", true, false},
      {"FC", true, false, false, "", "", true, false},  // the delivery-notes-only mode ends with another type
      {"RM", true, false, false, "", "", false, true},
      {"FC", false, true, false, "", "", false, false},
      {"FC", false, false, true, "", "", false, false},
      {"FC", false, false, false, " RM ", " 9999 ", false, false},
      {"FC", false, false, false, "RM", "0001", true, false},
      {"FC", false, false, false, "NP", "9999", true, false},
  };
  // The source rule needs both halves: RM with branch 9999 stops the payments, blanks ignored,
  // while RM with 0001 or NP with 9999 does not.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " from '" + c.origen + "' " + c.apSucursal);
    ventana.tipo = QString::fromLatin1(c.tipo);
    ventana.origen = QString::fromLatin1(c.origen);
    Campo("AP_SUCURSAL", QString::fromLatin1(c.apSucursal));
    cpte.Inicio.EsSoloRemitos = c.soloRemitos;
    cpte.Inicio.EsSoloNotasPedido = c.soloPedidos;
    cpte.Inicio.EsModificacionPresupuestos = c.modPresupuestos;
    CorridaGrabar corrida;
    // Starts as true, so a false afterwards can have come from the call alone.
    corrida.PideMediosPago = true;
    preparacion.MediosPagoModo(corrida);
    EXPECT_EQ(corrida.PideMediosPago, c.pide);
    EXPECT_EQ(cpte.Inicio.EsSoloRemitos, c.soloRemitosDespues);
  }
}

// For an order that leaves lines pending the decision goes by its closed mark. Null, 0 and an
// order that is not found count as open and are asked about; 1 finalises it without a question.
// FINALIZARSIEMPREPEDIDOS skips the question and finalises, while invoicing by order or prepared
// orders keep it open.
TEST_P(PreparacionGrabar, ThePartlyInvoicedOrderFinalisedAskedOrKept) {
  // An order of customer 2102 for each state of its closed mark, as the save writes it.
  for (const char* fila : {"('NP', '000100000011X', NULL)", "('NP', '000100000012X', 1)", "('NP', '000100000013X', 0)"}) {
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CERRADA) VALUES ") + QLatin1String(fila));
  }
  const struct {
    const char* origen;
    const char* pedido;
    bool pendientes, modificacion, siempre, preparados, porPedido;
    int respuesta;  // 0: no question expected
    bool antes, finaliza;
  } casos[] = {
      {" NP ", "000100000011X", true, false, false, false, false, ui::vbYes, false, true},  // open: asked
      {"NP", "000100000011X", true, false, false, false, false, ui::vbNo, true, false},
      {"NP", "000100000011X", true, false, false, false, true, 0, true, false},  // order invoicing: kept open
      {"NP", "000100000099X", true, false, false, false, false, ui::vbYes, false, true},  // no such order: open
      {"NP", "000100000012X", true, false, false, false, false, 0, false, true},  // closed
      {"NP", "000100000012X", true, false, false, true, false, 0, true, false},   // closed, prepared orders
      {"NP", "000100000013X", true, false, false, false, false, ui::vbNo, true, false},  // stored false: open
      {"NP", "000100000013X", true, false, true, false, false, 0, false, true},   // always finalised
      // Not an order that stays pending: the value stands as it was.
      {"RM", "000100000011X", true, false, false, false, false, 0, true, true},
      {"NP", "000100000011X", false, false, false, false, false, 0, true, true},
      {"NP", "000100000011X", true, true, false, false, false, 0, false, false},
  };
  // In the first eight cases the flag starts at the opposite of the expected result, so a call
  // that did nothing would fail. In the last three it starts at the expected value, as there the
  // call must leave it alone.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.origen) + " " + c.pedido + (c.siempre ? " always" : "") + (c.preparados ? " prepared" : "") +
                 (c.porPedido ? " by order" : "") + (c.modificacion ? " changing orders" : ""));
    puesto.operador.Limpiar();
    // Written on each pass with SI or NO, because the setting would otherwise stay on for the
    // cases that follow.
    Clave("FINALIZARSIEMPREPEDIDOS", c.siempre ? "SI" : "NO");
    ventana.origen = QString::fromLatin1(c.origen);
    cpte.Inicio.FacturaNPPreparadas = c.preparados;
    cpte.Inicio.EsModificacionPedidos = c.modificacion;
    cpte.Entrega.GrabacionPorPedido = c.porPedido;
    cpte.Entrega.QuedanPendientesEnOrigen = c.pendientes;
    cpte.Entrega.FinalizaPedidoOrigen = c.antes;
    // An answer is queued just where a question is expected, and the number of boxes is checked
    // below, so an extra or a missing question is noticed.
    if (c.respuesta != 0) puesto.operador.ResponderMsgBox(c.respuesta);
    CorridaGrabar corrida;
    corrida.IdAplicado = QString::fromLatin1(c.pedido);
    preparacion.FinalizaPedido(corrida);
    EXPECT_EQ(cpte.Entrega.FinalizaPedidoOrigen, c.finaliza);
    // The trimmed source type is left in the run record in every case, also where the finalising
    // flag is not touched.
    EXPECT_EQ(corrida.TipoOrigen, QString::fromLatin1(c.origen).trimmed());
    const auto cajas = puesto.operador.Mostradas(OperadorGuionado::Tipo::MsgBox);
    // An ASSERT, because the lines below read the first box.
    ASSERT_EQ(cajas.size(), c.respuesta != 0 ? 1u : 0u);
    if (c.respuesta == 0) continue;
    EXPECT_EQ(cajas[0].prompt, QStringLiteral("La nota de pedido ") + QString::fromLatin1(c.pedido) +
                                   QStringLiteral(" quedara con articulos pendientes.\r\nDesea Finalizar la Nota de Pedido?"));
    EXPECT_EQ(cajas[0].titulo, QStringLiteral("ATENCION"));
    EXPECT_EQ(cajas[0].botones, ui::vbYesNo);
    EXPECT_EQ(cajas[0].icono, ui::vbQuestion);
  }
}

// LineasValidas both corrects and checks: it sets VAT to 0 on exempt lines and refuses a delivered
// quantity above the ordered one. The same table is used for three attempts, passing, refused and
// passing again, to show that a refusal does not last.
TEST_P(PreparacionGrabar, TheFinalLineChecks) {
  namespace Col = ::ColArticulos;
  ui::FlexGrid& g = G2();
  const struct {
    const char *codigo, *cantidad, *entregado;
  } lineas[] = {{"1", "5", "5"}, {"", "0", "9"}, {"2", "5", "5"}, {"3", "0", "9"}};
  // One row more than the lines, as row 0 is the heading; row f therefore takes entry f - 1.
  g.SetRows(static_cast<int>(std::size(lineas)) + 1);
  for (int f = 1; f <= static_cast<int>(std::size(lineas)); ++f) {
    g.SetTextMatrix(f, Col::Codigo, QString::fromLatin1(lineas[f - 1].codigo));
    g.SetTextMatrix(f, Col::Descripcion, QStringLiteral("Articulo %1").arg(f));
    g.SetTextMatrix(f, Col::Cantidad, QString::fromLatin1(lineas[f - 1].cantidad));
    g.SetTextMatrix(f, Col::Entregado, QString::fromLatin1(lineas[f - 1].entregado));
    g.SetTextMatrix(f, Col::IVA, QStringLiteral("21"));
  }
  // Nothing refused (a line without a code and one of no quantity are not looked at); the exempt
  // lines, by either of their marks, get VAT 0.
  g.SetTextMatrix(1, Col::AuxEsExento, QStringLiteral("-1"));
  // The mark of an exempt line is accepted as -1 or as 1, here also with a blank before it.
  g.SetTextMatrix(3, Col::AuxEsExento, QStringLiteral(" 1"));
  EXPECT_TRUE(preparacion.LineasValidas()) << puesto.operador.Mensajes().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(g.TextMatrix(1, Col::IVA), QStringLiteral("0"));
  EXPECT_EQ(g.TextMatrix(3, Col::IVA), QStringLiteral("0"));
  EXPECT_FALSE(cpte.Comprobante.ErrorValidacion);
  // The recalculation flag must be off when the check returns, after a refusal as well as after
  // success.
  EXPECT_FALSE(cpte.Comprobante.RecalculandoLineas);
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
  // Delivered above ordered on lines 1 and 3: only the first is told.
  g.SetTextMatrix(1, Col::Entregado, QStringLiteral("6"));
  g.SetTextMatrix(3, Col::Entregado, QStringLiteral("9"));
  puesto.operador.ResponderMsgBox(ui::vbOK);
  EXPECT_FALSE(preparacion.LineasValidas());
  EXPECT_TRUE(cpte.Comprobante.ErrorValidacion);
  EXPECT_FALSE(cpte.Comprobante.RecalculandoLineas);
  const auto cajas = puesto.operador.Mostradas(OperadorGuionado::Tipo::MsgBox);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(cajas[0].prompt, QStringLiteral("Articulo: 1 Articulo 1\r\nLa cantidad entregada no puede superar la cantidad pedida"));
  EXPECT_EQ(cajas[0].titulo, QStringLiteral("Aviso al Operador!"));
  EXPECT_EQ(cajas[0].icono, ui::vbInformation);
  // Put right, the next attempt passes and clears the refusal.
  g.SetTextMatrix(1, Col::Entregado, QStringLiteral("5"));
  // 4 of 5 is a partial delivery, which passes like a full one.
  g.SetTextMatrix(3, Col::Entregado, QStringLiteral("4"));
  EXPECT_TRUE(preparacion.LineasValidas());
  EXPECT_FALSE(cpte.Comprobante.ErrorValidacion);
}

// ConviertePreciosFinales(true) takes the taxes out of a price that includes them and
// ConviertePreciosFinales(false) puts them back. The pair has to be called in that order around
// the save, the second working on what the first left in the table.
TEST_P(PreparacionGrabar, FinalPricesAreTakenApartAroundTheSave) {
  namespace Col = ::ColArticulos;
  ui::FlexGrid& g = G2();
  voucher::clsTotales totales;
  // The 3 % here and the 21 % of AlicIvaGeneral below add up to the divisor 1.24 of the cases on
  // an invoice.
  totales.mPorcentajeRetIB = vb::Currency(3);
  ventana.totales = &totales;
  ventana.tipo = QStringLiteral("FC");
  cpte.Inicio.PreciosFinales = true;
  cpte.Inicio.AlicIvaGeneral = 21;
  // Rewrites the whole line before each case, as a conversion leaves its result in the price. The
  // total starts blank, so whatever it shows later was written by the conversion.
  const auto fila = [&](const char* precio, const char* impuestos) {
    g.SetRows(2);
    g.SetTextMatrix(1, Col::Codigo, QStringLiteral("1"));
    g.SetTextMatrix(1, Col::Cantidad, QStringLiteral("2"));
    g.SetTextMatrix(1, Col::Importe, QString::fromLatin1(precio));
    g.SetTextMatrix(1, Col::Impuestos, QString::fromLatin1(impuestos));
    g.SetTextMatrix(1, Col::ITC, QString());
    g.SetTextMatrix(1, Col::Total, QString());
  };
  const auto importe = [&](int col) { return util::TextoAImporte(g.TextMatrix(1, col)); };
  // 1210 / (1 + 3 % + 21 %) before the save, back within the rounding after.
  fila("1210", "");
  preparacion.ConviertePreciosFinales(true);
  // FromRaw counts ten-thousandths: 1210 / 1.24 = 975.80645 is kept as 975.8065, and the total of
  // two units is 1951.6130.
  EXPECT_EQ(importe(Col::Importe), vb::Currency::FromRaw(9758065));
  EXPECT_EQ(importe(Col::Total), vb::Currency::FromRaw(19516130));
  preparacion.ConviertePreciosFinales(false);
  // The way back gives 975.8065 x 1.24 = 1210.00006, kept as 1210.0001. The four decimals of the
  // type cost one unit in the last place, so an exact 1210 is not expected.
  EXPECT_EQ(importe(Col::Importe), vb::Currency::FromRaw(12100001));
  EXPECT_FALSE(cpte.Comprobante.RecorriendoGrilla);
  // Internal taxes of 10: (1210 - 10.30) / 1.24 before; after, the total less the taxes.
  fila("1210", "10");
  preparacion.ConviertePreciosFinales(true);
  // The perception is also charged on the internal taxes: 10 x 1.03 = 10.30 comes off first, and
  // 1199.70 / 1.24 = 967.50.
  EXPECT_EQ(importe(Col::Importe), vb::Currency::FromRaw(9675000));
  preparacion.ConviertePreciosFinales(false);
  EXPECT_NEAR(importe(Col::Importe).ToDouble(), 1210.0, 0.0002);
  // After the save the total leaves out the taxes of both units: 2 x 1210 - 2 x 10 = 2400.
  EXPECT_EQ(importe(Col::Total), importe(Col::Importe) * vb::Currency(2) - vb::Currency(20));
  // A delivery note: the VAT alone.
  ventana.tipo = QStringLiteral("RM");
  fila("1210", "10");
  preparacion.ConviertePreciosFinales(true);
  // 1210 / 1.21 = 1000. Neither the 3 % nor the internal taxes of 10 take part, although both are
  // still set.
  EXPECT_EQ(importe(Col::Importe), vb::Currency(1000));
  // No perception rate (no totals engine): the price stands, the total follows it.
  ventana.tipo = QStringLiteral("FC");
  ventana.totales = nullptr;
  fila("1210", "10");
  preparacion.ConviertePreciosFinales(true);
  // With no engine to give the rate the price is not divided, not even by the VAT, but the total
  // is still written: 2 x 1210 = 2420.
  EXPECT_EQ(importe(Col::Importe), vb::Currency(1210));
  EXPECT_EQ(importe(Col::Total), vb::Currency(2420));
  // Without the setting the table is not touched.
  cpte.Inicio.PreciosFinales = false;
  // The engine is put back so that the setting alone can explain why nothing changes.
  ventana.totales = &totales;
  fila("1210", "10");
  preparacion.ConviertePreciosFinales(true);
  // Compared as text and not as an amount, so that a rewrite of the same figure in another format
  // would be noticed; the total must still be blank, as fila left it.
  EXPECT_EQ(g.TextMatrix(1, Col::Importe), QStringLiteral("1210"));
  EXPECT_TRUE(g.TextMatrix(1, Col::Total).isEmpty());
}

// Each test gets its engine as the parameter, and NombreMotorParam names it in the test's name, so
// a failure tells on which engine it happened.
INSTANTIATE_TEST_SUITE_P(Motores, PreparacionGrabar, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
