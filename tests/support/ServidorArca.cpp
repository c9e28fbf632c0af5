/*
 * Answers for tests, over HTTP, the SOAP calls of ARCA's login, voucher, export and taxpayer
 * register services. Atiende takes the operation name from the request, applies the failure a test
 * set for it and runs the handler in operaciones_, whose Resultado holds inner XML or a SOAP
 * fault. Login issues the tickets that voucher and register handlers check. Approved vouchers go
 * into maps that the consult handlers and accessors read and Guarda writes to disk once Conserva
 * names a folder. Atiende holds m_ for the whole request, so handlers must not call a method that
 * locks it again.
 */
#include "support/ServidorArca.h"

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <cmath>

namespace qxtest {

namespace {

// The namespaces of the services. Each is registered next to its handlers in operaciones_, and
// Atiende writes it as the xmlns of the response element.
const QString kWSAA = QStringLiteral("http://wsaa.view.sua.dvadac.desein.afip.gov");
const QString kFEv1 = QStringLiteral("http://ar.gov.afip.dif.FEV1/");
const QString kFEXv1 = QStringLiteral("http://ar.gov.afip.dif.fexv1/");

// Escapes <, >, & and double quotes, which is enough for element text. Values echoed from a
// request or set by a test pass through it, so that a name such as "A & B" does not break the
// reply.
QString Escapa(const QString& t) { return t.toHtmlEscaped(); }

// The Errors element of a request whose token is not of a valid ticket.
const QString kTokenInvalido = QStringLiteral(
    "<Errors><Err><Code>600</Code><Msg>ValidacionDeToken: No validaron las fechas del token GenTime, "
    "ExpTime, NowUTC</Msg></Err></Errors>");


// The trimmed text of the first element with that local name, at whatever depth and with whatever
// prefix. A missing element and XML that breaks before it both give a null string, which toInt
// then turns into 0.
QString Texto(const QByteArray& xml, const QString& nombre) {
  QXmlStreamReader r(xml);
  while (!r.atEnd()) {
    r.readNext();
    // IncludeChildElements is needed because readElementText otherwise raises an error when the
    // element has children.
    if (r.isStartElement() && r.name() == nombre) return r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
  }
  return QString();
}

// The Base64 text of `bytes` random bytes: 96 bytes give 128 characters, 48 give 64.
QString Aleatorio(int bytes) {
  QByteArray b(bytes, '\0');
  RAND_bytes(reinterpret_cast<unsigned char*>(b.data()), bytes);
  return QString::fromLatin1(b.toBase64());
}

// Qt's ISODate format leaves out the offset of a local time, so the time is first turned into one
// with a fixed offset. It then prints like 2024-05-01T10:00:00-03:00 and names one instant.
QString Iso(const QDateTime& t) { return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODate); }

// Wraps XML that is already escaped; the content goes in as it stands.
QByteArray Sobre(const QString& contenido) {
  return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                         "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>") +
          contenido + QStringLiteral("</soap:Body></soap:Envelope>"))
      .toUtf8();
}

// Both texts are escaped here, so callers pass them plain.
QByteArray SobreFalla(const QString& codigo, const QString& texto) {
  return Sobre(QStringLiteral("<soap:Fault><faultcode>%1</faultcode><faultstring>%2</faultstring></soap:Fault>")
                   .arg(Escapa(codigo), Escapa(texto)));
}

}  // namespace

// The local name of the first element inside Body, which is how a request names its operation.
// Prefixes do not matter, because QXmlStreamReader::name leaves them out. Without a Body or
// without an element in it the result is a null string, which matches no registered handler.
QString OperacionSoap(const QByteArray& xml) {
  QXmlStreamReader r(xml);
  bool cuerpo = false;
  while (!r.atEnd()) {
    r.readNext();
    if (!r.isStartElement()) continue;
    if (cuerpo) return r.name().toString();
    if (r.name() == QLatin1String("Body")) cuerpo = true;
  }
  return QString();
}

// Fills the table of operations first and creates the HTTP server last, so that no request can
// reach Atiende while the table or the CA certificate is incomplete. That is also why operaciones_
// is written here without the lock.
ServidorArca::ServidorArca(const AutoridadPrueba& autoridad, std::function<QDateTime()> reloj, int puerto)
    : reloj_(std::move(reloj)) {
  const QByteArray pem = autoridad.CertificadoCA();
  // The memory BIO reads straight from pem's buffer without copying it, so pem has to live until
  // the certificate is parsed. The X509 read from it stands on its own and is freed in the
  // destructor.
  BIO* b = BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size()));
  ca_ = PEM_read_bio_X509(b, nullptr, nullptr, nullptr);
  BIO_free(b);

  operaciones_[QStringLiteral("loginCms")] = {kWSAA, [this](const QByteArray& c) { return Login(c); }};
  // Makes the handler of a status operation. The failure mode and the texts for a service that is
  // down are read at each request, so a test can change them while the server runs. No ticket is
  // asked for.
  const auto dummy = [this](const QString& op) {
    return [this, op](const QByteArray&) {
      const bool caido = fallas_[op] == Modo::Caido;
      return Resultado{QStringLiteral("<%1Result><AppServer>%2</AppServer><DbServer>%3</DbServer><AuthServer>%4</AuthServer></%1Result>")
                           .arg(op, caido ? appServerCaido : QStringLiteral("OK"), caido ? dbServerCaido : QStringLiteral("OK"),
                                caido ? authServerCaido : QStringLiteral("OK")),
                       {},
                       {}};
    };
  };
  operaciones_[QStringLiteral("FEDummy")] = {kFEv1, dummy(QStringLiteral("FEDummy"))};
  operaciones_[QStringLiteral("FEXDummy")] = {kFEXv1, dummy(QStringLiteral("FEXDummy"))};
  // The last authorised number for a voucher type and point of sale. A bad ticket wins over an
  // error set with ErrorUltimoAutorizado, and that error wins over the number. A pair without an
  // entry answers 0, so the first voucher is number 1.
  operaciones_[QStringLiteral("FECompUltimoAutorizado")] = {kFEv1, [this](const QByteArray& c) {
    const int pv = Texto(c, QStringLiteral("PtoVta")).toInt();
    const int tipo = Texto(c, QStringLiteral("CbteTipo")).toInt();
    const bool valido = TicketDelPedido(c);
    QString r = QStringLiteral("<FECompUltimoAutorizadoResult><PtoVta>%1</PtoVta><CbteTipo>%2</CbteTipo>").arg(pv).arg(tipo);
    const auto error = erroresUltimos_.find({tipo, pv});
    if (valido && error != erroresUltimos_.end()) {
      // The stored text is a whole Errors element, already escaped, and takes the place of
      // CbteNro.
      r += error->second;
    } else if (valido) {
      const auto it = ultimos_.find({tipo, pv});
      r += QStringLiteral("<CbteNro>%1</CbteNro>").arg(it == ultimos_.end() ? 0 : it->second);
    } else {
      r += kTokenInvalido;
    }
    return Resultado{r + QStringLiteral("</FECompUltimoAutorizadoResult>"), {}, {}};
  }};
  operaciones_[QStringLiteral("FEParamGetCotizacion")] = {kFEv1, [this](const QByteArray& c) {
    const QString moneda = Texto(c, QStringLiteral("MonId"));
    const QString fecha = Texto(c, QStringLiteral("FchCotiz"));
    QString r = QStringLiteral("<FEParamGetCotizacionResult>");
    // The lookup needs the exact currency and date; a date without an entry does not fall back on
    // the latest rate. A request that gives no date finds what UltimaCotizacion stored, and the
    // reply then carries today's date by the server's clock.
    const auto it = cotizaciones_.find({moneda, fecha});
    if (!TicketDelPedido(c))
      r += kTokenInvalido;
    else if (it == cotizaciones_.end())
      r += QStringLiteral("<Errors><Err><Code>602</Code><Msg>Sin Resultados: - Metodo FEParamGetCotizacion</Msg></Err></Errors>");
    else
      r += QStringLiteral("<ResultGet><MonId>%1</MonId><MonCotiz>%2</MonCotiz><FchCotiz>%3</FchCotiz></ResultGet>")
               .arg(Escapa(moneda), Escapa(it->second), Escapa(fecha.isEmpty() ? Ahora().toString(QStringLiteral("yyyyMMdd")) : fecha));
    return Resultado{r + QStringLiteral("</FEParamGetCotizacionResult>"), {}, {}};
  }};

  // The export operations are registered here too, still before the HTTP server exists.
  AgregaExportacion();
  operaciones_[QStringLiteral("FECAESolicitar")] = {kFEv1, [this](const QByteArray& c) { return CAESolicitar(c); }};
  operaciones_[QStringLiteral("FECompConsultar")] = {kFEv1, [this](const QByteArray& c) { return CompConsultar(c); }};

  // From here on requests may arrive, and each one passes through Atiende and its lock.
  http_ = std::make_unique<ServidorHttp>([this](const PeticionHttp& p) { return Atiende(p); }, &autoridad, puerto);
}

ServidorArca::~ServidorArca() {
  // The HTTP server goes first, because its handler uses this object and Login reads the CA
  // certificate that the next line frees.
  http_.reset();
  X509_free(static_cast<X509*>(ca_));
}

// Whether the request carries the token and sign of one and the same ticket that has not expired.
// It takes no lock, since its callers are handlers running under Atiende's. The ticket's service
// is not compared, so one issued for wsfex also passes for the wsfe operations; Persona makes its
// own, stricter check.
bool ServidorArca::TicketDelPedido(const QByteArray& c) const {
  // With rechazaTokens set, even good tickets are refused, which lets a test exercise the client's
  // path for a rejected token.
  if (rechazaTokens) return false;
  const QString token = Texto(c, QStringLiteral("Token"));
  const QString sign = Texto(c, QStringLiteral("Sign"));
  for (const Ticket& t : tickets_)
    if (t.token == token && t.sign == sign && t.vence > Ahora()) return true;
  return false;
}

// Keeps the rate as text and sends it back as given. CAESolicitar reads the entry without a date
// as a number and accepts a decimal comma there.
void ServidorArca::Cotizacion(const QString& moneda, const QString& fecha, const QString& cotizacion) {
  std::lock_guard<std::mutex> g(m_);
  cotizaciones_[{moneda, fecha}] = cotizacion;
}

// The latest rate is the entry with no date. Besides answering undated queries, it is the rate
// CAESolicitar compares MonCotiz with.
void ServidorArca::UltimaCotizacion(const QString& moneda, const QString& cotizacion) { Cotizacion(moneda, QString(), cotizacion); }

// The one source of time for ticket expiry, certificate checks and dates in replies: the test's
// clock when one was given, the machine's otherwise. It is often called with m_ held, so the clock
// function must not call a method of this server that locks.
QDateTime ServidorArca::Ahora() const { return reloj_ ? reloj_() : QDateTime::currentDateTime(); }

// The mode stays until it is set again. It is looked up by operation name, so it may be set for an
// operation registered later.
void ServidorArca::Falla(const QString& operacion, Modo falla) {
  std::lock_guard<std::mutex> g(m_);
  fallas_[operacion] = falla;
}

// Adds an operation or replaces the one with the same name. The handler runs with m_ held, so it
// must not call the public methods that lock.
void ServidorArca::Agrega(const QString& operacion, const QString& espacio, Operacion op) {
  std::lock_guard<std::mutex> g(m_);
  operaciones_[operacion] = {espacio, std::move(op)};
}

// Counts requests as they arrive, before their outcome is known: those answered with a failure, a
// fault or silence are in it too.
int ServidorArca::Pedidos(const QString& operacion) const {
  std::lock_guard<std::mutex> g(m_);
  const auto it = pedidos_.find(operacion);
  return it == pedidos_.end() ? 0 : it->second;
}

// Tickets issued, not login attempts. OlvidaTickets does not lower it, so a test can tell whether
// the client logged in again.
int ServidorArca::Logins() const {
  std::lock_guard<std::mutex> g(m_);
  return logins_;
}

// The text of the last login refused. A later successful login does not clear it.
QString ServidorArca::UltimoRechazo() const {
  std::lock_guard<std::mutex> g(m_);
  return rechazo_;
}

// The service of the newest ticket; empty before the first login and after OlvidaTickets.
QString ServidorArca::UltimoServicio() const {
  std::lock_guard<std::mutex> g(m_);
  return tickets_.empty() ? QString() : tickets_.back().servicio;
}

