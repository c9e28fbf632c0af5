// FrmMvVentas: the article picture (PicLogo) and the company logo (PicEmpre) over the company
// name: the article's level-3 thumbnail from the images folder, fitted into its box keeping its
// proportions and centred, drawn with QPainter; the logo when the article has none.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "platform/vb/Strings.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::ReduceProporcional(float& Lado, float& Otro, float& Reduccion) {
  const float p = Lado > 0 ? Otro * 100.0f / Lado : 0.0f;
  Lado = Lado - Reduccion;
  Otro = Lado * p / 100.0f;
}

void FrmMvVentas::AjustaImagenProporcional(float& Ancho, float& Alto, float& AnchoCaja, float& AltoCaja,
                                           float& AnchoFinal, float& AltoFinal) {
  float w = Ancho, h = Alto;
  for (int vueltas = 0; vueltas < 8 && (w > AnchoCaja || h > AltoCaja); ++vueltas) {
    const bool paso_ancho = (w > AnchoCaja && h > AltoCaja) ? !(w < h) : w > AnchoCaja;
    if (paso_ancho) {
      float reduccion = w - AnchoCaja;
      ReduceProporcional(w, h, reduccion);
    } else {
      float reduccion = h - AltoCaja;
      ReduceProporcional(h, w, reduccion);
    }
  }
  AnchoFinal = w;
  AltoFinal = h;
}

QString FrmMvVentas::RutaThumbnail(const QString& Articulo) const {
  const QString codigo = vb::Trim(Articulo);
  // The code names a file inside the thumbnails folder: no separators, no parent steps.
  if (codigo.isEmpty() || codigo.contains(QLatin1Char('/')) || codigo.contains(QLatin1Char('\\')) ||
      codigo.contains(QLatin1String(".."))) {
    return QString();
  }
  QString carpeta = vb::Trim(Inicio.RutaImagenes);
  if (carpeta.isEmpty()) carpeta = QStringLiteral("Imagenes\\ImagenesWeb\\");
  carpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (QDir::isRelativePath(carpeta)) carpeta = QCoreApplication::applicationDirPath() + QLatin1Char('/') + carpeta;
  const QString thumbs = QDir::cleanPath(carpeta + QStringLiteral("/thumbs3"));
  const QString ruta = QDir::cleanPath(thumbs + QLatin1Char('/') + codigo + QStringLiteral(".bmp"));
  if (!ruta.startsWith(thumbs + QLatin1Char('/'))) return QString();
  return ruta;
}

void FrmMvVentas::Escalar_Imagen(const QImage& Imagen, QLabel* Caja) {
  if (!Caja || Imagen.isNull()) return;
  float w = static_cast<float>(Imagen.width()), h = static_cast<float>(Imagen.height());
  float bw = static_cast<float>(Caja->width()), bh = static_cast<float>(Caja->height());
  float fw = 0, fh = 0;
  AjustaImagenProporcional(w, h, bw, bh, fw, fh);
  QPixmap lienzo(Caja->size());
  // Cleared to the box's own ground: the picture covers the company name beneath it.
  lienzo.fill(Caja->palette().color(QPalette::Window));
  QPainter p(&lienzo);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF((bw - fw) / 2, (bh - fh) / 2, fw, fh), Imagen);
  p.end();
  Caja->setPixmap(lienzo);
}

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
