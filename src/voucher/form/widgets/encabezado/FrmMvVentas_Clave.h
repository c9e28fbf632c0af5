#pragma once
// The voucher keys in the header boxes of FrmMvVentas.
#include "voucher/engine/ClaveComprobante.h"

namespace voucher {

class FrmMvVentas;

// The voucher's own key: SUCURSAL, NUMERO and LETRA.
ClaveComprobante ClaveDelEncabezado(const FrmMvVentas& ventana);
// The applied voucher's key: AP_SUCURSAL, AP_NUMERO and AP_LETRA.
ClaveComprobante ClaveAplicadaDelEncabezado(const FrmMvVentas& ventana);
// The key's three parts put in those boxes as they stand, point of sale first.
void PoneClaveEnEncabezado(FrmMvVentas& ventana, const ClaveComprobante& clave);
void PoneClaveAplicadaEnEncabezado(FrmMvVentas& ventana, const ClaveComprobante& clave);

}  // namespace voucher
