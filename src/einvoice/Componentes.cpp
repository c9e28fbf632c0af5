/*
 * Talks to the tax authority's SOAP services: it signs an access request and exchanges it for a
 * ticket, then queries and authorises domestic and export vouchers. The caller gives the ticket's
 * token and sign to a voucher component, sets the address with Conectar, creates a voucher, adds
 * its parts and asks for the CAE. Each request goes through ComponenteWS::Llama, which leaves the
 * outcome in the shared fields Excepcion, FallaServicio, Traceback, XMLRequest and XMLResponse. A
 * failed call shows in those fields, while a refusal by the service is read from the answer's own
 * error elements. Voucher parts are held as ready XML fragments until they are sent.
 */
#include "einvoice/Componentes.h"

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QUrl>
#include <QXmlStreamReader>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "einvoice/ArchivosARCA.h"
#include "einvoice/Soap.h"
#include "einvoice/XmlARCA.h"
#include "platform/ui/Hooks.h"
#include "platform/vb/Clock.h"
#include "platform/vb/NumeroServicio.h"
#include "platform/vb/Ranura.h"

namespace einvoice {

namespace {

const QString kEspacioWSAA = QStringLiteral("http://wsaa.view.sua.dvadac.desein.afip.gov");
// This address and the export one end in a slash because the operation's name is appended to them
// to form the SOAP action. The login is sent with an empty action.
const QString kEspacioFEv1 = QStringLiteral("http://ar.gov.afip.dif.FEV1/");
const QString kEspacioFEXv1 = QStringLiteral("http://ar.gov.afip.dif.fexv1/");

// The last OpenSSL error's text (the queue is emptied).
QString ErrorOpenSsl() {
  QString t;
  unsigned long e;
  // OpenSSL hands out its errors oldest first and each pass overwrites the text, so the most
  // recent one remains.
  while ((e = ERR_get_error()) != 0) {
    char b[256];
    ERR_error_string_n(e, b, sizeof b);
    t = QString::fromLatin1(b);
  }
  return t;
}

// The program's sentence for the operator, then OpenSSL's text of the failure for the technician
// (the queue is emptied).
QString ConDetalleOpenSsl(const QString& frase) {
  const QString detalle = ErrorOpenSsl();
  return detalle.isEmpty() ? frase : frase + QStringLiteral(" (Detalle: ") + detalle + QLatin1Char(')');
}

// A file's path as the settings may write it: without double quotes, trimmed.
QString RutaArchivo(const QString& ruta) {
  QString r = ruta;
  r.remove(QLatin1Char('"'));
  return r.trimmed();
}

// `ok` tells a file that cannot be opened from one that is empty, since both give an empty array.
QByteArray LeeArchivo(const QString& ruta, bool* ok) {
  QFile f(RutaArchivo(ruta));
  *ok = f.open(QIODevice::ReadOnly);
  return *ok ? f.readAll() : QByteArray();
}

// Whether the group or other accounts may read or write the file.
bool AlcanceDeOtros(const QString& ruta) {
  return QFile::permissions(ruta) &
         (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
}

// OpenSSL's question for the passphrase of a key kept under one: no passphrase is given (nobody
// is at a terminal to type one, and the program must not wait there), and the asking is noted.
int SinFraseDePaso(char*, int, int, void* pidio) {
  *static_cast<bool*>(pidio) = true;
  // A negative length makes OpenSSL give up reading the key. The flag then lets SignTRA tell a key
  // under a passphrase from a damaged one.
  return -1;
}

// ISO 8601 with the workstation's offset ("2024-01-15T10:30:00-03:00").
QString Iso(const QDateTime& t) {
  // The conversion to a fixed offset is needed because Qt writes a local time in ISO format
  // without any offset.
  return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODate);
}

// QUrl also accepts relative texts and other schemes as valid, hence the separate tests of scheme
// and host.
bool DireccionValida(const QString& url) {
  const QUrl u(url.trimmed());
  const QString esquema = u.scheme().toLower();
  return u.isValid() && (esquema == QLatin1String("https") || esquema == QLatin1String("http")) && !u.host().isEmpty();
}

// "code: message" of every Err of the answer's Errors group, in order.
QStringList ErroresRespuesta(const QByteArray& xml) {
  QStringList errores;
  QXmlStreamReader r(xml);
  int enErrores = 0;
  QString codigo, mensaje;
  bool enErr = false;
  // atEnd also turns true on malformed XML, so the errors gathered up to that point are still
  // returned.
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      if (r.name() == QLatin1String("Errors")) {
        ++enErrores;
      } else if (enErrores > 0 && r.name() == QLatin1String("Err")) {
        // Both texts are emptied for each Err, so one without a Code or Msg does not inherit the
        // previous one's. Code "7" with Msg "x" gives "7: x", and an Err outside an Errors group
        // is ignored.
        enErr = true;
        codigo.clear();
        mensaje.clear();
      } else if (enErr && r.name() == QLatin1String("Code")) {
        // readElementText leaves the reader on the closing tag, so the loop goes on with the
        // following element.
        codigo = r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
      } else if (enErr && r.name() == QLatin1String("Msg")) {
        mensaje = r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
      }
    } else if (r.isEndElement()) {
      if (r.name() == QLatin1String("Errors") && enErrores > 0) {
        --enErrores;
      } else if (enErr && r.name() == QLatin1String("Err")) {
        enErr = false;
        errores << codigo + QStringLiteral(": ") + mensaje;
      }
    }
  }
  return errores;
}

QString AuthFEv1(const QString& token, const QString& sign, const QString& cuit) {
  // The three values are replaced in a single call, so a "%1" or "%2" inside a token is not taken
  // for a placeholder.
  return QStringLiteral("<Auth><Token>%1</Token><Sign>%2</Sign><Cuit>%3</Cuit></Auth>")
      .arg(EscapaXml(token), EscapaXml(sign), EscapaXml(cuit));
}

}  // namespace

// --- Common ---------------------------------------------------------------------------------

void ComponenteWS::Empieza() {
  // Called at the start of an operation so that a caller does not read the outcome of the previous
  // one. It leaves the address, the credentials and the service's own error lists as they are.
  Excepcion.clear();
  FallaServicio = false;
  Traceback.clear();
  XMLRequest.clear();
  XMLResponse.clear();
}

