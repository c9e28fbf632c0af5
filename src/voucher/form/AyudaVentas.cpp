#include "voucher/form/AyudaVentas.h"

#include <QUrlQuery>

#include "platform/vb/Strings.h"

namespace voucher {

QString DireccionAyuda(const QString& ventas, const QString& programa, const QString& sitio) {
  QString d = vb::Trim(ventas);
  if (d.isEmpty()) d = vb::Trim(programa);
  if (!d.isEmpty()) return d;
  QUrl url(vb::Trim(sitio));
  QUrlQuery consulta;
  consulta.addQueryItem(QStringLiteral("s"), kBusquedaAyuda);
  url.setQuery(consulta);
  return url.toString(QUrl::FullyEncoded);
}

QUrl DireccionWeb(const QString& direccion, QString* motivo) {
  const QUrl url(vb::Trim(direccion), QUrl::StrictMode);
  const QString esquema = url.scheme().toLower();
  if (url.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) &&
      !url.host().isEmpty()) {
    return url;
  }
  if (motivo != nullptr) {
    *motivo = QStringLiteral("La direccion de ayuda configurada (") + vb::Trim(direccion) +
              QStringLiteral(") no es una direccion web (http o https); no se abre.");
  }
  return QUrl();
}

}  // namespace voucher
