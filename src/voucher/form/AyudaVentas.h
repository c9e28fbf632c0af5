#pragma once
// The help page of the voucher window (F1): the configured address, else the search page of
// the suite's public web site. Only web addresses are opened: a configured "file:" address, a
// program or any other scheme could start something on the workstation, so it is refused with
// a message instead.
#include <QString>
#include <QUrl>

namespace voucher {

// The search text of the built-in address.
inline const QString kBusquedaAyuda = QStringLiteral("Carga de Comprobantes de ventas");

// The address: `ventas` ("URL_AYUDA_VENTAS"), else `programa` ("URL_AYUDA_QX_CARGAVTA"), both
// trimmed, else the site's search page with the search text in the query key "s".
QString DireccionAyuda(const QString& ventas, const QString& programa, const QString& sitio);

// The address as a web address to open; invalid (and `motivo` says why) when it is not an
// http or https address with a host.
QUrl DireccionWeb(const QString& direccion, QString* motivo = nullptr);

}  // namespace voucher
