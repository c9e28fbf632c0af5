// FrmMvVentas: the save command's checks before the totals (sale-condition days, the SME credit
// invoice's transmission system, the recommended-by field of orders, identifiers and the payment
// flag, currency, finalisation of the applied order, the caption), the tax authority's dollar-rate
// check and the exchange rate of the voucher.
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::GrabarDiasCondicion(CorridaGrabar&) {}
void FrmMvVentas::GrabarReinicios() {}
void FrmMvVentas::GrabarSistemaMiPyme() {}
PasoGrabar FrmMvVentas::GrabarRecomendadoPor() { return PasoGrabar::Sigue; }
void FrmMvVentas::GrabarIdentificadores(CorridaGrabar&) {}
bool FrmMvVentas::VerificaCotizacionARCA() { return true; }
void FrmMvVentas::GrabarMoneda() {}
void FrmMvVentas::GrabarMediosPagoModo(CorridaGrabar&) {}
void FrmMvVentas::GrabarFinalizaPedido(CorridaGrabar&) {}
void FrmMvVentas::CaptionComando() {}
vb::Currency FrmMvVentas::CotizacionComprobante(const QString&, const QString&) { return vb::Currency::FromDouble(1); }

}  // namespace voucher
