// The registry of the stock side's services; the Stock module answers its routines.
#include "voucher/engine/ServiciosStock.h"

#include "platform/vb/Error.h"
#include "platform/vb/Ranura.h"
#include "voucher/engine/Stock.h"

namespace voucher {

namespace {
constexpr int kErrObjetoNoEstablecido = 91;
}

void TrazabilidadStock::LeeInsumosArticulos(const QStringList& articulos) { Stock::LeeInsumosArticulos(articulos); }

void TrazabilidadStock::LeeUnidadesArticulos(const QStringList& articulos) { Stock::LeeUnidadesArticulos(articulos); }

// The module works with its own ItemStock, so the answer is copied field by field: Codigo becomes
// the input article, Unidad its unit. What lista held before is dropped in every case, and with
// soloVerifica it ends up with just the module's one empty element.
bool TrazabilidadStock::IdArticuloTieneInsumos(const QString& IdArticulo, std::vector<InsumoArticulo>& lista, bool soloVerifica) {
  std::vector<Stock::ItemStock> items;
  const bool hay = Stock::IdArticuloTieneInsumos(IdArticulo, items, soloVerifica);
  lista.clear();
  for (const Stock::ItemStock& i : items) lista.push_back({i.Codigo, i.Unidad, i.Cantidad});
  return hay;
}

QString TrazabilidadStock::AsignarNumeroComprobante(const QString& TC, const QString& Sucursal, const QString& Letra) {
  return Stock::AsignarNumeroComprobante(TC, Sucursal, Letra);
}

bool TrazabilidadStock::ArticuloTieneLotes(const QString& IdArticulo, const QString& Deposito, std::vector<LoteConsumo>& lotes,
                                           double cantidad) {
  std::vector<Stock::ItemStock> items;
  // The caller's lots go in as well as out, because the module leaves the list untouched for the
  // deposit "ELDELGRID". Starting from an empty list would make the copy back erase the caller's
  // lots in that case. The unit travels blank, since a lot has none.
  for (const LoteConsumo& l : lotes) items.push_back({l.Lote, QString(), l.Cantidad});
  const bool hay = Stock::ArticuloTieneLotes(IdArticulo, Deposito, items, cantidad);
  lotes.clear();
  for (const Stock::ItemStock& i : items) lotes.push_back({i.Codigo, i.Cantidad});
  return hay;
}

bool TrazabilidadStock::IdArticuloTieneEquivalencias(const QString& IdArticulo, const QString& UnidadA, QString& operador,
                                                     const QString& UnidadB, double& coeficiente, bool& sinUnidad) {
  // The module writes the article's base unit into its UnidadB when that comes empty. The copy
  // takes that write, so a caller of this interface does not learn which unit was used; operador,
  // coeficiente and sinUnidad do come back.
  QString b = UnidadB;
  return Stock::IdArticuloTieneEquivalencias(IdArticulo, UnidadA, operador, b, coeficiente, sinUnidad);
}

void TrazabilidadStock::ControlStock(const QString& Deposito, const QString& Articulo, const QString& Unidad, double& stock) {
  Stock::ControlStock(Deposito, Articulo, Unidad, stock);
}

double TrazabilidadStock::ConvierteCantidadUnidad(const QString& Articulo, const QString& UnidadOrigen, double cantidad,
                                                  const QString& UnidadDestino) {
  return Stock::ConvierteCantidadUnidad(Articulo, UnidadOrigen, cantidad, UnidadDestino);
}

QString TrazabilidadStock::ObtieneUnidadArticulo(const QString& Articulo) { return Stock::ObtieneUnidadArticulo(Articulo); }

double TrazabilidadStock::ConvierteCantidadUnidadCy(const QString& Articulo, QString& UnidadDestino, double cantidad,
                                                    const QString& UnidadOrigen) {
  // Here the target unit comes before the quantity and the origin last, the reverse of
  // ConvierteCantidadUnidad; swapping them would convert the wrong way. UnidadDestino is a plain
  // reference in the interface, but the module takes it as const and does not change it.
  return Stock::ConvierteCantidadUnidadCy(Articulo, UnidadDestino, cantidad, UnidadOrigen);
}

ServiciosStock& ServiciosStock::Actual() { return vb::Ranura<ServiciosStock>::La().Actual(); }

TrazabilidadStock& ServiciosStock::Stock() const {
  // One shared instance is enough because the class has no data members. With it, this getter
  // answers even when nothing is registered, unlike the two dialog getters below.
  static TrazabilidadStock modulo;
  return stock ? *stock : modulo;
}

std::unique_ptr<DialogoLotesSeries> ServiciosStock::NuevoLotesSeries() const {
  // The factory is tested before the call, since calling an empty std::function throws
  // std::bad_function_call instead of the error 91 callers expect. A factory that returns null
  // ends in the same error. The caller owns the dialog.
  std::unique_ptr<DialogoLotesSeries> d = fabricaLotesSeries ? fabricaLotesSeries() : nullptr;
  if (!d) vb::Raise(kErrObjetoNoEstablecido, QStringLiteral("FrmCargaLotesySeries"));
  return d;
}

std::unique_ptr<DialogoLotePosicion> ServiciosStock::NuevoLotePosicion() const {
  std::unique_ptr<DialogoLotePosicion> d = fabricaLotePosicion ? fabricaLotePosicion() : nullptr;
  if (!d) vb::Raise(kErrObjetoNoEstablecido, QStringLiteral("FrmLoteyPosicion"));
  return d;
}

// Afterwards Stock() answers from the built-in module again, and both dialog requests raise error
// 91 until a factory is set. A reference obtained earlier from Stock() dangles if the registry
// held the last owner of that service.
void ServiciosStock::Reset() {
  stock.reset();
  fabricaLotesSeries = nullptr;
  fabricaLotePosicion = nullptr;
}

}  // namespace voucher
