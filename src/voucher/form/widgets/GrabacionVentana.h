#pragma once
// The save of the voucher window as the program runs it until the save command's own flow is
// registered: one call of the save procedure (FrmMvVentas::ActualizarDatos); saved when it
// leaves the window's error flag clear. The program registers it at start-up
// (app::RegistraServicios), with the approval of the policy motives.
#include "voucher/form/ServiciosComprobante.h"
#include "voucher/form/ServiciosLineas.h"

namespace voucher {

class GrabacionVentana : public GrabacionComprobante {
 public:
  bool Grabar(FrmMvVentas& ventana) override;
};

// The supervisor approval of the window's policy motives (FrmMvVentas::ClaveAutorizacion).
class AutorizacionVentana : public AutorizacionComprobante {
 public:
  bool ClaveAutorizacion(FrmMvVentas& ventana, const QString& tipo, const QString& idComprobante) override;
};

}  // namespace voucher
