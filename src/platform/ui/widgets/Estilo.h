#pragma once
// The program's style: the platform's own (Fusion where there is none) with the frames of the
// text boxes and of the groups and the texts of labels, buttons, tabs and headers drawn once per
// look and then copied. A window repaints its boxes and captions many times (every box of a
// voucher header at each change of the window's state); the antialiased rounded outline of a box
// cost more than the rest of its painting, a group's frame is a translucent picture stretched
// over the whole group, and a caption's text is laid out and shaped again at every paint. The
// copy is the same picture. Tall frames (tab pages, groups, panels) are drawn and copied in
// bands of rows, so that the raster engine draws their translucent lines on this thread (the
// same picture).
//
// A frame is kept by its size, the box's state that the style draws (focus, enabled, read-only,
// mouse over), the colours of the palette it is drawn with and the device's pixel ratio (a
// group's, also by whether it has a title line and by the font's height); a text by the text, its
// font, its rectangle's size, its alignment and flags, its colours and whether it is shown
// enabled. Only what the raster engine paints (a screen, an image) on the application's thread
// by a move of whole pixels, with the usual composition and full opacity, is a copy: anything
// else (a printer, a recording, a scaled view) gets the picture drawn by the style as before. A
// text that may leave its rectangle, and a font that the platform draws otherwise over a
// transparent picture than over the window (sub-pixel colours, a gamma of its own), are drawn
// each time too.
#include <QFont>
#include <QHash>
#include <QProxyStyle>
#include <QString>

namespace ui {

class EstiloConMemoria : public QProxyStyle {
 public:
  explicit EstiloConMemoria(QStyle* base = nullptr);

  void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor,
                     const QWidget* widget = nullptr) const override;

  void drawItemText(QPainter* pintor, const QRect& rect, int flags, const QPalette& paleta, bool habilitado,
                    const QString& texto, QPalette::ColorRole rol = QPalette::NoRole) const override;

  // The frames (of text boxes and groups) and texts drawn by the style (for the tests: one asked
  // again is copied, not drawn).
  int MarcosDibujados() const { return dibujados_; }
  int TextosDibujados() const { return textos_; }
  // The tall frames drawn in bands.
  int MarcosEnBandas() const { return bandas_; }

 private:
  // The font a text is drawn with, its key and whether its text may be a copy: a window paints
  // its captions mostly in one font, whose key is then written once.
  struct FuenteVista {
    QFont fuente;
    int dpiX = 0, dpiY = 0;
    QString clave;
    bool copiable = false;
    bool vista = false;
  };
  const FuenteVista& Fuente(const QFont& fuente, int dpiX, int dpiY) const;
  // A tall frame, drawn band by band of its rows.
  void DibujaEnBandas(PrimitiveElement elemento, const QStyleOption& opcion, QPainter& pintor,
                      const QWidget* widget) const;

  quint32 id_ = 0;
  mutable int dibujados_ = 0;
  mutable int textos_ = 0;
  mutable int bandas_ = 0;
  mutable FuenteVista fuente_;
  // Each font tried (its key and the device's resolution) and whether its text may be a copy.
  mutable QHash<QString, bool> fuentesProbadas_;
};

// The program's style for the application (at its start, once the application object exists);
// the style in place is kept as the base. Calling it again does nothing.
void InstalaEstilo();

}  // namespace ui