bool ComponenteWS::Llama(const QString& url, const QString& accion, const QByteArray& sobre, QByteArray& respuesta) {
  // What the windows have pending is painted before the wait (the progress window's last lines):
  // only their paints run, no other event.
  if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  // Stored as sent, credentials included; the methods that send a ticket or a signed request must
  // clear or rewrite this field after Llama returns, whether the call succeeded or not.
  XMLRequest = QString::fromUtf8(sobre);
  LlamadaSoap c;
  if (eventosMientrasEspera) {
    // The window events run every few milliseconds until the answer is in, and not a moment
    // longer.
    std::mutex m;
    std::condition_variable avisa;
    // Guarded by `m`, as is `c` while the thread runs.
    bool lista = false;
    const net::OpcionesHttp o = opciones;
    // The address, action, envelope and options are copied into the thread. The result and the
    // synchronisation objects are taken by reference, which holds only because the thread is
    // joined before they go out of scope.
    std::thread hilo([&c, &m, &avisa, &lista, url, accion, sobre, o] {
      // The request runs without the lock, so the waiting loop can take it every few milliseconds.
      // Only the handing over of the result is locked.
      LlamadaSoap r = LlamaSoap(url, accion, sobre, o);
      std::lock_guard<std::mutex> g(m);
      c = std::move(r);
      lista = true;
      avisa.notify_one();
    });
    for (;;) {
      // Events are handled before the lock is taken, so a slow handler does not keep the thread
      // from delivering its answer.
      ui::DoEvents();
      std::unique_lock<std::mutex> l(m);
      // The condition is tested before waiting, so a notification sent while events were running
      // is not lost. A wait of 5 ms without an answer gives false and the loop handles events
      // again.
      if (avisa.wait_for(l, std::chrono::milliseconds(5), [&lista] { return lista; })) break;
    }
    // The thread may still be leaving its last block when `lista` is seen, and it uses objects of
    // this scope. After the join, `c` can be read without the lock.
    hilo.join();
  } else {
    c = LlamaSoap(url, accion, sobre, opciones);
  }
  XMLResponse = QString::fromUtf8(c.respuesta);
  // The caller gets the raw bytes for the XML parser, which applies the encoding the document
  // declares; XMLResponse is only the text copy.
  respuesta = c.respuesta;
  Traceback = c.traza;
  Excepcion = c.error;
  FallaServicio = c.fallaServicio;
  return c.ok();
}

QString DireccionServicio(const QString& url) {
  QString u = url.trimmed();
  const qsizetype q = u.indexOf(QLatin1Char('?'));
  // Only a query that is exactly "WSDL", in any letter case, is cut: "servicio.asmx?wsdl" becomes
  // "servicio.asmx", while "servicio.asmx?op=1" is kept whole.
  if (q >= 0 && u.mid(q + 1).compare(QLatin1String("WSDL"), Qt::CaseInsensitive) == 0) u.truncate(q);
  return u;
}

QString LimpiaCuit(QString cuit) {
  for (const QChar c : {QLatin1Char('-'), QLatin1Char(' '), QLatin1Char('/'), QLatin1Char('.')}) cuit.remove(c);
  return cuit.trimmed();
}

// --- WSAA -----------------------------------------------------------------------------------

bool WSAA::AnalizarXml(const QString& xml) {
  // Emptied first, so that after a text that is no ticket ObtenerTagXml and Expirado do not answer
  // from an earlier one.
  ticket_.clear();
  const QByteArray b = xml.trimmed().toUtf8();
  if (TextoElemento(b, QStringLiteral("loginTicketResponse")).isNull()) return false;
  ticket_ = xml.trimmed();
  return true;
}

// Reads the ticket that AnalizarXml accepted. LoginCMS does not load its ticket here, so without
// AnalizarXml the result is an empty text.
QString WSAA::ObtenerTagXml(const QString& tag) const {
  if (ticket_.isEmpty()) return QString();
  return TextoElemento(ticket_.toUtf8(), tag).trimmed();
}

bool WSAA::Expirado() const {
  const QDateTime vence = QDateTime::fromString(ObtenerTagXml(QStringLiteral("expirationTime")), Qt::ISODateWithMs);
  // A ticket with no readable expiration counts as expired, as does the case of no ticket loaded,
  // so Autenticar asks for a new one instead of using it.
  if (!vence.isValid()) return true;
  // The instant of expiration itself already counts as expired.
  return vb::Clock::Actual().Now() >= vence;
}

QString WSAA::CreateTRA(const QString& servicio, int ttl) {
  const QDateTime ahora = vb::Clock::Actual().Now();
  // A little before now: the service refuses requests generated in its future.
  const QDateTime desde = ahora.addSecs(-600);
  // A `ttl` of 36000 ends the request ten hours from now; zero or a negative value falls back to
  // 2400 seconds, that is forty minutes. The ten minutes taken off the start come on top of that
  // span.
  const QDateTime hasta = ahora.addSecs(ttl > 0 ? ttl : 2400);
  // The id is the clock's seconds since the epoch cut to 32 bits. The service name is escaped,
  // while the other values are digits and dates that need no escaping.
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
             "<loginTicketRequest version=\"1.0\"><header><uniqueId>%1</uniqueId>"
             "<generationTime>%2</generationTime><expirationTime>%3</expirationTime></header>"
             "<service>%4</service></loginTicketRequest>")
      .arg(QString::number(ahora.toSecsSinceEpoch() & 0xFFFFFFFF), Iso(desde), Iso(hasta), EscapaXml(servicio));
}

