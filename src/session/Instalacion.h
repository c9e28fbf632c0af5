#pragma once
// The installation's settings: values that belong to the installation, not to a session, and
// that the program holds no built-in value for (beyond the defaults named below).
//
// They are read once at start-up (LeeAjustesInstalacion) from the file "instalacion.ini" in the
// workstation's configuration folder, section [Instalacion], and from environment variables,
// which win over the file:
//
//   key (file)              environment variable            meaning
//   ClaveBaseDatos          QX_CLAVE_BASE_DATOS             password of the login named like the
//                                                            database; empty: the database's name
//   BaseEstadistica         QX_BASE_ESTADISTICA             the statistics database
//                                                            (default TQ_ESTADISTICAS)
//   UsuarioEstadistica      QX_USUARIO_ESTADISTICA          its login (default TQ_ESTADISTICAS)
//   ClaveEstadistica        QX_CLAVE_ESTADISTICA            password of that login
//   ServidorRemoto          QX_SERVIDOR_REMOTO              default remote statistics server
//   ServidoresRetirados     QX_SERVIDORES_RETIRADOS         earlier remote hosts ("a,b")
//   ServidorRemotoAlt       QX_SERVIDOR_REMOTO_ALT          alternative remote server
//   BaseRemota              QX_BASE_REMOTA                  default remote database (and login)
//   ClaveRemota             QX_CLAVE_REMOTA                 default remote password
//   ClaveAutorizacion       QX_CLAVE_AUTORIZACION           the four digits of the supervisor code
//   UsuarioPredeterminado   QX_USUARIO_PREDETERMINADO       user of the last-connection fallback
//                                                            (default "Tarquel")
//   ClavePredeterminada     QX_CLAVE_PREDETERMINADA         password of that fallback
//   EjecutableCompras       QX_EJECUTABLE_COMPRAS           the executable name of the suite's
//                                                            purchase-entry build, under which the
//                                                            totals keep purchase rules (default
//                                                            QX_CARGACPRA)
//   EjecutableInformesDiferidos  QX_EJECUTABLE_INFORMES_DIFERIDOS  the executable name of the
//                                                            suite's deferred-reports program
//                                                            (default QX_INFORMESDIFERIDOS)
//   EjecutableVisorComprobantes  QX_EJECUTABLE_VISOR_COMPROBANTES  the executable name of the
//                                                            suite's voucher-viewer program
//                                                            (default QX_VISORCOMPROBANTES)
//   EjecutableRenumeracion  QX_EJECUTABLE_RENUMERACION      the executable name of the stand-alone
//                                                            renumbering program (default QX_RENUMERA)
//   UsuarioCentral          QX_USUARIO_CENTRAL              the head-office login of the order copies
//   ClaveCentral            QX_CLAVE_CENTRAL                its password
//   ClaveGrupoEmpresa       QX_CLAVE_GRUPO_EMPRESA          password of the group company's database
//   SitioAyuda              QX_SITIO_AYUDA                  the suite's public web site, whose
//                                                            search page is the voucher window's
//                                                            help when no help address is
//                                                            configured (default
//                                                            https://www.tarquel.com.ar/)
//   ServicioCentral         QX_SERVICIO_CENTRAL             the suite's central service (https
//                                                            base address) that the tax-id lookup
//                                                            asks first; blank: not asked
//   RutaPadronCentral       QX_RUTA_PADRON_CENTRAL          its register-lookup path (default
//                                                            /padron/consulta)
//   ParametroClienteCentral QX_PARAMETRO_CLIENTE_CENTRAL    the query key of the installation's
//                                                            identifier (default cliente)
//   ClienteCentral          QX_CLIENTE_CENTRAL              the installation's identifier there
//   ClaveApiCentral         QX_CLAVE_API_CENTRAL            the installation's API key of the
//                                                            central service (no built-in value)
//   ServidorPublicacion     QX_SERVIDOR_PUBLICACION         the web server that sent documents are
//                                                            published on (FTP and https)
//   PuertoPublicacion       QX_PUERTO_PUBLICACION           its FTP port (default 21)
//   UsuarioPublicacion      QX_USUARIO_PUBLICACION          its FTP user
//   ClavePublicacion        QX_CLAVE_PUBLICACION            its FTP password
//   ServidorFTPAlternativo  QX_SERVIDOR_FTP_ALTERNATIVO     the FTP server tried when the first
//                                                            refuses; empty: none
//   ArchivoCAPublicacion    QX_ARCHIVO_CA_PUBLICACION       more authorities for its https check
//   ClienteWebMensajeria    QX_CLIENTE_WEB_MENSAJERIA       the messaging web client's host
//                                                            (default web.whatsapp.com)
//   SitioPresupuestos       QX_SITIO_PRESUPUESTOS           the suite's budget site (https host)
//   NavegadorApp            QX_NAVEGADOR_APP                the app-mode browser of the Edge
//                                                            commands (default: msedge or
//                                                            microsoft-edge on the path)
//   HostCentralQuivCore     QX_HOST_CENTRAL_QUIVCORE        host name of the central service of
//                                                            the web module (blank: none)
//   RutaIdBaseQuivCore      QX_RUTA_IDBASE_QUIVCORE         its base-id resolution path
//                                                            (default /api/sso/idbase)
//   RutaTicketQuivCore      QX_RUTA_TICKET_QUIVCORE         the module's ticket path
//                                                            (default /api/sso/ticket)
//   PaginaTicketQuivCore    QX_PAGINA_TICKET_QUIVCORE       its ticket-consuming page
//                                                            (default /sso/entrar)
//   TelefonoSoporte         QX_TELEFONO_SOPORTE             the support number its messages give
//   ArchivoCAQuivCore       QX_ARCHIVO_CA_QUIVCORE          more authorities (PEM) its connection
//                                                            trusts
//
// Secrets (the keys whose name begins with "Clave") are taken from the file only when the file
// can be read by its owner alone (mode 0600 or stricter), as with other password files; from a
// file that others can read they are ignored, and a warning names the file (never the value).
// No setting is ever written to a log.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace session {

