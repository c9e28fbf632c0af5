#pragma once
// Search lists in combo and list boxes: filling them with description-and-code items and
// selecting the item of a code. The item form is that of common/format/ListasGrillas.h.
#include <QList>
#include <QPair>
#include <QString>

#include "platform/vb/Variant.h"

class QComboBox;
class QWidget;

namespace ModGlobal {

// Selects the first item equal to the text (see IndiceEnLista: the whole item when itemEntero is
// not 0, else its last largoCodigo characters). No equal item: the selection stays as it was.
void BuscaEnCombo(QComboBox& combo, const QString& texto, short itemEntero, int largoCodigo);

// One row of the source of a search list: the description and the code values.
using FilaListaBusqueda = QPair<vb::Variant, vb::Variant>;

// Fills a QComboBox or a QListWidget with one item per row whose description is not Null, in
// the order given, and selects the first item. Without rows the list keeps its items and the
// result is false. Another kind of control gets no items. The list is not repainted item by
// item, and the wait pointer shows while it fills. A failure shows its description (critical
// icon) through the operator port and gives false.
bool CargaListaBusqueda(QWidget* lista, const QList<FilaListaBusqueda>& filas);

}  // namespace ModGlobal

// The brand panel of the sales window knows the filling by this name.
namespace Rt_BusquedaTextual {
inline bool BuscaEnLista(QWidget* lista, const QList<ModGlobal::FilaListaBusqueda>& filas) {
  return ModGlobal::CargaListaBusqueda(lista, filas);
}
}  // namespace Rt_BusquedaTextual
