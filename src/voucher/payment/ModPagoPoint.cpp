/*
 * Charges through Mercado Pago Point terminals by way of the service's orders: create one, read
 * its state, cancel it. The three operations build their path and body and go through
 * EnviaPeticion, which checks the configuration, sends one request at a time and waits while
 * window events keep running. EnviaPeticion reports only whether an answer arrived; the operations
 * judge the HTTP status and the JSON themselves. An optional installed component can supply a
 * better charged amount, and its failures never spoil a reading. The remaining functions turn
 * states, payment types and amounts into the texts and codes used for the voucher.
 */
#include "voucher/payment/ModPagoPoint.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrl>
#include <QVariant>

#include "platform/net/Http.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Ranura.h"
#include "session/Acciones.h"
#include "session/Configuracion.h"

namespace ModPagoPoint {

namespace {

// Opens the errors of requests that got no answer; an answer with a failing HTTP status gets its
// own text in the calling operation.
const QString kFalloComunicacion = QStringLiteral("Error de comunicacion con Mercado Pago: ");

// Read from the configuration at each use and trimmed, so a setting made of blanks counts as
// missing.
QString Valor(const QString& clave) { return ModGlobal::Cfg(clave, kGrupoPoint).trimmed(); }

QString Token() { return Valor(QStringLiteral("Point_Token")); }

QString BaseUrl() {
  const QString url = Valor(QStringLiteral("Point_URL"));
  return url.isEmpty() ? kUrlPoint : url;
}

net::OpcionesHttp Opciones() {
  net::OpcionesHttp o;
  // Name resolution (5 s) and connection (5 s) form the connection's limit; with sending (10 s)
  // and receiving (20 s) they form the whole request's, which a setting may shorten.
  o.segundosConexion = 10;
  // Only a whole number from 1 to 39 replaces the limit of 40 seconds: "25" gives 25, while "0",
  // "60", "abc" or an empty setting leave 40.
  bool ok = false;
  const int llamada = Valor(QStringLiteral("Point_SegundosLlamada")).toInt(&ok);
  o.segundosLlamada = ok && llamada > 0 && llamada < 40 ? llamada : 40;
  // Quotes around a path pasted into the setting are removed, since they would become part of the
  // file name.
  o.archivoCA = Valor(QStringLiteral("Point_ArchivoCA")).remove(QLatin1Char('"')).trimmed();
  return o;
}

// A member read as text: strings as they are, numbers and booleans written out; an object, an
// array or null gives nothing.
QString Texto(const QJsonObject& o, const char* nombre) {
  const QJsonValue v = o.value(QLatin1String(nombre));
  if (v.isString()) return v.toString().trimmed();
  // The service may send a member such as the instalments as a number; 3 becomes "3", so callers
  // handle texts only.
  if (v.isDouble() || v.isBool()) return v.toVariant().toString().trimmed();
  return QString();
}

// An amount member: a JSON number, or a text with a point as its decimal separator.
bool Importe(const QJsonValue& v, vb::Currency& importe) {
  // The result is false and the amount untouched for any other JSON type or an unreadable text;
  // conversion exceptions do not leave this function.
  try {
    if (v.isDouble()) {
      importe = vb::Currency::FromDouble(v.toDouble());
      return true;
    }
    if (v.isString()) {
      importe = vb::Currency::FromInvariantText(v.toString().trimmed());
      return true;
    }
  } catch (...) {  // a value out of range or no number: the amount stays 0
  }
  return false;
}

// An operation's id as one segment of the service's path: the id comes from the service's answer
// and is percent-encoded, so that no character of it ("/", "?", "#", "..") reaches another path.
QString SegmentoRuta(const QString& id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); }

// Valid JSON that is not an object, such as an array, is refused too, and objeto is left
// unchanged.
bool ObjetoJson(const QString& texto, QJsonObject& objeto) {
  QJsonParseError e;
  const QJsonDocument d = QJsonDocument::fromJson(texto.toUtf8(), &e);
  if (e.error != QJsonParseError::NoError || !d.isObject()) return false;
  objeto = d.object();
  return true;
}

}  // namespace

