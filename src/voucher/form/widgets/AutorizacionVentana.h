#pragma once
// The supervisor approval of the voucher window's policy motives (FrmMvVentas::ClaveAutorizacion),
// registered by the program at start-up (app::RegistraServicios).
#include "voucher/form/servicios/ServiciosLineas.h"

namespace voucher {

class AutorizacionVentana : public AutorizacionComprobante {
 public:
  bool ClaveAutorizacion(VentanaComprobante& ventana, const QString& tipo, const QString& idComprobante) override;
};

}  // namespace voucher
