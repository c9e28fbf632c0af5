// FrmMvVentas: the acceptance of the chosen source.
#include "voucher/form/ServiciosCargaPendientes.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

AceptacionOrigen FrmMvVentas::CargaAceptacion(CargaPendiente& carga) { return ServiciosCargaPendientes::Actual().AceptaOrigen(*this, carga); }

}  // namespace voucher
