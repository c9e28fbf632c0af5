#pragma once
// The suite's web module, QuivCore, opened in an app-mode browser window with the operator
// already signed in: the program asks the module's server for a one-time ticket (the database it
// works on, the database login and the system user's credentials) and opens the module's
// ticket-consuming page with it. When the module is served by the suite's central service the
// request also names this customer's database there (the base id, QUIVCORE_IDBASE), which the
// central service resolves or the operator gives.
//
// The credentials are posted only to an https address or to one of this workstation (127.0.0.1,
// ::1, localhost); any other address is refused before anything is sent. No password and no
// ticket goes into a message or a log.
//
// The paths of the module and of the central service, the central host name and the support
// telephone number are installation settings (session/Instalacion.h).
#include <QString>

namespace net {
struct RespuestaHttp;
}

namespace ModGlobal {

// The line break of the module's messages.
inline const QString kSaltoQuivCore = QStringLiteral("\r\n");

// Percent-encoding of a form value: digits, letters and "-._~" stay; the blank is "%20"; every
// other UTF-16 unit is written as the UTF-8 bytes of that unit alone (a surrogate half too).
QString CodificaUrl(const QString& Texto);
// The address after "--app=" (case ignored): up to the closing quote when quoted, else up to the
// first blank; empty when there is none.
QString UrlDeComando(const QString& Comando);
// "scheme://host[:port]" of an address; empty without "://".
QString UrlBase(const QString& Url);
// The path after the base, without one leading "/", its query and its fragment.
QString RutaModulo(const QString& Url);
// Whether the address is the central service's (holds its host name, case ignored).
bool EsServicioCentral(const QString& Url);
// Whether credentials may be posted to the base address: https, or http to this workstation.
bool DireccionSegura(const QString& Base);
// The candidate bases of a status-300 reply, one "  Id <id> = <name>" entry a line.
QString ListaBasesCandidatas(const QString& Respuesta);
// The message of a failed ticket request (status, hint by status, the reply when not blank).
QString PistaErrorTicket(long Estado, const QString& UrlLlamada, const QString& UrlBaseModulo, const QString& Modulo,
                         const QString& Servidor, const QString& BaseDatos, const QString& UsuarioSistema,
                         const QString& Respuesta);

// Stores the base id (QUIVCORE_IDBASE, group DATOS) with the main connection; false, after its
// message, when that failed.
bool GuardaIdBase(const QString& IdBase);
// Asks the operator for the base id; true (the id stored and returned) for a positive number.
bool PideIdBase(QString& IdBase);
// Asks the central service for the base id of this installation's licence; true when it gave a
// positive number, which is then stored.
bool ResuelveIdBase(const QString& Base, QString& IdBase);
// The resolution request: true for a 2xx reply with a body (IdTexto); a 300 reply sets
// Multiples and gives the candidate list.
bool ConsultaIdBase(const QString& Base, const QString& Licencia, const QString& BaseDatos, const QString& Usuario,
                    const QString& Clave, QString& IdTexto, bool& Multiples, QString& Candidatas);

// What the ticket request and the page need.
struct DatosModuloWeb {
  QString base, modulo, servidor, baseDatos, usuarioSql, claveSql, usuarioSistema, claveSistema, nombreSesion, idBase;
};
// The ticket request: the ticket, or "" with Mensaje set (FaltaIdBase on a 428 reply).
QString PideTicket(const DatosModuloWeb& Datos, bool& FaltaIdBase, QString& Mensaje);
// Requests the ticket and opens the page; true when the browser window was started.
bool AbreModuloWeb(DatosModuloWeb Datos, bool& FaltaIdBase, QString& Mensaje);
// Starts the app-mode browser on the address; the shell's code (above 32: started).
int AbreEdgeApp(const QString& Direccion);

// The launcher's entry for an Edge command: false when the command is not a web-module command
// (no "--app=" address carrying "directo=1"); true once it was dealt with, whether the module
// opened or a failure was reported (with MostrarErrores, in a box titled "QuivCore").
bool AbreQuivCore(const QString& Comando, bool MostrarErrores);

}  // namespace ModGlobal
