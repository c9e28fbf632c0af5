#pragma once
// The order invoicing made for two client firms (FrmMvVentas.Morvel_AnalizaComprobante and
// FrmMvVentas.Kelto_AnalizaComprobante): each analyses the lines of an order loaded into the
// sales window, for the voucher type `CpteForzado` ("FP", "FC" or empty). The closing steps of a
// load call them when the firm's setting is on. The part that builds them installs its own at
// start-up; tests install fakes. The built-in one analyses nothing.
#include <QString>

namespace voucher {

class VentanaComprobante;

class ServiciosFacturacionPedidos {
 public:
  virtual ~ServiciosFacturacionPedidos();

  virtual void Morvel_AnalizaComprobante(VentanaComprobante& ventana, const QString& CpteForzado);
  virtual void Kelto_AnalizaComprobante(VentanaComprobante& ventana, const QString& CpteForzado);

  // The one in use (the built-in one when none was installed).
  static ServiciosFacturacionPedidos& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before; the
  // caller keeps ownership.
  static ServiciosFacturacionPedidos* Instalar(ServiciosFacturacionPedidos* servicios);
};

}  // namespace voucher
