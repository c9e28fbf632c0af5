// The taxpayer register of the tax authority's stand-in (persona service A5).
#include <QXmlStreamReader>

#include "support/ServidorArca.h"

namespace qxtest {

namespace {

QString Elemento(const QByteArray& xml, const QString& nombre) {
  QXmlStreamReader r(xml);
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement() && r.name() == nombre) return r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
  }
  return QString();
}

QString X(const QString& t) { return t.toHtmlEscaped(); }

}  // namespace

void ServidorArca::PadronA5(const QString& cuit, const PersonaA5& persona) {
  {
    std::lock_guard<std::mutex> g(m_);
    personas_[cuit] = persona;
  }
  Agrega(QStringLiteral("getPersona_v2"), QStringLiteral("http://a5.soap.ws.server.puc.sr/"),
         [this](const QByteArray& cuerpo) { return Persona(cuerpo); });
}

QString ServidorArca::UltimoCuitRepresentada() const {
  std::lock_guard<std::mutex> g(m_);
  return cuitRepresentada_;
}

// Runs under the server's lock (Atiende holds it).
ServidorArca::Resultado ServidorArca::Persona(const QByteArray& cuerpo) {
  cuitRepresentada_ = Elemento(cuerpo, QStringLiteral("cuitRepresentada"));
  const QString token = Elemento(cuerpo, QStringLiteral("token"));
  const QString sign = Elemento(cuerpo, QStringLiteral("sign"));
  bool valido = false;
  for (const Ticket& t : tickets_)
    if (!rechazaTokens && t.token == token && t.sign == sign && t.servicio == QLatin1String("ws_sr_constancia_inscripcion") &&
        t.vence > Ahora())
      valido = true;
  if (!valido) return Resultado{QString(), QStringLiteral("soap:Server"), QStringLiteral("Token invalido")};
  const QString id = Elemento(cuerpo, QStringLiteral("idPersona"));
  const auto it = personas_.find(id);
  if (it == personas_.end())
    return Resultado{QString(), QStringLiteral("soap:Server"), QStringLiteral("No existe persona con ese Id")};
  const PersonaA5& p = it->second;
  QString impuestos;
  if (p.inscriptoIva) impuestos += QStringLiteral("<impuesto><idImpuesto>30</idImpuesto></impuesto>");
  if (p.exento) impuestos += QStringLiteral("<impuesto><idImpuesto>32</idImpuesto></impuesto>");
  QString r = QStringLiteral("<personaReturn><datosGenerales>");
  if (!p.razonSocial.isEmpty()) r += QStringLiteral("<razonSocial>%1</razonSocial>").arg(X(p.razonSocial));
  if (!p.apellido.isEmpty()) r += QStringLiteral("<apellido>%1</apellido>").arg(X(p.apellido));
  if (!p.nombre.isEmpty()) r += QStringLiteral("<nombre>%1</nombre>").arg(X(p.nombre));
  r += QStringLiteral("<domicilioFiscal><codPostal>%1</codPostal><descripcionProvincia>%2</descripcionProvincia>"
                      "<direccion>%3</direccion><idProvincia>%4</idProvincia><localidad>%5</localidad></domicilioFiscal>"
                      "<idPersona>%6</idPersona></datosGenerales>")
           .arg(X(p.codPostal), X(p.provincia), X(p.direccion), X(p.idProvincia), X(p.localidad), X(id));
  if (!impuestos.isEmpty()) r += QStringLiteral("<datosRegimenGeneral>") + impuestos + QStringLiteral("</datosRegimenGeneral>");
  if (p.monotributo) r += QStringLiteral("<datosMonotributo><categoriaMonotributo><idCategoria>1</idCategoria></categoriaMonotributo></datosMonotributo>");
  r += QStringLiteral("</personaReturn>");
  return Resultado{r, QString(), QString()};
}

}  // namespace qxtest
