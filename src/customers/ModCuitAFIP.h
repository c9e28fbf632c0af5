#pragma once
// ModCuitAFIP: who is the taxpayer of a tax id (CUIT) or identity number (DNI). The suite's
// central service is asked first (an https GET with the installation's API key); when it gives
// no usable answer, the tax authority's taxpayer register (persona service A5) is asked with an
// access ticket of the authentication service, reused while it is valid.
//
// Settings (TA_CONFIGURACION, read on every lookup, trimmed, blank as missing): "QUIVCORE_URL"
// (else the installation's ServicioCentral), "QUIVCORE_BACKUP_APIKEY" (else the installation's
// secret ClaveApiCentral; neither: the central service is not asked), "CuitSistemas" (the
// querying tax id), "rutaCertificadoAutCertificanteFE" (the authority's certificate, default
// "afip_ca_info.crt" of the program folder), "PADRON_A5_URL" and "WSAA_PADRON_URL" (the
// addresses of the register and of its authentication service; default the production ones).
// The certificate "Certificado.crt" and the key "CPrivada.key" are those of the program folder.
//
// Nothing of a request or an answer (headers, bodies, the ticket) is logged or shown.
#include <QByteArray>
#include <QString>
#include <memory>

#include "platform/net/Http.h"

namespace einvoice {
class WSAA;
class WSSrPadronA5;
}  // namespace einvoice

namespace ModCuitAFIP {

// One lookup's data (the caller's number in, the taxpayer out).
struct DatosPadron {
  QString numero;  // in: the normalised tax id or DNI; out: the tax id the answer gave
  bool esDni = false;
  QString nombre, direccion, localidad, provincia, codigoPostal, condicionIva;
  bool fallo = false;
  QString mensaje;  // after a failure: what to show (blank when a box said it already); else a notice
};

// The lookup. Runs on the user-interface thread; while the central service is asked, the
// window events run every 0.25 seconds.
void consultaPadronContribuyentesAFIP(DatosPadron& d);

// The central route: 1 filled, 2 a definite negative answer (mensaje set), 0 no usable answer.
int ConsultaPadronCentral(DatosPadron& d);
// One GET of `rutaYConsulta` after the base address: the HTTP status (0 when no answer came)
// and the body.
long EnviaPeticionCentral(const QString& rutaYConsulta, QByteArray& cuerpo);
// Percent-encoding of a query value (Windows-1252 bytes; unreserved characters kept).
QString CodificaURL(const QString& texto);
// The program's VAT condition of the register's VAT and simplified-regime statuses.
QString CondicionIvaPadron(const QString& impIva, const QString& monotributo);

// The components of the last lookup that reached the register (one new pair per lookup).
std::shared_ptr<einvoice::WSAA> CrearWSAA();
std::shared_ptr<einvoice::WSSrPadronA5> CrearPadronA5();

// The time limits and the extra certificate authorities of the central service's request
// (defaults: 5 seconds to connect, 60 for the whole call). Tests shorten them.
net::OpcionesHttp& OpcionesCentral();

}  // namespace ModCuitAFIP
