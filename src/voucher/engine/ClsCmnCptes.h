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
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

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
namespace stock {
struct Corrida;
}
namespace guardas {
class RegistroNumeros;
}

// The executable name of the suite's stock-movement build of this engine.
inline const QString kEjecutableStock = QStringLiteral("QX_STOCK");
// The executable name of the suite's production-order program.
inline const QString kEjecutableProduccion = QStringLiteral("QX_PRODUCCION");

// Row colours of the control totals (OLE colours, red in the low byte).
inline constexpr ui::OleColor kColorSeccion = 0xC0FFFF;   // pale yellow
inline constexpr ui::OleColor kColorApertura = 0xC0E0FF;  // pale orange
inline constexpr ui::OleColor kColorCierre = 0xFF0000;    // blue

// The arguments 6 to 25 of ClsCmnCptes::ActualizaStock, with their defaults; the ones marked
// "back" come back changed (as the SQL literals used, or as the run left them).
struct ArgumentosStock {
  QString IdDeposito;           // back: the literal used ("ELDELGRID": each row's column 6)
  QString IdDepositoDestino;    // back: a literal or NULL
  QString IdMotivoStock;        // back: without apostrophes ("ELDELGRID": each row's column 89)
  QString TcOrigen;             // back: without apostrophes ("ELDELGRID": each row's column 37)
  QString ComprobanteOrigen;    // back: a literal or NULL
  bool EsTransferencia = false;
  QString Cuenta;               // the account; "PorDefault": each article's supplier
  bool GeneraSentenciaSQL = false;
  QString SqlTemp;              // grows in collecting mode
  bool HayError = false;        // out
  QString IdTecnico;
  QString LoteFijo;             // back: the automatic lot when one is assigned
  QString Aduana;
  QString LoteOrigen;
  std::int16_t SignoRemota = 0;
  bool MuestraCartel = false;
  QString IdVendedor;
  float SecuenciaFija = 0;
  QString ArtMoneda;
  vb::Currency ArtCotizacion;
  // The box the rows are stored at (a corrected voucher's stored box); empty: the workstation's.
  QString IdCaja;
  // Where the run records the numbers it takes as it writes their rows (its consumption voucher
  // "PE", its cost entry), for the numbering guard of the save that collects it; none when null.
  guardas::RegistroNumeros* NumerosTomados = nullptr;
};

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
  // The customer and IdComprobante of an order (or a delivery note) invoiced over several
  // invoices, and its type ("NP" or "RM"; empty reads "NP").
  QString NPP_Cliente;
  QString NPP_IDCpte;
  QString NPP_TC;
  // Tells the operator how many invoices `lineas` lines need at `porHoja` lines an invoice (the
  // printed form's `configuradas`).
  static void AvisaHojas(int lineas, int porHoja, int configuradas);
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

  // The stored voucher (type and 13-character key) that the save being built replaces: its own
  // stock cost entry goes with the stored version, in the same transaction, so the check for a
  // voucher already entered passes over it. Empty types for a new voucher.
  void ReemplazaComprobante(const QString& tc, const QString& id) { reemplazado_ = {tc.trimmed(), id.trimmed()}; }

  // Makes the voucher query window of ConsultaComprobante, a fresh one for every call. Unset,
  // the window registered as FrmConsComprobantes is asked for (ui::PideFormulario); while the
  // program has none, the operator is told that the window is not available and nothing is
  // chosen.
  std::function<std::unique_ptr<VentanaConsultaComprobantes>()> CreaConsultaComprobantes;

  // Told of each stored voucher AsignarDatosComprobante loads (its type and 13-character key),
  // before it reads any of its rows; unset, nobody is told.
  std::function<void(const QString& tc, const QString& id)> AlCargarAlmacenado;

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
  // the load with the rows written so far. Inicializar is not used. ConvertirMoneda multiplies
  // the amounts by CotizacionConversion when given, else by the stored header's COTIZACION.
  void AsignarDatosComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                               ui::FlexGrid& MSFlexGrid1, ui::FlexGrid& MSFlexGrid2, ui::FlexGrid& MSFlexGrid3,
                               bool Inicializar, ado::Recordset* LrcsCpte, bool Compras, const QString& Proveedor,
                               std::int16_t& IdRepartoRM, bool ConvertirMoneda, const FiltroLineas& WhrTareas,
                               const QString& CpteDestino, QString& LetraDestino, bool esModificacion,
                               const FiltroLineas& WhrInsumos,
                               const std::optional<vb::Currency>& CotizacionConversion = std::nullopt);

  // ---- Stock movements (ClsCmnCptes_Stock*.cpp) ----------------------------------------------
  // ActualizaStock: the stock movement rows of the article grid (one per line and per lot,
  // series or size item; transfers and production orders in two passes), the consumption of the
  // lines' inputs under an internal "PE" voucher, and, when the script is collected, the voucher's
  // stock cost entry. Collecting (GeneraSentenciaSQL): everything, the purchase order's
  // reception stamp included, is appended to SqlTemp, each statement after a CR, and nothing
  // runs. Immediate: the statements run at once inside one transaction of their own, rolled
  // back at the first failure. HayError comes back true whenever the run failed or was left
  // (no business unit, a database error, an error answered with Abort or not shown): the caller
  // must then neither run nor commit what was collected.
  void ActualizaStock(ui::FlexGrid& MSFlexGrid2, const QString& TC, const QString& SucNroLetra,
                      const QString& IdComplemento, const QString& fecha, ArgumentosStock& a);
  // The next automatic lot: the highest stored lot that begins with a blank, plus 1 ("1" when
  // there is none).
  QString ObtieneLoteAutomatico();

  // ---- Voucher sign and pending deliveries (ClsCmnCptes_StockSigno.cpp) ----------------------
  // Whether stock rows of type "spnl" name the voucher (Tcp, IdCptep) as their origin.
  bool TieneSPNL(const QString& Tcp, const QString& IdCptep);
  // The stock direction of the type (LibroIVA false: 1 in, -1 out) or its sign in the VAT book
  // and the account (true); 0 for a type missing from V_TA_CPTE (after the operator's message).
  std::int16_t ObtieneSignoComprobante(const QString& TC, bool LibroIVA = false);
  // The quantity of the article still to deliver for the voucher (never negative); Aplicado
  // receives the quantity moved in stock.
  double CantRepartoPend(const QString& TC, const QString& SucNroLetra, const QString& IdArticulo, double& Aplicado);

  // ---- Lot, series and position lists (ClsCmnCptes_StockListas.cpp) --------------------------
  // Pipe lists: "|A|B|" holds the items A and B. Items compare without regard to letter case.
  QString StrSerieLote(const QString& Serie_Lote);
  // The items, trimmed, from index 0, followed by one empty element.
  void DescomponeSerieLote(const QString& Serie_Lote, QStringList& arreglo);
  void DescomponePosicionCantidadLote(const QString& Posicion_Lote, const QString& PIPELotes,
                                      QStringList& ArrPosiciones, QStringList& ArrCantidades, QStringList& ArrLote);
  std::int32_t Cuenta_Series_Lotes(const QString& PipeSeries, const QString& PIPELotes, bool SinConsolidar = false);
  QString ExtraeSerieLoteConValor(const QString& Serie, const QString& Lote);
  // The item at the position (from 1), untrimmed; "" beyond the last.
  QString ExtraeSerieLote(const QString& Serie_Lote, std::int16_t QuePosicion);
  std::int32_t Cantidad_Series_Lotes(const QString& Pipes);
  QString InsertaCHR255(const QString& iPipe);

  // ---- Lot, series and position requests (ClsCmnCptes_StockPedidos.cpp) ----------------------
  void PideSerieLote(const QString& Articulo, double Cantidad, const QString& SerieAnt, const QString& LoteAnt,
                     QString& SerieNvo, QString& LoteNvo, bool Serie, bool Lote, bool Talle);
  void PideSerieLote_Salidas(ui::FlexGrid& Grilla, const QString& Articulo, const QString& Descripcion,
                             double& Cantidad, const QString& SeriesLoteAnt, const QString& CantidadANT,
                             QString& SeriesLoteNvo, QString& CantidadesNvo, bool Lote, bool Serie, bool Talle,
                             QString& Deposito, bool MostrarForm, const QString& LotesPropios = QString(),
                             const QString& CantidadesPropias = QString());
  // What stored voucher `tc` `id` took out of article `Articulo` in deposit `Deposito`, by lot and
  // series, as the pick dialog's lists ("|" lot U+00FF series "|" and the quantities "|q|").
  void SalidasDeComprobante(const QString& tc, const QString& id, const QString& Articulo, const QString& Deposito,
                            QString& Lotes, QString& Cantidades);
  void CuentaLotesEnGrilla(const ui::FlexGrid& Grilla, const QString& Articulo, QString& LotesEnGrid,
                           QString& CantidadesEnGrid);
  void PidePosicionLote(const QString& Articulo, const QString& IdUnidad, double Cantidad, const QString& Deposito,
                        const QString& PosicionAnt, const QString& LoteAnt, QString& PosicionNVO, QString& LoteNvo,
                        bool Posicion, bool Lote);

  // ---- Stock balances (ClsCmnCptes_StockSaldos.cpp) ------------------------------------------
  // "Ignorar" in an argument: not given.
  void ObtieneStockxEquiv(const QString& IdDeposito, const QString& IdArticulo, const QString& UdBase,
                          const QString& udEquivBuscada, double& StockUdBase, double& StockEquiv);
  double ObtieneStockLOTE(const QString& IdArticulo, const QString& IdDeposito, const QString& NroLote);
  double ObtieneStock(const QString& IdArticulo, QString& IdDeposito, const QString& NroLote, const QString& NroSerie,
                      const QString& IdPosicion, QString& IdUnidad);
  std::int32_t Busca_Lotes_Series(const QString& PipeSeriesLotes, const QString& QueSerieLote);

  // ---- Stock cost entry (ClsCmnCptes_StockAsiento.cpp) ---------------------------------------
  // The journal lines (MV_ASIENTOS) of the value of the goods that move: the motive's account on
  // one side, the articles' stock accounts on the other. Returns the statements, each after CR
  // LF; empty when nothing is to be written. SoloRegistro 0: the whole grid; n: grid row n alone
  // (immediate runs, adding to the lines of the earlier rows). Kind 99: the cost of goods sold of
  // a sale ("CMV"). The entry's number is recorded in NumerosTomados, when given, with each line
  // inserted.
  QString GeneraAsientoStock(const ui::FlexGrid& Grid, QString& eMotivoStock, QString& TC, QString& Suc, QString& Nro,
                             QString& Letra, const QString& fecha, bool& EsDebito, std::int16_t TipoMov,
                             std::int32_t SoloRegistro, std::int16_t& Secuencia,
                             guardas::RegistroNumeros* NumerosTomados = nullptr);
  // What ActualizaStock and GeneraAsientoStock read whatever the grid's lines hold, for a save to
  // read ahead: the articles of every line of the grid, and the motive's row (kind 99: the sale
  // motive's cost-of-goods account; else the stock motive's account).
  static QString ConsultaArticulosDeLaGrilla(const ui::FlexGrid& Grid);
  // Empty when the stock moves take no entry.
  QString ConsultaMotivoAsientoStock(const QString& eMotivoStock, std::int16_t TipoMov) const;
  // What InicializaGrids reads of the voucher type TC (its system), for a caller to read ahead.
  static QString ConsultaSistemaDelTipo(const QString& TC);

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
  // A delivery note, order or budget loaded into a voucher of another type (not a credit note, not
  // its own correction): its lines give the rows what they still owe.
  static bool CargaDeOrigen(const CargaComprobante& c);
  // Whether the applied quantities of a source line come from the standing vouchers' lines alone.
  static bool TomaAplicadoDeLasLineas(CargaComprobante& c);
  // A delivery note of the delivery run (its header's IDREPARTO -1) loaded into another voucher
  // that takes from it: it owes both its run and its invoices.
  static bool RemitoDeRepartoFacturado(CargaComprobante& c);
  void LeeTomadoPorLinea(CargaComprobante& c);
  static bool TieneResto(CargaComprobante& c);
  static int LineasConResto(CargaComprobante& c);
  // The sources of the row being filled (ColArticulos::AuxOrigenesLinea).
  void OrigenesDeLaFila(CargaComprobante& c);
  // What source `tc` `id` holds of `articulo` (its lines' quantity) and what it still has of it
  // (less what the standing vouchers took), in the lines' unit; never below 0.
  struct EnOrigen {
    double tiene = 0, queda = 0;
  };
  EnOrigen LeeEnOrigen(const QString& tc, const QString& id, const QString& articulo);
  void CargaCantidadesYPrecios(CargaComprobante& c);
  void CargaUnidadesCostosYLotes(CargaComprobante& c);
  void CargaIvaTotalesYMedidas(CargaComprobante& c);
  void FusionaMedidasRepetidas(CargaComprobante& c);
  void CargaUnidadesYCosto(CargaComprobante& c);
  void CargaOtrosConceptos(CargaComprobante& c);
  // One movement row of the stock writer (ClsCmnCptes_StockFila.cpp): built and delivered. The
  // last row's values of the arguments given as "ELDELGRID" are left in the three texts.
  void EscribeFilaStock(stock::Corrida& c, int pasada, std::int16_t signo, int fila, const QString& lote,
                        const QString& serie, double cantidad, std::int32_t items, QString& motivoGrid,
                        QString& tcOrigenGrid, QString& cpteOrigenGrid);

  // The stock-entry number drawn last, with the month, period and register it was drawn for.
  struct NumeroAsientoStock {
    std::int32_t numero = 0;
    int mes = 0;
    QString periodo;
    QString tipoReg;
  };
  NumeroAsientoStock asientoStock_;
  std::pair<QString, QString> reemplazado_;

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
