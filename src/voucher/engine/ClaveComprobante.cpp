#include "voucher/engine/ClaveComprobante.h"

#include <utility>

#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"

namespace voucher {

ClaveComprobante::ClaveComprobante(const QString& sucursal, const QString& numero, const QString& letra)
    : sucursal_(vb::Trim(sucursal)), numero_(vb::Trim(numero)), letra_(vb::Trim(letra)) {}

namespace {

// The three parts cut from where each begins (characters, from 1), as they stand.
ClaveComprobante Corta(const QString& texto, int numero, int letra) {
  return ClaveComprobante::DePartes(vb::Mid(texto, 1, 4), vb::Mid(texto, numero, 8), vb::Mid(texto, letra, 1));
}

}  // namespace

ClaveComprobante ClaveComprobante::DePartes(QString sucursal, QString numero, QString letra) {
  ClaveComprobante c;
  c.sucursal_ = std::move(sucursal);
  c.numero_ = std::move(numero);
  c.letra_ = std::move(letra);
  return c;
}

ClaveComprobante ClaveComprobante::DeTexto(const QString& texto) { return Corta(texto, 5, 13); }

ClaveComprobante ClaveComprobante::DeTextoSeparado(const QString& texto) { return Corta(texto, 6, 15); }

QString ClaveComprobante::ConCeros(const QString& parte, int ancho) {
  return QStringLiteral("%1").arg(static_cast<qlonglong>(util::TextoANumero(parte)), ancho, 10, QLatin1Char('0'));
}

}  // namespace voucher
