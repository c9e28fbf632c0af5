#pragma once
// The source vouchers of a batch of supplier debit notes, read from the run's start parameter:
// the word "DebitosProveedores" followed by one 32-character block per voucher (type 1-4, point
// of sale 5-8, number 9-16, letter 17, account 18-32).
#include <QString>
#include <vector>

namespace articles {

struct ComprobanteDelLote {
  QString tc;           // the type, trimmed
  QString comprobante;  // point of sale + number + letter, each trimmed
};

// Every exact "DebitosProveedores" removed, then one voucher per block; the text after each block
// is trimmed before the next is read, so blanks between blocks do not count.
std::vector<ComprobanteDelLote> ComprobantesDelLote(const QString& parametro);

}  // namespace articles
