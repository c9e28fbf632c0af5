// FrmMvVentas: the customer's pending work as other-concept lines of an automatic invoice. The
// load is voucher/load's (MotorCarga::CargaAutoFacturaAdicionales); the window gives it the work
// orders' switch, range and fixed description its caller set.
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void FrmMvVentas::VerAutoFacturaAdicionales() {
  MotorCarga::TrabajoPendiente trabajo;
  trabajo.ordenes = Inicio.AutoFacturaAgregaOT;
  trabajo.desde = Inicio.OtFhIDesde;
  trabajo.hasta = Inicio.OtFhIHasta;
  trabajo.conceptoFijo = Inicio.ConceptoFijo;
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  MotorCarga(Cpte(), *preguntas).CargaAutoFacturaAdicionales(trabajo);
}

}  // namespace voucher
