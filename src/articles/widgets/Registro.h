#pragma once
// The article windows of a voucher line as the program registers them: the unit prompt, the
// customs dispatch dialog and the batch progress window in their slots, and their screens.
namespace ui {
class Pantallas;
}

namespace articulos {

// Into ServiciosLineas (equivalencia), ServiciosArticulo (FrmDespacho) and ServiciosLlamador
// (MuestraCpteXLote, AnotaCpteXLote).
void RegistraVentanas();

void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace articulos
