/*
 * Gives the utility library short functions over the shell services and the vb layer. Names and
 * folders are asked of the current services at each call. Reading and writing an INI key both
 * resolve the file through RutaIni, so the same name reaches the same file.
 */
#include "platform/util/Sistema.h"

#include <QDir>

#include "platform/shell/Shell.h"
#include "platform/vb/Error.h"
#include "platform/vb/Ini.h"
#include "platform/vb/Regional.h"

namespace util {

namespace {
// Looked up on each use, so no reference to an earlier instance is kept here.
shell::Services& Servicios() { return shell::Services::Actual(); }
}  // namespace

QString NombrePC() { return Servicios().workstation().HostName(); }

QString UsuarioWindows() { return Servicios().workstation().UserName(); }

QString CarpetaTemporal() { return Servicios().folders().TempFolder(); }

QString CarpetaPrograma() { return Servicios().folders().ProgramFolder(); }

QString CarpetaDatos() { return Servicios().folders().DataFolder(); }

QString CarpetaConfiguracion() { return Servicios().folders().ConfigFolder(); }

QString SeparadorDecimal() { return QString(vb::Regional().decimalSeparator); }

QString RutaIni(const QString& archivo) {
  QString nombre = archivo.trimmed();
  nombre.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (QDir::isAbsolutePath(nombre)) return nombre;
  // Joined without a separator because the configuration folder already ends in "/".
  return CarpetaConfiguracion() + nombre;
}

QString LeeIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& predeterminado) {
  return vb::IniFile(RutaIni(archivo)).Read(seccion, clave, predeterminado);
}

void GrabaIni(const QString& archivo, const QString& seccion, const QString& clave, const QString& valor) {
  const QString ruta = RutaIni(archivo);
  if (!vb::IniFile(ruta).Write(seccion, clave, valor)) {
    // The three texts are filled in by one arg call, so a "%1" inside a section or key is not
    // expanded again.
    vb::Raise(75, QStringLiteral("GrabaIni"), QStringLiteral("No se pudo grabar [%1] %2 en %3").arg(seccion, clave, ruta));
  }
}

int EjecutaShell(long long /*ventana*/, const QString& operacion, const QString& archivo, const QString& parametros,
                 const QString& carpeta, int mostrar) {
  shell::ShellRequest pedido;
  pedido.verb = operacion;
  pedido.file = archivo;
  pedido.parameters = parametros;
  pedido.folder = carpeta;
  pedido.showCommand = mostrar;
  return shell::ShellExecute(pedido, Servicios());
}

}  // namespace util