// Token and sign of each ticket held, so that a test can search other output for them. Tickets
// dropped by OlvidaTickets are no longer listed.
QStringList ServidorArca::Secretos() const {
  std::lock_guard<std::mutex> g(m_);
  QStringList s;
  for (const Ticket& t : tickets_) s << t.token << t.sign;
  return s;
}

// Compares the token alone and ignores rechazaTokens, unlike TicketDelPedido: it tells whether the
// server issued this token and it is still in time.
bool ServidorArca::TokenValido(const QString& token) const {
  std::lock_guard<std::mutex> g(m_);
  for (const Ticket& t : tickets_)
    if (t.token == token && t.vence > Ahora()) return true;
  return false;
}

// Sets the number FECompUltimoAutorizado reports. After setting 41, CAESolicitar approves just 42
// for that type and point of sale.
void ServidorArca::UltimoAutorizado(int tipo, int puntoVenta, long numero) {
  std::lock_guard<std::mutex> g(m_);
  ultimos_[{tipo, puntoVenta}] = numero;
  Guarda();
}

// Makes the number query for this pair fail until the server is destroyed, as nothing here removes
// the entry. FECAESolicitar does not look at it and keeps working from ultimos_.
void ServidorArca::ErrorUltimoAutorizado(int tipo, int puntoVenta, int codigo, const QString& mensaje) {
  std::lock_guard<std::mutex> g(m_);
  erroresUltimos_[{tipo, puntoVenta}] =
      QStringLiteral("<Errors><Err><Code>%1</Code><Msg>%2</Msg></Err></Errors>").arg(codigo).arg(Escapa(mensaje));
}

// Handles one request from start to finish under the lock, so requests are served one after
// another and the test's accessors see the state before or after a request, not in the middle of
// one.
RespuestaHttpPrueba ServidorArca::Atiende(const PeticionHttp& p) {
  std::lock_guard<std::mutex> g(m_);
  const QString op = OperacionSoap(p.cuerpo);
  // Counted before anything can return, so refused requests count as well. A body without an
  // operation is counted under the empty name.
  ++pedidos_[op];
  const auto it = operaciones_.find(op);
  if (p.metodo != "POST" || it == operaciones_.end()) {
    return RespuestaHttpPrueba{.estado = 500, .cuerpo = SobreFalla(QStringLiteral("soap:Client"),
                                                                   QStringLiteral("Operacion desconocida: ") + op)};
  }
  const auto f = fallas_.find(op);
  // The modes in this switch return before the handler runs, so the request changes no voucher or
  // ticket. Caido goes on to the handler, since Login and the status operations give it a meaning
  // of their own; the remaining operations answer it as usual.
  switch (f == fallas_.end() ? Modo::Normal : f->second) {
    case Modo::Silencio:
      return RespuestaHttpPrueba{.silencio = true};
    case Modo::Http500:
      return RespuestaHttpPrueba{.estado = 500, .tipo = "text/html", .cuerpo = "<html><body>Internal Server Error</body></html>"};
    case Modo::FallaSoap:
      return RespuestaHttpPrueba{.estado = 500, .cuerpo = SobreFalla(QStringLiteral("soap:Server"),
                                                                     QStringLiteral("Error interno del servicio"))};
    case Modo::MalFormada:
      // The tags deliberately do not match, so a client's XML parser has to report an error
      // although the HTTP status is a normal one.
      return RespuestaHttpPrueba{.cuerpo = "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"x\"><soap:Body><" + op.toUtf8() +
                                           "Response><Result></Envelope>"};
    default:
      break;
  }
  // The table holds pairs of namespace and handler: second.second is the handler, second.first the
  // namespace used below.
  const Resultado r = it->second.second(p.cuerpo);
  RespuestaHttpPrueba respuesta;
  // A null answer marks a SOAP fault, while an empty but non-null one is a valid reply. Handlers
  // must therefore return QString() for faults and nothing else.
  if (r.respuesta.isNull()) {
    respuesta.estado = 500;
    respuesta.cuerpo = SobreFalla(r.codigoFalla, r.textoFalla);
  } else {
    // The three values go through a single arg call, so a %1 or %2 inside the handler's XML is
    // left as it is instead of being replaced.
    respuesta.cuerpo = Sobre(QStringLiteral("<%1Response xmlns=\"%2\">%3</%1Response>").arg(op, it->second.first, r.respuesta));
  }
  // The handler has already run when the reply is cut: a voucher may be authorised and saved while
  // the client cannot read the answer. That is the case in which a client has to ask what was
  // authorised, and it differs from Silencio, where nothing happened.
  respuesta.cortar = f != fallas_.end() && f->second == Modo::Truncada;
  return respuesta;
}

// Checks a signed login request and issues a ticket. The order is signature, service, times, then
// existing ticket, so a request with several problems reports the first of these. Refusals are
// faults, and their text is kept for UltimoRechazo.
ServidorArca::Resultado ServidorArca::Login(const QByteArray& cuerpo) {
  const auto rechaza = [this](const QString& codigo, const QString& texto) {
    rechazo_ = texto;
    return Resultado{QString(), codigo, texto};
  };
  if (fallas_[QStringLiteral("loginCms")] == Modo::Caido)
    return rechaza(QStringLiteral("ns1:cms.service.unavailable"), QStringLiteral("Servicio no disponible"));
  // The signed message travels as Base64 text in the element in0.
  const QByteArray der = QByteArray::fromBase64(Texto(cuerpo, QStringLiteral("in0")).toLatin1());
  // d2i_CMS_ContentInfo moves the pointer it is given, so it gets a copy and der's own data
  // pointer is left alone.
  const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
  CMS_ContentInfo* cms = d2i_CMS_ContentInfo(nullptr, &p, static_cast<long>(der.size()));
  if (!cms) return rechaza(QStringLiteral("ns1:cms.bad"), QStringLiteral("CMS no es valido"));
  X509_STORE* almacen = X509_STORE_new();
  // The store takes its own reference to the certificate, so freeing the store below leaves ca_
  // usable for the next login.
  X509_STORE_add_cert(almacen, static_cast<X509*>(ca_));
  // Certificates are judged at the server's time and not the machine's. Without this, a test with
  // a clock set to another date would see its certificates refused or accepted by today's date.
  X509_VERIFY_PARAM_set_time(X509_STORE_get0_param(almacen), Ahora().toSecsSinceEpoch());
  BIO* salida = BIO_new(BIO_s_mem());
  // No detached data is passed, so the request has to be inside the CMS message, and the signer's
  // certificate as well. CMS_BINARY keeps OpenSSL from translating the content as text; the
  // verified bytes land in salida.
  const bool valido = CMS_verify(cms, nullptr, almacen, nullptr, salida, CMS_BINARY) == 1;
  QString titular;
  if (valido) {
    // Signers can be asked for once verification has succeeded. The subject of the first one
    // identifies the client when looking for an existing ticket.
    STACK_OF(X509)* firmantes = CMS_get0_signers(cms);
    if (firmantes && sk_X509_num(firmantes) > 0) {
      char n[512];
      X509_NAME_oneline(X509_get_subject_name(sk_X509_value(firmantes, 0)), n, sizeof n);
      titular = QString::fromUtf8(n);
    }
    // Frees the stack alone; the certificates in it still belong to the CMS message.
    sk_X509_free(firmantes);
  }
  char* d = nullptr;
  const long largo = BIO_get_mem_data(salida, &d);
  // This copies the bytes, which is needed because d points into the BIO freed on the next line.
  const QByteArray tra(d, largo);
  BIO_free(salida);
  X509_STORE_free(almacen);
  CMS_ContentInfo_free(cms);
  // Checked after the frees, so that the good and the bad path release the same objects.
  if (!valido) return rechaza(QStringLiteral("ns1:cms.cert.untrusted"), QStringLiteral("Certificado no emitido por AC de confianza"));

  const QString servicio = Texto(tra, QStringLiteral("service"));
  const QDateTime generado = QDateTime::fromString(Texto(tra, QStringLiteral("generationTime")), Qt::ISODateWithMs);
  const QDateTime vence = QDateTime::fromString(Texto(tra, QStringLiteral("expirationTime")), Qt::ISODateWithMs);
  // Read once, so that the checks and the ticket's own times agree even if the clock advances.
  const QDateTime ahora = Ahora();
  if (servicio != QLatin1String("wsfe") && servicio != QLatin1String("wsfex") &&
      servicio != QLatin1String("ws_sr_constancia_inscripcion"))
    return rechaza(QStringLiteral("ns1:coe.notAuthorized"), QStringLiteral("Computador no autorizado a acceder al servicio"));
  // A generationTime equal to the current time passes; one second later than it is refused. Text
  // that is not an ISO date gives an invalid time and ends here too.
  if (!generado.isValid() || generado > ahora)
    return rechaza(QStringLiteral("ns1:xml.generationTime.invalid"), QStringLiteral("generationTime posterior a la hora actual"));
  if (!vence.isValid() || vence < ahora)
    return rechaza(QStringLiteral("ns1:xml.expirationTime.invalid"), QStringLiteral("expirationTime anterior a la hora actual"));
  // One valid ticket per signer and service: a client that lost its ticket has to wait for it to
  // expire, or the test calls OlvidaTickets. With rechazaTokens set the rule is lifted, so that a
  // client whose token was refused can log in again.
  for (const Ticket& t : tickets_)
    if (!rechazaTokens && t.titular == titular && t.servicio == servicio && t.vence > ahora)
      return rechaza(QStringLiteral("ns1:coe.alreadyAuthenticated"),
                     QStringLiteral("El CEE ya posee un TA valido para el acceso al WSN solicitado"));

  // The lifetime comes from segundosTicket and not from the expirationTime asked for, which is
  // only checked. With 600 seconds, a login at 10:00:00 gives a ticket that stops working at
  // 10:10:00.
  Ticket t{titular, servicio, Aleatorio(96), Aleatorio(48), ahora.addSecs(segundosTicket)};
  tickets_.push_back(t);
  ++logins_;
  const QString ticket =
      QStringLiteral(
          "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
          "<loginTicketResponse version=\"1.0\">\n"
          "    <header>\n"
          "        <source>CN=wsaa prueba, O=qx prueba</source>\n"
          "        <destination>%1</destination>\n"
          "        <uniqueId>%2</uniqueId>\n"
          "        <generationTime>%3</generationTime>\n"
          "        <expirationTime>%4</expirationTime>\n"
          "    </header>\n"
          "    <credentials>\n"
          "        <token>%5</token>\n"
          "        <sign>%6</sign>\n"
          "    </credentials>\n"
          "</loginTicketResponse>\n")
          .arg(Escapa(titular), QString::number(logins_), Iso(ahora), Iso(t.vence), t.token, t.sign);
  // The ticket is an XML document carried as text within another, hence escaped as a whole; the
  // client has to unescape it and parse it a second time. The names in it were escaped once
  // already for the inner document.
  return Resultado{QStringLiteral("<loginCmsReturn>%1</loginCmsReturn>").arg(Escapa(ticket)), {}, {}};
}

// --- The export service -------------------------------------------------------------------

namespace {

// One map per element named `grupo`: the trimmed text of each of its child elements by name.
QList<QMap<QString, QString>> Grupos(const QByteArray& xml, const QString& grupo) {
  // Runs through the document with two states: nivel 0 looks for a group, nivel 1 is inside one.
  // Groups are found at whatever depth, so Item elements turn up even though they sit within Cmp.
  // If a child's name repeats inside a group, the last one stays.
  QList<QMap<QString, QString>> grupos;
  QXmlStreamReader r(xml);
  int nivel = 0;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      if (nivel == 0 && r.name() == grupo) {
        nivel = 1;
        grupos.append(QMap<QString, QString>());
      } else if (nivel == 1) {
        // Reading the text also consumes the child's end tag, so what lies deeper is not taken for
        // a group or a field. A child that has children itself is stored as their texts run
        // together.
        grupos.last()[r.name().toString()] = r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
      }
    } else if (r.isEndElement() && nivel == 1 && r.name() == grupo) {
      nivel = 0;
    }
  }
  return grupos;
}

