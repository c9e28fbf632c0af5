#pragma once
// The printing windows that the screens tool renders.
namespace ui {
class Pantallas;
}

namespace printing {

void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace printing
