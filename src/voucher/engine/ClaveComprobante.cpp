#include "voucher/engine/ClaveComprobante.h"

#include "platform/vb/Strings.h"

namespace voucher {

ClaveComprobante::ClaveComprobante(const QString& sucursal, const QString& numero, const QString& letra)
    : sucursal_(vb::Trim(sucursal)), numero_(vb::Trim(numero)), letra_(vb::Trim(letra)) {}

ClaveComprobante ClaveComprobante::DeTexto(const QString& texto) {
  ClaveComprobante c;
  c.sucursal_ = vb::Mid(texto, 1, 4);
  c.numero_ = vb::Mid(texto, 5, 8);
  c.letra_ = vb::Mid(texto, 13, 1);
  return c;
}

ClaveComprobante ClaveComprobante::DeTextoSeparado(const QString& texto) {
  ClaveComprobante c;
  c.sucursal_ = vb::Mid(texto, 1, 4);
  c.numero_ = vb::Mid(texto, 6, 8);
  c.letra_ = vb::Mid(texto, 15, 1);
  return c;
}

}  // namespace voucher
