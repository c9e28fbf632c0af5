// The on-screen keypad: what the host receives for each press, OK under the workstation's
// regional settings, the key lights.
#include <gmock/gmock.h>

#include <QApplication>
#include <QKeyEvent>

#include "controls/widgets/UCTecladoNum.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "support/Puesto.h"

namespace {

using controls::UCTecladoNum;
using testing::ElementsAre;

struct Host {
  QStringList recibidos;
  int aceptados = 0;
  explicit Host(UCTecladoNum& t) {
    QObject::connect(&t, &UCTecladoNum::ImporteModificado, [this](QString& s) { recibidos << s; });
    QObject::connect(&t, &UCTecladoNum::ImporteAceptado, [this] { ++aceptados; });
  }
};

void Pulsa(UCTecladoNum& t, int i) {
  t.CmbBoton_MouseDown(i);
  t.CmbBoton_MouseUp(i);
}

TEST(UCTecladoNum, AnAmountTypedAfterALoadedValueReachesTheHostInTheWorkstationsFormat) {
  qxtest::Puesto puesto;
  UCTecladoNum t;
  Host host(t);
  t.SetImporte("150");
  Pulsa(t, 2);
  Pulsa(t, 10);
  Pulsa(t, 5);
  t.CmdAceptar_Click();
  EXPECT_THAT(host.recibidos, ElementsAre("150", "", "2", "2.", "2.5", "2,5"));
  EXPECT_EQ(host.aceptados, 1);
  // After OK the next digit starts a new amount; before it, digits are appended.
  Pulsa(t, 7);
  Pulsa(t, 1);
  EXPECT_EQ(t.Texto(), "71");
}

TEST(UCTecladoNum, PointSuprAndOkOnTheirEdgeCases) {
  qxtest::Puesto puesto;
  UCTecladoNum t;
  Host host(t);
  struct Caso {
    QString inicial;
    std::vector<int> botones;  // -1 Supr
    QString tras;
    QString trasOK;
  };
  const std::vector<Caso> casos = {
      {"", {1, 2, 10, 10}, "12.", "12"},
      {"", {3, 10, 5}, "3.5", "3,5"},
      {"", {0, 0, 1, 2}, "0012", "12"},
      {"", {7, 10, 5, 0}, "7.50", "7,5"},
      {"", {1, 2, 10, 5, -1}, "12.", "12"},
      {"", {-1}, "", ""},
      {"", {10}, ".", "."},
  };
  for (const Caso& c : casos) {
    t.SetImporte(c.inicial);
    for (int b : c.botones) {
      if (b < 0) {
        t.CmdBorrar_Click();
      } else {
        Pulsa(t, b);
      }
    }
    EXPECT_EQ(t.Texto(), c.tras);
    const int antes = host.aceptados;
    t.CmdAceptar_Click();
    EXPECT_EQ(t.Texto(), c.trasOK);
    EXPECT_EQ(host.aceptados, antes + 1);
  }
  // A comma already there: the point adds nothing.
  t.SetImporte("");
  Pulsa(t, 3);
  t.TxtImporte->setText("3,5");
  Pulsa(t, 10);
  EXPECT_EQ(t.Texto(), "3,5");
}

TEST(UCTecladoNum, KeyboardKeysLightTheirButtons) {
  qxtest::Puesto puesto;
  UCTecladoNum t;
  const QColor verde = ui::ColorQt(ui::vbGreen);
  QKeyEvent pad5(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, "5");
  QApplication::sendEvent(t.TxtImporte, &pad5);
  EXPECT_EQ(t.CmbBoton[5]->palette().color(QPalette::Button), verde);
  QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier, "5");
  QApplication::sendEvent(t.TxtImporte, &suelta);
  EXPECT_NE(t.CmbBoton[5]->palette().color(QPalette::Button), verde);
  t.ColorTeclaPresionada(8, true);
  EXPECT_EQ(t.CmdBorrar->palette().color(QPalette::Button), verde);
  t.ColorTeclaPresionada(190, true);  // the point key lights nothing
  EXPECT_NE(t.CmbBoton[10]->palette().color(QPalette::Button), verde);
}

}  // namespace
