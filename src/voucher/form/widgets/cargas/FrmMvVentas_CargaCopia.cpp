// FrmMvVentas: the copy of the accepted source into the grids and header.
#include "voucher/form/ServiciosCargaPendientes.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::CargaCopia(CargaPendiente& carga) { ServiciosCargaPendientes::Actual().CopiaOrigen(*this, carga); }

}  // namespace voucher