// Gives the request signed as CMS, in DER and then base64, which is the form LoginCMS sends. Any
// failure returns an empty text with the reason in Excepcion, and all paths after the files are
// read meet at the same release of OpenSSL objects at the end.
QString WSAA::SignTRA(const QString& tra, const QString& certificado, const QString& clavePrivada) {
  Empieza();
  bool okCrt = false, okKey = false;
  const QByteArray crt = LeeArchivo(certificado, &okCrt);
  if (!okCrt) {
    Excepcion = QStringLiteral("No se pudo leer el certificado: %1").arg(certificado);
    return QString();
  }
  QByteArray clave = LeeArchivo(clavePrivada, &okKey);
  if (!okKey) {
    Excepcion = QStringLiteral("No se pudo leer la clave privada: %1").arg(clavePrivada);
    return QString();
  }
  const QString rutaClave = RutaArchivo(clavePrivada);
  // OpenSSL's error queue belongs to the thread and may hold entries from earlier work. It is
  // emptied before each step so that the detail shown to the operator is that step's own.
  ERR_clear_error();
  // The memory BIO reads straight from the array's buffer without copying it, so `crt` must live
  // until the BIO is freed.
  BIO* bc = BIO_new_mem_buf(crt.constData(), static_cast<int>(crt.size()));
  X509* x = PEM_read_bio_X509(bc, nullptr, nullptr, nullptr);
  BIO_free(bc);
  EVP_PKEY* k = nullptr;
  bool pidioFrase = false;
  if (!x) {
    Excepcion = ConDetalleOpenSsl(QStringLiteral("El certificado %1 no es valido (PEM).").arg(RutaArchivo(certificado)));
  } else {
    ERR_clear_error();
    BIO* bk = BIO_new_mem_buf(clave.constData(), static_cast<int>(clave.size()));
    // A null key has two causes, told apart by `pidioFrase`: OpenSSL asked for a passphrase, or
    // the text is not a usable PEM key.
    k = PEM_read_bio_PrivateKey(bk, nullptr, &SinFraseDePaso, &pidioFrase);
    BIO_free(bk);
  }
  // The text of the private key is overwritten once OpenSSL has its own form of it in `k`. It must
  // stay after the BIO is freed, as that BIO reads from this same buffer.
  clave.fill('\0');
  QString firmado;
  // The order of the cases matters: with a bad certificate the key was not even read, so a null
  // `k` says nothing about the key there.
  if (!x) {
    // Told above.
  } else if (!k && pidioFrase) {
    Excepcion = ModFacturacionElectronica::MensajeClavePrivadaConFrase(rutaClave);
  } else if (!k) {
    Excepcion = ConDetalleOpenSsl(QStringLiteral("La clave privada %1 no es valida (PEM).").arg(rutaClave));
  } else {
    // A key that others may read is used all the same; the operator is told where and how to
    // protect it.
    if (AlcanceDeOtros(rutaClave)) ModFacturacionElectronica::AvisaClavePrivadaLegible(rutaClave);
    // Tested apart from signing so that the operator reads that the two files do not belong
    // together, instead of a general signing error.
    if (X509_check_private_key(x, k) != 1) {
      Excepcion = QStringLiteral("La clave privada no corresponde al certificado.");
    } else {
      const QByteArray contenido = tra.toUtf8();
      ERR_clear_error();
      BIO* in = BIO_new_mem_buf(contenido.constData(), static_cast<int>(contenido.size()));
      // CMS_BINARY keeps the content byte for byte, without line-end conversion, and
      // CMS_NOSMIMECAP leaves out the list of supported ciphers. As CMS_DETACHED is not given, the
      // request itself travels inside the signature.
      CMS_ContentInfo* cms = CMS_sign(x, k, nullptr, in, CMS_BINARY | CMS_NOSMIMECAP);
      BIO_free(in);
      if (!cms) {
        Excepcion = ConDetalleOpenSsl(QStringLiteral("No se pudo firmar el pedido de acceso."));
      } else {
        unsigned char* der = nullptr;
        // With a null `der`, OpenSSL allocates the output buffer itself, so it must be released
        // with OPENSSL_free. A result of zero or less leaves nothing to release.
        const int n = i2d_CMS_ContentInfo(cms, &der);
        if (n > 0) {
          firmado = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(der), n).toBase64());
          OPENSSL_free(der);
        } else {
          Excepcion = ConDetalleOpenSsl(QStringLiteral("No se pudo firmar el pedido de acceso."));
        }
        CMS_ContentInfo_free(cms);
      }
    }
  }
  // Both release functions accept null, so this one exit serves every failure above. The queue is
  // then emptied so that later OpenSSL work on this thread does not meet old errors.
  EVP_PKEY_free(k);
  X509_free(x);
  ERR_clear_error();
  return firmado;
}

// Only stores the address and makes no connection. It writes no message on a bad address; LoginCMS
// tests it again and reports it, so a caller may ignore this result.
bool WSAA::Conectar(const QString&, const QString& url, const QString&, const QString&, const QString&) {
  url_ = DireccionServicio(url);
  return DireccionValida(url_);
}

QString WSAA::LoginCMS(const QString& cms) {
  Empieza();
  // The previous credentials go first, so a login that fails at any later point leaves none
  // behind.
  token_.clear();
  sign_.clear();
  if (!DireccionValida(url_)) {
    Excepcion = QStringLiteral("La direccion del servicio de autenticacion no es valida: %1").arg(url_);
    return QString();
  }
  const QByteArray sobre =
      SobreSoap(QStringLiteral("loginCms"), kEspacioWSAA, QStringLiteral("<in0>%1</in0>").arg(EscapaXml(cms)));
  QByteArray respuesta;
  const bool ok = Llama(url_, QString(), sobre, respuesta);
  // The request carries the signed request: it is not kept.
  XMLRequest.clear();
  if (!ok) return QString();
  // The ticket arrives as an XML document carried as text inside the answer's element. It is taken
  // out first and then parsed on its own to reach the token and the sign.
  const QString ticket = TextoElemento(respuesta, QStringLiteral("loginCmsReturn"));
  const QByteArray t = ticket.toUtf8();
  token_ = TextoElemento(t, QStringLiteral("token")).trimmed();
  sign_ = TextoElemento(t, QStringLiteral("sign")).trimmed();
  if (ticket.trimmed().isEmpty() || token_.isEmpty() || sign_.isEmpty()) {
    // An answer without a token or a sign is no ticket: no exception, the caller reports the
    // empty ticket as such.
    token_.clear();
    sign_.clear();
    XMLResponse.clear();
    return QString();
  }
  // The answer carries the ticket: the caller keeps it where it must.
  XMLResponse.clear();
  return ticket;
}

