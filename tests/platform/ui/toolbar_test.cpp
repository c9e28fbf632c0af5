// The toolbar control: buttons by number and key, pressed state, button menus and their events,
// and its window control under the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/ToolbarView.h"
#include "platform/vb/Error.h"

using ui::Toolbar;

namespace {

int NumeroError(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::VbError& e) {
    return e.Number();
  }
  return 0;
}

// A toolbar of the print-switch kind: a check button, a plain one, a separator, a drop-down with
// two menus and two buttons of one group.
struct Barra {
  Toolbar t;
  std::vector<int> pulsados;
  std::vector<std::pair<int, int>> menus;
  Barra() {
    t.AddButton(QStringLiteral("Imprimir"), QStringLiteral("Imprimir"), ui::tbrCheck);
    t.AddButton(QStringLiteral("Usuario"), QStringLiteral("Usuario"));
    t.AddButton(QString(), QString(), ui::tbrSeparator);
    ui::Button& d = t.AddButton(QStringLiteral("Tipo"), QStringLiteral("Tipo"), ui::tbrDropdown);
    d.AddButtonMenu(QStringLiteral("NM"), QStringLiteral("Standard")).SetTag(QStringLiteral("NM"));
    d.AddButtonMenu(QStringLiteral("MP"), QStringLiteral("Multiple")).SetTag(QStringLiteral("MP"));
    t.AddButton(QStringLiteral("G1"), QStringLiteral("A"), ui::tbrButtonGroup);
    t.AddButton(QStringLiteral("G2"), QStringLiteral("B"), ui::tbrButtonGroup);
    QObject::connect(&t, &Toolbar::ButtonClick, [this](ui::Button& b) { pulsados.push_back(b.Index()); });
    QObject::connect(&t, &Toolbar::ButtonMenuClick,
                     [this](ui::ButtonMenu& m) { menus.emplace_back(m.Parent().Index(), m.Index()); });
  }
};

TEST(Toolbar, ButtonsAndMenusAreFoundByNumberFromOneAndByKeyWithoutRegardToCase) {
  Barra b;
  EXPECT_EQ(b.t.ButtonsCount(), 6);
  EXPECT_EQ(b.t.Buttons(1).Key(), QStringLiteral("Imprimir"));
  EXPECT_EQ(b.t.Buttons(QStringLiteral("usuario")).Index(), 2);
  EXPECT_EQ(b.t.Buttons(4).ButtonMenus(2).Tag(), QStringLiteral("MP"));
  EXPECT_EQ(b.t.Buttons(4).ButtonMenus(QStringLiteral("nm")).Index(), 1);
  EXPECT_EQ(&b.t.Buttons(4).ButtonMenus(1).Parent(), &b.t.Buttons(4));

  const struct {
    const char* caso;
    std::function<void()> f;
    int numero;
  } casos[] = {
      {"button 0", [&] { b.t.Buttons(0); }, ui::tbrErrIndex},
      {"button past the end", [&] { b.t.Buttons(7); }, ui::tbrErrIndex},
      {"menu 3", [&] { b.t.Buttons(4).ButtonMenus(3); }, ui::tbrErrIndex},
      {"missing key", [&] { b.t.Buttons(QStringLiteral("Nada")); }, ui::tbrErrNotFound},
      {"empty key", [&] { b.t.Buttons(QString()); }, ui::tbrErrNotFound},
      {"repeated key", [&] { b.t.AddButton(QStringLiteral("IMPRIMIR")); }, ui::tbrErrKeyNotUnique},
      {"repeated menu key", [&] { b.t.Buttons(4).AddButtonMenu(QStringLiteral("mp"), QString()); }, ui::tbrErrKeyNotUnique},
      {"bad style", [&] { b.t.Buttons(2).SetStyle(9); }, 380},
  };
  for (const auto& c : casos) EXPECT_EQ(NumeroError(c.f), c.numero) << c.caso;
}

