#pragma once
// The program's error reporting: the common error dialog and its log TQERR.LOG (MensajeError),
// the save-error explainer (MensajeErrorGrabacion), the save-error table AUX_ERR
// (RegistraErrorBase), and the error contract every routine follows: a routine is a list of
// steps; a failing step goes to MensajeError under the routine's name and the operator's answer
// decides: Retry runs the step again, Ignore goes on with the next one, anything else leaves.
#include <QDateTime>
#include <QString>
#include <vector>

#include "data/Pasos.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/ArchivoErrores.h"
#include "platform/util/Dialogos.h"

namespace ModGlobal {

// The log's file name.
inline const QString& kArchivoLogErrores = util::kArchivoErrores;

// Shows the error (number, description, source) in a message box of style Botones, titled with
// the source and the routine, appends one line with the question and the answer to TQERR.LOG in
// the temporary folder, and returns the answer (4 Retry, 5 Ignore, 3 Abort...). An error number
// 0 shows nothing, writes nothing and gives 0. A database's failure (data::EsErrorDeBase) is
// shown in the operator's words (data::AvisoErrorBase); its engine text goes to the log line
// only. Never raises.
short MensajeError(const util::ErrorLib& DatosError, int Botones = ui::kBotonesError,
                   const QString& Rutina = QString());

// The operator told that the database refused or lost the save of the voucher (native number
// `nativo`, engine text `descripcion`): a box of the critical icon, titled `titulo`, saying in
// the operator's words what happened, that nothing of the voucher was kept and what to do.
// `mensaje` is the save's own text of the failure: what it holds up to the engine's text gives
// way to those words, what follows it (the authorisation obtained, say) is kept; a text without
// an engine's text is shown as it is. The engine's text goes to TQERR.LOG, on one line.
void AvisoFalloGrabacion(const QString& mensaje, int nativo, const QString& descripcion, const QString& titulo);
// The line of TQERR.LOG for a failed save: what happened (`ocurrido`, the operator's words) and
// the engine's text of native number `nativo`, on one line. A log that cannot be written loses it.
void AnotaFalloGrabacion(const QString& ocurrido, int nativo, const QString& descripcion);

// Explains the usual causes of a failed save of the field Campo (data conversion, null not
// allowed, duplicate key) from the error and the main connection's provider errors; anything else
// goes to MensajeError under "Actualizar Datos". 0 after an explanation; otherwise the answer
// when it is 4, 5 or 3, else 0.
short MensajeErrorGrabacion(const util::ErrorLib& DatosError, const QString& Campo);

// One row in AUX_ERR: the script (or the key of a plain event), the process (empty: the
// executable's name), the provider's native number (0 for an event) and its text. Every failure
// is ignored.
void RegistraErrorBase(const QString& SentenciaSQL, const QString& Proceso, int NumeroError,
                       const QString& Descripcion);

// --- Pieces of the dialog and the log, for the routines that write the same layout ------------

// The folder of the log: TEMP trimmed, else the library's temporary folder, with one trailing
// separator. A TEMP that other accounts may write (util::CarpetaCompartida: a shared /tmp) is
// not used: the library's temporary folder, owner-only in the workstation's data folder, takes
// its place.
QString CarpetaLogErrores();
// CarpetaLogErrores() + "TQERR.LOG".
QString ArchivoLogErrores();
// "Ha ocurrido el Siguiente Error (" + number + ") " + description trimmed.
QString TextoMensajeError(const util::ErrorLib& error);
// Source + (" - " + routine when given) + " Aviso al operador!!! - 2 ".
QString TituloMensajeError(const util::ErrorLib& error, const QString& rutina);
// The word of an answer in the log ("Reintentar", "Ignorar", "Abortar", "Cancelar", "Si", "No";
// "" for any other).
QString PalabraRespuesta(int respuesta);
// One line of the log, without its line end: "mm-dd-yyyy hh:mm:ss Rutina: - R Mensaje M
// Respondio : W".
QString LineaLogErrores(const QDateTime& momento, const QString& rutina, const QString& mensaje, int respuesta);
// Appends the line and CR LF to the log in the workstation's code page, through the one writer
// of the file (util::AgregaArchivoErrores); false when it could not be written (nothing is
// reported).
bool AgregaLineaLogErrores(const QString& linea);

// --- The error contract ------------------------------------------------------------------------

// The handler of a routine named `rutina`: the failure goes to MensajeError with `botones`;
// Retry (4) runs the step again, Ignore (5) goes on with the next step, any other answer leaves.
data::Manejador ManejadorError(const QString& rutina, int botones = ui::kBotonesError);

// Runs the steps of a routine under that handler. No failure escapes.
data::FinPasos CorrerRutina(const QString& rutina, const std::vector<data::Paso>& pasos,
                            int botones = ui::kBotonesError);

}  // namespace ModGlobal
