#pragma once
// FrmMvVentasTotales, "Totales": the totals and payment dialog that the totals engine clsTotales
// shows while a voucher is saved. Tab 0 of SSTab1 holds the totals (the 38 boxes TxtFields, each
// known by its DataField; the discount cascade Frame1); tab 1 the payment media (the payment grid
// MSFlexGrid2 with its cell editor txtEdit2, the quick entry TxtAux1/TxtAux2, the ten medium
// buttons, the payment totals box FrmTotales and the change label lblVuelto).
//
// The window declares its controls under their own names, the engine's public variables as
// public members of their own types, its form variables as public members (the tests read them)
// and every event handler as a public method. The engine reaches it through the adapter
// DialogoTotalesVentana (FrmMvVentasTotales_Dialogo.cpp), which loads the window on the first
// use of a control, as the engine's protocol requires.
//
// Definitions are split by concern:
//   _Ventana.cpp      construction and layout of the controls, the window events
//   _Carga.cpp        the load step, activation, window keys, tab change, InicializaGrids
//   _Calculo.cpp      CalcularTotales and the discount, net and VAT steps
//   _Validacion.cpp   CampoValida and its totals branches
//   _Campos.cpp       the keys, focus and caption emphasis of the totals boxes
//   _Aceptar.cpp      the accept and cancel buttons, DatosValidos, Aceptar, CargarValores
//   _Percepciones.cpp the perceptions and the withholdings of the payment rows
//   _Dialogo.cpp      the engine's adapter
//   _Pagos*.cpp       the payment grid, its cells, lookups, payment totals, quick entry, card
//                     plans and the terminal charge
#include <QDialog>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/ui/FlexGrid.h"
#include "platform/util/widgets/IndiceDataField.h"
#include "platform/vb/Currency.h"
#include "voucher/engine/TotalesDialogo.h"
#include "voucher/payment/widgets/FrmMvVentasTotales_PagosEstado.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class FlexGridView;
class SSTab;
}  // namespace ui

namespace voucher {

// The window's variables: the engine's public variables and the form variables, every one with
// the value a new window has. They are one value, so that the window kept between vouchers gets
// them back all at once (FrmMvVentasTotales::Reinicia).
struct VariablesTotales {
  using Money = vb::Currency;

  // ============================================================ public variables (engine's side)
  QString pCtaPercepcionesOtras;
  bool PEnControladorFiscal = false;
  bool pesModificacion = false;
  QString pIdPercepIVA;
  QString pIdPercepIB;
  bool pNoHabilitarMediosDePago = false;
  bool pEsProveedores = false;
  bool pEsFacturaContado = false;
  QString pTipoCpte;
  bool pModoPedido = false;
  Money pParcial;
  Money pTotalCobrarComanda;
  Money pCotizacion;
  QString MpNombreEfectivo;
  QString MpNombreTarjeta;
  QString apTC;
  QString apCpte;
  double pDescuento = 0;
  double pDescuento1 = 0;
  double pDescuento2 = 0;
  double pDescuento3 = 0;
  Money pImporteFCAnticipo;
  Money pImporteDescuento;
  Money pImporteDescuento1;
  Money pImporteDescuento2;
  Money pImporteDescuento3;
  Money pSubtotal;
  bool pEsComprobanteC = false;
  QString pAlicIVA;
  QString pAlicIVARec;
  QString pAlicIVA2;
  QString pAlicIVA3;
  Money pImporteIVA;
  Money pImporteIVARec;
  Money pImporteIVA2;
  Money pImporteIVA3;
  Money pPercepcionOTRAS;
  Money pPercepcionIVA;
  Money pPercepcionIBrutos;
  Money pTotalExacto;
  Money pPercepcionGan;
  Money pImpuestoInterno;
  Money pimpuestoITC;
  Money pNetoGravado;
  Money pNetoGravado1;
  Money pNetoGravado2;
  Money pNetoGravado3;
  Money pNetoNoGravado;
  Money pTotal;
  Money pNetoGravado1CDto;
  Money pNetoGravado2CDto;
  Money pNetoGravado3CDto;
  QString pCondicionIVA;
  bool pAcepto = false;
  Money pServiciosSinIVA;
  Money pRepuestosSinIVA;
  Money pOtrosSinIVA;
  bool pCargoMediosDePago = false;
  bool pImprimirRecibo = false;
  double PorcMDescuento1 = 0;
  double PorcMDescuento2 = 0;
  double PorcMDescuento3 = 0;
  double PorcMDescuento4 = 0;
  double PorcMDescuento5 = 0;
  Money ImpMDescuento1;
  Money ImpMDescuento2;
  Money ImpMDescuento3;
  Money ImpMDescuento4;
  Money ImpMDescuento5;
  Money mTotalRetGan;
  Money mTotalRetIB;
  Money mTotalRetIVA;
  Money mTotalRetOTRAS;
  Money pImporteIvaServicios;
  Money pImporteIvaInsumos;
  Money pImporteIvaOtrosC;
  Money pNetoGravadoServicios;
  Money pNetoGravadoInsumos;
  Money pNetoGravadoOtrosC;
  Money pNetoNOGravadoServicios;
  Money pNetoNOGravadoInsumos;
  Money pNetoNOGravadoOtrosC;
  QString pFechaCpte;
  bool pTotalManual = false;
  bool pTieneTasaIVADiferencial = false;
  bool YaPaso = false;
  QString TcCtrol;
  std::int16_t scCuotas = 0;
  bool esSolicitudCredito = false;
  Money scImporte;
  bool IvaComputable = false;

