#include "controls/widgets/ExportarListView.h"

#include <QHeaderView>

#include "platform/ui/widgets/ListView.h"

namespace ModExportarExcel {

ListaExportable LeeLista(const ui::ListView& Lista) {
  ListaExportable l;
  const int columnas = Lista.CantidadColumnas();
  for (int c = 1; c <= columnas; ++c) {
    const bool oculta = Lista.header()->isSectionHidden(c - 1);
    l.ColumnHeaders.push_back({Lista.TextoColumna(c), oculta ? 0.0 : Lista.AnchoColumna(c),
                               Lista.header()->visualIndex(c - 1) + 1});
  }
  const double anchoFila = columnas >= 1 && !Lista.header()->isSectionHidden(0) ? Lista.AnchoColumna(1) : 0.0;
  for (int f = 1; f <= Lista.CantidadFilas(); ++f) {
    ItemLista item;
    item.Text = Lista.Texto(f);
    item.Checked = Lista.Marcada(f);
    item.Width = anchoFila;
    for (int k = 1; k < columnas; ++k) item.SubItems << Lista.SubItem(f, k);
    l.ListItems.push_back(std::move(item));
  }
  return l;
}

void ExportarGrillaExcel(const ui::ListView& Lista, bool Preview, bool SoloMarcados, std::int16_t ColFecha1,
                         std::int16_t ColFecha2, std::int16_t ColFecha3) {
  ExportarGrillaExcel(LeeLista(Lista), Preview, SoloMarcados, ColFecha1, ColFecha2, ColFecha3);
}

}  // namespace ModExportarExcel
