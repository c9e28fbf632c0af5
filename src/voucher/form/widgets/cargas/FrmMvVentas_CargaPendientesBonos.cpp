// FrmMvVentas: the voucher books pending invoicing (the loading toolbar's button 5 outside the
// supplier debit-note modes). The book list of this version is not built: the operator is told.
#include "platform/ui/Formularios.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::CargaBonosPendientes() { ui::AvisaVentanaNoDisponible(QStringLiteral("frmConsultaBONOS")); }

}  // namespace voucher