// Digits with an optional minus sign and decimals after a point: "10", "-3.00" pass; "1,5", ".5",
// "5." and the empty text do not.
bool Decimal(const QString& t) {
  static const QRegularExpression re(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
  return re.match(t).hasMatch();
}

// Both the length and the calendar count: 20240229 passes, 20230229 and 2024-02-29 do not.
bool Fecha(const QString& t) { return t.size() == 8 && QDate::fromString(t, QStringLiteral("yyyyMMdd")).isValid(); }

// The message is escaped here, so callers pass it plain.
QString ErrFEX(int codigo, const QString& mensaje) {
  return QStringLiteral("<FEXErr><ErrCode>%1</ErrCode><ErrMsg>%2</ErrMsg></FEXErr>").arg(codigo).arg(mensaje.toHtmlEscaped());
}

// The export service reports success in the same element as errors, with code 0, so a good reply
// carries it too.
const QString kSinErrorFEX = QStringLiteral("<FEXErr><ErrCode>0</ErrCode><ErrMsg>OK</ErrMsg></FEXErr>");
const QString kTokenInvalidoFEX =
    QStringLiteral("<FEXErr><ErrCode>1000</ErrCode><ErrMsg>Usuario no autorizado a realizar esta operacion. "
                   "ValidacionDeToken: No validaron las fechas del token</ErrMsg></FEXErr>");

}  // namespace

void ServidorArca::AgregaExportacion() {
  // The last number of an export voucher type and point of sale, kept apart from the domestic
  // ones. The date in the reply is today's by the server's clock, not that of the voucher.
  operaciones_[QStringLiteral("FEXGetLast_CMP")] = {kFEXv1, [this](const QByteArray& c) {
    QString r = QStringLiteral("<FEXGetLast_CMPResult>");
    if (!TicketDelPedido(c)) return Resultado{r + kTokenInvalidoFEX + QStringLiteral("</FEXGetLast_CMPResult>"), {}, {}};
    // The names differ between operations: Pto_venta here, Punto_vta in FEXAuthorize and
    // FEXGetCMP.
    const int pv = Texto(c, QStringLiteral("Pto_venta")).toInt();
    const int tipo = Texto(c, QStringLiteral("Cbte_Tipo")).toInt();
    // The export service knows only the export vouchers.
    if (tipo != 19 && tipo != 20 && tipo != 21)
      return Resultado{r + ErrFEX(1510, QStringLiteral("Cbte_Tipo invalido")) + QStringLiteral("</FEXGetLast_CMPResult>"), {}, {}};
    const auto it = ultimosExp_.find({tipo, pv});
    r += QStringLiteral("<FEXResult_LastCMP><Cbte_nro>%1</Cbte_nro><Cbte_fecha>%2</Cbte_fecha></FEXResult_LastCMP>")
             .arg(it == ultimosExp_.end() ? 0 : it->second)
             .arg(Ahora().toString(QStringLiteral("yyyyMMdd")));
    return Resultado{r + kSinErrorFEX + QStringLiteral("</FEXGetLast_CMPResult>"), {}, {}};
  }};
  // The last request Id spent. AutorizaExportacion takes just higher ones, so a client asks here
  // before it sends a voucher.
  operaciones_[QStringLiteral("FEXGetLast_ID")] = {kFEXv1, [this](const QByteArray& c) {
    QString r = QStringLiteral("<FEXGetLast_IDResult>");
    if (!TicketDelPedido(c)) return Resultado{r + kTokenInvalidoFEX + QStringLiteral("</FEXGetLast_IDResult>"), {}, {}};
    r += QStringLiteral("<FEXResultGet><Id>%1</Id></FEXResultGet>").arg(ultimoIdExp_);
    return Resultado{r + kSinErrorFEX + QStringLiteral("</FEXGetLast_IDResult>"), {}, {}};
  }};
  operaciones_[QStringLiteral("FEXAuthorize")] = {kFEXv1, [this](const QByteArray& c) { return AutorizaExportacion(c); }};
  operaciones_[QStringLiteral("FEXGetCMP")] = {kFEXv1, [this](const QByteArray& c) { return GetCMP(c); }};
}

// Authorises an export voucher. The first rule broken ends the request with its own error code,
// and up to that point nothing but the kept copy of the request has changed. After the last rule
// the Id is spent, the voucher recorded and the state saved.
ServidorArca::Resultado ServidorArca::AutorizaExportacion(const QByteArray& c) {
  // Kept before the ticket is checked, so that UltimoAuthorize also shows requests that were
  // refused.
  ultimoAuthorize_ = c;
  const auto responde = [](const QString& auth, const QString& err) {
    return Resultado{QStringLiteral("<FEXAuthorizeResult>") + auth + err + QStringLiteral("</FEXAuthorizeResult>"), {}, {}};
  };
  if (!TicketDelPedido(c)) return responde(QString(), kTokenInvalidoFEX);
  const QList<QMap<QString, QString>> cmps = Grupos(c, QStringLiteral("Cmp"));
  // A request without a voucher is a SOAP fault; broken rules are answered as a normal reply with
  // an error in it.
  if (cmps.isEmpty()) return Resultado{QString(), QStringLiteral("soap:Client"), QStringLiteral("Falta el elemento Cmp")};
  const QMap<QString, QString> cmp = cmps.first();
  // Lines and associated vouchers are searched in the whole request, as Grupos keeps only flat
  // text for what is nested inside Cmp.
  const QList<QMap<QString, QString>> items = Grupos(c, QStringLiteral("Item"));
  const QList<QMap<QString, QString>> asociados = Grupos(c, QStringLiteral("Cmp_asoc"));
  const int tipo = cmp.value(QStringLiteral("Cbte_Tipo")).toInt();
  const int pv = cmp.value(QStringLiteral("Punto_vta")).toInt();
  const long nro = cmp.value(QStringLiteral("Cbte_nro")).toLong();
  const qint64 id = cmp.value(QStringLiteral("Id")).toLongLong();
  const QString expo = cmp.value(QStringLiteral("Tipo_expo"));
  const QString moneda = cmp.value(QStringLiteral("Moneda_Id"));
  const QString ctz = cmp.value(QStringLiteral("Moneda_ctz"));
  const QString total = cmp.value(QStringLiteral("Imp_total"));
  // A refusal names the request's Id with result R and an empty Cae, next to the error itself.
  const auto rechazo = [&](int codigo, const QString& mensaje) {
    return responde(QStringLiteral("<FEXResultAuth><Id>%1</Id><Cae></Cae><Resultado>R</Resultado></FEXResultAuth>").arg(id),
                    ErrFEX(codigo, mensaje));
  };
  // A pair that was not used before counts as last number 0, so its first voucher has to be number
  // 1.
  const auto it = ultimosExp_.find({tipo, pv});
  const long ultimo = it == ultimosExp_.end() ? 0 : it->second;
  // The checks, in the order the service makes them.
  if (id <= ultimoIdExp_)
    return rechazo(1008, QStringLiteral("El Id %1 ya fue utilizado. Ultimo Id: %2").arg(id).arg(ultimoIdExp_));
  // Ids may skip ahead but not repeat: after 5, the check above refuses 5 and takes 6 or 9. A
  // voucher refused by one of these rules does not spend its Id and may be sent again with the
  // same one.
  if (!Fecha(cmp.value(QStringLiteral("Fecha_cbte")))) return rechazo(1540, QStringLiteral("Fecha_cbte invalida"));
  if (tipo != 19 && tipo != 20 && tipo != 21) return rechazo(1510, QStringLiteral("Cbte_Tipo invalido"));
  if (pv <= 0) return rechazo(1520, QStringLiteral("Punto_vta invalido"));
  // Numbers may not skip: with 41 as the last one, 41 and 43 are both refused.
  if (nro != ultimo + 1)
    return rechazo(1530, QStringLiteral("El numero de comprobante debe ser el siguiente al ultimo autorizado (%1)").arg(ultimo));
  if (expo != QLatin1String("1") && expo != QLatin1String("2") && expo != QLatin1String("4"))
    return rechazo(1550, QStringLiteral("Tipo_expo invalido"));
  const QString permiso = cmp.value(QStringLiteral("Permiso_existente"));
  // The && binds tighter than the ?:, so this reads: type 19 with Tipo_expo 1 must say S or N, and
  // in the other cases the field must be empty.
  if (tipo == 19 && expo == QLatin1String("1") ? (permiso != QLatin1String("S") && permiso != QLatin1String("N"))
                                               : !permiso.isEmpty())
    return rechazo(1560, QStringLiteral("Permiso_existente invalido para el tipo de comprobante y de exportacion"));
  if (cmp.value(QStringLiteral("Dst_cmp")).toInt() <= 0) return rechazo(1570, QStringLiteral("Dst_cmp invalido"));
  if (cmp.value(QStringLiteral("Cliente")).isEmpty()) return rechazo(1580, QStringLiteral("Cliente vacio"));
  if (cmp.value(QStringLiteral("Cuit_pais_cliente")).isEmpty() && cmp.value(QStringLiteral("Id_impositivo")).isEmpty())
    return rechazo(1590, QStringLiteral("Debe informar Cuit_pais_cliente o Id_impositivo"));
  if (moneda.isEmpty()) return rechazo(1600, QStringLiteral("Moneda_Id vacio"));
  if (!Decimal(ctz) || ctz.toDouble() <= 0) return rechazo(1610, QStringLiteral("Moneda_ctz invalida: ") + ctz);
  if (moneda == QLatin1String("PES") && ctz.toDouble() != 1.0)
    return rechazo(1620, QStringLiteral("Para Moneda_Id PES la cotizacion debe ser 1"));
  if (!Decimal(total)) return rechazo(1630, QStringLiteral("Imp_total invalido: ") + total);
  // Type 19 must come without associated vouchers, and types 20 and 21 with at least one.
  if (tipo == 19 && !asociados.isEmpty()) return rechazo(1640, QStringLiteral("Una factura no lleva comprobantes asociados"));
  if (tipo != 19 && asociados.isEmpty()) return rechazo(1650, QStringLiteral("Una nota debe informar el comprobante asociado"));
  for (const auto& a : asociados)
    if (a.value(QStringLiteral("Cbte_tipo")).toInt() <= 0 || a.value(QStringLiteral("Cbte_punto_vta")).toInt() <= 0 ||
        a.value(QStringLiteral("Cbte_nro")).toLong() <= 0 || a.value(QStringLiteral("Cbte_cuit")).size() != 11)
      return rechazo(1660, QStringLiteral("Cmp_asoc invalido"));
  if (expo == QLatin1String("1") && cmp.value(QStringLiteral("Incoterms")).isEmpty())
    return rechazo(1670, QStringLiteral("Debe informar Incoterms para exportacion de bienes"));
  const QString idioma = cmp.value(QStringLiteral("Idioma_cbte"));
  if (idioma != QLatin1String("1") && idioma != QLatin1String("2") && idioma != QLatin1String("3"))
    return rechazo(1680, QStringLiteral("Idioma_cbte invalido"));
  if (items.isEmpty()) return rechazo(1690, QStringLiteral("Debe informar al menos un item"));
  double suma = 0;
  for (const auto& i : items) {
    // Set to false before the conversion, which reports through it whether the unit is a whole
    // number. The unit's value itself is not limited.
    bool umed = false;
    i.value(QStringLiteral("Pro_umed")).toInt(&umed);
    for (const char* campo : {"Pro_qty", "Pro_precio_uni", "Pro_total_item", "Pro_bonificacion"})
      if (!Decimal(i.value(QString::fromLatin1(campo))))
        return rechazo(1700, QStringLiteral("%1 invalido: %2").arg(QString::fromLatin1(campo), i.value(QString::fromLatin1(campo))));
    if (!umed) return rechazo(1710, QStringLiteral("Pro_umed invalido: ") + i.value(QStringLiteral("Pro_umed")));
    suma += i.value(QStringLiteral("Pro_total_item")).toDouble();
  }
  // Compared with a margin because sums of doubles are inexact: items of 10.10 and 20.20 may not
  // add up to exactly 30.30. A difference of one cent is already refused.
  if (std::abs(suma - total.toDouble()) > 0.005)
    return rechazo(1720, QStringLiteral("Imp_total no coincide con la suma de los items"));
  const QString fechaPago = cmp.value(QStringLiteral("Fecha_pago"));
  // Required for Tipo_expo 2 and 4; for 1 the field is neither required nor checked.
  if ((expo == QLatin1String("2") || expo == QLatin1String("4")) && !Fecha(fechaPago))
    return rechazo(1730, QStringLiteral("Fecha_pago obligatoria para servicios y otros"));
  const QString canMis = cmp.value(QStringLiteral("CanMisMonExt"));
  // Without the field, just type 19 in a foreign currency is refused. With it, the voucher must be
  // of type 19, in a currency other than PES, and the value S or N. So a type 20 voucher has to
  // leave it out.
  if (canMis.isEmpty() ? (tipo == 19 && moneda != QLatin1String("PES"))
                       : (tipo != 19 || moneda == QLatin1String("PES") || (canMis != QLatin1String("S") && canMis != QLatin1String("N"))))
    return rechazo(1740, QStringLiteral("CanMisMonExt invalido para el comprobante"));
  // Passed: approved, or refused when told to.
  ultimoIdExp_ = id;
  // The refusal set by RechazaExportacion comes after the rules, and the Id is already spent: it
  // is saved and the client needs a higher one to try again. The voucher number is not taken, so
  // the same number is still the next.
  if (rechazoExpCodigo_ != 0) {
    Guarda();
    return rechazo(rechazoExpCodigo_, rechazoExpMensaje_);
  }
  // From here the voucher counts as authorised; the maps and lists are filled before Guarda so
  // that the file gets all of it.
  ultimosExp_[{tipo, pv}] = nro;
  // Always 14 digits for numbers of usual size: a 7 and the sum padded with zeros to 13. The first
  // approval, with number 1, gives 100000000000 + 0 + 1 and so 70100000000001. It has to be
  // computed before the list grows.
  const QString cae = QStringLiteral("7%1").arg(QString::number(100000000000LL + qint64(caesExp_.size()) * 7919 + nro), 13,
                                                QLatin1Char('0'));
  caesExp_ << cae;
  // Keeps the plain fields of the voucher for GetCMP. The groups are left out, because Grupos
  // holds them as the run-together text of their children.
  ExportacionAutorizada autorizada;
  for (auto campo = cmp.cbegin(); campo != cmp.cend(); ++campo)
    if (campo.key() != QLatin1String("Items") && campo.key() != QLatin1String("Cmps_asoc") &&
        campo.key() != QLatin1String("Permisos") && campo.key() != QLatin1String("Opcionales") &&
        campo.key() != QLatin1String("Actividades"))
      autorizada.cmp[campo.key()] = campo.value();
  autorizada.cae = cae;
  autorizada.vencimiento = Ahora().addDays(10).toString(QStringLiteral("yyyyMMdd"));
  autorizada.fechaCae = Ahora().toString(QStringLiteral("yyyyMMdd"));
  // The remarks set by a test go into each approval from then on, until they are changed; they do
  // not refuse the voucher.
  autorizada.motivosObs = obsExp_;
  autorizadosExp_[{tipo, pv, nro}] = autorizada;
  // Counts approvals by type, point of sale and number, in the same map the domestic service uses,
  // so a test can see whether a voucher was authorised twice.
  ++autorizaciones_[{tipo, pv, nro}];
  Guarda();
  return responde(
      QStringLiteral("<FEXResultAuth><Id>%1</Id><Cuit>%2</Cuit><Cae>%3</Cae><Fch_venc_Cae>%4</Fch_venc_Cae>"
                     "<Fch_cbte>%5</Fch_cbte><Resultado>A</Resultado><Reproceso>N</Reproceso><Motivos_Obs>%6</Motivos_Obs>"
                     "<Punto_vta>%7</Punto_vta><Cbte_nro>%8</Cbte_nro><Cbte_tipo>%9</Cbte_tipo></FEXResultAuth>")
          .arg(id)
          .arg(Texto(c, QStringLiteral("Cuit")), cae, autorizada.vencimiento, cmp.value(QStringLiteral("Fecha_cbte")),
               obsExp_.toHtmlEscaped())
          .arg(pv)
          .arg(nro)
          .arg(tipo),
      kSinErrorFEX);
}

