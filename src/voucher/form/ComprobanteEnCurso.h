#pragma once
// ComprobanteEnCurso: the voucher being entered, as one value of its own (Qt Core): its state and
// the save's run state, the stored voucher a run works on, and its three line tables. The window
// shows the line tables (its grid views are views of these models) and edits the value; the save
// and the loads read and write the value, so that a voucher can be built, loaded and saved with
// no window at all.
#include <QString>

#include "platform/ui/FlexGrid.h"
#include "voucher/form/EstadoComando.h"
#include "voucher/form/EstadoFrmMvVentas.h"
#include "voucher/form/EstadoGrabacion.h"
#include "voucher/form/EstadoValidacion.h"

namespace voucher {

struct DatosComprobante;

struct ComprobanteEnCurso {
  ComprobanteEnCurso();
  ComprobanteEnCurso(const ComprobanteEnCurso&) = delete;
  ComprobanteEnCurso& operator=(const ComprobanteEnCurso&) = delete;

  // ---- state
  EstadoComprobante Comprobante;    // the voucher being entered (reset by the initialisation)
  EstadoInicio Inicio;              // set by the load step, the callers and the window's life
  EstadoCabecera Cabecera;          // the header's checks
  EstadoEntregaGrabacion Entrega;   // the delivery data and the save's modes
  EstadoComando Comando;            // the bar's commands (window lifetime)
  EstadoGrabacion Grabacion;        // the save's run: its sentence list and state (reset by each save)
  EstadoValidacionComprobante Validacion;  // the whole-voucher check's values (the last check's)
  // The stored voucher a run works on (type and key; the supplier-debit run's credit note).
  QString TcCpteActual, IdCpteActual;

  // ---- the line tables, with their hidden columns
  ui::FlexGrid Tareas;          // tasks and services (the window's MSFlexGrid1)
  ui::FlexGrid Articulos;       // articles (MSFlexGrid2)
  ui::FlexGrid OtrosConceptos;  // other concepts (MSFlexGrid3)

  // The value's line tables and state in the save's input `d` (the header fields, the controls'
  // values and the engines are the caller's).
  void EnDatos(DatosComprobante& d);
};

}  // namespace voucher
