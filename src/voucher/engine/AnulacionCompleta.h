#pragma once
// The complete deletion of a stored annulled voucher whose number is given again (the fiscal
// controller's or the tax authority's), with everything its save wrote and what it consumed of the
// vouchers around it, in one transaction script. What it reopens and frees is read from the stored
// voucher itself (its header and its application rows). A voucher the tax authority authorised
// stays as it is. The voucher window's AnulacionCompleta calls it with the account on screen.
#include <QString>

namespace voucher::anulacion {

// Deletes voucher `TC` `Sucursal` `Numero` `Letra` (the deletion action recorded for `Cuenta`, the
// start and the script in the error log); the operator is told when it cannot be read or is
// authorised. True when the script ran.
bool AnulacionCompleta(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                       const QString& Cuenta);

}  // namespace voucher::anulacion
