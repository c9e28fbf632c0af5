// The common error dialog and its log, the save-error explainer and the save-error table.
#include "session/Errores.h"
#include "platform/ado/NativeErrors.h"

#include "data/AvisosError.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The conversion text of the save-error explainer, followed by the field's name.
QString TextoConversion() {
  const QString dos = kCRLF + kCRLF;
  return QStringLiteral("Verifique las siguientes opciones: ") + dos +
         QStringLiteral("1) Ha ingresado letras donde debe ingresar numeros") + dos +
         QStringLiteral("2) Debe ingresar una fecha y el formato es incorrecto") + dos +
         QStringLiteral("En el campo: ");
}

bool TerminaEnSeparador(const QString& carpeta) {
  return carpeta.endsWith(QLatin1Char('/')) || carpeta.endsWith(QLatin1Char('\\'));
}

// The words of a database's failure, by the engine of the main connection (a refused row with
// what the engine's text names of it).
data::AvisoError AvisoDeBase(int numero, int nativo, const QString& descripcion) {
  return data::AvisoErrorBase(numero, nativo, Estado().DbDllPrincipal().BaseEnArchivo(), descripcion);
}

}  // namespace

// ---- pieces --------------------------------------------------------------------------------

QString CarpetaLogErrores() {
  QString carpeta = vb::Trim(qEnvironmentVariable("TEMP"));
  // The log holds failed scripts, customer data among them: never where another account could
  // read it or plant a link under its name.
  if (carpeta.isEmpty() || util::CarpetaCompartida(carpeta)) carpeta = util::UtilSistema::CarpetaTemporal();
  carpeta = util::UtilGeneral::CarpetaConBarra(carpeta);
  if (!TerminaEnSeparador(carpeta)) carpeta += QLatin1Char('/');
  return carpeta;
}

QString ArchivoLogErrores() { return CarpetaLogErrores() + kArchivoLogErrores; }

QString TextoMensajeError(const util::ErrorLib& error) {
  return QStringLiteral("Ha ocurrido el Siguiente Error (") + QString::number(error.numero) + QStringLiteral(") ") +
         vb::Trim(error.descripcion);
}

QString TituloMensajeError(const util::ErrorLib& error, const QString& rutina) {
  QString titulo = error.origen;
  if (!rutina.isEmpty()) titulo += QStringLiteral(" - ") + rutina;
  return titulo + QStringLiteral(" Aviso al operador!!! - 2 ");
}

QString PalabraRespuesta(int respuesta) {
  switch (respuesta) {
    case ui::vbRetry:
      return QStringLiteral("Reintentar");
    case ui::vbIgnore:
      return QStringLiteral("Ignorar");
    case ui::vbAbort:
      return QStringLiteral("Abortar");
    case ui::vbCancel:
      return QStringLiteral("Cancelar");
    case ui::vbYes:
      return QStringLiteral("Si");
    case ui::vbNo:
      return QStringLiteral("No");
    default:
      return QString();
  }
}

QString LineaLogErrores(const QDateTime& momento, const QString& rutina, const QString& mensaje, int respuesta) {
  const QString parteRutina = rutina.isEmpty() ? QString() : vb::Trim(QStringLiteral(" - ") + vb::Trim(rutina));
  return momento.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral(" ") +
         momento.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" Rutina: ") + parteRutina +
         QStringLiteral(" Mensaje ") + vb::Trim(mensaje) + QStringLiteral(" Respondio : ") +
         PalabraRespuesta(respuesta);
}

bool AgregaLineaLogErrores(const QString& linea) {
  try {
    return util::AgregaArchivoErrores(ArchivoLogErrores(), vb::ToWindows1252(linea + kCRLF));
  } catch (const std::exception&) {
    // The caller learns from the false result that the line was not written; the error routine goes on.
    return false;
  }
}

// ---- MensajeError --------------------------------------------------------------------------

