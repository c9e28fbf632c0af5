// Cheques in the payment grid of a sale's totals dialog, as the counter clerk meets them on the
// running program and the demo company, on both engines: F5 on the grid's cells opens the lookup
// of the cell being typed (the payment media for the code, none for a cheque's series on a sale,
// where cheques come from the customer and are not taken from the portfolio), and a cheque's cells
// typed over the lookup's choice save the cheque with its bank and number.
#include <QApplication>
#include <QLineEdit>
#include <functional>

#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Valores.h"
#include "support/ClicGrilla.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/TotalesEnPantalla.h"
#include "voucher/payment/ModMediosDePago.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace {

namespace MP = ModMediosDePago;

class ChequesPago : public qxtest::DemoAMano {
 protected:
  static voucher::FrmMvVentasTotales* Muestra(QObject* v) { return qxtest::TotalesEnPantalla(v); }
  // The lookup's list answered by walking down to the row whose `columna` is `clave` and taking it
  // with Enter; what it listed in that column goes to `listado`.
  void EligeEnLista(const char* columna, const char* clave, QStringList& listado) {
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [this, &listado, columna, clave](QObject* v) {
      ++consultas;
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
      if (!d) {
        ADD_FAILURE() << "the lookup is not the lookup library's list";
        return 0;
      }
      d->show();
      QApplication::setActiveWindow(d);
      d->ListView1->setFocus();
      QApplication::processEvents();
      int fila = 0;
      for (int f = 1; f <= d->ListView1->CantidadFilas(); ++f) {
        const QString valor = d->ValorColumna(f, QString::fromLatin1(columna)).trimmed();
        listado << valor;
        if (fila == 0 && valor == QLatin1String(clave)) fila = f;
      }
      if (fila == 0) {
        d->CmdCancelar_Click();
        return 0;
      }
      Pulsa(Qt::Key_Home);
      for (int f = 1; f < fila; ++f) Pulsa(Qt::Key_Down);
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      return 1;
    });
  }
  // F2 on the voucher, its totals dialog shown and worked by `teclas`, then accepted with F2; the
  // voucher saved without a refusal.
  void GrabaCon(const std::function<void(voucher::FrmMvVentasTotales*)>& teclas) {
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this, teclas](QObject* v) {
      auto* d = Muestra(v);
      teclas(d);
      Pulsa(Qt::Key_F2);
      EXPECT_FALSE(d->isVisible()) << Mensajes();
      return 0;
    });
    Pulsa(Qt::Key_F2);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  }
  int consultas = 0;  // how many times a lookup list was shown
  static QString Fila(const voucher::FrmMvVentasTotales& d, int f) {
    QStringList c;
    for (int i = 0; i <= MP::Clearing; ++i) c << d.MSFlexGrid2->TextMatrix(f, i).trimmed();
    return c.join(QLatin1Char('|'));
  }
};

// A cash invoice of 242 for the final consumer: F5 on the first row's code lists the payment
// media and the one chosen (CH) goes into the cell, which takes its description as when typed, and
// the cursor moves on to the bank; F5 on the series of a sale opens nothing and leaves the cell as
// it was. The cheque's other cells typed after it save the cheque with its bank and number.
TEST_P(ChequesPago, FFiveOnTheCodeListsTheMediaAndOnASalesSeriesOpensNothing) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  QStringList medios;
  QString fila;
  QStringList antesDeSerie;
  EligeEnLista("CodigoOpcional", "CH", medios);
  ASSERT_NO_FATAL_FAILURE(GrabaCon([&](voucher::FrmMvVentasTotales* d) {
    qxtest::ClicCelda(d->VistaMSFlexGrid2, 1, MP::Cpte);
    Pulsa(Qt::Key_F5);
    QApplication::setActiveWindow(d);  // the dialog active again once the lookup has closed
    QApplication::processEvents();
    EXPECT_EQ(d->MSFlexGrid2->Col(), MP::CodBco) << Mensajes();
    EXPECT_NE(QApplication::focusWidget(), nullptr);
    Escribe(QStringLiteral("17"));
    EXPECT_EQ(d->MSFlexGrid2->Col(), MP::Serie) << Mensajes();
    const int modales = consultas;
    Pulsa(Qt::Key_A, QStringLiteral("A"));  // the series' editor open on the typed letter
    Pulsa(Qt::Key_F5);
    antesDeSerie << d->txtEdit2->text() << QString::number(consultas - modales);
    for (const char* texto : {"", "123", "30/06/2026", "242", "", ""}) Escribe(QString::fromLatin1(texto));
    fila = Fila(*d, 1);
  }));
  EXPECT_TRUE(medios.contains(QStringLiteral("CH"))) << medios.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(medios.contains(QStringLiteral("EF"))) << medios.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(antesDeSerie.join(QLatin1Char(' ')).toStdString(), "A 0");
  EXPECT_EQ(fila.toStdString(), "CH|CHEQUES DE TERCEROS|17|BANCO BBVA|A|123|30/06/2026|242,00|48");
  const QString cheque = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO = '00000001' AND LETRA = 'B' AND "
                                        "CUENTA = '1.1.03'");
  EXPECT_EQ(Texto("SELECT NroComprobanteBancario" + cheque), QStringLiteral("A-123"));
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

