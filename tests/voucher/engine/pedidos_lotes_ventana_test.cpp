// The outgoing lot request of a line when the lot window cannot be made: the operator's answer
// to the error box decides, Ignore going on step by step (each step that needs the window fails
// in its turn and the line keeps what it had), Retry making the window again.
#include <gtest/gtest.h>

#include <QString>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "support/DialogoLotesFalso.h"
#include "support/Puesto.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ServiciosStock.h"

namespace {

TEST(PedidoDeLotesSinVentana, IgnoreGoesOnWithoutTheWindowRetryMakesItAgain) {
  const struct {
    const char* caso;
    int respuesta;
    bool ventanaAlReintentar;  // the window is in the program when the operator answers
    size_t cajas;
    const char *lotes, *cantidades;
    double cantidad;
  } casos[] = {
      // Made, told the other lines' lots, loaded, shown, read: every step reports.
      {"ignore", ui::vbIgnore, false, 5, "", "", 3},
      {"retry", ui::vbRetry, true, 1, "|L1|", "|2|", 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    qxtest::Puesto puesto;
    std::shared_ptr<qxtest::GuionLotes> guion;
    puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja&) {
      if (c.ventanaAlReintentar && !guion) {
        guion = qxtest::RegistraDialogoLotes();
        guion->lotes = QStringLiteral("|L1|");
        guion->series = QStringLiteral("|2|");
        guion->cantidad = 2;
      }
      return c.respuesta;
    });
    voucher::ClsCmnCptes motor;
    ui::FlexGrid g;
    g.SetCols(100);
    g.SetRows(2);
    double cantidad = 3;
    QString deposito = QStringLiteral("1"), lotes, cantidades;
    motor.PideSerieLote_Salidas(g, QStringLiteral("A1"), QStringLiteral("ALCOHOL"), cantidad, QString(), QString(), lotes,
                                cantidades, true, false, false, deposito, true);
    const auto cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    ASSERT_EQ(cajas.size(), c.cajas);
    for (const auto& caja : cajas) {
      EXPECT_TRUE(caja.prompt.startsWith(QStringLiteral("Ha ocurrido el Siguiente Error (91)"))) << caja.prompt.toStdString();
      EXPECT_TRUE(caja.titulo.contains(QStringLiteral("PideSerieLote_Salidas"))) << caja.titulo.toStdString();
    }
    EXPECT_EQ(lotes.toStdString(), c.lotes);
    EXPECT_EQ(cantidades.toStdString(), c.cantidades);
    EXPECT_EQ(cantidad, c.cantidad);
    if (guion) {
      ASSERT_EQ(guion->pedidos.size(), 1u);
      EXPECT_TRUE(guion->pedidos[0].mostrado);
      EXPECT_EQ(guion->pedidos[0].Deposito.toStdString(), "   1");
    }
  }
}

}  // namespace
