#pragma once
// FrmMvVentas, "Carga de Comprobantes de Ventas": the sales voucher window, the program's main
// window. It declares every control of the window under its own name (control arrays as arrays
// indexed as the window indexes them; each header field with its DataField and Tag, dynamic
// properties "DataField" and "Tag" read by util::IndiceCampo and util::TagDe), every event handler
// of those controls and what its callers and tests read as public members; what only the window's
// own files call is private. The voucher's state, the line grids and the commands other programs
// call by name are VentanaComprobante's (voucher/form/VentanaComprobante.h): the narrow interface
// every other part of the program uses of this window.
//
// Its definitions lie in rooms by role, one folder each under widgets/ (FrmMvVentas_<concern>.cpp):
//   inicio/      start-up: the window and its controls put together, its own events and layout,
//                the configuration snapshot, the start modes and what a caller asks for at start,
//                the per-voucher initialisation;
//   encabezado/  the header: its fields, the customer, the voucher type, key and numbering, the
//                business unit, currency and perception rate;
//   lineas/      the detail: the tabs and line grids, the cell editors and their keys, the line
//                calculation, units, tasks, concepts and the panels over the grids;
//   validacion/  the field validation (CampoValida and its branches) and the whole-voucher check;
//   cargas/      lines loaded in bulk: load filters and reposition, order forms, text and QR
//                imports, lines from other windows, saved loads;
//   grabacion/   the save command's checks, its number assignment, the window's side of the save
//                and what follows a saved voucher;
//   comandos/    the bars, menus and side buttons and their commands, the lookup command (F5).
// The small dialogs the window opens stay beside this header.
//
// The controls are Qt widgets owned by the window; the line grids are FlexGrid models shown by
// FlexGridView, the toolbars Toolbar models shown by ToolbarView (the models are what the window's
// code and the engines read and write).
#include <QPointer>
#include <QImage>
#include <QString>
#include <cstdint>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <QSet>
#include <optional>
#include <vector>

#include "common/formula/cFormulas.h"
#include "data/Cartel.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/DialogoArchivo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Toolbar.h"
#include "platform/util/widgets/IndiceDataField.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "einvoice/PasoElectronico.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/EstadoFrmMvVentas.h"
#include "voucher/form/EstadoComando.h"
#include "voucher/form/DatosComprobante.h"
#include "voucher/form/EstadoGrabacion.h"
#include "voucher/form/VentanaComprobante.h"
#include "voucher/form/CargaPendiente.h"
#include "voucher/form/CalculoLinea.h"
#include "voucher/load/CargaFiltros.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace controls {
class BusquedaCodigo;
class UtilTql;
}
namespace session {
class BarraEstado;
}
namespace ui {
class FlexGridView;
class SSTab;
class ToolbarView;
}  // namespace ui

namespace voucher {

class FrmFiltroReposicion;
class CancelacionVentana;
class ArranqueVentana;
class EncabezadoVentana;
class ChequeosArticulo;
class ComandoCargaPendientes;
class CajaBultosKilos;
class ControlesLaterales;
class ChequeosComprobante;
class LecturasCabecera;
class EditorLineas;
class EntradaRapidaVentana;
class MenusVentana;
class PanelInfoArticulo;
class PanelMarca;
class FasesGrabar;
class PosteriorGrabacion;
class PreguntasCarga;
class PreguntasCargaVentana;
class RamasValidacion;
class ValidacionComprobante;
class RespuestasGrabacion;
namespace guardas {
class TurnoNumeracion;
}

class FrmMvVentas : public QWidget, public VentanaComprobante {
  Q_OBJECT

 public:
  static constexpr int kCamposEncabezado = 35;  // TXTFIELDS(0) to TXTFIELDS(34)

  explicit FrmMvVentas(QWidget* parent = nullptr);
  ~FrmMvVentas() override;

  // ======================================================================= state
  // The window's voucher engine, made on first use (it reads its settings then) and kept while
  // the window lives.
  ClsCmnCptes& gCmnCpte() override;
  // What the engine reads and writes of the window (voucher/engine/PuertosVentana.h): the cell
  // editors TxtEdit, txtEdit2, txtEdit3 and TxtAux1 to TxtAux3, the status bar StatB, the tabs
  // SSTab1, and the window's text measure `obj` (its font, in twips).
  EditorCelda& EditorDe(QLineEdit* caja);
  BarraEstado& StatBPuerto();
  Pestanas& SSTab1Puerto();
  const MedidaTexto& obj() const;

  // ======================================================================= menus
  // The menu bar, its items and the bar's own commands (comandos/MenusVentana.h); each item is
  // found by its name in the bar.
  MenusVentana& Menus();

  // ======================================================================= window events
  void Form_Load();
  void Form_Activate();
  void Form_Resize();
  // Shows the company panel while the header keeps its least width beside it, hides it otherwise.
  void AcomodaEmpresa();
  void Form_KeyDown(int& KeyCode, int Shift);
  void Form_QueryUnload(bool& Cancel, int UnloadMode);
  void Form_Unload(bool& Cancel);

  // ======================================================================= header events
  void CmbTC_Click();
  // The price class's name beside its box ("Costo" for class 0); false when the class does not exist.
  bool MuestraNombreClase(const QString& valor);
  // The refusal of a voucher of type `base` dated `fecha` on the workstation's cash box closed for
  // that date; "" when the box is open (or the type does not go through it).
  QString CajaCerradaParaFecha(const QString& base, const QString& fecha);
  // The operator told when the date (the header's when none is given) falls on a closed cash box
  // (at the start and from the operating-date window; the date box refuses it itself).
  void AvisaCajaCerrada(const QString& Fecha = QString());
  // The point of sale is one kept for electronic vouchers (the station's or the configuration's).
  bool SucursalElectronica(const QString& sucursal) const;
  void CmbTC_KeyDown(int& KeyCode, int Shift);
  void CmbTC_KeyPress(int& KeyAscii);
  void CmbMoneda_Click();
  void CmbMoneda_KeyDown(int& KeyCode, int Shift);
  void CmbMoneda_KeyPress(int& KeyAscii);
  void CmbMoneda_Validate(bool& Cancel);
  void TXTFIELDS_GotFocus(int Index);
  void TXTFIELDS_LostFocus(int Index);
  void TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift);
  void TXTFIELDS_KeyPress(int Index, int& KeyAscii);
  void TXTFIELDS_KeyUp(int Index, int& KeyCode, int Shift);
  void TXTFIELDS_Validate(int Index, bool& Cancel);
  void TxtCliente_KeyPress(int& KeyAscii);
  void txtReparto_KeyDown(int& KeyCode, int Shift);

  // ======================================================================= header validation
  // The field validation dispatcher, the customer's data into the header and the header checks
  // (FrmMvVentas_Validacion*.cpp, FrmMvVentas_Cliente*.cpp).
  // The header checks' state is Cabecera (VentanaComprobante); the per-voucher initialisation
  // resets it.

