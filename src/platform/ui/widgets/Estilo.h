#pragma once
// The program's style: the platform's own (Fusion where there is none) with the frames of the
// text boxes drawn once per look and then copied. A window repaints its boxes many times (every
// box of a voucher header at each change of the window's state), and the antialiased rounded
// outline of a box cost more than the rest of its painting; the copy is the same picture.
//
// A frame is kept by its size, the box's state that the style draws (focus, enabled, read-only,
// mouse over), the colours of the palette it is drawn with and the device's pixel ratio; only
// what the raster engine paints (a screen, an image) by a move of whole pixels, with the usual
// composition and full opacity, is a copy: anything else (a printer, a recording, a scaled view)
// gets the frame drawn by the style as before.
#include <QProxyStyle>

namespace ui {

class EstiloConMemoria : public QProxyStyle {
 public:
  explicit EstiloConMemoria(QStyle* base = nullptr);

  void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor,
                     const QWidget* widget = nullptr) const override;

  // The frames drawn by the style (for the tests: a frame asked again is copied, not drawn).
  int MarcosDibujados() const { return dibujados_; }

 private:
  quint32 id_ = 0;
  mutable int dibujados_ = 0;
};

// The program's style for the application (at its start, once the application object exists);
// the style in place is kept as the base. Calling it again does nothing.
void InstalaEstilo();

}  // namespace ui
