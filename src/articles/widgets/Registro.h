#pragma once
// The article windows of a voucher line as the program registers them: the unit prompt, the
// customs dispatch dialog and the batch progress window in their slots, the pick dialogs of lots,
// series and positions in the stock side's factories (ServiciosStock), and their screens.
namespace ui {
class Pantallas;
}

namespace articles {

// Into ServiciosLineas (equivalencia), ServiciosArticulo (FrmDespacho), ServiciosLlamador
// (MuestraCpteXLote, AnotaCpteXLote), ServiciosStock (fabricaLotesSeries, fabricaLotePosicion) and
// ServiciosMenus (ArticulosRelacionados, over the menus installed before).
void RegistraVentanas();

void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace articles
