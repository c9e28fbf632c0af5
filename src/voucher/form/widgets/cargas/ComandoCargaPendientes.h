#pragma once
// One press of the voucher window's loading toolbar (TbrCargaCpte), the load of the voucher
// being entered from a pending source, a routine per phase (cargas/ComandoCargaPendientes*.cpp):
// 1 lock; 2 kind and conditions (budgets, work orders, delivery notes, orders, the supplier's
// credit notes; the consolidated multiple selection of budgets, work orders and delivery notes);
// 3 the customer's condition of proformas and transport deliveries; 4 the transport restriction
// and the voucher query; 5 nothing chosen; 6 the choice made plain (3 and 6 are voucher/load's:
// MotorCarga, CargaPendiente.cpp); 7 to 10 acceptance, copy, completion and closing (voucher/load's
// MotorCarga, the window answering its port PreguntasCargaVentana); 11 unlock and autosave. Every
// way out leaves the window unlocked. The window makes one for each press; it holds no state of
// its own, a part of the window reaching its controls as the window's own routines do.
//
//   ComandoCargaPendientes(ventana).CargaPendientes(3);  // the delivery notes' button
#include <QString>
#include <QStringList>

#include "voucher/form/CargaPendiente.h"

class QWidget;

namespace voucher {

class FrmMvVentas;

class ComandoCargaPendientes {
 public:
  explicit ComandoCargaPendientes(FrmMvVentas& w) : w(w) {}

  // Where the conditions' phase sends the load.
  enum class SalidaCondiciones {
    Consulta,    // on to the transport restriction and the voucher query
    Aceptacion,  // straight to acceptance (the pending-order continuation)
    Cierre,      // straight to the closing steps (the preselected supplier voucher)
    Fin,         // the load is over, the window unlocked (a selection of its own, a refusal)
  };

  // The whole load of button `boton` (1 to 8). A failure of any phase closes the progress notice
  // and goes to the common error dialog under "TbarCargaCpte": Retry runs the phase again,
  // Ignore goes on with the next one, any other answer ends the load with the window unlocked.
  void CargaPendientes(int boton);

  // --- 1, 2: the lock, the kind and the query conditions (ComandoCargaPendientesCondiciones.cpp)
  void CargaBloqueo(CargaPendiente& carga);
  SalidaCondiciones CargaCondiciones(CargaPendiente& carga);
  SalidaCondiciones CondicionesPresupuestos(CargaPendiente& carga);
  SalidaCondiciones CondicionesOrdenesTrabajo(CargaPendiente& carga);
  SalidaCondiciones CondicionesRemitos(CargaPendiente& carga);
  SalidaCondiciones CondicionesPedidos(CargaPendiente& carga);
  SalidaCondiciones CondicionesNotasCreditoProveedor(CargaPendiente& carga);
  // 4. False: refused in the transport start mode (told, unlocked).
  bool CargaConsulta(CargaPendiente& carga);

  // --- 7 to 10: acceptance of the chosen source, its copy into the grids and header, the
  // completion of the loaded voucher and the closing steps (FrmMvVentas_CargaAceptacion.cpp,
  // _CargaCopia.cpp, _CargaCompletar.cpp, _CargaCierre.cpp; the consolidated selection:
  // _CargaConsolidada.cpp).
  AceptacionOrigen CargaAceptacion(CargaPendiente& carga);
  void CargaCopia(CargaPendiente& carga);
  void CargaCompletar(CargaPendiente& carga);
  void CargaCierre(CargaPendiente& carga);
  // 11. The window unlocked and the voucher autosaved.
  void CargaFin();
  // Once the load is over and the window unlocked: a load that put lines in the grids gives the
  // keys to the first of them (tasks, articles, other concepts, on its tab); one that loaded
  // nothing gives them back to `antes`, the control that had them before the load.
  void EnfocaTrasCarga(QWidget* antes, bool cargado);

  // --- the buttons that load by themselves
  // Button 5 outside the supplier debit-note modes, the customer's voucher books pending
  // invoicing (FrmMvVentas_CargaBonos.cpp): the books ticked in frmConsultaBONOS (the header's
  // account, type "   1") become the lines of the other-concepts grid, laid out afresh, each
  // with its amount before VAT (the book's total without the general VAT rate, and without the
  // surcharge too for VAT conditions 2 and 6), its credit account, its book type (column 4) and
  // number (column 5), validated as typed into the amount cell. Cancelling changes nothing.
  // The window is unlocked at the end.
  void CargaBonosPendientes();
  // Button 6, the customer's mutual-aid items not yet invoiced, ticked in a list, as
  // other-concepts lines marked "Mutual" (FrmMvVentas_CargaMutuales.cpp); an item already on
  // the voucher is not added again.
  void CargarMutuales();

  // The price review after a loaded source of type `TC` (also the one after a consolidated
  // selection of delivery notes, with "RM"), with its guards (MotorCarga::RevisaPreciosOrigen).
  void RevisaPreciosOrigen(const QString& TC);
  // Several pending sources in one voucher (MotorCarga, CargaConsolidada.cpp): the operator ticks
  // pending sources of type `TcOrigen` ("PR", "OT", "RM") of the customer that match `Filtro`;
  // the grids are laid out afresh and receive every chosen source, the sources are listed in the
  // other-concepts grid for the save (column 4 `TcOrigen` + "S") and the header takes the first
  // one's data; then the voucher may be saved.
  void SeleccionaPendientes(const QString& Filtro, const QString& TcOrigen);
  // What SeleccionaPendientes does with the sources chosen (`valores`, keys in the lookup's
  // order; none: only the save button enabled).
  void CargaPendientesElegidos(const QStringList& valores, const QString& TcOrigen);

 private:
  // Delivery notes ticked together into an invoice whose printed form holds fewer lines than
  // they bring: the lines they owe nothing of are passed over, one form's lines are kept with
  // the notice of how many invoices the notes need, and the notes are remembered for the next
  // invoice (ClsCmnCptes.NPP_*, type "RMS"), which the save loads with their rest.
  void PartePorHojas(const QString& TcOrigen);

  FrmMvVentas& w;
};

}  // namespace voucher
