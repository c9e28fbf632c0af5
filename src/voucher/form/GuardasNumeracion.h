#pragma once
// The numbering guard of the save. Journal entry numbers and the numbers of the internal stock
// vouchers ("PE") are drawn from what is stored, without reserving them, so two workstations that
// save at the same moment can draw the same one. The save's script therefore starts by writing
// one row of MV_NUMEROS_TOMADOS per number it takes (schema/tables/numbering.sql): the later of
// two transactions that took one number fails there with a duplicate key (2627), which the save
// command treats as a numbering collision (the voucher renumbered, every number drawn again, the
// save sent again).
//
// The numbers are those the save's writers recorded as they wrote their rows
// (voucher/engine/RegistroNumeros.h: sales, collection and stock cost entries, reversals,
// consumption of inputs), each once. A row whose number is no longer in use (its entry's lines or
// its voucher's stock rows were deleted since) is given up first, so that such a number can be
// drawn again.
#include <QString>
#include <QStringList>
#include <vector>

#include "voucher/engine/RegistroNumeros.h"

namespace data {
class DB_Dll;
}

namespace voucher::guardas {

// The guard's sentences for the numbers of a save (in key order), taken by the voucher TC / IdComprobante: the rows of
// numbers no longer in use given up, then one row per number. Empty when there is none.
QStringList SentenciasGuarda(const std::vector<NumeroTomado>& numeros, const QString& tcOrigen,
                             const QString& idOrigen, const data::DB_Dll& db);

// Whether the text of a duplicate-key failure names the guard's table: the number taken by another
// workstation was one the save drew (an entry's, a stock voucher's), not the voucher's own key.
bool EsColisionDeGuarda(const QString& descripcionError);

// Whether a voucher of type `tc` is stored under the identifier `id`.
bool CpteGuardado(data::DB_Dll& db, const QString& tc, const QString& id);

}  // namespace voucher::guardas