// --- The voucher services ------------------------------------------------------------------

bool ServicioComprobantes::Conectar(const QString&, const QString& url, const QString&, const QString&, const QString&) {
  // Like the login's version it opens no connection, but a bad address is explained in Excepcion
  // at once. The remaining arguments are ignored.
  Empieza();
  url_ = DireccionServicio(url);
  if (!DireccionValida(url_)) {
    Excepcion = QStringLiteral("La direccion del servicio de factura electronica no es valida: %1").arg(url.trimmed());
    return false;
  }
  return true;
}

// Needs an address but no ticket. True means only that the service answered; the state of its
// three servers is in the status fields, which the caller must look at. After a failed call they
// are empty.
bool ServicioComprobantes::Dummy() {
  Empieza();
  AppServerStatus.clear();
  DbServerStatus.clear();
  AuthServerStatus.clear();
  QByteArray r;
  if (!Llama(url_, espacio_ + dummy_, SobreSoap(dummy_, espacio_, QString()), r)) return false;
  AppServerStatus = TextoElemento(r, QStringLiteral("AppServer"));
  DbServerStatus = TextoElemento(r, QStringLiteral("DbServer"));
  AuthServerStatus = TextoElemento(r, QStringLiteral("AuthServer"));
  return true;
}

WSFEv1::WSFEv1() : ServicioComprobantes(kEspacioFEv1, QStringLiteral("FEDummy")) {}

// The common path of the short queries: it sends `datos` after the credentials and returns the
// text of one element. An empty result can mean a failed call, told in Excepcion, a refusal, told
// in ERRORES, or an answer without that element, so the caller should look at both.
QString WSFEv1::Consulta(const QString& operacion, const QString& datos, const QString& elemento) {
  Empieza();
  ERRORES.clear();
  QByteArray r;
  const bool ok = Llama(url_, espacio_ + operacion, SobreSoap(operacion, espacio_, AuthFEv1(token, sign, Cuit) + datos), r);
  // The request carries the access ticket: it is not kept.
  XMLRequest.clear();
  if (!ok) return QString();
  ERRORES = ErroresRespuesta(r);
  return TextoElemento(r, elemento).trimmed();
}

QString WSFEv1::CompUltimoAutorizado(int tipoCbte, const QString& puntoVenta) {
  return Consulta(QStringLiteral("FECompUltimoAutorizado"),
                  QStringLiteral("<PtoVta>%1</PtoVta><CbteTipo>%2</CbteTipo>").arg(EscapaXml(puntoVenta.trimmed()), QString::number(tipoCbte)),
                  QStringLiteral("CbteNro"));
}

QString WSFEv1::ParamGetCotizacion(const QString& moneda, const QString& fecha) {
  QString datos = QStringLiteral("<MonId>%1</MonId>").arg(EscapaXml(moneda.trimmed()));
  // Without a date the element is left out altogether instead of being sent empty.
  if (!fecha.trimmed().isEmpty()) datos += QStringLiteral("<FchCotiz>%1</FchCotiz>").arg(EscapaXml(fecha.trimmed()));
  return Consulta(QStringLiteral("FEParamGetCotizacion"), datos, QStringLiteral("MonCotiz"));
}

// True means that the service answered, not that the voucher exists: that is Consultado.hallado.
// Consultado is reset first, so a failed call does not leave the data of an earlier query.
bool WSFEv1::CompConsultar(int tipoCbte, const QString& puntoVenta, std::int32_t numero) {
  Consultado = ComprobanteConsultado();
  Empieza();
  ERRORES.clear();
  const QString operacion = QStringLiteral("FECompConsultar");
  // The point of sale goes through an integer, so "0003" is sent as 3 and a text that is no number
  // as 0.
  const QString datos = QStringLiteral("<FeCompConsReq><CbteTipo>%1</CbteTipo><CbteNro>%2</CbteNro><PtoVta>%3</PtoVta></FeCompConsReq>")
                            .arg(QString::number(tipoCbte), QString::number(numero),
                                 QString::number(puntoVenta.trimmed().toInt()));
  QByteArray r;
  const bool ok = Llama(url_, espacio_ + operacion, SobreSoap(operacion, espacio_, AuthFEv1(token, sign, Cuit) + datos), r);
  XMLRequest.clear();
  if (!ok) return false;
  ERRORES = ErroresRespuesta(r);
  const QString resultado = TextoElemento(r, QStringLiteral("ResultGet"));
  // An answer without a result still counts as answered: `hallado` stays false and ERRORES holds
  // whatever reason the service gave.
  if (resultado.isNull()) return true;
  ComprobanteConsultado& c = Consultado;
  c.tipo = TextoElemento(r, QStringLiteral("CbteTipo")).trimmed();
  c.puntoVenta = TextoElemento(r, QStringLiteral("PtoVta")).trimmed();
  c.numero = TextoElemento(r, QStringLiteral("CbteDesde")).trimmed();
  c.fecha = TextoElemento(r, QStringLiteral("CbteFch")).trimmed();
  c.tipoDoc = TextoElemento(r, QStringLiteral("DocTipo")).trimmed();
  c.nroDoc = TextoElemento(r, QStringLiteral("DocNro")).trimmed();
  c.total = TextoElemento(r, QStringLiteral("ImpTotal")).trimmed();
  c.resultado = TextoElemento(r, QStringLiteral("Resultado")).trimmed();
  c.cae = TextoElemento(r, QStringLiteral("CodAutorizacion")).trimmed();
  c.vencimiento = TextoElemento(r, QStringLiteral("FchVto")).trimmed();
  c.hallado = !c.numero.isEmpty();
  return true;
}

// --- The voucher of FECAESolicitar -----------------------------------------------------------

struct WSFEv1::Factura {
  QString cabecera;  // PtoVta, CbteTipo
  QString detalle;   // Concepto … MonCotiz
  // Kept apart from the detail because they may be set at any time after CrearFactura, yet must be
  // written right after MonCotiz.
  QString canMisMonExt, condicionIvaReceptor;
  // Each entry is one complete element; CAESolicitar wraps each list in its group.
  QStringList asociados, tributos, iva, opcionales;
};

