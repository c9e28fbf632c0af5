// The task and other-concept grids typed by hand on the demo company, on both engines: Enter
// walks each grid as its rule says (code, hours and amount of a task whose amount may change;
// detail and one amount of a concept), the amounts the cells compute stay when the cells are
// left, and a VAT condition typed in the header totals both grids again.
#include <gmock/gmock.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/VentanaDemo.h"

namespace T = ::ColTareas;
namespace O = ::ColConceptos;

namespace {

class GrillasTeclas : public qxtest::CargaDemo {
 protected:
  void SetUp() override {
    CargaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    w->PoneCampo(QStringLiteral("CLASEPR"), QStringLiteral("1"));
  }
  void EnCelda(int pestana, ui::FlexGridView* vista, int fila, int col) {
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(pestana);
    QApplication::processEvents();
    vista->setFocus();
    QApplication::processEvents();
    vista->Grid().MoverA(fila, col);
    QApplication::processEvents();
  }
  ui::FlexGrid& G1() { return *w->MSFlexGrid1; }
  ui::FlexGrid& G3() { return *w->MSFlexGrid3; }
  double N1(int fila, int col) { return util::TextoANumero(G1().TextMatrix(fila, col)); }
  double N3(int fila, int col) { return util::TextoANumero(G3().TextMatrix(fila, col)); }
  double Total() const { return util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()); }
};

TEST_P(GrillasTeclas, EnterWalksTheTaskGridAndTheHoursTotalIt) {
  EnCelda(0, qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid1")), 1, T::Codigo);
  // A task whose amount may change asks code, hours and amount.
  Escribe(QStringLiteral("3"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(G1().TextMatrix(1, T::Descripcion), QStringLiteral("INSTALACION (HORA)"));
  ASSERT_EQ(G1().Col(), T::Cantidad);
  Escribe(QStringLiteral("2:15"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(G1().TextMatrix(1, T::Cantidad), QStringLiteral("2:15"));
  ASSERT_EQ(G1().Col(), T::Importe);
  EXPECT_DOUBLE_EQ(N1(1, T::Total), 10000 * 2.25);
  Escribe(QStringLiteral("12000"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(G1().Row(), 2) << "Enter on the amount ends the line";
  EXPECT_EQ(G1().Col(), T::Codigo);
  EXPECT_DOUBLE_EQ(N1(1, T::Importe), 12000);
  EXPECT_DOUBLE_EQ(N1(1, T::Total), 12000 * 2.25);
  EXPECT_NEAR(Total(), 12000 * 2.25 * 1.21, 0.01);

  // A task whose amount is fixed asks only its code.
  Escribe(QStringLiteral("2"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(G1().TextMatrix(2, T::Descripcion), QStringLiteral("CAPACITACION (HORA, EXENTA)"));
  EXPECT_EQ(G1().Row(), 3);
  EXPECT_EQ(G1().Col(), T::Codigo);
}

TEST_P(GrillasTeclas, EnterWalksTheConceptGridAndTheAmountsStayAsComputed) {
  EnCelda(2, qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid3")), 1, O::Detalle);
  Escribe(QStringLiteral("FLETE"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  ASSERT_EQ(G3().Col(), O::ImporteSinIVA);
  Escribe(QStringLiteral("100,555"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(G3().Row(), 2) << "one amount finishes the line";
  EXPECT_EQ(G3().Col(), O::Detalle);
  const double sinIva = N3(1, O::ImporteSinIVA);
  const double conIva = N3(1, O::Importe);
  EXPECT_NEAR(sinIva, 100.555, 0.001);
  EXPECT_GT(conIva, 0.0);

  // Leaving the grid for another keeps the row as the cells computed it: no editor text is
  // copied over an amount or into the next row.
  qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid1"))->setFocus();
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(N3(1, O::ImporteSinIVA), sinIva);
  EXPECT_DOUBLE_EQ(N3(1, O::Importe), conIva);
  EXPECT_EQ(G3().TextMatrix(1, O::Detalle), QStringLiteral("FLETE"));
  EXPECT_TRUE(G3().TextMatrix(2, O::Detalle).isEmpty());
  EXPECT_TRUE(G3().TextMatrix(2, O::ImporteSinIVA).isEmpty());

  // Re-entering the amount and typing another one replaces it; the amount with VAT follows.
  EnCelda(2, qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid3")), 1, O::ImporteSinIVA);
  Escribe(QStringLiteral("200"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_DOUBLE_EQ(N3(1, O::ImporteSinIVA), 200);
  EXPECT_NEAR(N3(1, O::Importe), conIva / sinIva * 200, 0.01);
  qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid1"))->setFocus();
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(N3(1, O::ImporteSinIVA), 200);
  EXPECT_TRUE(G3().TextMatrix(2, O::Detalle).isEmpty());
}

TEST_P(GrillasTeclas, AVatConditionTypedInTheHeaderTotalsTasksAndConceptsAgain) {
  EnCelda(0, qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid1")), 1, T::Codigo);
  Escribe(QStringLiteral("3"));
  Escribe(QStringLiteral("1"));
  Escribe(QStringLiteral("10000"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EnCelda(2, qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid3")), 1, O::Detalle);
  Escribe(QStringLiteral("FLETE"));
  Escribe(QStringLiteral("100"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  const double antes = Total();
  ASSERT_NEAR(antes, (10000 + 100) * 1.21, 0.01);

  // The condition typed as the operator does: a final consumer shows the amounts with VAT.
  QLineEdit* condicion = w->Campo(QStringLiteral("CONDICIONIVA"));
  ASSERT_NE(condicion, nullptr);
  condicion->setFocus();
  QApplication::processEvents();
  condicion->selectAll();
  Escribe(QStringLiteral("4"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_DOUBLE_EQ(N1(1, T::Importe), 12100) << "the task shown with VAT";
  EXPECT_DOUBLE_EQ(N3(1, O::Importe), 121) << "the concept with VAT from its amount without";
  EXPECT_NEAR(Total(), antes, 0.01) << "the voucher's total keeps its value";
}

INSTANTIATE_TEST_SUITE_P(Motores, GrillasTeclas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
