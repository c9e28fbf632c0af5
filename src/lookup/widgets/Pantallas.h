#pragma once
// The lookup windows: the factories the engine makes its dialogs with (InstalaConsultas) and
// the screens of the list and tree lookups.
namespace ui {
class Pantallas;
}

namespace lookup {

// Puts the session's lookup engine in place with the list and tree dialogs as its windows.
void InstalaConsultas();
void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace lookup
