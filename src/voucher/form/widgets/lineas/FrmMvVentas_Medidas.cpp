// The lumber-yard measures of an article line: its unit price from the amount per price unit,
// and its quantity in the price unit (the rules are in voucher/engine/UnidadesMedida).
#include "voucher/engine/UnidadesMedida.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::PrecioPorMedidas(bool Flag) {
  unidades::PrecioPorMedidas(*MSFlexGrid2, Flag, unidades::Madera::DeLaConfiguracion());
}

void FrmMvVentas::CalculaUnidadesLinea(bool LargoCambiado) {
  unidades::CantidadEnUnidadPrecio(*MSFlexGrid2, LargoCambiado, unidades::Madera::DeLaConfiguracion());
}

}  // namespace voucher
