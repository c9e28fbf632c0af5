// FrmMvVentas: the copy of the accepted source into the grids, voucher/load's (MotorCarga,
// CargaCopia.cpp: the grids laid out afresh, the source copied by the stored-voucher loader, a
// work order's tasks picked, a foreign currency converted when the operator wants it, an order's
// own steps), the window answering its port.
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void ComandoCargaPendientes::CargaCopia(CargaPendiente& carga) {
  const std::unique_ptr<PreguntasCarga> preguntas = w.PreguntasDeCarga();
  MotorCarga(w.Cpte(), *preguntas).CargaCopia(carga);
}

}  // namespace voucher
