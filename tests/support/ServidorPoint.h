#pragma once
// The Mercado Pago Point orders interface as a test meets it, on 127.0.0.1 over ServidorHttp
// (HTTPS with a test authority; the server runs on threads of its own).
//
//   POST /v1/orders              creates an order ("created") from the JSON body
//   GET  /v1/orders/<id>         reads it: "at_terminal" for as many readings as the case set,
//                                then its final status with its first payment
//   POST /v1/orders/<id>/cancel  cancels it ("canceled"); an order already processed, or any
//                                order while cancels are refused, answers 409
//
// Every request must carry "Authorization: Bearer <token>" (else 401). Each is recorded; the
// token is never kept, only whether the request carried it. Creation and reading can be told to
// misbehave: an HTTP error, an answer that is not JSON, an order without "id", no answer at all.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <memory>
#include <mutex>
#include <vector>

#include "support/ServidorHttp.h"

namespace qxtest {

// The first payment of an order of ServidorPoint once it ends.
struct PagoServidorPoint {
  QString id = QStringLiteral("PAY-1001");
  QString estado = QStringLiteral("approved");
  QString tipo = QStringLiteral("credit_card");
  QString metodo = QStringLiteral("master");
  int cuotas = 3;
  // paid_amount as the provider writes it; empty: the order's amount.
  QString pagado;
};

// An order as ServidorPoint holds it.
struct OrdenServidorPoint {
  QString id, estado, referencia, terminal, importe;
  int pendientes = 0;
  QString final;
  PagoServidorPoint pago;
};

class ServidorPoint {
 public:
  enum class Modo { Normal, ErrorHttp, NoJson, SinId, Silencio };

  using Pago = PagoServidorPoint;

  struct Pedido {
    QByteArray metodo, ruta, cuerpo;
    QByteArray clave;  // X-Idempotency-Key
    QByteArray tipo;   // Content-Type
    bool autorizado = false;
  };

  ServidorPoint(const QString& token, const AutoridadPrueba& autoridad);
  ~ServidorPoint();

  // The base address the program is given ("Point_URL").
  QString Url() const { return http_->Url(QString()); }

  // What the orders created from now on do: `pendientes` readings "at_terminal", then `final`
  // ("processed", "failed", "canceled", "expired"...) with `pago`.
  void Guion(int pendientes, const QString& final, const Pago& pago = Pago());
  // The order ends now as processed with `pago` (the customer paid meanwhile).
  void Procesa(const QString& orden, const Pago& pago = Pago());
  void FallaCreacion(Modo modo, int estadoHttp = 500);
  void FallaLectura(Modo modo, int estadoHttp = 500);
  void RechazaCancelaciones(bool rechaza);

  std::vector<Pedido> Pedidos() const;
  // The id of the last order created ("" when none).
  QString UltimaOrden() const;
  // The status of an order as the server holds it now.
  QString Estado(const QString& orden) const;
  ServidorHttp& http() { return *http_; }

 private:

  using Orden = OrdenServidorPoint;
  RespuestaHttpPrueba Atiende(const PeticionHttp& p);
  QByteArray Lectura(const Orden& o) const;

  QByteArray autorizacion_;
  mutable std::mutex m_;
  std::vector<Pedido> pedidos_;
  QMap<QString, Orden> ordenes_;
  QString ultima_;
  int numero_ = 0;
  int pendientes_ = 0;
  QString final_ = QStringLiteral("processed");
  Pago pago_;
  Modo creacion_ = Modo::Normal, lectura_ = Modo::Normal;
  int estadoCreacion_ = 500, estadoLectura_ = 500;
  bool rechazaCancelaciones_ = false;
  std::unique_ptr<ServidorHttp> http_;
};

}  // namespace qxtest
