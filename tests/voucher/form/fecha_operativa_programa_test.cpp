// The operating-date window opened from the voucher window's menu, in the program as a user
// starts it on the demo company and both engines: Esc closes that window only, the voucher being
// typed stays and the program goes on, whether or not a date was accepted earlier in the run.
#include <QAction>
#include <QApplication>
#include <QDialog>

#include "cash/widgets/FrmFhOperativa.h"
#include "voucher/form/DemoAMano.h"

namespace {

class FechaOperativaMenu : public qxtest::DemoAMano {
 protected:
  // The operator leaves the window with Esc, its date box in focus.
  void EscEnLaVentana() {
    puesto.operador.GuionModal(QStringLiteral("FrmFhOperativa"), [this](QObject* v) {
      auto* d = static_cast<cash::FrmFhOperativa*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      d->txtFields[0]->setFocus();
      QApplication::processEvents();
      visto = d->isVisible();
      Pulsa(Qt::Key_Escape);
      cerrada = !d->isVisible();
      return d->result();
    });
  }
  bool visto = false, cerrada = false;
};

TEST_P(FechaOperativaMenu, EscClosesTheWindowAndTheVoucherStays) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  const QString antes = ModGlobal::Estado().FechaOperativaActual;
  EscEnLaVentana();
  QAction* item = w->findChild<QAction*>(QStringLiteral("mnuFhOperativa"));
  ASSERT_NE(item, nullptr);
  item->trigger();  // a click on the menu item
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  EXPECT_TRUE(visto);
  EXPECT_TRUE(cerrada) << "Esc closes the window";
  EXPECT_EQ(puesto.terminacion.Veces(), 0) << "the program goes on";
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 0).trimmed(), QStringLiteral("1")) << "the voucher stays";
  EXPECT_EQ(ModGlobal::Estado().FechaOperativaActual, antes);
  EXPECT_TRUE(w->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Motores, FechaOperativaMenu, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
