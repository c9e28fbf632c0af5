#pragma once
// The desktop shortcut of the connection dialog ("Crear Acceso Directo"): a desktop entry file
// (freedesktop.org Desktop Entry) in the desktop folder that starts the program on the database
// shown in the dialog.
//
// The program gets one argument, the suite's parameter string
//   " ; @server=<server>; @dbname=<database>; @usuario=<user>; @Password=; @ParametroAdicional=; "
//   + the suite's fixed token + " ; @UsuarioLogeado = ; @Caja=;"
// No password is ever written into the shortcut. The Exec line names the program and that
// argument quoted by the Desktop Entry rules (no shell is involved: the desktop splits the line
// into the program and its arguments itself).
#include <QString>
#include <QStringList>

#include "platform/ui/Operador.h"

namespace data::acceso {

// The suite's fixed command-line token, a bare item of the parameter string.
inline const QString kFichaSuite = QStringLiteral("QXTQL");

// The parameter string of a shortcut. Raises vb::VbError 5 when a value holds ";", "=" or "@",
// which would add or change items of the string.
QString ParametrosAccesoDirecto(const QString& servidor, const QString& base, const QString& usuario);

// Desktop Entry texts.
// A string value with its escapes (\\ \n \t \r, and \s for a leading blank).
QString ValorDesktop(const QString& texto);
// One argument of an Exec line, before the string escapes: as it is, or in double quotes with
// " ` $ \ escaped when it is empty or holds a reserved character; "%" doubled.
QString ArgumentoExec(const QString& argumento);
// The Exec value (string escapes applied) of a program and its arguments. Raises vb::VbError 5
// when the program's path holds "=", which the rules do not allow.
QString LineaExec(const QString& programa, const QStringList& argumentos);
// The whole file.
QString ContenidoAccesoDirecto(const QString& nombre, const QString& programa, const QStringList& argumentos,
                               const QString& icono);

// Where and what the shortcut starts.
struct DestinoAccesoDirecto {
  QString carpetaEscritorio;  // "" = the desktop folder of the account (QStandardPaths)
  QString titulo;             // the program's title; "" = the executable's name
  QString programa;           // the executable; "" = the running program
};

QString CarpetaEscritorioPredeterminada();
// The shortcut's path: desktop folder, the title trimmed (else the executable's name; "/" is
// not kept in a file name), ".desktop".
QString RutaAccesoDirecto(const DestinoAccesoDirecto& destino);

enum class ResultadoAccesoDirecto { Creado, YaExiste, Fallido };

// CmdLineaComando: creates the shortcut and tells the operator:
//  - an existing file at the path: "El acceso directo ya existe." (information icon, title
//    "Acceso Directo"), and the file is left alone;
//  - created: "Acceso directo creado correctamente en el escritorio." (same icon and title);
//  - a failure: "Se ha producido un error: " + what failed (critical icon, title "Error"), and
//    nothing further is done.
ResultadoAccesoDirecto CreaAccesoDirecto(const DestinoAccesoDirecto& destino, const QString& servidor,
                                         const QString& base, const QString& usuario, ui::Operador& operador);

}  // namespace data::acceso
