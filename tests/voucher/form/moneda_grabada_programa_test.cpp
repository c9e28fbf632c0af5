// The currency a voucher is saved in, in the program as a user starts it on the demo company with
// several currencies in use ("UsaMultilesMonedas"), on both engines: the operator types an order
// for the demo customer 2102, chooses the dollar in the currency box and saves it with F2; its
// header row keeps the dollar and the day's rate, and an invoice made from it with F9 charges in
// pesos what the order was worth.
#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "voucher/form/OrigenesAMano.h"

namespace {

class MonedaGrabada : public qxtest::OrigenesAMano {
 protected:
  // The currency box clicked and walked with the arrows to its entry `indice` (0 the local one).
  void EligeMoneda(int indice) { qxtest::EligeMoneda(*w, indice); }
  double Importe(const char* tc, const QString& id) const {
    return Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id));
  }
  // The stored currency and rate of voucher `tc` `id`: "code rate".
  QString Moneda(const char* tc, const QString& id) const {
    const QString donde = QStringLiteral(" FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id);
    return Texto(QStringLiteral("SELECT MONEDA") + donde) + QLatin1Char(' ') +
           QString::number(Numero(QStringLiteral("SELECT COTIZACION") + donde));
  }
};

// The order in dollars (its prices recalculated for the dollar when the currency box asks) is
// stored with the dollar (code 2) and the day's rate; the invoice that F9 makes of it offers to
// convert it to pesos at the day's rate and, converted, charges what the order was worth. An
// order in pesos is stored and invoiced in pesos as it stands.
TEST_P(MonedaGrabada, AnOrderTakenInDollarsKeepsItsCurrency) {
  struct Caso {
    int indice;
    const char* guardada;
    double cotizacion;
  } casos[] = {{1, "2 1030", 1030}, {0, "1 1", 1}};
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.guardada);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaMultilesMonedas", "SI"}}));
    ASSERT_NO_FATAL_FAILURE(Comprobante("NP", "2102", {{"6", "2"}}));
    const bool dolar = c.indice > 0;
    if (dolar) puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("el sistema debe recalcular todos los precios"));
    ASSERT_NO_FATAL_FAILURE(EligeMoneda(c.indice));
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the recalculation is asked " << Mensajes();
    const QString np = Clave13();
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_EQ(Moneda("NP", np).toStdString(), c.guardada);
    const double pedido = Importe("NP", np);
    EXPECT_GT(pedido, 0);

    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {}));
    if (dolar) {
      puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("El comprobante seleccionado fue cargado en la moneda 2 "
                                                                "Cotizacion actual: 1030"));
    }
    ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the conversion is asked " << Mensajes();
    EXPECT_EQ(puesto.operador.Mensajes().size(), dolar ? 1 : 0) << Mensajes();
    const QString fc = Clave13();
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_EQ(Moneda("FC", fc).toStdString(), "1 1");
    EXPECT_NEAR(Importe("FC", fc), pedido * c.cotizacion, 0.01 * c.cotizacion) << "what the order was worth";
  }
}

// An invoice to 2102 typed in pesos, then the currency box turned to the dollar: the question is
// asked, on the first voucher after the start as on the next one after a saved voucher, and Yes
// prices the lines in dollars at the day's rate (1030): the total is the pesos' worth in dollars,
// and the invoice is stored in dollars with that total and the rate, worth in pesos what its lines
// were. No keeps the voucher in pesos as it was.
TEST_P(MonedaGrabada, LinesTypedInPesosSwitchedToDollarsArePricedInDollars) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaMultilesMonedas", "SI"}}));
  const auto total = [&] { return util::TextoAImporte(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()).ToDouble(); };
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez == 0 ? "the first voucher" : "after a saved voucher");
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"6", "2"}}));
    const double pesos = total();
    ASSERT_GT(pesos, 0);
    // No (the arrow pressed once): the voucher stays in pesos.
    auto* combo = qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"));
    ASSERT_EQ(combo->currentIndex(), 0);
    combo->setFocus();
    QApplication::processEvents();
    puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("el sistema debe recalcular todos los precios"));
    Pulsa(Qt::Key_Down);
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the recalculation is asked " << Mensajes();
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(total(), pesos);
    // Yes: priced in dollars.
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("el sistema debe recalcular todos los precios"));
    ASSERT_NO_FATAL_FAILURE(EligeMoneda(1));
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the recalculation is asked " << Mensajes();
    EXPECT_NEAR(total(), pesos / 1030, 0.02) << "the pesos' worth in dollars";
    const double dolares = total();
    const QString fc = Clave13();
    puesto.operador.Limpiar();
    PulsaGrabar();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    // The save tells that the books take the pesos at the day's rate.
    EXPECT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
    puesto.operador.Limpiar();
    EXPECT_EQ(Moneda("FC", fc).toStdString(), "2 1030");
    EXPECT_NEAR(Importe("FC", fc), dolares, 0.005);
    EXPECT_NEAR(Importe("FC", fc) * 1030, pesos, 0.02 * 1030) << "worth in pesos what its lines were";
    // The next voucher starts in pesos.
    ASSERT_NO_FATAL_FAILURE(EligeMoneda(0));
    puesto.operador.Limpiar();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, MonedaGrabada, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
