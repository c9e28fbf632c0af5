#include "einvoice/WSSrPadronA5.h"

#include <QStringList>

#include "einvoice/Soap.h"

namespace einvoice {

bool WSSrPadronA5::SetTicketAcceso(const QString& ticket) {
  const QByteArray t = ticket.toUtf8();
  token_ = TextoElemento(t, QStringLiteral("token")).trimmed();
  sign_ = TextoElemento(t, QStringLiteral("sign")).trimmed();
  return !token_.isEmpty() && !sign_.isEmpty();
}

bool WSSrPadronA5::Conectar(const QString&, const QString& url) {
  Empieza();
  url_ = url.trimmed();
  if (url_.isEmpty()) {
    Excepcion = QStringLiteral("No se indico la direccion del padron.");
    return false;
  }
  return true;
}

bool WSSrPadronA5::Consultar(const QString& idPersona) {
  Empieza();
  ErrorDesc.clear();
  Denominacion.clear();
  Direccion.clear();
  Localidad.clear();
  Provincia.clear();
  cod_postal.clear();
  imp_iva.clear();
  Monotributo.clear();
  if (url_.isEmpty() || token_.isEmpty()) {
    ErrorDesc = QStringLiteral("No hay ticket de acceso o direccion del padron.");
    return false;
  }
  const QString cuerpo = QStringLiteral("<token>%1</token><sign>%2</sign><cuitRepresentada>%3</cuitRepresentada>"
                                        "<idPersona>%4</idPersona>")
                             .arg(EscapaXml(token_), EscapaXml(sign_), EscapaXml(Cuit), EscapaXml(idPersona));
  QByteArray respuesta;
  const bool ok = Llama(url_, QString(), SobreSoap(QStringLiteral("getPersona_v2"), Espacio(), cuerpo), respuesta);
  // The request carries the ticket: it is not kept.
  XMLRequest.clear();
  if (!ok) {
    ErrorDesc = Excepcion;
    return false;
  }
  const QString errores = TextosElemento(respuesta, QStringLiteral("error")).join(QStringLiteral("; "));
  const QString razon = TextoElemento(respuesta, QStringLiteral("razonSocial"));
  const QString apellido = TextoElemento(respuesta, QStringLiteral("apellido"));
  const QString nombre = TextoElemento(respuesta, QStringLiteral("nombre"));
  Denominacion = !razon.trimmed().isEmpty() ? razon.trimmed()
                                            : QStringList{apellido.trimmed(), nombre.trimmed()}.join(QLatin1Char(' ')).trimmed();
  if (Denominacion.isEmpty()) {
    ErrorDesc = errores.isEmpty() ? QStringLiteral("El padron no devolvio datos de la persona.") : errores;
    return false;
  }
  Direccion = TextoElemento(respuesta, QStringLiteral("direccion")).trimmed();
  Localidad = TextoElemento(respuesta, QStringLiteral("localidad")).trimmed();
  Provincia = TextoElemento(respuesta, QStringLiteral("descripcionProvincia")).trimmed();
  if (Provincia.isEmpty()) Provincia = TextoElemento(respuesta, QStringLiteral("idProvincia")).trimmed();
  cod_postal = TextoElemento(respuesta, QStringLiteral("codPostal")).trimmed();
  // The taxes of the general regime: 30 VAT, 32 VAT exempt.
  const QStringList impuestos = TextosElemento(respuesta, QStringLiteral("idImpuesto"));
  imp_iva = impuestos.contains(QStringLiteral("30")) ? QStringLiteral("S")
            : impuestos.contains(QStringLiteral("32")) ? QStringLiteral("EX")
                                                       : QStringLiteral("N");
  Monotributo = respuesta.contains("datosMonotributo") ? QStringLiteral("S") : QStringLiteral("N");
  return true;
}

}  // namespace einvoice
