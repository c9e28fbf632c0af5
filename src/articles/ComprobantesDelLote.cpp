/*
 * Cuts a start parameter into vouchers, one for each 32 characters, until no text is left.
 */
#include "articles/ComprobantesDelLote.h"

#include "platform/vb/Strings.h"
#include "voucher/engine/ClaveComprobante.h"

namespace articles {

std::vector<ComprobanteDelLote> ComprobantesDelLote(const QString& parametro) {
  std::vector<ComprobanteDelLote> lista;
  QString resto = parametro;
  resto.remove(QStringLiteral("DebitosProveedores"), Qt::CaseSensitive);
  while (!resto.isEmpty()) {
    lista.push_back({vb::Trim(resto.mid(0, 4)), voucher::ClaveComprobante::DeTexto(resto.mid(4)).SinBlancos().Texto()});
    // mid past the end gives an empty string, so a shorter last block ends the loop.
    resto = vb::Trim(resto.mid(32));
  }
  return lista;
}

}  // namespace articles
