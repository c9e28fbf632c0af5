// A cash invoice of the pristine demo company paid in dollars, typed by hand on both engines: the
// medium US opens the program's currency window on the day's rate of the demo (1030), the
// operator types the quantity of dollars, and the row takes quantity times rate; the invoice is
// saved with its receipt, the dollars collected on their account in currency 2 at that rate.
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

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

// The currency window answered from the keyboard alone, as every other box of the payment takes
// Enter: the quantity typed with Enter lands in "Importe", and Enter there accepts as Alt+A
// does, with the same checks of the rate (a rate of 0 or of letters is refused and the window
// stays open on it, until a good rate is typed). Each invoice for the final consumer is then
// saved with its receipt: the quarter dollar collected at the rate accepted.
TEST_P(DemoAMano, TheCurrencyWindowIsAcceptedByEnterOnTheAmountAsByAltA) {
  struct Caso {
    const char* nombre;
    const char* cotizacion;  // typed over the day's rate first (nullptr: the day's rate kept)
    const char* rechazo;     // what that rate is refused with
    bool conAltA;            // accepted by Alt+A in the amount box instead of Enter
  } casos[] = {
      {"Enter on the amount", nullptr, nullptr, false},
      {"Alt+A on the amount", nullptr, nullptr, true},
      {"a rate of 0, then Enter", "0", "La cotización no puede ser un Cero (0)", false},
      {"a rate of letters, then Enter", "abc", "El campo cotización debe ser numérico", false},
  };
  int recibo = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QStringList visto;  // what the keys met in the window
    puesto.operador.GuionModal(QStringLiteral("FrmCotiz"), [&](QObject* o) {
      auto* v = static_cast<payment::FrmCotiz*>(o);
      v->show();
      QApplication::setActiveWindow(v);
      QApplication::processEvents();
      const QString delDia = v->TxtCotiz->text();
      // The rate and the quantity typed, each with Enter, which moves on: the amount box.
      const auto hastaImporte = [&](const QString& cotizacion) {
        v->TxtCotiz->setFocus();
        QApplication::processEvents();
        v->TxtCotiz->selectAll();
        Escribe(cotizacion);
        EXPECT_EQ(QApplication::focusWidget(), v->TxtCantidad);
        v->TxtCantidad->selectAll();
        Escribe(QStringLiteral("0,25"));
        EXPECT_EQ(QApplication::focusWidget(), v->TxtImporte);
      };
      if (c.cotizacion) {
        hastaImporte(QString::fromLatin1(c.cotizacion));
        Pulsa(Qt::Key_Return, QStringLiteral("\r"));
        visto << QStringLiteral("refused visible %1 focus %2").arg(v->isVisible()).arg(QApplication::focusWidget() == v->TxtCotiz);
      }
      hastaImporte(delDia);
      visto << QStringLiteral("importe ") + v->TxtImporte->text();
      if (c.conAltA) {
        qt_handleKeyEvent(v->windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"), false, 1);
        qt_handleKeyEvent(v->windowHandle(), QEvent::KeyRelease, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"), false, 1);
        // The access key holds its button down a moment before the click.
        QEventLoop espera;
        QTimer::singleShot(250, &espera, &QEventLoop::quit);
        espera.exec();
      } else {
        Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      }
      visto << QStringLiteral("closed %1 accepted %2").arg(!v->isVisible()).arg(v->result() == QDialog::Accepted);
      return v->result();
    });
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
    PulsaGrabar("US");
    puesto.operador.QuitarGuionModal(QStringLiteral("FrmCotiz"));
    QStringList esperado{QStringLiteral("importe 257,50"), QStringLiteral("closed 1 accepted 1")};
    if (c.cotizacion) esperado.prepend(QStringLiteral("refused visible 1 focus 1"));
    EXPECT_EQ(visto.join(QStringLiteral(" / ")).toStdString(), esperado.join(QStringLiteral(" / ")).toStdString());
    EXPECT_EQ(puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(), c.rechazo ? c.rechazo : "");
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
    puesto.operador.Limpiar();
    // The quarter dollar at the day's rate, on the dollars' account, in the receipt of the sale.
    ++recibo;
    const QString dolares = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO = '%1' AND LETRA = 'B' AND CUENTA = "
                                           "'1.1.3.01'")
                                .arg(QString::number(recibo).rightJustified(8, QLatin1Char('0')));
    EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE" + dolares), 257.5);
    EXPECT_DOUBLE_EQ(Numero("SELECT COTIZACION" + dolares), 1030);
  }
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

}  // namespace
