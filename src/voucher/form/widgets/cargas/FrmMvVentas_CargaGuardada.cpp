// FrmMvVentas: the import menu, and a saved load laid over the voucher on screen, voucher/load's
// (MotorCarga, CargaGuardada.cpp: the operator confirms and picks one of the loads the autosave
// archived), the window answering its port with its open-file dialog and the autosave's reader
// over its header fields and article grid.
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void FrmMvVentas::MnuImportar_Click() { importar(); }

void FrmMvVentas::MnuImportar2_Click() {
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  MotorCarga(Cpte(), *preguntas).CargaGuardada();
}

}  // namespace voucher
