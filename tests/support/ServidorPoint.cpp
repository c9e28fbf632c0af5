/*
 * Plays an orders service for tests: it keeps orders in memory and moves each along a script set
 * beforehand. Atiende receives the requests from ServidorHttp, records them, checks the bearer
 * token and then creates, reads or cancels an order. Reading is what advances an order, so its
 * status depends on how many times it was read and not on time. The test's calls and the server's
 * handler share the orders, the script and the failure modes, and both take the same mutex. Falla
 * replaces the normal answer when a mode asks for it, and Lectura writes the JSON of a reading.
 */
#include "support/ServidorPoint.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace qxtest {

namespace {

RespuestaHttpPrueba Json(int estado, const QJsonObject& o) {
  RespuestaHttpPrueba r;
  r.estado = estado;
  r.tipo = QByteArrayLiteral("application/json");
  r.cuerpo = QJsonDocument(o).toJson(QJsonDocument::Compact);
  return r;
}

// How a misbehaving creation or reading answers; nothing when it behaves.
bool Falla(ServidorPoint::Modo modo, int estadoHttp, RespuestaHttpPrueba& r) {
  // Normal leaves r untouched, so the caller goes on to fill it; the other modes fill r and return
  // true, and the caller must send it as it is.
  switch (modo) {
    case ServidorPoint::Modo::Normal:
      return false;
    case ServidorPoint::Modo::ErrorHttp:
      r = Json(estadoHttp, QJsonObject{{QStringLiteral("error"), QStringLiteral("internal_error")}});
      return true;
    case ServidorPoint::Modo::NoJson:
      r.estado = 200;
      r.tipo = QByteArrayLiteral("text/html");
      r.cuerpo = QByteArrayLiteral("<html><body>Bad gateway</body></html>");
      return true;
    case ServidorPoint::Modo::SinId:
      r = Json(201, QJsonObject{{QStringLiteral("status"), QStringLiteral("created")}});
      return true;
    case ServidorPoint::Modo::Silencio:
      r.silencio = true;
      return true;
  }
  return false;
}

}  // namespace

// The expected header is built once, before the server exists, because Atiende compares against it
// as soon as a request arrives. The handler captures this, so the object must stay at the same
// address while http_ lives.
ServidorPoint::ServidorPoint(const QString& token, const AutoridadPrueba& autoridad)
    : autorizacion_(QByteArrayLiteral("Bearer ") + token.toUtf8()) {
  http_ = std::make_unique<ServidorHttp>([this](const PeticionHttp& p) { return Atiende(p); }, &autoridad);
}

// Drops the server before the mutex, the orders and the records that its handler uses.
ServidorPoint::~ServidorPoint() { http_.reset(); }

void ServidorPoint::Guion(int pendientes, const QString& final, const Pago& pago) {
  std::lock_guard<std::mutex> g(m_);
  pendientes_ = pendientes;
  final_ = final;
  pago_ = pago;
}

// Puts the order in its final state at once, whatever readings were left. Pending goes to 0 and
// final is set too, since the next GET copies final into the status. An unknown id is ignored, and
// the check keeps operator[] from creating an order for it.
void ServidorPoint::Procesa(const QString& orden, const Pago& pago) {
  std::lock_guard<std::mutex> g(m_);
  if (!ordenes_.contains(orden)) return;
  Orden& o = ordenes_[orden];
  o.pendientes = 0;
  o.final = QStringLiteral("processed");
  o.estado = o.final;
  o.pago = pago;
}

void ServidorPoint::FallaCreacion(Modo modo, int estadoHttp) {
  std::lock_guard<std::mutex> g(m_);
  creacion_ = modo;
  estadoCreacion_ = estadoHttp;
}

void ServidorPoint::FallaLectura(Modo modo, int estadoHttp) {
  std::lock_guard<std::mutex> g(m_);
  lectura_ = modo;
  estadoLectura_ = estadoHttp;
}

void ServidorPoint::RechazaCancelaciones(bool rechaza) {
  std::lock_guard<std::mutex> g(m_);
  rechazaCancelaciones_ = rechaza;
}

// Returns a copy made under the lock, so the test can walk it while new requests are being
// recorded.
std::vector<ServidorPoint::Pedido> ServidorPoint::Pedidos() const {
  std::lock_guard<std::mutex> g(m_);
  return pedidos_;
}

QString ServidorPoint::UltimaOrden() const {
  std::lock_guard<std::mutex> g(m_);
  return ultima_;
}

// Does not advance the order as a GET would. An unknown id gives an empty string, from the default
// order that value() returns.
QString ServidorPoint::Estado(const QString& orden) const {
  std::lock_guard<std::mutex> g(m_);
  return ordenes_.value(orden).estado;
}

