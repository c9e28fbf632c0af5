#pragma once
// What the loading toolbar of the sales window (TbrCargaCpte) hands to the part that is built
// apart: the mutual-aid items. The part that builds it installs its own at start-up; tests
// install fakes. The built-in one tells the operator that it is not available in this version
// and loads nothing.
#include <QString>

#include "voucher/form/CargaPendiente.h"

namespace voucher {

class VentanaComprobante;

class ServiciosCargaPendientes {
 public:
  virtual ~ServiciosCargaPendientes();

  // FrmMvVentas.CargarMutuales: the customer's mutual-aid items not yet invoiced, as lines of
  // other concepts. Built-in: the operator is told that it is not available.
  virtual void CargarMutuales(VentanaComprobante& ventana);

  // The one in use (the built-in one when none was installed).
  static ServiciosCargaPendientes& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before; the
  // caller keeps ownership.
  static ServiciosCargaPendientes* Instalar(ServiciosCargaPendientes* servicios);
};

}  // namespace voucher
