// The totals dialog's load step, activation, window keys, change of tab and InicializaGrids.
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace voucher {

void FrmMvVentasTotales::CargaSiHaceFalta() {
  if (Cargado) return;
  Cargado = true;
  Form_Load();
}

void FrmMvVentasTotales::Form_Load() {}
void FrmMvVentasTotales::Form_Activate() {}
void FrmMvVentasTotales::Form_KeyDown(int& KeyCode, int Shift) { (void)KeyCode; (void)Shift; }
void FrmMvVentasTotales::SSTab1_Click(int PreviousTab) { (void)PreviousTab; }
void FrmMvVentasTotales::InicializaGrids() {}

}  // namespace voucher
