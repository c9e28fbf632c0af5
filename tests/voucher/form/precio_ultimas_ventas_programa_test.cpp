// A price taken from the article's last sales to the customer (Ctrl+O, "Ultimos 10 precios del
// Articulo") in the program as a user starts it on the demo company, on both engines: the counter
// user, with the right to change prices, sells article 1 to 2102 at 90 typed over its list price
// (100 without VAT), then sells it again and takes that 90 from the list. The line is priced at 90
// as a typed price would price it: its total, the window's total, what F2 stores, and a quantity
// typed again afterwards all go by 90.
#include <QApplication>
#include <QLabel>

#include "platform/ui/widgets/ListView.h"
#include "platform/util/Valores.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/widgets/FrmMuestraUltimosPrecios.h"

namespace {

namespace A = ColArticulos;

class PrecioUltimasVentas : public qxtest::DemoAMano {
 protected:
  void AntesDeIniciar() override {
    base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET V_ModificaPrecio = 1 WHERE NOMBRE = 'MOSTRADOR'"));
    base->Ejecutar(QStringLiteral("UPDATE MV_ALERTA SET ACTIVO = 0 WHERE CUENTA = '2101'"));  // no alerts of 2101 ahead of the keys
  }
  double Celda(int fila, int col) const { return util::TextoANumero(w->MSFlexGrid2->TextMatrix(fila, col)); }
  QString Total() const { return qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text(); }
  // The keys on the next line's code: the arrow up to the line, then Ctrl+O; the list's first
  // entry taken with its keys, the entries shown (sale and price) into `listado` when given.
  void TomaUltimoPrecio(QStringList* listado = nullptr) {
    puesto.operador.GuionModal(QStringLiteral("FrmMuestraUltimosPrecios"), [this, listado](QObject* o) {
      auto* d = qobject_cast<voucher::FrmMuestraUltimosPrecios*>(o);
      return Modal(o, QStringLiteral("ultimos precios"), [d, listado] {
        for (int f = 1; listado && f <= d->ListView1->CantidadFilas(); ++f)
          *listado << d->ListView1->SubItem(f, 1) + QLatin1Char(' ') + QString::number(util::TextoANumero(d->ListView1->SubItem(f, 3)));
        d->ListView1->setFocus();
        QApplication::processEvents();
        Pulsa(Qt::Key_Space, QStringLiteral(" "));
        Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      });
    });
    Pulsa(Qt::Key_Up);
    ASSERT_EQ(w->MSFlexGrid2->Row(), 1);
    TeclaVentana(Qt::Key_O, Qt::ControlModifier);
    puesto.operador.QuitarGuionModal(QStringLiteral("FrmMuestraUltimosPrecios"));
  }
  // The stored line of article 1 of the invoice `id`: "unit price / line total / header".
  QString Guardada(const char* id) const {
    const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(QLatin1String(id));
    return QStringLiteral("%1 / %2 / %3")
        .arg(Numero("SELECT IMPORTE FROM V_MV_CPTEINSUMOS" + donde))
        .arg(Numero("SELECT TOTAL FROM V_MV_CPTEINSUMOS" + donde))
        .arg(Numero("SELECT IMPORTE FROM V_MV_CPTE" + donde));
  }
};

TEST_P(PrecioUltimasVentas, APriceTakenFromTheLastSalesPricesTheLineAsATypedOne) {
  // The first invoice: one of article 1 at 90 typed over its list price.
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  TecleaCelda(1, A::Importe, "90");
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  const QString primera = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Guardada(primera.toLatin1().constData()).toStdString(), "90 / 90 / 108.9");

  // The second: two of article 1 at the list price, then Ctrl+O on the line, the first entry
  // taken with the keys.
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  EXPECT_EQ(Total().toStdString(), "242,00");
  QStringList listado;
  ASSERT_NO_FATAL_FAILURE(TomaUltimoPrecio(&listado));
  EXPECT_EQ(listado.join(QStringLiteral(" | ")).toStdString(), "FC - " + primera.toStdString() + " 90");
  EXPECT_DOUBLE_EQ(Celda(1, A::Importe), 90);
  EXPECT_DOUBLE_EQ(Celda(1, A::Total), 180) << "the line's total follows the price";
  EXPECT_EQ(Total().toStdString(), "217,80") << "and so does the window's";

  // The quantity typed again keeps the price taken.
  CambiaCantidad(1, "2");
  EXPECT_DOUBLE_EQ(Celda(1, A::Importe), 90);
  EXPECT_DOUBLE_EQ(Celda(1, A::Total), 180);
  EXPECT_EQ(Total().toStdString(), "217,80");

  const QString segunda = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Guardada(segunda.toLatin1().constData()).toStdString(), "90 / 180 / 217.8");
}