TEST(Toolbar, AClickRaisesButtonClickAndACheckButtonChangesItsStateFirst) {
  Barra b;
  std::vector<int> estados;
  QObject::connect(&b.t, &Toolbar::ButtonClick, [&](ui::Button& x) { estados.push_back(x.Value()); });
  b.t.Click(1);
  b.t.Click(2);
  b.t.Click(1);
  EXPECT_EQ(b.pulsados, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(estados, (std::vector<int>{ui::tbrPressed, ui::tbrUnpressed, ui::tbrUnpressed}));
  // Setting the state by code raises nothing.
  b.t.Buttons(1).SetValue(ui::tbrPressed);
  EXPECT_EQ(b.pulsados.size(), 3u);
  EXPECT_EQ(b.t.Buttons(1).Value(), ui::tbrPressed);
}

TEST(Toolbar, AGroupKeepsOneButtonPressed) {
  Barra b;
  b.t.Click(5);
  EXPECT_EQ(b.t.Buttons(5).Value(), ui::tbrPressed);
  b.t.Click(6);
  EXPECT_EQ(b.t.Buttons(5).Value(), ui::tbrUnpressed);
  EXPECT_EQ(b.t.Buttons(6).Value(), ui::tbrPressed);
  // The check button outside the group is left alone.
  EXPECT_EQ(b.t.Buttons(1).Value(), ui::tbrUnpressed);
}

TEST(Toolbar, NothingIsRaisedForWhatTheOperatorCannotReach) {
  const struct {
    const char* caso;
    std::function<void(Toolbar&)> prepara;
  } casos[] = {
      {"disabled button", [](Toolbar& t) { t.Buttons(1).SetEnabled(false); t.Buttons(4).SetEnabled(false); }},
      {"hidden button", [](Toolbar& t) { t.Buttons(1).SetVisible(false); t.Buttons(4).SetVisible(false); }},
      {"disabled toolbar", [](Toolbar& t) { t.SetEnabled(false); }},
      {"hidden toolbar", [](Toolbar& t) { t.SetVisible(false); }},
      {"disabled menu", [](Toolbar& t) { t.Buttons(1).SetEnabled(false); t.Buttons(4).ButtonMenus(2).SetEnabled(false); }},
  };
  for (const auto& c : casos) {
    Barra b;
    c.prepara(b.t);
    b.t.Click(1);
    b.t.Click(3);  // a separator never raises
    b.t.ClickMenu(4, 2);
    EXPECT_TRUE(b.pulsados.empty()) << c.caso;
    EXPECT_TRUE(b.menus.empty()) << c.caso;
    EXPECT_EQ(b.t.Buttons(1).Value(), ui::tbrUnpressed) << c.caso;
  }
  Barra b;
  b.t.ClickMenu(4, 2);
  EXPECT_EQ(b.menus, (std::vector<std::pair<int, int>>{{4, 2}}));
}

TEST(ToolbarView, ShowsTheModelAndTheOperatorsClicksReachIt) {
  QWidget ventana;
  auto* vista = new ui::ToolbarView(&ventana);
  Barra b;
  // The view follows a toolbar that lives elsewhere, built after the view was made.
  auto* ajena = new ui::ToolbarView(&b.t, &ventana);
  ventana.show();
  EXPECT_EQ(vista->Modelo().ButtonsCount(), 0);
  ASSERT_NE(ajena->Boton(1), nullptr);
  EXPECT_EQ(ajena->Boton(3), nullptr) << "separator";
  EXPECT_EQ(ajena->Boton(1)->text(), QStringLiteral("Imprimir"));

  b.t.Buttons(2).SetToolTipText(QStringLiteral("Cambiar usuario"));
  b.t.Buttons(2).SetCaption(QStringLiteral("Usr"));
  EXPECT_EQ(ajena->Boton(2)->toolTip(), QStringLiteral("Cambiar usuario"));
  EXPECT_EQ(ajena->Boton(2)->text(), QStringLiteral("Usr"));

  ajena->Boton(1)->click();
  EXPECT_EQ(b.pulsados, std::vector<int>{1});
  EXPECT_EQ(b.t.Buttons(1).Value(), ui::tbrPressed);
  EXPECT_TRUE(ajena->Boton(1)->isChecked());
  b.t.Buttons(1).SetValue(ui::tbrUnpressed);
  EXPECT_FALSE(ajena->Boton(1)->isChecked());

  ASSERT_NE(ajena->Boton(4)->menu(), nullptr);
  ajena->Boton(4)->menu()->actions().at(1)->trigger();
  EXPECT_EQ(b.menus, (std::vector<std::pair<int, int>>{{4, 2}}));

  b.t.Buttons(2).SetEnabled(false);
  EXPECT_FALSE(ajena->Boton(2)->isEnabled());
  b.t.Buttons(2).SetVisible(false);
  EXPECT_FALSE(ajena->Accion(2)->isVisible());
  b.t.Buttons(2).SetVisible(true);
  EXPECT_TRUE(ajena->Accion(2)->isVisible());
  b.t.Buttons(4).ButtonMenus(1).SetVisible(false);
  EXPECT_FALSE(ajena->Boton(4)->menu()->actions().at(0)->isVisible());

  b.t.SetVisible(false);
  EXPECT_FALSE(ajena->isVisible());
  b.t.SetVisible(true);
  EXPECT_TRUE(ajena->isVisible());

  // A button added later appears.
  b.t.AddButton(QStringLiteral("Nuevo"), QStringLiteral("Nuevo"));
  ASSERT_NE(ajena->Boton(7), nullptr);
  ajena->Boton(7)->click();
  EXPECT_EQ(b.pulsados, (std::vector<int>{1, 7}));
}

TEST(ToolbarView, AViewWithoutAWindowIsNotShownByItself) {
  ui::ToolbarView vista;
  vista.Modelo().AddButton(QStringLiteral("A"), QStringLiteral("A"));
  EXPECT_FALSE(vista.isVisible());
}

}  // namespace
