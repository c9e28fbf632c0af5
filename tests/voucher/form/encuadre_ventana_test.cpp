// The voucher window's place on the screen's work area, its frame included: a window system's
// title bar and borders count, a window too large for the area is made smaller, one that passes
// an edge is moved in, and one that fits stays where it is.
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

}  // namespace
