// The restock mode of an order on the demo company, on both engines, with the program started as
// a user starts it and the distribution centre's account configured: an order for that account
// enables the "Reposicion" button and presses the print bar's "Fecha" and "Cliente"; another
// account, typed into the order, disables the button and leaves the print bar as it was.
#include "voucher/form/DemoAMano.h"
#include "support/ControlesVentana.h"

#include "platform/ui/Toolbar.h"

namespace {

using qxtest::DemoAMano;

class BonosReposicion : public DemoAMano {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca({{"CuentaCtroDist", "2101"}}));
  }
};

TEST_P(BonosReposicion, AnOrderForTheDistributionCentreIsARestockAndAnotherAccountIsNot) {
  ui::Button& reposicion = qxtest::Barra(*w, QStringLiteral("TBPedidos"))->Buttons(QStringLiteral("Reposicion"));
  ui::Button& fecha = qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(2);
  ui::Button& cliente = qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(3);
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "NP"));
  const struct {
    const char* cuenta;
    bool habilitado;
    bool presionados;
  } casos[] = {
      {"2101", true, true},   {" 2101 ", true, true},  // the centre's account
      {"2102", false, true},                           // another: the print bar stays as it was
      {"2101", true, true},   {"", false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuenta);
    qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setText(QString::fromLatin1(c.cuenta));
    w->HabilitaReposicion();
    EXPECT_EQ(reposicion.Enabled(), c.habilitado);
    EXPECT_EQ(fecha.Value() == ui::tbrPressed, c.presionados);
    EXPECT_EQ(cliente.Value() == ui::tbrPressed, c.presionados);
  }

  // Typing another account into the order runs it from the account's validation.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setText(QStringLiteral("2101"));
  w->HabilitaReposicion();
  ASSERT_TRUE(reposicion.Enabled());
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setFocus();
  QApplication::processEvents();
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->selectAll();
  Escribe(QStringLiteral("2102"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_FALSE(reposicion.Enabled());
  EXPECT_EQ(fecha.Value(), ui::tbrPressed);

  // Other voucher types leave the mode alone.
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
  reposicion.SetEnabled(true);
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setText(QStringLiteral("2102"));
  w->HabilitaReposicion();
  EXPECT_TRUE(reposicion.Enabled());
}

TEST_P(BonosReposicion, WithoutACentreNoAccountTurnsTheModeOn) {
  base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'CuentaCtroDist'"));
  w->Comprobante.CuentaCtroDist.clear();
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "NP"));
  qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(2).SetValue(ui::tbrUnpressed);
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setText(QString());
  w->HabilitaReposicion();
  EXPECT_FALSE(qxtest::Barra(*w, QStringLiteral("TBPedidos"))->Buttons(QStringLiteral("Reposicion")).Enabled());
  EXPECT_EQ(qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(2).Value(), ui::tbrUnpressed);
}

INSTANTIATE_TEST_SUITE_P(Motores, BonosReposicion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