namespace {

// Escapes the value but not the name, so names must be constants. A fragment already built must
// not be passed as a value, or its tags would be escaped.
QString Elemento(const QString& nombre, const QString& valor) {
  const QString v = EscapaXml(valor);
  QString e;
  // The 5 covers the signs of both tags: "Id" with "5" needs 2 * 2 + 1 + 5 = 10 characters, the
  // length of the finished element.
  e.reserve(2 * nombre.size() + v.size() + 5);
  e.append(QLatin1Char('<')).append(nombre).append(QLatin1Char('>')).append(v);
  e.append(QLatin1String("</")).append(nombre).append(QLatin1Char('>'));
  return e;
}
// An optional date: only when given.
QString Opcional(const QString& nombre, const QString& valor) {
  return valor.trimmed().isEmpty() ? QString() : Elemento(nombre, valor.trimmed());
}
// An empty list gives no group at all, not an empty one.
QString Grupo(const QString& nombre, const QStringList& elementos) {
  return elementos.isEmpty() ? QString()
                             : QLatin1Char('<') + nombre + QLatin1Char('>') + elementos.join(QString()) + QStringLiteral("</") +
                                   nombre + QLatin1Char('>');
}
// Drops leading zeros, so "0003" gives "3"; a text that is not a whole number gives "0".
QString Entero(const QString& texto) { return QString::number(texto.trimmed().toLongLong()); }

}  // namespace

bool WSFEv1::CrearFactura(std::int16_t concepto, std::int16_t tipoDoc, const QString& nroDoc, std::int16_t tipoCbte,
                          const QString& puntoVenta, std::int32_t cbteDesde, std::int32_t cbteHasta,
                          const QString& impTotal, const QString& impTotConc, const QString& impNeto,
                          const QString& impIva, const QString& impTrib, const QString& impOpEx,
                          const QString& fechaCbte, const QString& fechaVencPago, const QString& fechaServDesde,
                          const QString& fechaServHasta, const QString& monedaId, const QString& monedaCotiz,
                          std::int16_t) {
  // A new object replaces the previous voucher with all its associated vouchers, taxes and
  // optional data, so this must come before any of the methods that add to it.
  factura_ = std::make_shared<Factura>();
  factura_->cabecera = Elemento(QStringLiteral("PtoVta"), Entero(puntoVenta)) +
                       Elemento(QStringLiteral("CbteTipo"), QString::number(tipoCbte));
  // The elements follow the order the service expects, which is not that of the parameters:
  // `impIva` comes before `impTrib` and `impOpEx` in the call but is written after them. The
  // amounts are sent as the texts received, and the service dates and payment date only when
  // given.
  factura_->detalle =
      Elemento(QStringLiteral("Concepto"), QString::number(concepto)) +
      Elemento(QStringLiteral("DocTipo"), QString::number(tipoDoc)) + Elemento(QStringLiteral("DocNro"), Entero(nroDoc)) +
      Elemento(QStringLiteral("CbteDesde"), QString::number(cbteDesde)) +
      Elemento(QStringLiteral("CbteHasta"), QString::number(cbteHasta)) +
      Elemento(QStringLiteral("CbteFch"), fechaCbte.trimmed()) + Elemento(QStringLiteral("ImpTotal"), impTotal) +
      Elemento(QStringLiteral("ImpTotConc"), impTotConc) + Elemento(QStringLiteral("ImpNeto"), impNeto) +
      Elemento(QStringLiteral("ImpOpEx"), impOpEx) + Elemento(QStringLiteral("ImpTrib"), impTrib) +
      Elemento(QStringLiteral("ImpIVA"), impIva) + Opcional(QStringLiteral("FchServDesde"), fechaServDesde) +
      Opcional(QStringLiteral("FchServHasta"), fechaServHasta) + Opcional(QStringLiteral("FchVtoPago"), fechaVencPago) +
      Elemento(QStringLiteral("MonId"), monedaId.trimmed()) + Elemento(QStringLiteral("MonCotiz"), monedaCotiz);
  return true;
}

// Returns false, without a message in Excepcion, when no voucher has been created; the other
// methods that add to this voucher do the same. The CUIT and the date are left out when blank.
bool WSFEv1::AgregarCmpAsoc(std::int16_t tipo, const QString& puntoVenta, const QString& numero, const QString& cuit,
                            const QString& fecha) {
  if (!factura_) return false;
  factura_->asociados << QStringLiteral("<CbteAsoc>") + Elemento(QStringLiteral("Tipo"), QString::number(tipo)) +
                             Elemento(QStringLiteral("PtoVta"), Entero(puntoVenta)) +
                             Elemento(QStringLiteral("Nro"), Entero(numero)) + Opcional(QStringLiteral("Cuit"), cuit) +
                             Opcional(QStringLiteral("CbteFch"), fecha) + QStringLiteral("</CbteAsoc>");
  return true;
}

bool WSFEv1::AgregarOpcional(std::int32_t id, const QString& valor) {
  if (!factura_) return false;
  factura_->opcionales << QStringLiteral("<Opcional>") + Elemento(QStringLiteral("Id"), QString::number(id)) +
                              Elemento(QStringLiteral("Valor"), valor) + QStringLiteral("</Opcional>");
  return true;
}

// Each call adds an entry and nothing is merged, so the caller must total the amounts of a rate
// beforehand.
bool WSFEv1::AgregarIva(std::int16_t id, vb::Currency baseImponible, vb::Currency importe) {
  if (!factura_) return false;
  factura_->iva << QStringLiteral("<AlicIva>") + Elemento(QStringLiteral("Id"), QString::number(id)) +
                       Elemento(QStringLiteral("BaseImp"), vb::TextoNumeroServicio(baseImponible)) +
                       Elemento(QStringLiteral("Importe"), vb::TextoNumeroServicio(importe)) + QStringLiteral("</AlicIva>");
  return true;
}

