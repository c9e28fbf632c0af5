#pragma once
// The Stock module: the units of an article and their equivalences (S_TA_EQUIV), the stock on
// hand of an article, its lots with stock and its inputs, and the number of an internal stock
// voucher. It has no window and no state of its own: the grids, the loader, the line calculation,
// the stock movements and the save call it. The import layouts of article lines
// (Stock::ObtieneFormatoImportacion) are in ImportaMovimientos.h.
//
// The voucher engine reaches these routines through its slots (ServiciosStock::Actual().Stock(),
// ServiciosCarga::Actual().Stock()), whose built-in answers are these routines, so that tests can
// put a fake in their place.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Currency.h"
#include "voucher/engine/ImportaMovimientos.h"
#include "voucher/engine/ServiciosCarga.h"

namespace data {
class DB_Dll;
}

namespace Stock {

// The relation between a unit A and a unit B of one article: a quantity in A combined with
// Coeficiente by Operador ("*" multiplies, "/" divides) is the same quantity in B. No
// equivalence: 0 and "".
struct EquivalenciaUnidad {
  double Coeficiente = 0;
  QString Operador;
};

// One element of a lots list (Codigo the lot, Unidad blank) or of an inputs list (Codigo the
// input article, Unidad its unit); both texts fixed-width (25 and 4, padded with blanks).
struct ItemStock {
  QString Codigo;
  QString Unidad;
  double Cantidad = 0;
};

// The one read of an article's units: a row with its base unit (column UDBASE; none when the
// article does not exist) and its S_TA_EQUIV rows.
QString ConsultaUnidadesArticulo(data::DB_Dll& db, const QString& IdArticulo);

// The read ObtieneUnidadArticulo makes: the article's row as the article lookup reads it by its
// code.
QString ConsultaUnidadArticulo(data::DB_Dll& db, const QString& IdArticulo);

// The trimmed base unit (IDUNIDAD of V_MA_ARTICULOS) of the article; "" when it has none or does
// not exist.
QString ObtieneUnidadArticulo(const QString& IdArticulo);

// The equivalence between unit A and unit B of the article (B empty: the article's base unit,
// written back into B). Found directly (B to A rows: "/"), reversed (A to B rows: "*") or, for A
// the configured kilogram unit, through the article's base unit. `SinUnidad`: no unit B and no
// base unit. Rows whose coefficient is 0 or less count as absent. One read of the article.
bool IdArticuloTieneEquivalencias(const QString& IdArticulo, const QString& UnidadA, QString& Operador,
                                  QString& UnidadB, double& Coeficiente, bool& SinUnidad);
// Reads the units of all the articles at once (one statement), for the reads of their units that
// follow while the main connection's read memo keeps its current run (IdArticuloTieneEquivalencias
// and the conversions then read nothing for those articles). Nothing while the memo is off.
void LeeUnidadesArticulos(const QStringList& IdArticulos);
// The one read LeeUnidadesArticulos makes (empty for no article): for reading it ahead.
QString ConsultaUnidadesArticulos(data::DB_Dll& db, const QStringList& IdArticulos);

// The quantity in unit `UnidadOrigen` turned into `UnidadDestino` (empty origin: the base unit),
// rounded to 4 decimals; 0 without an equivalence.
double ConvierteCantidadUnidad(const QString& IdArticulo, const QString& UnidadOrigen, double Cantidad,
                               const QString& UnidadDestino);
// The quantity in unit `UnidadOrigen` turned into `UnidadDestino` (note the order of the
// arguments), not rounded; the quantity itself without an equivalence.
double ConvierteCantidadUnidadCy(const QString& IdArticulo, const QString& UnidadDestino, double Cantidad,
                                 const QString& UnidadOrigen);

// The coefficient text of S_TA_EQUIV between two units of the article, as the line's own
// equivalent quantity reads it: first (unidad, equivalente), then the reverse pair; `inverso`
// tells that the reverse pair was asked. "" when none.
QString CoeficienteEquivalencia(data::DB_Dll& db, const QString& articulo, const QString& unidad, const QString& equivalente,
                                bool& inverso);

// The amount multiplied ("*") or divided ("/") by the coefficient, to 4 decimals; an amount of 0
// or a coefficient of 0 leaves it as it is; any other operator gives 0.
vb::Currency AplicaCoeficiente(vb::Currency Valor, const QString& Operador, double Coeficiente);

// The one reckoning of a line's base units. A line in unit `Unidad` of an article whose base unit
// is `UnidadBase`, carrying the coefficient of its unit towards the base unit combined by
// `Operador` ("*": one of the line's unit is `Coeficiente` base units; "/": one base unit is
// `Coeficiente` of the line's unit; blank counts as "*"): how many base units one of its unit
// holds. A line in its base unit (or with no base unit, no coefficient, or an operator that is
// neither) counts 1.
double UnidadesBasePorUnidad(const QString& Unidad, const QString& UnidadBase, double Coeficiente, const QString& Operador);
// The quantity of such a line in base units, to 4 decimals ("/" divides the quantity itself: 50
// kilograms of a box of 25 are 2 boxes exactly).
double CantidadEnUnidadBase(double Cantidad, const QString& Unidad, const QString& UnidadBase, double Coeficiente,
                            const QString& Operador);
// The same not rounded.
double EnUnidadBase(double Cantidad, const QString& Unidad, const QString& UnidadBase, double Coeficiente,
                    const QString& Operador);
// The quantity in base units of such a line given back in the line's unit (the reverse of
// CantidadEnUnidadBase, not rounded).
double CantidadDesdeUnidadBase(double EnBase, const QString& Unidad, const QString& UnidadBase, double Coeficiente,
                               const QString& Operador);
// The operator of a stored line's coefficient. A line stores in CANTIDADUD the coefficient of its
// unit's equivalence with the article's base unit as S_TA_EQUIV states it, without its operator:
// "/" when the article's row goes from the base unit to the line's unit (a box of 25 KG: a
// kilogram line stores 25 and divides by it), "*" otherwise (the row from the line's unit to the
// base unit, or none). The stored-line view VT_V_MV_CPTEINSUMOS_UD applies the same rule in SQL.
QString OperadorLineaGuardada(const QString& IdArticulo, const QString& Unidad, const QString& UnidadBase);
// The stored lines read as SQL: the view of V_MV_CPTEINSUMOS that gives each line what turns its
// quantity into base units, and `cantidad` (SQL over a row of that view, prefixed with `alias`
// and a dot when given) in base units, by the same rule as OperadorLineaGuardada. A row of a
// LEFT JOIN that found no line counts the quantity as it is.
inline constexpr const char* kLineasEnUnidadBase = "VT_V_MV_CPTEINSUMOS_UD";
QString CantidadBaseSQL(const QString& cantidad, const QString& alias = QString());
// The same for row `fila` of the article grid: its quantity (column 8), unit (5), base unit (44),
// coefficient (10) and operator (33).
double UnidadesBasePorUnidadFila(const ui::FlexGrid& Articulos, int fila);
double CantidadBaseFila(const ui::FlexGrid& Articulos, int fila);
// Another quantity in the unit of row `fila` (a part of it) in base units.
double CantidadBaseFila(const ui::FlexGrid& Articulos, int fila, double Cantidad);

// The current row's quantities in the configured bundle, cubic-metre and kilogram units
// ("UNIDADDEMEDIDA_BL", "_M3", "_KG") into columns 66, 65 and 67: the quantity (column 8) when
// the row's unit is that unit, else the equivalent quantity (column 12) when its equivalent unit
// is, else the quantity converted through the article's equivalences ("0" when there is none).
// A row whose article asks for its equivalence (column 97 "-1") keeps its bundles (column 66).
// The conversions go through the registered stock module (ServiciosStock).
void ValidaUnidadesFila(ui::FlexGrid& MSFlexGrid2);

// The stock on hand of the article in the deposit and unit (STK_SALDOS_UNIDADES), or over every
// deposit when the deposit is blank; with "USA_STK_STOCK_UDKG" on, the deposit's units of
// Stk_Stock_UDKG whatever the unit. A blank article leaves `Stock` as it is.
void ControlStock(const QString& IdDeposito, const QString& IdArticulo, const QString& IdUnidad, double& Stock);

// Whether the article has lots with stock in the deposit (a code, or a quoted literal of one;
// "ELDELGRID": false and the list untouched); `Lotes` then receives, in lot order, the parts of
// `Cantidad` each lot covers, and last, with a blank lot, what no lot covers.
bool ArticuloTieneLotes(const QString& IdArticulo, const QString& IdDeposito, std::vector<ItemStock>& Lotes,
                        double Cantidad);

// Whether the article has inputs (V_MA_INSUMOS); unless `SoloVerifica`, `Insumos` receives them in
// the table's order followed by one empty element (with it, only the empty element).
bool IdArticuloTieneInsumos(const QString& IdArticulo, std::vector<ItemStock>& Insumos, bool SoloVerifica);
// Reads the inputs of all the articles at once, for the calls of IdArticuloTieneInsumos that
// follow while the main connection's read memo keeps its current run (each of those articles is
// then answered without a read of its own). Nothing while the memo is off.
void LeeInsumosArticulos(const QStringList& IdArticulos);

// The IdComprobante of a new stock voucher of the type, point of sale and letter: the book's
// next number, or, when V_MV_STOCK holds it already, one past the highest stored number of that
// type, point of sale and letter. Nothing is reserved: the save's guard of drawn numbers
// (MV_NUMEROS_TOMADOS) settles two workstations that draw the same one.
QString AsignarNumeroComprobante(const QString& TC, const QString& Sucursal, const QString& Letra);

// The module as the loader's unit service of a row.
class UnidadesCarga : public voucher::StockCarga {
 public:
  void ValidaUnidadesFila(ui::FlexGrid& MSFlexGrid2) override { Stock::ValidaUnidadesFila(MSFlexGrid2); }
};

}  // namespace Stock
