#pragma once
// What the parts of the voucher engine share among themselves (not for its callers).
#include <QString>

#include "data/Pasos.h"
#include "voucher/engine/Acceso.h"

namespace data {
class DB_Dll;
}
namespace ado {
class Recordset;
}

namespace voucher::interno {

// Opens the statement forward-only and read-only on the main connection. True when the
// recordset is open and positioned on a row.
bool AbreConFilas(const QString& sql, ado::Recordset& rs);

// The running executable's name.
QString Ejecutable();

}  // namespace voucher::interno