// The same third-party cheque typed in two rows of a sale (bank 17, series A, number 123, 121
// each): a sale takes the customer's cheques without the purchase's checks against other rows, so
// both rows stay and the receipt records what was typed.
TEST_P(ChequesPago, TheSameChequeTypedInTwoRowsOfASale) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  QStringList filas;
  std::string avisos;
  ASSERT_NO_FATAL_FAILURE(GrabaCon([&](voucher::FrmMvVentasTotales* d) {
    for (int f = 1; f <= 2; ++f) {
      qxtest::ClicCelda(d->VistaMSFlexGrid2, f, MP::Cpte);
      for (const char* texto : {"CH", "17", "A", "123", "30/06/2026", "121", "", ""}) Escribe(QString::fromLatin1(texto));
    }
    avisos = Mensajes();
    for (int f = 1; f < d->MSFlexGrid2->Rows(); ++f) filas << Fila(*d, f);
  }));
  EXPECT_EQ(avisos, "");
  EXPECT_EQ(filas.join(QLatin1Char('/')).toStdString(),
            "CH|CHEQUES DE TERCEROS|17|BANCO BBVA|A|123|30/06/2026|121,00|48/"
            "CH|CHEQUES DE TERCEROS|17|BANCO BBVA|A|123|30/06/2026|121,00|48/||||||||");
  const QString cheque = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO = '00000001' AND LETRA = 'B' AND "
                                        "CUENTA = '1.1.03'");
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + cheque), 2);
  EXPECT_DOUBLE_EQ(Numero("SELECT SUM(IMPORTE)" + cheque), 242);
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + cheque + " AND NroComprobanteBancario = 'A-123'"), 2);
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

// A cheque of 242 and 50 in cash typed in the payment grid (the dialog enters the 50 of change as
// a cash row of its own), then the cash row clicked and removed with Delete: the totals follow and
// the change row stays, a row like any other, until it too is removed; the grid keeps the cheque
// alone, and F2 saves the receipt with it.
TEST_P(ChequesPago, DeleteRemovesAPaymentRowAndTheTotalsFollow) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  QStringList filas;
  QStringList cobrado;
  ASSERT_NO_FATAL_FAILURE(GrabaCon([&](voucher::FrmMvVentasTotales* d) {
    qxtest::ClicCelda(d->VistaMSFlexGrid2, 1, MP::Cpte);
    for (const char* texto : {"CH", "17", "A", "123", "30/06/2026", "242", "", ""}) Escribe(QString::fromLatin1(texto));
    qxtest::ClicCelda(d->VistaMSFlexGrid2, 2, MP::Cpte);
    Escribe(QStringLiteral("EF"));
    qxtest::ClicCelda(d->VistaMSFlexGrid2, 2, MP::Importe);
    Escribe(QStringLiteral("50"));
    cobrado << d->TxtTot_Cobrado->text().trimmed();
    // The cash row, then the change row it left (now second), each removed with Delete.
    for (int i = 0; i < 2; ++i) {
      for (int f = 1; f < d->MSFlexGrid2->Rows(); ++f) filas << Fila(*d, f);
      filas << QStringLiteral("-");
      qxtest::ClicCelda(d->VistaMSFlexGrid2, 2, MP::Cpte);
      Pulsa(Qt::Key_Delete);
      cobrado << d->TxtTot_Cobrado->text().trimmed();
    }
    for (int f = 1; f < d->MSFlexGrid2->Rows(); ++f) filas << Fila(*d, f);
  }));
  EXPECT_EQ(cobrado.join(QLatin1Char(' ')).toStdString(), "242,00 192,00 242,00");
  EXPECT_EQ(filas.join(QLatin1Char('/')).toStdString(),
            "CH|CHEQUES DE TERCEROS|17|BANCO BBVA|A|123|30/06/2026|242,00|48/EF|CAJA EFECTIVO||||||50,00|/"
            "EF|CAJA EFECTIVO||||||-50,00|/-/"
            "CH|CHEQUES DE TERCEROS|17|BANCO BBVA|A|123|30/06/2026|242,00|48/EF|CAJA EFECTIVO||||||-50,00|/-/"
            "CH|CHEQUES DE TERCEROS|17|BANCO BBVA|A|123|30/06/2026|242,00|48");
  const QString recibo = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO = '00000001' AND LETRA = 'B'");
  EXPECT_DOUBLE_EQ(Numero("SELECT SUM(IMPORTE)" + recibo + " AND CUENTA = '1.1.03'"), 242);
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + recibo + " AND CUENTA = '1.1.01'"), 0) << "no cash line";
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

INSTANTIATE_TEST_SUITE_P(Motores, ChequesPago, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
