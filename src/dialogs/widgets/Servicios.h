#pragma once
// The side dialogs as the voucher window and its save reach them, installed by the program at
// start-up (app::RegistraServicios), and the windows the screens tool renders.
#include <vector>

#include "voucher/form/ServiciosAutorizacion.h"

namespace ui {
class Pantallas;
}

namespace dialogs {

// The supervisor approval (frmClaveAutorizacion) over the save's request rows: the rows fill the
// list, and come back with the answers the dialog read.
class AutorizacionDialogo : public voucher::ServiciosAutorizacion {
 public:
  bool FrmClaveAutorizacion(const QString& TC, const QString& IdComprobante,
                            std::vector<voucher::FilaAutorizacion>& Filas) override;
};

void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace dialogs
