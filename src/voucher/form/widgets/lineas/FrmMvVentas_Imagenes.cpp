// FrmMvVentas: the article picture (PicLogo) and the company logo (PicEmpre) over the company
// name: the article's level-3 thumbnail from the images folder, fitted into its box keeping its
// proportions and centred, drawn with QPainter; the logo when the article has none.
#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>

#include "platform/ui/widgets/AjusteImagen.h"
#include "platform/util/Imagenes.h"
#include "platform/vb/Strings.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::ReduceProporcional(float& Lado, float& Otro, float& Reduccion) {
  ui::ReduceProporcional(Lado, Otro, Reduccion);
}

void FrmMvVentas::AjustaImagenProporcional(float& Ancho, float& Alto, float& AnchoCaja, float& AltoCaja,
                                           float& AnchoFinal, float& AltoFinal) {
  ui::AjustaImagenProporcional(Ancho, Alto, AnchoCaja, AltoCaja, AnchoFinal, AltoFinal);
}

QString FrmMvVentas::RutaThumbnail(const QString& Articulo) const {
  // The code names a file inside the thumbnails folder: no separators, no parent steps.
  return util::RutaMiniatura(util::CarpetaImagenes(Inicio.RutaImagenes), vb::Trim(Articulo), 3);
}

// Cleared to the box's own ground: the picture covers the company name beneath it.
void FrmMvVentas::Escalar_Imagen(const QImage& Imagen, QLabel* Caja) { ui::Escalar_Imagen(Imagen, Caja); }

void FrmMvVentas::MostrarEmpresa() {
  if (imglogo) imglogo->setVisible(false);
  if (PicLogo) PicLogo->setVisible(false);
  if (!ImagenEmpresa.isNull()) Escalar_Imagen(ImagenEmpresa, PicEmpre);
}

void FrmMvVentas::MostrarImagen(const QString& Articulo) {
  if (Comprobante.RecalculandoLineas || Comprobante.RecorriendoGrilla) return;
  if (vb::Trim(Articulo).compare(vb::Trim(Inicio.UltimoArticuloImagen), Qt::CaseInsensitive) == 0) return;
  Inicio.UltimoArticuloImagen = Articulo;
  if (vb::Trim(Articulo).isEmpty()) return;
  if (chkDatosImg && chkDatosImg->isChecked()) {
    MostrarEmpresa();
    return;
  }
  const QString ruta = RutaThumbnail(Articulo);
  if (!ruta.isEmpty() && QFileInfo(ruta).isFile()) {
    if (PicLogo) PicLogo->setVisible(true);
    QImage leida;
    if (leida.load(ruta)) ImagenArticulo = leida;  // an unreadable file keeps the picture held
    Escalar_Imagen(ImagenArticulo, PicLogo);
    return;
  }
  ImagenArticulo = QImage();
  MostrarEmpresa();
}

}  // namespace voucher
