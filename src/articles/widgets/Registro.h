#pragma once
// The article windows of a voucher line in the program: the pick dialogs the stock side of the
// voucher engine asks for (ServiciosStock's factories), and their screens for the screens tool.
namespace ui {
class Pantallas;
}

namespace articles {

void RegistraVentanasStock();
void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace articles
