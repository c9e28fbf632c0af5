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
// reconciliation ("Aviso al Usuario") and the answer is false.
// Without it, the journal-line deletions of the list ("DELETE [FROM] MV_ASIENTOS <condition>",
// each statement on its line) are read for the stored rows they would remove:
//  - ValidaModificacion false (a deletion): no removed row may fall inside a finished
//    reconciliation;
//  - ValidaModificacion true (a change rewriting the lines): each removed row inside one must come
//    back among the inserts of its account with the same date, amount and side (an insert of its
//    account that differs refuses), and an insert of an account no removed row carries may not
//    fall inside one.
// A failure of a lookup goes to the common error box under "ValidaCuentasConc": Retry looks
// again, Ignore goes on with the next line, any other answer stops the save (false). The voucher
// save uses the first form (true, false, 0).
bool ValidaCuentasConc(data::DB_Dll& db, const QStringList& ListaDeSentencias, bool ValidaAltas,
                       bool ValidaModificacion, int Valor);

}  // namespace ModConciliaciones
