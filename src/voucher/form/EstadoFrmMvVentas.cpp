#include "voucher/form/EstadoFrmMvVentas.h"

namespace voucher {

void EstadoComprobante::Reset() { *this = EstadoComprobante(); }

void EstadoInicio::Reset() { *this = EstadoInicio(); }

}  // namespace voucher
