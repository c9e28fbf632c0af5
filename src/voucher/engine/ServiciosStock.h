#pragma once
// What the stock side of the voucher engine (ClsCmnCptes_Stock*.cpp) needs of the stock
// traceability subsystem built above it: the Stock module's routines (inputs of an article,
// lots with stock, unit equivalences, stock on hand, the number of an internal stock voucher)
// and the two pick dialogs of lots, series and positions (FrmCargaLotesySeries,
// FrmLoteyPosicion). The subsystem implements them and registers them in ServiciosStock::Actual()
// at start-up; tests register fakes.
//
// The Stock routines' built-in answers are the Stock module's own (voucher/engine/Stock.h), which
// the program registers at start-up; a fake overrides what a case sets. A dialog asked for while
// no factory is registered raises vb::VbError 91 ("Object variable not set") into the caller's
// error handling.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace voucher {

// One input of an article (a V_MA_INSUMOS row).
struct InsumoArticulo {
  QString IdArticuloInsumo;  // 25 characters; "*" + text: a free-text input
  QString IdUnidadInsumo;    // 4 characters, may be blank
  double Cantidad = 0;       // per unit of the line (a percentage on a percentage line)
};

// One lot of an input with the part of a quantity taken from it (no lot: the uncovered rest).
struct LoteConsumo {
  QString Lote;
  double Cantidad = 0;
};

// The Stock module (stock traceability).
class TrazabilidadStock {
 public:
  virtual ~TrazabilidadStock() = default;
  // Stock.IdArticuloTieneInsumos: whether the article has inputs; unless soloVerifica, `lista`
  // receives them in the table's order followed by one element with a blank code.
  virtual bool IdArticuloTieneInsumos(const QString& IdArticulo, std::vector<InsumoArticulo>& lista, bool soloVerifica);
  // Stock.LeeInsumosArticulos: the inputs of all the articles read at once, for the calls of
  // IdArticuloTieneInsumos that follow in the same run of the read memo.
  virtual void LeeInsumosArticulos(const QStringList& articulos);
  // Stock.LeeUnidadesArticulos: the units of all the articles read at once, for the reads of
  // their equivalences that follow in the same run of the read memo.
  virtual void LeeUnidadesArticulos(const QStringList& articulos);
  // Stock.AsignarNumeroComprobante: the next free IdComprobante of an internal stock voucher
  // (point of sale + 8 digits + letter).
  virtual QString AsignarNumeroComprobante(const QString& TC, const QString& Sucursal, const QString& Letra);
  // Stock.ArticuloTieneLotes: whether the article has lots with stock in the deposit (a quoted
  // literal); `lotes` receives the parts of `cantidad` taken from each.
  virtual bool ArticuloTieneLotes(const QString& IdArticulo, const QString& Deposito, std::vector<LoteConsumo>& lotes,
                                  double cantidad);
  // Stock.IdArticuloTieneEquivalencias: the equivalence between two units of the article;
  // `operador` "*" or "/" and the coefficient (0 and "" when none).
  virtual bool IdArticuloTieneEquivalencias(const QString& IdArticulo, const QString& UnidadA, QString& operador,
                                            const QString& UnidadB, double& coeficiente, bool& sinUnidad);
  // Stock.ControlStock: the stock on hand of the article in the unit, in the deposit (all
  // deposits when empty); unchanged for an empty article.
  virtual void ControlStock(const QString& Deposito, const QString& Articulo, const QString& Unidad, double& stock);
  // Stock.ConvierteCantidadUnidad: the quantity in the target unit (itself for equal units, 0
  // without an equivalence), rounded to four decimals.
  virtual double ConvierteCantidadUnidad(const QString& Articulo, const QString& UnidadOrigen, double cantidad,
                                         const QString& UnidadDestino);
  // Stock.ObtieneUnidadArticulo: the trimmed base unit of the article; "" when it has none.
  virtual QString ObtieneUnidadArticulo(const QString& Articulo);
  // Stock.ConvierteCantidadUnidadCy: the quantity from the origin unit into the target unit, not
  // rounded; unchanged for equal units and when the article has no equivalence between them.
  virtual double ConvierteCantidadUnidadCy(const QString& Articulo, QString& UnidadDestino, double cantidad,
                                           const QString& UnidadOrigen);
};

// The lot, series and variant pick dialog (FrmCargaLotesySeries): its public variables, set
// before it is shown and read after it closes.
class DialogoLotesSeries {
 public:
  virtual ~DialogoLotesSeries() = default;
  double Cantidad = 0;
  QString Articulo;
  QString Deposito;
  bool EsSerie = false;
  bool EsLote = false;
  bool EsTalle = false;
  bool EsConsultaDeSerieLote = false;
  QString SeriesAnteriores;
  QString LotesAnteriores;
  QString LotesExistentes;
  QString SeriesExistentes;
  // What the stored voucher being corrected took out of each lot and series of the article (the
  // Lotes and Series lists): its own stock, which the selection offers beside the deposit's.
  QString LotesPropios;
  QString CantidadesPropias;
  bool MostrarForm = true;
  QString Lotes;
  QString Series;
  QString lblArticulo;  // the caption of its article label
  virtual void CargaDatos() = 0;
  virtual void MostrarModal() = 0;
  // Its accept command: checks the quantities and builds Lotes and Series.
  virtual void CmdAceptar_Click() = 0;
};

// The lot and position pick dialog (FrmLoteyPosicion).
class DialogoLotePosicion {
 public:
  virtual ~DialogoLotePosicion() = default;
  double Cantidad1 = 0;
  QString Articulo;
  QString Deposito;
  QString IUNIDAD;
  bool EsPosicion = false;
  bool EsLote = false;
  bool EsConsultaDePosicionLote = false;
  QString PosicionesAnteriores;
  QString LotesAnteriores;
  QString Posiciones;
  QString Lotes;
  QString lblArticulo;
  virtual void CargaDatos() = 0;
  virtual void MostrarModal() = 0;
};

// The registry of the stock side's services (one per run; Reset() empties it).
class ServiciosStock {
 public:
  static ServiciosStock& Actual();

  std::shared_ptr<TrazabilidadStock> stock;
  // Each request makes a fresh dialog and drops it at its end.
  std::function<std::unique_ptr<DialogoLotesSeries>()> fabricaLotesSeries;
  std::function<std::unique_ptr<DialogoLotePosicion>()> fabricaLotePosicion;

  // The registered Stock module, else the module's own routines.
  TrazabilidadStock& Stock() const;
  // A fresh dialog, or vb::VbError 91 when no factory is registered.
  std::unique_ptr<DialogoLotesSeries> NuevoLotesSeries() const;
  std::unique_ptr<DialogoLotePosicion> NuevoLotePosicion() const;

  void Reset();
};

}  // namespace voucher
