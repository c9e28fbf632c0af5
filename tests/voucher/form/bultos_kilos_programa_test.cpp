// The bundle and kilo box in the running voucher window, on a company whose bundle unit is "BU":
// firewood sold by the kilo (unit 2) and counted in bundles of 25 kg, typed with real keys on the
// article grid. Reaching its quantity opens the box over the cell with both units and the line's
// figures, the focus on the bundles; the bundles typed with Enter move to the kilos; the kilos
// typed with Enter become the line's quantity, close the box and move on; F2 saves the line
// with its kilos and its bundles. An article without a bundle unit never opens the box.
#include <QFrame>
#include <QLabel>

#include "voucher/form/DemoAMano.h"

namespace {

class BultosKilosPrograma : public qxtest::DemoAMano {
 protected:
  QFrame* Caja() const { return qxtest::Control<QFrame>(*w, QStringLiteral("PctBLKG")); }
  QLineEdit* Caja(int i) const { return qxtest::Control<QLineEdit>(*w, QStringLiteral("txtBlKG"), i); }
  QString Etiqueta(const char* nombre) const { return qxtest::Control<QLabel>(*w, QString::fromLatin1(nombre))->text(); }
};

TEST_P(BultosKilosPrograma, TheBoxTakesBundlesAndKilosIntoTheLineThatF2Saves) {
  bool primero = false;
  OtroCaso(primero);
  ASSERT_NO_FATAL_FAILURE(Arranca({{"UNIDADDEMEDIDA_BL", "BU"}}));
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  EXPECT_TRUE(Caja()->isHidden()) << "an article without a bundle unit";

  Escribe(QStringLiteral("51"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  ASSERT_TRUE(Caja()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Caja(0)) << Foco().toStdString();
  EXPECT_EQ(Etiqueta("LBLEQ1"), QStringLiteral("BU"));
  EXPECT_EQ(Etiqueta("LBLEQ2"), QStringLiteral("2"));
  EXPECT_EQ(Caja(1)->text(), QStringLiteral("1")) << "the line's quantity";

  Escribe(QStringLiteral("4"));
  EXPECT_TRUE(Caja()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Caja(1)) << Foco().toStdString();
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, ColArticulos::AuxCantBL), QStringLiteral("4"));

  Escribe(QStringLiteral("100"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_TRUE(Caja()->isHidden());
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")));
  EXPECT_NE(w->MSFlexGrid2->Col(), ColArticulos::Cantidad) << "moved on as Enter in the quantity cell does";
  EXPECT_EQ(Lineas(), (QStringList{QStringLiteral("1 2"), QStringLiteral("51 100")}));

  const QString clave = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  const QString donde =
      QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND IDARTICULO = '%2'")
          .arg(clave, QStringLiteral("51").rightJustified(25));
  EXPECT_EQ(Numero(QStringLiteral("SELECT CANTIDAD") + donde), 100.0);
  EXPECT_EQ(Numero(QStringLiteral("SELECT CANT_BL") + donde), 4.0);
}

INSTANTIATE_TEST_SUITE_P(Motores, BultosKilosPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
