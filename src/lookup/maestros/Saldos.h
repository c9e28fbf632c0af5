#pragma once
// What a customer owes: the running balance of one account, in total or for one seller.
#include <QString>

#include "platform/vb/Currency.h"

namespace ModGlobal {

// The balance of `Cuenta` (for `Vendedor`, or the total when it is empty). The final consumer's
// account ("CuentaConsunmidorFinal") owes 0. Without a point-of-sale server the balance comes
// from the main database's views (Ve_SaldosCta, or open debts less pending credits for a seller);
// with a server configured, from the same views on the server while its connection
// (ConexionTPV) is open, else from the local running balance MA_CUENTAS_SALDOS. No row is 0. A
// failing query raises to the caller.
vb::Currency SaldoCuenta(const QString& Cuenta, const QString& Vendedor = QString());
// The one statement SaldoCuenta reads for an account without a seller on the main connection;
// empty where it reads none, several or on another connection.
QString ConsultaSaldoCuenta(const QString& Cuenta);

}  // namespace ModGlobal
