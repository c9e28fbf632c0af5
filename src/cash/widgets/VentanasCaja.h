#pragma once
// The cash register's windows in the program: the operating-date window at start-up and from the
// menu (voucher::ServiciosInicio::PideFechaOperativa), the windows of the "Operaciones" menu
// (voucher::ServiciosMenus), and their screens for the screens tool. Each is installed over the one
// in use, whose other services it hands on.
namespace ui {
class Pantallas;
}

namespace cash {

// Installs the windows' services; call it after the printing's.
void RegistraVentanasCaja();
// The cash register's windows on the demo company, for the screens tool.
void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace cash
