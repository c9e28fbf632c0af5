/*
 * Plays a tax-rate service for tests that accepts an upload only when it matches, byte for byte,
 * the one it builds itself. Atiende pulls the variable fields out of the body, rebuilds the whole
 * body from them with Documento and Cuerpo, and compares the two. A mismatch is kept as a reason
 * in rechazos_, and a match is recorded in consultas_. Only then do the failure mode, the
 * credentials and the table of rates decide the answer, in that order. One mutex guards the table,
 * the mode and the records between the test's calls and the server's handler.
 */
#include "support/ServidorRentas.h"

#include <openssl/evp.h>

#include <QRegularExpression>

namespace qxtest {

namespace {

// The agency's own statement of what it receives.
const QByteArray kTipo = QByteArrayLiteral("multipart/form-data; boundary=---------------------------7d74e718a0548");
// The boundary named in kTipo with two more dashes in front, as multipart bodies write it. The two
// constants must change together.
const QByteArray kDelimitador = QByteArrayLiteral("-----------------------------7d74e718a0548");

// Written without line breaks or indentation. Every byte counts, since the result is both compared
// with the upload and hashed for its file name.
QByteArray Documento(const QByteArray& desde, const QByteArray& hasta, const QByteArray& cuit) {
  return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CONSULTA-ALICUOTA><fechaDesde>") + desde +
         QByteArrayLiteral("</fechaDesde><fechaHasta>") + hasta +
         QByteArrayLiteral("</fechaHasta><cantidadContribuyentes>1</cantidadContribuyentes><contribuyentes class=\"list\">"
                           "<contribuyente><cuitContribuyente>") +
         cuit + QByteArrayLiteral("</cuitContribuyente></contribuyente></contribuyentes></CONSULTA-ALICUOTA>");
}

// The 16 bytes of the digest become 32 upper-case hexadecimal digits; a file name with lower-case
// digits would fail the comparison.
QByteArray Md5Hex(const QByteArray& datos) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(datos.constData(), static_cast<size_t>(datos.size()), md, &n, EVP_md5(), nullptr);
  return QByteArray(reinterpret_cast<const char*>(md), static_cast<int>(n)).toHex().toUpper();
}

// The file name carries the digest of the document, so a document changed without renaming its
// file is refused. The closing delimiter ends in two dashes with no line break after it, and an
// upload with a trailing CR LF differs there.
QByteArray Cuerpo(const QByteArray& usuario, const QByteArray& password, const QByteArray& documento) {
  const QByteArray crlf = QByteArrayLiteral("\r\n");
  return kDelimitador + crlf + QByteArrayLiteral("Content-Disposition: form-data; name=\"user\"") + crlf + crlf + usuario +
         crlf + kDelimitador + crlf + QByteArrayLiteral("Content-Disposition: form-data; name=\"password\"") + crlf + crlf +
         password + crlf + kDelimitador + crlf +
         QByteArrayLiteral("Content-Disposition: form-data; name=\"file\"; filename=\"DFEServicioConsulta_") +
         Md5Hex(documento) + QByteArrayLiteral(".xml\"") + crlf + QByteArrayLiteral("Content-Type: text/xml") + crlf + crlf +
         documento + crlf + kDelimitador + QByteArrayLiteral("--");
}

// Returns the first group of the first match, or empty when the pattern is not found; the pattern
// must therefore have a capturing group.
QByteArray Campo(const QByteArray& cuerpo, const char* patron) {
  const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(patron)).match(QString::fromUtf8(cuerpo));
  return m.hasMatch() ? m.captured(1).toUtf8() : QByteArray();
}

QByteArray Error(const QString& tipo, const QString& mensaje) {
  return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><DFEError><tipoError>") + tipo.toUtf8() +
         QByteArrayLiteral("</tipoError><mensajeError>") + mensaje.toUtf8() + QByteArrayLiteral("</mensajeError></DFEError>");
}

}  // namespace

// The server is created in the body, once the user and password that Atiende checks are in place.
ServidorRentas::ServidorRentas(const QString& usuario, const QString& password, const AutoridadPrueba* autoridad)
    : usuario_(usuario), password_(password) {
  http_ = std::make_unique<ServidorHttp>([this](const PeticionHttp& p) { return Atiende(p); }, autoridad);
}

// Ends the server first, while the mutex and the records its handler uses still exist.
ServidorRentas::~ServidorRentas() { http_.reset(); }

// The key must be the bare eleven digits, because Atiende looks it up with what it captured from
// the body; one written with dashes would never be found. A second call for the same key replaces
// the rate.
void ServidorRentas::Alicuota(const QString& cuit, const QString& percepcion) {
  std::lock_guard<std::mutex> g(m_);
  if (percepcion.isEmpty()) {
    alicuotas_.remove(cuit);
  } else {
    alicuotas_[cuit] = percepcion;
  }
}

void ServidorRentas::Falla(Modo modo) {
  std::lock_guard<std::mutex> g(m_);
  modo_ = modo;
}

std::vector<ServidorRentas::Consulta> ServidorRentas::Consultas() const {
  std::lock_guard<std::mutex> g(m_);
  return consultas_;
}

QStringList ServidorRentas::Rechazos() const {
  std::lock_guard<std::mutex> g(m_);
  return rechazos_;
}

