#pragma once
// Customers, suppliers and accounts of the account master by what the operator typed: the code,
// the optional code or the tax document number.
#include <QString>
#include <cstdint>

#include "platform/ado/Recordset.h"

namespace ModGlobal {

// The customer, supplier or account of `Codigo` in `Tabla` (VT_CLIENTES, VT_PROVEEDORES,
// MA_CUENTAS or MA_CUENTASSUC, which searches MA_CUENTAS), or the customer's branch when
// `Sucursal` is above 0. An account of the chart whose code lies under the customers' heading
// ("TituloClientes") becomes a customer when typed in VT_CLIENTES. Found by the optional code,
// `Codigo` becomes the account's code. `Record`, when given, is left on the row of the last
// query. Failing steps go to the common error dialog under "ExisteCliPro".
// The statement ExisteCliPro reads first for an account of this table (no branch given).
QString ConsultaCliPro(const QString& Tabla, const QString& Codigo);
bool ExisteCliPro(const QString& Tabla, QString& Codigo, ado::Recordset* Record = nullptr, bool SoloLectura = true,
                  std::int32_t Sucursal = 0);

// The code of the customer (or supplier) whose tax document number is `Numero`, typed with or
// without separators ("30-71234567-1", "30712345671"); "" when none. When neither the number
// as typed nor without separators is found, `Numero` becomes the number without separators.
QString NormalizaNumeroDocumento(QString& Numero, bool Cliente = true);

// The account of the chart of accounts by its code or (first, with `PorCodigoOpcional`) by its
// optional code. `Codigo` becomes the account's code when found by the first query or by the
// optional code; `PorCodigoOpcional` becomes true when the account was found by the optional
// code after the code failed. Failing steps go to the common error dialog under "ExisteCuenta".
bool ExisteCuenta(QString& Codigo, ado::Recordset* Record, bool SoloLectura, bool& PorCodigoOpcional);

}  // namespace ModGlobal
