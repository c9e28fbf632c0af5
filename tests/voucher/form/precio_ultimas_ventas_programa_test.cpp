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
  }
  double Celda(int fila, int col) const { return util::TextoANumero(w->MSFlexGrid2->TextMatrix(fila, col)); }
  QString Total() const { return qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text(); }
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
  puesto.operador.GuionModal(QStringLiteral("FrmMuestraUltimosPrecios"), [this, &listado](QObject* o) {
    auto* d = qobject_cast<voucher::FrmMuestraUltimosPrecios*>(o);
    return Modal(o, QStringLiteral("ultimos precios"), [d, &listado] {
      for (int f = 1; f <= d->ListView1->CantidadFilas(); ++f)
        listado << d->ListView1->SubItem(f, 1) + QLatin1Char(' ') + QString::number(util::TextoANumero(d->ListView1->SubItem(f, 3)));
      d->ListView1->setFocus();
      QApplication::processEvents();
      Pulsa(Qt::Key_Space, QStringLiteral(" "));
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    });
  });
  // The keys are on the next line's code: the arrow up to the line, then Ctrl+O.
  Pulsa(Qt::Key_Up);
  ASSERT_EQ(w->MSFlexGrid2->Row(), 1);
  TeclaVentana(Qt::Key_O, Qt::ControlModifier);
  puesto.operador.QuitarGuionModal(QStringLiteral("FrmMuestraUltimosPrecios"));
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

INSTANTIATE_TEST_SUITE_P(Motores, PrecioUltimasVentas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
