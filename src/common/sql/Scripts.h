#pragma once
// Transaction scripts: a statement list sent to the main connection as one batch inside a
// transaction ("BEGIN TRANSACTION " CR CR, then CR + statement for each, then CR), ended by a
// separate COMMIT or ROLLBACK. Failure is read from the connection's provider error list.
//
// A batch that failed is always rolled back, whatever happens after it (the operator leaving
// through the error box included), and is never committed: a COMMIT that the connection refuses
// counts as a failure of the script too. So a later CommitPendiente finds nothing of it open.
#include <QString>
#include <QStringList>

namespace ModGlobal {

// Runs the non-blank elements of the list as one script. Fallido tells whether the whole batch
// was rolled back; NroError is the native number of the first provider error (0 after a
// commit); Script receives the batch as built; TextoError what the operator was shown (or, in
// the quiet cases, the first description). A list without statements sends nothing and leaves
// NroError, Script and TextoError as they were.
void GActualizarDatoScript(const QStringList& Sentencias, bool& Fallido, long& NroError,
                           bool SilencioDuplicado, bool SilencioRestriccion, QString& Script, QString& TextoError,
                           bool MostrarMensaje = true);
// The common call: both quiet flags off, the message shown.
void GActualizarDatoScript(const QStringList& Sentencias, bool& Fallido, long& NroError);

// Runs one ready script body the same way; the message box of a failure is always shown.
void gActualizarDatosScript2(const QString& Cuerpo, bool& Fallido, long& NroError);

// Commits the transaction levels still open on the main connection (SELECT @@TRANCOUNT times
// "COMMIT TRANSACTION"); a refused commit is shown. Never raises.
void CommitPendiente();

// The script text of a list of statements (empty when none remains).
QString ArmaScript(const QStringList& Sentencias);

}  // namespace ModGlobal