  // The dispatcher: validates `control` by its DataField (ErrorValidacion 0 accepted, -1 refused).
  void CampoValida(QWidget* control);
  // The header box of a DataField (nullptr when none bears it).
  QLineEdit* Campo(const QString& dataField) const;
  QString TextoCampo(const QString& dataField) const override;
  void PoneCampo(const QString& dataField, const QString& texto) override;
  // What the header reads of the database into its values, over the voucher being entered and
  // asking this window (voucher/load: LecturasCabecera).
  LecturasCabecera LecturasDeCabecera();
  void Clasifica(const QString& Cuenta, QString& Color);
  bool CreditoExcedido(const QString& Cuenta);
  // F5: the lookup of the focused control, its value written back and validated as if typed.
  // `sobre`, when given, is made the current control first (the lookup of that control).
  void CmdConsultar(QWidget* sobre = nullptr);
  // The working values of one CampoValida call and its branches (FrmMvVentas_Validacion.cpp).
  struct LlamadaValidacion;
  enum class FinRama { Normal, Error, Salir };

  // The business unit of a point of sale into LblDescPDV and the voucher numbered again
  // (FrmMvVentas_UnidadNegocio.cpp).
  void CargarDescUnegocio(const QString& PuntoVenta);
  // The occasional-customer window of the menu "Buscar Cliente por CUIT en AFIP" (Ctrl+F), also
  // opened by the account check for a document number that no account holds: true when the
  // operator accepted it (the header then holds its account and data).
  bool ClienteAfip();
  // The currency of the list applied to the voucher (FrmMvVentas_Moneda.cpp).
  void CargaMonedaCotizacion();
  // The currency and rate of a source voucher (the current row of a V_MV_CPTE recordset: its
  // "Moneda", blank the local one, and "Cotizacion") made the voucher's and its source's
  // (Comprobante.MonedaOrigen, CotizacionOrigen), and its entry chosen in the currency list.
  void TomaMonedaOrigen(ado::Recordset& Rs);
  // The currency list is enabled as the voucher's rules leave it, whatever the lock of the
  // header frame while a command runs.
  bool MonedaHabilitada() const;

  // --- gross-income perception rate (FrmMvVentas_PercepcionIIBB.cpp)
  // The perception code into the header and the customer's own rate into
  // ModGlobal::AlicuotaPercepcionIIBB (on-line service, province and city padrons).
  void VerificaAlicPerc();
  // The fiscal printer's date into the header, not editable (FrmMvVentas_FechaFiscal.cpp).
  void PoneFechaFiscal();


  // ======================================================================= line events
  void MSFlexGrid2_DblClick();
  void MSFlexGrid3_DblClick();
  void TxtEdit_KeyDown(int& KeyCode, int Shift);
  void TxtEdit2_KeyDown(int& KeyCode, int Shift);
  void txtEdit3_KeyDown(int& KeyCode, int Shift);
  void TxtAux1_GotFocus();
  void TxtAux1_KeyPress(int& KeyAscii);
  void TxtAux2_GotFocus();
  void TxtAux2_KeyPress(int& KeyAscii);
  void TxtAux3_GotFocus();
  // The brand and supplier-code panel (lineas/PanelMarca.h).
  PanelMarca& Marca();
  // The side controls of the detail: their panels, side windows and programs (lineas/ControlesLaterales.h).
  ControlesLaterales& Laterales();

  // ======================================================================= article line entry
  // Line-grid keys, cell editors, navigation and the article line calculation
  // (FrmMvVentas_EntradaLineas*.cpp, FrmMvVentas_CalculoLinea*.cpp).

  // --- cell editors and navigation
  // Lays the grid's cell editor over the current cell when that cell may be edited (busy guard,
  // edit locks, white cells), starting from the key (32: with the cell's text; 13: also refreshes
  // the running total).
  void MsflexGridEdt(ui::FlexGrid* Grilla, QLineEdit* Editor, int& KeyAscii);
  // The move after a confirmed cell (Enter, Up, Down) or Esc, then the running total.
  void EditKeyCode(ui::FlexGrid* Grilla, QLineEdit* Editor, int& KeyCode, int Shift);
  // The busy guard of a confirmed field: on (ValidandoCampo and its start), and whether a
  // validation is still running (within 10 seconds of its start; after that it is cleared).
  void IniciaValidacionCampo();
  // The brand panel of a code (built with that panel, neutral until then); the article's
  // information labels go through ServiciosArticulo.

  // --- units and measures
  // (FrmMvVentas_Unidades.cpp, FrmMvVentas_Medidas.cpp; the rules that need no window are in
  // voucher/engine/UnidadesMedida.h). Each works on the current row of MSFlexGrid2.
  // (The bundle and kilo box over the quantity cell is a part of its own: lineas/CajaBultosKilos.h.)

  // --- line calculation
  // The article row's calculation and pricing, the unit equivalences and measures of a row, the
  // rows of one article made one and the concept rows' totals: the line calculation over this
  // window's voucher (voucher/form/CalculoLinea.h), with the window's answers
  // (lineas/FrmMvVentas_CalculoVentana.h).
  CalculoLinea& Calculo();

  // The article record (the current row of `Rs`, all columns of V_MA_ARTICULOS plus UDBASE)
  // into the current row: hidden columns, exemptions, family, units, cost, last ten sales.
  // Each step under the common error routine ("AsignaRSArtic").
  void AsignaRSArtic(ado::Recordset& Rs, const QString& CondIvaEmpresa);

  // Walks every article row: re-prices it from its list when `Calcular` (class from the header
  // "ClasePr", written into `ClasePrecio`), recalculates it and re-validates it through
  // CampoValida with RecalculandoLineas set; stops at the first row that fails
  // (ErrorValidacion); then shows the voucher total. `IdLista` is not read.
  void TotalizarDetalleArticulos(bool Calcular, int& ClasePrecio, const QString& IdLista);
  // Lumber-yard mode: the linear and square metres of the article grid in LblMsj.
  void MostrarTotalML();

  // The article pricing of the code cell and the re-pricing step of the article cells, on the
  // working values of one CampoValida call that they share with its branch.
  using PreciosLinea = voucher::PreciosLinea;

  // --- article cells
  // --- tasks, concepts and panels
  // The header's re-totalling when the VAT condition changes: every task row validated again
  // (RecalculandoLineas set), and shows the voucher total (the concepts' is the line
  // calculation's).
  void TotalizarDetalleTareas();
  // The article information under the grid and the article picture over the company name for
  // the grid's current row (lineas/PanelInfoArticulo.h).
  PanelInfoArticulo& InfoArticulo();

  // --- counter entry: the quick entry bar, side controls, saved column widths, lines from the
  //     article lookup and creation, the last sale prices dialog
  // The stock card program started by CmdFicha (FrmMvVentas_ControlesLaterales.cpp) is the
  // installation's file name, in the program's folder. The family check of an article row and
  // its stock level in the deposit are voucher/form/ChequeosFamiliaStock.h's.
  // The column widths saved per user, applied by voucher/form/AnchosColumnas.h.
  void CargaAnchoColumnas() override;
  // Lines from other article windows (FrmMvVentas_LineasConsulta.cpp): the lookup's picked list
  // copied into the article grid line by line through the cell editor, as the operator types it
  // (rows 1 to Rows - 1 of `Borrador`: code in column 0, quantity in column 8). Lines whose
  // quantity cannot be read are not entered and are named at the end.
  void ObtieneBorrador(ui::FlexGrid& Borrador) override;
  // A picked quantity as a text of the kind the copy writes: a leading blank (a minus sign when
  // negative), a point, no zero before it, up to seven significant digits (" 2", " 1.5", " .5").
  static QString TextoCantidadBorrador(float Cantidad);

