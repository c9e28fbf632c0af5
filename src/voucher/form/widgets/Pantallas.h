#pragma once
// The windows of the voucher form for the screens tool: the sales voucher window FrmMvVentas.
namespace ui {
class Pantallas;
}

namespace voucher {

void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace voucher