// Sets the last export number, so the next voucher of the pair must carry numero + 1. It may also
// be lowered.
void ServidorArca::UltimoExportacion(int tipo, int puntoVenta, long numero) {
  std::lock_guard<std::mutex> g(m_);
  ultimosExp_[{tipo, puntoVenta}] = numero;
  Guarda();
}

long ServidorArca::UltimoExportacionDe(int tipo, int puntoVenta) const {
  std::lock_guard<std::mutex> g(m_);
  const auto it = ultimosExp_.find({tipo, puntoVenta});
  return it == ultimosExp_.end() ? 0 : it->second;
}

// The next FEXAuthorize must bring an Id above this one. Saved at once, like the last numbers.
void ServidorArca::UltimoIdExportacion(qint64 id) {
  std::lock_guard<std::mutex> g(m_);
  ultimoIdExp_ = id;
  Guarda();
}

qint64 ServidorArca::UltimoIdExportacionDe() const {
  std::lock_guard<std::mutex> g(m_);
  return ultimoIdExp_;
}

// Stays in force for further requests until it is called with code 0, unlike Observa, which works
// once.
void ServidorArca::RechazaExportacion(int codigo, const QString& mensaje) {
  std::lock_guard<std::mutex> g(m_);
  rechazoExpCodigo_ = codigo;
  rechazoExpMensaje_ = mensaje;
}

void ServidorArca::ObservacionesExportacion(const QString& obs) {
  std::lock_guard<std::mutex> g(m_);
  obsExp_ = obs;
}

QByteArray ServidorArca::UltimoAuthorize() const {
  std::lock_guard<std::mutex> g(m_);
  return ultimoAuthorize_;
}

// In the order of approval. The length of this list also enters the next CAE, which is why it is
// kept in the state file.
QStringList ServidorArca::CaesExportacion() const {
  std::lock_guard<std::mutex> g(m_);
  return caesExp_;
}

// --- FECAESolicitar ---------------------------------------------------------------------------

namespace {

// An element of the request: its name, its text (plain elements) and its children.
struct Nodo {
  QString nombre, texto;
  QList<Nodo> hijos;
  // The first child with that name or nullptr. The pointer refers into this node's list and is
  // good as long as the tree is neither changed nor destroyed.
  const Nodo* Hijo(const QString& n) const {
    for (const Nodo& h : hijos)
      if (h.nombre == n) return &h;
    return nullptr;
  }
  // A missing child and an empty one both give an empty text; where the difference matters,
  // callers ask Hijo.
  QString Texto(const QString& n) const {
    const Nodo* h = Hijo(n);
    return h ? h->texto.trimmed() : QString();
  }
};

// The body's operation element as a tree; false when the XML is not well formed.
bool LeeArbol(const QByteArray& xml, const QString& operacion, Nodo& raiz) {
  QXmlStreamReader r(xml);
  // The open elements, outermost first, as pointers into the tree. They stay valid because
  // children are appended to the innermost open node alone: the earlier siblings that an append
  // may move in memory have been closed and are no longer on the stack.
  QList<Nodo*> pila;
  bool hallado = false;
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement()) {
      if (pila.isEmpty()) {
        // Envelope, Body and other elements around the operation are passed over while the stack
        // is empty.
        if (r.name() != operacion) continue;
        raiz = Nodo{r.name().toString(), {}, {}};
        pila << &raiz;
        hallado = true;
        continue;
      }
      pila.last()->hijos.append(Nodo{r.name().toString(), {}, {}});
      // The pointer is taken from the list after the append, since the append can move the list's
      // contents.
      pila << &pila.last()->hijos.last();
    } else if (r.isCharacters() && !pila.isEmpty()) {
      // Added to and not assigned, because the reader may deliver one text in several pieces. A
      // node with children also collects the white space between them, which is why texts are
      // trimmed when read.
      pila.last()->texto += r.text().toString();
    } else if (r.isEndElement() && !pila.isEmpty()) {
      pila.removeLast();
    }
  }
  // The reader also stops on an error, so the loop's end alone does not mean that the tree is
  // complete.
  return hallado && !r.hasError();
}

// The elements of FECAEDetRequest in the order of the service description.
const QStringList& OrdenDetalle() {
  // The position in this list is the rank CAESolicitar compares, so a new element must be inserted
  // at its place and not at the end.
  static const QStringList o{
      QStringLiteral("Concepto"),     QStringLiteral("DocTipo"),      QStringLiteral("DocNro"),
      QStringLiteral("CbteDesde"),    QStringLiteral("CbteHasta"),    QStringLiteral("CbteFch"),
      QStringLiteral("ImpTotal"),     QStringLiteral("ImpTotConc"),   QStringLiteral("ImpNeto"),
      QStringLiteral("ImpOpEx"),      QStringLiteral("ImpTrib"),      QStringLiteral("ImpIVA"),
      QStringLiteral("FchServDesde"), QStringLiteral("FchServHasta"), QStringLiteral("FchVtoPago"),
      QStringLiteral("MonId"),        QStringLiteral("MonCotiz"),     QStringLiteral("CanMisMonExt"),
      QStringLiteral("CondicionIVAReceptorId"), QStringLiteral("CbtesAsoc"), QStringLiteral("Tributos"),
      QStringLiteral("Iva"),          QStringLiteral("Opcionales"),   QStringLiteral("Compradores"),
      QStringLiteral("PeriodoAsoc"),  QStringLiteral("Actividades")};
  return o;
}
// Required to be present; whether their values make sense is checked later. CbteFch is not among
// them, and a voucher without it gets its CAE's expiry counted from today.
const QStringList kObligatorios{QStringLiteral("Concepto"),  QStringLiteral("DocTipo"),  QStringLiteral("DocNro"),
                                QStringLiteral("CbteDesde"), QStringLiteral("CbteHasta"), QStringLiteral("ImpTotal"),
                                QStringLiteral("ImpTotConc"), QStringLiteral("ImpNeto"), QStringLiteral("ImpOpEx"),
                                QStringLiteral("ImpTrib"),   QStringLiteral("ImpIVA"),   QStringLiteral("MonId"),
                                QStringLiteral("MonCotiz")};
// These must be numbers. MonCotiz is in the list for that check alone; the limit of two decimals
// leaves it out.
const QStringList kImportes{QStringLiteral("ImpTotal"), QStringLiteral("ImpTotConc"), QStringLiteral("ImpNeto"),
                            QStringLiteral("ImpOpEx"),  QStringLiteral("ImpTrib"),    QStringLiteral("ImpIVA"),
                            QStringLiteral("MonCotiz")};

// A number as the service reads xs:double: digits, an optional "." and decimals, a sign.
bool Numero(const QString& t, double* v = nullptr) {
  static const QRegularExpression re(QStringLiteral(R"(^-?\d+(\.\d+)?$)"));
  if (!re.match(t.trimmed()).hasMatch()) return false;
  if (v) *v = t.trimmed().toDouble();
  return true;
}
bool Entero(const QString& t) {
  // Digits alone, so a sign is refused. The value is not converted here, and a long number passes.
  static const QRegularExpression re(QStringLiteral(R"(^\d+$)"));
  return re.match(t.trimmed()).hasMatch();
}
// Amounts the service takes: at most two decimals.
bool DosDecimales(const QString& t) {
  // Counts characters after the point: "10.25" has length 5 and the point at 2, so 5 - 2 - 1 = 2
  // passes, while "10.250" gives 3 and fails although the value is the same.
  const qsizetype p = t.indexOf(QLatin1Char('.'));
  return p < 0 || t.size() - p - 1 <= 2;
}
double Val(const QString& t) { return t.trimmed().toDouble(); }
// Equal to within half a cent, which absorbs the inexact sums of doubles but still notices one
// cent.
bool Igual(double a, double b) { return std::fabs(a - b) < 0.005; }

const QList<int> kTiposCpte{1, 2, 3, 6, 7, 8, 11, 12, 13, 19, 20, 21, 51, 52, 53, 201, 202, 203, 206, 207, 208, 211, 212, 213};
const QList<int> kTiposDoc{80, 86, 87, 89, 90, 91, 94, 96, 99};
// VAT rate in percent by the Id used in AlicIva: Id 5 is 21, Id 4 is 10.5.
const QMap<int, double> kAlicuotas{{3, 0}, {4, 10.5}, {5, 21}, {6, 27}, {8, 5}, {9, 2.5}};
const QList<int> kCondicionesIva{1, 4, 5, 6, 7, 8, 9, 10, 13, 15, 16};

// These groups select which rules apply in CAESolicitar; a type in none of them, such as 6,
// follows the general ones.
bool ClaseA(int tipo) { return tipo == 1 || tipo == 2 || tipo == 3 || (tipo >= 51 && tipo <= 53) || (tipo >= 201 && tipo <= 203); }
bool ClaseC(int tipo) { return (tipo >= 11 && tipo <= 13) || (tipo >= 211 && tipo <= 213); }
bool NotaMiPyme(int tipo) { return tipo == 202 || tipo == 203 || tipo == 207 || tipo == 208 || tipo == 212 || tipo == 213; }
bool FacturaMiPyme(int tipo) { return tipo == 201 || tipo == 206 || tipo == 211; }