EstadoPagoPoint& EstadoPagoPoint::Actual() { return vb::Ranura<EstadoPagoPoint>::La().Actual(); }

// Null while no component is installed, so every use tests the pointer first.
ComponentePoint* ComponentePoint::Actual() { return vb::Ranura<ComponentePoint, void>::La().Instalado(); }

ComponentePoint* ComponentePoint::Instalar(ComponentePoint* componente) {
  return vb::Ranura<ComponentePoint, void>::La().Instalar(componente);
}

bool TieneTokenPoint() { return !Token().isEmpty(); }

// Each till has its own setting, its name ending in the trimmed till code: till "2" reads
// Point_Lectores_Caja_2.
QString LectoresCaja(const QString& caja) { return Valor(QStringLiteral("Point_Lectores_Caja_") + caja.trimmed()); }

// Makes a text fit between the quotes of a JSON string; the surrounding quotes are the caller's.
QString EscapaJson(const QString& texto) {
  QString t = texto;
  // Backslashes go first: done after the quotes, this would double the backslash that escapes each
  // quote and so end the string early.
  t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  t.replace(QLatin1Char('"'), QStringLiteral("\\\""));
  // The pair is replaced before its single characters, so a Windows line break gives one blank and
  // not two.
  t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  t.replace(QLatin1Char('\r'), QLatin1Char(' '));
  t.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return t;
}

QString FormatoImporte(const vb::Currency& importe) {
  // Rounded to cents half away from zero, written with a point whatever the regional settings.
  const std::int64_t raw = importe.Raw();
  // Raw counts ten-thousandths: 12.3450 is 123450, plus 50 and divided by 100 gives 1235, written
  // "12.35". Negatives are rounded on their positive value because integer division cuts toward
  // zero: -0.0050 is -50 and must give -1 cent, not 0.
  const std::int64_t centavos = raw >= 0 ? (raw + 50) / 100 : -((-raw + 50) / 100);
  // The sign is written apart, since -5 cents divided by 100 is 0 and would lose it; the result is
  // "-0.05".
  const std::int64_t a = centavos < 0 ? -centavos : centavos;
  return QStringLiteral("%1%2.%3")
      .arg(centavos < 0 ? QStringLiteral("-") : QString())
      .arg(a / 100)
      .arg(a % 100, 2, 10, QLatin1Char('0'));
}

// Gives 24 digits: 14 of date and time, then two random groups padded with zeros to 5. The random
// part keeps two keys made within the same second apart.
QString ClaveIdempotencia() {
  QString clave = vb::Clock::Actual().Now().toString(QStringLiteral("yyyyMMddHHmmss"));
  for (int i = 0; i < 2; ++i) clave += QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(100000), 5, 10, QLatin1Char('0'));
  return clave;
}

// Reduces the service's states to four codes, ignoring case and outer blanks. Only PROCESSED
// counts as approved; an empty or unknown state is pending, so it is never taken for a finished
// charge.
int EstadoNormalizado(const QString& estado) {
  const QString e = estado.trimmed().toUpper();
  if (e == QLatin1String("PROCESSED")) return kAprobado;
  if (e == QLatin1String("CANCELED") || e == QLatin1String("CANCELLED")) return kCancelado;
  if (e == QLatin1String("FAILED") || e == QLatin1String("EXPIRED") || e == QLatin1String("REJECTED") ||
      e == QLatin1String("REFUNDED"))
    return kRechazado;
  return kPendiente;
}

