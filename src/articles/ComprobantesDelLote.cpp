#include "articles/ComprobantesDelLote.h"

#include "platform/vb/Strings.h"

namespace articles {

std::vector<ComprobanteDelLote> ComprobantesDelLote(const QString& parametro) {
  std::vector<ComprobanteDelLote> lista;
  QString resto = parametro;
  resto.remove(QStringLiteral("DebitosProveedores"), Qt::CaseSensitive);
  while (!resto.isEmpty()) {
    lista.push_back({vb::Trim(resto.mid(0, 4)),
                     vb::Trim(resto.mid(4, 4)) + vb::Trim(resto.mid(8, 8)) + vb::Trim(resto.mid(16, 1))});
    resto = vb::Trim(resto.mid(32));
  }
  return lista;
}

}  // namespace articles
