// Dollars on account, in the program as a user starts it on the demo company with several
// currencies in use ("UsaMultilesMonedas"), on both engines: the operator types an invoice on
// account for 2102 (30 days), turns the currency box to the dollar and saves it with F2. The
// customer's balance counts it in pesos at the rate the invoice stored, as its journal entry
// does: the balance view, the debt detail of Ctrl+L (its "SaldoActual"), and the credit limit the
// save checks, which refuses what the pesos' worth puts over the limit.
#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DetalleDeudaLeido.h"
#include "voucher/form/DemoAMano.h"

namespace {

namespace A = ColArticulos;

class MonedaCuentaCorriente : public qxtest::DemoAMano {
 protected:
  void AntesDeIniciar() override {
    base->Ejecutar(QStringLiteral("UPDATE MA_CUENTAS SET LIMITE_CREDITO = %1 WHERE CODIGO = '2102'").arg(limite));
    base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET V_ModificaPrecio = 1 WHERE NOMBRE = 'MOSTRADOR'"));
  }
  // The currency box clicked and walked with the arrows to its entry `indice` (0 the local one).
  void EligeMoneda(int indice) { qxtest::EligeMoneda(*w, indice); }
  double Total() const { return util::TextoAImporte(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()).ToDouble(); }
  // The invoice of two of article 6 to 2102 typed and turned to the dollar, the prices priced
  // again when the box asks.
  void FacturaEnDolares() {
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"6", "2"}}));
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("el sistema debe recalcular todos los precios"));
    ASSERT_NO_FATAL_FAILURE(EligeMoneda(1));
    ASSERT_EQ(puesto.operador.Pendientes(), 0) << "the recalculation is asked " << Mensajes();
    ASSERT_DOUBLE_EQ(Total(), 14.11);
    puesto.operador.Limpiar();
  }
  // The invoice of one of article 1 at 12000 typed to 2102, in pesos: 14520 with its VAT.
  void FacturaEnPesos() {
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
    TecleaCelda(1, A::Importe, "12000");
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_DOUBLE_EQ(Total(), 14520);
    puesto.operador.Limpiar();
  }
  long Guardadas(const QString& id) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id));
  }
  // Ctrl+L on a new voucher of 2102: its open vouchers as "type key balance" and "SaldoActual".
  QString DetalleDeuda(QStringList& filas) {
    return qxtest::LeeDetalleDeuda(puesto.operador, [this] {
      EXPECT_NO_FATAL_FAILURE(TipoYCuenta("FC", "2102"));
      Tecla(QApplication::focusWidget(), Qt::Key_L, QString(), Qt::ControlModifier);
    }, filas);
  }
  static QString Importe(double v) { return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }
  int limite = 20000;
};

// Limit 20000: the dollar invoice (US$ 14,11 at 1030) is stored and raises the balance by its
// 14533,30 pesos, which is what Ctrl+L's total says; the next invoice, 14520 in pesos, would owe
// 29053,30 and is refused by the save's credit check, which counts the balance in pesos.
TEST_P(MonedaCuentaCorriente, ADollarInvoiceOnAccountCountsInPesosAtItsRate) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaMultilesMonedas", "SI"}}));
  const double antes = Saldo("2102").ToDouble();
  ASSERT_LT(antes + 14533.30, 20000) << "the demo's 2102 leaves room for the dollar invoice";
  ASSERT_NO_FATAL_FAILURE(FacturaEnDolares());
  const QString dolares = Clave13();
  PulsaGrabar();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("control en Cuenta Corriente, se realizara la conversion a la moneda local"));
  EXPECT_THAT(Mensajes(), ::testing::Not(::testing::HasSubstr("Credito Excedido")));
  puesto.operador.Limpiar();
  ASSERT_EQ(Guardadas(dolares), 1);
  const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(dolares);
  EXPECT_EQ(Texto("SELECT MONEDA FROM V_MV_CPTE" + donde) + QLatin1Char(' ') +
                QString::number(Numero("SELECT IMPORTE FROM V_MV_CPTE" + donde)) + QLatin1Char(' ') +
                QString::number(Numero("SELECT COTIZACION FROM V_MV_CPTE" + donde)),
            QStringLiteral("2 14.11 1030"));
  EXPECT_NEAR(Saldo("2102").ToDouble(), antes + 14533.30, 0.005) << "the balance in pesos";
  EXPECT_EQ(Texto(QStringLiteral("SELECT MONEDA FROM VE_CPTES_IMPAGOS") + donde) + QLatin1Char(' ') +
                QString::number(Numero(QStringLiteral("SELECT SALDO FROM VE_CPTES_IMPAGOS") + donde)) + QLatin1Char(' ') +
                QString::number(Numero(QStringLiteral("SELECT SALDO_MONEDA FROM VE_CPTES_IMPAGOS") + donde)),
            QStringLiteral("2 14533.3 14.11"))
      << "its open amount in pesos, and in its own currency beside it";

  // Ctrl+L: the dollar invoice's row and the total in pesos.
  QStringList filas;
  const QString saldo = DetalleDeuda(filas);
  EXPECT_TRUE(filas.contains(QStringLiteral("FC %1 %2").arg(dolares, Importe(14533.30)))) << filas.join(" ; ").toStdString();
  EXPECT_EQ(saldo, QStringLiteral("SaldoActual: ") + Importe(antes + 14533.30));

  // The invoice in pesos over the limit.
  ASSERT_NO_FATAL_FAILURE(FacturaEnPesos());
  const QString pesos = Clave13();
  PulsaGrabar();
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("Credito Excedido, Limite establecido: 20000"));
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr(" Saldo Actual (Incluido Valores pendientes): " +
                                               vb::CStr(vb::Variant(vb::Currency::FromDouble(antes + 14533.30))).toStdString()));
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("No puede Grabar el comprobante con el Credito Excedido!"));
  EXPECT_EQ(Guardadas(pesos), 0) << "refused";
  EXPECT_NEAR(Saldo("2102").ToDouble(), antes + 14533.30, 0.005);
}

// Limit 10000: the dollar invoice alone, worth 14533,30 pesos, is refused; the check tells the
// voucher in pesos.
TEST_P(MonedaCuentaCorriente, ADollarInvoiceOverTheLimitInPesosIsRefused) {
  limite = 10000;
  ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaMultilesMonedas", "SI"}}));
  const double antes = Saldo("2102").ToDouble();
  ASSERT_LT(antes + 14.11, 10000) << "counted in dollars it would pass";
  ASSERT_NO_FATAL_FAILURE(FacturaEnDolares());
  const QString dolares = Clave13();
  PulsaGrabar();
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("Credito Excedido, Limite establecido: 10000"));
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("Comprobante Actual  :14533,3"));
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("No puede Grabar el comprobante con el Credito Excedido!"));
  EXPECT_EQ(Guardadas(dolares), 0) << "refused";
  EXPECT_NEAR(Saldo("2102").ToDouble(), antes, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Motores, MonedaCuentaCorriente, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
