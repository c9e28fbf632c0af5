// An invoice on a supplier's behalf in the program as a user starts it on the demo company, on
// either engine (schema/demo/cuenta_orden.sql: supplier 3121, its drinks in consignment at a
// commission of 10 %, and their daily sales). The operator picks "Factura por Cuenta y Orden",
// types the supplier's account, fills the filter dialog with its keys; the loader writes one line
// per article at its average price and the commission row; a line edited and "Recalcular" give
// the new commission; Esc in the dialog starts a new voucher.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include "platform/ui/FlexGrid.h"
#include "support/ControlesVentana.h"
#include "platform/util/Valores.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"

namespace {

namespace A = ColArticulos;
namespace O = ColConceptos;

using Filtro = qxtest::FiltroCuentaYOrden;

class CuentaOrden : public qxtest::DemoAMano {
 protected:
  // The operator walks the type box with the arrows to "Factura por Cuenta y Orden", Enter, and
  // types the customer with Enter; the filter dialog the account opens is answered with its keys
  // (F2 with the filter, Esc without one).
  void Factura(const char* cuenta, const Filtro* filtro) {
    GuionFiltrosCuentaYOrden(filtro);
    QApplication::setActiveWindow(w.get());
    QComboBox* tipos = qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"));
    const int destino = tipos->findText(QStringLiteral("Factura por Cuenta y Orden"), Qt::MatchStartsWith);
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeEntrada(*w, destino));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)) << Foco().toStdString();
    Escribe(QString::fromLatin1(cuenta));
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
  }
  QString Articulo(int fila, int col) const { return w->MSFlexGrid2->TextMatrix(fila, col).trimmed(); }
  double Importe(const QString& texto) const { return util::TextoAImporte(texto).ToDouble(); }
  double Concepto(int fila, int col) const { return Importe(w->MSFlexGrid3->TextMatrix(fila, col)); }
  int Lineas() const {
    int n = 0;
    for (int f = 1; f < w->MSFlexGrid2->Rows(); ++f) n += Articulo(f, A::Codigo).isEmpty() ? 0 : 1;
    return n;
  }
};

const Filtro kJunio{"01/06/2026", "15/06/2026", "3121"};

