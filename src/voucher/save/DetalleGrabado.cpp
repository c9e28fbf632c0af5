/*
 * Decides which grid rows count as detail to be saved, so that a voucher with nothing but blank
 * rows or articles without quantity can be told apart.
 */
#include "voucher/save/DetalleGrabado.h"

#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ColumnasGrillas.h"

namespace voucher {

bool ArticuloSinCantidad(const ui::FlexGrid& g, int fila) {
  const QString codigo = g.TextMatrix(fila, ColArticulos::Codigo);
  // Rows coded with one to three asterisks are exempt: they count as detail even with no quantity.
  const bool texto = codigo == QLatin1String("*") || codigo == QLatin1String("**") || codigo == QLatin1String("***");
  return !codigo.isEmpty() && !texto && util::TextoAImporte(g.TextMatrix(fila, ColArticulos::Cantidad)) == vb::Currency();
}

bool PideBultosYKilos(const ui::FlexGrid& g, int fila) {
  // True only when the auxiliary unit is filled in and differs from the row's own unit.
  const QString bulto = vb::Trim(g.TextMatrix(fila, ColArticulos::AuxUnidadBulto));
  return !bulto.isEmpty() && !vb::Igual(bulto, vb::Trim(g.TextMatrix(fila, ColArticulos::UD)));
}

bool HayDetalleAGrabar(const ui::FlexGrid* tareas, const ui::FlexGrid* articulos, const ui::FlexGrid* conceptos) {
  const auto conTexto = [](const ui::FlexGrid& g, int fila, int col) { return !vb::Trim(g.TextMatrix(fila, col)).isEmpty(); };
  // A null grid is skipped, row 0 is not examined, and the first row that counts settles the
  // answer.
  if (tareas) {
    for (int f = 1; f < tareas->Rows(); ++f)
      if (conTexto(*tareas, f, ColTareas::Codigo)) return true;
  }
  if (articulos) {
    for (int f = 1; f < articulos->Rows(); ++f)
      if (conTexto(*articulos, f, ColArticulos::Codigo) && !ArticuloSinCantidad(*articulos, f)) return true;
  }
  if (conceptos) {
    for (int f = 1; f < conceptos->Rows(); ++f)
      if (conTexto(*conceptos, f, ColConceptos::Detalle)) return true;
  }
  return false;
}

}  // namespace voucher
