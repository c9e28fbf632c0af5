// What a corrected invoice books in the journal and in the cost-centre split of the journal, in
// the program as a user starts it on the demo company and both engines: the invoice saved one
// way, the program started in its correction mode, the invoice reloaded by its key, changed (or
// not) with the keys and saved with F2 through the real totals dialog, leaves the database as a
// fresh company where the invoice was saved that way at once, row for row (the journal and its
// split included). The demo's customer 3402 buys under the motive whose sales account 4.1.3402 is
// split 60 / 40 over the centres 3402 and 3403 without asking.
#include "voucher/form/CorreccionAsientos.h"

namespace {

using qxtest::CorreccionAsientos;

TEST_P(CorreccionAsientos, ACorrectedInvoiceBooksItsJournalAndCostCentresAsIfSavedThatWayAtOnce) {
  const auto factura = [](const char* cuenta, const char* cantidad, const char* medio = nullptr) {
    return [cuenta, cantidad, medio](CorreccionAsientos& t) { return t.Factura(cuenta, {{"1", cantidad}}, medio); };
  };
  const auto cantidad = [](const char* q) { return [q](CorreccionAsientos& t) { t.CambiaCantidad(1, q); }; };
  const auto conceptos = [](CorreccionAsientos& t) { return t.FacturaDeConceptos({{"FLETE", "100"}, {"4.1.01 VARIOS", "50"}}); };
  const auto tarjeta = [](CorreccionAsientos& t) { return t.Factura("2102", {{"1", "1"}}, "MC"); };
  const CorreccionAsientos::Caso casos[] = {
      {"a split sale paid in cash, unchanged", "3402", {}, factura("3402", "1", "EF"), factura("3402", "1", "EF"), {}, "EF"},
      // Corrected up, the clerk pays the rest: at once, the same two payments.
      {"a split sale paid in cash, corrected up", "3402", {}, factura("3402", "1", "EF"),
       [](CorreccionAsientos& t) {
         t.Comprobante("FC", "3402", {{"1", "2"}});
         const QString fc = t.Clave13();
         t.GrabaEnPartes({"121", "121"});
         return fc;
       },
       cantidad("2"), "EF"},
      // A typed concept whose text opens with an account code was booked, like the other, on the
      // motive's account for other concepts; so it stays.
      {"typed concepts, one opening with an account code, unchanged", "2102", {}, conceptos, conceptos, {}},
      // A card plan's surcharge (the demo's MC in 3 instalments: 5 %) is booked on the surcharge
      // account, also when corrected.
      {"a card sale in instalments with a surcharge, unchanged", "2102", {}, tarjeta, tarjeta, {}},
      // The same card row deleted and the sale paid in cash: the surcharge goes with the card, as
      // when a new sale's card row is deleted.
      {"a card sale in instalments with a surcharge, paid in cash instead", "1.3.0000", {},
       [](CorreccionAsientos& t) { return t.Factura("1.3.0000", {{"1", "2"}}, "VI"); },
       [](CorreccionAsientos& t) {
         t.Comprobante("FC", "1.3.0000", {{"1", "2"}});
         const QString fc = t.Clave13();
         t.GrabaQuitandoLaTarjeta(true);
         return fc;
       },
       {}, nullptr, [](CorreccionAsientos& t) { t.GrabaQuitandoLaTarjeta(false); }},
  };
  CadaCaso(casos);
}

// An invoice of 3402 of 1 x 2 in dollars (the day's rate 1030) books its sales line of 0,20
// dollars as 206 pesos in the dollar's entry; its split is 60 / 40 of those 206, in the same
// money, when saved and again when corrected unchanged.
TEST_P(CorreccionAsientos, AnInvoiceInDollarsSplitsItsLineInTheLinesMoney) {
  PoneClave("UsaMultilesMonedas", QStringLiteral("SI"));
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString fc = FacturaEnDolares("3402", {{"1", "2"}}, "EF");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Filas(QStringLiteral("SELECT IMPORTE, MONEDA FROM MV_ASIENTOS WHERE CUENTA = '4.1.3402'"), QStringLiteral(" ")),
            QStringList{QStringLiteral("206 2")});
  const QStringList reparto = {QStringLiteral("4.1.3402 3402 123,6 2"), QStringLiteral("4.1.3402 3403 82,4 2")};
  EXPECT_EQ(Reparto().join(QStringLiteral(" / ")).toStdString(), reparto.join(QStringLiteral(" / ")).toStdString());
  RepartoCuadra();

  ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionFacturas;"));
  ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", fc, "3402"));
  ASSERT_FALSE(Lineas().isEmpty()) << Mensajes();
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(GrabaEnDolares("EF"));
  EXPECT_EQ(Reparto().join(QStringLiteral(" / ")).toStdString(), reparto.join(QStringLiteral(" / ")).toStdString());
  RepartoCuadra();
}

INSTANTIATE_TEST_SUITE_P(Motores, CorreccionAsientos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
