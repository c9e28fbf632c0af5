// FrmMvVentas: the completion of a voucher loaded from a source.
#include "voucher/form/ServiciosCargaPendientes.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::CargaCompletar(CargaPendiente& carga) { ServiciosCargaPendientes::Actual().CompletaCarga(*this, carga); }

}  // namespace voucher
