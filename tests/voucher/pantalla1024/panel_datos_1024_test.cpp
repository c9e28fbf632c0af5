// The voucher window and its article information panel on a 1024 x 768 screen, on both engines:
// the window opens whole on the screen at its least width, and the screen has no room for the
// panel beside it, so the panel lies over the window's right part, whole on the screen and kept
// above the window, also when the window was maximised before the tick or is maximised by the
// window system after it; unticked, the window gets back its place and state.
#include <gmock/gmock.h>

#include <QApplication>

#include "voucher/pantalla/PanelDatosPantalla.h"

namespace {

using qxtest::PanelDatosPantalla;

TEST_P(PanelDatosPantalla, OnANarrowScreenThePanelLiesOverTheWindowAndAboveIt) {
  const QRect area = Area();
  ASSERT_EQ(area.width(), 1024);
  EXPECT_TRUE(area.contains(w->frameGeometry())) << "the window opens whole on the screen";
  EXPECT_LE(w->minimumWidth() + w->frameGeometry().width() - w->width(), area.width())
      << "its least width fits the screen";
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"12345", "1"}}));
  const QRect abierta = w->geometry();
  struct Caso {
    const char* nombre;
    bool maximizada;       // before the tick
    bool maximizaDespues;  // by the window system once the panel is open
  };
  const Caso casos[] = {
      {"the window as it opened", false, false},
      {"the window maximised", true, false},
      {"the window maximised by a double click on its title bar with the panel open", false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    w->showNormal();
    w->resize(abierta.size());
    w->move(abierta.topLeft() - (w->geometry().topLeft() - w->frameGeometry().topLeft()));
    if (c.maximizada) w->showMaximized();
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(MarcaPanel(false, c.maximizaDespues));
    ASSERT_NO_FATAL_FAILURE(DesmarcaPanel(c.maximizada || c.maximizaDespues, abierta));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, PanelDatosPantalla, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
