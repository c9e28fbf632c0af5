// Saving by hand on the pristine demo company, on both engines: the program starts as a user
// starts it (the parameter string, the session, the voucher window loaded and shown), and the
// operator types the voucher with real keys and saves it with F2.
#include "voucher/form/DemoAMano.h"
#include "support/ControlesVentana.h"

namespace {

using qxtest::DemoAMano;

// The demo books' next numbers (demo/vouchers.sql): credit notes and delivery notes 1 of each
// letter. Article 1 sells at 100 without VAT (121 in list 2, VAT included); each voucher's
// stock rows, entry and balance are read back from the database.
TEST_P(DemoAMano, ACreditNoteAndADeliveryNoteAreSavedByHand) {
  const vb::Currency saldo = Saldo("2102");
  const double stock = Stock("1");

  // A credit note A to a registered customer (2102 PANADERIA LA ESPIGA) for one of article 1:
  // the totals dialog accepted as it comes; the balance goes down, the article comes back.
  ASSERT_NO_FATAL_FAILURE(Comprobante("NC", "2102", {{"1", "1"}}));
  EXPECT_EQ(Clave().toStdString(), "0001-00000001A");
  ASSERT_NO_FATAL_FAILURE(Graba());
  const double nota = Numero("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '000100000001A'");
  EXPECT_DOUBLE_EQ(nota, 121);
  ASSERT_NO_FATAL_FAILURE(Guardado("NC", "000100000001A", "2102", nota));
  EXPECT_EQ(Movido("NC", "000100000001A"), 1);
  EXPECT_EQ(Saldo("2102"), saldo - vb::Currency::FromDouble(nota)) << "a credit in the customer's favour";

  // A delivery note to 2102 for three of article 1: the goods leave the deposit, nothing is
  // owed and no entry is made.
  ASSERT_NO_FATAL_FAILURE(Comprobante("RM", "2102", {{"1", "3"}}));
  EXPECT_EQ(Clave().toStdString(), "0001-00000001A");
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = '000100000001A' AND CUENTA = '2102'"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'RM' AND IDCOMPROBANTE = '000100000001A'"), 1);
  EXPECT_EQ(Movido("RM", "000100000001A"), -3);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'RM' AND NUMERO = '00000001' AND LETRA = 'A'"), 0);
  EXPECT_EQ(Saldo("2102"), saldo - vb::Currency::FromDouble(nota));
  EXPECT_EQ(Stock("1"), stock - 2);

  // The window is ready for the next voucher, numbered after the saved one.
  ASSERT_NO_FATAL_FAILURE(Comprobante("NC", "2102", {{"1", "1"}}));
  EXPECT_EQ(Clave().toStdString(), "0001-00000002A");
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Guardado("NC", "000100000002A", "2102", nota));
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

// Invoices typed by hand, one on account and the others paid at once in the totals dialog: A to
// 2102 on 30 days (its next number 4), B to the final consumer (list 1) paid in cash and by the
// demo's credit card ("VI", its three-instalment plan with a 10 % surcharge typed in the
// plan window: the "Recargo" line booked to the surcharge account), each paid one with its
// receipt and collection entry.
TEST_P(DemoAMano, InvoicesOnAccountAndPaidInCashAndByCardAreSavedByHand) {
  const vb::Currency saldo = Saldo("2102");
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  EXPECT_EQ(Clave().toStdString(), "0001-00000004A");
  ASSERT_NO_FATAL_FAILURE(Graba());
  const double factura = Numero("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000004A'");
  EXPECT_DOUBLE_EQ(factura, 242);
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", "000100000004A", "2102", factura));
  EXPECT_EQ(Movido("FC", "000100000004A"), -2);
  EXPECT_EQ(Saldo("2102"), saldo + vb::Currency::FromDouble(factura)) << "the invoice is owed";

  const struct {
    const char* medio;
    const char* cuentaMedio;
    const char* factura;
    const char* recibo;
    double recargo;  // the plan's surcharge
    double total;
  } casos[] = {{"EF", "1.1.01", "000100000002B", "000100000001B", 0, 242},
               {"VI", "1.1.07", "000100000003B", "000100000002B", 24.2, 266.2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.medio);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
    EXPECT_EQ(Campo("CONDICIONIVA").trimmed().toStdString(), "3");
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString(), "242,00");
    ASSERT_NO_FATAL_FAILURE(Graba(c.medio));
    ASSERT_NO_FATAL_FAILURE(Guardado("FC", c.factura, "1.3.0000", c.total));
    EXPECT_EQ(Movido("FC", c.factura), -2);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(IMPORTE) FROM V_MV_CPTE_Observ WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' "
                                           "AND OBSERVACION = 'Recargo'")
                                .arg(QLatin1String(c.factura))),
                     c.recargo);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '%1' AND LETRA = 'B' "
                                           "AND CUENTA = '4.1.10' AND [DEBE-HABER] = 'H'")
                                .arg(QString::fromLatin1(c.factura).mid(4, 8))),
                     c.recargo / 1.21);
    const QString recibo = QStringLiteral(" WHERE TC = 'CBCT' AND IDCOMPROBANTE = '%1'").arg(QLatin1String(c.recibo));
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + recibo + " AND CUENTA = '1.3.0000'"), 1) << "the receipt";
    ASSERT_NO_FATAL_FAILURE(Guardado("CBCT", c.recibo, "1.3.0000", c.total));
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO = '%1' AND LETRA = 'B' "
                                           "AND CUENTA = '%2' AND [DEBE-HABER] = 'D'")
                                .arg(QString::fromLatin1(c.recibo).mid(4, 8), QLatin1String(c.cuentaMedio))),
                     c.total)
        << "collected on the medium's account";
    // The card's plans were the real window's: three instalments typed picked the 10 % plan.
    EXPECT_EQ(dialogo.contains(QStringLiteral("cuotas")), QLatin1String(c.medio) == QLatin1String("VI"));
  }
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

INSTANTIATE_TEST_SUITE_P(Motores, DemoAMano, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
