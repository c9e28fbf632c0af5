// FrmMvVentas: the closing steps of a load.
#include "voucher/form/ServiciosCargaPendientes.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::CargaCierre(CargaPendiente& carga) { ServiciosCargaPendientes::Actual().CierraCarga(*this, carga); }

}  // namespace voucher
