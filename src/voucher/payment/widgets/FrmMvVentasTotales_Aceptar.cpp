// How the totals dialog ends: the accept buttons, the cancel, DatosValidos, Aceptar and
// CargarValores.
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace voucher {

void FrmMvVentasTotales::CmdAceptar_Click() {}
void FrmMvVentasTotales::Command1_Click() {}
void FrmMvVentasTotales::Command2_Click() {}
void FrmMvVentasTotales::CmdCancelar_Click() {
  Aceptando = false;
  pImprimirRecibo = false;
  pAcepto = false;
  hide();
}
void FrmMvVentasTotales::CmdConsulta_Click() { CmdConsultar(); }
bool FrmMvVentasTotales::DatosValidos() { return true; }
void FrmMvVentasTotales::Aceptar() {}
void FrmMvVentasTotales::CargarValores() {}
bool FrmMvVentasTotales::AlicuotasIvaValidas() const { return true; }

}  // namespace voucher
