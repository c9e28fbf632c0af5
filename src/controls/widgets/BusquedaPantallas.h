#pragma once
// The screens of the code-search field (tools/qx_screens): the field open over a host's code
// field, in list mode and in calendar mode.
namespace ui {
class Pantallas;
}

namespace controls {
void RegistraPantallasBusqueda(ui::Pantallas& pantallas);
}
