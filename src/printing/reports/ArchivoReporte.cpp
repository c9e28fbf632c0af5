#include "printing/reports/ArchivoReporte.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/forms/Archivos.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/Operador.h"
#include "platform/util/Estado.h"
#include "platform/util/Rutas.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/vb/Ini.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

namespace {

bool EsSeparador(QChar c) { return c == QLatin1Char('\\') || c == QLatin1Char('/'); }

qsizetype UltimoSeparador(const QString& ruta) {
  for (qsizetype i = ruta.size() - 1; i >= 0; --i) {
    if (EsSeparador(ruta.at(i))) return i;
  }
  return -1;
}

// A path with a drive ("x:"), a network or a root prefix (a leading separator).
bool EsAbsoluta(const QString& ruta) {
  return (!ruta.isEmpty() && EsSeparador(ruta.at(0))) || (ruta.size() >= 2 && ruta.at(1) == QLatin1Char(':'));
}

QString CarpetaDelPrograma() { return util::CarpetaConBarra(util::ImpresorReportes::Actual().CarpetaPrograma()); }

// The file as found on disk, letter case of its folders and name ignored.
QString EnDisco(const QString& ruta) { return vb::ResolvePathIgnoringCase(ruta); }

// A file of that name exists (a directory lookup: whether it can be read is not asked).
bool HayArchivo(const QString& ruta) { return !ruta.isEmpty() && QFileInfo(EnDisco(ruta)).isFile(); }

// The type's voucher system ("Compras" for purchase vouchers) from V_TA_CPTE.
bool EsDeCompras(const QString& codigo) {
  QString sistema;
  // A failed read is a type of no system: the purchase form is not taken.
  data::IgnoraErrores([&] {
    sistema = util::TextoCampo(ModGlobal::Estado().DbDllPrincipal().DatosTabla(QStringLiteral("V_TA_CPTE"), codigo.trimmed(),
                                                                                  QStringLiteral("SISTEMA")));
  });
  return sistema.trimmed().compare(QLatin1String("Compras"), Qt::CaseInsensitive) == 0;
}

// The form named after the voucher type (FC for FC-A), or the purchase-voucher form; empty when
// neither applies.
QString FormularioDeReserva(const QString& carpeta, const QString& nombre) {
  int corto = 0;
  for (int largo : {4, 5, 6}) {
    if (nombre.size() == largo && nombre.at(largo - 2) == QLatin1Char('-')) corto = largo - 2;
  }
  QString archivo;
  if (corto > 0) {
    const QString candidato = carpeta + nombre.left(corto) + QStringLiteral(".RPT");
    if (HayArchivo(candidato)) archivo = candidato;
  } else if (EsDeCompras(nombre)) {
    archivo = carpeta + QStringLiteral("CpteCompras.RPT");
  }
  if (archivo.isEmpty()) {
    const qsizetype guion = nombre.indexOf(QLatin1Char('-'));
    if (EsDeCompras(guion < 0 ? nombre : nombre.left(guion))) archivo = carpeta + QStringLiteral("CpteCompras.RPT");
  }
  return archivo;
}

// The file chosen for the value: completed, and replaced by the program-folder default (after
// the operator's warning) when it cannot be read.
QString EligeArchivo(const QString& valor, const QString& nombre) {
  const QString carpeta = CarpetaDelPrograma();
  const QString predeterminado = carpeta + nombre + QStringLiteral(".rpt");
  QString archivo = valor;
  if (archivo.isEmpty()) {
    archivo = predeterminado;
    if (!HayArchivo(archivo)) archivo = FormularioDeReserva(carpeta, nombre);
  }
  if (!archivo.trimmed().endsWith(QLatin1String(".RPT"), Qt::CaseInsensitive)) {
    archivo = carpeta + archivo + QStringLiteral(".rpt");
  } else if (!EsAbsoluta(archivo.trimmed())) {
    // A file name with its ending but no folder is a file of the program folder too (not of
    // whatever folder the program happens to run in).
    archivo = carpeta + archivo.trimmed();
  }
  if (!ModGlobal::ExisteArchivo(archivo)) {
    ui::Operador::Actual().MsgBox(QStringLiteral("No se encuentra el Archivo ") + archivo + QStringLiteral(" (") + nombre +
                                      QStringLiteral(")") + QStringLiteral(" por favor verifique la configuracion de Reportes") +
                                      QStringLiteral("\r\n") + QStringLiteral(" Se tomara en su lugar el formulario ") +
                                      predeterminado,
                                  ui::vbCritical + ui::vbOKOnly, QStringLiteral("Aviso al Operador"));
    archivo = predeterminado;
  }
  return archivo;
}

// The cached copy of `archivo`, or `archivo` itself when no copy can serve.
QString CopiaEnCache(const QString& archivo) {
  if (ModGlobal::Cfg(QStringLiteral("RPT_SinCache")).trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0) {
    return archivo;
  }
  const QString raiz = util::CarpetaTemporal();
  if (raiz.trimmed().isEmpty()) return archivo;
  const QString cache = util::CarpetaConBarra(raiz) + kCarpetaCacheReportes;
  QDir().mkpath(cache);
  const qsizetype corte = UltimoSeparador(archivo);
  const QString subcarpeta = cache + QLatin1Char('/') + ArmaNombreCarpetaCache(archivo.left(corte + 1));
  QDir().mkpath(subcarpeta);

  const QFileInfo fuente(EnDisco(archivo));
  const qint64 largo = fuente.isFile() ? fuente.size() : -1;
  const QString sello = fuente.lastModified().toString(QStringLiteral("yyyyMMddHHmmss"));
  const QString nombre = archivo.mid(corte + 1);
  const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
  const QString base = punto < 0 ? nombre : nombre.left(punto);
  const QString extension = punto < 0 ? QStringLiteral(".rpt") : nombre.mid(punto);
  const QString copia =
      subcarpeta + QLatin1Char('/') + base + QLatin1Char('_') + sello + QLatin1Char('_') + QString::number(largo) + extension;

  const QFileInfo hecha(copia);
  const bool hacerCopia = !(hecha.isFile() && hecha.size() == largo);
  if (hacerCopia && largo > 0) {
    ModGlobal::CopiaArchivo(fuente.filePath(), copia);
    // The older copies of the same name go once the listing is complete.
    const QDir carpeta(subcarpeta);
    QStringList viejas;
    for (const QString& n : carpeta.entryList({base + QStringLiteral("_*") + extension}, QDir::Files)) {
      const QString ruta = carpeta.filePath(n);
      if (QFileInfo(ruta).absoluteFilePath() != QFileInfo(copia).absoluteFilePath()) viejas << ruta;
    }
    for (const QString& ruta : viejas) QFile::remove(ruta);
  }
  const QFileInfo final(copia);
  const qint64 largoCopia = final.isFile() ? final.size() : -2;
  return largo > 0 && largoCopia == largo ? copia : archivo;
}

}  // namespace