// The authority's fault for a request its description does not admit.
ServidorArca::Resultado NoLegible(const QString& detalle) {
  // The null answer makes Atiende send this as a SOAP fault with status 500.
  return ServidorArca::Resultado{QString(), QStringLiteral("soap:Client"),
                                 QStringLiteral("Server was unable to read request. ---> ") + detalle};
}

// Turns texts of the form "code: message" into coded elements inside a group. No lines means no
// group at all in the reply.
QString Lineas(const QString& grupo, const QString& elemento, const QStringList& lineas) {
  if (lineas.isEmpty()) return QString();
  QString t = QLatin1Char('<') + grupo + QLatin1Char('>');
  for (const QString& l : lineas) {
    // Split at the first separator, because messages may hold another: "600: ValidacionDeToken: No
    // validaron..." gives the code 600 and keeps the rest whole.
    const qsizetype p = l.indexOf(QStringLiteral(": "));
    t += QStringLiteral("<%1><Code>%2</Code><Msg>%3</Msg></%1>").arg(elemento, l.left(p), Escapa(l.mid(p + 2)));
  }
  return t + QStringLiteral("</") + grupo + QLatin1Char('>');
}

}  // namespace

// The requests that could be read, approved or refused, in order of arrival. Requests answered
// with a fault for their form are not among them.
QList<ServidorArca::ComprobanteRecibido> ServidorArca::Comprobantes() const {
  std::lock_guard<std::mutex> g(m_);
  return comprobantes_;
}

// Events add up and are sent with each later FECAESolicitar reply; they do not affect the result.
void ServidorArca::Evento(int codigo, const QString& mensaje) {
  std::lock_guard<std::mutex> g(m_);
  eventos_.append({codigo, mensaje});
}

// Refuses the next voucher that is processed and is then forgotten. A request that ends in an
// error, such as a bad ticket, does not use it up.
void ServidorArca::Observa(int codigo, const QString& mensaje) {
  std::lock_guard<std::mutex> g(m_);
  observacion_ = std::make_pair(codigo, mensaje);
}

// Tokens handed out so far stop working, and Login no longer answers that a valid ticket exists.
void ServidorArca::OlvidaTickets() {
  std::lock_guard<std::mutex> g(m_);
  tickets_.clear();
}

