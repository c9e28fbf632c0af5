/*
 * Carries a voucher key between the window's header boxes and a ClaveComprobante, one pair of
 * functions for the voucher's own boxes and one for the AP_ boxes of the applied voucher.
 */
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"

#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

// The three parts are passed by position and all are text, so an exchanged pair would still
// compile.
ClaveComprobante ClaveDelEncabezado(const FrmMvVentas& ventana) {
  return ClaveComprobante(ventana.TextoCampo(QStringLiteral("SUCURSAL")), ventana.TextoCampo(QStringLiteral("NUMERO")),
                          ventana.TextoCampo(QStringLiteral("LETRA")));
}

ClaveComprobante ClaveAplicadaDelEncabezado(const FrmMvVentas& ventana) {
  return ClaveComprobante(ventana.TextoCampo(QStringLiteral("AP_SUCURSAL")),
                          ventana.TextoCampo(QStringLiteral("AP_NUMERO")),
                          ventana.TextoCampo(QStringLiteral("AP_LETRA")));
}

void PoneClaveEnEncabezado(FrmMvVentas& ventana, const ClaveComprobante& clave) {
  ventana.PoneCampo(QStringLiteral("SUCURSAL"), clave.Sucursal());
  ventana.PoneCampo(QStringLiteral("NUMERO"), clave.Numero());
  ventana.PoneCampo(QStringLiteral("LETRA"), clave.Letra());
}

// Leaves the voucher's own key boxes untouched.
void PoneClaveAplicadaEnEncabezado(FrmMvVentas& ventana, const ClaveComprobante& clave) {
  ventana.PoneCampo(QStringLiteral("AP_SUCURSAL"), clave.Sucursal());
  ventana.PoneCampo(QStringLiteral("AP_NUMERO"), clave.Numero());
  ventana.PoneCampo(QStringLiteral("AP_LETRA"), clave.Letra());
}

}  // namespace voucher
