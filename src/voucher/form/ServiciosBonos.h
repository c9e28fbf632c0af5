#pragma once
// The received bonus books as the voucher window reaches them (CargarBonosRecepcionados): the
// loader that turns the window into one for credit notes of received bonus coupons, fixing the
// type and the customer, letting the operator pick the reception dates and writing one
// other-concepts line per date and credit account; it sets Inicio.EsNCBonos. The save command
// runs it again after each save in that mode, so that the operator goes from one credit note to
// the next. The part that builds the loader installs its own at start-up; tests install fakes.
// With none installed nothing is loaded and the window stays as it is.

namespace voucher {

class VentanaComprobante;

class ServiciosBonos {
 public:
  virtual ~ServiciosBonos();
  // CargarBonosRecepcionados: the next group of received bonus books into the window.
  // Built-in: nothing loaded.
  virtual void CargarBonosRecepcionados(VentanaComprobante& ventana);

  // The one in use (the built-in one when none was installed).
  static ServiciosBonos& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before; the
  // caller keeps ownership.
  static ServiciosBonos* Instalar(ServiciosBonos* servicios);
};

}  // namespace voucher
