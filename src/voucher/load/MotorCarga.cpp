/*
 * Sets up the load engine over a voucher and a question port it does not own, and finds or empties
 * article grid rows.
 */
#include "voucher/load/MotorCarga.h"

#include "platform/vb/Strings.h"
#include "voucher/engine/ColumnasGrillas.h"

namespace voucher {

MotorCarga::MotorCarga(ComprobanteEnCurso& cpte, PreguntasCarga& preguntas) : cpte_(cpte), preguntas_(preguntas) {}

int FilaLibreArticulos(ui::FlexGrid& g) {
  // Stops at row 1, so row 0 is never handed out.
  for (int fila = g.Rows() - 1; fila >= 1; --fila) {
    if (vb::Trim(g.TextMatrix(fila, ColArticulos::Codigo)).isEmpty()) return fila;
  }
  g.SetRows(g.Rows() + 1);
  return g.Rows() - 1;
}

void MotorCarga::VaciaFilaRechazada(int fila) {
  ui::FlexGrid& g = cpte_.Articulos;
  preguntas_.DescartaEditorArticulo();
  for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(fila, c, QString());
}

}  // namespace voucher