// Expects the caller to hold the mutex and to have updated the status already. The payment has
// three shapes: pending with the amount, only the amount when canceled, and the full payment for
// other final statuses, "failed" and "expired" included.
QByteArray ServidorPoint::Lectura(const Orden& o) const {
  QJsonObject pago{{QStringLiteral("amount"), o.importe}};
  if (o.estado == QLatin1String("at_terminal") || o.estado == QLatin1String("created")) {
    pago.insert(QStringLiteral("status"), QStringLiteral("pending"));
  } else if (o.estado != QLatin1String("canceled")) {
    pago.insert(QStringLiteral("id"), o.pago.id);
    pago.insert(QStringLiteral("status"), o.pago.estado);
    pago.insert(QStringLiteral("paid_amount"), o.pago.pagado.isEmpty() ? o.importe : o.pago.pagado);
    pago.insert(QStringLiteral("payment_method"), QJsonObject{{QStringLiteral("id"), o.pago.metodo},
                                                              {QStringLiteral("type"), o.pago.tipo},
                                                              {QStringLiteral("installments"), o.pago.cuotas}});
  }
  const QJsonObject orden{
      {QStringLiteral("id"), o.id},
      {QStringLiteral("type"), QStringLiteral("point")},
      {QStringLiteral("status"), o.estado},
      {QStringLiteral("external_reference"), o.referencia},
      {QStringLiteral("transactions"), QJsonObject{{QStringLiteral("payments"), QJsonArray{pago}}}},
      {QStringLiteral("config"),
       QJsonObject{{QStringLiteral("point"), QJsonObject{{QStringLiteral("terminal_id"), o.terminal}}}}}};
  return QJsonDocument(orden).toJson(QJsonDocument::Compact);
}

RespuestaHttpPrueba ServidorPoint::Atiende(const PeticionHttp& p) {
  std::lock_guard<std::mutex> g(m_);
  // Recorded before any check, so requests answered 401, 404 or with a scripted failure also show
  // up in Pedidos.
  pedidos_.push_back({p.metodo, p.ruta, p.cuerpo, p.Cabecera("X-Idempotency-Key"), p.Cabecera("Content-Type"),
                      p.Cabecera("Authorization") == autorizacion_});
  if (!pedidos_.back().autorizado) return Json(401, QJsonObject{{QStringLiteral("error"), QStringLiteral("unauthorized")}});
  const QString ruta = QString::fromUtf8(p.ruta);
  const QString prefijo = QStringLiteral("/v1/orders");
  RespuestaHttpPrueba r;
  if (p.metodo == "POST" && ruta == prefijo) {
    // A scripted failure returns before a number is taken: no order is stored and UltimaOrden
    // keeps its value, even when the answer is the 201 without an id.
    if (Falla(creacion_, estadoCreacion_, r)) return r;
    const QJsonObject pedido = QJsonDocument::fromJson(p.cuerpo).object();
    Orden o;
    // Eight digits padded with zeros: the first order is ORD00000001.
    o.id = QStringLiteral("ORD%1").arg(++numero_, 8, 10, QLatin1Char('0'));
    o.estado = QStringLiteral("created");
    o.referencia = pedido.value(QStringLiteral("external_reference")).toString();
    // A missing level yields an empty object or value, so an incomplete body gives an empty amount
    // and no error. The amount must be a JSON string; a number would also read as empty.
    o.importe = pedido.value(QStringLiteral("transactions"))
                    .toObject()
                    .value(QStringLiteral("payments"))
                    .toArray()
                    .first()
                    .toObject()
                    .value(QStringLiteral("amount"))
                    .toString();
    o.terminal = pedido.value(QStringLiteral("config"))
                     .toObject()
                     .value(QStringLiteral("point"))
                     .toObject()
                     .value(QStringLiteral("terminal_id"))
                     .toString();
    // The order takes its own copy of the script, so a later call to Guion does not alter it.
    o.pendientes = pendientes_;
    o.final = final_;
    o.pago = pago_;
    ordenes_.insert(o.id, o);
    ultima_ = o.id;
    return Json(201, QJsonObject{{QStringLiteral("id"), o.id}, {QStringLiteral("status"), o.estado}});
  }
  if (!ruta.startsWith(prefijo + QLatin1Char('/'))) return Json(404, QJsonObject{});
  // For /v1/orders/ORD00000001/cancel, dropping the 10 characters of the prefix and the slash
  // leaves ORD00000001/cancel; chopping the 7 of "/cancel" leaves the id.
  QString id = ruta.mid(prefijo.size() + 1);
  const bool cancela = id.endsWith(QLatin1String("/cancel"));
  if (cancela) id.chop(7);
  if (!ordenes_.contains(id)) return Json(404, QJsonObject{{QStringLiteral("error"), QStringLiteral("not_found")}});
  Orden& o = ordenes_[id];
  if (cancela && p.metodo == "POST") {
    // Looks at the status now held, not at the scripted final one: an order due to end as
    // processed can still be canceled until a reading or Procesa brings it there.
    if (rechazaCancelaciones_ || o.estado == QLatin1String("processed"))
      return Json(409, QJsonObject{{QStringLiteral("error"), QStringLiteral("order_cannot_be_canceled")}});
    o.estado = QStringLiteral("canceled");
    // Without these two values the next reading would take the order back to its script.
    o.pendientes = 0;
    o.final = o.estado;
    return Json(200, QJsonObject{{QStringLiteral("id"), o.id}, {QStringLiteral("status"), o.estado}});
  }
  if (p.metodo != "GET") return Json(405, QJsonObject{});
  // A failed reading returns before the count is touched, so it uses up none of the pending
  // readings.
  if (Falla(lectura_, estadoLectura_, r)) return r;
  // With 2 pending, the first and second readings answer at_terminal and the third the final
  // status; with 0, the first reading is already final.
  if (o.pendientes > 0) {
    --o.pendientes;
    o.estado = QStringLiteral("at_terminal");
  } else {
    o.estado = o.final;
  }
  r.estado = 200;
  r.tipo = QByteArrayLiteral("application/json");
  r.cuerpo = Lectura(o);
  return r;
}

}  // namespace qxtest
