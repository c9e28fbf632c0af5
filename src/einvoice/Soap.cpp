#include "einvoice/Soap.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace einvoice {

QString EscapaXml(const QString& texto) {
  // Most texts (numbers, codes, dates) have nothing to escape: they go as they are, uncopied.
  for (const QChar c : texto)
    if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&') || c == QLatin1Char('"'))
      return texto.toHtmlEscaped();
  return texto;
}

QByteArray SobreSoap(const QString& operacion, const QString& espacio, const QString& cuerpo) {
  const QString s = QStringLiteral(
                        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                        "<soap:Body><%1 xmlns=\"%2\">%3</%1></soap:Body></soap:Envelope>")
                        .arg(operacion, espacio, cuerpo);
  return s.toUtf8();
}

LecturaSoap LeeSoap(const QByteArray& xml) {
  LecturaSoap l;
  QXmlStreamReader r(xml);
  bool cuerpo = false;
  bool enFalla = false;
  while (!r.atEnd()) {
    r.readNext();
    if (!r.isStartElement()) continue;
    const QStringView n = r.name();
    if (n == QLatin1String("Body")) cuerpo = true;
    if (n == QLatin1String("Fault")) {
      l.falla = true;
      enFalla = true;
    } else if (enFalla && n == QLatin1String("faultcode")) {
      l.codigoFalla = r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    } else if (enFalla && n == QLatin1String("faultstring")) {
      l.textoFalla = r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
  }
  l.valida = cuerpo && !r.hasError();
  return l;
}

QStringList TextosElemento(const QByteArray& xml, const QString& nombre) {
  QStringList t;
  QXmlStreamReader r(xml);
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement() && r.name() == nombre) {
      t << r.readElementText(QXmlStreamReader::IncludeChildElements);
    }
  }
  if (r.hasError()) return {};
  return t;
}

QString TextoElemento(const QByteArray& xml, const QString& nombre) {
  const QStringList t = TextosElemento(xml, nombre);
  return t.isEmpty() ? QString() : t.first();
}

LlamadaSoap LlamaSoap(const QString& url, const QString& accion, const QByteArray& sobre,
                      const net::OpcionesHttp& opciones) {
  LlamadaSoap c;
  const net::RespuestaHttp r = net::PostSoap(url, accion, sobre, opciones);
  if (!r.respondio) {
    c.traza = r.error;
    c.error = r.tiempoAgotado ? QStringLiteral("El servicio no respondio a tiempo (%1).").arg(url)
                              : QStringLiteral("No se pudo comunicar con el servicio (%1): %2").arg(url, r.error);
    return c;
  }
  c.respuesta = r.cuerpo;
  const LecturaSoap l = LeeSoap(r.cuerpo);
  if (l.falla) {
    c.fallaServicio = true;
    c.error = l.textoFalla.isEmpty() ? l.codigoFalla : l.textoFalla;
    if (c.error.isEmpty()) c.error = QStringLiteral("El servicio respondio con una falla sin texto.");
    c.traza = l.codigoFalla;
  } else if (r.estado >= 400) {
    c.error = QStringLiteral("El servicio respondio con el error HTTP %1.").arg(r.estado);
  } else if (!l.valida) {
    c.error = QStringLiteral("La respuesta del servicio no es valida (incompleta o mal formada).");
  }
  return c;
}

}  // namespace einvoice