struct AjustesInstalacion {
  QString ClaveBaseDatos;
  QString BaseEstadistica;
  QString UsuarioEstadistica;
  QString ClaveEstadistica;
  QString ServidorRemoto;
  QStringList ServidoresRetirados;
  QString ServidorRemotoAlt;
  QString BaseRemota;
  QString ClaveRemota;
  QString ClaveAutorizacion;
  QString UsuarioPredeterminado = QStringLiteral("Tarquel");
  QString ClavePredeterminada;
  QString EjecutableCompras = QStringLiteral("QX_CARGACPRA");
  QString SitioAyuda = QStringLiteral("https://www.tarquel.com.ar/");
  // The sibling programs in which an electronic authorisation runs unattended.
  QString EjecutableInformesDiferidos = QStringLiteral("QX_INFORMESDIFERIDOS");
  QString EjecutableVisorComprobantes = QStringLiteral("QX_VISORCOMPROBANTES");
  // The suite's central service of the tax-id lookup.
  QString ServicioCentral;
  QString RutaPadronCentral = QStringLiteral("/padron/consulta");
  QString ParametroClienteCentral = QStringLiteral("cliente");
  QString ClienteCentral;
  QString ClaveApiCentral;
  // The stand-alone renumbering program, whose main window is the renumbering window.
  QString EjecutableRenumeracion = QStringLiteral("QX_RENUMERA");
  // The head-office login of a shop's order copies and the group company's database password.
  QString UsuarioCentral;
  QString ClaveCentral;
  QString ClaveGrupoEmpresa;
  // Mail: the outgoing servers of the "Gmail" and "Hotmail" account choices, the fallback sender
  // account (its address, a second accepted address, its outgoing server and its password), and
  // the certificate authorities the mail connection trusts (empty: the system's).
  QString ServidorCorreoGmail;
  QString ServidorCorreoHotmail;
  QString CuentaCorreoRespaldo;
  QString CuentaCorreoRespaldoAlt;
  QString ServidorCorreoRespaldo;
  QString ClaveCorreoRespaldo;
  QString ArchivoCACorreo;
  // The suite's programs the sending window knows by their executable names, and the file name
  // of the desktop-mail helper program in the program's folder.
  QString EjecutableFacturacionAutomatica = QStringLiteral("QX_FACTAUTOMATICA");
  QString EjecutableCRM = QStringLiteral("QX_CRM");
  QString EjecutableControlTareas = QStringLiteral("QX_CONTROLTAREAS");
  QString AyudanteCorreoEscritorio = QStringLiteral("qx_correo_escritorio");
  // Publishing of sent documents: the suite's web server (one host for the FTP upload and the
  // https addresses; "host" or "host:port" for the https side), its FTP port, user and password,
  // the alternate FTP server tried when the first refuses, and the certificate authorities the
  // https check trusts beside the system's (empty: the system's only).
  QString ServidorPublicacion;
  QString PuertoPublicacion = QStringLiteral("21");
  QString UsuarioPublicacion;
  QString ClavePublicacion;
  QString ServidorFTPAlternativo;
  QString ArchivoCAPublicacion;
  // "SI": the FTP connections (the publishing and the FTP browser) refuse a server that does not
  // offer TLS; otherwise (the default) TLS is used whenever the server offers it. Their server's
  // certificate is verified against the system's authorities and ArchivoCAPublicacion's.
  QString ExigeTLSFTP;
  // The messaging service's web client (its send address's host) and the suite's budget site.
  QString ClienteWebMensajeria = QStringLiteral("web.whatsapp.com");
  QString SitioPresupuestos;
  // The app-mode browser the launcher's Edge commands start (empty: msedge or microsoft-edge on
  // the path).
  QString NavegadorApp;
  // The suite's web module: the central service's host name, the paths of its base-id
  // resolution, ticket request and ticket-consuming page, the support telephone number its
  // messages give, and the certificate authorities its connection trusts besides the system's.
  QString HostCentralQuivCore;
  QString RutaIdBaseQuivCore = QStringLiteral("/api/sso/idbase");
  QString RutaTicketQuivCore = QStringLiteral("/api/sso/ticket");
  QString PaginaTicketQuivCore = QStringLiteral("/sso/entrar");
  QString TelefonoSoporte;
  QString ArchivoCAQuivCore;
};

// The file's name, in the configuration folder.
inline const QString kArchivoInstalacion = QStringLiteral("instalacion.ini");

// The settings from `archivo` (an absolute path; "" = the configuration folder's file) and the
// environment. Warnings about ignored secrets go to `avisos` when given.
AjustesInstalacion LeeAjustesInstalacion(const QString& archivo = QString(),
                                        const QProcessEnvironment& entorno = QProcessEnvironment::systemEnvironment(),
                                        QStringList* avisos = nullptr);

// The environment variables of the secret settings (QX_CLAVE_…).
QStringList VariablesSecretas();
// The settings of this process (the configuration folder's file and the process environment);
// the secret variables are then removed from the environment, as QX_PARAMETROS is, so that the
// programs this one starts do not inherit them.
AjustesInstalacion LeeAjustesInstalacionDelProceso(QStringList* avisos = nullptr);

// Keeps the settings in the session (EstadoModGlobal::Instalacion) and hands them to the objects
// that use them: the main DB_Dll's login password and the statistics and remote settings of the
// configuration state.
void AplicaAjustesInstalacion(const AjustesInstalacion& ajustes);
// Hands the session's settings over again (the start-up does it before it connects).
void AplicaAjustesInstalacion();

}  // namespace session
