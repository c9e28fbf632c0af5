#pragma once
// What the loading toolbar of the sales window (TbrCargaCpte) hands to the parts that load a
// chosen pending source into the voucher: the acceptance of the source, its copy into the grids,
// the completion of the loaded voucher and the closing steps of the load; the consolidated
// multiple selection of budgets, work orders and delivery notes with the price review that
// follows a delivery-note selection; and the mutual-aid items. The parts that build them install
// their own at start-up; tests install fakes. The built-in one loads nothing: the acceptance and
// the two selections tell the operator that they are not available in this version, and the
// acceptance refuses the source, so that the window is unlocked and nothing else happens.
#include <QString>

#include "voucher/form/CargaPendiente.h"

namespace voucher {

class VentanaComprobante;

class ServiciosCargaPendientes {
 public:
  virtual ~ServiciosCargaPendientes();

  // Acceptance of the chosen source (type, key and complement in `carga`). Built-in: the
  // operator is told that the load is not available; refused.
  virtual AceptacionOrigen AceptaOrigen(VentanaComprobante& ventana, CargaPendiente& carga);
  // The copy of an accepted source into the grids and header. Built-in: nothing.
  virtual void CopiaOrigen(VentanaComprobante& ventana, CargaPendiente& carga);
  // The completion of the loaded voucher (certificate quantities, delivered quantities, letter,
  // due date and concept, exemptions, price review). Built-in: nothing.
  virtual void CompletaCarga(VentanaComprobante& ventana, CargaPendiente& carga);
  // The closing steps of a load (the supplier credit-note source, the order-invoicing modes,
  // the totals). Built-in: nothing.
  virtual void CierraCarga(VentanaComprobante& ventana, CargaPendiente& carga);

  // FrmMvVentas.SeleccionaPendientes: the operator ticks any number of the customer's pending
  // sources of type `TcOrigen` ("PR", "OT", "RM") matching `Filtro`; each is copied into the
  // voucher. Built-in: the operator is told that it is not available; nothing is loaded.
  virtual void SeleccionaPendientes(VentanaComprobante& ventana, const QString& Filtro, const QString& TcOrigen);
  // The price review of the lines loaded by a consolidated selection of delivery notes.
  // Built-in: nothing.
  virtual void RevisaPreciosCarga(VentanaComprobante& ventana);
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
