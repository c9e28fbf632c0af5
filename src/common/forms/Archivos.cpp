#include "common/forms/Archivos.h"

#include <QFile>
#include <QFileInfo>
#include <exception>

#include "platform/util/Rutas.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Ini.h"

namespace ModGlobal {

namespace {

// The file of the path as found on disk (letter case of its folders and name ignored).
QString EnDisco(const QString& ruta) { return vb::ResolvePathIgnoringCase(ruta); }

bool SeLee(const QString& ruta) {
  if (ruta.isEmpty()) return false;
  try {
    const QString real = EnDisco(ruta);
    if (!QFileInfo(real).isFile()) return false;
    QFile f(real);
    if (!f.open(QIODevice::ReadOnly)) return false;
    f.close();
    return true;
  } catch (const std::exception&) {
    // A path that cannot be resolved or opened is a file that is not there; these checks never raise to their
    // callers.
    return false;
  }
}

}  // namespace

bool ExisteArchivo(const QString& Ruta) {
  QString ruta = Ruta;
  ruta.remove(QLatin1Char('"'));
  return SeLee(ruta);
}

bool PuedeAbrirArchivo(const QString& Ruta) { return SeLee(Ruta); }

bool CopiaArchivo(const QString& Origen, const QString& Destino) {
  if (!ExisteArchivo(Origen)) return false;
  QString origen = Origen;
  origen.remove(QLatin1Char('"'));
  try {
    QFile fuente(EnDisco(origen));
    if (!fuente.open(QIODevice::ReadOnly)) return false;
    QFile destino(EnDisco(Destino));
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    constexpr qint64 kBloque = 64 * 1024;
    while (!fuente.atEnd()) {
      const QByteArray bloque = fuente.read(kBloque);
      if (bloque.isEmpty() && fuente.error() != QFileDevice::NoError) return false;
      if (destino.write(bloque) != bloque.size()) return false;
    }
    if (fuente.error() != QFileDevice::NoError) return false;
    return destino.flush();
  } catch (const std::exception&) {
    // The copy failed: the caller learns it from the false result (the destination may be partly written).
    return false;
  }
}

QString RutaCompleta(const QString& Nombre) {
  try {
    if (Nombre.size() < 3) return QString();
    const bool absoluta = Nombre.startsWith(QLatin1String("\\\\")) || Nombre.startsWith(QLatin1Char('/')) ||
                          Nombre.at(1) == QLatin1Char(':');
    const QString carpetaPrograma = util::CarpetaConBarra(util::CarpetaPrograma());
    const qsizetype punto = Nombre.indexOf(QLatin1Char('.'));
    if (punto >= 1) return absoluta ? Nombre : carpetaPrograma + Nombre;
    QString carpeta = absoluta ? Nombre : carpetaPrograma + Nombre;
    if (!carpeta.endsWith(QLatin1Char('\\')) && !carpeta.endsWith(QLatin1Char('/'))) {
      const bool barrasInvertidas = carpeta.contains(QLatin1Char('\\')) && !carpeta.contains(QLatin1Char('/'));
      carpeta += barrasInvertidas ? QLatin1Char('\\') : QLatin1Char('/');
    }
    return carpeta;
  } catch (const std::exception&) {
    // A name that cannot be completed gives the empty path, which the callers test; never raised.
    return QString();
  }
}

QString TextoParaShell(const QString& Ruta) {
  if (!Ruta.contains(QLatin1Char('"')) && Ruta.contains(QLatin1Char(' '))) {
    return QLatin1Char('"') + Ruta + QLatin1Char('"');
  }
  return Ruta;
}

void AbreConShell(const QString& Ruta, bool Minimizado) {
  try {
    util::EjecutaShell(0, QString(), TextoParaShell(Ruta), QString(), QString(), Minimizado ? 6 : 1);
  } catch (const std::exception&) {
    // Nothing is reported: a document the shell cannot open leaves the operator where he was.
  }
}

}  // namespace ModGlobal
