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
class ChequeosArticulo;
class LecturasCabecera;
class PreguntasCarga;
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
  // The voucher's state (Comprobante, Inicio, Cabecera, Entrega, Comando, Grabacion) and the line
  // grids' models are VentanaComprobante's (voucher/form/VentanaComprobante.h).
  QWidget* CampoActual = nullptr;  // the control that last had the focus
  ui::DialogoArchivo DialogoArchivo;  // the window's open-file dialog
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
  QMenuBar* BarraMenu = nullptr;
  QMenu* MnuOperaciones = nullptr;
  QAction* mnuGrabar = nullptr;
  QAction* MnuSep0 = nullptr;
  std::array<QAction*, 3> MnuComprobante1{};
  QAction* MnuSep1 = nullptr;
  QAction* mnu_CbzaCtaCte = nullptr;
  QAction* MnuEgresosCaja = nullptr;
  QAction* MnuTransParciales = nullptr;
  QAction* MnuComprobante6 = nullptr;
  QAction* mnusep5 = nullptr;
  QAction* MnuImportar2 = nullptr;
  QAction* MnuImportar = nullptr;
  QAction* MnuInsertar = nullptr;
  QAction* MnuInsertarBorrador = nullptr;
  QAction* Mnu_LeerBalanza = nullptr;
  QAction* Mnu_ConfigBalanza = nullptr;
  QAction* MnuRelacionadosVenta = nullptr;
  QAction* MnuQR = nullptr;
  QAction* mnuGrabarAnchocol = nullptr;
  QAction* MnuDatosZona = nullptr;
  QAction* Mnu_mododetrabajo = nullptr;
  QAction* Mnu_CambiarUnidadNegocio = nullptr;
  QAction* Mnu_CambiarUsuarios = nullptr;
  QAction* mnuFhOperativa = nullptr;
  QAction* mnuCierreZ = nullptr;
  QAction* mnusep = nullptr;
  QAction* MnuSalir = nullptr;
  QMenu* MnuConsultas = nullptr;
  QAction* MnuBuscarClientes = nullptr;
  QAction* MnuClienteAfip = nullptr;
  QAction* MnuSep2 = nullptr;
  QAction* MnuDetalleDeuda = nullptr;
  QAction* MnuUltimosPrecios = nullptr;
  QAction* MnuFichaStock = nullptr;
  QAction* mnumaestroart = nullptr;
  QAction* MnuSep100 = nullptr;
  QAction* Mnu_UltimosEmitidos = nullptr;
  QAction* Mnu_VerificarNumeracioneFC = nullptr;
  QAction* sep = nullptr;
  QAction* mnuFiltros = nullptr;
  QMenu* MnuPendientes = nullptr;
  QAction* MnuOrdenesdeTrabajo = nullptr;
  QAction* MnuOperRemitosPendientes = nullptr;
  QAction* MnuOperRemitosPendientesContado = nullptr;
  QAction* MnuNotasdePedido = nullptr;
  QAction* MnuPresupuestos = nullptr;
  QAction* MnuBonos = nullptr;
  QAction* MnuMutuales = nullptr;
  QAction* MnuProforma = nullptr;
  QAction* MnuDuplicarFactura = nullptr;
  QAction* mnuFacturasTr = nullptr;

  // ======================================================================= header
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
  // Company panel.
  std::array<QLabel*, 3> LblEmpresa{};
  QLabel* ImgEmpre = nullptr;
  QLabel* PicEmpre = nullptr;
  QLabel* imglogo = nullptr;
  QLabel* PicLogo = nullptr;

  // ======================================================================= detail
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

  // ======================================================================= bars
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

  // ======================================================================= window events
  void Form_Load();
  void Form_Activate();
  void Form_Resize();
  void Form_KeyDown(int& KeyCode, int Shift);
  void Form_QueryUnload(bool& Cancel, int UnloadMode);
  void Form_Unload(bool& Cancel);

  // ======================================================================= header events
  void CmbTC_Click();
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
  void txtReparto_GotFocus();
  void txtReparto_LostFocus();
  void txtReparto_KeyDown(int& KeyCode, int Shift);
  void CmdLista_Click();
  void CmdSaldo_Click();
  void ChkReparto_Click();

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
  void CmdConsultar();
  // The working values of one CampoValida call and its branches (FrmMvVentas_Validacion.cpp).
  struct LlamadaValidacion;
  enum class FinRama { Normal, Error, Salir };

  // --- voucher date, key, business unit and currency
  // The stored header found by the letter branch.
  ado::Recordset RsCabeceraCpte;
  // The business unit of a point of sale into LblDescPDV and the voucher numbered again
  // (FrmMvVentas_UnidadNegocio.cpp).
  void CargarDescUnegocio(const QString& PuntoVenta);
  void ClienteAfip();
  QString PuntoVentaElegido;  // the point of sale chosen last; kept for the run
  // The currency of the list applied to the voucher (FrmMvVentas_Moneda.cpp).
  void CargaMonedaCotizacion();

  // --- gross-income perception rate (FrmMvVentas_PercepcionIIBB.cpp)
  // The perception code into the header and the customer's own rate into
  // ModGlobal::AlicuotaPercepcionIIBB (on-line service, province and city padrons).
  void VerificaAlicPerc();
  // The fiscal printer's date into the header, not editable (FrmMvVentas_FechaFiscal.cpp).
  void PoneFechaFiscal();


  // ======================================================================= line events
  void SSTab1_Click(int PreviousTab);
  void SSTab1_GotFocus();
  void MSFlexGrid1_Click();
  void MSFlexGrid1_DblClick();
  void MSFlexGrid1_EnterCell();
  void MSFlexGrid1_LeaveCell();
  void MSFlexGrid1_GotFocus();
  void MSFlexGrid1_KeyDown(int& KeyCode, int Shift);
  void MSFlexGrid1_KeyPress(int& KeyAscii);
  void MSFlexGrid2_Click();
  void MSFlexGrid2_DblClick();
  void MSFlexGrid2_EnterCell();
  void MSFlexGrid2_LeaveCell();
  void MSFlexGrid2_GotFocus();
  void MSFlexGrid2_KeyDown(int& KeyCode, int Shift);
  void MSFlexGrid2_KeyPress(int& KeyAscii);
  void MSFlexGrid3_Click();
  void MSFlexGrid3_DblClick();
  void MSFlexGrid3_EnterCell();
  void MSFlexGrid3_LeaveCell();
  void MSFlexGrid3_GotFocus();
  void MSFlexGrid3_KeyDown(int& KeyCode, int Shift);
  void MSFlexGrid3_KeyPress(int& KeyAscii);
  void TxtEdit_GotFocus();
  void TxtEdit_LostFocus();
  void TxtEdit_KeyDown(int& KeyCode, int Shift);
  void TxtEdit_KeyPress(int& KeyAscii);
  void TxtEdit_KeyUp(int& KeyCode, int Shift);
  void txtEdit2_GotFocus();
  void txtEdit2_LostFocus();
  void TxtEdit2_KeyDown(int& KeyCode, int Shift);
  void DescartaCodigoRechazado();  // a refused article code typed into the cell gives way to the cell's own
  void TxtEdit2_KeyPress(int& KeyAscii);
  void txtEdit2_KeyUp(int& KeyCode, int Shift);
  void txtEdit2_Change();
  void txtEdit2_Validate(bool& Cancel);
  void txtEdit3_GotFocus();
  void txtEdit3_LostFocus();
  void txtEdit3_KeyDown(int& KeyCode, int Shift);
  void txtEdit3_KeyPress(int& KeyAscii);
  void txtEdit3_KeyUp(int& KeyCode, int Shift);
  void List3_KeyDown(int& KeyCode, int Shift);
  void TxtAux1_GotFocus();
  void TxtAux1_KeyPress(int& KeyAscii);
  void TxtAux2_GotFocus();
  void TxtAux2_KeyPress(int& KeyAscii);
  void TxtAux3_GotFocus();
  void TxtAux3_KeyPress(int& KeyAscii);
  void CmdCerrarAux_Click();
  void TxtMarca_Nombre_KeyDown(int& KeyCode, int Shift);
  void TxtMarca_CodArtProv_KeyDown(int& KeyCode, int Shift);
  void CmdAceptarMarca_Click();
  void txtBlKG_GotFocus(int Index);
  void txtBlKG_LostFocus(int Index);
  void txtBlKG_KeyPress(int Index, int& KeyAscii);
  void CMDOK_Click();
  void chkDatosImg_Click();
  void ChkMarca_Click();
  void ChkCodigoBarra_Click();
  void CmdFicha_Click();
  void CmdPesar_Click();
  void cmdRecalComision_Click();
  void cmdAbrirInfoRep_Click();
  void cmdCerrarInfo_Click();

  // ======================================================================= article line entry
  // Line-grid keys, cell editors, navigation and the article line calculation
  // (FrmMvVentas_EntradaLineas*.cpp, FrmMvVentas_CalculoLinea*.cpp).

  // --- cell editors and navigation
  // The key dispatcher of the three line grids: Delete removes the current line, Insert opens a
  // blank one under it (within the printed form's line limit), End acts as Tab; then the item and
  // unit counters, and after Delete the running total.
  void MsflexKey(ui::FlexGrid* Grilla, int& KeyCode);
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
  // The bundle and kilo box over the quantity cell of an article counted in packages (column
  // 103) and sold in another unit; nothing while EnCargaBLKG, a re-validation or prepared
  // quantities. Errors through the common error routine ("PideBLKG").
  void PideBLKG();
  // Column 12 and CoeficienteEquivalencia from the quantity and S_TA_EQUIV (with ConfirmaUDEquiv).
  void EquivalenciaCelda();
  // The packages of an article that asks for an equivalent unit: proposed rounded up to whole
  // packages and confirmed in the unit prompt. An error (past 32767 packages) reaches the caller.
  void EquivalenciaUnidadRedondeo();
  // Lumber-yard mode: the unit price from the amount per price unit and the measures (`Flag`:
  // the length cell was accepted), and the quantity in the price unit into column 12
  // (`LargoCambiado`: column 87 holds the length before the change). Errors reach the caller.
  void PrecioPorMedidas(bool Flag);
  void CalculaUnidadesLinea(bool LargoCambiado);

  // --- line calculation
  // The article row's calculation and pricing (FrmMvVentas_CalculoLinea*.cpp; the rules that
  // need no window are in voucher/engine/CalculoLinea.h). Every routine works on the current
  // row of MSFlexGrid2 (its Row) unless it says otherwise.

  // Recalculates the current article row (prices without and with VAT, coefficient columns,
  // the row's amounts through the totals engine) and shows the new voucher total. `Flag`: the
  // length cell of a measured line was accepted; `Editor` and `DataField`: the quantity editor
  // that a pending unit equivalence refreshes (nullptr and "" from every other caller). Errors
  // (a price cell that is not a number) reach the caller.
  void CalculaLineaArticulo(bool Flag, QLineEdit* Editor = nullptr, const QString& DataField = QString());

  // The article record (the current row of `Rs`, all columns of V_MA_ARTICULOS plus UDBASE)
  // into the current row: hidden columns, exemptions, family, units, cost, last ten sales.
  // Each step under the common error routine ("AsignaRSArtic").
  void AsignaRSArtic(ado::Recordset& Rs, const QString& CondIvaEmpresa);

  // The unit price of the current row for a list and class, with the quantity tiers the article
  // carries, and the quantity a scale label's amount gives. Does nothing while
  // RecalculandoLineas is set. `RsArticulo` may be nullptr.
  void VerPrecioEsp(vb::Currency& PrecioEsp, const QString& ListaPrecio, const QString& CodArticulo,
                    bool& ListaConIva, vb::Currency& PrecioConIva, vb::Currency& ImporteSinIva,
                    vb::Currency& PrecioCal, double& CantidadEsp, int ClasePrecio, float ClaseTramo2,
                    vb::Currency DesdeTramo2, const QString& DesdeTramo3, const QString& ClaseTramo3,
                    ado::Recordset* RsArticulo);
  // A scale label's weight or count into the quantity (TxtAux2 and column 8); 0: nothing.
  void EspecialPDV(double CantidadEsp);
  // A scale label's amount into the quantity and unit price of the current row (columns 8, 17,
  // 20, 30 and TxtAux2). `PrecioEsp` in: the amount, out: the unit price; `CantidadEsp` in: the
  // quantity VerPrecioEsp left, out: the line's.
  void ValidaPrecioEsp(vb::Currency& PrecioEsp, vb::Currency PrecioConIva, double& CantidadEsp,
                       const QString& CondicionIVACliente, vb::Currency ImporteSinIva, vb::Currency& PrecioCal);

  // The price steps of the article branch of CampoValida:
  // the line's unit, length and price unit after a new code was recalculated (70, 87, 15, 16);
  void AchicoCampoValida();
  // unit, presentation, type description and base unit of the article record (5, 63, 62, 44, 70);
  void AchicoCampoValida1(ado::Recordset& LrcsTemp, const QString& UdBase);
  // the price columns from the unit price by the voucher letter (36, 17, 20, 30);
  // `SinIncluirIVA`: the price carries no VAT; `DtF`: DataField of the edited cell
  // ("ArtImporte" the unit price); `PrecioEsp`: a scale label's amount, 0 when none;
  void AchicoCampoValida2(bool SinIncluirIVA, const QString& DtF, vb::Currency PrecioEsp,
                          const QString& CondicionIVACliente);
  // the list prices VerPrecioEsp gave, rounded in place, into 20, 81, 30 and 29.
  void AchicoCampoValida3(vb::Currency& ImporteSinIVA, vb::Currency& PrecioConIVA, bool ListaConIVA);

  // The maximum-discount check of the current row: `mensaje` empty when it passes, else the
  // refusal text. While RecalculandoLineas is set it counts the voucher's global discounts and,
  // under "PideClave_Descuentos", asks a supervisor (ClaveAutorizacion).
  void AnalizaPrecioForzado(QString& mensaje);
  // A quantity above the available stock marks the row for approval ("00" in column 93).
  void MarcaAutorizacionStock(const QString& Cantidad, double Limite);
  // Blanks the card-surcharge row "Recargo" of the other-concepts grid.
  void EliminaRecargo();
  // A supervisor approved a discount above the maximum: the check passes every line until the
  // next command of the side bar clears it.
  bool DescuentoAutorizado = false;

  // Walks every article row: re-prices it from its list when `Calcular` (class from the header
  // "ClasePr", written into `ClasePrecio`), recalculates it and re-validates it through
  // CampoValida with RecalculandoLineas set; stops at the first row that fails
  // (ErrorValidacion); then shows the voucher total. `IdLista` is not read.
  void TotalizarDetalleArticulos(bool Calcular, int& ClasePrecio, const QString& IdLista);
  // Lumber-yard mode: the linear and square metres of the article grid in LblMsj.
  void MostrarTotalML();
  // While the window lives, the header's re-totalling of the article rows
  // (cabecera::ServiciosCabecera::TotalizarDetalleArticulos) runs this window's walk.
  class CabeceraVentana;
  std::shared_ptr<CabeceraVentana> cabeceraVentana_ = InstalaCabeceraVentana(this);

  // The article pricing of the code cell and the re-pricing step of the article cells, on the
  // working values of one CampoValida call that they share with its branch.
  struct PreciosLinea {
    QString NombreCampo;          // DataField of the validated control
    QString MensajeValidacion;    // the refusal of the forced-price check
    QString CondicionIvaCliente;  // trimmed "CONDICIONIVA"
    QString ListaPrecio;          // the row's list in its key form (width 4)
    int ClasePrecio = 0;          // the header's "ClasePr"
    bool PrecioFinalProforma = false;
    vb::Currency PrecioEspecial;  // a label's amount or a special price; 0: none
    double CantidadEspecial = 0;  // a label's quantity; 0: none
    vb::Currency PrecioSinIva, PrecioConIva, PrecioCalculado;
    bool ListaConIva = false;
  };
  // The re-pricing step: prices by letter, the row's amounts, the voucher total and the
  // forced-price check. False: refused as above.
  bool RecalculaImportesLinea(PreciosLinea& p);

  // --- article cells
  // --- tasks, concepts and panels
  // The header's re-totalling when the VAT condition changes: every task row validated again
  // (RecalculandoLineas set), every concept's amount with VAT from its amount without VAT; both
  // show the voucher total.
  void TotalizarDetalleTareas();
  void TotalizarDetalleOtrosConceptos(const QString& CondIvaEmpresa, const QString& CondIvaCliente);
  // The automatic voucher being built holds pending additionals: no additional-data dialog.
  bool SonAdicionales = false;
  // The current article row's cell painted by the article's stock against its minimum in the
  // row's deposit (V_TA_DEPOSITO_MM, the seasonal pair inside its season); the minimum and
  // maximum kept in the row and the quantity in the base unit written (FrmMvVentas_Paneles.cpp).
  void ValidaStockMinMaxDeposito(ui::FlexGrid& Grilla, bool& Flag);
  // The article picture over the company name (FrmMvVentas_Imagenes.cpp): the article's
  // thumbnail ("thumbs3/<code>.bmp" in the images folder) fitted into PicLogo, or the company
  // logo in PicEmpre when it has none; read again only when the article changes.
  void MostrarImagen(const QString& Articulo);
  static void AjustaImagenProporcional(float& Ancho, float& Alto, float& AnchoCaja, float& AltoCaja, float& AnchoFinal,
                                       float& AltoFinal);
  static void ReduceProporcional(float& Lado, float& Otro, float& Reduccion);
  // The thumbnail file of the article; "" when the code could name a file outside the folder.
  QString RutaThumbnail(const QString& Articulo) const;
  QImage ImagenArticulo;  // imglogo: the article picture as loaded
  QImage ImagenEmpresa;   // ImgEmpre: the company logo as loaded
  // The article information under the grid for its current row (lblStockInfo, lblDetalle, the
  // picture), with the row's quantity in the base unit and the metres of a lumber strip line
  // (FrmMvVentas_PanelesInfo.cpp); nothing while RecorriendoGrilla.
  void MuestraMarca();
  void TxtMarca_GotFocus(QLineEdit* Caja);
  void ListBuscaTextual_KeyDown(int& KeyCode, int Shift);
  void TxtMarca_Cantidad_KeyDown(int& KeyCode, int Shift);
  void AccionMarca();
  void MostrarMarcaCodArtProv(const QString& Codigo);
  void AsignaIvaProformaEspecial(int Linea, const QString& DescripAbrev);
  void ExentoPorLey(int Linea, const QString& Procedencia, const QString& CondicionIva);
  bool verificaTalle(const QString& IdArticulo);
  // The read of verificaTalle: the size variants of an article.
  static QString ConsultaVariantesTalle(data::DB_Dll& db, const QString& IdArticulo);
  // Those of the articles (trimmed codes) that have size variants, in one read of every article
  // with a size and a "|" in its code; the read's text ("" for no article).
  static QSet<QString> LeeVariantesTalle(const QStringList& Codigos);
  static QString ConsultaVariantesTalles(const QStringList& Codigos);
  void establecerDescuento(const QString& IdArticulo);
  // The dispatch data of the last lot handled by ValidaLoteIngreso, kept between validations.
  QString LoteDespacho, LoteOrigen, LoteAduana;

  // --- counter entry: the quick entry bar, side controls, saved column widths, lines from the
  //     article lookup and creation, the last sale prices dialog
  // The quick entry bar (FrmMvVentas_EntradaRapida.cpp): the boxes' other events, and its steps:
  // the grid's last row made current at a column, a box given a column's editor properties
  // (and made CampoActual), a box validated as that cell with CargandoLineas clear, and the
  // line finished (a new empty last row, scrolled into view, the focus in an empty code box).
  void TxtAux1_KeyDown(int& KeyCode, int Shift);
  void TxtAux1_LostFocus();
  void TxtAux2_LostFocus();
  // The side controls (FrmMvVentas_ControlesLaterales.cpp): the family check of the current
  // article row (a mixed family in an order to the distribution centre sets ErrorValidacion and
  // CancelarCarga; the family's base markup into column 92), and the stock card program started
  // by CmdFicha (the installation's file name, in the program's folder).
  void ValidaFamilia();
  void CargaAnchoColumnas() override;
  void ReaplicaAnchoColumnas();
  // Their per-grid steps: the width list of a grid ("w|" per column, "0|" for a hidden one),
  // item n of a list (0 when missing or not a number), the caps of the task and other-concepts
  // columns (0: none), and a list applied to those two grids.
  static QString ListaAnchos(const ui::FlexGrid& Grilla);
  static vb::Currency AnchoDeLista(const QString& Lista, int n);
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
  // The average unit price of one article over the filtered daily sales: the sum of the absolute
  // sale values over the sum of the absolute quantities (a quantity summing to 0 raises 11).
  vb::Currency PrecioPromedioCuentayOrden(const QString& Filtro, const QString& Articulo);
  vb::Currency CantidadAReponer(const CorridaReposicion& Corrida, const QString& Articulo);
  // The lines of order-taking forms (_TomaPedidos.cpp): `Where` a condition on V_MV_FORMPEDIDOS
  // beginning with " where "; the first row's local deposit and list into the header, every
  // line with a quantity above 0 whose article's supplier is not local through the article
  // editor, its quantity in the line's unit.
  void TomaPedidos(const QString& Where);
  // The customer's voucher books pending invoicing (_CargaBonos.cpp), the loading button 5
  // outside the supplier debit-note modes: the books ticked in frmConsultaBONOS (the header's
  // account, type "   1") become the lines of the other-concepts grid, laid out afresh, each
  // with its amount before VAT (the book's total without the general VAT rate, and without the
  // surcharge too for VAT conditions 2 and 6), its credit account, its book type (column 4) and
  // number (column 5), validated as typed into the amount cell. Cancelling changes nothing.
  // The window is unlocked at the end.
  void CargaBonosPendientes();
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
  // The task lines of a stored work order (TC, IdComprobante) that no invoice took yet, offered
  // ticked in FrmTareasOT (_TareasOT.cpp): the filter of those the operator kept ticked, " and ("
  // ... ") " on their ids, for the loader's task lines (FiltroLineas::DeCondicionIds); "" when the
  // order has no such line (no dialog) or none was kept. The tasks tab is shown afterwards.
  QString TareasOTSinFacturar(QString& TC, QString& IdComprobante);
  // The task lines offered ticked in FrmTareasOT: the filter of those kept (load/TareasOT.cpp reads them).
  QString EligeTareasOT(ado::Recordset& Tareas);
  // The bottom-most article row with a blank code, else a new last row.
  int ObtieneFilaLibre();

  // --- whole-voucher validation and the save's line routines
  // (FrmMvVentas_ValidacionComprobante*.cpp, _UnificaLineas.cpp, _ImportesGrabacion.cpp,
  // _ConsumidorFinal.cpp)
  // The save command's checks: RecalculandoLineas set around DatosValidos; true lets the save go on.
  bool ValidaParaGrabar();
  // The whole voucher before saving: account, applied voucher, letter, SME credit CBU, reserved
  // points of sale, every header box, the line pass, number and letter, the merge of repeated
  // tiered rows and the negative total. False: refused (the operator was told why).
  bool DatosValidos();
  // The values DatosValidos hands to its line pass, and what the save reads after it (an order
  // below its base markup is saved blocked: Comprobante.BloqueadoPorMarkup).
  struct EstadoValidacionComprobante {
    QString CondicionIvaCliente;
    bool ImprimeOrigenLote = false;
    bool CantidadDistintaOrigen = false;  // a line's quantity differs from its source line's
    vb::Currency MarkUpReal;              // the real markup of the row last checked
    int FilaRechazada = 0;                // the article row the check refused (0: none)
    // The voucher's articles that have size variants, read at once by the check (trimmed codes;
    // nothing outside the check or when that read failed: each line then reads its own).
    std::optional<QSet<QString>> ConVariantesTalle;
    // The plain reads the last check made (ado::LearntReads), read ahead by the next one.
    QStringList LecturasAnteriores;
    // An article cell the line pass checks without writing the cell editor: the text the editor
    // would hold (cut to its length) with the column's field and lookup table. Set for one
    // check of txtEdit2 at a time; null: the check reads the editor. Once anything writes the
    // editor itself during that check, the editor is read again (CeldaEscrita). The article
    // rule's write of the resolved code into the editor is kept in the cell instead (`Escrita`:
    // the editor, written, takes `Texto` with the column's properties), until anything else
    // writes or enters the editor.
    struct CeldaSinEditor {
      int Columna = -1;
      QString Texto, DataField, Tag;
      int Largo = 0;  // the editor's length for the column (0: none)
      bool Escrita = false;
    };
    CeldaSinEditor* Celda = nullptr;
    // The line pass runs: entering a cell of the article grid leaves the editor as it is, and
    // what it would have written is kept (EditorPendiente) for the end of the pass.
    bool RecorridoSinEditor = false;
    struct EstadoEditor {
      int Columna = -1;    // -1: nothing pending
      QString Texto;
      bool AlEntrar = false;  // as entering the cell writes it (text, then the column's properties)
    } EditorPendiente;
  } Validacion;
  // The text of the article cell editor as the check sees it: the cell under check without the
  // editor, else txtEdit2's own.
  QString TextoEditorArticulos() const;
  // The check writes txtEdit2 itself: the editor first takes the cell under check as the check
  // saw it, and from here on it is read and written as usual.
  void CeldaEscrita();
  // The check writes `texto` into the article cell editor: kept in the cell checked without the
  // editor when there is one (the code column's), else written to the editor.
  void EscribeEditorArticulos(QLineEdit& caja, const QString& texto);
  // The end of the line pass: txtEdit2 takes what the pass last left pending for it.
  void EscribeEditorPendiente();
  // The line pass of DatosValidos; false when it ended DatosValidos (more than three VAT rates).
  bool ValidaLineasComprobante();
  // Lot origins of the current article row as other-concept rows (no duplicate text).
  void AgregaOrigenLote();
  // The markup check of the current article row; true when the line is below its base and the
  // voucher is refused (by the check, or by the row already: `FilaRechazada`): the pass ends.
  bool ControlMarkUpLinea(bool FilaRechazada = false);

  // Lumber-yard mode: the edited row takes the unit data of the first other row of the code.
  void UnificaLineaRepetida(const QString& Articulo, std::int16_t Fila);
  // Before saving: the rows of an article priced by quantity tiers merged into one with the
  // summed quantity (only rows alike in unit, deposit, list, discount and price, without lots or
  // series), then priced and totalled again.
  void ConsolidarArticulos_MSFG(ui::FlexGrid& Grilla);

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
  QString MonedaOrigen;  // the currency the amounts of the last loaded source are expressed in
  // Every "<PERIODO>" of the text (in any case) as the date's month and four-digit year ("3/2024").
  static QString ColocaPeriodo(const QString& Texto, const QString& Fecha);
  // The failure of an automatic voucher, written to the program's error log and kept for the
  // caller (empty while none).
  QString ErrorAutoCpte;
  // The stored order into the window for editing and its guard: refused (ErrorValidacion set and
  // the reason in `Mensaje`) when it is in preparation or an invoice, delivery note, ticket or
  // proforma applies it (FrmMvVentas_ModificacionPedidos.cpp).
  void ModificacionPedidos(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                           const QString& IdComplemento, ado::Recordset& RsCabecera, std::int16_t& IdRepartoRM,
                           QString& Mensaje);
  // Diagnostic lines about the voucher on screen, appended to CtCptes.xls (tab-separated) and
  // EVENTVSC.LOG (print zones of 14) in the workstation's data folder, Windows-1252; a file that
  // cannot be written leaves no line and no message (FrmMvVentas_ControlCptes.cpp).
  void ControlCptes(const QString& Mensaje);
  void RegistraEventosVsC(const QString& Mensaje);
  // The vouchers the caller names at start (FrmMvVentas_CpteLlamador.cpp): the caller's stored
  // voucher as the first one on screen, the applied voucher CPTE_AP, the trip id @VIAJE and the
  // financial-discount credit note; and the automatic supplier-debit run, one saved debit note
  // per listed credit note (false: the load step ends).
  void CpteLlamadorInicio();
  bool DebitosProveedoresInicio();
  void CpteAplicadoInicio();
  void ViajeInicio();
  // The prepared quantities and the finished preparations' lots and series of the caller's order.
  void CantidadesAFacturar(const QString& TC, const QString& IdComprobante);
  void LotesYSeriesPreparados(const QString& TC, const QString& IdComprobante);
  QString DebitosPendientes;  // (the note being processed: TcCpteActual, IdCpteActual)

  // ======================================================================= the save
  // The save itself is the engine below the window (voucher/save/MotorGrabacion.h). The window
  // fills the voucher's value once when a save starts (DatosParaGrabar), the engine runs on it,
  // and what the engine wrote into header fields comes back into the boxes after it
  // (TomaResultadoGrabacion); GrabacionDeVentana (FrmMvVentas_Grabacion.cpp) does the three.
  // The routines below keep their names on the window and fill and call.
  DatosComprobante DatosParaGrabar() override;
  void TomaResultadoGrabacion(const DatosComprobante& datos);
  void ActualizarDatos() override;
  bool ClaveAutorizacion(const QString& TC, const QString& SucNroLetra) override;
  void BotonCargaCpte(int boton) override;
  bool FiltroCptesVencidos();
  bool BloqueaNotaPedido(bool MuestraMensaje, QString& Observaciones);
  // What the save writes back to the sources and rows the voucher was made from, read from the
  // other-concepts grid, lblTC and the header (FrmMvVentas_EscrituraOrigenes.cpp): the sentences
  // go into the save's list or script, and those that must find their rows still pending into
  // Grabacion.Exigidas.
  void AplicaComprobantesOrigen(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra);
  QString ScriptMutualesFacturadas(const QString& SucNroLetra);
  void GeneraAsientoMutuales(QStringList& ListaDeSentencias);
  QString ScriptBonosNC(const QString& SucNroLetra);
  QString ScriptTareasFacturadas(const QString& SucNroLetra);
  QString ScriptAplicacionOT(const QString& SucNroLetra);

  // The source's text for the advance invoice applied to the voucher (the observation row).
  QString ReferenciaAnticipo;
  // The window invoices the work orders of an automatic run (with AutoFacturaAdicionales of the
  // header state, its rows carry references instead of bonus numbers).
  bool AutoFacturaAgregaOT = false;
  // The voucher is a credit note whose lines are received bonus vouchers (set by the bonus-book
  // loader): the save stamps the bonus details with it.
  bool BonosCargados = false;
  // The complement of the applied voucher, kept when a transport delivery note is loaded from
  // a delivery note; emptied after each save.
  QString AP_IdComplemento;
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
  // Function keys reach Form_KeyDown only while the window is unlocked.
  bool KeyPreview = true;
  // The window's one-row cursor on its voucher table (Inicio.RsCpte on Inicio.TablaCpte) opened
  // again: "SELECT TOP 1 * FROM " + the table, forward-only and read-only; a failure goes to the
  // common error dialog ("Abrir Recordser"), whose Retry opens it again. No table: nothing opened.
  void AbrirRecordset(const QString& tabla);

  // --- checks before the totals, delivery data, dollar-rate check, exchange rate
  // (FrmMvVentas_GrabarChequeos.cpp, FrmMvVentas_GrabarReparto.cpp)
  void GrabarDiasCondicion(CorridaGrabar& corrida);     // phase 1 (after the first mark)
  void GrabarReinicios();                               // phase 4
  void GrabarSistemaMiPyme();                           // phase 5
  PasoGrabar GrabarRecomendadoPor();                    // phase 6: Sigue or Sale
  PasoGrabar GrabarDatosReparto();                      // phase 7: Sigue or Sale
  bool HayArticulos();
  void GrabarIdentificadores(CorridaGrabar& corrida);   // phase 8
  bool VerificaCotizacionARCA();                        // phase 9
  void GrabarMoneda();                                  // phase 10
  void GrabarMediosPagoModo(CorridaGrabar& corrida);    // phase 11
  void GrabarFinalizaPedido(CorridaGrabar& corrida);    // phase 13
  void CaptionComando();                                // phase 14 and every command's entry
  vb::Currency CotizacionComprobante(const QString& moneda, const QString& fecha);

  // --- the electronic step of the save and what it reads of the window
  //     (FrmMvVentas_PasoElectronico.cpp)
  // The export data of an electronic export invoice, asked of the operator before the save's
  // transaction opens and kept for its authorisation; false (the operator told) when not given.
  bool PideDatosExportacion();
  ModFacturacionElectronica::DatosExportacionFE DatosExportacionCpte;  // what it was given last
  // The electronic authorisation of the voucher inside the save's open transaction: the
  // statements that store it in SqleFC, or none with the reason in mensaje (ErrorValidacion set;
  // the progress window left open with it). A voucher that is not electronic gives neither.
  void PreparaFCElectronica(QString& SqleFC, QString& mensaje);
  // The voucher authorised by the last call, committed with its CAE: the record of what was asked
  // of the authority for it is no longer pending.
  void AutorizacionGrabada();
  // Whether a request for the authorisation of that number (point of sale, number and letter) is
  // on record at this workstation, with the operator's text.
  bool PedidoFEPendiente(const QString& SucNroLetra, QString& aviso);
  // The tax authority's status label, as the last check or call left it.
  void MuestraEstadoARCA();
  struct AutorizadoFE {
    QString servicio;  // empty: none
    int tipoAFIP = 0, puntoVenta = 0;
    std::int32_t numero = 0;
  } UltimoAutorizadoFE;
  ModFacturacionElectronica::EntradaPasoFE EntradaPasoElectronico();
  // The tax authority's unit-of-measure code of a unit id ("7" when its description matches none).
  QString UnidadMedidaAFIP(const QString& idUnidad);
  // The stored date of a voucher as "yyyymmdd"; empty when there is no such voucher.
  QString ObtieneFechaComprobanteYYYYMMDD(const QString& tc, const QString& sucursal, const QString& numero,
                                          const QString& letra);

  // --- totals and payment checks, the save loop's head, the closing phase, the final line
  // checks and the final-price conversion (FrmMvVentas_GrabarTotales.cpp)
  PasoGrabar GrabarTotales(CorridaGrabar& corrida);     // phase 15: Sigue or Cierre
  // Run before every save attempt: attempt limit (Cierre), final-consumer limit and final line
  // checks (Sale), else Sigue.
  PasoGrabar CabezaBucleGrabar(CorridaGrabar& corrida);
  // The closing phase, down to the end step or the hidden window.
  void CierreGrabar();
  // The voucher's total as the save's totals compute it, without the dialog: payments kept from a
  // failed save are for the total it had then.
  vb::Currency TotalParaPagos();
  void DatosValidos2(bool& ok);
  void ConviertePreciosFinales(bool antesDeGrabar);

  // --- what one save attempt means, the companion voucher, the number assignment, the points of
  // sale, the renumbering for the electronic service and the stored header's reload
  // (FrmMvVentas_GrabarNumeracion.cpp, FrmMvVentas_Numeracion.cpp)
  // After every save step: Reintenta (renumbered), Cierre (refused), Posterior (saved; the
  // companion voucher next when the type makes one).
  PasoGrabar TrasGrabacion(CorridaGrabar& corrida);
  // The book's turn of a save step, once the window has met a number another workstation took
  // (NumeracionDisputada): taken once the save read its reference rows, the number checked under
  // it and, when it proved taken meanwhile, a new one assigned (NumeroReasignado: its point of
  // sale, a blank, the number and the letter, told as a renumbering is); given back at the save's
  // commit or rollback. nullptr: the step saves without it.
  std::unique_ptr<guardas::TurnoNumeracion> TurnoDeNumeracion();
  bool NumeracionDisputada = false;
  QString NumeroReasignado;
  // The companion voucher: Reintenta (its number collided), Cierre (refused: it stays on screen,
  // the first voucher is saved) or Posterior.
  PasoGrabar Complementario(CorridaGrabar& corrida);
  // Its two halves around the save step: the operator's consent and the companion built in the
  // window from the voucher saved as `IdComprobante` (false: none is made); what its save meant.
  bool PreparaComplementario(const QString& IdComprobante);
  PasoGrabar TrasComplementario();
  // The point of sale of an electronic voucher into SUCURSAL and Inicio.PuntoVentaCpte; the one
  // the operator chose (PuntoVentaElegido) wins (FrmMvVentas_Numeracion.cpp, with
  // AsignarNumeroComprobante).
  void SucursalEFC();
  QString PuntoVentaFE;  // the electronic point of sale SucursalEFC found
  // A stored voucher without electronic authorisation holds the key the electronic service
  // proposes: the operator may have it moved to another point of sale (FrmRenumera).
  void RenumeraPorElectronica(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra);
  // The stored annulled voucher of the key deleted with everything its save wrote, its cash
  // receipts' entries and application rows, the sources it was made from reopened (read from its
  // own header and application rows), in one transaction script; a voucher the tax authority
  // authorised is refused. False (the operator told why) when nothing was deleted
  // (FrmMvVentas_AnulacionCompleta.cpp).
  bool AnulacionCompleta(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra);
  // After the tax authority refused the voucher's number: the electronic books brought in step
  // with the authority, the book's next number in the header and, for an electronic invoice whose
  // new number a stored voucher holds, the offer to move that voucher (FrmMvVentas_EntregaMostrador.cpp).
  void CorrigeDuplicado();
  // The stock rows of what the customer took away at the counter (the article grid's "Entregado"
  // column) of a sale kept for the delivery run, collected into the save's list under the
  // voucher's next free complement and marked 'TTE'; false when the stock writer failed
  // (FrmMvVentas_EntregaMostrador.cpp).
  bool ActualizaEntregaMostrador(QStringList& ListaDeSentencias);
  // The stored voucher of the header cursor (RsCabeceraCpte) shown again: header and lines.
  void AsignarDatos();

  // --- after the save: printing, e-mail, sending, the next voucher (FrmMvVentas_GrabarPosterior.cpp)
  // Sale in the automatic-vouchers mode (window hidden), else Cierre.
  PasoGrabar PosteriorGrabar(CorridaGrabar& corrida);
  // The committed voucher's print, run by the save at its common end (an order's sending to the
  // central server is a step after the commit, PasosTrasGrabacion).
  void ImpresionTrasGrabacion();
  // The saved voucher (13-character key) and, when the totals dialog asked for it, the receipt
  // of its collection (point of sale, number, letter); every error ignored. The status line
  // ends empty.
  void ImprimirCpte(const QString& SucNroLetra, const QString& AstSuc, const QString& AstNro,
                    const QString& AstLetra);
  // An order of the orders-for-the-distribution-centre mode sent to the central server, with
  // the notice of the outcome.
  void verificarEnvioRemoto(const QString& TC, const QString& IdComprobante);
  // The saved voucher's mail handed to the sending window (templates of the automatic run).
  void VerificaMail();
  // The status line lblDetalle: its colour toggles white/yellow at each call (it blinks while a
  // long step calls it); a non-empty text becomes its caption.
  void MuestraMensaje(const QString& Cual);

  // ======================================================================= bar events
  void TbarImp_ButtonClick(ui::Button& Button);
  void TbrCargaCpte_ButtonClick(ui::Button& Button);
  void TBPedidos_ButtonClick(ui::Button& Button);
  void TBarTipoConsulta_ButtonMenuClick(ui::ButtonMenu& ButtonMenu);
  void UtilTql1_click(QString& Tag);
  void BusquedaCodigo1_LostFocus();
  void BusquedaCodigo2_LostFocus();
  void BusquedaCodigo1_CodigoSeleccionado();

  // ======================================================================= loading from pending vouchers
  // One press of the loading toolbar runs one load, a routine per phase
  // (cargas/FrmMvVentas_CargaPendientes*.cpp): lock, kind and conditions, the customer's
  // condition, the transport restriction and the voucher query, the choice made plain (with the
  // progress certificate), then acceptance, copy, completion and closing, and the end of the
  // load: unlock and autosave. Every way out
  // leaves the window unlocked.
  enum class SalidaCondiciones {
    Consulta,    // on to the transport restriction and the voucher query
    Aceptacion,  // straight to acceptance (the pending-order continuation)
    Cierre,      // straight to the closing steps (the preselected supplier voucher)
    Fin,         // the load is over, the window unlocked (a selection of its own, a refusal)
  };
  void CargaPendientes(int boton);
  void CargaBloqueo(CargaPendiente& carga);
  SalidaCondiciones CargaCondiciones(CargaPendiente& carga);
  SalidaCondiciones CondicionesPresupuestos(CargaPendiente& carga);
  SalidaCondiciones CondicionesOrdenesTrabajo(CargaPendiente& carga);
  SalidaCondiciones CondicionesRemitos(CargaPendiente& carga);
  SalidaCondiciones CondicionesPedidos(CargaPendiente& carga);
  SalidaCondiciones CondicionesNotasCreditoProveedor(CargaPendiente& carga);
  // False: refused in the transport start mode (told, unlocked).
  bool CargaConsulta(CargaPendiente& carga);
  // 7 to 10: acceptance of the chosen source (cargas/FrmMvVentas_CargaAceptacion*.cpp), its copy
  // into the grids and header (cargas/FrmMvVentas_CargaCopia*.cpp), the completion of the loaded
  // voucher (cargas/FrmMvVentas_CargaCompletar*.cpp) and the closing steps of the load
  // (cargas/FrmMvVentas_CargaCierre*.cpp).
  AceptacionOrigen CargaAceptacion(CargaPendiente& carga);
  void CargaCopia(CargaPendiente& carga);
  void CargaCompletar(CargaPendiente& carga);
  void CargaCierre(CargaPendiente& carga);
  // ---- routines of the acceptance and the editing locks (add here)
  // (The acceptance's reading and its kinds' rules are voucher/load's: MotorCarga.)
  // ---- special loaders: received bonus books, mutual-aid items, advance invoices
  // The window as one for credit notes of received bonus coupons (start word "NCBONOS"): type
  // NC, the consumer-final account, one other-concepts line per ticked reception date and credit
  // account (cargas/FrmMvVentas_CargaBonosRecibidos.cpp). The closing phase of the save runs it
  // again for the next credit note.
  void CargarBonosRecepcionados();
  // The customer's mutual-aid items not yet invoiced, ticked in a list, as other-concepts lines
  // marked "Mutual" (cargas/FrmMvVentas_CargaMutuales.cpp); an item already on the voucher is
  // not added again.
  void CargarMutuales();
  // The customer's unapplied advance invoices: a notice, the choice of one in the voucher lookup,
  // its number into Entrega.IdFCAnticipoAplicada and its amount before VAT into
  // Comprobante.ImporteFCAnticipo (cargas/FrmMvVentas_Anticipos.cpp). Only for an invoice "FC"
  // that is not itself an advance invoice.
  void ConsultaFCAnticipos(QString& Cuenta);
  // The copy of an accepted transport delivery note pending delivery into the grids laid out
  // again, its complement kept as the applied one (the acceptance's window part).
  void CopiaEntregaPendiente(CargaPendiente& carga);
  // ---- routines of the copy (add here)
  // (An order's article lines after its copy are voucher/load's: MotorCarga.)
  // A loaded article row's amounts worked out again for the quantity and price it now has, as
  // typing them does (the row becomes the current one, on its code column;
  // cargas/FrmMvVentas_CargaCopiaPedido.cpp).
  void TotalizaFilaCargada(int fila);
  // The stock rows of a delivery note (TC, SucNroLetra, IdComplemento) as article lines of
  // MSFlexGrid2, at most one printed page of the voucher being entered (TA_CONFIG_IMP_CPTE of
  // CpteDestino and LetraDestino); the rows beyond it are told to the operator and stay to be
  // carried by a later voucher. LrcsCpte, when given, receives the note's header open on its
  // first row; IdRepartoRM its IdReparto (cargas/FrmMvVentas_CargaCopiaEntrega.cpp).
  void AsignarDatosComprobantePendientesENtrega(QString& TC, QString& SucNroLetra, QString& IdComplemento,
                                                ui::FlexGrid& MSFlexGrid2, ado::Recordset* LrcsCpte,
                                                std::int16_t& IdRepartoRM, QString& CpteDestino, QString& LetraDestino);
  // ---- routines of the completion, the price review and the closing (add here)
  // The price review of loaded lines (voucher/load's: MotorCarga, CargaCompletar.cpp; the window's
  // commands in cargas/FrmMvVentas_CargaCompletar.cpp). RevisaPreciosOrigen is the review after a
  // loaded source of type `TC` (also the one after a consolidated selection of delivery notes,
  // with "RM"), with its guards; AnalizaCambiosDePrecios is the review the customer-specific
  // order invoicing runs after it loaded an order (sales lists).
  void RevisaPreciosOrigen(const QString& TC);
  void AnalizaCambiosDePrecios();
  // The voucher's totals computed without the totals window and the total shown in LblTotal
  // (cargas/FrmMvVentas_CargaCierre.cpp; the closing steps are voucher/load's, MotorCarga).
  void TotalizaSinDialogo();
  // The amount before VAT of the other-concept grid's current row validated as if typed into
  // its cell: the row's amount with VAT and the voucher's totals follow.
  void ValidaImporteOtroConcepto(const QString& importe);
  // ---- checks of applied invoices, orders, deliveries and delivery notes (add here)
  // Deliveries and delivery notes (cargas/FrmMvVentas_ChequeosOrigen.cpp). None handles a
  // database error: it reaches the caller's handler.
  // The delivery note named by the applied-voucher boxes belongs to the delivery module (its
  // stored IdReparto is -1 or -2).
  bool RepartoPorRemito();
  // The delivery note AP_SucNroLetra holds the article `Campo`; otherwise false with `mensaje`
  // and ErrorValidacion set. LrcsRemitos is left open on the note's lines of the article.
  bool ValidaArticulosRemito(const QString& Campo, const QString& AP_SucNroLetra, QString& mensaje,
                             ado::Recordset& LrcsRemitos);
  // The delivery typed (`Campo`) is a stored, not annulled delivery "VJ"; IdReparto takes its
  // id (0 for one named by its 13-character key). An empty reference passes and changes nothing.
  bool ValidaReparto(const QString& Campo, QString& mensaje, bool& lHayError, std::int16_t& IdReparto);
  // What of the article the voucher still has to deliver: its first line's quantity less the
  // first stock row's, never below 0.
  double CantRepartoPend(const QString& TC, const QString& SucNroLetra, const QString& IdArticulo);
  // Several pending sources in one voucher (cargas/FrmMvVentas_CargaConsolidada*.cpp): the
  // operator ticks pending sources of type `TcOrigen` ("PR", "OT", "RM") of the customer that
  // match `Filtro`; the grids are laid out afresh and receive every chosen source, the sources
  // are listed in the other-concepts grid for the save (column 4 `TcOrigen` + "S") and the
  // header takes the first one's data.
  void SeleccionaPendientes(const QString& Filtro, const QString& TcOrigen);
  // What SeleccionaPendientes does with the sources chosen (`valores`, keys in the lookup's
  // order; none: only the save button enabled). The load is voucher/load's (MotorCarga,
  // CargaConsolidada.cpp).
  void CargaPendientesElegidos(const QStringList& valores, const QString& TcOrigen);
  // The query of today's open, unprepared orders of the business unit that ask for the article
  // of the current article row (columns id, IDCOMPROBANTE, Cantidad).
  QString SentenciaSQL1();
  // Applied invoices and orders (cargas/FrmMvVentas_ChequeosOrigenFactura.cpp).
  // The invoice a note applies to: missing, annulled or another customer's sets ErrorValidacion
  // with `mensaje`. Unless `SoloChequeo` it also shows its type in lblTC, takes its discount and,
  // when accepted outside the whole-voucher check, copies its lines into the grids. `rs` is
  // opened on the invoice and closed.
  void ValidacionesFactura(QString& mensaje, const QString& Sucursal, const QString& Numero, const QString& Letra,
                           ado::Recordset& rs, bool SoloChequeo);
  // The order being invoiced holds the article, or the operator accepts it all the same. `rs` is
  // left open on the order's lines of the article.
  bool ValidaArticuloPedido(const QString& Articulo, const QString& Sucursal, const QString& Numero,
                            const QString& Letra, ado::Recordset& rs);
  // The stored order whose number was typed, loaded again; view-only when other vouchers are
  // applied to it (listed in `mensaje`).
  void ValidacionesNotasPedidos(QString& mensaje);
  void CargaFin();
  // The operator's Yes to a consolidated-selection question made of `lineas`.
  bool PreguntaConsolidado(const QStringList& lineas);
  // ---- The order invoicing of two client firms, and the automatic invoice's pending work
  // (cargas/FrmMvVentas_FacturacionPedidos.cpp, _AutoFacturaAdicionales.cpp). The closing steps
  // of a load call the firms' analyses; each run is voucher/load's (MotorCarga::Kelto_...,
  // MotorCarga::Morvel_..., load/FacturacionPedidos.cpp): it loads the order again for an
  // electronic invoice and a proforma (CargaPedidoFirma, the window's answer) and saves them with
  // the save command, Entrega.GrabacionPorPedido set while it runs and cleared on every way out.
  void Kelto_AnalizaComprobante(const QString& CpteForzado);
  void Morvel_AnalizaComprobante(const QString& CpteForzado);
  // The order (Tipo, Clave) into the grids for voucher type `Destino` (chosen in the type box,
  // which is locked), the new voucher applied to it again.
  void CargaPedidoFirma(const QString& Tipo, const QString& Clave, const QString& Destino);
  // The customer's pending additional tasks (with Cabecera.AutoFacturaAdicionales) and open work
  // orders (with AutoFacturaAgregaOT) as other-concept lines, each source once.
  void VerAutoFacturaAdicionales();
  // The work orders' estimated start range and a fixed description of their lines: set by a
  // caller before the loader runs (the program sets none).
  QString OtFhIDesde, OtFhIHasta, ConceptoFijo;

  // A load is running; a press meanwhile is the pending-order continuation's (run when the load
  // has ended) or does nothing.
  bool CargaEnCurso = false;
  int BotonCargaDiferido = 0;

  // ======================================================================= menu commands
  void mnuGrabar_Click();
  void MnuComprobante1_Click(int Index);
  void mnu_CbzaCtaCte_Click();
  void MnuEgresosCaja_Click();
  void MnuTransParciales_Click();
  void MnuComprobante6_Click();
  void MnuImportar2_Click();
  void MnuImportar_Click();
  void MnuInsertar_Click();
  void MnuInsertarBorrador_Click();
  void Mnu_LeerBalanza_Click();
  void Mnu_ConfigBalanza_Click();
  void MnuRelacionadosVenta_Click();
  void MnuQR_Click();
  void mnuGrabarAnchocol_Click();
  void MnuDatosZona_Click();
  void Mnu_mododetrabajo_Click();
  void Mnu_CambiarUnidadNegocio_Click();
  void Mnu_CambiarUsuarios_Click();
  void mnuFhOperativa_Click();
  void mnuCierreZ_Click();
  void MnuSalir_Click();
  void MnuBuscarClientes_Click();
  void MnuClienteAfip_Click();
  void MnuDetalleDeuda_Click();
  void MnuUltimosPrecios_Click();
  void MnuFichaStock_Click();
  void mnumaestroart_Click();
  void Mnu_UltimosEmitidos_Click();
  void Mnu_VerificarNumeracioneFC_Click();
  void mnuFiltros_Click();
  void MnuOrdenesdeTrabajo_Click();
  void MnuOperRemitosPendientes_Click();
  void MnuOperRemitosPendientesContado_Click();
  void MnuNotasdePedido_Click();
  void MnuPresupuestos_Click();
  void MnuBonos_Click();
  void MnuMutuales_Click();
  void MnuProforma_Click();
  void MnuDuplicarFactura_Click();
  void mnuFacturasTr_Click();
  // True only while "Remitos Pendientes CONTADO" presses the delivery-note button: the selection
  // then takes only notes whose fecha equals their fechaestfin.
  bool SoloRemitosContado = false;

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
  // Shows a status text in LblMsj and the caption, and lets pending events run once.
  void MuestraEstadoCarga(const QString& Texto);
  // The final caption by start mode.
  void TituloSegunModo();
  // Whether the running executable is one of the automatic-invoicing builds.
  static bool EsFacturacionAutomatica();
  static bool EsFacturacionAutomatica(const QString& NombreEjecutable);
  // An entry of CmbTC: the caption, 30 blanks and the code.
  static QString EntradaTC(const QString& Caption, const QString& Codigo);
  void AgregaTC(const QString& Caption, const QString& Codigo);
  // The user's row of TA_Usuarios made rights and defaults.
  void DatosUsuario();
  // The start-parameter routine (five checks) and its electronic-invoice mode.
  void VerificarParametroAdicional();
  void ModosInicio();                // the start modes, the caller's items, the voucher table
  void ServidorTPVInicio();          // the point-of-sale server step
  void AutoCptesInicio();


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

 private:
  // What only the window's own files call, by concern in the order of the public part above.

  // ======================================================================= state
  // The voucher's state (Comprobante, Inicio, Cabecera, Entrega, Comando, Grabacion) and the line
  // grids' models are VentanaComprobante's (voucher/form/VentanaComprobante.h).
  ado::Recordset RsUltimosPrecios;  // last ten sales of the current article to the account
  ado::Recordset RsBusqueda;        // shared by the lookup command and the brand panel

  // ======================================================================= header validation
  // The field validation dispatcher, the customer's data into the header and the header checks
  // (FrmMvVentas_Validacion*.cpp, FrmMvVentas_Cliente*.cpp).
  // The header checks' state is Cabecera (VentanaComprobante); the per-voucher initialisation
  // resets it.
  QString DepositoAnterior;  // kept across vouchers
  // The second header validator and the related codes' descriptions.
  void CampoValida2(QLineEdit* Texto, const QString& CondicionIvaCliente);
  void VerRelacion();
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
  FinRama RamaCodigos(LlamadaValidacion& v);
  FinRama RamaAplicacion(LlamadaValidacion& v);
  FinRama AplicaCondicionVenta(LlamadaValidacion& v);
  FinRama ValidaCodigoCampo(LlamadaValidacion& v);
  // The move to the next field of the header (FrmMvVentas_PendienteCliente.cpp).
  void AvanzaCampo(QWidget* desde);
  // --- voucher date, key, business unit and currency
  // The branches of the postal code, delivery, due date, voucher date, point of sale, number and
  // letter (FrmMvVentas_ValidacionFechaNumero.cpp).
  static bool EsRamaFechaNumero(const QString& campo);
  FinRama RamaFechaNumero(LlamadaValidacion& v);
  FinRama RamaFecha(LlamadaValidacion& v);
  FinRama RamaSucursal(LlamadaValidacion& v);
  FinRama RamaNumero(LlamadaValidacion& v);
  FinRama RamaLetra(LlamadaValidacion& v);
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
  // Whether the current cell of the grid may be edited now (the edit-lock table).
  bool CeldaEditable(ui::FlexGrid* Grilla);
  // Hides the code-search lists over the header fields and over the cell editors.
  void CierraBusquedaCodigo();
  // The next row (a new one at the end, within the line limit) and the previous row of the call's
  // grid; false: the whole EditKeyCode call ends there.
  bool SiguienteFila(ui::FlexGrid* Grilla, QLineEdit* Editor, int KeyCode);
  void FilaAnterior(ui::FlexGrid* Grilla, QLineEdit* Editor);
  // The first column after the code, deposit and list columns of the current article row.
  int ColumnaTrasLista();
  // The current column of the article grid to a visible one (right first, then left).
  void SiguienteColumnaVisible();
  bool ValidacionEnCurso();
  // The window's arithmetic evaluator of quantity and amount cells, made on first use.
  common::cFormulas& Formulas();
  // The line cells' part of the lookup command (F5): true when the control in CampoActual is a
  // line control and the lookup ran (whatever it chose).
  bool ConsultarLineas(QLineEdit* Control);
  // --- units and measures
  // (FrmMvVentas_Unidades.cpp, FrmMvVentas_Medidas.cpp; the rules that need no window are in
  // voucher/engine/UnidadesMedida.h). Each works on the current row of MSFlexGrid2.
  // The box's field `Index` (0 bundles, 1 quantity) into the line; the quantity is validated
  // as the quantity cell and the entry goes on as after Enter in that cell.
  void campovalida3(int& Index);
  // The smallest whole number not below the value (16 bits; error 6 past the range).
  std::int16_t redondearEntero(const double& valor);
  // The three unit re-expressions of CalculaLineaArticulo: a pending equivalent quantity made
  // the row's quantity, the amounts in another unit, the amounts back in the base unit.
  void AplicaEquivalenciaPendiente(QLineEdit* Editor, const QString& DataField);
  void ExpresaEnOtraUnidad();
  void VuelveAUnidadBase();
  // The field checks of the line's unit, equivalent unit, price unit and deposit cells
  // ("IdUnidad", "IdUnidadEquiv", "UD_PR", "IdDepositoArt") and of its own price list
  // ("IdListaPrecioArticulo": the row priced again in that list).
  static bool EsCampoUnidad(const QString& Campo);
  FinRama RamaUnidades(LlamadaValidacion& v);
  FinRama RamaListaLinea(LlamadaValidacion& v);
  // --- line calculation
  // The row completion after a measured or base-unit recalculation: rate, rounded unit price,
  // prices without and with VAT, the row's amounts and the voucher total.
  void CompletaLineaArticulo();
  // The voucher total into the status bar and LblTotal; `Reducida`: without the header's
  // condition, letter and perceptions, and into the status bar only.
  void RefrescaTotalComprobante(bool Reducida = false);
  // The tier searches of a label amount: by weight (best fit, ties to the lower tier) and by
  // units (first fit). `TramoUsado` receives the tier found, 0 when none.
  double ObtenerKilosYTramo(double Importe, double Precio1, double Hasta1, double Precio2, double Hasta2,
                            double Precio3, double Hasta3, double Precio4, int& TramoUsado, int DecimalesCantidad,
                            int DecimalesImporte, double Tolerancia);
  int ObtenerUnidadesYTramo4(double Importe, double Precio1, int Hasta1, double Precio2, int Hasta2, double Precio3,
                             int Hasta3, double Precio4, int& TramoUsado, double Tolerancia);
  static std::shared_ptr<CabeceraVentana> InstalaCabeceraVentana(FrmMvVentas* ventana);
  // Prices a just-accepted article code (never while RecalculandoLineas is set): list and
  // tiered prices, a label's amount through ValidaPrecioEsp and the re-pricing step. False:
  // the forced-price check refused (ErrorValidacion set, the text in p.MensajeValidacion).
  bool PrecioArticuloLinea(PreciosLinea& p, ado::Recordset* Articulo);
  // --- article cells
  // The branches of CampoValida for the cells of the article grid (FrmMvVentas_ValidacionArticulo*.cpp):
  // the article code, the quantity, the unit price, the measures, taxes and discount; and the
  // rules of an article line they run (exemptions, blocked and repeated articles, sizes, lots,
  // the cigarette tax, the customer's earlier discount).
  // Whether the field name is one of the article cells' branches.
  static bool EsCampoArticulo(const QString& Campo);
  FinRama RamaCeldaArticulo(LlamadaValidacion& v);  // chooses one of the four below
  FinRama RamaArticulo(LlamadaValidacion& v);    // "IDARTICULO"
  FinRama RamaCantidad(LlamadaValidacion& v);    // "CANTIDAD"
  // The quantity's steps; RamaCantidad shows the total again after a refusal.
  FinRama PasosCantidad(LlamadaValidacion& v);
  // How the confirm key read the quantity typed into the article editor, while its validation
  // runs: anything but Valida is refused by the quantity branch, which then takes it back.
  common::cFormulas::Lectura LecturaCantidad = common::cFormulas::Lectura::Valida;
  FinRama RamaArtImporte(LlamadaValidacion& v);  // "ARTIMPORTE"
  FinRama RamaNumericas(LlamadaValidacion& v);   // "PorcDtoArticulo", "Importe_Ud", "Impuestos", "ITC", "LARGO", "Espesor", "Ancho"
  // --- tasks, concepts and panels
  // The branches of CampoValida for the task cells ("IDTAREA", "HORASESTIMADAS", "VALORHORA";
  // FrmMvVentas_Tareas.cpp) and the other-concept cells ("OCDESCRIPCION", "OCIMPORTESINIVA",
  // "OCIMPORTE"; FrmMvVentas_Conceptos.cpp).
  static bool EsCampoTareaConcepto(const QString& Campo);
  FinRama RamaCeldaTareaConcepto(LlamadaValidacion& v);  // chooses one of the six below
  FinRama RamaTarea(LlamadaValidacion& v);
  FinRama RamaHoras(LlamadaValidacion& v);
  FinRama RamaValorHora(LlamadaValidacion& v);
  FinRama RamaConceptoDetalle(LlamadaValidacion& v);
  FinRama RamaConceptoSinIva(LlamadaValidacion& v);
  FinRama RamaConceptoImporte(LlamadaValidacion& v);
  // Minutes of an hours text: "1:30" and "1.5" give 90, a text without digits 0.
  static int MinutosDeHoras(const QString& Texto);
  // The task's hourly value for the header's price class (CLASEPR "0" its cost, "1" to "8"
  // ValorHora to ValorHora8, anything else ValorHora); an unreadable field keeps the value before.
  vb::Currency ValorHoraT(ado::Recordset& Tarea);
  // The task record into the current task row (description, price, account, exemption, rate, notes).
  void DatosTarea(ado::Recordset& Tarea);
  // The additional-data dialog of the task on the current row's notes, dates and technician.
  void DatosAdic(const QString& CodigoTarea, ado::Recordset& Tarea);
  // The current task or concept row totalled by the line letter of the header's condition.
  void TotalizaFilaTarea(const QString& IdTarea);
  void TotalizaFilaConcepto(const QString& CondicionIvaCliente);
  // A stock-level colour setting as a cell colour: blank or 0 white; not a number, type mismatch.
  static ui::OleColor ColorNivelStock(const vb::Variant& Nivel);
  void MostrarEmpresa();
  // Draws the picture into the box shrunk to fit (proportions kept, never enlarged) and centred.
  void Escalar_Imagen(const QImage& Imagen, QLabel* Caja);
  // The brand and supplier-code panel (FrmMvVentas_Marca.cpp): its events, the brands offered
  // as they are typed, the article of the brand and supplier code added as a validated line
  // with the panel's quantity, and the brand of a grid row shown in the panel.
  void ConectaMarca();
  bool BajaALaLista(int KeyCode);
  void AgregaMarca();
  void ValidaMarca_CodArtProv();
  void AgregaCodigoMarca();
  void MuestraMarcaFila(const QString& Codigo);
  bool AgregandoMarca = false;  // the add action runs: the quantity box's Validate does nothing
  // The price working values of the call (its PreciosLinea), refreshed from the call's values.
  PreciosLinea& PreciosDeLlamada(LlamadaValidacion& v);
  // The re-pricing step of the article cells on the call's price values.
  FinRama RepreciaLinea(LlamadaValidacion& v);
  // The quantity cell's question on a same-day open order of the article: true when the order
  // line took the quantity (the row is removed and the cell refused with the message).
  bool CantidadAPedidoDelDia(LlamadaValidacion& v, const QString& articulo);
  // The error end's mark of a refused code, unit or quantity on the current article row.
  void MarcaFilaRechazada(const QString& NombreCampo, const QString& Mensaje);
  // The letter of the lines: the letter the VAT conditions give (ast.LetraComprobante), through
  // LetraEfectiva unless `Efectiva` is false.
  QString LetraLineas(const QString& CondicionIvaCliente, bool Efectiva = true);
  // The article is in the header's sale price list (else false with the message, the editor emptied).
  bool ArticuloEnLista(const QString& Codigo, QString& Mensaje);
  // The sale price list ArticuloEnLista checks the articles against ("" when it checks none),
  // and the read it makes for an article.
  QString ListaDeArticulosValidada();
  static QString ConsultaArticuloEnLista(data::DB_Dll& db, const QString& Codigo, const QString& Lista);
  // That read for several articles at once: the rows of all of them, keyed by IDARTICULO.
  static QString ConsultaArticulosEnLista(data::DB_Dll& db, const QStringList& Codigos, const QString& Lista);
  // The reads the whole-voucher check makes for each article row (the article, its place in the
  // price list, its unit, its size variants), each text as its routine builds it, gathered to
  // be read ahead at once (data::DB_Dll::LeeAdelantado): the article rows and their places in
  // the list each as one read of every article (PorClave), the rest one by one.
  QStringList LecturasDeLaValidacion(std::vector<ado::Connection::KeyedReads>& PorClave);
  void ValidaLoteIngreso(const QString& TcLinea, QString& LoteDespacho, QString& LoteOrigen, QString& LoteAduana);
  // The checks of an article line of voucher/load over this window's voucher, answered by the
  // window (_ValidacionArticuloReglas.cpp).
  ChequeosArticulo ChequeosDeArticulo();
  // --- counter entry: the quick entry bar, side controls, saved column widths, lines from the
  //     article lookup and creation, the last sale prices dialog
  void FilaEntradaRapida(int Columna);
  void PreparaCajaRapida(QLineEdit* Caja, int Columna);
  void ValidaCajaRapida(QLineEdit* Caja);
  void TerminaLineaRapida();
  // A ticket's accepted price into the header list's row of the article (V_MA_PRECIOS, sales
  // list): a new row with the price, or PRECIO4 changed when it is NULL or differs.
  void ActualizaPrecioTicket(const QString& Codigo, const vb::Currency& Precio);
  static inline const QString kProgramaFichaStock = QStringLiteral("QX_FICHASTOCK");
  // The line grids' column widths saved per user (FrmMvVentas_AnchoColumnas.cpp): the three
  // width lists into TA_CONFIGURACION ("CFG_GridServ_", "CFG_GridArt_", "CFG_GridOtros_" + the
  // user), the saved lists applied within caps that are fractions of each grid's width (the
  // article grid also with minimum widths of its key columns), and the task and other-concepts
  // grids cut to their caps again after a resize.
  void GrabaAnchoColumnas();
  static vb::Currency TopeColumnaServicios(const ui::FlexGrid& Grilla, int n);
  static vb::Currency TopeColumnaOtros(const ui::FlexGrid& Grilla, int n);
  void AplicaAnchosServicios(const QString& Lista);
  void AplicaAnchosOtros(const QString& Lista, bool LlenarTope);
  // --- bulk loads: load filters and reposition, order forms, text files, QR texts, saved loads
  // One article line entered through the article editor on row `fila`: the code (column 0), then,
  // when the code was accepted and `cantidad` is not null, the quantity (column 8). False when
  // the code was refused.
  bool InyectaArticulo(int fila, const QString& codigo, const QString& cantidad = QString());
  // The quantity (column 8) of row `fila` entered through the article editor, when the editor
  // opens on it.
  void InyectaCantidad(int fila, const QString& cantidad);
  // What the loads of voucher/load ask of this window and its operator (_PreguntasCarga.cpp).
  std::unique_ptr<PreguntasCarga> PreguntasDeCarga();
  // The article editor typed from outside (the weighing window): VentanaComprobante's.
  bool TecleaEditorArticulos(const QString& dataField, const QString& texto) override;
  void LimpiaEditorArticulos() override;
  QString TextoTipoComprobante() const override;
  void PoneLblTotal(const QString& texto) override;
  // The articles of the load filter or of the daily reposition as article lines, each through
  // the article-code check: voucher/load's (MotorCarga::InsertaArticulosFiltro); the window's
  // command runs it and shows the reposition information button when it found articles
  // (_CargaFiltros.cpp, with the window's answers: the filter dialog and the code check).
  void InsertaArticulosFiltro();
  void PideFiltrosCarga(FiltrosCarga& Filtros);
  bool ValidaCodigoFiltro(int fila, const QString& codigo);
  // The run's statements (MotorCarga::SentenciaMinimos, MotorCarga::SentenciaPuntoPedido).
  QString SentenciaMinimos(const CorridaReposicion& Corrida, bool Ordenada);
  QString SentenciaPuntoPedido(const CorridaReposicion& Corrida, bool ParaFamilias);
  bool FamiliasReposicion(CorridaReposicion& Corrida);
  FrmFiltroReposicion* frmFiltroReposicion = nullptr;  // made on first use, kept while the window lives
  // The picture button of the QR reader: its caption, tip and click.
  void PreparaPicQR();
  // Moves `hijo` so that it stands centred over `dueno`.
  void CenterOver(QWidget* hijo, QWidget* dueno);
  // --- whole-voucher validation and the save's line routines
  // (FrmMvVentas_ValidacionComprobante*.cpp, _UnificaLineas.cpp, _ImportesGrabacion.cpp,
  // After a refused save: the article row the check refused, shown on its tab with the focus.
  void EnfocaFilaRechazada();
  // The buyer's data asked through the occasional-customer dialog and written into the header;
  // the dialog's answer (accepted, cancelled, could not open).
  int PideDatosConsumidorFinal();
  // --- vouchers built or loaded for a caller at start
  // The automatic voucher of the start parameter ("AUTOCptes|type|account[@branch]|date|
  // concept|switch"): the header from the items, the other-concept lines from the account's
  // standing charges, and the save at once when the switch asks for it; a type the list does
  // not hold builds and saves nothing (FrmMvVentas_AutoCptes.cpp).
  // One row of standing charges into the last other-concept row.
  void LineaAutoCpte(ado::Recordset& Rs, const QString& Fecha);
  // A stored voucher whose key was typed in one of the modification modes (delivery notes,
  // invoices, receptions, budgets), into the window for editing: the grids laid out again and
  // filled with its lines, and its header (`RsCabecera`, the stored header the letter check
  // found, which receives the header the load reads) copied into the header boxes
  // (FrmMvVentas_ModificacionPedidos.cpp).
  void RecargaComprobante(const QString& TC, const QString& IdComprobante, ado::Recordset& RsCabecera);
  void DescuentoFinancieroInicio();
  // The first article row (from the current one on) whose code is the stored code; 0 when none.
  int FilaDeArticulo(const QString& IdArticulo);

  // ======================================================================= the save command
  // GRABAR from its first check to the window ready for the next voucher, and the bar's other
  // commands. State of the commands: Comando (window lifetime); one GRABAR's values: CorridaGrabar.
  // --- the handler's frame, lock, save loop and save step, the other commands and the error
  // handling (FrmMvVentas_Comandos.cpp)
  // The end step: tabs and header enabled, window unlocked, ProcesandoComando cleared.
  void FinComando();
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
  // The self-closing "PROCESANDO ESPERE...!" of a command pressed while another runs.
  void AvisoProcesando();
  // The abort exit of the dollar-rate check and of the final-consumer limit: not saved, window
  // unlocked.
  void SalidaAbortoGrabar();
  // The bar's other commands: the cancel lock and its password dialog (Sigue: no lock or the
  // password was right; Cierre: wrong password; Sale: the dialog was cancelled), the close and
  // the cancel steps.
  PasoGrabar CandadoCancelar();
  void PasoCerrar();
  void PasoCancelar();
  // --- checks before the totals, delivery data, dollar-rate check, exchange rate
  // (FrmMvVentas_GrabarChequeos.cpp, FrmMvVentas_GrabarReparto.cpp)
  // The exit of a phase that ends the command with the voucher on screen: tabs and header
  // enabled, the window unlocked, ProcesandoComando cleared; returns Sale.
  PasoGrabar SaleDesbloqueado();
  // --- totals and payment checks, the save loop's head, the closing phase, the final line
  // checks and the final-price conversion (FrmMvVentas_GrabarTotales.cpp)
  void GrabarDevolucionProveedor();                     // phase 16
  // --- what one save attempt means, the companion voucher, the number assignment, the points of
  // sale, the renumbering for the electronic service and the stored header's reload
  // (FrmMvVentas_GrabarNumeracion.cpp, FrmMvVentas_Numeracion.cpp)
  // SUCURSAL, NUMERO and LETRA editable or read-only.
  void NumerosEnabled(bool& Habilitar);
  // --- after the save: printing, e-mail, sending, the next voucher (FrmMvVentas_GrabarPosterior.cpp)
  // The formula list the window hands to the report printer with its reports.
  QStringList FormulasImpresion;
  // A new copy of the program started with this one's parameter text, and this one unloaded
  // (it stays when the new copy did not start).
  void ReiniciaPrograma();

  // ======================================================================= bar events
  void StatB_PanelDblClick(int Panel);
  void UtilTql1_CheckClick(QString& Tag, bool Checked);
  void BusquedaCodigo2_CodigoSeleccionado();

  // ======================================================================= menu commands
  // The type selection of the quick switch (FrmMvVentas_CambioTipo.cpp).
  void SeleccionaTipoRapido(const QString& destino);
  // The code search's unconfirmed code into the header field that last had the focus, and the
  // search hidden; nothing when it is not visible.
  void OcultaBusquedaCodigo();
  // Presses button `Indice` of the loading toolbar as a click would, hiding the code search first
  // when asked.
  void PulsaCargaCpte(int Indice, bool OcultaBusqueda);
  // The parameter texts of the collections and deferred-reports programs (_MenuProgramas.cpp).
  QString ParametrosCobranza();
  QString ParametrosUltimosEmitidos();
  // The additional parameter of a money transfer: "@DESDEPDV", unit, "|", box, "|", date.
  static QString ParametroTransferencia(const QString& UnidadNegocio, const QString& Caja, const QString& Fecha);

  // ======================================================================= per-voucher shell
  // The per-voucher initialisation and its settings (FrmMvVentas_Inicializa.cpp), the voucher
  // type's rules, list and code helpers and the header's tab order (_TipoComprobante.cpp), the
  // window's events and keys (_Eventos.cpp), its layout, company panel and closing
  // (_Layout.cpp), the detail tabs, counters and print toolbar (_Pestanas.cpp), the numbering
  // (_Numeracion.cpp) and the side bar's commands (_Comandos.cpp).
  void DetalleAplicacion() override;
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
  // Shows a status text in LblMsj and the caption, and lets pending events run once.
  // One timed step to the start-up performance log.
  void RegistraPerf(const QString& Paso, float Desde);
  void CompletaBarraEstado();
  void AgregaTiposElectronicos();
  // The point-of-sale number of the station, and the server connection (ModGlobal.ConexionTPV).
  void VerificaTPVenta();
  void ModoFacturaElectronicaInicio();
  // The phases of the load step, in their order (each is one step of its error handling).
  void LeeConfiguracionInicio();     // "Leyendo configuracion...": limits, surcharge, side bar
  bool VerificaEstructuraDatos();    // "Verificando estructura de datos..."; false: the program ends
  void ParametrosVentas();           // "Cargando parametros de ventas...", up to the start modes
  void ParametrosVentasFinal();      // the rest of the snapshot
  void ArmaComprobantes();           // "Armando comprobantes disponibles..."
  void TiposFijadosPorParametro();   // the voucher types the start parameter fixes
  void RecuperaBorrador();           // "Verificando borradores de carga..."
  void ModificacionRecepcionInicio();  // the equipment-reception modification
  // The start-parameter modes of other parts of the window (orders and delivery notes,
  // automatic vouchers), run by VerificarParametroAdicional.
  void ModificacionPedidosInicio(bool ConClave);
  void RemitoDesdePedidoInicio();
  void CreaMenus();
  void CreaEncabezado();
  void CreaEmpresa();
  void CreaDetalle();
  void CreaPaneles(QWidget* pagina);
  void CreaBarras();
  // The detail status bar back to its design texts (the per-voucher initialisation).
  void LimpiaBarraDetalle();
  void Disposicion();
  void ConectaEncabezado();
  void ConectaLineas();
  void ConectaBarras();
  void ConectaMenus();
  // Every control of the window shows its keys to Form_KeyDown first.
  void VistaPreviaTeclas();

  int tabPrevio_ = 0;  // the tab shown before the last change, for SSTab1_Click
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
  // After a save: the window back to an empty voucher of its type (Inicializa, DetalleAplicacion).
  void PreparaProximoComprobante();
  // The reads that preparation makes whatever the voucher held, for it to read them ahead.
  QStringList LecturasDelProximoComprobante();
  // The other plain reads the last preparation made (ado::LearntReads), read ahead with those.
  QStringList lecturasProximoAnteriores_;
  QString limitesTextosDe_;  // the connection string whose columns set the limits; empty: not set
  // The window's controls in their tab order, read from Qt's focus chain at the first call.
  std::vector<QWidget*> OrdenTabulacionActual();
  std::unique_ptr<clsTotales> totales_;
  // The totals dialog kept hidden between this window's vouchers (each new engine takes it).
  std::shared_ptr<ReservaDialogoTotales> reservaTotales_ = std::make_shared<ReservaDialogoTotales>();
  std::unique_ptr<common::cFormulas> formulas_;  // the cells' arithmetic, made on first use
  // The grid's view and editor, and the grid of an editor.
  ui::FlexGridView* VistaDe(const ui::FlexGrid* grilla) const;
  QLineEdit* EditorDeGrilla(const ui::FlexGrid* grilla) const;
  ui::FlexGrid* GrillaDeEditor(const QLineEdit* editor) const;
  // The write back: the editor's text into the grid's current cell, the editor hidden.
  void DevuelveEditor(ui::FlexGrid* grilla, QLineEdit* editor);
  // The status bar's row text and item count after a cell of the grid was entered or left.
  void DetalleCelda(ui::FlexGrid* grilla);
  std::vector<QWidget*> ordenTab_;
  // The close query ended the program: the unload step does not run after it.
  bool programaTerminado_ = false;
  bool cerrando_ = false;  // the close query is running
  // The notice of the window's lock (HabilitaGrabar with false), closed when the lock ends and,
  // at the latest, when the command that locked the window ends.
  std::optional<data::AvisoProgreso> avisoBloqueo_;
};

}  // namespace voucher
