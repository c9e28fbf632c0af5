// FrmMvVentas: the checks of the voucher being entered that read the database or the voucher
// value (voucher/load's ChequeosComprobante: deliveries and delivery notes, applied invoices and
// orders, the date and key against what is stored, the whole voucher's line pass, header codes)
// made over the window's voucher, answered by the window.
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/ChequeosComprobante.h"

namespace voucher {

ChequeosComprobante FrmMvVentas::ChequeosDeComprobante() { return ChequeosComprobante(Cpte(), PreguntasDeCarga()); }

}  // namespace voucher
