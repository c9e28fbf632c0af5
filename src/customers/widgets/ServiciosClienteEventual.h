#pragma once
// The occasional-customer window in the voucher window's places that open it: the save's
// final-consumer identification and the tax-id lookup of the menu (Ctrl+F, also run by the
// header's account check for a document number typed as the customer's account).
#include "voucher/form/servicios/ServiciosConsumidorFinal.h"

namespace ui {
class Pantallas;
}

namespace customers {

class ServiciosClienteEventual : public voucher::ServiciosConsumidorFinal {
 public:
  Respuesta FrmCliEventual(QMap<QString, QString>& campos) override;
  void ClienteEventual(voucher::DatosClienteEventual& datos) override;
};

// Puts the window in the voucher window's slot (once per process; the slots' reset removes it).
void RegistraServiciosClientes();
// The window for the screens tool.
void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace customers
