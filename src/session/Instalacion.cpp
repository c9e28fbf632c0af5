#include "session/Instalacion.h"

#include <QFile>
#include <QFileInfo>

#include "data/DB_Dll.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Ini.h"
#include "session/ModGlobal.h"

namespace session {

namespace {

const QString kSeccion = QStringLiteral("Instalacion");

struct Clave {
  const char* archivo;
  const char* entorno;
  QString AjustesInstalacion::*destino;
};

const Clave kClaves[] = {
    {"ClaveBaseDatos", "QX_CLAVE_BASE_DATOS", &AjustesInstalacion::ClaveBaseDatos},
    {"BaseEstadistica", "QX_BASE_ESTADISTICA", &AjustesInstalacion::BaseEstadistica},
    {"UsuarioEstadistica", "QX_USUARIO_ESTADISTICA", &AjustesInstalacion::UsuarioEstadistica},
    {"ClaveEstadistica", "QX_CLAVE_ESTADISTICA", &AjustesInstalacion::ClaveEstadistica},
    {"ServidorRemoto", "QX_SERVIDOR_REMOTO", &AjustesInstalacion::ServidorRemoto},
    {"ServidorRemotoAlt", "QX_SERVIDOR_REMOTO_ALT", &AjustesInstalacion::ServidorRemotoAlt},
    {"BaseRemota", "QX_BASE_REMOTA", &AjustesInstalacion::BaseRemota},
    {"ClaveRemota", "QX_CLAVE_REMOTA", &AjustesInstalacion::ClaveRemota},
    {"ClaveAutorizacion", "QX_CLAVE_AUTORIZACION", &AjustesInstalacion::ClaveAutorizacion},
    {"UsuarioPredeterminado", "QX_USUARIO_PREDETERMINADO", &AjustesInstalacion::UsuarioPredeterminado},
    {"ClavePredeterminada", "QX_CLAVE_PREDETERMINADA", &AjustesInstalacion::ClavePredeterminada},
    {"EjecutableCompras", "QX_EJECUTABLE_COMPRAS", &AjustesInstalacion::EjecutableCompras},
    {"SitioAyuda", "QX_SITIO_AYUDA", &AjustesInstalacion::SitioAyuda},
    {"EjecutableInformesDiferidos", "QX_EJECUTABLE_INFORMES_DIFERIDOS", &AjustesInstalacion::EjecutableInformesDiferidos},
    {"EjecutableVisorComprobantes", "QX_EJECUTABLE_VISOR_COMPROBANTES", &AjustesInstalacion::EjecutableVisorComprobantes},
    {"ServicioCentral", "QX_SERVICIO_CENTRAL", &AjustesInstalacion::ServicioCentral},
    {"RutaPadronCentral", "QX_RUTA_PADRON_CENTRAL", &AjustesInstalacion::RutaPadronCentral},
    {"ParametroClienteCentral", "QX_PARAMETRO_CLIENTE_CENTRAL", &AjustesInstalacion::ParametroClienteCentral},
    {"ClienteCentral", "QX_CLIENTE_CENTRAL", &AjustesInstalacion::ClienteCentral},
    {"ClaveApiCentral", "QX_CLAVE_API_CENTRAL", &AjustesInstalacion::ClaveApiCentral},
    {"EjecutableRenumeracion", "QX_EJECUTABLE_RENUMERACION", &AjustesInstalacion::EjecutableRenumeracion},
    {"UsuarioCentral", "QX_USUARIO_CENTRAL", &AjustesInstalacion::UsuarioCentral},
    {"ClaveCentral", "QX_CLAVE_CENTRAL", &AjustesInstalacion::ClaveCentral},
    {"ClaveGrupoEmpresa", "QX_CLAVE_GRUPO_EMPRESA", &AjustesInstalacion::ClaveGrupoEmpresa},
    {"ServidorCorreoGmail", "QX_SERVIDOR_CORREO_GMAIL", &AjustesInstalacion::ServidorCorreoGmail},
    {"ServidorCorreoHotmail", "QX_SERVIDOR_CORREO_HOTMAIL", &AjustesInstalacion::ServidorCorreoHotmail},
    {"CuentaCorreoRespaldo", "QX_CUENTA_CORREO_RESPALDO", &AjustesInstalacion::CuentaCorreoRespaldo},
    {"CuentaCorreoRespaldoAlt", "QX_CUENTA_CORREO_RESPALDO_ALT", &AjustesInstalacion::CuentaCorreoRespaldoAlt},
    {"ServidorCorreoRespaldo", "QX_SERVIDOR_CORREO_RESPALDO", &AjustesInstalacion::ServidorCorreoRespaldo},
    {"ClaveCorreoRespaldo", "QX_CLAVE_CORREO_RESPALDO", &AjustesInstalacion::ClaveCorreoRespaldo},
    {"ArchivoCACorreo", "QX_ARCHIVO_CA_CORREO", &AjustesInstalacion::ArchivoCACorreo},
    {"EjecutableFacturacionAutomatica", "QX_EJECUTABLE_FACTURACION_AUTOMATICA",
     &AjustesInstalacion::EjecutableFacturacionAutomatica},
    {"EjecutableCRM", "QX_EJECUTABLE_CRM", &AjustesInstalacion::EjecutableCRM},
    {"EjecutableControlTareas", "QX_EJECUTABLE_CONTROL_TAREAS", &AjustesInstalacion::EjecutableControlTareas},
    {"AyudanteCorreoEscritorio", "QX_AYUDANTE_CORREO_ESCRITORIO", &AjustesInstalacion::AyudanteCorreoEscritorio},
    {"ServidorPublicacion", "QX_SERVIDOR_PUBLICACION", &AjustesInstalacion::ServidorPublicacion},
    {"PuertoPublicacion", "QX_PUERTO_PUBLICACION", &AjustesInstalacion::PuertoPublicacion},
    {"UsuarioPublicacion", "QX_USUARIO_PUBLICACION", &AjustesInstalacion::UsuarioPublicacion},
    {"ClavePublicacion", "QX_CLAVE_PUBLICACION", &AjustesInstalacion::ClavePublicacion},
    {"ServidorFTPAlternativo", "QX_SERVIDOR_FTP_ALTERNATIVO", &AjustesInstalacion::ServidorFTPAlternativo},
    {"ArchivoCAPublicacion", "QX_ARCHIVO_CA_PUBLICACION", &AjustesInstalacion::ArchivoCAPublicacion},
    {"ExigeTLSFTP", "QX_EXIGE_TLS_FTP", &AjustesInstalacion::ExigeTLSFTP},
    {"ClienteWebMensajeria", "QX_CLIENTE_WEB_MENSAJERIA", &AjustesInstalacion::ClienteWebMensajeria},
    {"SitioPresupuestos", "QX_SITIO_PRESUPUESTOS", &AjustesInstalacion::SitioPresupuestos},
    {"NavegadorApp", "QX_NAVEGADOR_APP", &AjustesInstalacion::NavegadorApp},
    {"HostCentralQuivCore", "QX_HOST_CENTRAL_QUIVCORE", &AjustesInstalacion::HostCentralQuivCore},
    {"RutaIdBaseQuivCore", "QX_RUTA_IDBASE_QUIVCORE", &AjustesInstalacion::RutaIdBaseQuivCore},
    {"RutaTicketQuivCore", "QX_RUTA_TICKET_QUIVCORE", &AjustesInstalacion::RutaTicketQuivCore},
    {"PaginaTicketQuivCore", "QX_PAGINA_TICKET_QUIVCORE", &AjustesInstalacion::PaginaTicketQuivCore},
    {"TelefonoSoporte", "QX_TELEFONO_SOPORTE", &AjustesInstalacion::TelefonoSoporte},
    {"ArchivoCAQuivCore", "QX_ARCHIVO_CA_QUIVCORE", &AjustesInstalacion::ArchivoCAQuivCore},
};

bool EsSecreta(const char* clave) { return QString::fromLatin1(clave).startsWith(QLatin1String("Clave")); }

// Whether only the owner may read the file.
bool SoloDelDueno(const QString& ruta) {
  const QFileDevice::Permissions p = QFile::permissions(ruta);
  return !(p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
}

}  // namespace

AjustesInstalacion LeeAjustesInstalacion(const QString& archivo, const QProcessEnvironment& entorno,
                                        QStringList* avisos) {
  AjustesInstalacion a;
  const QString ruta = archivo.isEmpty() ? util::CarpetaConfiguracion() + kArchivoInstalacion : archivo;
  const vb::IniFile ini(ruta);
  const bool existe = ini.Exists();
  const bool secretosLegibles = existe && SoloDelDueno(ini.Path());
  bool avisado = false;

  const auto leer = [&](const char* clave, const char* variable, QString& destino) {
    const QString nombre = QString::fromLatin1(clave);
    const bool secreto = EsSecreta(clave);
    if (existe) {
      if (const std::optional<QString> v = ini.Find(kSeccion, nombre)) {
        if (!secreto || secretosLegibles) {
          destino = *v;
        } else if (!avisado) {
          avisado = true;
          if (avisos) {
            *avisos << QStringLiteral("Las claves de %1 no se usan: el archivo puede ser leido por otros usuarios "
                                      "(permisos 0600).")
                           .arg(ini.Path());
          }
        }
      }
    }
    const QString deEntorno = entorno.value(QString::fromLatin1(variable));
    if (!deEntorno.isEmpty()) destino = deEntorno;
  };

  for (const Clave& c : kClaves) leer(c.archivo, c.entorno, a.*(c.destino));
  QString retirados;
  leer("ServidoresRetirados", "QX_SERVIDORES_RETIRADOS", retirados);
  for (const QString& s : retirados.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    if (!s.trimmed().isEmpty()) a.ServidoresRetirados << s.trimmed();
  }
  return a;
}

QStringList VariablesSecretas() {
  QStringList variables;
  for (const Clave& c : kClaves) {
    if (EsSecreta(c.archivo)) variables << QString::fromLatin1(c.entorno);
  }
  return variables;
}

AjustesInstalacion LeeAjustesInstalacionDelProceso(QStringList* avisos) {
  const AjustesInstalacion ajustes =
      LeeAjustesInstalacion(QString(), QProcessEnvironment::systemEnvironment(), avisos);
  for (const QString& variable : VariablesSecretas()) qunsetenv(variable.toLatin1().constData());
  return ajustes;
}

void AplicaAjustesInstalacion(const AjustesInstalacion& ajustes) {
  EstadoModGlobal::Actual().Instalacion = ajustes;
  AplicaAjustesInstalacion();
}

void AplicaAjustesInstalacion() {
  EstadoModGlobal& estado = EstadoModGlobal::Actual();
  const AjustesInstalacion& ajustes = estado.Instalacion;
  estado.DbDllPrincipal().ClaveInstalacion = ajustes.ClaveBaseDatos;
  AjustesEstadistica& e = estado.Ajustes;
  e.BaseEstadistica = ajustes.BaseEstadistica;
  e.UsuarioEstadistica = ajustes.UsuarioEstadistica;
  e.ClaveLoginEstadistica = ajustes.ClaveEstadistica;
  e.ServidorRemotoDefault = ajustes.ServidorRemoto;
  e.ServidoresRemotosRetirados = ajustes.ServidoresRetirados;
  e.ServidorRemotoAlternativo = ajustes.ServidorRemotoAlt;
  e.BaseRemotaDefault = ajustes.BaseRemota;
  e.ClaveRemotaDefault = ajustes.ClaveRemota;
}

}  // namespace session
