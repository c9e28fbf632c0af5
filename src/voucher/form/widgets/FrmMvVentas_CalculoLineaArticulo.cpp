// FrmMvVentas: the article record into the current line (AsignaRSArtic).
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::AsignaRSArtic(ado::Recordset&, const QString&) {}

}  // namespace voucher