// Authorises a domestic voucher in three stages. A request of the wrong form gets a fault and
// leaves no trace in comprobantes_; a request error or a broken voucher rule gives result R; with
// neither, the voucher gets a CAE and is recorded. Unlike the export service, the voucher rules
// are all applied and their remarks collected.
ServidorArca::Resultado ServidorArca::CAESolicitar(const QByteArray& cuerpo) {
  Nodo op;
  if (!LeeArbol(cuerpo, QStringLiteral("FECAESolicitar"), op)) return NoLegible(QStringLiteral("XML mal formado"));
  // The pointers taken from here on refer into op, which must stay unchanged until the reply is
  // built.
  const Nodo* req = op.Hijo(QStringLiteral("FeCAEReq"));
  const Nodo* cab = req ? req->Hijo(QStringLiteral("FeCabReq")) : nullptr;
  const Nodo* det = req ? req->Hijo(QStringLiteral("FeDetReq")) : nullptr;
  if (!op.Hijo(QStringLiteral("Auth")) || !cab || !det) return NoLegible(QStringLiteral("falta Auth, FeCabReq o FeDetReq"));

  ComprobanteRecibido c;
  for (const QString& n : {QStringLiteral("CantReg"), QStringLiteral("PtoVta"), QStringLiteral("CbteTipo")})
    c.cabecera[n] = cab->Texto(n);
  for (const QString& n : c.cabecera.keys())
    if (!Entero(c.cabecera[n])) return NoLegible(QStringLiteral("FeCabReq/") + n + QStringLiteral(" no es un entero"));
  QList<const Nodo*> detalles;
  for (const Nodo& h : det->hijos)
    if (h.nombre == QLatin1String("FECAEDetRequest")) detalles << &h;
  if (detalles.size() != 1) return NoLegible(QStringLiteral("el stand-in atiende un comprobante por pedido"));
  const Nodo& d = *detalles.first();
  // The elements in the description's order, each once.
  int posicion = -1;
  for (const Nodo& h : d.hijos) {
    // The rank must rise from one element to the next: MonId (15) followed by ImpTotal (6) is out
    // of order, and a second MonId fails too, as 15 is not above 15.
    const int i = OrdenDetalle().indexOf(h.nombre);
    if (i < 0) return NoLegible(QStringLiteral("elemento desconocido ") + h.nombre);
    if (i <= posicion) return NoLegible(QStringLiteral("elemento fuera de orden ") + h.nombre);
    posicion = i;
    // Plain elements are stored as text; groups with children are read by the lambda lineas below.
    if (h.hijos.isEmpty()) c.detalle[h.nombre] = h.texto.trimmed();
  }
  for (const QString& n : kObligatorios)
    if (!d.Hijo(n)) return NoLegible(QStringLiteral("falta ") + n);
  for (const QString& n : {QStringLiteral("Concepto"), QStringLiteral("DocTipo"), QStringLiteral("DocNro"),
                           QStringLiteral("CbteDesde"), QStringLiteral("CbteHasta")})
    if (!Entero(c.detalle[n])) return NoLegible(n + QStringLiteral(" no es un entero"));
  for (const QString& n : kImportes)
    if (!Numero(c.detalle[n])) return NoLegible(n + QStringLiteral(" no es un numero: ") + c.detalle[n]);
  // Reads a group into a list of field maps; false when it holds another element or a line has an
  // unknown field. A group that is absent is fine and leaves the list empty. Missing fields are
  // not noticed here.
  const auto lineas = [](const Nodo* grupo, const QString& elemento, const QStringList& campos, QList<Linea>& destino) {
    if (!grupo) return true;
    for (const Nodo& l : grupo->hijos) {
      if (l.nombre != elemento) return false;
      Linea linea;
      for (const Nodo& campo : l.hijos) {
        if (!campos.contains(campo.nombre)) return false;
        linea.campos[campo.nombre] = campo.texto.trimmed();
      }
      destino << linea;
    }
    return true;
  };
  if (!lineas(d.Hijo(QStringLiteral("Iva")), QStringLiteral("AlicIva"),
              {QStringLiteral("Id"), QStringLiteral("BaseImp"), QStringLiteral("Importe")}, c.iva) ||
      !lineas(d.Hijo(QStringLiteral("Tributos")), QStringLiteral("Tributo"),
              {QStringLiteral("Id"), QStringLiteral("Desc"), QStringLiteral("BaseImp"), QStringLiteral("Alic"), QStringLiteral("Importe")},
              c.tributos) ||
      !lineas(d.Hijo(QStringLiteral("CbtesAsoc")), QStringLiteral("CbteAsoc"),
              {QStringLiteral("Tipo"), QStringLiteral("PtoVta"), QStringLiteral("Nro"), QStringLiteral("Cuit"), QStringLiteral("CbteFch")},
              c.asociados) ||
      !lineas(d.Hijo(QStringLiteral("Opcionales")), QStringLiteral("Opcional"), {QStringLiteral("Id"), QStringLiteral("Valor")},
              c.opcionales))
    return NoLegible(QStringLiteral("Iva, Tributos, CbtesAsoc u Opcionales mal formados"));
  // Checked before the sums below, since Val would read a bad number as 0.
  for (const Linea& l : c.iva + c.tributos)
    if (!Numero(l.campos.value(QStringLiteral("BaseImp"))) || !Numero(l.campos.value(QStringLiteral("Importe"))))
      return NoLegible(QStringLiteral("BaseImp o Importe no es un numero"));

  const int pv = c.cabecera[QStringLiteral("PtoVta")].toInt();
  const int tipo = c.cabecera[QStringLiteral("CbteTipo")].toInt();
  const QString cuitEmisor = op.Hijo(QStringLiteral("Auth"))->Texto(QStringLiteral("Cuit"));
  const bool ticket = TicketDelPedido(cuerpo);

  // Errors: the request is not processed.
  QStringList errores;
  // A chain of else-ifs, so a reply carries at most one of these errors, and a bad ticket hides
  // the others.
  if (!ticket) errores << QStringLiteral("600: ValidacionDeToken: No validaron las fechas del token GenTime, ExpTime, NowUTC");
  else if (c.cabecera[QStringLiteral("CantReg")] != QLatin1String("1"))
    errores << QStringLiteral("10001: El campo CantReg debe ser igual a la cantidad de registros de FeDetReq.");
  else if (pv < 1 || pv > 99998)
    errores << QStringLiteral("10003: El campo PtoVta debe estar comprendido entre 1 y 99998.");
  else if (!kTiposCpte.contains(tipo))
    errores << QStringLiteral("10004: El campo CbteTipo no es un tipo de comprobante valido.");

  // Observations: the voucher is processed and rejected.
  QStringList obs;
  // The shorthand for an amount of the voucher. The fields it is used for have passed Numero, so 0
  // means that the voucher says 0.
  const auto v = [&c](const char* n) { return Val(c.detalle.value(QString::fromLatin1(n))); };
  const QString desde = c.detalle[QStringLiteral("CbteDesde")], hasta = c.detalle[QStringLiteral("CbteHasta")];
  const int concepto = c.detalle[QStringLiteral("Concepto")].toInt();
  const int docTipo = c.detalle[QStringLiteral("DocTipo")].toInt();
  const QString moneda = c.detalle[QStringLiteral("MonId")];
  // Voucher rules are not applied to a request with an error, and the reply then has no detail
  // part.
  if (errores.isEmpty()) {
    const long ultimo = ultimos_.count({tipo, pv}) ? ultimos_[{tipo, pv}] : 0;
    // A range of vouchers is not taken, as texts: "1" and "01" count as different.
    if (desde != hasta) obs << QStringLiteral("10010: CbteDesde y CbteHasta deben ser iguales para este tipo de comprobante.");
    if (desde.toLong() != ultimo + 1)
      obs << QStringLiteral(
          "10016: El numero o fecha del comprobante no se corresponde con el proximo a autorizar. Consultar metodo "
          "FECompUltimoAutorizado.");
    if (concepto < 1 || concepto > 3) obs << QStringLiteral("10006: El campo Concepto debe ser 1, 2 o 3.");
    if (!kTiposDoc.contains(docTipo)) obs << QStringLiteral("10007: El campo DocTipo no es valido.");
    if (ClaseA(tipo) && docTipo != 80) obs << QStringLiteral("10013: Para comprobantes clase A y M el campo DocTipo debe ser igual a 80 (CUIT).");
    if (docTipo == 99 && c.detalle[QStringLiteral("DocNro")] != QLatin1String("0"))
      obs << QStringLiteral("10015: Si DocTipo es 99 el campo DocNro debe ser 0.");
    const QDate fecha = QDate::fromString(c.detalle.value(QStringLiteral("CbteFch")), QStringLiteral("yyyyMMdd"));
    // A date that is present must be valid; an absent one is accepted.
    if (d.Hijo(QStringLiteral("CbteFch")) && !fecha.isValid())
      obs << QStringLiteral("10008: El campo CbteFch debe tener el formato yyyymmdd.");
    if (concepto >= 2 && (c.detalle.value(QStringLiteral("FchServDesde")).isEmpty() ||
                          c.detalle.value(QStringLiteral("FchServHasta")).isEmpty() ||
                          c.detalle.value(QStringLiteral("FchVtoPago")).isEmpty()))
      obs << QStringLiteral("10035: Si Concepto es 2 o 3, FchServDesde, FchServHasta y FchVtoPago son obligatorios.");
    for (const QString& n : kImportes)
      if (n != QLatin1String("MonCotiz") && !DosDecimales(c.detalle[n]))
        obs << QStringLiteral("10047: El campo %1 admite hasta 2 decimales.").arg(n);
    // For example 121.00 must be made up of ImpNeto 100.00 and ImpIVA 21.00 with the other three
    // at 0. An error of one cent is remarked on.
    if (!Igual(v("ImpTotal"), v("ImpTotConc") + v("ImpNeto") + v("ImpOpEx") + v("ImpTrib") + v("ImpIVA")))
      obs << QStringLiteral("10048: El campo ImpTotal debe ser igual a la suma de ImpTotConc + ImpNeto + ImpOpEx + ImpTrib + ImpIVA.");
    // VAT.
    double sumaIva = 0, sumaBase = 0;
    for (const Linea& l : c.iva) {
      const int id = l.campos.value(QStringLiteral("Id")).toInt();
      // The amount may differ from base times rate by one cent, which leaves room for rounding:
      // 33.33 at 21 % is 6.9993, so 6.99 and 7.00 pass and 7.01 does not. The tiny extra term
      // keeps a difference of exactly one cent from failing through the inexactness of doubles.
      const double base = Val(l.campos.value(QStringLiteral("BaseImp"))), importe = Val(l.campos.value(QStringLiteral("Importe")));
      sumaIva += importe;
      sumaBase += base;
      if (!kAlicuotas.contains(id)) obs << QStringLiteral("10017: El Id de AlicIva %1 no es valido.").arg(id);
      else if (std::fabs(base * kAlicuotas[id] / 100 - importe) > 0.01 + 1e-9)
        obs << QStringLiteral("10051: El Importe de AlicIva no se corresponde con BaseImp y la alicuota %1.").arg(id);
    }
    // Class C vouchers carry no VAT, so the rules that tie ImpNeto and ImpIVA to the VAT lines
    // belong to the other branch.
    if (ClaseC(tipo)) {
      if (!c.iva.isEmpty() || v("ImpIVA") != 0)
        obs << QStringLiteral("10071: Para comprobantes tipo C el objeto IVA no debe informarse.");
      if (v("ImpTotConc") != 0) obs << QStringLiteral("10070: Para comprobantes tipo C ImpTotConc debe ser 0.");
    } else {
      if (v("ImpNeto") != 0 && c.iva.isEmpty())
        obs << QStringLiteral("10018: Si ImpNeto es distinto de 0 el objeto IVA es obligatorio.");
      // Also applied without VAT lines: the sum is then 0 and ImpIVA has to be 0 as well.
      if (!Igual(sumaIva, v("ImpIVA")))
        obs << QStringLiteral("10023: El campo ImpIVA debe ser igual a la suma de los Importe de AlicIva.");
      if (!c.iva.isEmpty() && !Igual(sumaBase, v("ImpNeto")))
        obs << QStringLiteral("10061: El campo ImpNeto debe ser igual a la suma de los BaseImp de AlicIva.");
    }
    // Tributes.
    double sumaTrib = 0;
    for (const Linea& l : c.tributos) {
      sumaTrib += Val(l.campos.value(QStringLiteral("Importe")));
      if (l.campos.value(QStringLiteral("Desc")).isEmpty() || !Numero(l.campos.value(QStringLiteral("Alic"))))
        obs << QStringLiteral("10056: Los campos Desc y Alic de Tributo son obligatorios.");
    }
    // Without Tributos the sum is 0, so an ImpTrib other than 0 needs lines that explain it.
    if (!Igual(sumaTrib, v("ImpTrib"))) obs << QStringLiteral("10055: El campo ImpTrib debe ser igual a la suma de los Importe de Tributos.");
    // Currency and rate.
    if (moneda == QLatin1String("PES")) {
      if (v("MonCotiz") != 1) obs << QStringLiteral("10119: Si MonId es PES el campo MonCotiz debe ser 1.");
    } else {
      // The latest rate a test set for the currency, if one was set; without it the rate is not
      // compared. With "1050,5" stored, the comma becomes a point and rates from 1049.5 to 1051.5
      // pass.
      const auto it = cotizaciones_.find({moneda, QString()});
      if (moneda.isEmpty() || v("MonCotiz") <= 0)
        obs << QStringLiteral("10038: El campo MonId y su cotizacion MonCotiz son obligatorios.");
      else if (it != cotizaciones_.end() && std::fabs(v("MonCotiz") - Val(QString(it->second).replace(QLatin1Char(','), QLatin1Char('.')))) > 1)
        obs << QStringLiteral("10240: La cotizacion informada MonCotiz no se corresponde con la cotizacion oficial.");
    }
    const QString canMis = c.detalle.value(QStringLiteral("CanMisMonExt"));
    // Required here for foreign currency whatever the voucher type, while the export service asks
    // for it with type 19 alone. In PES it may be left out.
    if (moneda != QLatin1String("PES") && canMis != QLatin1String("S") && canMis != QLatin1String("N"))
      obs << QStringLiteral("10239: Si MonId no es PES el campo CanMisMonExt es obligatorio (S o N).");
    if (moneda == QLatin1String("PES") && !canMis.isEmpty() && canMis != QLatin1String("S") && canMis != QLatin1String("N"))
      obs << QStringLiteral("10239: El campo CanMisMonExt admite S o N.");
    // Receiver VAT condition.
    const QString condicion = c.detalle.value(QStringLiteral("CondicionIVAReceptorId"));
    if (condicion.isEmpty()) obs << QStringLiteral("10242: El campo CondicionIVAReceptorId es obligatorio.");
    else if (!Entero(condicion) || !kCondicionesIva.contains(condicion.toInt()))
      obs << QStringLiteral("10243: El campo CondicionIVAReceptorId no es una condicion valida.");
    // The associated voucher.
    for (const Linea& l : c.asociados) {
      if (!kTiposCpte.contains(l.campos.value(QStringLiteral("Tipo")).toInt()) || !Entero(l.campos.value(QStringLiteral("PtoVta"))) ||
          !Entero(l.campos.value(QStringLiteral("Nro"))))
        obs << QStringLiteral("10151: Los campos Tipo, PtoVta y Nro de CbteAsoc son obligatorios y validos.");
      // The Cuit of an associated voucher may be missing; if given, it must be the one in Auth.
      if (l.campos.contains(QStringLiteral("Cuit")) && l.campos.value(QStringLiteral("Cuit")) != cuitEmisor)
        obs << QStringLiteral("10153: El Cuit de CbteAsoc debe ser el del emisor.");
    }
    if (NotaMiPyme(tipo) && c.asociados.isEmpty())
      obs << QStringLiteral("10197: Para notas de credito y debito MiPyMEs el objeto CbtesAsoc es obligatorio.");
    // Optionals of SME credit invoices.
    const auto opcional = [&c](const char* id) {
      // An optional result tells an Opcional that was not sent from one sent with an empty value.
      // Id 2101 only has to be present, whereas 27 and 22 must hold one of the listed values.
      for (const Linea& l : c.opcionales)
        if (l.campos.value(QStringLiteral("Id")) == QLatin1String(id)) return std::optional<QString>(l.campos.value(QStringLiteral("Valor")));
      return std::optional<QString>();
    };
    if (FacturaMiPyme(tipo)) {
      if (!opcional("2101")) obs << QStringLiteral("10168: Para facturas de credito MiPyMEs el Opcional 2101 (CBU) es obligatorio.");
      const std::optional<QString> sistema = opcional("27");
      if (!sistema || (*sistema != QLatin1String("SCA") && *sistema != QLatin1String("ADC")))
        obs << QStringLiteral("10216: Para facturas de credito MiPyMEs el Opcional 27 debe ser SCA o ADC.");
    }
    if (NotaMiPyme(tipo)) {
      const std::optional<QString> rechazo = opcional("22");
      if (!rechazo || (*rechazo != QLatin1String("S") && *rechazo != QLatin1String("N")))
        obs << QStringLiteral("10173: Para notas MiPyMEs el Opcional 22 debe ser S o N.");
    }
    // Consumed here, within the branch without errors, so it is still waiting if the request did
    // not get this far.
    if (observacion_) {
      obs << QStringLiteral("%1: %2").arg(observacion_->first).arg(observacion_->second);
      observacion_.reset();
    }
  }

  c.errores = errores;
  c.observaciones = obs;
  // One remark is enough to refuse the voucher; approval with remarks does not occur in this
  // handler.
  c.resultado = errores.isEmpty() && obs.isEmpty() ? QStringLiteral("A") : QStringLiteral("R");
  c.proceso = Ahora().toString(QStringLiteral("yyyyMMddhhmmss"));
  if (c.resultado == QLatin1String("A")) {
    ++caes_;
    // The first CAE is 74000000000001. The counter is kept in the state file, so a restarted
    // server goes on from there instead of repeating numbers.
    c.cae = QString::number(74000000000000LL + caes_);
    const QDate fecha = QDate::fromString(c.detalle.value(QStringLiteral("CbteFch")), QStringLiteral("yyyyMMdd"));
    // Counted from the voucher's own date, or from today if it has none.
    c.vencimiento = (fecha.isValid() ? fecha : Ahora().date()).addDays(diasVencimientoCae).toString(QStringLiteral("yyyyMMdd"));
    ultimos_[{tipo, pv}] = desde.toLong();
    autorizados_[{tipo, pv, desde.toLong()}] = c;
    ++autorizaciones_[{tipo, pv, desde.toLong()}];
    // Saved before the reply goes out, so an approval survives even if the client does not receive
    // it. Refused vouchers change nothing that is kept on disk.
    Guarda();
  }
  // Refused vouchers are added as well, with their errors and remarks, for the test to inspect.
  comprobantes_ << c;

  QString r = QStringLiteral("<FECAESolicitarResult><FeCabResp><Cuit>%1</Cuit><PtoVta>%2</PtoVta><CbteTipo>%3</CbteTipo>"
                             "<FchProceso>%4</FchProceso><CantReg>1</CantReg><Resultado>%5</Resultado><Reproceso>N</Reproceso>"
                             "</FeCabResp>")
                  .arg(Escapa(cuitEmisor)).arg(pv).arg(tipo).arg(c.proceso, c.resultado);
  if (errores.isEmpty()) {
    // CAE and its expiry are left empty in the detail of a refused voucher, as c got no values for
    // them.
    r += QStringLiteral("<FeDetResp><FECAEDetResponse><Concepto>%1</Concepto><DocTipo>%2</DocTipo><DocNro>%3</DocNro>"
                        "<CbteDesde>%4</CbteDesde><CbteHasta>%5</CbteHasta><CbteFch>%6</CbteFch><Resultado>%7</Resultado>")
             .arg(concepto)
             .arg(docTipo)
             .arg(Escapa(c.detalle[QStringLiteral("DocNro")]), Escapa(desde), Escapa(hasta),
                  Escapa(c.detalle.value(QStringLiteral("CbteFch"))), c.resultado);
    r += Lineas(QStringLiteral("Observaciones"), QStringLiteral("Obs"), obs);
    r += QStringLiteral("<CAE>%1</CAE><CAEFchVto>%2</CAEFchVto></FECAEDetResponse></FeDetResp>").arg(c.cae, c.vencimiento);
  }
  QStringList eventos;
  // The events go through the same "code: message" form that Lineas splits again.
  for (const auto& [codigo, mensaje] : eventos_) eventos << QStringLiteral("%1: %2").arg(codigo).arg(mensaje);
  r += Lineas(QStringLiteral("Events"), QStringLiteral("Evt"), eventos);
  r += Lineas(QStringLiteral("Errors"), QStringLiteral("Err"), errores);
  return Resultado{r + QStringLiteral("</FECAESolicitarResult>"), {}, {}};
}

// --- What the services authorised -------------------------------------------------------------

namespace {

// The lines of a group in the service description's order of their fields (those the line has).
QString GrupoLineas(const QString& grupo, const QString& elemento, const QStringList& campos,
                    const QList<ServidorArca::Linea>& lineas) {
  if (lineas.isEmpty()) return QString();
  QString t = QStringLiteral("<%1>").arg(grupo);
  for (const ServidorArca::Linea& l : lineas) {
    t += QStringLiteral("<%1>").arg(elemento);
    // The list gives the order, because a map would yield its fields sorted by name. Fields the
    // line lacks are left out and not sent empty.
    for (const QString& campo : campos)
      if (l.campos.contains(campo)) t += QStringLiteral("<%1>%2</%1>").arg(campo, Escapa(l.campos.value(campo)));
    t += QStringLiteral("</%1>").arg(elemento);
  }
  return t + QStringLiteral("</%1>").arg(grupo);
}

// The reply for a voucher not on record is an ordinary response with an error, not a SOAP fault.
const QString kSinDatos = QStringLiteral(
    "<Errors><Err><Code>602</Code><Msg>No existen datos en nuestros registros para los parametros ingresados.</Msg></Err></Errors>");

}  // namespace