// The second text is filled only for cards; ObservacionPago relies on that to decide what it adds.
void TipoPagoTexto(const QString& tipoPago, QString& tipoTexto, QString& credDeb) {
  const QString t = tipoPago.trimmed().toLower();
  credDeb.clear();
  if (t == QLatin1String("credit_card")) {
    tipoTexto = QStringLiteral("Tarjeta");
    credDeb = QStringLiteral("Credito");
  } else if (t == QLatin1String("debit_card")) {
    tipoTexto = QStringLiteral("Tarjeta");
    credDeb = QStringLiteral("Debito");
  } else if (t == QLatin1String("account_money") || t == QLatin1String("digital_wallet") ||
             t == QLatin1String("bank_transfer") || t == QLatin1String("qr")) {
    tipoTexto = QStringLiteral("QR");
  } else if (t.isEmpty()) {
    tipoTexto = QStringLiteral("Point");
  } else {
    // A type not listed here is shown as the service sent it, in its own capitals.
    tipoTexto = tipoPago.trimmed();
  }
}

// Joins the parts with "|" and leaves out the empty ones. A credit_card with method visa, 3
// instalments, terminal T1 and payment 123 gives "Point|Tarjeta|VISA|Credito|3 cuotas|Term T1|Pago
// 123"; account_money with the same terminal and payment gives "Point|QR|Term T1|Pago 123".
QString ObservacionPago(const QString& tipoPago, const QString& metodoId, const QString& cuotas, const QString& pagoId,
                        const QString& terminalId) {
  QString tipo, credDeb;
  TipoPagoTexto(tipoPago, tipo, credDeb);
  QString r = QStringLiteral("Point|") + tipo;
  if (tipo == QLatin1String("Tarjeta")) {
    if (!metodoId.trimmed().isEmpty()) r += QStringLiteral("|") + metodoId.trimmed().toUpper();
    if (!credDeb.isEmpty()) r += QStringLiteral("|") + credDeb;
    // A single instalment is not mentioned; a text that is no number converts to 0 and is left out
    // as well.
    if (credDeb == QLatin1String("Credito") && cuotas.trimmed().toDouble() > 1)
      r += QStringLiteral("|") + cuotas.trimmed() + QStringLiteral(" cuotas");
  }
  if (!terminalId.trimmed().isEmpty()) r += QStringLiteral("|Term ") + terminalId.trimmed();
  if (!pagoId.trimmed().isEmpty()) r += QStringLiteral("|Pago ") + pagoId.trimmed();
  return r;
}

void RegistraAccionPoint(const QString& tipoCpte, const QString& idComprobante, const QString& texto,
                         const QString& codigoMedio, bool esError) {
  try {
    // A charge can be logged before its voucher has an id; "0" stands in for it.
    const QString id = idComprobante.trimmed().isEmpty() ? QStringLiteral("0") : idComprobante;
    ModGlobal::InsertaAccionCpte(tipoCpte, id, QStringLiteral("0"), true, false, false,
                                 (QStringLiteral("Mercado Pago Point - ") + texto).left(255),
                                 codigoMedio.trimmed().left(15), esError);
  } catch (...) {  // logging never interrupts a charge
  }
}

