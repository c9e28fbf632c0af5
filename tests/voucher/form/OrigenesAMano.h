#pragma once
// The program on the demo company as a user takes vouchers from others (FacturaDeOrigenes): a
// voucher typed and saved for the demo customer 2102, a source chosen with a loading key in the
// program's own voucher query window, a loaded quantity typed over, the order's finalisation
// answered, and the cases of a table each on a demo company of its own.
#include "voucher/form/FacturaDeOrigenes.h"

namespace qxtest {

using OrigenesAMano = FacturaDeOrigenes;

}  // namespace qxtest
