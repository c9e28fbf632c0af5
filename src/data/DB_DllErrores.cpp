// DB_Dll: the database error dialog and its log TQERR.LOG.
#include <QDir>

#include "data/AvisosError.h"
#include "data/CadenaConexion.h"
#include "data/DB_Dll.h"
#include "platform/ui/Operador.h"
#include "platform/util/ArchivoErrores.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Strings.h"

namespace data {

namespace {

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
  return ArchivoEnCarpeta(util::CarpetaDatos(), util::kArchivoErrores);
}

bool DB_Dll::BaseEnArchivo() const {
  QString proveedor = ProveedorDeCadena(gConnString);
  if (proveedor.isEmpty()) proveedor = gProveedor;
  return EsProveedorSqlite(proveedor);
}

void DB_Dll::AnotaLineaErrores(const QString& Rutina, const QString& mensaje, int respuesta) const {
  try {
    const QDateTime ahora = vb::Clock::Actual().Now();
    const QString rutina = Rutina.isEmpty() ? QString() : vb::Trim(QStringLiteral(" - ") + Rutina);
    const QString linea = ahora.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral(" ") +
                          ahora.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" Rutina: ") + rutina +
                          QStringLiteral(" Mensaje ") + vb::Trim(mensaje) + QStringLiteral(" Respondio : ") +
                          PalabraRespuesta(respuesta) + QStringLiteral("\r\n");
    // A log that cannot be written loses its line; the answer still counts.
    util::AgregaArchivoErrores(RutaArchivoErrores(), vb::ToWindows1252(linea));
  } catch (const std::exception&) {
    // A log that cannot be written must not stop the error routine: the answer still counts.
  }
}

util::ErrorLib DB_Dll::ParaOperador(const util::ErrorLib& CodErr, const QString& Rutina) {
  if (!EsErrorDeBase(CodErr.numero, CodErr.nativo)) return CodErr;
  util::ErrorLib visto = CodErr;
  visto.descripcion = AvisoErrorBase(CodErr.numero, CodErr.nativo, BaseEnArchivo(), CodErr.descripcion).Texto();
  AnotaLineaErrores(Rutina, visto.descripcion + QStringLiteral(" Detalle: ") +
                                DetalleErrorBase(CodErr.nativo, CodErr.descripcion), 0);
  return visto;
}

short DB_Dll::TratamientoErrores(const util::ErrorLib& CodErr, int Botones, const QString& Rutina) {
  if (SinMensajes) return 0;
  short respuesta = 0;
  // A database's failure is told in the operator's words; its engine text is for the log.
  const bool deBase = EsErrorDeBase(CodErr.numero, CodErr.nativo);
  const QString descripcion = deBase ? AvisoErrorBase(CodErr.numero, CodErr.nativo, BaseEnArchivo(), CodErr.descripcion).Texto()
                                     : vb::Trim(CodErr.descripcion);
  const QString mensaje = QStringLiteral("Ha ocurrido el Siguiente Error (") + QString::number(CodErr.numero) +
                          QStringLiteral(") ") + descripcion;
  QString titulo = CodErr.origen;
  if (!Rutina.isEmpty()) titulo += QStringLiteral(" - ") + Rutina;
  titulo += QStringLiteral(" Aviso al operador!!! - 5 ");
  if (CodErr.numero == 0) return 0;

  try {
    respuesta = static_cast<short>(ui::Operador::Actual().MsgBox(mensaje, Botones, titulo));
  } catch (const std::exception&) {
    // An operator port that fails counts as no answer (0): the error routine itself never raises.
  }
  AnotaLineaErrores(Rutina,
                    deBase ? mensaje + QStringLiteral(" Detalle: ") + DetalleErrorBase(CodErr.nativo, CodErr.descripcion)
                           : mensaje,
                    respuesta);
  return respuesta;
}

}  // namespace data
