// Every voucher type the type box offers on the pristine demo company, typed by hand and saved
// on both engines: the entry walked to with the arrows, the account typed, two article lines
// (an invoice on a supplier's behalf takes its lines from the supplier's daily sales, through
// its filter dialog), F2 and the real totals dialog answered with its keys. Each is stored under
// the number the header showed, with its lines and, for the accounting types, a balanced entry.
// A point of sale that no book of the type has is still refused, as the header's check intends.
#include <QComboBox>
#include <QLabel>

#include "support/ControlesVentana.h"
#include "voucher/form/DemoAMano.h"

namespace {

using qxtest::DemoAMano;

struct TipoDemo {
  const char* entrada;  // the type box's caption
  const char* cuenta;
  const char* medio;    // the payment of a cash sale (nullptr: none asked)
  const char* tc;       // the type stored
  const char* clave;    // the key proposed and stored
  bool asiento;         // the save books an entry
};

// The entries of the demo's type box, in its order.
const TipoDemo kTipos[] = {
    {"Factura", "2102", nullptr, "FC", "000100000004A", true},
    {"Factura Contado", "2102", "EF", "FC", "000100000004A", true},
    {"Nota de Credito", "2102", nullptr, "NC", "000100000001A", true},
    {"Nota de Debito", "2102", nullptr, "ND", "000100000001A", true},
    {"Remito", "2102", nullptr, "RM", "000100000001A", false},
    {"Remito p/Transporte", "2102", nullptr, "RM", "000100000001A", false},
    {"Nota de Pedidos", "2102", nullptr, "NP", "000100000001A", false},
    {"Presupuestos", "2102", nullptr, "PR", "000100000001X", false},
    {"Factura por Cuenta y Orden", "3121", nullptr, "FC", "000100000004A", true},
};

bool EsCuentaYOrden(const TipoDemo& t) { return QLatin1String(t.entrada) == QLatin1String("Factura por Cuenta y Orden"); }

TEST_P(DemoAMano, EveryTypeTheBoxOffersIsTypedAndSavedOnTheDemo) {
  {
    QStringList ofrecidas, esperadas;
    QComboBox* tipos = qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"));
    for (int i = 0; i < tipos->count(); ++i) ofrecidas << tipos->itemText(i).section(QStringLiteral("  "), 0, 0);
    for (const TipoDemo& t : kTipos) esperadas << QString::fromLatin1(t.entrada);
    ASSERT_EQ(ofrecidas.join(QStringLiteral(" | ")).toStdString(), esperadas.join(QStringLiteral(" | ")).toStdString())
        << "a case for every type offered";
  }
  bool primero = true;
  for (int i = 0; i < int(std::size(kTipos)); ++i) {
    const TipoDemo& t = kTipos[i];
    SCOPED_TRACE(t.entrada);
    if (!primero) {
      OtroCaso(primero);
      ASSERT_NO_FATAL_FAILURE(Arranca());
    }
    primero = false;
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    // The first half of June of the consignor 3121: its two drinks sold.
    const qxtest::FiltroCuentaYOrden junio{"01/06/2026", "15/06/2026", "3121"};
    if (EsCuentaYOrden(t)) GuionFiltrosCuentaYOrden(&junio);
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeEntrada(*w, i));
    ASSERT_TRUE(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentText().startsWith(QLatin1String(t.entrada)));
    ASSERT_NO_FATAL_FAILURE(CuentaTrasElTipo(t.cuenta));
    if (EsCuentaYOrden(t)) {
      QApplication::setActiveWindow(w.get());
      QApplication::processEvents();
      EXPECT_EQ(filtrosMostrados, 1);
      EXPECT_EQ(Lineas().join(QStringLiteral(" ; ")).toStdString(), "3121 40 ; 3122 20");
      EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    } else {
      ASSERT_NO_FATAL_FAILURE(HastaLasLineas({{"1", "2"}, {"2", "1"}}));
    }
    EXPECT_EQ(Clave13().toStdString(), t.clave);
    const double total = util::TextoAImporte(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()).ToDouble();
    EXPECT_GT(total, 0);
    ASSERT_NO_FATAL_FAILURE(Graba(t.medio));

    const QString donde = QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(t.tc), QLatin1String(t.clave));
    EXPECT_EQ(w->Grabacion.IdComprobanteGrabado.toStdString(), t.clave);
    ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + donde + " AND CUENTA = '" + t.cuenta + "'"), 1);
    EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTE" + donde), total);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS" + donde), 2);
    const QString clave = QString::fromLatin1(t.clave);
    const QString asiento = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = '%1' AND SUCURSAL = '%2' AND NUMERO = '%3' AND LETRA = '%4'")
                                .arg(QLatin1String(t.tc), clave.mid(0, 4), clave.mid(4, 8), clave.mid(12, 1));
    if (t.asiento) {
      EXPECT_GE(Cuenta("SELECT COUNT(*)" + asiento), 2);
      EXPECT_DOUBLE_EQ(Numero("SELECT SUM(IMPORTE)" + asiento + " AND [DEBE-HABER] = 'D'"),
                       Numero("SELECT SUM(IMPORTE)" + asiento + " AND [DEBE-HABER] = 'H'"))
          << "the entry balances";
    } else {
      EXPECT_EQ(Cuenta("SELECT COUNT(*)" + asiento), 0);
    }
    EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
  }
}

// The demo's books are at point of sale 0001 (its stored budgets and work orders of 0009 came
// from another point of sale): 0009 typed over the budget's or the invoice's point of sale is
// refused.
TEST_P(DemoAMano, APointOfSaleWithoutABookOfTheTypeIsRefused) {
  bool primero = true;
  for (const char* tc : {"PR", "FC"}) {
    SCOPED_TRACE(tc);
    if (!primero) {
      OtroCaso(primero);
      ASSERT_NO_FATAL_FAILURE(Arranca());
    }
    primero = false;
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta(tc, "2102"));
    QLineEdit* sucursal = w->CampoEncabezado(QStringLiteral("SUCURSAL"));
    sucursal->setFocus();  // a click on the box
    QApplication::processEvents();
    sucursal->selectAll();
    Escribe(QStringLiteral("9"));
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(),
              "El punto de venta informado no corresponde con la configuracion del comprobante ingresado.\r\nVerifique las "
              "Tablas de Comprobantes");
  }
}

}  // namespace
