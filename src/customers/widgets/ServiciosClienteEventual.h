#pragma once
// The occasional-customer window in the voucher window's three places that open it: the save's
// final-consumer identification, the tax-id lookup of the menu (Ctrl+F, also run by the
// header's account check) and a document number typed as the customer's account.
#include "voucher/form/servicios/ServiciosConsumidorFinal.h"

namespace ui {
class Pantallas;
}

namespace customers {

class ServiciosClienteEventual : public voucher::ServiciosConsumidorFinal {
 public:
  Respuesta FrmCliEventual(QMap<QString, QString>& campos) override;
  void ClienteEventual(voucher::DatosClienteEventual& datos) override;
  bool FrmCliEventualDocumento(const QString& documento) override;
};

// Puts the window in the voucher window's slot (once per process; the slots' reset removes it).
void RegistraServiciosClientes();
// The window for the screens tool.
void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace customers
