// A cash invoice of the pristine demo company paid in dollars, typed by hand on both engines: the
// medium US opens the program's currency window on the day's rate of the demo (1030), the
// operator types the quantity of dollars, and the row takes quantity times rate; the invoice is
// saved with its receipt, the dollars collected on their account in currency 2 at that rate.
#include <QPushButton>

#include "voucher/form/DemoAMano.h"
#include "support/ControlesVentana.h"
#include "voucher/payment/widgets/FrmCotiz.h"

namespace {

using qxtest::DemoAMano;

TEST_P(DemoAMano, ACashInvoicePaidInDollarsTakesQuantityTimesTheDaysRate) {
  QString cotizacion;
  puesto.operador.GuionModal(QStringLiteral("FrmCotiz"), [&](QObject* o) {
    auto* v = static_cast<payment::FrmCotiz*>(o);
    v->show();
    QApplication::setActiveWindow(v);
    QApplication::processEvents();
    cotizacion = v->TxtCotiz->text();
    v->TxtCantidad->setFocus();
    QApplication::processEvents();
    Escribe(QStringLiteral("0,25"));  // the quantity and Enter, which moves on to the amount
    v->CmdOK->setFocus();
    QApplication::processEvents();
    Pulsa(Qt::Key_Space, QStringLiteral(" "));
    return v->result();
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString(), "242,00");
  ASSERT_NO_FATAL_FAILURE(Graba("US"));
  EXPECT_EQ(cotizacion, QStringLiteral("1030"));
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", "000100000002B", "1.3.0000", 242));
  ASSERT_NO_FATAL_FAILURE(Guardado("CBCT", "000100000001B", "1.3.0000", 242));
  // A quarter dollar at 1030 is 257.50: collected on the dollars' account in currency 2 at the
  // day's rate, 15.50 given back in cash.
  const QString dolares = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO = '00000001' AND LETRA = 'B' AND "
                                         "CUENTA = '1.1.3.01'");
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + dolares + " AND [DEBE-HABER] = 'D'"), 1);
  EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE" + dolares), 257.5);
  EXPECT_EQ(vb::Trim(Texto("SELECT MONEDA" + dolares)), QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(Numero("SELECT COTIZACION" + dolares), 1030);
  EXPECT_DOUBLE_EQ(Numero("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO = '00000001' AND LETRA = 'B' AND "
                          "CUENTA = '1.1.01'"),
                   15.5);
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

}  // namespace
