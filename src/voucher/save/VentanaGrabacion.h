#pragma once
// What the save asks of the window it saves for: the status texts, the wait cursor, the approval
// check of the business rules (it may open the approval dialog), the customer's credit check, the
// article port's delivery rule, and the window's own steps right after the commit (the remote
// sending check, the printing). The window implements it; a save without a window uses
// SinVentanaGrabacion.
#include <QString>

namespace voucher {

class VentanaGrabacion {
 public:
  virtual ~VentanaGrabacion() = default;
  // The status label (empty: cleared).
  virtual void Mensaje(const QString& texto) = 0;
  // The detail line, blinking (empty: only the blink).
  virtual void MuestraMensaje(const QString& cual) = 0;
  virtual void CursorEspera(bool espera) = 0;
  virtual bool CreditoExcedido(const QString& Cuenta) = 0;
  // The article port's answer whether the delivery note's lines go out by delivery.
  virtual bool RepartoPorRemito() = 0;
  virtual void verificarEnvioRemoto(const QString& TC, const QString& IdComprobante) = 0;
  virtual void ImpresionTrasGrabacion() = 0;
};

// A save with no window: no texts, no credit limit, the printing
// left to the caller.
class SinVentanaGrabacion : public VentanaGrabacion {
 public:
  void Mensaje(const QString&) override {}
  void MuestraMensaje(const QString&) override {}
  void CursorEspera(bool) override {}
  bool CreditoExcedido(const QString&) override { return false; }
  bool RepartoPorRemito() override { return false; }
  void verificarEnvioRemoto(const QString&, const QString&) override {}
  void ImpresionTrasGrabacion() override {}
};

}  // namespace voucher
