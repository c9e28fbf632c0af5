// FrmMvVentas: neutral stand-ins of the save's steps that are not written yet. Each group moves
// to its own file when its step is written; the save reports every voucher as not saved until
// the save procedure is.
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

// =============================================================================================
// save procedure, script and commit
// =============================================================================================


// =============================================================================================
// save-time checks, header row, trip, replacement scripts, server replay
// =============================================================================================

// =============================================================================================
// article, task, observation, reservation and source rows, save flags
// =============================================================================================


// =============================================================================================
// the entries: journal lines, sales entry, collection entry, customer balance
// =============================================================================================

}  // namespace voucher
