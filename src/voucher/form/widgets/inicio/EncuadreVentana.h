#pragma once
// The voucher window opens whole on the screen's work area: a window system that frames it (a
// title bar, borders) adds the frame outside the window's own size, and the frame is known only
// once the window is shown. Until then the window is placed by its own size alone.
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace voucher {

// The window's own place and size (what move and resize of its inside take) so that its frame,
// `marco` the framed place it has, with `margenes` the frame's width on each side, stands whole
// in `area`: as large as it is or as the area lets it, moved in from the edges it passes. A
// window that fits stays where it is.
QRect EncuadraEnArea(const QRect& marco, const QMargins& margenes, const QRect& area);

// The window and the article information panel on the work area `area`, the window framed by
// `margenes` and never smaller than `minimo` (its inside), the panel `anchoPanel` wide framed,
// `separacion` between them. The window stands at the area's top left, as tall as the area and
// as wide as the area leaves beside the panel; the panel, as tall as the area, at its right. An
// area too narrow for both keeps the window at its least width and lays the panel over the
// window's right part, whole on the area (`encima`), down to `pie` pixels above the window's
// inside bottom (what stays in sight there: the total, the status bars); the panel then has to
// stay above the window.
struct LugarConPanel {
  QRect ventana;  // the window's inside (what move and resize of its inside take)
  QRect panel;    // the panel's framed place
  bool encima = false;
};
LugarConPanel EncuadraConPanel(const QRect& area, const QMargins& margenes, const QSize& minimo, int anchoPanel,
                               int separacion, int pie);

// Fits `ventana` into its screen's work area when it is first shown, and again once the window
// system has given it its frame; later moves and sizes are the operator's.
void EncuadraAlMostrar(QWidget& ventana);

}  // namespace voucher