bool WSFEv1::AgregarTributo(std::int16_t id, const QString& descripcion, vb::Currency baseImponible, double alicuota,
                            vb::Currency importe) {
  if (!factura_) return false;
  // The description is sent even when empty. The rate is a double while the amounts are Currency,
  // and both are written by the same service number formatter.
  factura_->tributos << QStringLiteral("<Tributo>") + Elemento(QStringLiteral("Id"), QString::number(id)) +
                            Elemento(QStringLiteral("Desc"), descripcion) +
                            Elemento(QStringLiteral("BaseImp"), vb::TextoNumeroServicio(baseImponible)) +
                            Elemento(QStringLiteral("Alic"), vb::TextoNumeroServicio(alicuota)) +
                            Elemento(QStringLiteral("Importe"), vb::TextoNumeroServicio(importe)) +
                            QStringLiteral("</Tributo>");
  return true;
}

// Knows two field names, in any letter case, and returns false for others as well as when there is
// no voucher. A repeated call replaces the value, and a blank one leaves the element out of the
// request.
bool WSFEv1::EstablecerCampoFactura(const QString& campo, const QString& valor) {
  if (!factura_) return false;
  if (campo.compare(QLatin1String("cancela_misma_moneda_ext"), Qt::CaseInsensitive) == 0) {
    factura_->canMisMonExt = valor.trimmed();
    return true;
  }
  if (campo.compare(QLatin1String("condicion_iva_receptor_id"), Qt::CaseInsensitive) == 0) {
    factura_->condicionIvaReceptor = valor.trimmed();
    return true;
  }
  return false;
}

// Sends the voucher as built so far and returns its CAE, or an empty text when there is none;
// `resultado`, ERRORES and Excepcion then tell why. The voucher is kept afterwards, so a second
// call sends the same one again until CrearFactura replaces it.
QString WSFEv1::CAESolicitar() {
  Empieza();
  ERRORES.clear();
  CAE.clear();
  vencimiento.clear();
  resultado.clear();
  if (!factura_) {
    Excepcion = QStringLiteral("No se creo la factura a autorizar.");
    return QString();
  }
  const Factura& f = *factura_;
  // One detail is sent, hence the count of 1. The order of the groups is fixed here, whatever the
  // order in which the parts were added.
  const QString pedido =
      QStringLiteral("<FeCAEReq><FeCabReq><CantReg>1</CantReg>") + f.cabecera +
      QStringLiteral("</FeCabReq><FeDetReq><FECAEDetRequest>") + f.detalle +
      Opcional(QStringLiteral("CanMisMonExt"), f.canMisMonExt) +
      Opcional(QStringLiteral("CondicionIVAReceptorId"), f.condicionIvaReceptor) + Grupo(QStringLiteral("CbtesAsoc"), f.asociados) +
      Grupo(QStringLiteral("Tributos"), f.tributos) + Grupo(QStringLiteral("Iva"), f.iva) +
      Grupo(QStringLiteral("Opcionales"), f.opcionales) + QStringLiteral("</FECAEDetRequest></FeDetReq></FeCAEReq>");
  QByteArray r;
  const QString operacion = QStringLiteral("FECAESolicitar");
  const bool ok = Llama(url_, espacio_ + operacion, SobreSoap(operacion, espacio_, AuthFEv1(token, sign, Cuit) + pedido), r);
  // The request is kept for the records, without the access ticket.
  XMLRequest = ModFacturacionElectronica::QuitaCredencialesXML(XMLRequest);
  if (!ok) return QString();
  ERRORES = ErroresRespuesta(r);
  const QString detalle = TextoElemento(r, QStringLiteral("FECAEDetResponse"));
  resultado = TextoElemento(r, QStringLiteral("Resultado")).trimmed();
  // The answer may carry one Resultado in its header and another in the voucher's detail, which
  // comes later: with "P" and then "R" the value kept is "R".
  const QStringList resultados = TextosElemento(r, QStringLiteral("Resultado"));
  // The detail's result, when there is one, is the voucher's.
  if (resultados.size() > 1) resultado = resultados.last().trimmed();
  CAE = TextoElemento(r, QStringLiteral("CAE")).trimmed();
  vencimiento = TextoElemento(r, QStringLiteral("CAEFchVto")).trimmed();
  // A CAE counts only when the answer has a detail for the voucher.
  if (detalle.isNull()) CAE.clear();
  return CAE;
}

WSFEXv1::WSFEXv1() : ServicioComprobantes(kEspacioFEXv1, QStringLiteral("FEXDummy")) {}

// --- WSFEXv1: export vouchers ----------------------------------------------------------------

namespace {

// The decimals the export service takes: up to six for the rate and an item's quantity, unit
// price, discount and total; two for the voucher's total. A text keeps the decimals it is written
// with up to those ("," read as the decimal point, as in every service text).
constexpr int kDecimalesFEX = 6;
constexpr int kDecimalesTotalFEX = 2;
QString DecimalFEX(const QString& texto, int maximo = kDecimalesFEX) {
  return vb::NumeroServicioConSusDecimales(texto, maximo);
}

// A whole number of Currency units as the service's integer text.
QString Entero(const vb::Currency& c) { return QString::number(c.RoundToUnits()); }

}  // namespace

// The common path of the export operations. `enAuth` places the data inside the Auth element, as
// the last-number and last-id queries need; otherwise they follow it. A null array means that the
// call failed, which is what the callers test.
QByteArray WSFEXv1::LlamaFEX(const QString& operacion, const QString& datos, bool enAuth) {
  Empieza();
  ErrCode.clear();
  errMsg.clear();
  const QString auth = QStringLiteral("<Auth><Token>%1</Token><Sign>%2</Sign><Cuit>%3</Cuit>%4</Auth>")
                           .arg(EscapaXml(token), EscapaXml(sign), EscapaXml(Cuit), enAuth ? datos : QString());
  QByteArray r;
  const bool ok = Llama(url_, espacio_ + operacion, SobreSoap(operacion, espacio_, auth + (enAuth ? QString() : datos)), r);
  // The request carries the access ticket: it is not kept as sent.
  XMLRequest = QString::fromUtf8(SobreSoap(operacion, espacio_, enAuth ? QString() : datos));
  if (!ok) {
    errMsg = Excepcion;
    return QByteArray();
  }
  // An empty answer is turned into an empty array that is not null, so that it is not mistaken for
  // a failed call.
  return r.isNull() ? QByteArray("") : r;
}