RespuestaHttpPrueba ServidorRentas::Atiende(const PeticionHttp& p) {
  std::lock_guard<std::mutex> g(m_);
  RespuestaHttpPrueba r;
  // Fills the shared r and returns a copy of it, so each check can leave with one return. It
  // touches rechazos_ and so relies on the lock taken above.
  auto rechaza = [&](const QString& motivo) {
    rechazos_ << motivo;
    r.estado = 400;
    r.cuerpo = Error(QStringLiteral("FORMATO"), QStringLiteral("La peticion no respeta el formato"));
    return r;
  };
  if (p.metodo != "POST") return rechaza(QStringLiteral("method ") + QString::fromLatin1(p.metodo));
  if (p.ruta != "/DFEServicioConsulta/ConsultaAlicuota") return rechaza(QStringLiteral("path ") + QString::fromLatin1(p.ruta));
  // The whole header is compared, boundary included; another boundary is refused even if the body
  // uses it consistently.
  if (p.Cabecera("Content-Type") != kTipo)
    return rechaza(QStringLiteral("Content-Type ") + QString::fromLatin1(p.Cabecera("Content-Type")));
  // What the body says it asks, then the body it must be for that.
  const QByteArray usuario = Campo(p.cuerpo, "name=\"user\"\r\n\r\n([^\r]*)\r\n");
  const QByteArray password = Campo(p.cuerpo, "name=\"password\"\r\n\r\n([^\r]*)\r\n");
  // Text that does not fit the pattern is captured as empty. With "ABC" as the date, the rebuilt
  // document has nothing between the tags, and the reported difference falls right where the date
  // starts.
  const QByteArray desde = Campo(p.cuerpo, "<fechaDesde>(\\d{8})</fechaDesde>");
  const QByteArray hasta = Campo(p.cuerpo, "<fechaHasta>(\\d{8})</fechaHasta>");
  const QByteArray cuit = Campo(p.cuerpo, "<cuitContribuyente>(\\d{11})</cuitContribuyente>");
  const QByteArray esperado = Cuerpo(usuario, password, Documento(desde, hasta, cuit));
  if (p.cuerpo != esperado) {
    // Finds the first byte that differs. If one body is the beginning of the other, the loop stops
    // at the shorter length and that side's excerpt is empty.
    qsizetype i = 0;
    while (i < p.cuerpo.size() && i < esperado.size() && p.cuerpo[i] == esperado[i]) ++i;
    // The two excerpts go in through a single arg call, which replaces both marks in one pass;
    // with separate calls, a "%3" inside the received text would be taken for a mark.
    return rechaza(QStringLiteral("body differs at byte %1: got \"%2\", expected \"%3\"")
                       .arg(i)
                       .arg(QString::fromUtf8(p.cuerpo.mid(i, 40)), QString::fromUtf8(esperado.mid(i, 40))));
  }
  // Recorded before the mode and the credentials are looked at, so queries that end in an error
  // document, a wrong password or silence are in Consultas too.
  consultas_.push_back({QString::fromLatin1(cuit), QString::fromLatin1(desde), QString::fromLatin1(hasta),
                        QStringLiteral("DFEServicioConsulta_") + QString::fromLatin1(Md5Hex(Documento(desde, hasta, cuit))) +
                            QStringLiteral(".xml")});
  // These modes answer without checking user or taxpayer. Truncada and Larga take the default
  // branch, as they need the normal answer and alter it at the end.
  switch (modo_) {
    case Modo::Error:
      r.cuerpo = Error(tipoError, mensajeError);
      return r;
    case Modo::Vacia:
      return r;
    case Modo::MalFormada:
      r.estado = 502;
      r.tipo = QByteArrayLiteral("text/html");
      r.cuerpo = QByteArrayLiteral("<html><head><title>502 Proxy Error</title></head><body><h1>Proxy Error</h1></body></html>");
      return r;
    case Modo::Silencio:
      r.silencio = true;
      return r;
    default:
      break;
  }
  // Refused credentials are reported in the error document and leave the HTTP status at its
  // default, unlike a format error, which sets 400.
  if (QString::fromUtf8(usuario) != usuario_ || QString::fromUtf8(password) != password_) {
    r.cuerpo = Error(QStringLiteral("AUTENTICACION"), QStringLiteral("Usuario o clave incorrectos"));
    return r;
  }
  const auto a = alicuotas_.constFind(QString::fromLatin1(cuit));
  if (a == alicuotas_.constEnd()) {
    r.cuerpo = Error(QStringLiteral("CONTRIBUYENTE"), QStringLiteral("El contribuyente no figura en el padron"));
    return r;
  }
  // The receipt number grows only here, so the first rate answered carries 5001 and error answers
  // use up none. The withholding rate is fixed at 0.00.
  r.cuerpo = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><DFEServicioConsulta><contribuyentes class=\"list\">"
                               "<contribuyente><cuitContribuyente>") +
             cuit + QByteArrayLiteral("</cuitContribuyente><alicuotaPercepcion>") + a.value().toUtf8() +
             QByteArrayLiteral("</alicuotaPercepcion><alicuotaRetencion>0.00</alicuotaRetencion></contribuyente>"
                               "</contribuyentes><numeroComprobante>") +
             QByteArray::number(++numero_) + QByteArrayLiteral("</numeroComprobante>");
  // The remarks go before the closing tag, so the document stays well formed and the rate and the
  // receipt number come ahead of the 5000 characters.
  if (modo_ == Modo::Larga)
    r.cuerpo += QByteArrayLiteral("<observaciones>") + QByteArray(5000, 'x') + QByteArrayLiteral("</observaciones>");
  r.cuerpo += QByteArrayLiteral("</DFEServicioConsulta>");
  // The body is left whole here; the flag asks ServidorHttp to cut it while sending.
  r.cortar = modo_ == Modo::Truncada;
  return r;
}

}  // namespace qxtest