  // --- bulk loads: load filters and reposition, order forms, text files, QR texts, saved loads
  //     Every loader enters its lines through the article editor (the line-injection road), so
  //     that each code and quantity goes through the ordinary validation.
  // Article lines from a text file in the configured layout, or a purchase-order file
  // (_ImportaTexto.cpp). Reached from MnuImportar and the side bar's "PLANILLA".
  void importar();
  // What one run of the insertion knows (voucher/load/CargaFiltros.h).
  using CorridaReposicion = voucher::CorridaReposicion;
  // The family reposition proposal (_Reposicion.cpp): the reposition information grid laid out
  // empty; the family step after "&Proponer Familias" (false when the operator cancelled it);
  // the quantity to replenish of one article (sold on the date + minimum - stock on hand, a
  // negative stock counting as 0, - pending orders), with its information row when above 0.
  void ArmaGrillaReposicion();
  // --- invoices on a supplier's behalf (_CuentaYOrden.cpp)
  // On an empty article grid of the type "Factura por Cuenta y Orden": the filters asked in
  // FrmCuentayOrden (leaving it starts a new voucher), then one article line per article of the
  // matching daily sales (AC_VENTASDIARIA), its code, average unit price and quantity sold each
  // entered through the article editor, and the commission.
  void FacturacionXCuentayOrden();
  // The commission at the customer's consignment percentage (MA_CUENTASADIC) on the voucher's
  // amounts before VAT without the commission itself, in the fourth row of the other-concepts
  // grid (entered through its editor), the two rows above it showing the base; places
  // "Recalcular" beside it and totals the voucher.
  void CalculaComision();
  // The lines of order-taking forms (_TomaPedidos.cpp): `Where` a condition on V_MV_FORMPEDIDOS
  // beginning with " where "; the first row's local deposit and list into the header, every
  // line with a quantity above 0 whose article's supplier is not local through the article
  // editor, its quantity in the line's unit.
  void TomaPedidos(const QString& Where);
  // (The customer's voucher books pending invoicing, the loading button 5:
  // ComandoCargaPendientes::CargaBonosPendientes.)
  // After the account of an invoice is accepted (_CargaBonos.cpp): when the account has books
  // of any type pending invoicing, the operator is asked whether to see them, and Yes presses
  // loading button 5.
  void AvisoBonosPendientes();
  // The restock mode of an order (encabezado/_ModoReposicion.cpp): for an "NP" whose account is
  // the distribution centre's, the "Reposicion" button of TBPedidos enabled and the print bar's
  // "Fecha" and "Cliente" pressed; for any other account of an order the button disabled (the
  // print bar as it is). Other voucher types: nothing.
  void HabilitaReposicion();
  // Article lines from a QR text (_ImportaQR.cpp).
  void PicQR_Click();

  // --- whole-voucher validation and the save's line routines
  // (FrmMvVentas_ValidacionComprobante*.cpp, _UnificaLineas.cpp, _ImportesGrabacion.cpp,
  // _ConsumidorFinal.cpp)
  // (The check of the whole voucher before the save is validacion/ValidacionComprobante.h.)
  // The whole-voucher check's values (voucher/form/EstadoValidacion.h; the voucher value's
  // Validacion, VentanaComprobante).
  using EstadoValidacionComprobante = voucher::EstadoValidacionComprobante;
  // The check writes txtEdit2 itself: the editor first takes the cell under check as the check
  // saw it, and from here on it is read and written as usual.
  void CeldaEscrita();
  // (The article cell's editor as the check sees it and writes it is the field validation's:
  // validacion/RamasValidacion.h.)


  // (The amounts of an article row as the save writes them are the save's: PrecioLineaPercepcion,
  // ImporteLineaArticulo and TasaPercepcionIIBB.)
  // Delivery note from an order for a trip: each row at the unit price of the trip's purchase.
  void PreciosDesdeCompraViaje();

  // A final consumer above the ceiling must be identified before the save; false only when the
  // operator cancelled the buyer's data or the dialog could not open (the save stops).
  bool MontoMaximoConsFinal();

  // --- vouchers built or loaded for a caller at start
  // The header of a source voucher (the current row of a V_MV_CPTE recordset) into the header
  // boxes, the currency and the four cascaded discounts (Comprobante.DescuentosCabecera); the
  // lines stay as they are. Each step under the error routine "AsignaDatosEncabezadoCpte"
  // (FrmMvVentas_CopiaCabecera.cpp).
  void AsignaDatosEncabezadoCpte(ado::Recordset& Rs);
  // The stored order into the window for editing and its guard: refused (ErrorValidacion set and
  // the reason in `Mensaje`) when it is in preparation or an invoice, delivery note, ticket or
  // proforma applies it (FrmMvVentas_ModificacionPedidos.cpp).
  void ModificacionPedidos(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                           const QString& IdComplemento, ado::Recordset& RsCabecera, std::int16_t& IdRepartoRM,
                           QString& Mensaje);
  // The vouchers the caller names at start are the start-up's (inicio/ArranqueVentana.h).

  // ======================================================================= the save
  // The save itself is the engine below the window (voucher/save/MotorGrabacion.h). The window
  // fills the voucher's value once when a save starts (DatosParaGrabar), the engine runs on it,
  // and what the engine wrote into header fields comes back into the boxes after it;
  // GrabacionDeVentana (FrmMvVentas_Grabacion.cpp) does the three, and the window's answers to the
  // save's port are its part RespuestasGrabacion (grabacion/RespuestasGrabacion.h).
  // The routines below keep their names on the window and fill and call.
  DatosComprobante DatosParaGrabar() override;
  void ActualizarDatos() override;
  bool ClaveAutorizacion(const QString& TC, const QString& SucNroLetra) override;
  void BotonCargaCpte(int boton) override;
  bool FiltroCptesVencidos();
  bool BloqueaNotaPedido(bool MuestraMensaje, QString& Observaciones);

  // (The companion-voucher and partly-taken-source flags are Entrega.GrabandoComplementario and
  // Entrega.QuedanPendientesEnOrigen.)
  // The save command's supplier-return data (phase 16) and the discard of the totals dialog.
  void DatosDevolucionProveedores();
  void DescargarFormTotales();

  // ======================================================================= the save command
  // GRABAR from its first check to the window ready for the next voucher, and the bar's other
  // commands. State of the commands: Comando (window lifetime); one GRABAR's values: CorridaGrabar.

