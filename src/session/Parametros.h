#pragma once
// The caller parameter string ParametrosLlamada and the workstation's sections of the suite's INI
// file "KV000pr.INI".
//
// A parameter string is made of items "key = value;" in any order, with anything between them:
//   " ; @server=SRV01; @dbname=GESTION; @usuario=ana; @Password=; @ParametroAdicional=; QXTQL ;
//    @UsuarioLogeado = ana; @Caja=2;"
// Keys are found anywhere, without regard to case (first occurrence); a value runs to the next
// ";", loses every "=" and its blanks at both ends. The server item may carry the engine of the
// two engines added beside SQL Server as a label: "SQLITE/" (the database item is then the file)
// or "POSTGRESQL/host:port".
//
// Where the program takes its parameter string from (ParametrosDelPrograma): standard input when
// an argument is "-" or "--parametros-stdin"; else the environment variable QX_PARAMETROS; else
// its command-line arguments joined by blanks. A password never travels on a command line: a
// command line with a non-empty "@Password" item is refused by the start-up.
#include <QIODevice>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "session/ModGlobal.h"

namespace ModGlobal {

inline const QString kArchivoIni = QStringLiteral("KV000pr.INI");
inline const QString kVariableParametros = QStringLiteral("QX_PARAMETROS");
inline const QString kArgumentoEntrada = QStringLiteral("-");
inline const QString kArgumentoEntradaLargo = QStringLiteral("--parametros-stdin");

// One item of a parameter string.
struct ItemParametro {
  bool presente = false;   // the key occurs
  bool terminado = false;  // a ";" follows it
  QString valor;           // "=" removed, blanks trimmed; "" when no ";" follows (but see LeeItem)
};

// The item of `Clave` ("@Caja"). A key found without a ";" after it gives an empty value, except
// "@ParametroAdicional", which then takes the text of at most 19 characters after its name.
ItemParametro LeeItem(const QString& Parametros, const QString& Clave);

// What a reading gives besides the session values it sets.
struct ParametrosLeidos {
  QString Servidor;
  QString BaseDatos;
  QString Usuario;
  QString Password;
  bool HayPassword = false;  // the "@Password" item is present
};

// Reads the items (in the order "@ParametroAdicional", "@Server", "@DbName", "@Usuario",
// "@UsuarioLogeado", "@Password", "@Caja") and sets gParametroAdicional, UsuarioActual ("@Usuario
// Logeado", else "@Usuario"), ClaveUsuario (the "@Password" value as given, when present) and
// CajaActual ("1" when absent; unchanged when its item has no ";").
ParametrosLeidos LeeParametrosLlamada(const QString& Parametros);

// The parameter text of a start-up: the caller's string, else the program's own (Estado().
// LineaComando); when that is blank and UltimoValor, the string of the workstation's last
// connection (ParametrosDesdeIni).
QString TextoParametros(bool UltimoValor, const QString& ParametrosLlamada);

// "@server=S; @dbname= D; @usuario= U; @Password= P; @ParametroAdicional=; @Caja=1;" + the
// suite's token, from the workstation's "BaseDeDatos" section ("|" removed from each value).
QString ParametrosDesdeIni();

// Workstation name and user, upper case, "|" between, trimmed, at most 50 characters.
QString ArmaClavePCUsuario(const QString& nombrePC, const QString& usuario);
// The section of the last connection: both names upper case, "|" between, then "BaseDeDatos".
QString SeccionBaseDeDatos(const QString& nombrePC, const QString& usuario);
// ClavePCUsuario and EstiloBarras of this workstation ("FlatToolbars", default 1).
void FijaValoresPuesto();

// --- The program's own parameters ---------------------------------------------------------------

struct ParametrosPrograma {
  QString texto;
  session::OrigenParametros origen = session::OrigenParametros::Ninguno;
};

// The parameter string of this run from the arguments (without the program's name), the
// environment and standard input (read only when asked for by "-" or "--parametros-stdin"; its
// line ends are dropped, and the other arguments are then not read; its bytes are UTF-8 when they
// are valid UTF-8, else Windows-1252, the code page of the suite's callers).
ParametrosPrograma ParametrosDelPrograma(const QStringList& argumentos, const QProcessEnvironment& entorno,
                                         QIODevice* entrada);

// Whether the string carries a password (a "@Password" item with a value).
bool TieneClave(const QString& Parametros);
// What the operator is told when a password comes on the command line.
QString MensajeClaveEnLineaComando();

}  // namespace ModGlobal
