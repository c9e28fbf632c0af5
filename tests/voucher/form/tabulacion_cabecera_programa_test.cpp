// The installation's tab order ("Sec_" numbers of the configuration) in the program as a user
// starts it on the demo company, on both engines: the numbers of the three line grids choose the
// line tab the window shows first.
#include <QApplication>

#include "platform/ui/widgets/SSTab.h"
#include "support/ControlesVentana.h"
#include "voucher/form/DemoAMano.h"

namespace {

class TabulacionCabecera : public qxtest::DemoAMano {
 protected:
  void SetUp() override { ProgramaDemo::SetUp(); }  // each case starts the program with its keys
};

// The line tab shown first: the grid whose "Sec_" number is strictly the smallest; without a
// number the tasks (97) come before the articles and the other concepts (98).
TEST_P(TabulacionCabecera, TheSmallestGridNumberChoosesTheFirstLineTab) {
  const struct {
    const char* servicios;  // "0": no number (the same as no key)
    const char* articulos;
    const char* otros;
    int pestana;
  } casos[] = {{"0", "0", "0", 0}, {"0", "5", "0", 1}, {"0", "0", "-1", 2}, {"3", "5", "0", 0}};
  bool primero = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.servicios) + " " + c.articulos + " " + c.otros);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca({{"Sec_Servicios", c.servicios}, {"Sec_Articulos", c.articulos}, {"Sec_Otros", c.otros}}));
    EXPECT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->Tab(), c.pestana) << Mensajes();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, TabulacionCabecera, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
