#pragma once
// What the two client firms' order invoicing runs share: the order of the run (its type and key,
// read when the run starts), the run's mark on the window, cleared on every way out, and the
// article grid's quantity cells as the runs read and write them.
#include <QString>

#include "platform/ui/FlexGrid.h"
#include "platform/vb/Currency.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

struct FrmMvVentas::PedidoFirma {
  QString tipo;   // the trimmed caption of the source-type label
  QString clave;  // AP_SUCURSAL + AP_NUMERO + AP_LETRA
};

namespace firmas {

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

}  // namespace firmas

}  // namespace voucher
