// The access ticket of a service other than the electronic vouchers' (the taxpayer register):
// kept per service, certificate and address, so that a lookup reuses it while it is valid, as
// the authentication service refuses a second login for a valid ticket.
#include <QCryptographicHash>
#include <QFile>

#include "einvoice/Componentes.h"
#include "einvoice/ConexionARCA.h"

namespace einvoice {

namespace {

QString ArchivoTicket(const QString& servicio, const QString& certificado, const QString& url) {
  QByteArray clave = url.trimmed().toUtf8();
  QFile f(certificado);
  if (f.open(QIODevice::ReadOnly)) clave += f.readAll();
  const QString huella = QString::fromLatin1(QCryptographicHash::hash(clave, QCryptographicHash::Sha256).toHex().left(16));
  return ModFacturacionElectronica::CarpetaTickets() + servicio + QLatin1Char('_') + huella + QStringLiteral(".xml");
}

}  // namespace

QString WSAA::Autenticar(const QString& servicio, const QString& certificado, const QString& clavePrivada,
                         const QString& url, const QString&, const QString&, const QString&, const QString&,
                         const QString&) {
  Empieza();
  const QString archivo = ArchivoTicket(servicio, certificado, url);
  const QString guardado = ModFacturacionElectronica::LeeTicket(archivo);
  if (!guardado.isEmpty() && AnalizarXml(guardado) && !Expirado() && !ObtenerTagXml(QStringLiteral("token")).isEmpty())
    return guardado.trimmed();
  const QString firmado = SignTRA(CreateTRA(servicio, 36000), certificado, clavePrivada);
  if (firmado.isEmpty()) return QString();
  Conectar(QString(), url);
  const QString ticket = LoginCMS(firmado);
  if (ticket.isEmpty()) return QString();
  // A ticket that cannot be kept still serves this lookup; the next one logs in again.
  ModFacturacionElectronica::GrabaTicket(archivo, ticket);
  return ticket;
}

}  // namespace einvoice
