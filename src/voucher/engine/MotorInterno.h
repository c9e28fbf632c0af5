#pragma once
// What the parts of the voucher engine share among themselves (not for its callers).
#include <QString>

#include "data/Pasos.h"

namespace data {
class DB_Dll;
}
namespace ado {
class Recordset;
}

namespace voucher::interno {

// The main database-access object of the session.
data::DB_Dll& Db();

// The configuration text of a key of group "DATOS" (one blank when missing).
QString Cfg(const QString& clave);
// A yes/no key: its text equals "SI", letter case ignored (a missing key is no).
bool CfgSi(const QString& clave);

// Texts equal without regard to letter case.
bool Iguales(const QString& a, const QString& b);

// Opens the statement forward-only and read-only on the main connection. True when the
// recordset is open and positioned on a row.
bool AbreConFilas(const QString& sql, ado::Recordset& rs);

// The handler of a routine that reports through DB_Dll::TratamientoErrores under its name: Retry
// runs the step again, Ignore goes on with the next, any other answer leaves.
data::Manejador ManejadorDb(const QString& rutina);

// The running executable's name.
QString Ejecutable();

}  // namespace voucher::interno
