// Routines of FrmMvVentas that the start-up calls and that other parts of the window will define
// (the grids' column widths). Until they land these bodies do nothing.
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::CargaAnchoColumnas() {}

}  // namespace voucher