// Reads the error the export service puts in its answers, where "0" or no code means none. Code
// "7" with message "x" leaves "7: x" in `errMsg`, and an answer without error empties it.
bool WSFEXv1::ErrorFEX(const QByteArray& respuesta) {
  ErrCode = TextoElemento(respuesta, QStringLiteral("ErrCode")).trimmed();
  const QString msg = TextoElemento(respuesta, QStringLiteral("ErrMsg")).trimmed();
  const bool error = !ErrCode.isEmpty() && ErrCode != QLatin1String("0");
  errMsg = error ? ErrCode + QStringLiteral(": ") + msg : QString();
  return error;
}

QString WSFEXv1::GetLastCMP(int tipoCbte, const QString& puntoVenta) {
  const QByteArray r = LlamaFEX(QStringLiteral("FEXGetLast_CMP"),
                                Elemento(QStringLiteral("Pto_venta"), puntoVenta.trimmed()) +
                                    Elemento(QStringLiteral("Cbte_Tipo"), QString::number(tipoCbte)),
                                true);
  if (r.isNull()) return QString();
  // Here, and in GetLastID, a refusal by the service is copied to Excepcion, since the empty
  // result alone would not explain it.
  if (ErrorFEX(r)) {
    Excepcion = errMsg;
    return QString();
  }
  const QString n = TextoElemento(r, QStringLiteral("Cbte_nro"));
  return n.isNull() ? QString() : n.trimmed();
}

QString WSFEXv1::GetLastID() {
  const QByteArray r = LlamaFEX(QStringLiteral("FEXGetLast_ID"), QString(), true);
  if (r.isNull()) return QString();
  if (ErrorFEX(r)) {
    Excepcion = errMsg;
    return QString();
  }
  return TextoElemento(r, QStringLiteral("Id")).trimmed();
}

bool WSFEXv1::GetCMP(int tipoCbte, const QString& puntoVenta, std::int32_t numero) {
  Consultado = ComprobanteConsultado();
  const QByteArray r = LlamaFEX(QStringLiteral("FEXGetCMP"),
                                QStringLiteral("<Cmp>") + Elemento(QStringLiteral("Cbte_tipo"), QString::number(tipoCbte)) +
                                    Elemento(QStringLiteral("Punto_vta"), QString::number(puntoVenta.trimmed().toInt())) +
                                    Elemento(QStringLiteral("Cbte_nro"), QString::number(numero)) + QStringLiteral("</Cmp>"),
                                false);
  if (r.isNull()) return false;
  // The result is not needed: a refusal stays in ErrCode and `errMsg`, and the method still
  // returns true because the service answered.
  ErrorFEX(r);
  if (TextoElemento(r, QStringLiteral("FEXResultGet")).isNull()) return true;
  ComprobanteConsultado& c = Consultado;
  c.tipo = TextoElemento(r, QStringLiteral("Cbte_tipo")).trimmed();
  c.puntoVenta = TextoElemento(r, QStringLiteral("Punto_vta")).trimmed();
  c.numero = TextoElemento(r, QStringLiteral("Cbte_nro")).trimmed();
  c.fecha = TextoElemento(r, QStringLiteral("Fecha_cbte")).trimmed();
  c.total = TextoElemento(r, QStringLiteral("Imp_total")).trimmed();
  c.resultado = TextoElemento(r, QStringLiteral("Resultado")).trimmed();
  c.cae = TextoElemento(r, QStringLiteral("Cae")).trimmed();
  c.vencimiento = TextoElemento(r, QStringLiteral("Fch_venc_Cae")).trimmed();
  // Stricter than the domestic query: the voucher must bring its CAE as well as its number to
  // count as found.
  c.hallado = !c.numero.isEmpty() && !c.cae.isEmpty();
  return true;
}

bool WSFEXv1::CrearFactura(std::int16_t tipoCbte, const QString& puntoVenta, std::int32_t cbteNro, const QString& fechaCbte,
                           const QString& impTotal, const vb::Currency& tipoExpo, const QString& permisoExistente,
                           const vb::Currency& dstCmp, const QString& cliente, const QString& cuitPaisCliente,
                           const QString& domicilioCliente, const QString& idImpositivo, const QString& monedaId,
                           const QString& monedaCtz, const QString& obsComerciales, const QString& obs,
                           const QString& formaPago, const QString& incoterms, std::int16_t idiomaCbte,
                           const QString& incotermsDs, const QString& fechaPago, const QString& canMisMonExt) {
  Empieza();
  // The voucher is kept in three pieces, `cmp_`, `cola_` and `fin_`, because Authorize writes the
  // associated vouchers between the first two and the items between the last two. An element added
  // here must go into the piece that matches its place in the service's order.
  cmp_ = Elemento(QStringLiteral("Fecha_cbte"), fechaCbte.trimmed()) +
         Elemento(QStringLiteral("Cbte_Tipo"), QString::number(tipoCbte)) +
         Elemento(QStringLiteral("Punto_vta"), QString::number(puntoVenta.trimmed().toInt())) +
         Elemento(QStringLiteral("Cbte_nro"), QString::number(cbteNro)) +
         Elemento(QStringLiteral("Tipo_expo"), Entero(tipoExpo)) +
         Elemento(QStringLiteral("Permiso_existente"), permisoExistente.trimmed()) +
         Elemento(QStringLiteral("Dst_cmp"), Entero(dstCmp)) + Elemento(QStringLiteral("Cliente"), cliente) +
         Elemento(QStringLiteral("Cuit_pais_cliente"), cuitPaisCliente.trimmed()) +
         Elemento(QStringLiteral("Domicilio_cliente"), domicilioCliente) +
         Elemento(QStringLiteral("Id_impositivo"), idImpositivo) +
         Elemento(QStringLiteral("Moneda_Id"), monedaId.trimmed()) +
         Elemento(QStringLiteral("Moneda_ctz"), DecimalFEX(monedaCtz)) +
         Elemento(QStringLiteral("Obs_comerciales"), obsComerciales) +
         Elemento(QStringLiteral("Imp_total"), DecimalFEX(impTotal, kDecimalesTotalFEX)) + Elemento(QStringLiteral("Obs"), obs);
  cola_ = Elemento(QStringLiteral("Forma_pago"), formaPago) + Elemento(QStringLiteral("Incoterms"), incoterms.trimmed());
  if (!incotermsDs.trimmed().isEmpty()) cola_ += Elemento(QStringLiteral("Incoterms_Ds"), incotermsDs);
  cola_ += Elemento(QStringLiteral("Idioma_cbte"), QString::number(idiomaCbte));
  fin_.clear();
  if (!fechaPago.trimmed().isEmpty()) fin_ += Elemento(QStringLiteral("Fecha_pago"), fechaPago.trimmed());
  if (!canMisMonExt.trimmed().isEmpty()) fin_ += Elemento(QStringLiteral("CanMisMonExt"), canMisMonExt.trimmed());
  // The parts of an earlier voucher are dropped, so items and associated vouchers must be added
  // after this method.
  asociados_.clear();
  items_.clear();
  creada_ = true;
  return true;
}

