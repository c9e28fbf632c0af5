#pragma once
// The user check, the access record Control_Acceso and the end of the session.
//
// Users are the rows of TA_USUARIOS of the system codes "kv000pr" and "QUIV". Their passwords are
// stored as salted hashes (platform/util/PasswordHash.h) of the upper-cased text, so a password
// is accepted without regard to letter case. Nobody logs in without a row of their own: the
// database login's password is no user's password.
#include <QString>

namespace ModGlobal {

// The access row's time text: "dd/mm/yy hh:mm" of the workstation's clock.
QString MomentoAcceso();

// Whether the user may work: a row of TA_USUARIOS named Usuario (trimmed), of the systems
// "kv000pr" or "QUIV", whose stored password verifies Password (during the start-up the row it
// read already, data::LeeFilaUsuario). With a row, UsuarioActual becomes Usuario (as given) and DB_Dll.gEsAdmin the
// row's Administrador flag, whatever the outcome. A failure reading the table (a recordset that
// did not open) raises vb::VbError to the caller.
bool UsuarioValido(const QString& Usuario, const QString& Password);

// The administrator flag of a stored Administrador text: a number is yes unless 0; the words for
// true and false; anything else (empty, Null) is no.
bool EsAdministrador(const QString& valor);

// The program name the menu entries carry for a name this program may be installed under.
QString NombreEnMenu(const QString& nombre);

// Finds the user's menu task for the program (Nombre, or the executable's name when empty) and
// writes this session's Control_Acceso row; IdControlAcceso becomes its id (0 when the row could
// not be written). A company file that another program is writing is said at once (the wait is
// short) and the operator may retry (MensajeBaseEnUso, Reintentar/Cancelar); any other failure of
// the row is shown. False when the row was not written: the start-up then opens no session.
bool RegistraIngresoTarea(const QString& Nombre = QString());
// The text of the box that says the company's database is being written by another program.
QString MensajeBaseEnUso(const QString& archivo);

// Fills in the exit time of this session's row; a failure is shown (OK button, no title).
void RegistraEgreso();

// The end of the session when the program closes: a transaction still open on the main
// connection is rolled back and the fact logged (AUX_ERR and TQERR.LOG); the exit time is
// recorded; the progress notice is closed and the connections of the three database-access
// objects are closed (each object is made again on its next use).
void FinalizaAplicacion();

// The text logged for a transaction found open at the end (`niveles` levels).
QString TextoTransaccionAbierta(int niveles);

}  // namespace ModGlobal