  // ================================================================ form variables
  bool Cargado = false;  // the load step has run on this instance
  bool Aceptando = false;
  bool ErrorValidacion = false;
  QPointer<QLineEdit> EditorActivo;  // the box through which a payment cell is entered
  bool RecalcularIVA = false;
  bool RecalcularIVARec = false;
  bool RecalcularIVA2 = false;
  bool RecalcularIVA3 = false;
  Money ParcialBase;
  Money NetoGravadoBase;
  Money NetoGravado2Base;
  Money NetoGravado3Base;
  Money NetoNoGravadoBase;
  Money BaseDtoServicios;
  Money BaseDtoArticulos;
  Money BaseDtoOtrosConceptos;
  // Card surcharge of the voucher's "Recargo" lines (other-concepts grid), with and before VAT.
  Money RecargoTarjeta;
  Money RecargoTarjetaSinIVA;
  QString UltimoPorcentDescuento;
  QString UltimoPorcentDescuento1;
  QString UltimoPorcentDescuento2;
  QString UltimoPorcentDescuento3;
  QString UltimoAlicIva;
  QString UltimoAlicIvaRec;
  QString UltimoAlicIva2;
  QString UltimoAlicIva3;
  QString UltimoImporteIVA;
  QString UltimoImpIVARec;
  QString UltimoImpIVA2;
  QString UltimoImpIVA3;
  QString UltimoImpuestoInt;
  QString UltimoPercepIVA;
  QString UltimoPercepIB;
  std::int16_t CuotasTarjeta = 1;
  Money ImporteTarjeta;
  std::int16_t IndiceCampoActivo = 0;
  QString MedioPagoContado;
  std::int16_t IntentosSinMediosDePago = 0;
  QString UsaDescuentoDiferencialPorSolapa;
  // Nesting of the accept: a terminal charge or a card re-total runs inside it; while it is above
  // 0 the engine's Hide and Unload leave the window (and its modal wait) alone.
  int Anidamiento = 0;
  // The accepts that closed the window (a nested accept is told by a change of it).
  int CierresAceptar = 0;
  // An F2 queued by the load step for the automatic voucher mode, pressed once the window shows.
  bool TeclaF2Pendiente = false;
  // The state of the payment side (FrmMvVentasTotales_PagosEstado.h).
  EstadoPagos Pagos;
  // The payment the window opens with in place of its cash proposal, until its payment grid takes
  // it (CargaPagosPropuestos).
  PagosPropuestos PagosACargar;
};

class FrmMvVentasTotales : public QDialog, public VariablesTotales {
  Q_OBJECT

