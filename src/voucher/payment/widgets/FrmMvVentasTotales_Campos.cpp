// The totals boxes: focus entry and leave, keys, leave check and caption emphasis (Resalta).
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace voucher {

void FrmMvVentasTotales::TxtFields_GotFocus(int Index) { (void)Index; }
void FrmMvVentasTotales::TxtFields_KeyPress(int Index, int& KeyAscii) { (void)Index; (void)KeyAscii; }
void FrmMvVentasTotales::TxtFields_KeyDown(int Index, int& KeyCode, int Shift) { (void)Index; (void)KeyCode; (void)Shift; }
void FrmMvVentasTotales::TxtFields_Validate(int Index, bool& Cancel) { (void)Index; (void)Cancel; }
void FrmMvVentasTotales::TxtFields_LostFocus(int Index) { (void)Index; }
void FrmMvVentasTotales::Resalta(std::int16_t lIndex, bool Resaltado) { (void)lIndex; (void)Resaltado; }

}  // namespace voucher
