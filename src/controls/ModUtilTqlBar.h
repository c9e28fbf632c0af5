#pragma once
// ModUtilTqlBar: what the side button bar asks of its surroundings: who works where (the user,
// the database, a value of the session's parameter string), the folders it looks in and the keys
// of the suite's INI file KV000pr.INI that give it its caption font and its colour style.
// Nothing here reports an error: a missing file, section or key gives the default.
#include <QString>

namespace ModUtilTqlBar {

inline const QString kArchivoIni = QStringLiteral("kv000pr.ini");

// The trimmed folder with "\" appended unless it ends in "/" or "\"; empty stays empty.
QString CarpetaConBarra(const QString& carpeta);
// The operating-system account (the environment's USERNAME), trimmed; "DEFAULT" when empty.
QString NombreUsuario();
// "@dbname" of the parameter string (else "@DbName"), else the first non-empty of the
// environment variables QRV_DBNAME, GDBNAME, DBNAME; else "DEFAULT".
QString NombreBaseDatos();
// The value of a parameter in the parameter string the session received (command line,
// environment or standard input): the text after "name=" up to ";", trimmed, without
// surrounding double quotes. Empty when absent.
QString ParametroLineaComandos(const QString& nombre);
// The same reading on a given parameter text.
QString ParametroDeTexto(const QString& texto, const QString& nombre);
// A file name without a folder lies where the program keeps its INI files (the workstation's
// configuration folder); any other name is taken as it is; empty stays empty.
QString RutaCompleta(const QString& archivo);
// A key of an INI file, or the default when it is missing or empty.
QString LeeIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& predeterminado);
// The style number 0-99 of a section's key "Styles", or -1.
int EstiloSeccion(const QString& archivo, const QString& seccion);
// The first section whose name ends in "STYLES" (any case), or empty.
QString PrimeraSeccionEstilos(const QString& archivo);
// The section holding the style of this user, workstation and database.
QString SeccionEstilos(const QString& archivo, const QString& usuario, const QString& baseDatos);
// The bar style 1-5 of a user and a database (either may be empty).
int EstiloBarraUsuario(const QString& usuario, const QString& baseDatos);
// Stored style 0-4 as bar style 1-5; anything else 2.
int EstiloDesdeNumero(int numero);
// A text read as a leading number rounded half to even (0 when it starts with none); values
// beyond a 16-bit integer give -1 (not valid).
int NumeroEstilo(const QString& texto);

}  // namespace ModUtilTqlBar
