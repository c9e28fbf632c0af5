#pragma once
// The list export of ModExportarExcel over a list view of a window: its columns with their
// widths in twips and their display positions (a column dragged elsewhere is exported where it
// is shown), its rows with their check marks and texts.
#include <cstdint>

#include "controls/ModExportarExcel.h"

namespace ui {
class ListView;
}

namespace ModExportarExcel {

// The list as the export reads it.
ListaExportable LeeLista(const ui::ListView& Lista);

void ExportarGrillaExcel(const ui::ListView& Lista, bool Preview, bool SoloMarcados, std::int16_t ColFecha1,
                         std::int16_t ColFecha2, std::int16_t ColFecha3);

}  // namespace ModExportarExcel