// The first half of June of supplier 3121: the cola (40 at 1600) and the flavoured water (20,
// its return deducted, at 14000 / 28 = 500); May's juice and supplier 3129's tea stay out.
// The commission: 10 % of 74000, the two rows above it showing the base. A quantity typed over
// and "Recalcular" (twice) give 10 % of the new base.
TEST_P(CuentaOrden, TheDailySalesBecomeLinesAtTheirAveragePriceAndTheCommissionFollowsTheLines) {
  ASSERT_NO_FATAL_FAILURE(Factura("3121", &kJunio));
  EXPECT_EQ(filtrosMostrados, 1);
  EXPECT_TRUE(puesto.operador.Errores().isEmpty()) << Mensajes();
  ASSERT_EQ(Lineas(), 2) << Mensajes();
  EXPECT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->Tab(), 1);
  struct Linea {
    int fila;
    const char* codigo;
    double cantidad, precio;
  } lineas[] = {{1, "3121", 40, 1600}, {2, "3122", 20, 500}};
  for (const Linea& l : lineas) {
    EXPECT_EQ(Articulo(l.fila, A::Codigo), QString::fromLatin1(l.codigo));
    EXPECT_FALSE(Articulo(l.fila, A::Descripcion).isEmpty()) << "the article's check loaded it";
    EXPECT_DOUBLE_EQ(Importe(Articulo(l.fila, A::Cantidad)), l.cantidad) << l.codigo;
    EXPECT_DOUBLE_EQ(Importe(Articulo(l.fila, A::Importe)), l.precio) << l.codigo;
  }
  ASSERT_GE(w->MSFlexGrid3->Rows(), 5);
  EXPECT_EQ(w->MSFlexGrid3->TextMatrix(2, O::Detalle), QStringLiteral("Neto Gravado:") + QString(19, QLatin1Char(' ')) + "74000");
  EXPECT_EQ(w->MSFlexGrid3->TextMatrix(3, O::Detalle), QStringLiteral("Ventas Realizadas:") + QString(12, QLatin1Char(' ')) + "74000");
  EXPECT_EQ(w->MSFlexGrid3->TextMatrix(4, O::Detalle), QStringLiteral("Comision"));
  EXPECT_DOUBLE_EQ(Concepto(4, O::ImporteSinIVA), -7400);
  EXPECT_DOUBLE_EQ(Concepto(4, O::Importe), -7400 * 1.21) << "the row's amount with VAT, as its editor totals it";
  EXPECT_TRUE(w->MSFlexGrid3->TextMatrix(4, O::IdBonificacion).isEmpty()) << "the commission row stays editable";
  EXPECT_FALSE(qxtest::Control<QPushButton>(*w, QStringLiteral("cmdRecalComision"))->isHidden());
  EXPECT_DOUBLE_EQ(w->Totales().mTotal.ToDouble(), (74000 - 7400) * 1.21);

  // The operator types 30 over the water's quantity and presses "Recalcular" twice.
  qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
  qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
  w->MSFlexGrid2->SetRow(2);
  w->MSFlexGrid2->SetCol(A::Cantidad);
  QApplication::processEvents();
  Escribe(QStringLiteral("30"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  ASSERT_DOUBLE_EQ(Importe(Articulo(2, A::Cantidad)), 30);
  qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(2);
  QApplication::processEvents();
  for (int vez = 0; vez < 2; ++vez) {
    qxtest::Control<QPushButton>(*w, QStringLiteral("cmdRecalComision"))->click();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(Concepto(4, O::ImporteSinIVA), -7900) << vez;
    EXPECT_EQ(w->MSFlexGrid3->TextMatrix(2, O::Detalle), QStringLiteral("Neto Gravado:") + QString(19, QLatin1Char(' ')) + "79000");
  }
  EXPECT_TRUE(puesto.operador.Errores().isEmpty()) << Mensajes();
}

// A filter that matches no sales lays the grids out empty, with no message and no commission row;
// Esc in the dialog starts a new voucher, the customer just typed gone.
TEST_P(CuentaOrden, NoSalesLoadNothingAndEscStartsANewVoucher) {
  const Filtro mayo{"01/07/2026", "31/07/2026", "3121"};
  ASSERT_NO_FATAL_FAILURE(Factura("3121", &mayo));
  EXPECT_EQ(filtrosMostrados, 1);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  EXPECT_EQ(Lineas(), 0);
  EXPECT_EQ(w->MSFlexGrid2->Rows(), 2);
  EXPECT_TRUE(qxtest::Control<QPushButton>(*w, QStringLiteral("cmdRecalComision"))->isHidden());
  EXPECT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->Tab(), 1);

  qxtest::CierraProgramaDemo(w);
  ASSERT_NO_FATAL_FAILURE(Inicia());
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Factura("3121", nullptr));
  EXPECT_EQ(filtrosMostrados, 1);
  // A new voucher: the account box holds only the accounts' prefix again.
  EXPECT_NE(Campo("CUENTA").trimmed(), QStringLiteral("3121")) << "a new voucher";
  EXPECT_TRUE(puesto.operador.Errores().isEmpty()) << Mensajes();
  EXPECT_EQ(Lineas(), 0);
}

// A customer who leaves no goods in consignment (2102) typed into the invoice on a supplier's
// behalf is refused in one box that says so; none of its data reach the header, no check of a
// field the clerk never typed is shown, and no filter dialog opens.
TEST_P(CuentaOrden, AnAccountThatIsNoSupplierIsRefusedAsSuch) {
  ASSERT_NO_FATAL_FAILURE(Factura("2102", nullptr));
  EXPECT_EQ(filtrosMostrados, 0);
  ASSERT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
  const QString aviso = puesto.operador.Mensajes().value(0);
  EXPECT_TRUE(aviso.startsWith(QStringLiteral("Atencion, la cuenta 2102 no es un PROVEEDOR."))) << Mensajes();
  EXPECT_TRUE(aviso.contains(QStringLiteral("Factura por Cuenta y Orden"))) << Mensajes();
  EXPECT_TRUE(Campo("Nombre").trimmed().isEmpty()) << Campo("Nombre").toStdString();
  EXPECT_TRUE(Campo("IDPROVINCIA").trimmed().isEmpty()) << Campo("IDPROVINCIA").toStdString();
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)) << Foco().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, CuentaOrden, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