 public:
  using Money = vb::Currency;
  static constexpr int kCamposTotales = 38;  // TxtFields(0) to TxtFields(37)
  static constexpr int kEtiquetasTotales = 22;  // lblTotales(0) to lblTotales(21)
  static constexpr int kBotonesMedios = 10;  // ImgMP, LblCod, LblMPDesc (0) to (9)

  explicit FrmMvVentasTotales(QWidget* parent = nullptr);
  ~FrmMvVentasTotales() override;

  // ======================================================================= controls
  ui::SSTab* SSTab1 = nullptr;
  // Tab 0: the totals.
  std::array<QLineEdit*, kCamposTotales> TxtFields{};
  // TxtFields by DataField, for the lookups by name (Campo, IndiceDe).
  mutable util::IndiceDataField CamposPorDataField;
  std::array<QLabel*, kEtiquetasTotales> lblTotales{};
  QLabel* lbldescServicios = nullptr;
  QLabel* lbldescArticulos = nullptr;
  QLabel* LblOtrosConceptos = nullptr;
  std::array<QLabel*, 3> lblPorcDto{};  // "% Dto" of the three section rows
  QFrame* Frame1 = nullptr;             // the cascaded purchase discounts
  QLabel* Label1 = nullptr;             // "Descuentos Múltiples"
  QLabel* lblTotalDescontado = nullptr;  // beside "DESCUENTO OBTENIDO"
  QCheckBox* ChkNoPasarACosto = nullptr;
  QPushButton* CmdCargaPercepciones = nullptr;  // "<<< Detalle por  provincias"
  // Tab 1: the payment media.
  QLabel* Label2 = nullptr;    // payment heading
  QLabel* LBLTOTAL = nullptr;  // "Total :   ..."
  QLabel* lblVuelto = nullptr;
  ui::FlexGrid* MSFlexGrid2 = nullptr;  // GrillaMediosPago
  ui::FlexGridView* VistaMSFlexGrid2 = nullptr;
  QLineEdit* txtEdit2 = nullptr;  // cell editor over MSFlexGrid2
  std::array<QLabel*, 3> Label6{};  // "CODIGO", "DETALLE", "IMPORTE"
  QLineEdit* TxtAux1 = nullptr;     // quick entry: medium code
  QLineEdit* TxtAux2 = nullptr;     // quick entry: amount
  QLabel* LblDescAux = nullptr;
  QFrame* FrmBtn = nullptr;  // the medium buttons
  std::array<QLabel*, kBotonesMedios> ImgMP{};
  std::array<QLabel*, kBotonesMedios> LblCod{};
  std::array<QLabel*, kBotonesMedios> LblMPDesc{};
  QGroupBox* FrmTotales = nullptr;  // "TOTALES"
  QLineEdit* TxtTot_Debitos = nullptr;
  QLineEdit* TxtTot_Cobrado = nullptr;
  QLineEdit* TxtTot_Creditos = nullptr;
  QLineEdit* TxtTot_Descuentos = nullptr;
  QLineEdit* TxtAnticipo = nullptr;
  QLineEdit* TxtImporteRecargo = nullptr;
  // Below the tabs.
  QPushButton* Command1 = nullptr;  // "Aceptar / enviar e-mail"
  QPushButton* Command2 = nullptr;  // "Aceptar e imprimir"
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdConsulta = nullptr;
  QPushButton* CmdCancelar = nullptr;
  QCheckBox* ChkImprimeCobranza = nullptr;  // "&Imprimir Recibo" (tri-state)

  // The box of TxtFields whose DataField is `nombre` (case ignored); nullptr when none.
  QLineEdit* Campo(const QString& nombre) const;
  // Its index (raises VB error 340 when none bears it).
  int IndiceDe(const QString& nombre) const;

  // ====================================== the window kept between vouchers (_Reinicio.cpp)
  // Brings the window, hidden since its last voucher, back to what a new window is before its
  // load step: every variable to its first value, every control to the state the first load
  // left it in once it had styled it (texts, enabled, shown, checked, read-only, colours, fonts,
  // tabs, the window's title), nothing with the focus. False while the window is shown or its
  // accept runs, and for a window loaded without that state: the caller then makes a new one.
  bool Reinicia();