// True means that an answer arrived, whatever its status: a 404 also returns true, with estadoHttp
// 404. On false, error holds the reason, estadoHttp is 0 and respuesta is empty.
bool EnviaPeticion(const QString& metodo, const QString& ruta, const QString& cuerpo, int& estadoHttp,
                   QString& respuesta, QString& error, const QString& clave) {
  estadoHttp = 0;
  respuesta.clear();
  error.clear();
  const QString token = Token();
  if (token.isEmpty()) {
    error = QStringLiteral("No hay Access Token de Mercado Pago configurado.");
    return false;
  }
  // The token travels in a header: only over a verified secure connection.
  const QString base = BaseUrl();
  if (!base.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
    error = kFalloComunicacion + QStringLiteral("la direccion del servicio (Point_URL) debe ser https.");
    return false;
  }
  // The wait below runs window events, so a click or a timer can call this function again before
  // the first request has ended; that second call is turned away here.
  if (EstadoPagoPoint::Actual().peticionEnCurso) {
    error = kFalloComunicacion + QStringLiteral("hay otra peticion en curso.");
    return false;
  }
  const QString m = metodo.trimmed().toUpper();
  QStringList cabeceras = {QStringLiteral("Authorization: Bearer ") + token, QStringLiteral("Accept: application/json")};
  if (m == QLatin1String("POST") || m == QLatin1String("PUT")) cabeceras << QStringLiteral("Content-Type: application/json");
  // Sent only when the caller gives a key, as the calls that create or cancel do; the state query
  // goes without one.
  if (!clave.isEmpty()) cabeceras << QStringLiteral("X-Idempotency-Key: ") + clave;
  // A new transfer object for each request.
  net::Inet inet;
  inet.opciones = Opciones();
  if (!inet.Execute(base + ruta, m, cuerpo.toUtf8(), cabeceras.join(QStringLiteral("\r\n")))) {
    error = kFalloComunicacion + QStringLiteral("no se pudo iniciar la peticion.");
    return false;
  }
  // Set only once the request has started, so the failed start above leaves no request marked as
  // running.
  EstadoPagoPoint::Actual().peticionEnCurso = true;
  // Execute returns before the answer is in; the short sleep keeps this loop from occupying the
  // processor while the window still repaints.
  while (inet.StillExecuting()) {
    ui::DoEvents();
    vb::Clock::Sistema().Sleep(5);
  }
  // The slot may have been made again meanwhile (a reset): mark the one in use now.
  EstadoPagoPoint::Actual().peticionEnCurso = false;
  const net::RespuestaHttp r = inet.Respuesta();
  if (!r.respondio) {
    error = kFalloComunicacion + (r.error.isEmpty() ? QStringLiteral("sin respuesta.") : r.error);
    return false;
  }
  estadoHttp = static_cast<int>(r.estado);
  respuesta = QString::fromUtf8(r.cuerpo);
  return true;
}

// The amount goes into the body exactly as given, so it must already be a plain decimal text with
// a point, as FormatoImporte writes it; the reference and the terminal are escaped here.
bool CreaOrdenPoint(const QString& terminalId, const QString& importe, const QString& referencia, QString& ordenId,
                    QString& estadoOrden, QString& error) {
  ordenId.clear();
  estadoOrden.clear();
  error.clear();
  const QString cuerpo = QStringLiteral("{\"type\":\"point\",") + QStringLiteral("\"external_reference\":\"") +
                         EscapaJson(referencia) + QStringLiteral("\",") + QStringLiteral("\"description\":\"Venta\",") +
                         QStringLiteral("\"transactions\":{\"payments\":[{\"amount\":\"") + importe +
                         QStringLiteral("\"}]},") + QStringLiteral("\"config\":{\"point\":{\"terminal_id\":\"") +
                         EscapaJson(terminalId) + QStringLiteral("\",\"print_on_terminal\":\"no_ticket\"}}}");
  int estado = 0;
  QString respuesta;
  // The key is made inside the call, so two calls are two separate orders for the service, even
  // with the same reference.
  if (!EnviaPeticion(QStringLiteral("POST"), QStringLiteral("/v1/orders"), cuerpo, estado, respuesta, error,
                     ClaveIdempotencia()))
    return false;
  // An answer did arrive here, so EnviaPeticion left error empty and the text is set from the
  // status.
  if (estado < 200 || estado >= 300) {
    error = QStringLiteral("Mercado Pago devolvio HTTP %1 al iniciar el cobro.").arg(estado);
    return false;
  }
  QJsonObject o;
  if (!ObjetoJson(respuesta, o)) {
    error = QStringLiteral("Respuesta invalida al iniciar el cobro.");
    return false;
  }
  ordenId = Texto(o, "id");
  estadoOrden = Texto(o, "status");
  // Without an id the order could be neither queried nor cancelled, so a successful answer lacking
  // it counts as a failure.
  if (ordenId.isEmpty()) {
    error = QStringLiteral("No se recibio identificador de operacion.");
    return false;
  }
  return true;
}

// The token and the readers are handed over only while the component is not initialised, which
// makes it cheap to call before every query.
void IniciaComponentePoint(const QString& token, const QString& lectores) {
  ComponentePoint* c = ComponentePoint::Actual();
  if (!c) return;
  try {
    if (!c->Inicializado()) c->Inicializa(token, lectores);
  } catch (...) {  // a component that cannot be initialised is ignored: the order's amount stands
  }
}

