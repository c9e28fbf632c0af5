#pragma once
// Which lines of the voucher's grids the save writes: every task row with a code, every other-
// concept row with a text, and the article rows with a code except those it leaves out before
// writing (LimpiarGrid): an article, not a text row ("*", "**", "***"), whose quantity reads 0.
namespace ui {
class FlexGrid;
}

namespace voucher {

// The article row is one the save leaves out.
bool ArticuloSinCantidad(const ui::FlexGrid& articulos, int fila);

// The article row's bulto unit is given and is not its unit: entering its quantity cell asks
// for the bultos and the kilos.
bool PideBultosYKilos(const ui::FlexGrid& articulos, int fila);

// The save writes at least one line of the grids (absent grids hold none).
bool HayDetalleAGrabar(const ui::FlexGrid* tareas, const ui::FlexGrid* articulos, const ui::FlexGrid* conceptos);

}  // namespace voucher
