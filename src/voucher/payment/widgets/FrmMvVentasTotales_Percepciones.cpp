// The perceptions of the totals (IVA and IIBB, from V_Ta_Percepcion) and the withholdings among
// the payment rows.
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace voucher {

void FrmMvVentasTotales::RecalculaPercepcion(const bool& ForzarRecalcular) { (void)ForzarRecalcular; }
void FrmMvVentasTotales::CmdCargaPercepciones_Click() {}
void FrmMvVentasTotales::Tot_Retenciones() {}

}  // namespace voucher
