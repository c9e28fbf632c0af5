#pragma once
// The shared controls for the screens tool: a window with the side button bar and the keypad.
namespace ui {
class Pantallas;
}

namespace controls {

void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace controls