bool WSFEXv1::AgregarItem(const QString& codigo, const QString& descripcion, const QString& cantidad, const QString& unidad,
                          const QString& precio, const QString& total, const QString& bonificacion) {
  Empieza();
  if (!creada_) {
    Excepcion = QStringLiteral("No hay una factura creada: llame a CrearFactura antes de agregar items.");
    Traceback = Excepcion;
    return false;
  }
  // The discount is written before the item's total although the parameters come the other way
  // round. The decimal texts go through DecimalFEX, with up to six decimals.
  items_ += QStringLiteral("<Item>") + Elemento(QStringLiteral("Pro_codigo"), codigo) +
            Elemento(QStringLiteral("Pro_ds"), descripcion) + Elemento(QStringLiteral("Pro_qty"), DecimalFEX(cantidad)) +
            Elemento(QStringLiteral("Pro_umed"), unidad.trimmed()) +
            Elemento(QStringLiteral("Pro_precio_uni"), DecimalFEX(precio)) +
            Elemento(QStringLiteral("Pro_bonificacion"), DecimalFEX(bonificacion)) +
            Elemento(QStringLiteral("Pro_total_item"), DecimalFEX(total)) + QStringLiteral("</Item>");
  return true;
}

bool WSFEXv1::AgregarCmpAsoc(std::int16_t tipoCbte, const QString& puntoVenta, const QString& cbteNro, const QString& cuit) {
  Empieza();
  if (!creada_) {
    Excepcion = QStringLiteral("No hay una factura creada: llame a CrearFactura antes de asociar comprobantes.");
    return false;
  }
  // The CUIT is sent without separators, and its element is written even when empty, unlike in the
  // domestic service.
  const QString plano = LimpiaCuit(cuit);
  asociados_ += QStringLiteral("<Cmp_asoc>") + Elemento(QStringLiteral("Cbte_tipo"), QString::number(tipoCbte)) +
                Elemento(QStringLiteral("Cbte_punto_vta"), QString::number(puntoVenta.trimmed().toInt())) +
                Elemento(QStringLiteral("Cbte_nro"), QString::number(cbteNro.trimmed().toLongLong())) +
                Elemento(QStringLiteral("Cbte_cuit"), plano) + QStringLiteral("</Cmp_asoc>");
  return true;
}

// Returns the CAE, or an empty text when the call fails or the service grants none. The voucher
// stays in memory, so another call sends the same content with the `id` given then.
QString WSFEXv1::Authorize(qint64 id) {
  resultado.clear();
  Obs.clear();
  vencimiento.clear();
  if (!creada_) {
    // LlamaFEX, which normally clears these fields, is not reached on this path, so they are
    // cleared here for the message not to stand beside an old error code.
    Empieza();
    ErrCode.clear();
    errMsg.clear();
    Excepcion = QStringLiteral("No hay una factura creada: llame a CrearFactura antes de pedir el CAE.");
    Traceback = Excepcion;
    return QString();
  }
  QString cmp = QStringLiteral("<Cmp>") + Elemento(QStringLiteral("Id"), QString::number(id)) + cmp_;
  // The groups of associated vouchers and items are written only when they have content.
  if (!asociados_.isEmpty()) cmp += QStringLiteral("<Cmps_asoc>") + asociados_ + QStringLiteral("</Cmps_asoc>");
  cmp += cola_;
  if (!items_.isEmpty()) cmp += QStringLiteral("<Items>") + items_ + QStringLiteral("</Items>");
  cmp += fin_ + QStringLiteral("</Cmp>");
  const QByteArray r = LlamaFEX(QStringLiteral("FEXAuthorize"), cmp, false);
  if (r.isNull()) return QString();
  // An error does not end the reading: result, observations and due date are still taken, so the
  // caller can show them along with `errMsg`.
  ErrorFEX(r);
  resultado = TextoElemento(r, QStringLiteral("Resultado")).trimmed();
  Obs = TextoElemento(r, QStringLiteral("Motivos_Obs")).trimmed();
  vencimiento = TextoElemento(r, QStringLiteral("Fch_venc_Cae")).trimmed();
  return TextoElemento(r, QStringLiteral("Cae")).trimmed();
}

// --- Factory --------------------------------------------------------------------------------

FabricaComponentes& FabricaComponentes::Actual() { return vb::Ranura<FabricaComponentes>::La().Actual(); }
FabricaComponentes* FabricaComponentes::Instalar(FabricaComponentes* f) {
  return vb::Ranura<FabricaComponentes>::La().Instalar(f);
}

// `error` is emptied and none of the three creators here writes to it. Each call makes a new
// component with its own voucher and outcome fields; the caller still has to give it an address
// and, for the voucher services, the credentials.
std::shared_ptr<WSAA> FabricaComponentes::CreaWSAA(QString& error) {
  error.clear();
  return std::make_shared<WSAA>();
}
std::shared_ptr<WSFEv1> FabricaComponentes::CreaWSFEv1(QString& error) {
  error.clear();
  return std::make_shared<WSFEv1>();
}
std::shared_ptr<WSFEXv1> FabricaComponentes::CreaWSFEXv1(QString& error) {
  error.clear();
  return std::make_shared<WSFEXv1>();
}

}  // namespace einvoice