short MensajeError(const util::ErrorLib& DatosError, int Botones, const QString& Rutina) {
  // The file is opened (and so created) before anything is shown, even for error 0.
  try {
    util::AgregaArchivoErrores(ArchivoLogErrores(), QByteArray());
  } catch (const std::exception&) {
    // The log is opened first only to be sure it exists; a log that cannot be made must not stop the error
    // routine.
  }

  // A database's failure is told in the operator's words; its engine text is for the log.
  const bool deBase = data::EsErrorDeBase(DatosError.numero, DatosError.nativo);
  util::ErrorLib visto = DatosError;
  if (deBase) visto.descripcion = AvisoDeBase(DatosError.numero, DatosError.nativo, DatosError.descripcion).Texto();
  const QString mensaje = TextoMensajeError(visto);
  const QString titulo = TituloMensajeError(DatosError, Rutina);
  if (DatosError.numero == 0) return 0;

  short respuesta = 0;
  try {
    respuesta = static_cast<short>(ui::Operador::Actual().MsgBox(mensaje, Botones, titulo));
  } catch (const std::exception&) {
    // A box that cannot be shown gives no answer (0), which leaves the caller's routine; the
    // error is still written to the log below, so that it is not lost with the box.
    respuesta = 0;
  }
  try {
    const QString anotado =
        deBase ? mensaje + QStringLiteral(" Detalle: ") + data::DetalleErrorBase(DatosError.nativo, DatosError.descripcion)
               : mensaje;
    AgregaLineaLogErrores(LineaLogErrores(vb::Clock::Actual().Now(), Rutina, anotado, respuesta));
  } catch (const std::exception&) {
    // A log that cannot be written must not stop the error routine: the answer still counts.
  }
  return respuesta;
}

void AnotaFalloGrabacion(const QString& ocurrido, int nativo, const QString& descripcion) {
  try {
    AgregaLineaLogErrores(LineaLogErrores(vb::Clock::Actual().Now(), QStringLiteral("ActualizarDatos"),
                                          ocurrido + QStringLiteral(". Detalle: ") + data::DetalleErrorBase(nativo, descripcion),
                                          ui::vbOK));
  } catch (const std::exception&) {
    // A log that cannot be written loses its line; the operator is told all the same.
  }
}

// ---- AvisoFalloGrabacion ---------------------------------------------------------------------

void AvisoFalloGrabacion(const QString& mensaje, int nativo, const QString& descripcion, const QString& titulo) {
  QString texto = mensaje;
  if (!vb::Trim(descripcion).isEmpty()) {
    const data::AvisoError aviso = AvisoDeBase(0, nativo, descripcion);
    // What the save wrote after the engine's text stays (the authorisation obtained...).
    const qsizetype donde = mensaje.indexOf(descripcion);
    const QString resto = donde < 0 ? QString() : mensaje.mid(donde + descripcion.size());
    texto = aviso.ocurrido + QStringLiteral(": no se guardo nada del comprobante.") + kCRLF + aviso.accion +
            QStringLiteral(" El comprobante sigue en pantalla para grabarlo de nuevo.") + resto;
    AnotaFalloGrabacion(aviso.ocurrido, nativo, descripcion);
  }
  ui::Operador::Actual().MsgBox(texto, ui::vbCritical, titulo);
}

// ---- MensajeErrorGrabacion -------------------------------------------------------------------