  // --- the handler's frame, lock, save loop and save step, the other commands and the error
  // handling (FrmMvVentas_Comandos.cpp)
  // Locks (false) or unlocks (true) the window: progress notice, key preview, tabs, header, save
  // button, operations menu and loading toolbar.
  void HabilitaGrabar(bool habilitar) override;
  // The save step: lock, final-price conversion around ActualizarDatos, unlock, autosave.
  void PasoGrabacion(CorridaGrabar& corrida);
  // The window's one-row cursor on its voucher table (Inicio.RsCpte on Inicio.TablaCpte) opened
  // again: "SELECT TOP 1 * FROM " + the table, forward-only and read-only; a failure goes to the
  // common error dialog ("Abrir Recordser"), whose Retry opens it again. No table: nothing opened.
  void AbrirRecordset(const QString& tabla);

  // --- the phases of the save command: the checks before the totals, the delivery data, the
  // dollar-rate check, the totals and payment checks, the save loop's head, the closing phase,
  // the final line checks, the final-price conversion, what one save attempt means and the
  // companion voucher (grabacion/FasesGrabar.h)
  FasesGrabar& Fases();

  // --- the electronic step of the save (its window answers: grabacion/RespuestasGrabacion.h)
  // The tax authority's status label, as the last check or call left it.
  void MuestraEstadoARCA();

  // --- what one save attempt means, the companion voucher, the number assignment, the points of
  // sale, the renumbering for the electronic service and the stored header's reload
  // (FrmMvVentas_GrabarNumeracion.cpp, FrmMvVentas_Numeracion.cpp). The disputed numbering is
  // Entrega.NumeracionDisputada (RespuestasGrabacion::TurnoDeNumeracion).
  // The point of sale of an electronic voucher into SUCURSAL and Inicio.PuntoVentaCpte; the one
  // the operator chose (Inicio.PuntoVentaElegido) wins (FrmMvVentas_Numeracion.cpp, with
  // AsignarNumeroComprobante).
  void SucursalEFC();
  // A stored voucher without electronic authorisation holds the key the electronic service
  // proposes: the operator may have it moved to another point of sale (FrmRenumera).
  void RenumeraPorElectronica(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra);
  // The stored annulled voucher of the key deleted with everything its save wrote, its cash
  // receipts' entries and application rows, the sources it was made from reopened (read from its
  // own header and application rows), in one transaction script; a voucher the tax authority
  // authorised is refused. False (the operator told why) when nothing was deleted
  // (FrmMvVentas_AnulacionCompleta.cpp).
  bool AnulacionCompleta(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra);
  // The stored voucher of the header cursor (Inicio.RsCabeceraCpte) shown again: header and lines.
  void AsignarDatos();

  // --- after the save: printing, e-mail, sending, the next voucher (FrmMvVentas_GrabarPosterior.cpp)
  // Sale in the automatic-vouchers mode (window hidden), else Cierre.
  PasoGrabar PosteriorGrabar(CorridaGrabar& corrida);
  // The print, sending, mail and status line after the save, the next voucher and the restart
  // (grabacion/PosteriorGrabacion.h).
  PosteriorGrabacion& Posterior();

  // ======================================================================= bar events
  // The print bar's button pressed for the totals dialog (VentanaComprobante).
  void PresionaBotonImpresion(int boton) override;
  void TbarImp_ButtonClick(ui::Button& Button);
  void TbrCargaCpte_ButtonClick(ui::Button& Button);
  void TBPedidos_ButtonClick(ui::Button& Button);
  void UtilTql1_click(QString& Tag);
  void BusquedaCodigo1_LostFocus();
  void BusquedaCodigo2_LostFocus();
  void BusquedaCodigo1_CodigoSeleccionado();

  // ======================================================================= loading from pending vouchers
  // One press of the loading toolbar runs one load, a routine per phase: the window's part
  // ComandoCargaPendientes (cargas/ComandoCargaPendientes.h), made for each press.
  // ---- routines of the acceptance and the editing locks (add here)
  // (The acceptance's reading and its kinds' rules are voucher/load's: MotorCarga.)
  // ---- special loaders: received bonus books, mutual-aid items, advance invoices
  // The window as one for credit notes of received bonus coupons (start word "NCBONOS"): type
  // NC, the consumer-final account, one other-concepts line per ticked reception date and credit
  // account (cargas/FrmMvVentas_CargaBonosRecibidos.cpp). The closing phase of the save runs it
  // again for the next credit note.
  void CargarBonosRecepcionados();
  // (The customer's mutual-aid items, the loading button 6: ComandoCargaPendientes::CargarMutuales.)
  // The customer's unapplied advance invoices: a notice, the choice of one in the voucher lookup,
  // its number into Entrega.IdFCAnticipoAplicada and its amount before VAT into
  // Comprobante.ImporteFCAnticipo (cargas/FrmMvVentas_Anticipos.cpp). Only for an invoice "FC"
  // that is not itself an advance invoice.
  void ConsultaFCAnticipos(QString& Cuenta);
  // ---- routines of the copy (add here)
  // (An order's article lines after its copy are voucher/load's: MotorCarga.)
  // (A delivery note's stock rows as article lines: MotorCarga::AsignarDatosComprobantePendientesENtrega,
  // which the transport delivery note's copy runs, PreguntasCargaVentana::CopiaRemitoTransporte.)
  // ---- routines of the completion, the price review and the closing (add here)
  // The price review of loaded lines (voucher/load's: MotorCarga, CargaCompletar.cpp; the review
  // after a loaded source is ComandoCargaPendientes::RevisaPreciosOrigen, the one the
  // customer-specific order invoicing runs after it loaded an order is the load port's
  // RevisaCambiosDePrecios, cargas/PreguntasCargaVentana.h).
  // The voucher's totals computed without the totals window and the total shown in LblTotal
  // (cargas/FrmMvVentas_CargaCierre.cpp; the closing steps are voucher/load's, MotorCarga).
  void TotalizaSinDialogo();
  // ---- checks of applied invoices, orders, deliveries and delivery notes (add here)
  // (Deliveries and delivery notes are voucher/load's ChequeosComprobante, made by
  // ChequeosDeComprobante.)
  // (Several pending sources in one voucher: ComandoCargaPendientes::SeleccionaPendientes.)
  // Applied invoices and orders (cargas/FrmMvVentas_ChequeosOrigenFactura.cpp).
  // The invoice a note applies to: missing, annulled or another customer's sets ErrorValidacion
  // with `mensaje`. Unless `SoloChequeo` it also shows its type in lblTC, takes its discount and,
  // when accepted outside the whole-voucher check, copies its lines into the grids. `rs` is
  // opened on the invoice and closed.
  void ValidacionesFactura(QString& mensaje, const QString& Sucursal, const QString& Numero, const QString& Letra,
                           ado::Recordset& rs, bool SoloChequeo);
  // The stored order whose number was typed, loaded again; view-only when other vouchers are
  // applied to it (listed in `mensaje`).
  void ValidacionesNotasPedidos(QString& mensaje);
  // ---- The order invoicing of two client firms, and the automatic invoice's pending work
  // (cargas/FrmMvVentas_FacturacionPedidos.cpp, _AutoFacturaAdicionales.cpp). The closing steps
  // of a load call the firms' analyses; each run is voucher/load's (MotorCarga::Kelto_...,
  // MotorCarga::Morvel_..., load/FacturacionPedidos.cpp): it loads the order again for an
  // electronic invoice and a proforma (the load port's CargaPedidoFirma, answered by
  // cargas/PreguntasCargaVentana) and saves them with the save command, Entrega.GrabacionPorPedido
  // set while it runs and cleared on every way out.
  // The customer's pending additional tasks (with Cabecera.AutoFacturaAdicionales) and open work
  // orders (with AutoFacturaAgregaOT) as other-concept lines, each source once.
  void VerAutoFacturaAdicionales();


