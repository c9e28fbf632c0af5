#pragma once
// Workstation services of the utility library, over platform/shell (folders, names, the shell)
// and platform/vb (INI files, regional settings).
#include <QString>

namespace util {

// The workstation's network name and the operating-system user running the program, as the
// system reports them (no trimming, no change of case).
QString NombrePC();
QString UsuarioWindows();

// Folders, each ending in the path separator "/" (see platform/shell/Folders.h).
QString CarpetaTemporal();
QString CarpetaPrograma();
QString CarpetaDatos();
QString CarpetaConfiguracion();

// The decimal separator of the workstation's regional settings ("," under es-AR).
QString SeparadorDecimal();

// Where an INI file lives: a name without folder ("KV000pr.INI", "V_MV_PESAJE_VENTAS") in the
// per-workstation configuration folder; an absolute path as it is; a relative path with folders
// below the configuration folder. "\" is read as a separator.
QString RutaIni(const QString& archivo);
// The stored text of a key, or `predeterminado` when the file, the section or the key is absent
// (sections and keys without regard to case).
QString LeeIni(const QString& archivo, const QString& seccion, const QString& clave,
               const QString& predeterminado = QString());
// Writes a key (the section is added when missing; the file's other lines stay as they are).
// Raises a vb::VbError when the file cannot be written.
void GrabaIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor);

// The shell's "open this": a document, folder, program or web address (platform/shell
// ShellExecute). `ventana` and `mostrar` (the owner window and the window-show code) are accepted
// and not used. Returns the shell's code: above 32 when done, 2 when the file does not exist, 31
// when it could not be carried out.
int EjecutaShell(long long ventana, const QString& operacion, const QString& archivo, const QString& parametros,
                 const QString& carpeta, int mostrar);

}  // namespace util