  // ============================================== window (load, keys, tabs: _Carga.cpp)
  void Form_Load();
  // Runs the load step once per instance.
  void CargaSiHaceFalta();
  void Form_Activate();
  void Form_KeyDown(int& KeyCode, int Shift);
  void SSTab1_Click(int PreviousTab);
  // The focus of the totals tab: the box "PorcentDescuento" (element 1), or, while it cannot take
  // the focus (the user may not give discounts), the next box of the tab order that can.
  void FocoEnTotales();
  void InicializaGrids();
  // The payment handed over by the engine (PagosACargar) into the payment grid, one row per
  // medium and the empty row after them, as the quick entry leaves it; only into a grid that
  // holds no payment yet. Taken once.
  void CargaPagosPropuestos();

  // ============================================ totals computation (_Calculo.cpp)
  void CalcularTotales(bool CalcularIVA, bool ReCalcularNeto);
  // RecargoTarjeta and RecargoTarjetaSinIVA from the voucher's "Recargo" lines.
  void SumaRecargoTarjeta();
  Money ImportePorcentajeDto(const Money& Importe, const double& PorcDto) const;
  Money ImporteMenosPorcDto(const Money& Importe, const double& PorcDto) const;

  // =========================================== field validation (_Validacion.cpp)
  void CampoValida(QLineEdit* Texto);
  // The failure path of a check: ErrorValidacion := True and the message in a box with the
  // critical icon titled "Aviso al operador!!". The payment branches use it too.
  void FallaValidacion(const QString& mensaje);

  // ========================================= totals boxes: keys, focus (_Campos.cpp)
  void TxtFields_GotFocus(int Index);
  void TxtFields_KeyPress(int Index, int& KeyAscii);
  void TxtFields_KeyDown(int Index, int& KeyCode, int Shift);
  void TxtFields_Validate(int Index, bool& Cancel);
  void TxtFields_LostFocus(int Index);
  void Resalta(std::int16_t lIndex, bool Resaltado);

  // ================================================= accept and cancel (_Aceptar.cpp)
  void CmdAceptar_Click();
  void Command1_Click();
  void Command2_Click();
  void CmdCancelar_Click();
  void CmdConsulta_Click();
  bool DatosValidos();
  void Aceptar();
  void CargarValores();
  bool AlicuotasIvaValidas() const;

  // ================================== perceptions and withholdings (_Percepciones.cpp)
  void RecalculaPercepcion(const bool& ForzarRecalcular);
  void CmdCargaPercepciones_Click();
  void Tot_Retenciones();

