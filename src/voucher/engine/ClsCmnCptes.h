#pragma once
// ClsCmnCptes: the common voucher engine of the entry windows. It lays out the voucher line grids
// (ColumnasGrillas.h) for a voucher type, gives the cell editors the properties of their column,
// counts and checks the lines, keeps the status-bar details and the control totals, writes the
// voucher action row of a save and answers small queries about related vouchers.
//
// It holds no grid: every operation is given the grids it works on (FlexGrid models) and reads
// and writes their cells in place. What it needs of a window comes through PuertosVentana.h.
// Each window that needs it owns one instance (the sales window's is gCmnCpte), created on first
// use: the constructor reads the engine's settings, so a later change of those keys reaches only
// a new instance.
//
// Texts are compared without regard to letter case, and codes are trimmed before they are
// compared. Grid cells hold text; numbers are read through ConversorValores::ValorMoneda /
// ValorDoble and written as the number's regional text.
//
// Errors: the operations with a handler (ValidaCantidadLineasCpte, CuentaItems,
// TotalizadorControl, ConsultaComprobante, ImporteCargosReales) report through the database
// object's error dialog (DB_Dll::TratamientoErrores) with their routine name, and Retry runs the
// failing step again, Ignore goes on with the next, any other answer leaves. The others raise
// to their caller (vb::VbError and the errors of the grid), which handles them.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/Colores.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Variant.h"
#include "voucher/engine/FiltroLineas.h"
#include "voucher/engine/PuertosVentana.h"

namespace ui {
class FlexGrid;
}
namespace ado {
class Recordset;
}

namespace voucher {

struct CargaComprobante;

// The executable name of the suite's stock-movement build of this engine.
inline const QString kEjecutableStock = QStringLiteral("QX_STOCK");

// Row colours of the control totals (OLE colours, red in the low byte).
inline constexpr ui::OleColor kColorSeccion = 0xC0FFFF;   // pale yellow
inline constexpr ui::OleColor kColorApertura = 0xC0E0FF;  // pale orange
inline constexpr ui::OleColor kColorCierre = 0xFF0000;    // blue

class ClsCmnCptes {
 public:
  // Reads PIVA, PIVARec, AsientosXStock, entregado_mostrador and LenDescripcion, in that order.
  // A LenDescripcion beyond the 16-bit range raises vb::VbError 6 to the creator.
  ClsCmnCptes();
  ~ClsCmnCptes();
  ClsCmnCptes(const ClsCmnCptes&) = delete;
  ClsCmnCptes& operator=(const ClsCmnCptes&) = delete;

  // ---- Public variables ----------------------------------------------------------------------
  // A debit note ("ND") takes the sign -1 while true (set by the save from a window flag).
  bool DebitoProveedor = false;
  // The longest description the stock writer writes (LenDescripcion; 100 when 0 or missing).
  std::int16_t gLenDesc = 100;
  // The customer and IdComprobante of an order invoiced over several invoices.
  QString NPP_Cliente;
  QString NPP_IDCpte;
  // An electronic point of sale is chosen: the voucher has no line limit.
  bool esElectronica = false;
  // An electronic credit invoice; not read by this program.
  bool esCreditoElectronica = false;

  // ---- Settings read at creation -------------------------------------------------------------
  double PIVA() const { return piva_; }
  double PIVARec() const { return pivaRec_; }
  bool AsientosXStock() const { return asientosXStock_; }
  // Key entregado_mostrador: the counter-delivery switch of the layout and the loader.
  bool EntregadoMostrador() const { return entregadoMostrador_; }

  // Makes the voucher query window of ConsultaComprobante, a fresh one for every call. The
  // owning window sets it; unset, ConsultaComprobante reports error 91.
  std::function<std::unique_ptr<VentanaConsultaComprobantes>()> CreaConsultaComprobantes;

  // ---- Cell editors and column visibility ----------------------------------------------------
  // DataField, MaxLength and Tag of the editor for a grid column, chosen by the editor's name
  // ("TxtEdit"; "TxtEdit2", "TXTAUX1" to "TXTAUX3"; "TxtEdit3"; trimmed, case ignored).
  void TextPropiedades(EditorCelda& Texto, std::int32_t Columna);
  // Column ColIndex 1000 twips wide when Visible, else 0; errors ignored. anchoChars and obj
  // do not count.
  void SetColVisible(ui::FlexGrid& grd, std::int16_t ColIndex, bool Visible, double anchoChars = 0,
                     const MedidaTexto* obj = nullptr);

