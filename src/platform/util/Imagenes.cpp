/*
 * Builds picture paths purely as text, without checking that a folder or file exists.
 * RutaMiniatura answers unusable input with an empty path instead of raising an error.
 */
#include "platform/util/Imagenes.h"

#include <QDir>

#include "platform/util/Rutas.h"
#include "platform/util/Sistema.h"

namespace util {

QString CarpetaImagenes(const QString& rutaImagenes) {
  QString carpeta = rutaImagenes.trimmed();
  if (carpeta.isEmpty()) carpeta = QString::fromLatin1(kRutaImagenesPredeterminada);
  // Done before the relative test: off Windows, Qt does not read a backslash as a separator.
  carpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (QDir::isRelativePath(carpeta)) carpeta = CarpetaDatos() + carpeta;
  // cleanPath drops a trailing "/", so the separator is added last.
  return CarpetaConBarra(QDir::cleanPath(carpeta));
}

bool CodigoArchivoSeguro(const QString& codigo) {
  const QString c = codigo.trimmed();
  return !c.isEmpty() && !c.contains(QLatin1Char('/')) && !c.contains(QLatin1Char('\\')) &&
         !c.contains(QLatin1String(".."));
}

QString RutaMiniatura(const QString& carpetaImagenes, const QString& codigo, int tamano) {
  if (tamano < 0 || tamano > 4 || !CodigoArchivoSeguro(codigo) || carpetaImagenes.isEmpty()) return QString();
  const QString thumbs = QDir::cleanPath(carpetaImagenes + QStringLiteral("/thumbs") + QString::number(tamano));
  const QString ruta = QDir::cleanPath(thumbs + QLatin1Char('/') + codigo.trimmed() + QStringLiteral(".bmp"));
  if (!ruta.startsWith(thumbs + QLatin1Char('/'))) return QString();
  return ruta;
}

}  // namespace util
