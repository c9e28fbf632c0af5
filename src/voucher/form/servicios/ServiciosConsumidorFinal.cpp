/*
 * Stands for a workstation without the occasional-customer dialog: neither request opens a window
 * or accepts anything.
 */
#include "voucher/form/servicios/ServiciosConsumidorFinal.h"

#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosConsumidorFinal::Respuesta ServiciosConsumidorFinal::FrmCliEventual(QMap<QString, QString>&) {
  // Kept apart from Cancelado (0) so that the save can tell a missing dialog from an operator who
  // backed out. Being -1 it converts to true, so compare it by name.
  return NoDisponible;
}

// `campos` and `gCodigo` stay as the caller filled them; `Aceptar` alone tells whether they are an
// answer.
void ServiciosConsumidorFinal::ClienteEventual(DatosClienteEventual& datos) { datos.Aceptar = false; }

ServiciosConsumidorFinal& ServiciosConsumidorFinal::Actual() {
  return vb::Ranura<ServiciosConsumidorFinal>::La().Actual();
}

ServiciosConsumidorFinal* ServiciosConsumidorFinal::Instalar(ServiciosConsumidorFinal* servicios) {
  return vb::Ranura<ServiciosConsumidorFinal>::La().Instalar(servicios);
}

}  // namespace voucher