bool ConsultaOrdenPoint(const QString& ordenId, LecturaOrden& lectura) {
  // Everything from an earlier reading is dropped first, so a failed query cannot show an old
  // payment.
  lectura = LecturaOrden{};
  if (TieneTokenPoint()) {
    IniciaComponentePoint(Token(), LectoresCaja(session::EstadoConfiguracion::Actual().CajaActual));
  } else {
    // The message does not end the query; EnviaPeticion then refuses it for the missing token and
    // fills lectura.error.
    ui::Operador::Actual().MensajeTemporal(
        QStringLiteral("Por favor, configure su cuenta de mercado pago, desde configuracion de sistema"),
        QStringLiteral("ATENCION"), 0, 0);
  }
  const QString id = ordenId.trimmed();
  if (id.isEmpty()) {
    lectura.error = QStringLiteral("Falta identificador de operacion.");
    return false;
  }
  int estado = 0;
  QString respuesta;
  if (!EnviaPeticion(QStringLiteral("GET"), QStringLiteral("/v1/orders/") + SegmentoRuta(id), QString(), estado, respuesta,
                     lectura.error))
    return false;
  if (estado < 200 || estado >= 300) {
    lectura.error = QStringLiteral("Mercado Pago devolvio HTTP %1 al consultar el estado.").arg(estado);
    return false;
  }
  QJsonObject o;
  if (!ObjetoJson(respuesta, o)) {
    lectura.error = QStringLiteral("Respuesta invalida al consultar el estado.");
    return false;
  }
  lectura.estadoOrden = Texto(o, "status");
  const QJsonArray pagos = o.value(QLatin1String("transactions")).toObject().value(QLatin1String("payments")).toArray();
  // An order without payments yet is a valid reading: only estadoOrden is filled, and the
  // payment's texts stay empty.
  if (pagos.isEmpty() || !pagos.first().isObject()) return true;
  const QJsonObject pago = pagos.first().toObject();
  lectura.pagoId = Texto(pago, "id");
  lectura.estadoPago = Texto(pago, "status");
  const QJsonObject metodo = pago.value(QLatin1String("payment_method")).toObject();
  lectura.tipoPago = Texto(metodo, "type");
  lectura.metodoId = Texto(metodo, "id");
  lectura.cuotas = Texto(metodo, "installments");
  // The names are tried from the amount actually paid to the amount asked for. The first one
  // present decides, even when its value cannot be read: with paid_amount 1500.5 and amount 1400,
  // the result is 1500.50.
  for (const char* nombre : {"paid_amount", "total_paid_amount", "amount"}) {
    if (pago.contains(QLatin1String(nombre))) {
      Importe(pago.value(QLatin1String(nombre)), lectura.importeCobrado);
      break;
    }
  }
  // Runs last because its amount replaces the one from the JSON, but only when the component reads
  // this order and gives more than 0.
  if (ComponentePoint* c = ComponentePoint::Actual()) {
    try {
      if (c->LeeOrden(id)) {
        const double importe = c->ImporteOrden();
        if (importe > 0) lectura.importeCobrado = vb::Currency::FromDouble(importe);
      }
    } catch (...) {  // the component's failures are ignored: the order's own amount stands
    }
  }
  return true;
}

// Only tells whether the service accepted the cancellation; the reason for a failure is not passed
// on. An empty id returns false without sending a request, since the path would name no order.
bool CancelaOrdenPoint(const QString&, const QString& ordenId) {
  const QString id = ordenId.trimmed();
  if (id.isEmpty()) return false;
  int estado = 0;
  QString respuesta, error;
  if (!EnviaPeticion(QStringLiteral("POST"), QStringLiteral("/v1/orders/") + SegmentoRuta(id) + QStringLiteral("/cancel"), QString(),
                     estado, respuesta, error, ClaveIdempotencia()))
    return false;
  return estado >= 200 && estado < 300;
}

}  // namespace ModPagoPoint