// Runs under the server's lock (Atiende holds it).
ServidorArca::Resultado ServidorArca::CompConsultar(const QByteArray& cuerpo) {
  const auto responde = [](const QString& r) {
    return Resultado{QStringLiteral("<FECompConsultarResult>") + r + QStringLiteral("</FECompConsultarResult>"), {}, {}};
  };
  if (!TicketDelPedido(cuerpo)) return responde(kTokenInvalido);
  // Without a FeCompConsReq group this is an empty map; the key is then made of zeros and the
  // voucher is normally reported as not found.
  const QMap<QString, QString> pedido = Grupos(cuerpo, QStringLiteral("FeCompConsReq")).value(0);
  const int tipo = pedido.value(QStringLiteral("CbteTipo")).toInt();
  const int pv = pedido.value(QStringLiteral("PtoVta")).toInt();
  const long numero = pedido.value(QStringLiteral("CbteNro")).toLong();
  // Vouchers that CAESolicitar refused are not in this map, so asking for one gives the same
  // answer as for a number not used.
  const auto it = autorizados_.find({tipo, pv, numero});
  if (it == autorizados_.end()) return responde(kSinDatos);
  const ComprobanteRecibido& c = it->second;
  QString r = QStringLiteral("<ResultGet>");
  // A field the voucher did not bring is sent as an empty element. The two fields after this list
  // are sent just when the voucher had them.
  const auto elemento = [&r, &c](const QString& n) {
    r += QStringLiteral("<%1>%2</%1>").arg(n, Escapa(c.detalle.value(n)));
  };
  for (const char* n : {"Concepto", "DocTipo", "DocNro", "CbteDesde", "CbteHasta", "CbteFch", "ImpTotal", "ImpTotConc",
                        "ImpNeto", "ImpOpEx", "ImpTrib", "ImpIVA", "FchServDesde", "FchServHasta", "FchVtoPago", "MonId",
                        "MonCotiz"})
    elemento(QString::fromLatin1(n));
  for (const char* n : {"CanMisMonExt", "CondicionIVAReceptorId"})
    if (c.detalle.contains(QString::fromLatin1(n))) elemento(QString::fromLatin1(n));
  r += GrupoLineas(QStringLiteral("CbtesAsoc"), QStringLiteral("CbteAsoc"),
                   {QStringLiteral("Tipo"), QStringLiteral("PtoVta"), QStringLiteral("Nro"), QStringLiteral("Cuit"),
                    QStringLiteral("CbteFch")},
                   c.asociados);
  r += GrupoLineas(QStringLiteral("Tributos"), QStringLiteral("Tributo"),
                   {QStringLiteral("Id"), QStringLiteral("Desc"), QStringLiteral("BaseImp"), QStringLiteral("Alic"),
                    QStringLiteral("Importe")},
                   c.tributos);
  r += GrupoLineas(QStringLiteral("Iva"), QStringLiteral("AlicIva"),
                   {QStringLiteral("Id"), QStringLiteral("BaseImp"), QStringLiteral("Importe")}, c.iva);
  r += GrupoLineas(QStringLiteral("Opcionales"), QStringLiteral("Opcional"), {QStringLiteral("Id"), QStringLiteral("Valor")},
                   c.opcionales);
  r += QStringLiteral("<Resultado>%1</Resultado><CodAutorizacion>%2</CodAutorizacion><EmisionTipo>CAE</EmisionTipo>"
                      "<FchVto>%3</FchVto><FchProceso>%4</FchProceso><PtoVta>%5</PtoVta><CbteTipo>%6</CbteTipo>")
           .arg(Escapa(c.resultado), Escapa(c.cae), Escapa(c.vencimiento), Escapa(c.proceso))
           .arg(pv)
           .arg(tipo);
  return responde(r + QStringLiteral("</ResultGet>"));
}

// Runs under the server's lock (Atiende holds it).
ServidorArca::Resultado ServidorArca::GetCMP(const QByteArray& cuerpo) {
  const auto responde = [](const QString& r) {
    return Resultado{QStringLiteral("<FEXGetCMPResult>") + r + QStringLiteral("</FEXGetCMPResult>"), {}, {}};
  };
  if (!TicketDelPedido(cuerpo)) return responde(kTokenInvalidoFEX);
  // The query spells the type Cbte_tipo, whereas FEXAuthorize and the stored voucher use
  // Cbte_Tipo. Map keys are case sensitive, so the two must not be mixed.
  const QMap<QString, QString> pedido = Grupos(cuerpo, QStringLiteral("Cmp")).value(0);
  const int tipo = pedido.value(QStringLiteral("Cbte_tipo")).toInt();
  const int pv = pedido.value(QStringLiteral("Punto_vta")).toInt();
  const long numero = pedido.value(QStringLiteral("Cbte_nro")).toLong();
  const auto it = autorizadosExp_.find({tipo, pv, numero});
  if (it == autorizadosExp_.end()) return responde(ErrFEX(1020, QStringLiteral("No existe el comprobante solicitado")));
  const ExportacionAutorizada& e = it->second;
  QString r = QStringLiteral("<FEXResultGet>");
  const auto elemento = [&r](const QString& n, const QString& texto) { r += QStringLiteral("<%1>%2</%1>").arg(n, Escapa(texto)); };
  for (const char* n : {"Id", "Fecha_cbte"}) elemento(QString::fromLatin1(n), e.cmp.value(QString::fromLatin1(n)));
  // Taken from the query, which equals the key of the voucher found, and so independent of how the
  // stored map spells the names.
  elemento(QStringLiteral("Cbte_tipo"), QString::number(tipo));
  elemento(QStringLiteral("Punto_vta"), QString::number(pv));
  elemento(QStringLiteral("Cbte_nro"), QString::number(numero));
  for (const char* n : {"Tipo_expo", "Dst_cmp", "Cliente", "Cuit_pais_cliente", "Id_impositivo", "Moneda_Id", "Moneda_ctz",
                        "Imp_total", "Incoterms", "Idioma_cbte"})
    elemento(QString::fromLatin1(n), e.cmp.value(QString::fromLatin1(n)));
  elemento(QStringLiteral("Fecha_cbte_cae"), e.fechaCae);
  elemento(QStringLiteral("Fch_venc_Cae"), e.vencimiento);
  elemento(QStringLiteral("Cae"), e.cae);
  elemento(QStringLiteral("Resultado"), QStringLiteral("A"));
  elemento(QStringLiteral("Motivos_Obs"), e.motivosObs);
  elemento(QStringLiteral("Fecha_pago"), e.cmp.value(QStringLiteral("Fecha_pago")));
  return responde(r + QStringLiteral("</FEXResultGet>") + kSinErrorFEX);
}

// How often this voucher was approved, by either service; 0 when it was not. A value of 2 tells a
// test that a client sent the same voucher again after the number had been set back.
int ServidorArca::Autorizaciones(int tipo, int puntoVenta, long numero) const {
  std::lock_guard<std::mutex> g(m_);
  const auto it = autorizaciones_.find({tipo, puntoVenta, numero});
  return it == autorizaciones_.end() ? 0 : it->second;
}

QList<ServidorArca::ComprobanteRecibido> ServidorArca::Autorizados() const {
  std::lock_guard<std::mutex> g(m_);
  QList<ComprobanteRecibido> l;
  for (const auto& [clave, c] : autorizados_) l << c;
  return l;
}

QList<ServidorArca::ExportacionAutorizada> ServidorArca::AutorizadosExportacion() const {
  std::lock_guard<std::mutex> g(m_);
  QList<ExportacionAutorizada> l;
  for (const auto& [clave, e] : autorizadosExp_) l << e;
  return l;
}

void ServidorArca::RegistraAutorizado(const ComprobanteRecibido& comprobante) {
  std::lock_guard<std::mutex> g(m_);
  // The key comes from the voucher's own fields; a field that is missing counts as 0.
  const Clave clave{comprobante.cabecera.value(QStringLiteral("CbteTipo")).toInt(),
                    comprobante.cabecera.value(QStringLiteral("PtoVta")).toInt(),
                    comprobante.detalle.value(QStringLiteral("CbteDesde")).toLong()};
  // Registering a voucher again replaces it without counting a second approval. The last number is
  // not touched; UltimoAutorizado sets that.
  if (!autorizados_.count(clave)) ++autorizaciones_[clave];
  autorizados_[clave] = comprobante;
  Guarda();
}

void ServidorArca::RegistraExportacion(const ExportacionAutorizada& comprobante) {
  std::lock_guard<std::mutex> g(m_);
  // The field names are those of FEXAuthorize, which Lee also uses to rebuild the key from the
  // file.
  const Clave clave{comprobante.cmp.value(QStringLiteral("Cbte_Tipo")).toInt(),
                    comprobante.cmp.value(QStringLiteral("Punto_vta")).toInt(),
                    comprobante.cmp.value(QStringLiteral("Cbte_nro")).toLong()};
  if (!autorizadosExp_.count(clave)) ++autorizaciones_[clave];
  autorizadosExp_[clave] = comprobante;
  Guarda();
}

QList<ServidorArca::Ultimo> ServidorArca::UltimosAutorizados() const {
  std::lock_guard<std::mutex> g(m_);
  // A copy, so the export numbers can be merged without changing the domestic ones. If both have
  // the same type and point of sale, the export number is the one listed. The result is sorted by
  // type and then by point of sale.
  std::map<std::pair<int, int>, long> todos = ultimos_;
  for (const auto& [clave, numero] : ultimosExp_) todos[clave] = numero;
  QList<Ultimo> l;
  for (const auto& [clave, numero] : todos) l << Ultimo{clave.first, clave.second, numero};
  return l;
}

// --- The state kept in a folder ---------------------------------------------------------------

namespace {

QJsonObject Objeto(const QMap<QString, QString>& m) {
  QJsonObject o;
  for (auto it = m.cbegin(); it != m.cend(); ++it) o.insert(it.key(), it.value());
  return o;
}

// A value that is not an object gives an empty map, so a field missing from the file does not make
// the reading fail.
QMap<QString, QString> Mapa(const QJsonValue& v) {
  QMap<QString, QString> m;
  const QJsonObject o = v.toObject();
  for (auto it = o.begin(); it != o.end(); ++it) m.insert(it.key(), it.value().toString());
  return m;
}

QJsonArray Lineas(const QList<ServidorArca::Linea>& lineas) {
  QJsonArray a;
  for (const ServidorArca::Linea& l : lineas) a.append(Objeto(l.campos));
  return a;
}

QList<ServidorArca::Linea> Lineas(const QJsonValue& v) {
  QList<ServidorArca::Linea> l;
  for (const QJsonValue& x : v.toArray()) l << ServidorArca::Linea{Mapa(x)};
  return l;
}

// JSON object keys must be strings, so each pair of type and point of sale becomes an object with
// named fields.
QJsonArray Ultimos(const std::map<std::pair<int, int>, long>& ultimos) {
  QJsonArray a;
  for (const auto& [clave, numero] : ultimos)
    a.append(QJsonObject{{QStringLiteral("tipo"), clave.first}, {QStringLiteral("puntoVenta"), clave.second},
                         {QStringLiteral("numero"), static_cast<qint64>(numero)}});
  return a;
}

std::map<std::pair<int, int>, long> Ultimos(const QJsonValue& v) {
  std::map<std::pair<int, int>, long> m;
  for (const QJsonValue& x : v.toArray()) {
    const QJsonObject o = x.toObject();
    m[{o.value(QStringLiteral("tipo")).toInt(), o.value(QStringLiteral("puntoVenta")).toInt()}] =
        static_cast<long>(o.value(QStringLiteral("numero")).toInteger());
  }
  return m;
}

}  // namespace

QString ServidorArca::ArchivoEstado(const QString& carpeta) { return QDir(carpeta).filePath(QStringLiteral("estado_arca.json")); }

