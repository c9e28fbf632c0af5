#pragma once
// SOAP 1.1 messages of the tax authority's services: the envelope around an operation and the
// reading of an answer (its fault, the text of an element).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/net/Http.h"

namespace einvoice {

// The envelope of one operation: `cuerpo` is the operation element's inner XML (already escaped),
// in namespace `espacio`.
QByteArray SobreSoap(const QString& operacion, const QString& espacio, const QString& cuerpo);

// A text escaped for XML content.
QString EscapaXml(const QString& texto);

// What a SOAP answer says.
struct LecturaSoap {
  // The body is well-formed XML with a SOAP Body.
  bool valida = false;
  // A SOAP fault: its code and text.
  bool falla = false;
  QString codigoFalla;
  QString textoFalla;
};
LecturaSoap LeeSoap(const QByteArray& xml);

// The text of the first element of that local name (any namespace), or a null text when none.
QString TextoElemento(const QByteArray& xml, const QString& nombre);

// The texts of every element of that local name, in document order.
QStringList TextosElemento(const QByteArray& xml, const QString& nombre);

// One call: the answer's body, or the failure's text in `error` (transport failures, HTTP errors
// without a SOAP fault, bodies that are not a SOAP answer, SOAP faults).
struct LlamadaSoap {
  QByteArray respuesta;
  QString error;
  QString traza;  // the transport's own detail (no part of the message)
  bool fallaServicio = false;  // the service itself answered with a SOAP fault
  bool ok() const { return error.isEmpty(); }
};
LlamadaSoap LlamaSoap(const QString& url, const QString& accion, const QByteArray& sobre,
                      const net::OpcionesHttp& opciones);

}  // namespace einvoice
