// The computation writing a box that already shows its result: whatever the operator did in the
// box before (nothing, typed and erased back, selected it, moved the cursor), the box ends as any
// box the computation writes: its text, nothing to undo, not modified, no selection, the cursor
// at its end.
#include <gmock/gmock.h>

#include "voucher/payment/Totales.h"

using namespace totalestest;

namespace {

class CajasReescritas : public Totales {};

struct Caso {
  const char* nombre;
  // The operator's keys in the box before the computation runs again.
  std::vector<std::pair<int, Qt::KeyboardModifiers>> teclas;
  QString textoTeclas;
};

TEST_P(CajasReescritas, UnaCajaQueYaMuestraSuResultadoQuedaComoCualquierCajaEscrita) {
  const std::vector<Caso> casos = {
      {"sin tocar", {}, {}},
      {"escrita y borrada", {{Qt::Key_5, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier}}, QStringLiteral("5")},
      {"seleccionada", {{Qt::Key_A, Qt::ControlModifier}}, {}},
      {"cursor al principio", {{Qt::Key_Home, Qt::NoModifier}}, {}},
  };
  QX_ABRIR_TOTALES({});
  Venta("1000");
  D().CargaSiHaceFalta();
  QLineEdit* caja = Caja("PorcentDescuento");
  const QString resultado = caja->text();
  ASSERT_EQ(resultado, QStringLiteral("0,00"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (const auto& [tecla, mod] : c.teclas) {
      Tecla(caja, tecla, mod, tecla == Qt::Key_5 ? c.textoTeclas : QString());
    }
    ASSERT_EQ(caja->text(), resultado) << "the keys leave the box's text as it was";
    D().CalcularTotales(true, true);
    EXPECT_EQ(caja->text(), resultado);
    EXPECT_FALSE(caja->isModified());
    EXPECT_FALSE(caja->isUndoAvailable());
    EXPECT_FALSE(caja->isRedoAvailable());
    EXPECT_FALSE(caja->hasSelectedText());
    EXPECT_EQ(caja->cursorPosition(), resultado.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CajasReescritas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
