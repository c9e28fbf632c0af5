#include "platform/ui/widgets/AjusteImagen.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace ui {

void ReduceProporcional(float& Lado, float& Otro, float Reduccion) {
  const float p = Lado > 0 ? Otro * 100.0f / Lado : 0.0f;
  Lado = Lado - Reduccion;
  Otro = Lado * p / 100.0f;
}

void AjustaImagenProporcional(float Ancho, float Alto, float AnchoCaja, float AltoCaja, float& AnchoFinal,
                              float& AltoFinal) {
  float w = Ancho, h = Alto;
  // Two reductions reach the fit; the bound keeps rounding in single precision from looping.
  for (int vueltas = 0; vueltas < 8 && (w > AnchoCaja || h > AltoCaja); ++vueltas) {
    const bool paso_ancho = (w > AnchoCaja && h > AltoCaja) ? !(w < h) : w > AnchoCaja;
    if (paso_ancho) {
      ReduceProporcional(w, h, w - AnchoCaja);
    } else {
      ReduceProporcional(h, w, h - AltoCaja);
    }
  }
  AnchoFinal = w;
  AltoFinal = h;
}

void Escalar_Imagen(const QImage& Imagen, QLabel* Caja) {
  if (!Caja || Imagen.isNull()) return;
  const float bw = static_cast<float>(Caja->width()), bh = static_cast<float>(Caja->height());
  float fw = 0, fh = 0;
  AjustaImagenProporcional(static_cast<float>(Imagen.width()), static_cast<float>(Imagen.height()), bw, bh, fw, fh);
  QPixmap lienzo(Caja->size());
  lienzo.fill(Caja->palette().color(QPalette::Window));
  QPainter p(&lienzo);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF((bw - fw) / 2, (bh - fh) / 2, fw, fh), Imagen);
  p.end();
  Caja->setPixmap(lienzo);
}

}  // namespace ui
