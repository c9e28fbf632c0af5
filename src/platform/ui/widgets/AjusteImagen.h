#pragma once
// The one proportional fit of a picture into a box, and its painting, for every window that shows
// a picture (the voucher window's article picture and logo, the article information panel, the
// image viewer, the article lookup). A picture is never enlarged: a side that exceeds its box is
// reduced to the box and the other side in proportion, the larger side first when both exceed.
#include <QImage>

class QLabel;

namespace ui {

// The reduce step: `Lado` loses `Reduccion` and `Otro` keeps its proportion to it (a side of 0
// gives no proportion: `Otro` becomes 0). Single precision throughout.
void ReduceProporcional(float& Lado, float& Otro, float Reduccion);

// The size `Ancho` x `Alto` fitted into `AnchoCaja` x `AltoCaja` (every comparison strict).
void AjustaImagenProporcional(float Ancho, float Alto, float AnchoCaja, float AltoCaja, float& AnchoFinal,
                              float& AltoFinal);

// Paints `Imagen` into `Caja` fitted and centred, over the box's own ground. A null picture
// leaves the box as it is.
void Escalar_Imagen(const QImage& Imagen, QLabel* Caja);

}  // namespace ui
