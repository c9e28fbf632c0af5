#pragma once
// The state of the payment side of the totals dialog (the payment grid, its cells, the card
// plans and the terminal charges) that lives between the dialog's events; a member `Pagos` of
// FrmMvVentasTotales.
#include <QString>
#include <vector>

#include "platform/vb/Currency.h"

namespace voucher {

// A charge the card terminal approved: what the cancel asks about and the action log keeps.
struct CobroTerminal {
  int fila = 0;
  vb::Currency importe;
  QString referencia;
};

struct EstadoPagos {
  // The surcharge of the card plan chosen for the row validated last; kept apart from the
  // dialog's RecargoTarjeta (the voucher's "Recargo" lines).
  vb::Currency RecargoPlan;
  // The terminal charges approved while the dialog is open, in order.
  std::vector<CobroTerminal> cobros;

  void Reset() { *this = EstadoPagos{}; }
};

}  // namespace voucher
