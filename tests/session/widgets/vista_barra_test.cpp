// The status bar on screen: every panel keeps the width it was given and the last one takes what
// the bar has beyond them; a text wider than its panel shows cut with "…", whole in its
// tooltip, unless the panel has a tooltip of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include "platform/ui/widgets/EtiquetaRecortada.h"
#include "session/widgets/BarraEstado.h"
#include "support/Puesto.h"

namespace {

class VistaBarra : public ::testing::Test {
 protected:
  void SetUp() override {
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    barra.reset(session::BarraEstado::Estandar());
    for (int i = 1; i <= 7; ++i) barra->SetAnchoPanel(i, 1500);
    barra->resize(1000, 20);
    barra->show();
    QApplication::processEvents();
  }
  const ui::EtiquetaRecortada& Panel(int i) const { return barra->EtiquetaPanel(i); }

  qxtest::Puesto puesto;
  std::unique_ptr<session::BarraEstado> barra;
};

TEST_F(VistaBarra, ThePanelsKeepTheirWidthsAndTheLastTakesTheRest) {
  for (int ancho : {1000, 1366}) {
    SCOPED_TRACE(ancho);
    barra->resize(ancho, 20);
    QApplication::processEvents();
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(Panel(i).width(), 100) << i;
    EXPECT_GE(Panel(7).width(), 100);
    EXPECT_GE(Panel(7).geometry().right(), ancho - 2) << "the bar is covered to its end";
    EXPECT_EQ(barra->AnchoPanel(7), 1500) << "the width it was given stays its width";
  }
}

TEST_F(VistaBarra, ATextWiderThanItsPanelShowsCutAndWholeInItsTooltip) {
  const QString largo = QStringLiteral("No se imprimio el comprobante FC 000100000007A: la impresion no esta disponible");
  barra->SetTexto(QStringLiteral("SERVER"), QStringLiteral("Srv: local"));
  barra->SetTexto(QStringLiteral("CAJA"), largo);
  barra->SetTexto(QStringLiteral("MENSAJE"), largo);
  QApplication::processEvents();
  EXPECT_FALSE(Panel(2).Recortada());
  EXPECT_EQ(Panel(2).TextoVisible().toStdString(), "Srv: local");
  EXPECT_TRUE(Panel(2).Ayuda().isEmpty());
  EXPECT_TRUE(Panel(5).Recortada());
  EXPECT_TRUE(Panel(5).TextoVisible().endsWith(QChar(0x2026))) << Panel(5).TextoVisible().toStdString();
  EXPECT_EQ(Panel(5).Ayuda(), largo);
  EXPECT_EQ(barra->TextoPanel(5), largo) << "the panel's text is whole";
  // The panel's own tooltip wins.
  barra->SetToolTip(QStringLiteral("CAJA"), QStringLiteral("Caja del puesto"));
  EXPECT_EQ(Panel(5).Ayuda().toStdString(), "Caja del puesto");
  // Room enough: the last panel shows it whole.
  barra->resize(1600, 20);
  QApplication::processEvents();
  EXPECT_FALSE(Panel(7).Recortada()) << Panel(7).width();
  EXPECT_TRUE(Panel(7).Ayuda().isEmpty());
}

}  // namespace