  // =============================================== the payment side (_Pagos*.cpp)
  // The payment branches of CampoValida ("MP_CUENTA", "MP_IMPORTE", "MP_BANCO", "MP_SERIE",
  // "MP_COMPROBANTE", "MP_VENCIMIENTO", "MP_CLEARING"); Campo and Valor as CampoValida took
  // them (trimmed). A failed check ends through FallaValidacion.
  void CampoValidaPago(QLineEdit* Texto, const QString& Campo, QString& Valor);
  // Payment cells.
  bool PagoCpteMPDuplicado(const QString& Banco, const QString& Cheque, std::int16_t& Enfila);
  void PagoCpteMPVaciaLinea(std::int16_t Enfila);
  // Payment totals, default payment and change. MuestraVuelto proposes the balance in the amount
  // box; MuestraFaltante only totals the payments and shows the shortfall or the change.
  void MuestraVuelto();
  Money MuestraFaltante();
  void MediosPagoDefault();
  void PintarImportes();
  void ObtieneTotales(bool& lerror);
  // The payment grid editor.
  void TextPropiedades(QLineEdit* Texto, int Columna);
  void MsflexGridEdt(ui::FlexGrid& grilla, QLineEdit* editor, int& KeyAscii);
  void EditKeyCode(ui::FlexGrid& grilla, QLineEdit* editor, int& KeyCode, int Shift);
  void MsflexKey(ui::FlexGrid& grilla, int& KeyCode);
  void MSFlexGrid2_EnterCell();
  void MSFlexGrid2_LeaveCell();
  void MSFlexGrid2_GotFocus();
  void MSFlexGrid2_KeyDown(int& KeyCode, int Shift);
  void MSFlexGrid2_KeyPress(int& KeyAscii);
  void MSFlexGrid2_DblClick();
  void txtEdit2_GotFocus();
  void txtEdit2_LostFocus();
  void txtEdit2_KeyDown(int& KeyCode, int Shift);
  void txtEdit2_KeyPress(int& KeyAscii);
  // Lookups and portfolio cheques.
  void AgregaCheque(const QString& CodBanco, const QString& NroCheque);
  void CmdConsultar();
  bool CargoMediosDePago();
  // Quick entry and medium buttons.
  void TxtAux1_GotFocus();
  void TxtAux1_KeyDown(int& KeyCode, int Shift);
  void TxtAux1_KeyPress(int& KeyAscii);
  void TxtAux1_LostFocus();
  void TxtAux2_GotFocus();
  void TxtAux2_KeyPress(int& KeyAscii);
  void TxtAux2_LostFocus();
  void ImgMP_Click(int Index);
  void LblCod_Click(int Index);
  void LblMPDesc_Click(int Index);
  void ImgMP_MouseMove(int Index);
  // Card instalment plan.
  void VerCuotas(QString& pCuenta, std::int16_t& Cuotas, Money& ImporteTJT, Money& ImporteRecargoTJT,
                 Money& SaldoPagar, QString& lSocio, QString& lCupon, QString& lAutorizo);
  // Payment-terminal charge of a row.
  bool ProcesarPagoPointFila(int& Fila);
  QString ReferenciaCobroPoint() const;
  QString IdComprobanteAbierto() const;
  // Asked by CmdCancelar_Click before it cancels: False keeps the dialog open (a row already
  // charged on the terminal and the operator declines to drop it).
  bool PuedeCancelarConCobros();

 public slots:
  // Esc and the frame's close: "Cancelar".
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  class EstadoControles;
  // The controls' state once the first load styled the window, before it filled anything in.
  std::shared_ptr<const EstadoControles> estadoInicial_;
  void TomaEstadoInicial();

  void ConstruyeControles();
  void ConstruyePestanaTotales(QWidget* pagina);
  void ConstruyePestanaPagos(QWidget* pagina);
  void ConectaEventos();
};

// The engine's view of the window (voucher/engine/TotalesDialogo.h): properties by name, Show as
// a modal wait, Hide, Unload, the boxes by DataField and the payment grid. The window is loaded
// (its load step run) on the first use of a control, not when a property is set.
class DialogoTotalesVentana : public DialogoTotales {
 public:
  DialogoTotalesVentana();
  ~DialogoTotalesVentana() override;

  void Asigna(PropTotales propiedad, const vb::Variant& valor) override;
  vb::Variant Valor(PropTotales propiedad) const override;
  void Show() override;
  void Hide() override;
  void Unload() override;
  void ObtieneTotales(bool& hayError) override;
  void CalcularTotales() override;
  void InicializaGrids() override;
  void MediosPagoDefault() override;
  bool ConfirmaDescarteCobros() override;
  bool Reinicia() override;
  void ProponePagos(const PagosPropuestos& pagos) override;
  CajaTotales* TxtFields(const QString& dataField) override;
  CajaTotales& Caja(CajaTotal caja) override;
  int ChkNoPasarACosto() const override;
  ui::FlexGrid& GrillaMediosPago() override;

  FrmMvVentasTotales& Ventana() const { return *ventana_; }

 private:
  class CajaVentana;
  std::unique_ptr<FrmMvVentasTotales> ventana_;
  std::array<std::unique_ptr<CajaVentana>, FrmMvVentasTotales::kCamposTotales> cajas_;
  std::array<std::unique_ptr<CajaVentana>, 5> totales_;
  bool modal_ = false;
};

// Registers the real dialog as what the totals engine makes.
void RegistraDialogoTotales();

}  // namespace voucher
