#pragma once
// The numbers a save's script takes, read back from its sentences: every journal entry of their
// MV_ASIENTOS rows and every "PE" voucher of their V_MV_STOCK rows (INSERT ... VALUES of
// literals), each once, in the numbering guard's key order. The save records them as its
// writers write those rows; tests read the script to check the record against what was written.
#include <QStringList>
#include <vector>

#include "voucher/engine/RegistroNumeros.h"

namespace qxtest {

std::vector<voucher::guardas::NumeroTomado> NumerosTomados(const QStringList& sentencias);

}  // namespace qxtest
