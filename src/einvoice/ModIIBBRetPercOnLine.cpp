#include "einvoice/ModIIBBRetPercOnLine.h"

#include <QCryptographicHash>
#include <QDate>

#include "platform/vb/Codepage.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "session/Configuracion.h"

namespace ModIIBBRetPercOnLine {

namespace {

const QString kPlantilla = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CONSULTA-ALICUOTA><fechaDesde>#FECHADESDE#</fechaDesde>"
    "<fechaHasta>#FECHAHASTA#</fechaHasta><cantidadContribuyentes>1</cantidadContribuyentes>"
    "<contribuyentes class=\"list\"><contribuyente><cuitContribuyente>#CUIT#</cuitContribuyente></contribuyente>"
    "</contribuyentes></CONSULTA-ALICUOTA>");

// A day/month/year text as yyyyMMdd; a text that is no date raises 13.
QString OchoDigitos(const QString& fecha) {
  if (!vb::IsDate(vb::Variant(fecha))) vb::Raise(vb::ErrTypeMismatch);
  const QDate d = vb::FromDateValue(vb::CDate(vb::Variant(fecha))).date();
  return d.toString(QStringLiteral("yyyyMMdd"));
}

int Segundos(const QString& clave, int porDefecto) {
  bool ok = false;
  const int n = ModGlobal::Cfg(clave).trimmed().toInt(&ok);
  return ok && n > 0 ? n : porDefecto;
}

}  // namespace

QString DigestoMD5Texto(const QString& texto) {
  return QString::fromLatin1(QCryptographicHash::hash(vb::ToWindows1252(texto), QCryptographicHash::Md5).toHex()).toUpper();
}

QString DocumentoConsulta(const QString& desde, const QString& hasta, const QString& cuit) {
  QString documento = kPlantilla;
  documento.replace(QStringLiteral("#FECHADESDE#"), desde, Qt::CaseInsensitive);
  documento.replace(QStringLiteral("#FECHAHASTA#"), hasta, Qt::CaseInsensitive);
  documento.replace(QStringLiteral("#CUIT#"), QString(cuit).remove(QLatin1Char('-')).trimmed(), Qt::CaseInsensitive);
  return documento;
}

QByteArray CuerpoConsulta(const QString& usuario, const QString& password, const QString& documento) {
  const QString delimitador = QStringLiteral("--") + kLimite;
  const QString fin = QStringLiteral("\r\n");
  const QString cuerpo =
      delimitador + fin + QStringLiteral("Content-Disposition: form-data; name=\"user\"") + fin + fin + usuario + fin +
      delimitador + fin + QStringLiteral("Content-Disposition: form-data; name=\"password\"") + fin + fin + password + fin +
      delimitador + fin + QStringLiteral("Content-Disposition: form-data; name=\"file\"; filename=\"DFEServicioConsulta_") +
      DigestoMD5Texto(documento) + QStringLiteral(".xml\"") + fin + QStringLiteral("Content-Type: text/xml") + fin + fin +
      documento + fin + delimitador + QStringLiteral("--");
  return cuerpo.toUtf8();
}

net::OpcionesHttp OpcionesRentas() {
  net::OpcionesHttp o;
  o.segundosConexion = Segundos(QStringLiteral("Rentas_SegundosConexion"), 10);
  o.segundosLlamada = Segundos(QStringLiteral("Rentas_SegundosLlamada"), 60);
  o.archivoCA = ModGlobal::Cfg(QStringLiteral("Rentas_ArchivoCA")).trimmed();
  return o;
}

void ConsultaAlicuotasRentas(net::Inet& Inet1, const QString& FechaDesde, const QString& FechaHasta, const QString& Cuit) {
  const QString desde = OchoDigitos(FechaDesde);
  const QString hasta = OchoDigitos(FechaHasta);
  const QString usuario = ModGlobal::Cfg(QStringLiteral("UserRentas"));
  const QString password = ModGlobal::Cfg(QStringLiteral("PasswordRentas"));
  const QString url = ModGlobal::Cfg(QStringLiteral("URLRentas"));
  const QString documento = DocumentoConsulta(desde, hasta, Cuit);
  const QByteArray cuerpo = CuerpoConsulta(usuario, password, documento);
  if (Inet1.StillExecuting()) {
    vb::Raise(35764, QStringLiteral("Inet"), QStringLiteral("Todavia se esta ejecutando la peticion anterior"));
  }
  // The agency's password travels in the form: only over a verified secure connection.
  if (!url.trimmed().startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
    vb::Raise(35750, QStringLiteral("Inet"),
              QStringLiteral("No se pudo iniciar la peticion a Rentas: la direccion configurada (URLRentas) debe ser https"));
  }
  if (!Inet1.Execute(url, QStringLiteral("POST"), cuerpo,
                     QStringLiteral("Content-Type: multipart/form-data; boundary=") + kLimite)) {
    vb::Raise(35750, QStringLiteral("Inet"), QStringLiteral("No se pudo iniciar la peticion a Rentas: direccion no valida"));
  }
}

ConsultaEnLinea::ConsultaEnLinea() = default;
ConsultaEnLinea::~ConsultaEnLinea() {
  if (inet_) inet_->Cancela();
}

void ConsultaEnLinea::ConsultaAlicuotasRentas(const QString& FechaDesde, const QString& FechaHasta, const QString& Cuit) {
  if (!inet_ || !inet_->StillExecuting()) inet_ = std::make_unique<net::Inet>();
  inet_->opciones = OpcionesRentas();
  ModIIBBRetPercOnLine::ConsultaAlicuotasRentas(*inet_, FechaDesde, FechaHasta, Cuit);
}

bool ConsultaEnLinea::StillExecuting() const { return inet_ && inet_->StillExecuting(); }

QString ConsultaEnLinea::GetChunk(int maximo) {
  return inet_ ? vb::FromUtf8OrWindows1252(inet_->GetChunk(maximo)) : QString();
}

void ConsultaEnLinea::Cancela() {
  if (!inet_) return;
  inet_->Cancela();
  // Its transfer ends within a moment; it is let go when the next one is given up.
  abandonado_ = std::move(inet_);
}

}  // namespace ModIIBBRetPercOnLine
