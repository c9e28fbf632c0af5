#pragma once
// The start of the session: VerificaConexion takes the parameters, opens the main database, the
// statistics database, prepares the lookup engine and the configuration preload, checks the user
// (with three attempts in the connection dialog) and records the access. It returns only with an
// open connection and a checked user; every other outcome ends the program through the
// termination hook (ui::TerminarPrograma).
#include <QString>

namespace ModGlobal {

// Exit codes of the ends of the start-up.
inline constexpr int kFinSinConexion = 1;     // the main database did not open / the dialog was cancelled
inline constexpr int kFinUsuarioInvalido = 3;  // three failed logins
inline constexpr int kFinClaveEnLinea = 4;    // a password on the command line
inline constexpr int kFinFalla = 5;           // an unexpected failure
inline constexpr int kFinSinAcceso = 6;       // the access row could not be written (file in use...)

// UltimoValor: without parameters, use the workstation's last connection (INI file).
// ParametrosLlamada: the caller's parameter string; empty: the program's own (Estado().
// LineaComando). ConnString: handed to DB_Dll.OpenServerADODB (filled for an Oracle server).
// lCursor: the cursor location for DB_Dll. True when it returned normally; false only when it
// ended the program through a termination hook that returns (tests).
bool VerificaConexion(bool UltimoValor, const QString& ParametrosLlamada, QString& ConnString, int lCursor);

// The library's error-log file: the program folder's TQERR.LOG when it can be written there
// (util::AgregaArchivoErrores: a folder of this account alone, nothing planted under its name),
// else the common log's (CarpetaLogErrores).
void ConfiguraArchivoErrores();

// The server address of a server item: the text after the first "/", up to the first ":".
QString ObtieneIP(const QString& Servidor);

// The messages of the start-up.
// The box of a company database without one of the tables the start-up needs.
QString MensajeFaltaTabla(const QString& tabla, const QString& base);
QString MensajeUsuarioIncorrecto();   // "El usuario o clave en la base de datos es incorrecto!" ...
QString MensajeDemasiadosIntentos();  // "Demasiados intentos para iniciar sesion!" ...

}  // namespace ModGlobal
