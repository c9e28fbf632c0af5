#pragma once
// The voucher window opens whole on the screen's work area: a window system that frames it (a
// title bar, borders) adds the frame outside the window's own size, and the frame is known only
// once the window is shown. Until then the window is placed by its own size alone.
#include <QMargins>
#include <QRect>

class QWidget;

namespace voucher {

// The window's own place and size (what move and resize of its inside take) so that its frame,
// `marco` the framed place it has, with `margenes` the frame's width on each side, stands whole
// in `area`: as large as it is or as the area lets it, moved in from the edges it passes. A
// window that fits stays where it is.
QRect EncuadraEnArea(const QRect& marco, const QMargins& margenes, const QRect& area);

// Fits `ventana` into its screen's work area when it is first shown, and again once the window
// system has given it its frame; later moves and sizes are the operator's.
void EncuadraAlMostrar(QWidget& ventana);

}  // namespace voucher
