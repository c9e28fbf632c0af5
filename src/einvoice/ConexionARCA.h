#pragma once
// The opening phase of every electronic authorisation: the components, the issuer's settings,
// the access ticket and the connection of the domestic service, as three steps that the
// authorisation, the official exchange-rate query and the service status check share.
//
//   CreaComponentesARCA    the authentication and domestic service components (F1, F2)
//   LeeConfiguracionARCA   settings and file checks of a business unit (F3 to F6)
//   ObtieneTicketAcceso    the saved ticket while it is valid, else a login (F7, F8)
//   ConectaServicioARCA    token, sign and CUIT to the service, connection and status (F9, F10)
//
// A failing step sets `success` false and `mensaje` on the result and answers false.
//
// Settings of group "DATOS" beside the authorisation's own: "CarpetaTicketsARCA" (the folder of
// the access-ticket files; blank: the workstation's data folder; stations sharing one certificate
// may point at one folder), "ARCA_SegundosConexion" and "ARCA_SegundosLlamada" (time limits of a
// service call; blank or not a positive number: 10 and 60 seconds).
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

#include "einvoice/Componentes.h"
#include "einvoice/RegistrosCpteElect.h"
#include "platform/net/Http.h"

namespace ModFacturacionElectronica {


// One line of the progress log.
using Progreso = std::function<void(const QString&)>;

// The resolved settings of one authorisation.
struct ConfiguracionARCA {
  QString modo;         // "PRODUCCION" or "HOMOLOGACION"
  QString urlWSAA;      // WSAA_URL, trimmed
  QString urlServicio;  // WSFE_URL, trimmed
  bool configuracionPropia = false;  // the business unit's own CUIT, certificate and key
  QString cuit;                      // as resolved: the first setting whose einvoice::LimpiaCuit is not empty
  QString cuitPlano;                 // einvoice::LimpiaCuit of it
  QString rutaCertificado;
  QString rutaClave;
  QString rutaCA;
  QString rutaTicket;
  bool noReutilizarTicket = false;  // NoReutilizarTicketAcceso "SI"
  int ttl = 36000;
  net::OpcionesHttp opciones;  // time limits; the certificate-authority file
  QString token, sign;
};

// The module references, replaced by every authorisation.
struct ComponentesARCA {
  std::shared_ptr<einvoice::WSAA> gWSAA;
  std::shared_ptr<einvoice::WSFEv1> gWSFEv1;
  std::shared_ptr<einvoice::WSAA> gWSAAExportacion;
  std::shared_ptr<einvoice::WSFEXv1> gWSFEXv1;

  static ComponentesARCA& Actual();
};

// Each makes its component through the factory and keeps it in its reference; a failure leaves
// the reference as it was.
std::shared_ptr<einvoice::WSAA> CreaObjetoWSAA();
std::shared_ptr<einvoice::WSFEv1> CreaObjetoWSFEv1();
std::shared_ptr<einvoice::WSAA> CreaObjetoWSAAExportacion();
std::shared_ptr<einvoice::WSFEXv1> CreaObjetoWSFEXv1();

// How the steps run. An authorisation (the default) lets the window events run between steps,
// checks the certificate, key and authority files up front and asks the service's health after
// connecting. A query (`Consulta`) does none of that: the authority file, when there is one, only
// adds to the trusted authorities of the calls.
// An export authorisation (`Exportacion`) runs as an authorisation, but the domestic service's
// address (WSFE_URL) is not needed and the connection step names the export service.
enum class ModoConexion { Autorizacion, Consulta, Exportacion };

bool CreaComponentesARCA(ResCpteEleC& res, const Progreso& progreso = {});
bool LeeConfiguracionARCA(const QString& unidadNegocio, ConfiguracionARCA& cfg, ResCpteEleC& res,
                          const Progreso& progreso = {}, ModoConexion modo = ModoConexion::Autorizacion);
// Where getting the access ticket stopped: signing the request (Excepcion of the component says
// why), the login (its Excepcion), or a login that brought no token and sign.
enum class FallaTicket { Ninguna, Firma, Acceso, SinTicket };

// `antesDeFirmar`, when given, runs when a new ticket is needed, before the request is signed;
// answering false ends the step there (false, `res` as the function left it). `falla`, when
// given, tells where a failure stopped.
bool ObtieneTicketAcceso(ConfiguracionARCA& cfg, einvoice::WSAA& wsaa, const QString& servicio,
                         const QString& archivoTicket, ResCpteEleC& res, const Progreso& progreso = {},
                         const std::function<bool(ResCpteEleC&)>& antesDeFirmar = {}, FallaTicket* falla = nullptr);
bool ConectaServicioARCA(const ConfiguracionARCA& cfg, einvoice::ServicioComprobantes& wsfe, ResCpteEleC& res,
                         const Progreso& progreso = {}, ModoConexion modo = ModoConexion::Autorizacion);

// --- Shared with the status check ------------------------------------------------------------

// The folder of the access-ticket files, with its closing "/".
// The operator's text when the authority holds a ticket issued to a login whose answer was lost:
// no login is accepted until `hasta` (the time the request let the ticket live).
QString MensajeLoginPerdido(const QDateTime& hasta);

QString CarpetaTickets();
// The certificate-authority file of the environment that the authentication address chooses:
// "afip_ca_info_homo.crt" of the program folder in the test environment, else the setting
// "rutaCertificadoAutCertificanteFE" or "afip_ca_info.crt" of the program folder.
QString RutaAutoridad(const QString& urlWSAA);
// The time limits of the settings.
net::OpcionesHttp OpcionesServicio();
// The saved ticket's text ("" when the file is missing, empty or unreadable).
QString LeeTicket(const QString& ruta);
// Replaces the ticket file with the text and a line end: written apart and renamed over the old
// one, readable by its owner only. False when it could not be written.
bool GrabaTicket(const QString& ruta, const QString& ticket);

}  // namespace ModFacturacionElectronica
