// FrmMvVentas: a loaded article row's amounts worked out again as typing them does, the window's
// answer to PreguntasCarga::TotalizaLinea (the order's steps after its copy are voucher/load's,
// MotorCarga, CopiaPedido.cpp) and a step of the consolidated load.
#include <QCheckBox>

#include "platform/vb/Strings.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"

namespace voucher {

namespace {

namespace A = ColArticulos;

}  // namespace

void PreguntasCargaVentana::TotalizaLinea(int fila) {
  ui::FlexGrid& g = *w_.MSFlexGrid2;
  // Walked on the code column: a row made current on its quantity would open the bundle/kilo box.
  g.SetCol(A::Codigo);
  g.SetRow(fila);
  QString letra = w_.LetraLineas(vb::Trim(w_.TextoCampo(QStringLiteral("CONDICIONIVA"))));
  w_.Totales().TotalizaLineaArticulos(g, fila, letra, g.TextMatrix(fila, A::Codigo), false, false,
                                      w_.ChkInsumosExentos->isChecked(), true, w_.FNTC(), w_.Comprobante.RobaIvaProforma);
  w_.Calculo().CalculaUnidadesLinea(false);
}

}  // namespace voucher
