#pragma once
// The launcher of the suite's sibling programs (ModGlobal.MenuExes). A sibling program receives
// the caller-parameter text (server, database, user, password, additional parameter, cash box) on
// its standard input, with the single argument "-", the way this program reads its own: a
// password never goes on a command line, where any account of the workstation can read it, nor
// into a log.
#include <QString>
#include <cstdint>

namespace lookup {

// The names of the sibling programs the list lookup starts (the installation's file names).
inline const QString kProgramaTablasGenerales = QStringLiteral("QX_TABLAS");
inline const QString kProgramaCuentas = QStringLiteral("QX_CUENTAS");
inline const QString kProgramaTecnicos = QStringLiteral("QX_TECNICOS");
inline const QString kProgramaVendedores = QStringLiteral("QX_VENDEDORES");
inline const QString kProgramaArticulos = QStringLiteral("QX_ARTICULOS");
inline const QString kProgramaConsultas = QStringLiteral("QX_CONSULTAS");

}  // namespace lookup

namespace ModGlobal {

// The argument a sibling program gets in place of its parameter text: "read it from standard
// input".
inline const QString kArgumentoEntradaEstandar = QStringLiteral("-");

// Starts `Programa` (a path, or a name looked up as the system does) without waiting, with the
// argument "-" and `Parametros` (UTF-8) on its standard input. The process id, or 0 when it did
// not start.
std::int64_t IniciaProgramaSuite(const QString& Programa, const QString& Parametros);

// "Opcion no Implementada!", a line break and "Comuniquese con su proveedor de sistemas",
// critical icon, title "Atencion": what the operator is told when a sibling program did not start.
void AvisaProgramaNoIniciado();

// The path of a program of the suite in the program's own folder.
QString ProgramaEnCarpeta(const QString& Nombre);

// The caller-parameter text MenuExes hands to a sibling program: " ; @server=" server,
// "; @dbname=" database (of the main connection), "; @usuario=" UsuarioActual, "; @Password="
// ClaveUsuario, "; @ParametroAdicional=" the additional parameter (only the text after its first
// blank, when it holds one), "; " the suite's token, " ; @UsuarioLogeado = " the user, "; @Caja="
// CajaActual and ";".
QString ParametrosMenuExes(const QString& ParametroAdicional);

// The app-mode browser of the Edge commands: the installation's NavegadorApp (a path, or a name
// looked up on the path), else msedge or microsoft-edge on the path; empty when none is there.
QString RutaEdge();
// Starts the browser with the arguments of an "msedge ..." command (split as a command line);
// whether it started.
bool AbreEdge(const QString& Comando);
// Opens an address with the desktop's browser; an empty address or a refusal is told to the
// operator.
void AbreUrl(const QString& Url);

// Starts another program of the suite, a page of the suite's local web server or the web module.
// The command (after an optional "shell:" prefix, any case):
// - "msedge ..." is offered to the web-module sign-on (AbreQuivCore), else starts the app-mode
//   browser with its arguments ("No se pudo abrir Microsoft Edge." when it cannot);
// - a full path (a backslash, or an absolute path) is started as it is;
// - an address holding "http://localhost:5055/" opens in the browser, "localhost" replaced by the
//   database server's host;
// - any other name is taken from the program's own folder.
// A program gets ParametrosMenuExes on its standard input. Resultado receives the process id, or
// 1 for a page. When nothing could be started the operator is told (AvisaProgramaNoIniciado).
// Errors go to the common error dialog under "MenuExes".
void MenuExes(const QString& Programa, const QString& ParametroAdicional, std::int64_t& Resultado);

}  // namespace ModGlobal