  // ======================================================================= menu commands
  // The items of the bar whose commands belong to the window's other parts.
  void MnuImportar2_Click();
  void MnuImportar_Click();
  void MnuInsertar_Click();
  void MnuInsertarBorrador_Click();
  void MnuQR_Click();
  void mnuGrabarAnchocol_Click();
  void MnuUltimosPrecios_Click();
  void mnumaestroart_Click();
  void mnuFiltros_Click();

  // ======================================================================= per-voucher shell
  // The per-voucher initialisation and its settings (FrmMvVentas_Inicializa.cpp), the voucher
  // type's rules, list and code helpers and the header's tab order (_TipoComprobante.cpp), the
  // window's events and keys (_Eventos.cpp), its layout, company panel and closing
  // (_Layout.cpp), the detail tabs, counters and print toolbar (_Pestanas.cpp), the numbering
  // (_Numeracion.cpp) and the side bar's commands (_Comandos.cpp).
  void Inicializa() override;
  // The base type of the entry chosen in CmbTC; sets the variant flags of Comprobante.
  QString FNTC() override;
  void DetalleOn(bool Habilitar);
  int ObtieneIndexTC(const QString& TC) const;
  void ValidaCodigoTabla(const QString& DataField, const QString& Codigo, const QString& Tabla,
                         bool& ErrorValidacion, QString& Mensaje, QWidget* Control, ado::Recordset& Rs);
  void AsignarNumeroComprobante(bool Reasignar);
  // The header field whose DataField is the name (case ignored); nullptr when none.
  QLineEdit* CampoEncabezado(const QString& dataField) const;
  // The index in TXTFIELDS of that header field; VB error 340 when none bears it.
  int IndiceEncabezado(const QString& dataField) const;
  // The window's totals engine, made on first use.
  clsTotales& Totales() override;
  // The card surcharge of the payment as a "Recargo" line of the other-concepts grid, and the
  // voucher totalled again through the same totals dialog (the engine's card mode).
  void AgregoRegargo(const vb::Currency& importe);

  // ======================================================================= start-up
  // The load step (Form_Load) and what it runs once: the configuration snapshot, the start
  // modes, the voucher-type list, the later phases, the point-of-sale server, the user's rights,
  // the start-parameter modes and the electronic-invoice mode (FrmMvVentas_Inicio*.cpp,
  // _Parametros.cpp, _Modos.cpp, _TPV.cpp, _FacturaElectronica.cpp).
  // Its phases, the start modes and the vouchers a caller names at start (inicio/ArranqueVentana.h).
  ArranqueVentana& Arranque();
  void AgregaTC(const QString& Caption, const QString& Codigo);
  // The user's row of TA_Usuarios made rights and defaults.
  void DatosUsuario();


  // The close query ended the session and the program (the caller's end of the session must not
  // run a second time).
  bool ProgramaTerminado() const { return programaTerminado_; }

 signals:
  // The window was closed and not kept: its unload ran to the end.
  void Descargada();

