#pragma once
// The save of the voucher window as the program runs it until the save command's own flow is
// registered: one call of the save procedure (FrmMvVentas::ActualizarDatos); saved when it
// leaves the window's error flag clear. The program registers it at start-up
// (app::RegistraServicios).
#include "voucher/form/ServiciosComprobante.h"

namespace voucher {

class GrabacionVentana : public GrabacionComprobante {
 public:
  bool Grabar(FrmMvVentas& ventana) override;
};

}  // namespace voucher
