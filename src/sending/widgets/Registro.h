#pragma once
// The sending window in the program: the voucher window's mail after a save and the report
// printer's e-mail go to it, and the screens tool renders it.
#include <memory>

namespace ui {
class Pantallas;
}
namespace printing {
class CorreoInformes;
}

namespace sending {

// Installs the program's sending services (voucher::ServiciosEnvio) with the window for review.
void RegistraServiciosEnvio();
// The report printer's e-mail sender.
std::shared_ptr<printing::CorreoInformes> CorreoDeInformes();
void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace sending
