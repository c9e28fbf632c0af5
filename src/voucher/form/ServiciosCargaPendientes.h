#pragma once
// What the loading toolbar of the sales window (TbrCargaCpte) hands to the parts that are built
// apart: the consolidated multiple selection of budgets, work orders and delivery notes, and the
// mutual-aid items. The parts that build them install their own at start-up; tests install
// fakes. The built-in one tells the operator that they are not available in this version and
// loads nothing.
#include <QString>

#include "voucher/form/CargaPendiente.h"

namespace voucher {

class VentanaComprobante;

class ServiciosCargaPendientes {
 public:
  virtual ~ServiciosCargaPendientes();

  // FrmMvVentas.SeleccionaPendientes: the operator ticks any number of the customer's pending
  // sources of type `TcOrigen` ("PR", "OT", "RM") matching `Filtro`; each is copied into the
  // voucher. Built-in: the operator is told that it is not available; nothing is loaded.
  virtual void SeleccionaPendientes(VentanaComprobante& ventana, const QString& Filtro, const QString& TcOrigen);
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
