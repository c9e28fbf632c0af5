#pragma once
// ModPagoPoint: the client of the Mercado Pago Point "orders" interface. It creates a charge order
// on one card reader, reads it back while the customer pays and cancels it; around these three
// requests it reads the token and the readers from configuration (group "Mercado_Pago"), makes
// the idempotency keys, maps the provider's status words onto four classes, turns the payment
// type into the payment line's texts and writes terminal steps into the voucher action log.
//
// Requests go over HTTPS only, the provider's certificate and name verified (net::Inet). The
// base address is the setting "Point_URL" of the group (the provider's public address when
// blank); "Point_ArchivoCA" names more certificate authorities to trust (PEM). A request lets the
// window events run while it waits, so the window keeps painting; a second request asked for
// while one runs is refused. The token reaches no log row, error text or message.
//
// No operation raises: each reports through its result and its error text.
#include <QString>

#include "platform/vb/Currency.h"

namespace ModPagoPoint {

inline const QString kGrupoPoint = QStringLiteral("Mercado_Pago");
// The provider's public address, when "Point_URL" is blank.
inline const QString kUrlPoint = QStringLiteral("https://api.mercadopago.com");

// The workstation's terminal component, when it has one: it confirms the amount of an order.
// None is installed unless the workstation provides it; without it the order's own amount stands.
class ComponentePoint {
 public:
  virtual ~ComponentePoint() = default;
  virtual bool Inicializado() = 0;
  virtual void Inicializa(const QString& token, const QString& lectores) = 0;
  // Reads the order; true when it could.
  virtual bool LeeOrden(const QString& ordenId) = 0;
  // The amount of the order read last.
  virtual double ImporteOrden() = 0;

  // The one installed (nullptr: none); Instalar returns the one installed before.
  static ComponentePoint* Actual();
  static ComponentePoint* Instalar(ComponentePoint* componente);
};

// What the module keeps for the run besides the component: whether one of its requests runs now
// (a second one asked for meanwhile, from a window event let through by the wait, is refused).
class EstadoPagoPoint {
 public:
  bool peticionEnCurso = false;
  static EstadoPagoPoint& Actual();
};

// The first payment of an order as ConsultaOrdenPoint reads it.
struct LecturaOrden {
  QString estadoOrden;
  QString pagoId;
  QString tipoPago;
  QString metodoId;
  QString cuotas;
  QString estadoPago;
  QString error;
  vb::Currency importeCobrado;
};

// Status classes of EstadoNormalizado.
enum EstadoPoint { kAprobado = 1, kPendiente = 2, kRechazado = 3, kCancelado = 4 };

bool TieneTokenPoint();
// The trimmed reader list of the cash box ("Point_Lectores_Caja_" + the trimmed box).
QString LectoresCaja(const QString& caja);
// True when the provider returned an order id.
bool CreaOrdenPoint(const QString& terminalId, const QString& importe, const QString& referencia, QString& ordenId,
                    QString& estadoOrden, QString& error);
// True when the order was read; the outputs are emptied first and the amount set to 0.
bool ConsultaOrdenPoint(const QString& ordenId, LecturaOrden& lectura);
// True when the provider accepted the cancellation; nothing is sent without an order id.
bool CancelaOrdenPoint(const QString& terminalId, const QString& ordenId);
int EstadoNormalizado(const QString& estado);
// The amount with two decimals and a point: 1234.5 gives "1234.50".
QString FormatoImporte(const vb::Currency& importe);
// The local date and time "yyyymmddhhnnss" and two random groups of five digits: 24 digits.
QString ClaveIdempotencia();
void TipoPagoTexto(const QString& tipoPago, QString& tipoTexto, QString& credDeb);
QString ObservacionPago(const QString& tipoPago, const QString& metodoId, const QString& cuotas, const QString& pagoId,
                        const QString& terminalId);
// One row of V_MV_CPTEACCIONES: "Mercado Pago Point - " + texto; failures are ignored.
void RegistraAccionPoint(const QString& tipoCpte, const QString& idComprobante, const QString& texto,
                         const QString& codigoMedio, bool esError);
// True when an answer came back (whatever its status).
bool EnviaPeticion(const QString& metodo, const QString& ruta, const QString& cuerpo, int& estadoHttp,
                   QString& respuesta, QString& error, const QString& clave = QString());
QString EscapaJson(const QString& texto);
void IniciaComponentePoint(const QString& token, const QString& lectores);

}  // namespace ModPagoPoint
