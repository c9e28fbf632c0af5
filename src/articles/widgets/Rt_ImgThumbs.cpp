/*
 * Stores an article's picture in the pictures folder and keeps bitmap thumbnails of it, or deletes
 * both. The two storing functions build the stored name, refuse an unfit base name, resolve the
 * paths with RutaAbsolutaImagen, create the folders, copy the source through Copia and hand the
 * stored copy to GeneraMiniatura. That order matters, as the thumbnails are read from the copy and
 * not from the source. Nothing is remembered between calls, so the deleting function has to build
 * the same names as the storing ones.
 */
#include "articles/widgets/Rt_ImgThumbs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cmath>

#include "platform/ui/Operador.h"
#include "platform/util/Imagenes.h"
#include "platform/util/Rutas.h"
#include "platform/util/Sistema.h"

namespace Rt_ImgThumbs {

namespace {

// Expects "\" already turned into "/". A colon in second place marks a drive, so "C:/fotos" counts
// as absolute.
bool EsAbsoluta(const QString& t) {
  return t.startsWith(QLatin1String("//")) || t.startsWith(QLatin1Char('/')) || (t.size() > 1 && t.at(1) == QLatin1Char(':'));
}

QString ConBarraInvertida(const QString& carpeta) {
  if (carpeta.isEmpty() || carpeta.endsWith(QLatin1Char('\\')) || carpeta.endsWith(QLatin1Char('/'))) return carpeta;
  return carpeta + QLatin1Char('\\');
}

// The extension of a file name without its dot: what follows the last "." of its last part.
QString Extension(const QString& ruta) {
  QString nombre = ruta.trimmed();
  // Both separators are levelled first, so a dot in a folder name is not taken for the extension:
  // "a.b\foto" gives an empty one.
  nombre.replace(QLatin1Char('\\'), QLatin1Char('/'));
  nombre = nombre.mid(nombre.lastIndexOf(QLatin1Char('/')) + 1);
  const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
  return punto < 0 ? QString() : nombre.mid(punto + 1);
}

// With folder "Imagenes\", base " 1234 " and extension "jpg", index 0 gives "Imagenes\1234.jpg"
// and index 2 gives "Imagenes\1234_2.jpg". The folder must bring its own separator.
QString NombreGuardado(const QString& carpeta, const QString& base, int indice, const QString& extension) {
  QString nombre = carpeta + base.trimmed();
  if (indice != 0) nombre += QLatin1Char('_') + QString::number(indice);
  return nombre + QLatin1Char('.') + extension;
}

bool MismoArchivo(const QString& a, const QString& b) {
  return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

// Copies `origen` byte for byte over `destino`; the message of a failed copy.
bool Copia(const QString& origen, const QString& destino, const QString& guardado) {
  bool ok = QFileInfo(origen).isFile();
  if (ok) {
    // QFile::copy does not overwrite, so the old file goes first. The source was checked before,
    // so a missing one does not cost the picture already stored. The caller must rule out that
    // both paths are one file, or this would delete the source.
    QFile::remove(destino);
    ok = QFile::copy(origen, destino);
  }
  if (!ok) {
    ui::Operador::Actual().MsgBox(QStringLiteral("No se pudo cargar la imagen ") + origen + QStringLiteral("\r\nen ") +
                                  guardado);
  }
  return ok;
}

}  // namespace

QString RutaAbsolutaImagen(const QString& ruta) {
  if (ruta.size() < 3) return QString();
  const bool archivo = ruta.indexOf(QLatin1Char('.')) >= 1;
  QString t = ruta;
  t.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!EsAbsoluta(t)) t = util::CarpetaConBarra(util::CarpetaDatos()) + t;
  return archivo ? t : util::CarpetaConBarra(t);
}

bool ExisteCarpeta(const QString& carpeta) { return QFileInfo(carpeta).isDir(); }

void CreaCarpeta(const QString& carpeta) { QDir().mkpath(carpeta); }

bool GeneraMiniatura(const QString& imagen, const QString& miniatura, int anchoCaja, int altoCaja) {
  QImageReader lector(imagen);
  // The content decides the format because the extension may not: with `comoJpg` a PNG is stored
  // unchanged under ".jpg".
  lector.setDecideFormatFromContent(true);
  const QImage leida = lector.read();
  if (leida.isNull() || leida.width() < 1 || leida.height() < 1) return false;
  float fw = 0, fh = 0;
  AjustaImagenProporcional(static_cast<float>(leida.width()), static_cast<float>(leida.height()),
                           static_cast<float>(anchoCaja), static_cast<float>(altoCaja), fw, fh);
  // Halves go to the even neighbour, as the suite's rounding does.
  const int w = std::max(1, static_cast<int>(std::nearbyint(fw)));
  // A very flat picture would round to no height: 1000 x 10 fitted into 20 x 24 gives 20 x 0.2, so
  // one pixel is kept.
  const int h = std::max(1, static_cast<int>(std::nearbyint(fh)));
  // The proportions are already in w and h, so scaling may ignore them. The second conversion
  // brings the result back to 24 bits whatever format smooth scaling returns.
  const QImage chica = leida.convertToFormat(QImage::Format_RGB888)
                           .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_RGB888);
  QFile::remove(miniatura);
  chica.save(miniatura, "BMP");  // a thumbnail that cannot be written is not reported
  return true;
}

