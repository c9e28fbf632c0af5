#pragma once
// What the two client firms' order invoicing runs share (load/FacturacionPedidos.cpp,
// FacturacionKelto.cpp, FacturacionMorvel.cpp): the run's mark on the voucher, cleared on every
// way out, and the article grid's quantity cells as the runs read and write them.
#include "platform/ui/FlexGrid.h"

namespace voucher::firmas {

// The run's mark (Entrega.GrabacionPorPedido) set while the guard lives: an early end, an
// abandoned step or a failed save clears it as the last save does, so that a later save by hand
// asks its questions again.
class MarcaFacturacionPedidos {
 public:
  explicit MarcaFacturacionPedidos(bool& marca) : marca_(marca) { marca_ = true; }
  ~MarcaFacturacionPedidos() { marca_ = false; }
  MarcaFacturacionPedidos(const MarcaFacturacionPedidos&) = delete;
  MarcaFacturacionPedidos& operator=(const MarcaFacturacionPedidos&) = delete;

 private:
  bool& marca_;
};

// A quantity cell read as an amount (empty reads 0).
double Cantidad(const ui::FlexGrid& g, int fila, int col);
// A number written into a cell as the platform writes numbers (regional decimal separator).
void PoneNumero(ui::FlexGrid& g, int fila, int col, double valor);
// Column 12 takes column 8 of the row.
void CopiaEquivalente(ui::FlexGrid& g, int fila);

}  // namespace voucher::firmas
