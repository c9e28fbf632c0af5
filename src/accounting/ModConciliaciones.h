#pragma once
// ModConciliaciones: the guard of finished reconciliations. A journal line may not be added to an
// account within the dates of one of its finished reconciliations (the view VT_CUENTAS_CONC: one
// row per account and finished reconciliation, CUENTA, FECHAD, FECHAH, IDCONCILIACION).
#include <QString>
#include <QStringList>

namespace data {
class DB_Dll;
}

namespace ModConciliaciones {

// With ValidaAltas, every journal-line insert (MV_ASIENTOS) of every sentence of the list, several
// inserts of one sentence each on its own, is looked up by its account and date; at the first
// that falls inside a finished reconciliation the operator is told which account and which
// reconciliation ("Aviso al Usuario") and the answer is false. A failure of the lookup goes to
// the common error box under "ValidaCuentasConc": Retry looks again, Ignore goes on with the next
// line, any other answer stops the save (false). The flags of the other checks are not read by
// the save's use (ValidaAltas true): with ValidaAltas false the answer is true.
bool ValidaCuentasConc(data::DB_Dll& db, const QStringList& ListaDeSentencias, bool ValidaAltas,
                       bool ValidaModificacion, int Valor);

}  // namespace ModConciliaciones
