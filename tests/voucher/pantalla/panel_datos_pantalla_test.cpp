// The article information panel ("Ver Mas Info") of the running program on the demo company, on
// both engines, on a 1366 x 768 screen: ticked, the voucher window narrows to the work area less
// the panel and the panel stands whole at its right, so that nothing of the voucher window is
// covered (its total, its side bar, its status bar); maximised then by the window system, it
// stays beside the panel; unticked, the window gets back its place and state.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>

#include "platform/ui/widgets/EtiquetaRecortada.h"
#include "session/widgets/BarraEstado.h"
#include "voucher/pantalla/PanelDatosPantalla.h"

namespace {

using qxtest::PanelDatosPantalla;

TEST_P(PanelDatosPantalla, TheWindowNarrowsBesideThePanelAndNothingOfItIsCovered) {
  // An invoice with a line typed, the operator on its article grid.
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"12345", "1"}}));
  const QRect area = w->screen()->availableGeometry();
  ASSERT_EQ(area.width(), 1366);
  struct Caso {
    const char* nombre;
    QRect ventana;  // the voucher window's place before the tick
    bool maximizada;
    bool maximizaDespues;  // the window system maximises it once the panel is open
  };
  const Caso casos[] = {
      {"the window maximised", QRect(), true, false},
      {"the window at its own size", QRect(QPoint(20, 10), w->size()), false, false},
      {"the window as wide as the screen", QRect(area.topLeft(), QSize(area.width(), area.height() - 40)), false, false},
      {"the window maximised by a double click on its title bar with the panel open",
       QRect(QPoint(20, 10), w->size()), false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.maximizada) {
      w->showMaximized();
    } else {
      w->showNormal();
      w->resize(c.ventana.size());
      w->move(c.ventana.topLeft());
    }
    QApplication::processEvents();
    const QRect antes = w->geometry();
    ASSERT_NO_FATAL_FAILURE(MarcaPanel(true, c.maximizaDespues));
    // What the clerk needs while the panel is open shows inside the window, whole.
    for (const char* nombre : {"LblTotal", "UtilTql1", "sbStatusBar", "StatB", "FrmEnc", "chkDatosImg"}) {
      const QWidget& control = *qxtest::Control<QWidget>(*w, QString::fromLatin1(nombre));
      SCOPED_TRACE(nombre);
      EXPECT_TRUE(control.isVisible());
      EXPECT_TRUE(w->geometry().contains(EnPantalla(control))) << "inside the window";
    }
    // The total reads whole and the status bar's stock panel still shows its text.
    const QLabel& total = *qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"));
    EXPECT_NE(total.text(), QStringLiteral("0,00"));
    EXPECT_GE(total.width(), total.sizeHint().width()) << total.text().toStdString();
    const auto& barra = *qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"));
    bool stock = false;
    for (int i = 1; i <= barra.CantidadPaneles(); ++i) {
      const ui::EtiquetaRecortada& e = barra.EtiquetaPanel(i);
      if (!e.text().startsWith(QLatin1String("Stock:"))) continue;
      stock = true;
      EXPECT_GT(e.width(), 0);
      EXPECT_TRUE(!e.Recortada() || e.Ayuda() == e.text());
    }
    EXPECT_TRUE(stock) << "the status bar shows the line's stock";

    ASSERT_NO_FATAL_FAILURE(DesmarcaPanel(c.maximizada || c.maximizaDespues, antes));
  }
}

// The panel stays ticked through a save: the next voucher opens in the narrowed window, the panel
// still at its right, emptied for it; the article of the next voucher's line fills it again.
TEST_P(PanelDatosPantalla, ASaveKeepsThePanelBesideTheWindow) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"12345", "1"}}));
  w->showMaximized();
  QApplication::processEvents();
  Casilla().click();
  QApplication::processEvents();
  const QRect ventana = w->frameGeometry();
  ASSERT_NO_FATAL_FAILURE(Graba());
  QApplication::processEvents();
  ASSERT_TRUE(Casilla().isChecked());
  const QWidget& panel = articles::PanelDatosImagen::Panel();
  ASSERT_TRUE(panel.isVisible());
  EXPECT_EQ(w->frameGeometry(), ventana) << "the window keeps its narrowed place";
  EXPECT_GT(panel.frameGeometry().left(), w->frameGeometry().right());
  EXPECT_TRUE(w->screen()->availableGeometry().contains(panel.frameGeometry()));
  EXPECT_TRUE(articles::PanelDatosImagen::Panel().ArticuloActual.isEmpty()) << "emptied for the new voucher";
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"12345", "1"}}));
  EXPECT_EQ(articles::PanelDatosImagen::Panel().ArticuloActual.trimmed(), QStringLiteral("12345"));
  EXPECT_GT(panel.frameGeometry().left(), w->frameGeometry().right());
}

INSTANTIATE_TEST_SUITE_P(Motores, PanelDatosPantalla, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
