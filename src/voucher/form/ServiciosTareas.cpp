/*
 * Supplies the additional-task data step without a dialog, and reaches the implementation in use
 * through the vb::Ranura slot.
 */
#include "voucher/form/ServiciosTareas.h"

#include "platform/vb/Ranura.h"

namespace voucher {

// Only the technician is emptied; the other fields stay as passed.
void ServiciosTareas::FrmDatosAdicTareas(DatosAdicTarea& datos) { datos.IdTecnico.clear(); }

ServiciosTareas& ServiciosTareas::Actual() { return vb::Ranura<ServiciosTareas>::La().Actual(); }

ServiciosTareas* ServiciosTareas::Instalar(ServiciosTareas* servicios) {
  return vb::Ranura<ServiciosTareas>::La().Instalar(servicios);
}

}  // namespace voucher
