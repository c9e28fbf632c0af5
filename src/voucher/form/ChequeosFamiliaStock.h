#pragma once
// ChequeosFamiliaStock: two checks of the current row of the article table of the voucher being
// entered that read the database: the article's family (an order to the distribution centre
// keeps to one family; the family's base markup into the row) and the article's stock level
// against its minimum and maximum in the row's deposit (V_TA_DEPOSITO_MM, with an optional
// seasonal pair of values), shown as the colour of the row's cell. They work on the voucher value
// (ComprobanteEnCurso: its article table and state); the header's texts they read are given.
#include <QString>
#include <functional>

namespace ui {
class FlexGrid;
}

namespace voucher {

struct ComprobanteEnCurso;

class ChequeosFamiliaStock {
 public:
  explicit ChequeosFamiliaStock(ComprobanteEnCurso& cpte);

  // The family check of the article table's current row. `base`: the voucher's base type;
  // `cuenta`: the header's account. An order to the distribution centre (with the reposition
  // filter) whose rows mix families (their first six characters) is refused: the operator is
  // told, ErrorValidacion and CancelarCarga are set. Then, unless the voucher is a credit note or
  // the installation keeps no base markups, the family's base markup (inherited from the first
  // parent code with a positive one) into the row's MKBaseFamilia.
  void ValidaFamilia(const QString& base, const QString& cuenta);

  // A header field's text by its DataField; the stock-level check reads each only where it needs it.
  using TextoCabecera = std::function<QString(const QString& dataField)>;
  // The stock level of the article on the current row of `g` against its minimum and maximum in
  // the row's deposit (the header's when the row has none): the minimum and maximum kept in the
  // row, the quantity in the base unit written, the cell coloured by the level's colour setting;
  // each step on its own, a failure goes to the common error routine. The point of sale 9990 and
  // an empty code get nothing; the current column is restored unless the routine was abandoned.
  void ValidaStockMinMaxDeposito(ui::FlexGrid& g, const TextoCabecera& TextoCampo);

 private:
  ComprobanteEnCurso& cpte_;
};

}  // namespace voucher
