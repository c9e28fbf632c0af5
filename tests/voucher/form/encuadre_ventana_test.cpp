// The voucher window's place on the screen's work area, its frame included: a window system's
// title bar and borders count, a window too large for the area is made smaller, one that passes
// an edge is moved in, and one that fits stays where it is. Beside the article information panel
// the window takes what the panel leaves it, and on a screen too narrow for both the panel lies
// over the window's right part, whole on the area.
#include <gtest/gtest.h>

#include "voucher/form/widgets/inicio/EncuadreVentana.h"

namespace {

TEST(EncuadreVentana, TheFramedWindowStandsWholeOnTheWorkArea) {
  const QRect pantalla(0, 0, 1366, 768);
  const QMargins marcoGestor(1, 29, 1, 1);  // a title bar and thin borders
  const struct Caso {
    const char* que;
    QRect marco;
    QMargins margenes;
    QRect area;
    QRect dentro;
  } casos[] = {
      {"opened framed at 48,29 with its 1320 x 760 inside: the frame's bottom falls off 768 pixels",
       QRect(48, 29, 1322, 790), marcoGestor, pantalla, QRect(45, 29, 1320, 738)},
      {"a window that fits stays", QRect(10, 10, 1000, 700), marcoGestor, pantalla, QRect(11, 39, 998, 670)},
      {"past the right edge: moved in, its size kept", QRect(600, 0, 1000, 700), marcoGestor, pantalla,
       QRect(367, 29, 998, 670)},
      {"a work area below a top panel", QRect(0, 0, 1322, 790), marcoGestor, QRect(0, 27, 1366, 741),
       QRect(1, 56, 1320, 711)},
      {"no frame (the window system adds none)", QRect(48, 29, 1320, 760), QMargins(), pantalla,
       QRect(46, 8, 1320, 760)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const QRect dentro = voucher::EncuadraEnArea(c.marco, c.margenes, c.area);
    EXPECT_EQ(dentro, c.dentro);
    EXPECT_TRUE(c.area.contains(dentro.marginsAdded(c.margenes)));
  }
}

TEST(EncuadreVentana, TheWindowAndTheArticlePanelShareTheWorkArea) {
  const QMargins marcoGestor(1, 22, 1, 4);  // a title bar, thin sides and a thicker foot
  const QSize minimo(1016, 537);             // the window's least inside
  const int panel = 299 + 2, separacion = 1;  // the panel framed alike, 20 twips apart
  const int pie = 120;                        // from the totals bar to the window's inside bottom
  const struct Caso {
    const char* que;
    QRect area;
    QRect ventana;  // the window's inside
    int izquierdaPanel;
    int altoPanel;
    bool encima;
  } casos[] = {
      {"1366 x 768: the window narrows to what the panel leaves, the panel at its right", QRect(0, 0, 1366, 768),
       QRect(1, 22, 1062, 742), 1065, 768, false},
      {"a work area below a top panel", QRect(0, 27, 1366, 741), QRect(1, 49, 1062, 715), 1065, 741, false},
      {"a second screen at the right of the first", QRect(1366, 0, 1600, 900), QRect(1367, 22, 1296, 874), 2665,
       900, false},
      {"just room for both", QRect(0, 0, 1018 + separacion + panel, 768), QRect(1, 22, 1016, 742), 1019, 768, false},
      {"1024 x 768: the window at its least width, the panel over its right part above the totals bar",
       QRect(0, 0, 1024, 768), QRect(1, 22, 1016, 742), 1024 - panel, 22 + 742 - pie - separacion, true},
      {"a screen narrower than the window: the panel still whole on it", QRect(0, 0, 800, 600),
       QRect(1, 22, 1016, 574), 800 - panel, 22 + 574 - pie - separacion, true},
      {"a work area below a top panel, too narrow", QRect(0, 27, 1024, 741), QRect(1, 49, 1016, 715), 1024 - panel,
       49 + 715 - pie - separacion - 27, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const voucher::LugarConPanel lugar =
        voucher::EncuadraConPanel(c.area, marcoGestor, minimo, panel, separacion, pie);
    EXPECT_EQ(lugar.ventana, c.ventana);
    EXPECT_EQ(lugar.panel, QRect(c.izquierdaPanel, c.area.top(), panel, c.altoPanel));
    EXPECT_EQ(lugar.encima, c.encima);
    EXPECT_TRUE(c.area.contains(lugar.panel)) << "the panel is whole on the work area";
    const QRect marco = lugar.ventana.marginsAdded(marcoGestor);
    EXPECT_EQ(marco.topLeft(), c.area.topLeft()) << "the window's frame at the area's top left";
    EXPECT_EQ(marco.bottom(), c.area.bottom()) << "as tall as the area";
    if (c.encima) {
      EXPECT_LT(lugar.panel.bottom(), lugar.ventana.bottom() + 1 - pie) << "the totals bar stays in sight";
    } else {
      EXPECT_TRUE(c.area.contains(marco)) << "the window is whole on the area";
      EXPECT_EQ(lugar.panel.left() - marco.right(), 1 + separacion) << "the panel just beside the window";
    }
  }
}

}  // namespace
