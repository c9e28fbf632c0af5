// DB_Dll: the database error dialog and its log TQERR.LOG.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "data/DB_Dll.h"
#include "platform/ui/Operador.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Strings.h"

namespace data {

namespace {

const QString kArchivoLog = QStringLiteral("TQERR.LOG");

// The word of an answer in the log.
QString PalabraRespuesta(int respuesta) {
  switch (respuesta) {
    case ui::vbRetry: return QStringLiteral("Reintentar");
    case ui::vbIgnore: return QStringLiteral("Ignorar");
    case ui::vbAbort: return QStringLiteral("Abortar");
    case ui::vbCancel: return QStringLiteral("Cancelar");
    case ui::vbYes: return QStringLiteral("Si");
    case ui::vbNo: return QStringLiteral("No");
    default: return QString();
  }
}

// A file of the folder by name without regard to letter case: the existing one when there is
// one, else the name as given.
QString ArchivoEnCarpeta(const QString& carpeta, const QString& nombre) {
  QDir dir(carpeta);
  if (!dir.exists(nombre)) {
    const QStringList hallados = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& h : hallados) {
      if (h.compare(nombre, Qt::CaseInsensitive) == 0) return dir.filePath(h);
    }
  }
  return dir.filePath(nombre);
}

}  // namespace

QString DB_Dll::RutaArchivoErrores() const {
  if (!gLogErr.isEmpty()) return gLogErr;
  return ArchivoEnCarpeta(util::CarpetaDatos(), kArchivoLog);
}

short DB_Dll::TratamientoErrores(const util::ErrorLib& CodErr, int Botones, const QString& Rutina) {
  if (SinMensajes) return 0;
  short respuesta = 0;
  QString ruta;
  try {
    ruta = RutaArchivoErrores();
  } catch (const std::exception&) {
    // Without a path the dialog is still shown; only its line in the log is lost.
  }
  const QString mensaje = QStringLiteral("Ha ocurrido el Siguiente Error (") + QString::number(CodErr.numero) +
                          QStringLiteral(") ") + vb::Trim(CodErr.descripcion);
  QString titulo = CodErr.origen;
  if (!Rutina.isEmpty()) titulo += QStringLiteral(" - ") + Rutina;
  titulo += QStringLiteral(" Aviso al operador!!! - 5 ");
  if (CodErr.numero == 0) return 0;

  try {
    respuesta = static_cast<short>(ui::Operador::Actual().MsgBox(mensaje, Botones, titulo));
  } catch (const std::exception&) {
    // An operator port that fails counts as no answer (0): the error routine itself never raises.
  }

  try {
    const QDateTime ahora = vb::Clock::Actual().Now();
    const QString rutina = Rutina.isEmpty() ? QString() : vb::Trim(QStringLiteral(" - ") + Rutina);
    const QString linea = ahora.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral(" ") +
                          ahora.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" Rutina: ") + rutina +
                          QStringLiteral(" Mensaje ") + vb::Trim(mensaje) + QStringLiteral(" Respondio : ") +
                          PalabraRespuesta(respuesta) + QStringLiteral("\r\n");
    if (!ruta.isEmpty()) {
      QFileInfo(ruta).dir().mkpath(QStringLiteral("."));
      QFile f(ruta);
      // A log that cannot be written loses its line; the answer still counts.
      if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write(vb::ToWindows1252(linea));
    }
  } catch (const std::exception&) {
    // A log that cannot be written must not stop the error routine: the answer still counts.
  }
  return respuesta;
}

}  // namespace data