 protected:
  void closeEvent(QCloseEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;
  bool event(QEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // Tab and Shift+Tab walk the keys' order that Enter walks (AvanzaCampo).
  bool focusNextPrevChild(bool next) override;

 private:
  // ======================================================================= controls and state
  // While the window lives, the header's re-totalling of the article rows
  // (cabecera::ServiciosCabecera::TotalizarDetalleArticulos) runs this window's walk.
  class CabeceraVentana;
  std::shared_ptr<CabeceraVentana> cabeceraVentana_ = InstalaCabeceraVentana(this);
  // The window's controls and its own state are its own: the other subsystems reach the voucher
  // through VentanaComprobante, and tests find the controls by their names, as the operator sees
  // them.
  // --- state
  QWidget* CampoActual = nullptr;  // the control that last had the focus
  ui::DialogoArchivo DialogoArchivo;  // the window's open-file dialog
  // --- header
  QGroupBox* FrmEnc = nullptr;
  std::array<QLineEdit*, kCamposEncabezado> TXTFIELDS{};
  // TXTFIELDS by DataField, for the lookups by name (CampoEncabezado, IndiceEncabezado).
  mutable util::IndiceDataField CamposPorDataField;
  QComboBox* CmbTC = nullptr;
  QComboBox* CmbMoneda = nullptr;
  std::vector<QLabel*> lblTitulo;    // field titles, each with the DataField of its field
  std::array<QLabel*, 6> lblDesc{};  // code descriptions, DataField and Tag (description column)
  QLabel* lblTC = nullptr;           // type of the source voucher(s)
  QLabel* LblDescPDV = nullptr;      // business unit of the point of sale
  QLabel* LblUneg = nullptr;
  QLabel* LblDto = nullptr;
  QLabel* LblClase = nullptr;
  QLabel* LblImputacion = nullptr;
  QLabel* LblClasificacion = nullptr;
  QLabel* lblOC = nullptr;
  QLabel* lblDevoluciones = nullptr;
  QLabel* lblTituloRecomendadoPor = nullptr;
  QLabel* lblReparto = nullptr;
  QLineEdit* txtReparto = nullptr;   // DataField "IDREPARTO", Tag "V_MV_REPARTO"
  QLineEdit* TxtCliente = nullptr;   // customer summary, display only
  QPushButton* CmdLista = nullptr;
  QPushButton* CmdSaldo = nullptr;
  QCheckBox* ChkServiciosExentos = nullptr;
  QCheckBox* ChkInsumosExentos = nullptr;
  QCheckBox* ChkOtrosExentos = nullptr;
  QCheckBox* ChkCambiar = nullptr;
  QCheckBox* ChkReparto = nullptr;
  QCheckBox* ChkLote = nullptr;
  QCheckBox* ChkMiPymeRechazado = nullptr;
  QFrame* PctPercepciones = nullptr;
  QLabel* LblEstadoARCA = nullptr;
  QLabel* lblOperativa = nullptr;
  QLabel* LblDestinoDefault = nullptr;
  QLabel* lblmorvel = nullptr;       // banner
  QGroupBox* FrmObserv = nullptr;
  // Company panel: at the header's right while the window has room for both.
  QWidget* PanelEmpresa = nullptr;
  std::array<QLabel*, 3> LblEmpresa{};
  QLabel* ImgEmpre = nullptr;
  QLabel* PicEmpre = nullptr;
  QLabel* imglogo = nullptr;
  QLabel* PicLogo = nullptr;
  // --- detail
  QFrame* FrmDetalle = nullptr;
  ui::SSTab* SSTab1 = nullptr;  // tab 0 tasks, 1 articles, 2 other concepts, 3 control totals
  std::array<QLabel*, 3> lblEncabezadoTAB{};
  // Line grids (models) and their views.
  ui::FlexGrid* MSFlexGrid4 = nullptr;  // control totals
  ui::FlexGrid* MSFlexGrid5 = nullptr;  // reposition information
  ui::FlexGridView* VistaMSFlexGrid1 = nullptr;
  ui::FlexGridView* VistaMSFlexGrid2 = nullptr;
  ui::FlexGridView* VistaMSFlexGrid3 = nullptr;
  ui::FlexGridView* VistaMSFlexGrid4 = nullptr;
  ui::FlexGridView* VistaMSFlexGrid5 = nullptr;
  // Cell editors.
  QLineEdit* TxtEdit = nullptr;
  QLineEdit* txtEdit2 = nullptr;
  QLineEdit* txtEdit3 = nullptr;
  QLabel* PicCalc = nullptr;
  QListWidget* List3 = nullptr;            // last prices under the article editor
  QListWidget* ListBuscaTextual = nullptr;  // brands that match the typed text
  std::array<QLabel*, 5> lblStockInfo{};
  QCheckBox* chkDatosImg = nullptr;
  QCheckBox* ChkMarca = nullptr;
  QCheckBox* ChkCodigoBarra = nullptr;
  QCheckBox* ChkUltimosDiez = nullptr;
  QCheckBox* ChkStockDeposito = nullptr;
  QPushButton* CmdFicha = nullptr;
  QPushButton* cmdRecalComision = nullptr;
  QPushButton* cmdAbrirInfoRep = nullptr;
  QFrame* frmInfoRep = nullptr;
  QPushButton* cmdCerrarInfo = nullptr;
  // Quick entry strip.
  QFrame* FrmCB = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* TxtAux1 = nullptr;
  QLabel* LblDescAux = nullptr;
  QLineEdit* TxtAux2 = nullptr;
  QLineEdit* TxtAux3 = nullptr;
  QPushButton* CmdCerrarAux = nullptr;
  // Brand and supplier-code panel.
  QFrame* FrmMarca = nullptr;
  QLabel* Label10 = nullptr;
  QLineEdit* TxtMarca_Nombre = nullptr;
  QLineEdit* TxtMarca_CodArtProv = nullptr;
  QLineEdit* TxtMarca_Cantidad = nullptr;
  QLabel* LblDescArticulo = nullptr;
  QPushButton* CmdAceptarMarca = nullptr;
  // Packages and kilos box.
  QFrame* PctBLKG = nullptr;
  QLabel* LBLEQ1 = nullptr;
  QLabel* LBLEQ2 = nullptr;
  std::array<QLineEdit*, 2> txtBlKG{};
  QPushButton* CMDOK = nullptr;
  // Under the tabs.
  QLabel* LblMsj = nullptr;
  QPushButton* CmdPesar = nullptr;
  QLabel* PicQR = nullptr;
  QLabel* lblDetalle = nullptr;
  QLabel* Label2 = nullptr;  // "Total"
  QLabel* LblTotal = nullptr;
  // --- bars
  ui::Toolbar* TbarImp = nullptr;           // print switches, buttons 1 to 5
  ui::Toolbar* TbrCargaCpte = nullptr;      // loading from other vouchers, buttons 1 to 8
  ui::Toolbar* TBarTipoConsulta = nullptr;  // article lookup mode, its Tag
  ui::Toolbar* TBPedidos = nullptr;         // order taking, buttons 1 and 2
  ui::ToolbarView* VistaTbarImp = nullptr;
  ui::ToolbarView* VistaTbrCargaCpte = nullptr;
  ui::ToolbarView* VistaTBarTipoConsulta = nullptr;
  ui::ToolbarView* VistaTBPedidos = nullptr;
  controls::UtilTql* UtilTql1 = nullptr;  // the side button bar
  controls::BusquedaCodigo* BusquedaCodigo1 = nullptr;  // code search over the header fields
  controls::BusquedaCodigo* BusquedaCodigo2 = nullptr;  // code search over the cell editors
  session::BarraEstado* StatB = nullptr;        // panels 1 to 10
  session::BarraEstado* sbStatusBar = nullptr;  // the session's bar

  // What only the window's own files call, by concern in the order of the public part above.

  // ======================================================================= state
  // The voucher's state (Comprobante, Inicio, Cabecera, Entrega, Comando, Grabacion, Validacion)
  // and the line grids' models are VentanaComprobante's (voucher/form/VentanaComprobante.h).
  ado::Recordset RsUltimosPrecios;  // last ten sales of the current article to the account
  ado::Recordset RsBusqueda;        // shared by the lookup command and the brand panel

  // ======================================================================= header validation
  // The field validation dispatcher, the customer's data into the header and the header checks
  // (FrmMvVentas_Validacion*.cpp, FrmMvVentas_Cliente*.cpp).
  // The header checks' state is Cabecera (VentanaComprobante); the per-voucher initialisation
  // resets it.
  QString DepositoAnterior;  // kept across vouchers
  void ValidaCampo(const QString& dataField) override;
  // The customer into the header.
  void AsignaDatosclienteTXT(ado::Recordset& Record);
  void Blanquea_Encabezado();
  void ValidaPedidoCD();
  void CampoValida5(const QString& CuentaAnterior, QString& Mensaje);
  void ValidoSiRecalculaArticulos(bool PorLista);
  void enfocaMSFlexGrid2();
  FinRama RamaCuenta(LlamadaValidacion& v);
  FinRama AsignaCliente(LlamadaValidacion& v, ado::Recordset& Record, bool& salir);
  FinRama AceptaCuenta(LlamadaValidacion& v);
  FinRama CierreCuenta(LlamadaValidacion& v);
  FinRama AplicaCondicionVenta(LlamadaValidacion& v);
  FinRama ValidaCodigoCampo(LlamadaValidacion& v);
  // The move to the next field of the header (FrmMvVentas_PendienteCliente.cpp).
  void AvanzaCampo(QWidget* desde);
  // The focus moved from `desde` to the next control of the keys' order that can take it (the
  // previous one when `atras`); false when `desde` is not in that order.
  bool MueveFoco(QWidget* desde, bool atras);
  // --- voucher date, key, business unit and currency
  // (The branches of the postal code, delivery, due date, voucher date, point of sale, number and
  // letter are the field validation's: validacion/RamasValidacion.h.)
  // Whether the voucher goes to the fiscal controller (the letter and the account branches);
  // false with `mensaje` when the controller gives no number.
  bool PasoImpresoraFiscal(const QString& Sucursal, const QString& Numero, QString& mensaje);
  // The commands of "Cambiar Unidad de Negocio y Punto de Venta", "Cambiar de Usuario" and
  // "Buscar Cliente por CUIT en AFIP".
  void CambiaUnidadNegocio();
  void CambiaUsuario();
  // --- gross-income perception rate (FrmMvVentas_PercepcionIIBB.cpp)
  bool PideAlicuotaRentas(const QString& cuit);

  // ======================================================================= article line entry
  // Line-grid keys, cell editors, navigation and the article line calculation
  // (FrmMvVentas_EntradaLineas*.cpp, FrmMvVentas_CalculoLinea*.cpp).
  // --- cell editors and navigation
  // Hides the code-search lists over the header fields and over the cell editors.
  void CierraBusquedaCodigo();
  // The next row (a new one at the end, within the line limit) of the call's grid; false: the
  // whole EditKeyCode call ends there.
  bool SiguienteFila(ui::FlexGrid* Grilla, QLineEdit* Editor, int KeyCode);
  bool ValidacionEnCurso();
  // The line cells' part of the lookup command (F5): true when the control in CampoActual is a
  // line control and the lookup ran (whatever it chose).
  bool ConsultarLineas(QLineEdit* Control);
  // --- units and measures
  // (FrmMvVentas_Unidades.cpp, FrmMvVentas_Medidas.cpp; the rules that need no window are in
  // voucher/engine/UnidadesMedida.h). Each works on the current row of MSFlexGrid2.
  // (The field checks of the line's unit, deposit and price list cells are the field
  // validation's: validacion/RamasValidacion.h.)
  friend class CajaBultosKilos;
  // --- line calculation
  static std::shared_ptr<CabeceraVentana> InstalaCabeceraVentana(FrmMvVentas* ventana);
  // The window's answers to the line calculation, with the calculation (made on first use).
  class CalculoVentana;
  std::unique_ptr<CalculoVentana> calculo_;
  // --- article cells
  // The branches of CampoValida for the cells of the article grid and the rules of an article
  // line they run are the field validation's (validacion/RamasValidacion.h).
  // How the confirm key read the quantity typed into the article editor, while its validation
  // runs: anything but Valida is refused by the quantity branch, which then takes it back.
  common::cFormulas::Lectura LecturaCantidad = common::cFormulas::Lectura::Valida;
  // --- tasks, concepts and panels
  // (The branches of CampoValida for the task and other-concept cells are the field
  // validation's: validacion/RamasValidacion.h.)
  // The side panels of the detail, each made on first use: the brand and supplier-code panel
  // (lineas/PanelMarca.h), the side controls (lineas/ControlesLaterales.h), the article
  // information and picture (lineas/PanelInfoArticulo.h); and the task cells' branches
  // (lineas/CeldasTareas.h), made for each branch.
  friend class PanelMarca;
  friend class ControlesLaterales;
  friend class PanelInfoArticulo;
  friend class CeldasTareas;
  std::unique_ptr<PanelMarca> marca_;
  std::unique_ptr<ControlesLaterales> laterales_;
  std::unique_ptr<PanelInfoArticulo> infoArticulo_;
  // The letter of the lines: the letter the VAT conditions give (ast.LetraComprobante), through
  // LetraEfectiva unless `Efectiva` is false.
  QString LetraLineas(const QString& CondicionIvaCliente, bool Efectiva = true);
  // The checks of an article line and of the voucher of voucher/load over this window's voucher,
  // answered by the window (_ValidacionArticuloReglas.cpp, cargas/FrmMvVentas_ChequeosOrigen.cpp).
  ChequeosArticulo ChequeosDeArticulo();
  ChequeosComprobante ChequeosDeComprobante();
  // --- counter entry: the quick entry bar, side controls, saved column widths, lines from the
  //     article lookup and creation, the last sale prices dialog
  static inline const QString kProgramaFichaStock = QStringLiteral("QX_FICHASTOCK");
  // --- bulk loads: load filters and reposition, order forms, text files, QR texts, saved loads
  // What the loads of voucher/load ask of this window and its operator (cargas/PreguntasCargaVentana.h).
  std::unique_ptr<PreguntasCarga> PreguntasDeCarga();
  // The article editor typed from outside (the weighing window): VentanaComprobante's.
  bool TecleaEditorArticulos(const QString& dataField, const QString& texto) override;
  void LimpiaEditorArticulos() override;
  QString TextoTipoComprobante() const override;
  void EligeTipoComprobante(const QString& texto) override;
  QString EtiquetaOrigen() const override;
  void PoneEtiquetaOrigen(const QString& texto) override;
  bool RepartoOfrecido() const override;
  bool RepartoTildado() const override;
  QString TextoReparto() const override;
  void PoneReparto(bool tildado, const QString& texto) override;
  QString MonedaLista() const override;  // FrmMvVentas_Moneda.cpp
  void EligeMonedaLista(const QString& moneda) override;
  void PoneLblTotal(const QString& texto) override;
  // The articles of the load filter or of the daily reposition as article lines, each through
  // the article-code check: voucher/load's (MotorCarga::InsertaArticulosFiltro); the window's
  // command runs it and shows the reposition information button when it found articles
  // (_CargaFiltros.cpp, with the window's answers: the filter dialog and the code check).
  void InsertaArticulosFiltro();
  FrmFiltroReposicion* frmFiltroReposicion = nullptr;  // made on first use, kept while the window lives
  // The picture button of the QR reader: its caption, tip and click.
  void PreparaPicQR();
  // --- whole-voucher validation and the save's line routines
  // (FrmMvVentas_ValidacionComprobante*.cpp, _UnificaLineas.cpp, _ImportesGrabacion.cpp,
  // The buyer's data asked through the occasional-customer dialog and written into the header;
  // the dialog's answer (accepted, cancelled, could not open).
  int PideDatosConsumidorFinal();
  // --- vouchers built or loaded for a caller at start
  // A stored voucher whose key was typed in one of the modification modes (delivery notes,
  // invoices, receptions, budgets), into the window for editing: the grids laid out again and
  // filled with its lines, and its header (`RsCabecera`, the stored header the letter check
  // found, which receives the header the load reads) copied into the header boxes
  // (FrmMvVentas_ModificacionPedidos.cpp).
  void RecargaComprobante(const QString& TC, const QString& IdComprobante, ado::Recordset& RsCabecera);
  void RepartoAlmacenado();

  // ======================================================================= the save command
  // GRABAR from its first check to the window ready for the next voucher, and the bar's other
  // commands. State of the commands: Comando (window lifetime); one GRABAR's values: CorridaGrabar.
  // --- the handler's frame, lock, save loop and save step, the other commands and the error
  // handling (FrmMvVentas_Comandos.cpp)
  // The end step: tabs and header enabled, window unlocked, ProcesandoComando cleared.
  void FinComando();
  // "Realmente desea abandonar la carga de datos?", No the default: the answer.
  int PreguntaAbandono();
  // Before a close: true when nothing of a voucher is on screen (no line), or the operator gives
  // up the voucher that is; a caller's accept, a cancel granted and the automatic run ask nothing.
  bool AbandonaComprobanteEnPantalla();
  // The phases of GRABAR in their order.
  void ComandoGrabar(CorridaGrabar& corrida);
  // The autosave reason text: base type, "_", point of sale, "-", number, letter, "_".
  QString MotivoAutosave();
  // While the window is locked: the save key that reaches it (queued while a command lets events
  // run) only tells the operator a command is running. True: the key was taken.
  bool TeclaDeComandoBloqueada(QObject* objeto, QEvent* evento);
  // One statement of a command under its error routine ("UtilTql1_click"): error 5 goes on
  // silently; Retry runs it again, Ignore goes on, any other answer unlocks the window and ends
  // the command (false from then on: the caller returns).
  bool PasoComando(CorridaGrabar& corrida, const std::function<void()>& paso);
  // The abort exit of the dollar-rate check and of the final-consumer limit: not saved, window
  // unlocked.
  void SalidaAbortoGrabar();
  // (The bar's close and cancel commands: CancelacionVentana, comandos/CancelacionVentana.h.)
  // --- what one save attempt means, the companion voucher, the number assignment, the points of
  // sale, the renumbering for the electronic service and the stored header's reload
  // (FrmMvVentas_GrabarNumeracion.cpp, FrmMvVentas_Numeracion.cpp)
  // SUCURSAL, NUMERO and LETRA editable or read-only.
  void NumerosEnabled(bool& Habilitar);
  // --- after the save: printing, e-mail, sending, the next voucher (FrmMvVentas_GrabarPosterior.cpp)
  // The formula list the window hands to the report printer with its reports.
  QStringList FormulasImpresion;

  // ======================================================================= bar events
  void StatB_PanelDblClick(int Panel);
  void UtilTql1_CheckClick(QString& Tag, bool Checked);
  void BusquedaCodigo2_CodigoSeleccionado();

  // ======================================================================= per-voucher shell
  // The per-voucher initialisation and its settings (FrmMvVentas_Inicializa.cpp), the voucher
  // type's rules, list and code helpers and the header's tab order (_TipoComprobante.cpp), the
  // window's events and keys (_Eventos.cpp), its layout, company panel and closing
  // (_Layout.cpp), the detail tabs, counters and print toolbar (_Pestanas.cpp), the numbering
  // (_Numeracion.cpp) and the side bar's commands (_Comandos.cpp).
  void DetalleAplicacion() override;
  void OfreceReparto();
  void BuscaCpteDefault();
  void MensajeMedio(QString& Texto);
  void ObtieneTabIndex(bool& Leer);
  void LimpioPantalla();
  void Normalizacolorskin();
  void DatosEmpresaPantalla();
  bool fnEsModoTrabajoTPV();

  // ======================================================================= start-up
  // The load step (Form_Load) and what it runs once: the configuration snapshot, the start
  // modes, the voucher-type list, the later phases, the point-of-sale server, the user's rights,
  // the start-parameter modes and the electronic-invoice mode (FrmMvVentas_Inicio*.cpp,
  // _Parametros.cpp, _Modos.cpp, _TPV.cpp, _FacturaElectronica.cpp).
  // The phases of the load step are the start-up's (inicio/ArranqueVentana.h).
  // One timed step to the start-up performance log.
  void RegistraPerf(const QString& Paso, float Desde);
  // The header and the company panel are built and wired by the header's part
  // (encabezado/EncabezadoVentana.h).
  void CreaDetalle();
  void CreaPaneles(QWidget* pagina);
  void CreaBarras();
  // The detail status bar back to its design texts (the per-voucher initialisation).
  void LimpiaBarraDetalle();
  void Disposicion();
  void ConectaLineas();
  void ConectaBarras();
  // Every control of the window shows its keys to Form_KeyDown first.
  void VistaPreviaTeclas();

  std::unique_ptr<ClsCmnCptes> cmnCpte_;
  std::map<const QLineEdit*, std::unique_ptr<EditorCelda>> editores_;
  std::unique_ptr<BarraEstado> puertoStatB_;
  std::unique_ptr<Pestanas> puertoSSTab1_;
  std::unique_ptr<MedidaTexto> medida_;
  void CreaPuertos();

  // ---- per-voucher shell (see its public section)
  QString LetraEfectiva(const QString& Letra);
  void AbreAyuda();
  void SiguientePestanaVisible();
  void LeeConfiguracionPrevia();
  void LeeConfiguracionVentas();
  void LeeConmutadoresImpresion();
  // Each header box's character limit from its column of the header table; the columns are read
  // once per database the window works on (the program never alters them while it runs).
  void LimitaTextosEncabezado();
  QString limitesTextosDe_;  // the connection string whose columns set the limits; empty: not set
  // The window's controls in their tab order, read from Qt's focus chain at the first call.
  std::vector<QWidget*> OrdenTabulacionActual();
  std::unique_ptr<clsTotales> totales_;
  // The totals dialog kept hidden between this window's vouchers (each new engine takes it).
  std::shared_ptr<ReservaDialogoTotales> reservaTotales_ = std::make_shared<ReservaDialogoTotales>();
  // The grid's view, and the grid of an editor.
  ui::FlexGridView* VistaDe(const ui::FlexGrid* grilla) const;
  ui::FlexGrid* GrillaDeEditor(const QLineEdit* editor) const;
  // The status bar's row text and item count after a cell of the grid was entered or left.
  void DetalleCelda(ui::FlexGrid* grilla);
  std::vector<QWidget*> ordenTab_;
  // The close query ended the program: the unload step does not run after it.
  bool programaTerminado_ = false;
  bool cerrando_ = false;  // the close query is running
  // The notice of the window's lock (HabilitaGrabar with false), closed when the lock ends and,
  // at the latest, when the command that locked the window ends.
  std::optional<data::AvisoProgreso> avisoBloqueo_;
  // The menu bar (comandos/MenusVentana.h).
  friend class MenusVentana;
  std::unique_ptr<MenusVentana> menus_;
  // The tabs, the line grids and their cell editors (lineas/EditorLineas.h).
  friend class EditorLineas;
  std::unique_ptr<EditorLineas> editorLineas_;
  // The quick entry bar's steps and its boxes' wiring (lineas/EntradaRapidaVentana.h).
  friend class EntradaRapidaVentana;
  std::unique_ptr<EntradaRapidaVentana> entradaRapida_;
  // The save's window side (GrabacionVentana.h), its answers to the save's port
  // (grabacion/RespuestasGrabacion.h) and what follows a saved voucher (grabacion/PosteriorGrabacion.h).
  friend class GrabacionDeVentana;
  friend class RespuestasGrabacion;
  friend class PosteriorGrabacion;
  friend class FasesGrabar;
  // The answers to the loads' port (cargas/PreguntasCargaVentana.h), made for each load.
  friend class PreguntasCargaVentana;
  friend class ComandoCargaPendientes;  // one press of the loading toolbar (cargas/)
  friend class CancelacionVentana;      // the bar's close and cancel commands (comandos/)
  // The branches of the field validation (validacion/RamasValidacion.h), made for each call.
  friend class RamasValidacion;
  friend class ValidacionComprobante;
  std::unique_ptr<RespuestasGrabacion> respuestasGrabacion_;
  std::unique_ptr<PosteriorGrabacion> posterior_;
  std::unique_ptr<FasesGrabar> fases_;  // the save command's phases (grabacion/FasesGrabar.h)
  // The start-up's phases (inicio/ArranqueVentana.h), made on first use.
  friend class ArranqueVentana;
  std::unique_ptr<ArranqueVentana> arranque_;
  // The header's construction and wiring (encabezado/EncabezadoVentana.h), made for each call.
  friend class EncabezadoVentana;
};

}  // namespace voucher
