/*
 * Leaves a task line's data untouched while no dialog is installed, so the caller reads back what
 * it filled in.
 */
#include "voucher/form/servicios/ServiciosTareas.h"

#include "platform/vb/Ranura.h"

namespace voucher {

void ServiciosTareas::FrmDatosAdicTareas(DatosAdicTarea&) {}

ServiciosTareas& ServiciosTareas::Actual() { return vb::Ranura<ServiciosTareas>::La().Actual(); }

ServiciosTareas* ServiciosTareas::Instalar(ServiciosTareas* servicios) {
  return vb::Ranura<ServiciosTareas>::La().Instalar(servicios);
}

}  // namespace voucher