QString ObtieneArchivoReporte(const QString& Archivo, const QString& NombreDelReporte) {
  const QString archivo = EligeArchivo(Archivo, NombreDelReporte);
  QString resultado = archivo;
  // A cache that cannot be made or renewed leaves the file itself to be printed.
  data::IgnoraErrores([&] { resultado = CopiaEnCache(archivo); });
  return resultado;
}

QString ArmaNombreCarpetaCache(const QString& Carpeta) {
  QString s = Carpeta.trimmed().toUpper();
  if (!s.isEmpty() && EsSeparador(s.back())) s.chop(1);
  quint64 h1 = 0;
  quint64 h2 = 0;
  for (QChar c : s) {
    h1 = (h1 * 31 + c.unicode()) % 2147483629ULL;
    h2 = (h2 * 37 + c.unicode()) % 2147483587ULL;
  }
  QString nombre = s.mid(UltimoSeparador(s) + 1);
  nombre.remove(QLatin1Char(':'));
  nombre.replace(QLatin1Char(' '), QLatin1Char('_'));
  nombre.replace(QLatin1Char('.'), QLatin1Char('_'));
  nombre = nombre.left(20);
  if (nombre.isEmpty()) nombre = QStringLiteral("RPT");
  const auto hex = [](quint64 h) { return QStringLiteral("%1").arg(h, 8, 16, QLatin1Char('0')).toUpper(); };
  return nombre + QLatin1Char('_') + hex(h1) + hex(h2);
}

}  // namespace ModGlobal