// Starts keeping the state in a folder and returns whether an earlier state was read. With deNuevo
// the old file is removed, but the state in memory stays and is what gets written. Problems do not
// stop the server: they are put in *error, which is emptied when all went well.
bool ServidorArca::Conserva(const QString& carpeta, bool deNuevo, QString* error) {
  std::lock_guard<std::mutex> g(m_);
  errorEstado_.clear();
  // Emptied first, so that if the folder cannot be made the server does not go on writing to a
  // file of an earlier call.
  archivoEstado_.clear();
  const QString archivo = ArchivoEstado(carpeta);
  bool leido = false;
  if (deNuevo) {
    QFile::remove(archivo);
  } else if (QFile::exists(archivo)) {
    QFile f(archivo);
    // Lee changes nothing when it fails, so the server goes on with the state it had.
    if (f.open(QIODevice::ReadOnly) && Lee(f.readAll())) {
      leido = true;
    } else {
      // Set aside, not overwritten: whoever kept it may want to look at it.
      f.close();
      const QString aparte = archivo + QStringLiteral(".ilegible");
      // QFile::rename does not overwrite, so an older file set aside must go first. The file was
      // closed above because Windows does not rename one that is open.
      QFile::remove(aparte);
      QFile::rename(archivo, aparte);
      errorEstado_ = QStringLiteral("el estado conservado en %1 no se puede leer (queda en %2); se empieza de nuevo").arg(archivo, aparte);
    }
  }
  QString errorCarpeta;
  if (!QDir().mkpath(carpeta)) errorCarpeta = QStringLiteral("no se puede crear la carpeta ") + carpeta;
  if (errorCarpeta.isEmpty()) {
    archivoEstado_ = archivo;
    // Writes at once, so that a folder without write permission is noticed now and not at the
    // first voucher. Guarda reports failure by emptying archivoEstado_, which the next line looks
    // at.
    Guarda();
    if (archivoEstado_.isEmpty()) errorCarpeta = QStringLiteral("no se puede escribir ") + archivo;
  }
  // Joined to an earlier message, since an unreadable file and a failed write can occur in the
  // same call.
  if (!errorCarpeta.isEmpty()) errorEstado_ += (errorEstado_.isEmpty() ? QString() : QStringLiteral("; ")) + errorCarpeta;
  if (error) *error = errorEstado_;
  return leido;
}

// Under the lock. A file that cannot be written stops the keeping (archivoEstado_ emptied).
void ServidorArca::Guarda() {
  // Without a folder nothing is kept, so callers may call this after each change without asking.
  // The whole state is written each time. Tickets, rates, events, failures and the list of
  // received requests are not part of it, so clients must log in again after a restart.
  if (archivoEstado_.isEmpty()) return;
  QJsonArray autorizados;
  for (const auto& [clave, c] : autorizados_)
    autorizados.append(QJsonObject{{QStringLiteral("cabecera"), Objeto(c.cabecera)},
                                   {QStringLiteral("detalle"), Objeto(c.detalle)},
                                   {QStringLiteral("iva"), Lineas(c.iva)},
                                   {QStringLiteral("tributos"), Lineas(c.tributos)},
                                   {QStringLiteral("asociados"), Lineas(c.asociados)},
                                   {QStringLiteral("opcionales"), Lineas(c.opcionales)},
                                   {QStringLiteral("resultado"), c.resultado},
                                   {QStringLiteral("cae"), c.cae},
                                   {QStringLiteral("vencimiento"), c.vencimiento},
                                   {QStringLiteral("proceso"), c.proceso},
                                   {QStringLiteral("observaciones"), QJsonArray::fromStringList(c.observaciones)}});
  QJsonArray exportacion;
  for (const auto& [clave, e] : autorizadosExp_)
    exportacion.append(QJsonObject{{QStringLiteral("cmp"), Objeto(e.cmp)},
                                   {QStringLiteral("cae"), e.cae},
                                   {QStringLiteral("vencimiento"), e.vencimiento},
                                   {QStringLiteral("fechaCae"), e.fechaCae},
                                   {QStringLiteral("motivosObs"), e.motivosObs}});
  QJsonArray veces;
  for (const auto& [clave, n] : autorizaciones_)
    veces.append(QJsonObject{{QStringLiteral("tipo"), std::get<0>(clave)},
                             {QStringLiteral("puntoVenta"), std::get<1>(clave)},
                             {QStringLiteral("numero"), static_cast<qint64>(std::get<2>(clave))},
                             {QStringLiteral("veces"), n}});
  const QJsonObject estado{{QStringLiteral("ultimos"), Ultimos(ultimos_)},
                           {QStringLiteral("ultimosExportacion"), Ultimos(ultimosExp_)},
                           {QStringLiteral("caes"), static_cast<qint64>(caes_)},
                           {QStringLiteral("ultimoIdExportacion"), ultimoIdExp_},
                           {QStringLiteral("caesExportacion"), QJsonArray::fromStringList(caesExp_)},
                           {QStringLiteral("autorizaciones"), veces},
                           {QStringLiteral("autorizados"), autorizados},
                           {QStringLiteral("autorizadosExportacion"), exportacion}};
  // QSaveFile writes to a temporary file and puts it in place at commit, so a write that fails
  // half way leaves the previous state file whole.
  QSaveFile f(archivoEstado_);
  if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(estado).toJson(QJsonDocument::Indented)) < 0 || !f.commit())
    archivoEstado_.clear();
}

// Under the lock: the state of a file Guarda wrote replaces the server's; false (and nothing
// changed) when it is not one.
bool ServidorArca::Lee(const QByteArray& datos) {
  QJsonParseError e;
  const QJsonDocument doc = QJsonDocument::fromJson(datos, &e);
  if (e.error != QJsonParseError::NoError || !doc.isObject()) return false;
  const QJsonObject o = doc.object();
  // Both arrays must be there before a single member is changed, which is what tells a state file
  // from other valid JSON. The remaining fields may be missing and then count as empty or 0.
  if (!o.value(QStringLiteral("ultimos")).isArray() || !o.value(QStringLiteral("autorizados")).isArray()) return false;
  ultimos_ = Ultimos(o.value(QStringLiteral("ultimos")));
  ultimosExp_ = Ultimos(o.value(QStringLiteral("ultimosExportacion")));
  caes_ = static_cast<long>(o.value(QStringLiteral("caes")).toInteger());
  ultimoIdExp_ = o.value(QStringLiteral("ultimoIdExportacion")).toInteger();
  // The collections are emptied before they are filled, so the result is the file's state and not
  // a mixture with what was in memory.
  caesExp_.clear();
  for (const QJsonValue& v : o.value(QStringLiteral("caesExportacion")).toArray()) caesExp_ << v.toString();
  autorizaciones_.clear();
  for (const QJsonValue& v : o.value(QStringLiteral("autorizaciones")).toArray()) {
    const QJsonObject x = v.toObject();
    autorizaciones_[{x.value(QStringLiteral("tipo")).toInt(), x.value(QStringLiteral("puntoVenta")).toInt(),
                     static_cast<long>(x.value(QStringLiteral("numero")).toInteger())}] = x.value(QStringLiteral("veces")).toInt();
  }
  autorizados_.clear();
  for (const QJsonValue& v : o.value(QStringLiteral("autorizados")).toArray()) {
    const QJsonObject x = v.toObject();
    ComprobanteRecibido c;
    c.cabecera = Mapa(x.value(QStringLiteral("cabecera")));
    c.detalle = Mapa(x.value(QStringLiteral("detalle")));
    c.iva = Lineas(x.value(QStringLiteral("iva")));
    c.tributos = Lineas(x.value(QStringLiteral("tributos")));
    c.asociados = Lineas(x.value(QStringLiteral("asociados")));
    c.opcionales = Lineas(x.value(QStringLiteral("opcionales")));
    c.resultado = x.value(QStringLiteral("resultado")).toString();
    c.cae = x.value(QStringLiteral("cae")).toString();
    c.vencimiento = x.value(QStringLiteral("vencimiento")).toString();
    c.proceso = x.value(QStringLiteral("proceso")).toString();
    for (const QJsonValue& ob : x.value(QStringLiteral("observaciones")).toArray()) c.observaciones << ob.toString();
    // The key is not in the file; it is derived again from the voucher's fields, as in
    // RegistraAutorizado.
    autorizados_[{c.cabecera.value(QStringLiteral("CbteTipo")).toInt(), c.cabecera.value(QStringLiteral("PtoVta")).toInt(),
                  c.detalle.value(QStringLiteral("CbteDesde")).toLong()}] = c;
  }
  autorizadosExp_.clear();
  for (const QJsonValue& v : o.value(QStringLiteral("autorizadosExportacion")).toArray()) {
    const QJsonObject x = v.toObject();
    ExportacionAutorizada ex;
    ex.cmp = Mapa(x.value(QStringLiteral("cmp")));
    ex.cae = x.value(QStringLiteral("cae")).toString();
    ex.vencimiento = x.value(QStringLiteral("vencimiento")).toString();
    ex.fechaCae = x.value(QStringLiteral("fechaCae")).toString();
    ex.motivosObs = x.value(QStringLiteral("motivosObs")).toString();
    autorizadosExp_[{ex.cmp.value(QStringLiteral("Cbte_Tipo")).toInt(), ex.cmp.value(QStringLiteral("Punto_vta")).toInt(),
                     ex.cmp.value(QStringLiteral("Cbte_nro")).toLong()}] = ex;
  }
  return true;
}

// --- The taxpayer register (persona service A5) ------------------------------------------------

void ServidorArca::PadronA5(const QString& cuit, const PersonaA5& persona) {
  {
    // The inner block releases the lock before Agrega, which takes it itself; with the lock still
    // held the call would block on its own mutex.
    std::lock_guard<std::mutex> g(m_);
    personas_[cuit] = persona;
  }
  // Registered with the first person and again, harmlessly, with each further one. Until PadronA5
  // is called, getPersona_v2 is an unknown operation.
  Agrega(QStringLiteral("getPersona_v2"), QStringLiteral("http://a5.soap.ws.server.puc.sr/"),
         [this](const QByteArray& cuerpo) { return Persona(cuerpo); });
}

QString ServidorArca::UltimoCuitRepresentada() const {
  std::lock_guard<std::mutex> g(m_);
  return cuitRepresentada_;
}

// Runs under the server's lock (Atiende holds it).
ServidorArca::Resultado ServidorArca::Persona(const QByteArray& cuerpo) {
  // Noted before the checks, so UltimoCuitRepresentada shows it for refused requests as well.
  cuitRepresentada_ = Texto(cuerpo, QStringLiteral("cuitRepresentada"));
  const QString token = Texto(cuerpo, QStringLiteral("token"));
  const QString sign = Texto(cuerpo, QStringLiteral("sign"));
  bool valido = false;
  for (const Ticket& t : tickets_)
    if (!rechazaTokens && t.token == token && t.sign == sign && t.servicio == QLatin1String("ws_sr_constancia_inscripcion") &&
        t.vence > Ahora())
      valido = true;
  if (!valido) return Resultado{QString(), QStringLiteral("soap:Server"), QStringLiteral("Token invalido")};
  const QString id = Texto(cuerpo, QStringLiteral("idPersona"));
  // Found by the exact text a test passed to PadronA5, without removing dashes or zeros.
  const auto it = personas_.find(id);
  if (it == personas_.end())
    return Resultado{QString(), QStringLiteral("soap:Server"), QStringLiteral("No existe persona con ese Id")};
  const PersonaA5& p = it->second;
  // Collected first, so that datosRegimenGeneral is left out altogether for a person with neither
  // of these taxes.
  QString impuestos;
  if (p.inscriptoIva) impuestos += QStringLiteral("<impuesto><idImpuesto>30</idImpuesto></impuesto>");
  if (p.exento) impuestos += QStringLiteral("<impuesto><idImpuesto>32</idImpuesto></impuesto>");
  QString r = QStringLiteral("<personaReturn><datosGenerales>");
  // The name elements appear only when filled in, so a company can come with razonSocial alone and
  // an individual with apellido and nombre.
  if (!p.razonSocial.isEmpty()) r += QStringLiteral("<razonSocial>%1</razonSocial>").arg(Escapa(p.razonSocial));
  if (!p.apellido.isEmpty()) r += QStringLiteral("<apellido>%1</apellido>").arg(Escapa(p.apellido));
  if (!p.nombre.isEmpty()) r += QStringLiteral("<nombre>%1</nombre>").arg(Escapa(p.nombre));
  r += QStringLiteral("<domicilioFiscal><codPostal>%1</codPostal><descripcionProvincia>%2</descripcionProvincia>"
                      "<direccion>%3</direccion><idProvincia>%4</idProvincia><localidad>%5</localidad></domicilioFiscal>"
                      "<idPersona>%6</idPersona></datosGenerales>")
           .arg(Escapa(p.codPostal), Escapa(p.provincia), Escapa(p.direccion), Escapa(p.idProvincia), Escapa(p.localidad), Escapa(id));
  if (!impuestos.isEmpty()) r += QStringLiteral("<datosRegimenGeneral>") + impuestos + QStringLiteral("</datosRegimenGeneral>");
  // Independent of the block above: a persona with both kinds of flag set gets both elements.
  if (p.monotributo) r += QStringLiteral("<datosMonotributo><categoriaMonotributo><idCategoria>1</idCategoria></categoriaMonotributo></datosMonotributo>");
  r += QStringLiteral("</personaReturn>");
  return Resultado{r, QString(), QString()};
}

}  // namespace qxtest
