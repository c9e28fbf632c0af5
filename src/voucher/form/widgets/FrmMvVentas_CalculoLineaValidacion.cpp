// FrmMvVentas: the pricing of a just-accepted article code and the re-pricing step that the
// article cells of CampoValida share.
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

bool FrmMvVentas::PrecioArticuloLinea(PreciosLinea&, ado::Recordset*) { return true; }
bool FrmMvVentas::RecalculaImportesLinea(PreciosLinea&) { return true; }

}  // namespace voucher