short MensajeErrorGrabacion(const util::ErrorLib& DatosError, const QString& Campo) {
  ui::Operador& operador = ui::Operador::Actual();
  const int estilo = ui::vbCritical + ui::vbOKOnly;
  if (DatosError.numero == 3421) {
    operador.MsgBox(TextoConversion() + Campo, estilo, QStringLiteral("Error en conversion de datos"));
    return 0;
  }
  ado::Errors& errores = Estado().DbDllPrincipal().gCnn.Errors();
  if (errores.Count() > 0) {
    const ado::Error primero = errores.Item(0);
    const QString descripcion = QStringLiteral("Descripcion del Error: ") + QString::number(primero.NativeError()) +
                                QStringLiteral(" - ") + primero.Description();
    switch (primero.NativeError()) {
      case 1010:
        operador.MsgBox(TextoConversion() + Campo, estilo, QStringLiteral("Error en conversion de datos "));
        errores.Clear();
        return 0;
      case ado::native::kNullNotAllowed:
        operador.MsgBox(descripcion, estilo, QStringLiteral("Error en conversion de datos - NULOS NO PERMITIDO"));
        errores.Clear();
        return 0;
      case ado::native::kDuplicateKey:
        operador.MsgBox(descripcion + kCRLF + kCRLF +
                            QStringLiteral("La grabacion se ha cancelado... Cambie el campo principal e intente "
                                           "grabar nuevamente"),
                        estilo, QStringLiteral("Clave Duplicada"));
        errores.Clear();
        return 0;
      default:
        break;
    }
  }
  const short r = MensajeError(DatosError, ui::kBotonesError, QStringLiteral("Actualizar Datos"));
  if (r == ui::vbRetry || r == ui::vbIgnore || r == ui::vbAbort) return r;
  return 0;
}

// ---- RegistraErrorBase -----------------------------------------------------------------------

void RegistraErrorBase(const QString& SentenciaSQL, const QString& Proceso, int NumeroError,
                       const QString& Descripcion) {
  try {
    session::EstadoModGlobal& estado = Estado();
    data::DB_Dll& db = estado.DbDllPrincipal();
    const data::SinMensajesDb silencio(db);
    const QString proceso = Proceso.isEmpty() ? estado.NombreEjecutable : Proceso;
    QString sql = QStringLiteral("select  top 1 * from AUX_ERR  with(nolock) ");
    ado::Recordset rs;
    db.AbrirRecordset(sql, rs, nullptr, ado::adOpenDynamic, ado::adLockOptimistic, -1, true);
    if (rs.State() != ado::adStateOpen) return;
    try {
      rs.AddNew();
      rs.Fields(QStringLiteral("Proceso")).SetValue(vb::Variant(proceso));
      rs.Fields(QStringLiteral("fecha")).SetValue(vb::Variant(vb::Clock::Actual().Now().toString(
          QStringLiteral("dd/MM/yy HH:mm"))));
      rs.Fields(QStringLiteral("Error")).SetValue(vb::Variant(static_cast<std::int32_t>(NumeroError)));
      rs.Fields(QStringLiteral("Descripcion")).SetValue(vb::Variant(util::UtilGeneral::CortaTexto(Descripcion, 250)));
      rs.Fields(QStringLiteral("sql")).SetValue(vb::Variant(SentenciaSQL));
      rs.Fields(QStringLiteral("PC")).SetValue(vb::Variant(util::UtilSistema::NombrePC()));
      rs.Fields(QStringLiteral("Usuario")).SetValue(vb::Variant(estado.UsuarioActual));
      rs.Update();
    } catch (const std::exception&) {
      // The row could not be written: given up, so that the recordset closes clean; the error record shows
      // nothing.
      try {
        rs.CancelUpdate();
      } catch (const std::exception&) {
        // Best effort: the edit may already be gone with the failed update.
      }
    }
    db.CierraRecordset(rs);
  } catch (const std::exception&) {
    // The error record is written by the error handling itself: a failure here must never raise, show or
    // loop.
  }
}

// ---- the error contract ----------------------------------------------------------------------

data::Manejador ManejadorError(const QString& rutina, int botones) {
  return [rutina, botones](const data::ErrorCapturado& error, int) {
    return data::TrasDeRespuesta(MensajeError(error.Lib(), botones, rutina));
  };
}

data::FinPasos CorrerRutina(const QString& rutina, const std::vector<data::Paso>& pasos, int botones) {
  return data::CorrerPasos(pasos, ManejadorError(rutina, botones));
}

}  // namespace ModGlobal
