// FrmMvVentas: the complete deletion of a stored annulled voucher whose number is given again
// (the fiscal controller's or the tax authority's), by the voucher engine's deletion
// (voucher/engine/AnulacionCompleta.h), which reads what it reopens and frees from the stored
// voucher itself, never from the voucher on screen.
#include <QLineEdit>

#include "voucher/engine/AnulacionCompleta.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

bool FrmMvVentas::AnulacionCompleta(const QString& TC, const QString& Sucursal, const QString& Numero,
                                    const QString& Letra) {
  return anulacion::AnulacionCompleta(TC, Sucursal, Numero, Letra, TextoCampo(QStringLiteral("CUENTA")));
}

}  // namespace voucher
