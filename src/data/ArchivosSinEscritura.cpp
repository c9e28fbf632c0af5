/*
 * Finds out by trial whether a folder or file takes writes and words the refusal for the operator.
 * The functions that look for a reason return the cause, or an empty text when the write works,
 * and the public notices wrap a cause in a sentence with advice. For a company file the trials go
 * from the outside in: the folder, the file, its working files, and last the engine's own error
 * number. The first one that fails is the one told.
 */
#include "data/ArchivosSinEscritura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/ado/NativeErrors.h"
#include "platform/shell/Folders.h"
#include "platform/util/Sistema.h"

namespace data {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString Nativa(const QString& ruta) { return QDir::toNativeSeparators(ruta); }

// The first part of a missing folder's path that exists and is no folder ("" when the path
// only lacks folders that can be made).
QString ArchivoEnLaRuta(const QString& carpeta) {
  // Climbs from the full path to the nearest part that exists. For /datos/a/b where /datos/a is a
  // file, b is missing, the climb stops at /datos/a, and that path is returned because it is no
  // folder.
  QString p = QDir::cleanPath(QFileInfo(carpeta).absoluteFilePath());
  while (!p.isEmpty() && !QFileInfo::exists(p)) {
    const QString padre = QFileInfo(p).absolutePath();
    // A root is its own parent, so without this exit a missing drive would keep the loop running
    // for ever.
    if (padre == p) return QString();
    p = padre;
  }
  return QFileInfo(p).isDir() ? QString() : p;
}

// The system's reason why `ruta` does not open for writing; empty when it opens (nothing is
// written to it).
QString MotivoArchivoSinEscritura(const QString& ruta) {
  const QFileInfo info(ruta);
  if (info.isDir()) return QStringLiteral("es una carpeta, no un archivo");
  QFile f(ruta);
  // ExistingOnly keeps the trial from creating a missing file, and ReadWrite, unlike WriteOnly
  // alone, does not empty an existing one.
  if (f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return QString();
  return f.errorString();
}

// Compares the cleaned absolute paths as text, so "/datos/x/.." equals "/datos". Links are not
// followed and upper and lower case differ, so two spellings of one folder may count as different.
bool MismaCarpeta(const QString& a, const QString& b) {
  return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// What to do, for a folder or file of the data folder or of another folder.
QString QueHacer(const QString& revise, bool enCarpetaDatos) {
  // The advice depends on who chose the folder: the data folder can be moved with its environment
  // variable, while a company file elsewhere has to be moved itself.
  const QString otra =
      enCarpetaDatos ? QStringLiteral("o elija otra carpeta de datos con la variable ") +
                           QString::fromLatin1(shell::Folders::EnvironmentVariable(shell::Folder::Data))
                     : QStringLiteral("o lleve el archivo de la empresa a una carpeta que admita escritura");
  return QStringLiteral("Revise ") + revise + QStringLiteral(" y el espacio libre del disco, ") + otra +
         QStringLiteral(".");
}

QString Frase(const QString& que, const QString& revise, bool enCarpetaDatos, const QString& motivo) {
  return que + QStringLiteral(". ") + QueHacer(revise, enCarpetaDatos) + kCRLF + QStringLiteral("Detalle: ") + motivo;
}

}  // namespace

QString MotivoCarpetaSinEscritura(const QString& carpeta) {
  const QFileInfo info(carpeta);
  if (!info.exists()) {
    const QString archivo = ArchivoEnLaRuta(carpeta);
    if (!archivo.isEmpty()) return QStringLiteral("en su ruta, ") + Nativa(archivo) + QStringLiteral(" es un archivo y no una carpeta");
    return QStringLiteral("la carpeta no existe y no se pudo crear");
  }
  if (!info.isDir()) return QStringLiteral("es un archivo y no una carpeta");
  // QTemporaryFile replaces the X's with a free name, so the trial does not touch an existing
  // file, and it deletes its file when prueba goes out of scope.
  QTemporaryFile prueba(QDir(carpeta).filePath(QStringLiteral(".qx-escritura-XXXXXX")));
  if (prueba.open()) return QString();
  return prueba.errorString();
}

QString AvisoCarpetaDatosSinEscritura(const QString& carpeta) {
  const QString motivo = MotivoCarpetaSinEscritura(carpeta);
  if (motivo.isEmpty()) return QString();
  return Frase(QStringLiteral("No se puede escribir en la carpeta de datos de este puesto, ") + Nativa(carpeta) +
                   QStringLiteral(", donde el programa guarda sus registros y sus archivos de trabajo"),
               QStringLiteral("los permisos de la carpeta"), true, motivo);
}

QString AvisoArchivoEmpresaSinEscritura(const QString& archivo, int nativo) {
  const QString ruta = archivo.trimmed();
  // No name, or a database held in memory, means there is no file on disk to test.
  if (ruta.isEmpty() || ruta == QLatin1String(":memory:")) return QString();
  const QFileInfo info(ruta);
  const QString carpeta = info.absolutePath();
  const bool enCarpetaDatos = MismaCarpeta(carpeta, util::CarpetaDatos());
  const QString nombre = Nativa(info.absoluteFilePath());
  // The folder: it must take the engine's working files. A folder that is only missing leaves
  // the file missing, which the box's hints tell.
  if (QFileInfo(carpeta).isDir() || !ArchivoEnLaRuta(carpeta).isEmpty()) {
    if (const QString motivo = MotivoCarpetaSinEscritura(carpeta); !motivo.isEmpty()) {
      return Frase(QStringLiteral("No se puede escribir en la carpeta ") + Nativa(carpeta) +
                       QStringLiteral(", donde esta el archivo de la empresa ") + info.fileName(),
                   QStringLiteral("los permisos de la carpeta"), enCarpetaDatos, motivo);
    }
  }
  // A missing file gets past this point without a notice, since MotivoArchivoSinEscritura would
  // report its absence as a refusal to write.
  if (info.isFile()) {
    if (const QString motivo = MotivoArchivoSinEscritura(ruta); !motivo.isEmpty()) {
      return Frase(QStringLiteral("No se puede escribir en el archivo de la empresa ") + nombre,
                   QStringLiteral("los permisos del archivo (y que no este marcado como solo lectura)"), enCarpetaDatos,
                   motivo);
    }
  }
  // The suffix goes after the whole name, as in empresa.db-wal. A working file that does not exist
  // is skipped: the engine makes it when needed, and the folder trial above has already covered
  // new files.
  for (const char* sufijo : {"-wal", "-shm", "-journal"}) {
    const QString trabajo = info.absoluteFilePath() + QLatin1String(sufijo);
    if (!QFileInfo::exists(trabajo)) continue;
    if (const QString motivo = MotivoArchivoSinEscritura(trabajo); !motivo.isEmpty()) {
      return Frase(QStringLiteral("No se puede escribir en el archivo de trabajo ") + Nativa(trabajo) +
                       QStringLiteral(", que la base de datos usa junto al archivo de la empresa"),
                   QStringLiteral("los permisos de ese archivo (quizas lo dejo otro usuario del equipo)"),
                   enCarpetaDatos, motivo);
    }
  }
  // Reached only when every trial above went well. The engine's number then decides, provided the
  // file exists; any other number ends in an empty text, which means that writing is not the
  // cause.
  if (nativo == ado::native::kReadOnly && info.isFile()) {
    return Frase(QStringLiteral("No se puede escribir en el archivo de la empresa ") + nombre,
                 QStringLiteral("los permisos del archivo (y que no este marcado como solo lectura)"), enCarpetaDatos,
                 QStringLiteral("la base de datos solo admite lectura"));
  }
  return QString();
}

}  // namespace data