bool GeneraMiniaturas(QString& carpeta, const QString& origen, const QString& base, int indice, QString& guardado,
                      bool comoJpg) {
  carpeta = ConBarraInvertida(carpeta);
  const QString extension = comoJpg ? QStringLiteral("jpg") : Extension(origen);
  // Set before the checks, so the caller gets the name even when the result is false.
  guardado = NombreGuardado(carpeta, base, indice, extension);
  if (!util::CodigoArchivoSeguro(base)) return false;
  const QString absoluta = RutaAbsolutaImagen(guardado);
  const QString carpetaAbsoluta = RutaAbsolutaImagen(carpeta);
  if (carpetaAbsoluta.isEmpty()) return false;
  CreaCarpeta(carpetaAbsoluta);
  for (int i = 0; i < 5; ++i) {
    const QString thumbs = carpetaAbsoluta + QStringLiteral("thumbs") + QString::number(i);
    if (!ExisteCarpeta(thumbs)) CreaCarpeta(thumbs);
  }
  // Copia deletes its destination first, so a source that already is the stored file must skip it.
  const bool yaGuardada = origen == guardado || MismoArchivo(origen.trimmed(), absoluta);
  if (!yaGuardada && !Copia(origen, absoluta, guardado)) return false;
  bool todas = true;
  for (int i = 0; i < 5; ++i) {
    const QString miniatura = util::RutaMiniatura(carpetaAbsoluta, base, i);
    // The call stands before "&& todas" so that a box that fails does not stop the later ones.
    todas = GeneraMiniatura(absoluta, miniatura, kCajasMiniaturas[i].ancho, kCajasMiniaturas[i].alto) && todas;
  }
  return todas;
}

bool GeneraMiniaturaEnvio(const QString& carpeta, const QString& origen, const QString& base, int indice,
                          QString& guardado, int anchoCaja, int altoCaja) {
  guardado = NombreGuardado(carpeta, base, indice, Extension(origen));
  if (!util::CodigoArchivoSeguro(base)) return false;
  const QString carpetaAbsoluta = RutaAbsolutaImagen(carpeta);
  if (carpetaAbsoluta.isEmpty()) return false;
  const QString absoluta = RutaAbsolutaImagen(guardado);
  CreaCarpeta(carpetaAbsoluta + QStringLiteral("thumbs5"));
  const bool yaGuardada = origen == guardado || origen == absoluta;
  if (!yaGuardada && !Copia(origen, absoluta, guardado)) return false;
  // The name carries no index, so another index of the same base replaces this thumbnail.
  return GeneraMiniatura(absoluta, carpetaAbsoluta + QStringLiteral("thumbs5/") + base.trimmed() + QStringLiteral(".bmp"),
                         anchoCaja, altoCaja);
}

bool BorraArchivosImagen(const QString& carpeta, const QString& base, int indice) {
  if (!util::CodigoArchivoSeguro(base)) return false;
  const QString carpetaAbsoluta = RutaAbsolutaImagen(ConBarraInvertida(carpeta));
  if (carpetaAbsoluta.isEmpty()) return false;
  QString prefijo = carpetaAbsoluta + base.trimmed();
  if (indice != 0) prefijo += QLatin1Char('_') + QString::number(indice);
  prefijo += QLatin1Char('.');
  // The prefix ends in the dot, so deleting index 0 of "1234" leaves "1234_2.jpg" alone.
  for (const char* ext : {"jpg", "jpeg", "bmp", "gif", "png"}) {
    const QString archivo = prefijo + QLatin1String(ext);
    if (QFileInfo(archivo).isFile()) QFile::remove(archivo);
  }
  // Thumbnails are kept per base name, so they go whichever index is deleted.
  for (int i = 4; i >= 0; --i) {
    const QString miniatura = util::RutaMiniatura(carpetaAbsoluta, base, i);
    if (!miniatura.isEmpty() && QFileInfo(miniatura).isFile()) QFile::remove(miniatura);
  }
  return false;
}

QString QuitaExtensionImagen(const QString& nombre) {
  QString base, cola;
  // Tested before the four-letter endings, because "jpeg" is one of them and would leave the dot
  // in the base: "foto.jpeg" would become "foto_jpeg".
  if (nombre.trimmed().right(5) == QLatin1String(".jpeg")) {
    base = nombre.left(nombre.size() - 5);
  } else {
    cola = nombre.right(4).trimmed();
    static const QStringList conocidas = {QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".png"),
                                          QStringLiteral("jpeg"), QStringLiteral(".gif")};
    if (conocidas.contains(cola)) {
      base = nombre.left(nombre.size() - 4);
    } else {
      base = nombre;
      cola.clear();
    }
  }
  // The kept extension is apart by now, so its dot survives: "art.10.jpg" gives "art_10.jpg".
  base.replace(QLatin1Char('.'), QLatin1Char('_'));
  return base + cola;
}

}  // namespace Rt_ImgThumbs
