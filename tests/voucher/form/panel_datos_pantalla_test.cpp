// The article information panel ("Ver Mas Info") of the running program on the demo company, on
// both engines: ticked, the panel stands whole on the screen at the right of the voucher window,
// which keeps its size, whether the window leaves room beside it or fills the screen.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QScreen>

#include "articles/widgets/frmDatosImagen.h"
#include "support/ControlesVentana.h"
#include "voucher/form/DemoAMano.h"

namespace {

class PanelDatosPantalla : public qxtest::DemoAMano {};

TEST_P(PanelDatosPantalla, ThePanelStandsWholeOnTheScreenAndTheWindowKeepsItsSize) {
  // The program's one panel goes with this workstation: the next test's program makes its own.
  struct Descarta {
    ~Descarta() { articles::PanelDatosImagen::Descarta(); }
  } descarta;
  // An invoice with a line typed, the operator on its article grid.
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"12345", "1"}}));
  const QRect area = w->screen()->availableGeometry();
  struct Caso {
    const char* nombre;
    QRect ventana;  // the voucher window's place before the tick
  };
  const Caso casos[] = {
      {"the window fills the screen", area},
      {"room beside the window", QRect(area.topLeft(), QSize(area.width() / 2, area.height() * 3 / 4))},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    w->setGeometry(c.ventana);
    QApplication::processEvents();
    const QRect antes = w->geometry();
    qxtest::Control<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->click();  // the operator ticks "Ver Mas Info"
    QApplication::processEvents();
    ASSERT_TRUE(qxtest::Control<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->isChecked()) << "enabled " << qxtest::Control<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->isEnabled() << " visible "
                                              << qxtest::Control<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->isVisible() << " " << Mensajes();
    ASSERT_TRUE(articles::PanelDatosImagen::Existe());
    const QWidget& panel = articles::PanelDatosImagen::Panel();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(w->geometry().size(), antes.size()) << "the voucher window keeps its size";
    const QRect lugar = panel.frameGeometry();
    EXPECT_GE(lugar.left(), area.left());
    EXPECT_LE(lugar.right(), area.right()) << "the panel is whole on the screen";
    EXPECT_LE(lugar.bottom(), area.bottom());
    EXPECT_GT(panel.width(), 100) << "the panel keeps its own width";
    if (antes.right() + 2 + panel.frameGeometry().width() <= area.right() + 1) {
      EXPECT_GT(lugar.left(), antes.right()) << "beside the window where there is room";
    }
    qxtest::Control<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->click();
    QApplication::processEvents();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(w->geometry().size(), antes.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, PanelDatosPantalla, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
