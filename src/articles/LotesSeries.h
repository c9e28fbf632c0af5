#pragma once
// The lots, serial numbers or size-colour variants that make up the quantity of one article line,
// without a window: what FrmCargaLotesySeries shows and what the silent selection (MostrarForm
// false) runs alone.
//
// Two modes. Entry (articles that come in): one grid row per unit, column 1 holds the lot, serial
// or variant of each. Stock selection (EsConsultaDeSerieLote, articles that go out): one row per
// lot and series with stock in the deposit (STK_SERIES_Y_LOTES summed by lot and series), the
// earlier lots of the line that have no stock any more, and a blank row for a quantity taken
// without naming a lot; column 3 holds the quantity to take from each, proposed from the line's
// quantity in the stock query's order, less what the voucher's other lines of the article took.
//
// Grid columns of the selection: 0 LOTE (fixed), 1 SERIE (fixed), 2 CANT. STOCK (read only),
// 3 CANT. (quantity to take). Every number of the grid is written in the regional form and read
// back by LeeCantidad, so that a fraction survives under the decimal comma.
//
// Acceptance checks every quantity cell again (a text committed by a click on another cell was
// never checked), then the total against the line's quantity, and builds the two lists:
// `Lotes` ("|" + lot + U+00FF + series + "|" per row) and `Series` (the quantities, "|q|" per
// row) in the selection; the entry column's list ("|" + text or "-" + "|" per row) in entry mode.
#include <QString>

#include "platform/ui/FlexGrid.h"
#include "voucher/engine/ServiciosStock.h"

namespace articles {

class LotesSeries : public voucher::DialogoLotesSeries {
 public:
  // Grid columns of the stock selection.
  enum Columna : int { ColLote = 0, ColSerie = 1, ColStock = 2, ColCantidad = 3 };

  LotesSeries();
  ~LotesSeries() override;

  QString ArticuloDescripcion;
  bool EsSerieYLote = false;
  // The window's caption, as CargaDatos sets it.
  QString Caption = QStringLiteral("Numeros de Serie");
  // The caption of the article label as CargaDatos sets it (callers then give lblArticulo).
  QString TextoArticulo = QStringLiteral("Artículo-Descripción");
  // Configuration "ART_FormatoSerieAsterisco" is "SI": every serial must hold "*".
  bool FormatoSerieAsterisco = false;
  // The cell editor's error flag: set when the last check refused its value.
  bool ErrorValidacion = false;
  // Set when an acceptance built the lists (the window then hides).
  bool Aceptado = false;

  ui::FlexGrid MSFlexGrid1;

  // DialogoLotesSeries
  void CargaDatos() override;
  // Without a window there is nothing to show: the caller reads back what it put in.
  void MostrarModal() override {}
  void CmdAceptar_Click() override;

  void InicializaGrid();
  void VerificaAnteriores();
  void VerificaExistenciasEnGrilla();
  // Every blank cell of column 1 takes the text of row 1.
  void CompletaTodoIgual();
  // Column 3 from row 1 on: min(stock of the row, quantity still to place); a row whose stock
  // reads 0 takes all that is left.
  void CompletaCantidades();
  double SumaFilas(int MenosCual) const;
  bool ValidaCantidadCantidadPedida() const;

  // The editor's properties of a column: DataField and MaxLength (0 = no limit).
  struct Propiedades {
    QString DataField;
    int MaxLength = 25;
  };
  Propiedades PropiedadesColumna(int col) const;
  // The editor's column rules for the mode.
  bool ColumnaSoloLectura(int col) const;
  int UltimaColumnaEditable() const;
  int ColumnaTrasCambioFila() const;  // -1: none
  int ColumnaCierre() const;          // -1: none

  // The check of the editor's text for the current cell (DataField as PropiedadesColumna gives
  // it): clears, then possibly sets ErrorValidacion, telling the operator why.
  void CampoValida(const QString& dataField, const QString& texto);
  // The quantity checks of one row of the selection; false (after the message) when refused.
  bool ValidaCantidad(const QString& texto, int fila);

  // The tool bar: 1 fills the cells below the current one with its text, 2 empties them.
  void Toolbar1_ButtonClick(int indice);

  bool Seleccion() const { return EsConsultaDeSerieLote; }

 protected:
  // The twips of n letters "X" in the window's font.
  virtual int AnchoX(int n) const;
  // The acceptance ends: the window hides.
  virtual void Oculta() {}

 private:
  void DistribuyeCantidad();
  QString ListaColumna(int col) const;
  QString ListaLotes() const;
  int AgregaFila();
  bool hayFilasStock_ = false;
};

}  // namespace articles