  // ---- Layout --------------------------------------------------------------------------------
  // Clears the given grids and lays them out for the voucher type TC, with widths measured by
  // obj. A grid passed as nullptr is skipped; TxtEdit goes with MSFlexGrid1 and txtEdit3 with
  // MSFlexGrid3. Raises to the caller on any error (the grids stay as far as they were laid out).
  void InicializaGrids(ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2, ui::FlexGrid* MSFlexGrid3,
                       EditorCelda* TxtEdit, EditorCelda* txtEdit2, EditorCelda* txtEdit3, const MedidaTexto& obj,
                       const QString& TC, ui::FlexGrid* MSFlexGrid4 = nullptr);

  // ---- Voucher action row --------------------------------------------------------------------
  // The INSERT of one V_MV_CPTEACCIONES row ("A" new, "M" modified, "B" removed), built through
  // the pending field list. With GeneraSentencia it is returned in SentenciaSQL; without, it is
  // run at once on the main connection and SentenciaSQL is left as it was. A failing step is
  // skipped; nothing is reported by the writer itself.
  void ActualizaBuchon(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento, bool lEsAlta,
                       bool lEsModificacion, bool GeneraSentencia, QString& SentenciaSQL, const QString& NroAsiento,
                       const QString& Cuenta, const QString& ProcesoLote);

  // ---- Voucher queries -----------------------------------------------------------------------
  // Lets the operator pick a voucher in the voucher query window.
  void ConsultaComprobante(const QString& TC, QString& respuesta, const std::optional<QString>& Filtro,
                           QString& IdComplemento, QString& Proveedor);
  // The sum of SALDO of the account's applied charges; 0 when none.
  vb::Currency ImporteCargosReales(const QString& Cuenta);
  // Sets the window's Cliente and Matricula and shows it modally.
  void ControlDeCargosReales(VentanaCargosReales& FrmCtrlCargosReales, const QString& Cliente,
                             const QString& Matricula);
  // Whether a stored voucher names this one (type, IdComprobante, complement) as its origin;
  // annulled ones count only with TenerEnCuentaAnulados.
  bool EstaRelacionadoAOtroComprobante(const QString& TC, const QString& SucNroLetra, const QString& Complemento,
                                       bool TenerEnCuentaAnulados);
  // The sum of Importe of the vouchers not annulled made from this one (any complement).
  vb::Currency ObtieneImporteCptesAsociados(const QString& TC, const QString& SucNroLetra);

  // ---- Lines against the printed form --------------------------------------------------------
  // True when the lines of the three grids, plus Agragarle, fit the printed form of the type and
  // letter (TA_CONFIG_IMP_CPTE.CantLineas; 0 or no row: no limit). CantLineas receives the limit
  // (taken as passed with LineasAnteriores); CantLineasUsadas the lines counted, unless there is
  // no limit.
  bool ValidaCantidadLineasCpte(const QString& TC, const QString& Letra, const ui::FlexGrid* MSFlexGrid1,
                                const ui::FlexGrid* MSFlexGrid2, const ui::FlexGrid* MSFlexGrid3,
                                std::int16_t& CantLineas, std::int16_t& CantLineasUsadas, std::int32_t Agragarle,
                                bool LineasAnteriores);

  // ---- Counts, status-bar details and control totals -----------------------------------------
  // The lines of the three grids together; the lines of each and the sum of the article
  // quantities (column 8) in TotUnidades.
  std::int32_t CuentaItems(const ui::FlexGrid* MSFlexGrid1, const ui::FlexGrid* MSFlexGrid2,
                           const ui::FlexGrid* MSFlexGrid3, std::int32_t& CantTareas, std::int32_t& CantArticulos,
                           std::int32_t& CantOtrosConceptos, double& TotUnidades);
  void MuestraDetalleTareas(const ui::FlexGrid& MSFlexGrid1, BarraEstado& StatB);
  void MuestraDetalleArticulos(const ui::FlexGrid& MSFlexGrid2, BarraEstado& StatB, std::int32_t Columna);
  void MuestraDetalleOtrosConceptos(const ui::FlexGrid& MSFlexGrid3, BarraEstado& StatB);
  void MuestraDetalle(const QString& Detalle, BarraEstado& StatB, std::int32_t Columna);
  // Fills MSFlexGrid4 with the lines of each visible section (by tab) and the article
  // quantities broken down by rubro (AbiertoPorRubro) or article type (AbiertoPorTipo).
  void TotalizadorControl(const ui::FlexGrid* MSFlexGrid1, const ui::FlexGrid* MSFlexGrid2,
                          const ui::FlexGrid* MSFlexGrid3, ui::FlexGrid& MSFlexGrid4, const Pestanas& SSTab1,
                          bool AbiertoPorRubro, bool AbiertoPorTipo);

