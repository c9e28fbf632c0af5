// FrmMvVentas: a loaded article row's amounts worked out again as typing them does, the window's
// answer to PreguntasCarga::TotalizaLinea (the order's steps after its copy are voucher/load's,
// MotorCarga, CopiaPedido.cpp) and a step of the consolidated load.
#include <QCheckBox>

#include "platform/vb/Strings.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {

namespace A = ColArticulos;

}  // namespace

void FrmMvVentas::TotalizaFilaCargada(int fila) {
  ui::FlexGrid& g = *MSFlexGrid2;
  // Walked on the code column: a row made current on its quantity would open the bundle/kilo box.
  g.SetCol(A::Codigo);
  g.SetRow(fila);
  QString letra = LetraLineas(vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA"))));
  Totales().TotalizaLineaArticulos(g, fila, letra, g.TextMatrix(fila, A::Codigo), false, false, ChkInsumosExentos->isChecked(),
                                   true, FNTC(), Comprobante.RobaIvaProforma);
  Calculo().CalculaUnidadesLinea(false);
}

}  // namespace voucher
