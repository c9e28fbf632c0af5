#pragma once
// The electronic-invoicing windows that the screens tool renders.
namespace ui {
class Pantallas;
}

namespace einvoice {

void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace einvoice