  // ---- Loading a stored voucher (ClsCmnCptes_Carga*.cpp) -------------------------------------
  // Reads the stored voucher (TC, SucNroLetra, IdComplemento; purchases: Compras with the
  // supplier Proveedor) and writes its task, article and other-concept lines into the grids the
  // caller laid out (InicializaGrids), for the voucher being entered (CpteDestino, LetraDestino).
  // An internal order (point of sale 9999, "NP") is refreshed in the database first. IdRepartoRM
  // -98 on entry negates the quantities; on return it holds the stored IdReparto. LrcsCpte, when
  // given, receives the header recordset open on its first record. WhrTareas and WhrInsumos
  // narrow the task and article lines. Errors go to the common error dialog under
  // "AsignarDatosComprobante": Retry runs the step again, Ignore goes on, any other answer ends
  // the load with the rows written so far. Inicializar is not used.
  void AsignarDatosComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                               ui::FlexGrid& MSFlexGrid1, ui::FlexGrid& MSFlexGrid2, ui::FlexGrid& MSFlexGrid3,
                               bool Inicializar, ado::Recordset* LrcsCpte, bool Compras, const QString& Proveedor,
                               std::int16_t& IdRepartoRM, bool ConvertirMoneda, const FiltroLineas& WhrTareas,
                               const QString& CpteDestino, QString& LetraDestino, bool esModificacion,
                               const FiltroLineas& WhrInsumos);
  // The quantity of the article still to deliver for the voucher; Entregado receives what was
  // moved in stock (through the stock service, ServiciosCarga.h).
  double CantRepartoPend(const QString& TC, const QString& SucNroLetra, const QString& IdArticulo, double& Entregado);

  // ---- Small grid operations -----------------------------------------------------------------
  // Every cell of row Fila gets the back colour; the current column is put back, the current
  // row stays on Fila.
  void PintarFila(std::int32_t Fila, ui::FlexGrid& MsFlexGrid, ui::OleColor Color);
  // Whether some row, the title row included, has column 0 equal to idArt (both trimmed).
  bool ExisteEnGrid(const ui::FlexGrid& MsFlexGrid, const QString& idArt);
  // The cells of the column in rows FilaDesde to FilaHasta (-1: the first / last row) get the
  // back colour; the current row is put back, the current column stays on Columna. A failing
  // cell is skipped.
  void PintarColuma(std::int32_t Columna, ui::FlexGrid& MsFlexGrid, std::int32_t FilaDesde, std::int32_t FilaHasta,
                    ui::OleColor Color);
  // Whether a line row other than FilaIgnorar has column 0 equal to the code (both trimmed);
  // the first such row goes into FilaEncontrada, which keeps its value otherwise.
  bool TareaRepetida(const ui::FlexGrid& MSFlexGrid1, const QString& Tarea, std::int32_t FilaIgnorar,
                     std::int32_t& FilaEncontrada);
  bool ArticuloRepetido(const ui::FlexGrid& MSFlexGrid2, const QString& Articulo, std::int32_t FilaIgnorar,
                        std::int32_t& FilaEncontrada);
  bool OtrosConceptosRepetidos(const ui::FlexGrid& MSFlexGrid3, const QString& OtroConcepto, std::int32_t FilaIgnorar,
                               std::int32_t& FilaEncontrada);
  // Whether the value, read with ValorDoble, differs from the nearest 16-bit whole number
  // (beyond that range raises vb::VbError 6).
  bool NumeroEsFraccion(const vb::Variant& Numero);

 private:
  // The passes and stretches of the loader, each in its own file.
  void RefrescaPedidoInterno(CargaComprobante& c);
  void CargaTareas(CargaComprobante& c);
  void CargaArticulos(CargaComprobante& c);
  bool LlenaFilaArticulo(CargaComprobante& c);
  void CantidadesAplicadas(CargaComprobante& c);
  void CargaCantidadesYPrecios(CargaComprobante& c);
  void CargaUnidadesCostosYLotes(CargaComprobante& c);
  void CargaIvaTotalesYMedidas(CargaComprobante& c);
  void FusionaMedidasRepetidas(CargaComprobante& c);
  void CargaUnidadesYCosto(CargaComprobante& c);
  void CargaOtrosConceptos(CargaComprobante& c);

  double piva_ = 0;
  double pivaRec_ = 0;
  bool asientosXStock_ = false;
  bool entregadoMostrador_ = false;
};

// The lines of a grid: rows 1 to Rows - 1 whose column 0, trimmed, is not empty. A grid not
// given has none.
std::int32_t CuentaLineas(const ui::FlexGrid* grid);
bool EsLinea(const ui::FlexGrid& grid, int fila);

}  // namespace voucher
