#include "data/PistasConexion.h"
#include "platform/ado/NativeErrors.h"

#include <QDir>
#include <QFileInfo>

#include "data/CadenaConexion.h"
#include "data/acceso/Plataforma.h"
#include "platform/ado/Errors.h"

namespace data {

namespace {

// SQL Server's native numbers the drivers map a refused opening onto.
constexpr int kNativoLoginRechazado = ado::native::kLoginFailed;
constexpr int kNativoBaseDesconocida = ado::native::kDatabaseUnavailable;

QStringList Numeradas(const QStringList& lineas) {
  QStringList r;
  for (int i = 0; i < lineas.size(); ++i) r << QString::number(i + 1) + QStringLiteral(". ") + lineas[i];
  return r;
}

QStringList PistasSqlServer(const IntentoConexion& i) {
  return {QStringLiteral("Verifique el Usuario, contrasena y base de datos"),
          QStringLiteral("Verifique el nombre del servidor, quizas necesite agregarle el nombre de la instancia, "
                         "por ejemplo : ") +
              i.servidor + QStringLiteral("\\QUIVTQL"),
          QStringLiteral("Verifique si el inicio de sesion para el usuario ") + i.usuario + QStringLiteral(" existe")};
}

QStringList PistasSqlite(const IntentoConexion& i) {
  const QString archivo = i.base.trimmed();
  if (archivo.isEmpty()) {
    return {QStringLiteral("No se indico el archivo de la base de datos SQLite"),
            QStringLiteral("Escriba su ruta completa en Base de datos, o eligalo con el boton ... a su lado"),
            QStringLiteral("Verifique que su usuario tenga permiso de lectura y escritura en la carpeta del "
                           "archivo")};
  }
  const QFileInfo info(archivo);
  const QString carpeta = QDir::toNativeSeparators(info.absolutePath());
  const QString ruta = QDir::toNativeSeparators(info.absoluteFilePath());
  if (!info.exists()) {
    return {QStringLiteral("El archivo de la base de datos no existe: ") + ruta,
            QStringLiteral("Verifique la ruta escrita en Base de datos, o elija el archivo con el boton ... a su lado"),
            QStringLiteral("Verifique que la carpeta ") + carpeta +
                QStringLiteral(" exista y que su usuario tenga permiso para entrar en ella")};
  }
  if (info.isDir()) {
    return {QStringLiteral("La ruta indicada es una carpeta, no un archivo de base de datos: ") + ruta,
            QStringLiteral("Agregue a la ruta el nombre del archivo (por ejemplo empresa.sqlite)"),
            QStringLiteral("Verifique que su usuario tenga permiso de lectura y escritura en la carpeta ") + ruta};
  }
  return {QStringLiteral("El archivo existe pero no se pudo abrir como base de datos SQLite: ") + ruta,
          QStringLiteral("Verifique que su usuario tenga permiso de lectura y escritura sobre el archivo, que sea una "
                         "base de datos del sistema y que ningun otro programa lo tenga bloqueado"),
          QStringLiteral("Verifique que su usuario tenga permiso de escritura en la carpeta ") + carpeta +
              QStringLiteral(": SQLite crea alli sus archivos de trabajo (-wal, -shm)")};
}

QStringList PistasPostgres(const IntentoConexion& i, const ado::Error& error) {
  const acceso::ServidorYPuerto sp = acceso::SeparaPuerto(kPlataformaPostgres, i.servidor);
  const QString host = sp.servidor.trimmed().isEmpty() ? QStringLiteral("(sin nombre)") : sp.servidor.trimmed();
  const QString puerto = sp.puerto.isEmpty() ? acceso::PuertoPredeterminado(kPlataformaPostgres) : sp.puerto;
  const QString servidor = QStringLiteral("servidor PostgreSQL ") + host + QStringLiteral(" (puerto ") + puerto +
                           QStringLiteral(")");
  switch (error.NativeError()) {
    case kNativoLoginRechazado:
      return {QStringLiteral("El ") + servidor + QStringLiteral(" rechazo el inicio de sesion del rol ") + i.usuario,
              QStringLiteral("Verifique que el rol ") + i.usuario +
                  QStringLiteral(" exista, pueda iniciar sesion (LOGIN) y que su contrasena sea la clave de la "
                                 "instalacion"),
              QStringLiteral("Verifique que pg_hba.conf del servidor admita al rol ") + i.usuario +
                  QStringLiteral(" en la base ") + i.base + QStringLiteral(" desde este equipo")};
    case kNativoBaseDesconocida:
      return {QStringLiteral("La base de datos ") + i.base + QStringLiteral(" no existe en el ") + servidor,
              QStringLiteral("Verifique el nombre de la base de datos, o creela con qx_schema create"),
              QStringLiteral("Verifique que el rol ") + i.usuario +
                  QStringLiteral(" tenga permiso para conectarse (CONNECT) a la base ") + i.base};
    default:
      return {QStringLiteral("No se pudo llegar al ") + servidor,
              QStringLiteral("Verifique el nombre del servidor y el puerto (casilla Puerto; PostgreSQL usa 5432 si no "
                             "se indica otro)"),
              QStringLiteral("Verifique que el servidor este en marcha, que acepte conexiones por la red "
                             "(listen_addresses) y que ningun cortafuegos bloquee el puerto ") +
                  puerto};
  }
}

}  // namespace

QStringList PistasFalloConexion(const IntentoConexion& intento, const ado::Error& error) {
  if (EsProveedorSqlite(intento.proveedor)) return Numeradas(PistasSqlite(intento));
  if (EsProveedorPostgres(intento.proveedor)) return Numeradas(PistasPostgres(intento, error));
  return Numeradas(PistasSqlServer(intento));
}

}  // namespace data
