#pragma once
// The central server of the suite's cloud settings as the voucher window uses it after a save
// (QuivCloud.TransmiteComprobante): an order taken for another business unit is copied there.
// The built-in one has no central server configured: nothing is sent and nothing is said.
#include <QString>

namespace voucher {

class ServiciosNube {
 public:
  virtual ~ServiciosNube();

  // Copies the voucher's header and article rows to the central base. True when they were
  // sent; false without a message when no central customer code is configured; ErrorBase true
  // (after its own message) when the central database reported errors.
  virtual bool TransmiteComprobante(const QString& TC, const QString& IdComprobante, bool& ErrorBase);
  // QuivCloud.CreaTipoNotaPedido: the order type "NP" of the shop's branch exists or was made
  // (the start-up's ServiciosInicio::CreaTipoNotaPedido asks it here). The built-in one: none.
  virtual bool CreaTipoNotaPedido();

  static ServiciosNube& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before.
  static ServiciosNube* Instalar(ServiciosNube* servicios);
};

}  // namespace voucher
