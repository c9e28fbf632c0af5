#pragma once
// VentanaComprobante: what the other subsystems may use of the sales voucher window. The window
// (FrmMvVentas, voucher/form/widgets) is one; a subsystem's port takes this, never the window
// itself, so that its tests can hand it a small fake.
//  - the voucher being entered (ComprobanteEnCurso): its state, the save's run state and its line
//    tables (articles MSFlexGrid2, tasks MSFlexGrid1, other concepts MSFlexGrid3), which the
//    window's grids show;
//  - the header fields by DataField, read and written;
//  - the commands that the later subsystems call on the window by name.
#include <QString>
#include <memory>

#include "voucher/form/ComprobanteEnCurso.h"
#include "voucher/form/DatosComprobante.h"
#include "voucher/form/EstadoComando.h"
#include "voucher/form/EstadoFrmMvVentas.h"
#include "voucher/form/EstadoGrabacion.h"

namespace ui {
class FlexGrid;
}

namespace voucher {

class ClsCmnCptes;
class clsTotales;

class VentanaComprobante {
 public:
  virtual ~VentanaComprobante() = default;

 private:
  // The value the names below stand for (declared first: they are bound to it).
  std::unique_ptr<ComprobanteEnCurso> valor_ = std::make_unique<ComprobanteEnCurso>();

 public:
  // The voucher being entered, whole.
  ComprobanteEnCurso& Cpte() { return *valor_; }
  const ComprobanteEnCurso& Cpte() const { return *valor_; }

  // ---- state (the value's)
  EstadoComprobante& Comprobante = valor_->Comprobante;  // the voucher being entered (reset by the initialisation)
  EstadoInicio& Inicio = valor_->Inicio;                 // set by the load step, the callers and the window's life
  EstadoCabecera& Cabecera = valor_->Cabecera;           // the header's checks
  EstadoEntregaGrabacion& Entrega = valor_->Entrega;     // the delivery data and the save's modes
  EstadoComando& Comando = valor_->Comando;              // the bar's commands (window lifetime)
  EstadoGrabacion& Grabacion = valor_->Grabacion;        // the save's run: its sentence list and state (reset by each save)
  EstadoValidacionComprobante& Validacion = valor_->Validacion;  // the whole-voucher check's values
  // The stored voucher a run of the window works on (type and key; the supplier-debit run's
  // credit note).
  QString& TcCpteActual = valor_->TcCpteActual;
  QString& IdCpteActual = valor_->IdCpteActual;

  // ---- the line tables (the value's)
  ui::FlexGrid* const MSFlexGrid1 = &valor_->Tareas;          // tasks and services
  ui::FlexGrid* const MSFlexGrid2 = &valor_->Articulos;       // articles
  ui::FlexGrid* const MSFlexGrid3 = &valor_->OtrosConceptos;  // other concepts

  // ---- the header fields by DataField (a DataField no box bears reads empty and takes nothing)
  virtual QString TextoCampo(const QString& dataField) const = 0;
  virtual void PoneCampo(const QString& dataField, const QString& texto) = 0;
  // The header box of the DataField validated as the operator's confirmation validates it.
  virtual void ValidaCampo(const QString& dataField) = 0;

  // ---- the engines of the voucher
  virtual clsTotales& Totales() = 0;
  virtual ClsCmnCptes& gCmnCpte() = 0;

  // ---- commands
  // The base type of the chosen entry of the type box (its variant flags into Comprobante).
  virtual QString FNTC() = 0;
  // The type's header rules (the totals' type, the account box, the source label).
  virtual void DetalleAplicacion() = 0;
  // The per-voucher initialisation: a new, empty voucher.
  virtual void Inicializa() = 0;
  // The column widths of the grids as configured.
  virtual void CargaAnchoColumnas() = 0;
  // The save command's button, enabled or not.
  virtual void HabilitaGrabar(bool habilitar) = 0;
  // The voucher as the save sees it, and the save itself.
  virtual DatosComprobante DatosParaGrabar() = 0;
  virtual void ActualizarDatos() = 0;
  // The articles picked in the article lookup (its draft grid) into the article grid.
  virtual void ObtieneBorrador(ui::FlexGrid& Borrador) = 0;
  // The loading toolbar's button `boton` pressed (TbrCargaCpte.ButtonClick).
  virtual void BotonCargaCpte(int boton) = 0;
  // The supervisor approval of a voucher that breaks a business rule.
  virtual bool ClaveAutorizacion(const QString& TC, const QString& SucNroLetra) = 0;

  // ---- the article editor typed from outside, as the operator types (the weighing window)
  // The article editor (txtEdit2) on the current cell of the article grid takes the DataField and
  // the text, then its key handler's Enter (TxtEdit2.KeyDown 13) validates the entry and moves the
  // current cell on; false when the window refused the entry (no line was completed).
  virtual bool TecleaEditorArticulos(const QString& dataField, const QString& texto) {
    (void)dataField;
    (void)texto;
    return false;
  }
  // The article editor's text emptied.
  virtual void LimpiaEditorArticulos() {}
  // The voucher-type list's text (CmbTC; its last five characters hold the type code).
  virtual QString TextoTipoComprobante() const { return QString(); }
  // The voucher type of the list whose text is `texto` chosen, as the operator chooses it; nothing
  // when the list has no such type.
  virtual void EligeTipoComprobante(const QString& texto) { (void)texto; }
  // The source-type label beside the applied voucher's fields (lblTC): its caption, and the
  // caption set.
  virtual QString EtiquetaOrigen() const { return QString(); }
  virtual void PoneEtiquetaOrigen(const QString& texto) { (void)texto; }
  // The currency list (CmbMoneda): the code of the currency it shows ("1" the local one; empty
  // when the window uses a single currency), and the entry of code `moneda` chosen as the copy of
  // a source chooses it: the voucher's currency, at its rate (the source's, for the currency of a
  // source the voucher keeps: Comprobante.MonedaOrigen), without a question about the prices of
  // lines that stand in it already.
  virtual QString MonedaLista() const { return QString(); }
  virtual void EligeMonedaLista(const QString& moneda) { (void)moneda; }
  // The delivery box ("&Reparto / Acopio", ChkReparto) offered to the clerk and ticked, and the
  // text of the delivery box
  // beside it (txtReparto); and both put back as a copy of the voucher kept them: the box
  // offered as the voucher's type and source offer it, then ticked or not when it is offered and
  // open to the clerk. A window without them reads unticked and takes nothing.
  virtual bool RepartoOfrecido() const { return false; }
  virtual bool RepartoTildado() const { return false; }
  virtual QString TextoReparto() const { return QString(); }
  virtual void PoneReparto(bool tildado, const QString& texto) {
    (void)tildado;
    (void)texto;
  }
  // The voucher's total label (LblTotal).
  virtual void PoneLblTotal(const QString& texto) { (void)texto; }
  // The print bar's button `boton` (1 to its count) pressed down; nothing when the bar lacks it.
  virtual void PresionaBotonImpresion(int boton) { (void)boton; }
};

}  // namespace voucher
