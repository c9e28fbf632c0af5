// The counter's money transfer on the demo company, as the clerk asks for it (Ctrl+G): the
// question names the box that receives it, with its description.
#include "voucher/form/DemoAMano.h"

namespace {

class DemoTransferencia : public qxtest::DemoAMano {};

TEST_P(DemoTransferencia, TheQuestionNamesTheDestinationBox) {
  puesto.operador.Limpiar();
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Desea realizar una transferencia  a la caja 3341  CAJA 3341?"));
  Tecla(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_G, QStringLiteral("\x07"),
        Qt::ControlModifier);
  EXPECT_EQ(puesto.operador.Pendientes(), 0) << Mensajes();
}

INSTANTIATE_TEST_SUITE_P(Motores, DemoTransferencia, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
