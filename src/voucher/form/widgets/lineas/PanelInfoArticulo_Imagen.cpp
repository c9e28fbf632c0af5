// The article picture (PicLogo) and the company logo (PicEmpre) over the company name
// (PanelInfoArticulo.h): the thumbnail fitted into its box, drawn with QPainter.
#include "voucher/form/widgets/lineas/PanelInfoArticulo.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>

#include "platform/ui/widgets/AjusteImagen.h"
#include "platform/util/Imagenes.h"
#include "platform/vb/Strings.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

QString PanelInfoArticulo::RutaThumbnail(const QString& Articulo) const {
  // The code names a file inside the thumbnails folder: no separators, no parent steps.
  return util::RutaMiniatura(util::CarpetaImagenes(w.Inicio.RutaImagenes), vb::Trim(Articulo), 3);
}

void PanelInfoArticulo::MostrarEmpresa() {
  if (w.imglogo) w.imglogo->setVisible(false);
  if (w.PicLogo) w.PicLogo->setVisible(false);
  if (!ImagenEmpresa.isNull()) ui::Escalar_Imagen(ImagenEmpresa, w.PicEmpre);
}

void PanelInfoArticulo::MostrarImagen(const QString& Articulo) {
  if (w.Comprobante.RecalculandoLineas || w.Comprobante.RecorriendoGrilla) return;
  if (vb::Trim(Articulo).compare(vb::Trim(w.Inicio.UltimoArticuloImagen), Qt::CaseInsensitive) == 0) return;
  w.Inicio.UltimoArticuloImagen = Articulo;
  if (vb::Trim(Articulo).isEmpty()) return;
  if (w.chkDatosImg && w.chkDatosImg->isChecked()) {
    MostrarEmpresa();
    return;
  }
  const QString ruta = RutaThumbnail(Articulo);
  if (!ruta.isEmpty() && QFileInfo(ruta).isFile()) {
    if (w.PicLogo) w.PicLogo->setVisible(true);
    QImage leida;
    if (leida.load(ruta)) ImagenArticulo = leida;  // an unreadable file keeps the picture held
    ui::Escalar_Imagen(ImagenArticulo, w.PicLogo);
    return;
  }
  ImagenArticulo = QImage();
  MostrarEmpresa();
}

}  // namespace voucher