// Article 1 on list 1 is priced by quantity offers (6 and 12 units), so the check before the save
// merges its rows and prices them again for the voucher's quantity: a price the clerk typed or
// took over the list's is not the list's, and stays. For a registered customer (2101, letter A),
// a single-tax one (2105) and a final consumer (2107, letter B, the price shown with VAT): 150
// typed over the list's 100, then taken by Ctrl+O on the next invoice, where it is again the 150
// the customer paid; what the line and the window show is what the totals dialog shows and what
// F2 stores. Rows at the list's
// price still merge and take the offer of the voucher's whole quantity.
TEST_P(PrecioUltimasVentas, APriceSetOverAnOfferListIsKeptByTheSave) {
  struct Caso {
    const char* cuenta;
    const char* total;  // the window's total for 150
  };
  for (const Caso& c : {Caso{"2101", "181,50"}, Caso{"2105", "150,00"}, Caso{"2107", "150,00"}}) {
    SCOPED_TRACE(c.cuenta);
    const bool letraB = QLatin1String(c.cuenta) != QLatin1String("2101");
    const auto guardada = [&](const QString& id) {
      const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id);
      return QStringLiteral("%1 / %2").arg(Numero("SELECT IMPORTE FROM V_MV_CPTEINSUMOS" + donde))
          .arg(Numero("SELECT IMPORTE FROM V_MV_CPTE" + donde));
    };
    const std::string esperado = letraB ? "150 / 150" : "150 / 181.5";
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", c.cuenta, {{"1", "1"}}));
    TecleaCelda(1, A::Importe, "150");
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_DOUBLE_EQ(Celda(1, A::Importe), 150);
    EXPECT_EQ(Total().toStdString(), c.total);
    const QString tecleada = Clave13();
    ASSERT_NO_FATAL_FAILURE(Graba("EF"));
    EXPECT_EQ(totalDialogo.toStdString(), c.total) << "the totals dialog";
    EXPECT_EQ(guardada(tecleada).toStdString(), esperado) << "typed";

    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", c.cuenta, {{"1", "1"}}));
    QStringList listado;
    ASSERT_NO_FATAL_FAILURE(TomaUltimoPrecio(&listado));
    // The list shows the price before VAT; the cell takes the price the customer paid, in its
    // own terms: with VAT for a customer of letter B, whose cell holds prices with VAT.
    EXPECT_EQ(listado.value(0).toStdString(), "FC - " + tecleada.toStdString() + (letraB ? " 123.967" : " 150"));
    EXPECT_DOUBLE_EQ(Celda(1, A::Importe), 150);
    EXPECT_EQ(Total().toStdString(), c.total);
    const QString tomada = Clave13();
    ASSERT_NO_FATAL_FAILURE(Graba("EF"));
    EXPECT_EQ(totalDialogo.toStdString(), c.total) << "the totals dialog";
    EXPECT_EQ(guardada(tomada).toStdString(), esperado) << "taken by Ctrl+O";
  }
}

// Two rows of article 1 to 2101: at the list's price, 3 and 9 (typed again over 3) are stored as
// one row of 12 at the offer of 12 (83,33); at 150 typed over each, 3 and 3 as one of 6 at 150.
TEST_P(PrecioUltimasVentas, RowsOfAnOfferArticleMergeAtTheListPriceOrAtThePriceSet) {
  const auto guardada = [&](const QString& id) {
    const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id);
    const QString art1 = donde + QStringLiteral(" AND IDARTICULO = '                        1'");
    return QStringLiteral("%1 rows, %2 x %3 / %4")
        .arg(Numero("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS" + art1))
        .arg(Numero("SELECT SUM(CANTIDAD) FROM V_MV_CPTEINSUMOS" + art1))
        .arg(Numero("SELECT MAX(IMPORTE) FROM V_MV_CPTEINSUMOS" + art1))
        .arg(Numero("SELECT IMPORTE FROM V_MV_CPTE" + donde))
        .toStdString();
  };
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2101", {{"1", "3"}, {"1", "3"}, {"2", "1"}}));
  CambiaCantidad(2, "9");
  const QString lista = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  EXPECT_EQ(totalDialogo.toStdString(), "1451,95");
  EXPECT_EQ(guardada(lista), "1 rows, 12 x 83.33 / 1451.95");

  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2101", {{"1", "3"}, {"1", "3"}}));
  TecleaCelda(1, A::Importe, "150");
  TecleaCelda(2, A::Importe, "150");
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Total().toStdString(), "1.089,00");
  const QString puesta = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  EXPECT_EQ(totalDialogo.toStdString(), "1089,00");
  EXPECT_EQ(guardada(puesta), "1 rows, 6 x 150 / 1089");
}

INSTANTIATE_TEST_SUITE_P(Motores, PrecioUltimasVentas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
