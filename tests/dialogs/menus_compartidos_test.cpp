// The shared pop-up menus window, driven with real keys: every menu is there
// with its entries, the word each item stores (case and blanks as they stand),
// the items that only hide the window or do nothing, the item lists' tags and
// trimmed captions, the check marks and the entries hidden from the start, and
// an answer that outlives a dismissed menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "dialogs/MenuConTeclas.h"
#include "dialogs/widgets/FrmMenus.h"
#include "support/Puesto.h"

namespace {

// Checks the menus window by scripting the operator's keys, showing a menu and comparing the word
// left in PRespuesta. Elige does this for items found by name; the item-list test repeats the same
// steps for items found by position. GoogleTest builds a new fixture for each test, so answers,
// added items and visibility changes never pass from one test to another. Within a test they do
// carry over, and several checks depend on that order.
class MenusCompartidos : public ::testing::Test {
 protected:
  // Shows `menu` and chooses `item` by name (nullptr: dismisses it); returns
  // the answer.
  QString Elige(const char* menu, const char* item) {
    QAction* a = item ? menus.Entrada(QString::fromUtf8(item)) : nullptr;
    if (item) {
      // ASSERT_NE cannot be used in a function that returns a value, so a misspelled name is
      // reported and the run goes on with a null action, the same as a dismissed menu.
      EXPECT_NE(a, nullptr) << item;
    }
    // The choice has to be scripted before Muestra, because the answer is read as soon as Muestra
    // returns.
    qxtest::EligeConTeclas(puesto.operador, QString::fromUtf8(menu), a);
    menus.Muestra(QString::fromUtf8(menu));
    return menus.PRespuesta;
  }

  // Members are built in declaration order, so puesto exists before the menus window and outlives
  // it.
  qxtest::Puesto puesto;
  dialogs::FrmMenus menus;
};

TEST_F(MenusCompartidos, EveryMenuIsBuiltAndADismissedMenuLeavesTheAnswerAsItWas) {
  // The count and the two end names fix the order of the list: a new menu changes the count, and
  // one added at either end changes a name too.
  EXPECT_EQ(menus.Menus().size(), 37);
  EXPECT_EQ(menus.Menus().first(), QStringLiteral("mnu_Emergente"));
  EXPECT_TRUE(menus.Menus().contains(QStringLiteral("MNU_CRM")));
  EXPECT_EQ(menus.Menus().last(), QStringLiteral("MNU_EMERGENTE_COMANDA_RESERVAS"));
  // MNU_CRM as the balance detail shows it.
  QStringList entradas;
  for (QAction* a : menus.Menu(QStringLiteral("MNU_CRM"))->actions()) entradas << a->text();
  EXPECT_EQ(entradas, (QStringList{QStringLiteral("Reimprimir Comprobante por Pantalla"), QStringLiteral("Cancelar")}));

  EXPECT_EQ(Elige("MNU_CRM", nullptr), QString()) << "a new window answers nothing";
  EXPECT_EQ(Elige("MNU_CRM", "MNU_CRM_Reimpresion"), QStringLiteral("Reimpresion"));
  EXPECT_EQ(Elige("MNU_CRM", nullptr), QStringLiteral("Reimpresion")) << "showing a menu does not clear the answer";
  // This item stores an empty word instead of leaving the answer alone: "Reimpresion" from the
  // calls before is replaced.
  EXPECT_EQ(Elige("MNU_CRM", "MNU_CRM_Cancelar_Click"), QString());
  EXPECT_FALSE(menus.isVisible());
}

TEST_F(MenusCompartidos, EachItemStoresItsOwnWord) {
  // The stored word cannot be worked out from the item's name: a "MarcarSel" item stores
  // "MarCarSel", and one "Cancelar" stores "NP_Cancelar" while another stores nothing but an empty
  // string.
  const struct {
    const char* menu;
    const char* item;
    const char* palabra;
  } casos[] = {
      {"mnu_Emergente", "MNU_Emergente_Ejecutar", "Ejecutar"},
      {"MNU_EmergenteV", "Mnu_EmergenteV_SeleccionarTodo", "seleccionar_todas"},
      {"MNU_EmergenteV", "Mnu_EmergenteV_QuitarTodo", "deseleccionar_todas"},
      {"MNU_EmergenteVII", "MNU_EmergenteVIIDescartarEsta", "AnularActual"},
      {"MNU_EmergenteXII", "EmergenteXII_SeleccionarTodas", "SeleccionarTodas"},
      {"MNU_EmergenteXIV", "MNU_EmergenteXIV_Red", "Red"},
      {"MNU_EmergenteXV", "MNU_View_Icono", "Iconos"},
      {"MNU_EmergenteXV", "MNU_View_Icono_Pequeno", "IconosPequeños"},
      {"MNU_EmergenteXXVI", "MNU_EmergenteXXVI_Cancelar", "Cancelar"},
      {"MNU_EmergenteXXVIII", "MNU_EmergenteXXVIICambiaImporte", "CambiarImporte"},
      {"mnu_EmergenteXXX", "MNU_EmergenteXXX_NoInformado", "cambiar"},
      {"mnu_emergenteXXXII", "mnu_emergenteXXXII_Cancelar", "NP_Cancelar"},
      {"mnu_emergenteXXXIII", "mnu_emergenteXXXIII_CambiarEstado", "CambiarEstado"},
      {"mnu_EmergenteZ1", "mnu_EmergenteZ1_MarcarSel", "MarCarSel"},
      {"mnuDorvakI", "mnu_DorvakICancelar", "Cancelar"},
      {"mnuGourmet", "mnu_CambiarMesa", "CambiarMesa"},
      {"MENU_EMERGENTE_CONSULTA_SALDOS", "MENU_EMERGENTE_CONSULTA_CTACTERES", "MENU_EMERGENTE_CONSULTA_CTACTERES"},
      {"MNU_EMERGENTE_COBRANZAS_GLOBALES", "MNU_CobranzasGlobalesConsultaCancelacionCuotas", "CONSULTA_CANCELACION"},
      {"MNU_EMERGENTE_COMANDA_RESERVAS", "Mnu_AsignarMesa", "AsignarMesa"},
      {"MNU_EmergenteXXV", "MNU_EmergenteXXV_Cancelar", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    // A known word goes in first, so the last row, which expects an empty answer, proves that the
    // item wrote it.
    menus.PRespuesta = QStringLiteral("antes");
    // Read as UTF-8 because of "IconosPequeños"; Latin-1 would turn its ñ into two characters.
    EXPECT_EQ(Elige(c.menu, c.item), QString::fromUtf8(c.palabra));
  }
  // Captions with their blanks, as the menus show them.
  EXPECT_EQ(menus.Entrada(QStringLiteral("EmergenteXII_CambiarFechas"))->text(),
            QStringLiteral("Cambiar Fechas  Cronograma"));
  EXPECT_EQ(menus.Entrada(QStringLiteral("mnu_emergenteXXXIII_CambiarEstado"))->text(),
            QStringLiteral(" Cambiar Estado"));
}

TEST_F(MenusCompartidos, ItemsWithoutAWordHideTheWindowOrDoNothing) {
  const struct {
    const char* menu;
    const char* item;
  } sinPalabra[] = {
      {"MNU_EmergenteII", "MNU_EmergenteII_Cancelar"},     // hides only
      {"MNU_EmergenteIV", "MNU_EmergenteIV_Cancelar"},     // no handler
      {"mnu_EmergenteXXXI", "MNU_EmergenteXXXIRechazar"},  // no handler
      {"MNU_EMERGENTE_COBRANZAS_GLOBALES", "MNU_EMERGENTE_COBRANZAS_GLOBALES_Cancelar"},
  };
  for (const auto& c : sinPalabra) {
    SCOPED_TRACE(c.item);
    // With a word already there, an item that stored anything, even an empty string, would fail
    // the comparison.
    menus.PRespuesta = QStringLiteral("Consultar");
    EXPECT_EQ(Elige(c.menu, c.item), QStringLiteral("Consultar"));
  }
  // The word, then the window hidden.
  menus.show();
  // The window was shown just before; otherwise the visibility check below could pass without the
  // item hiding anything.
  EXPECT_EQ(Elige("MNU_EmergenteII", "MNU_EmergenteII_Reimprimir"), QStringLiteral("Reimprimir"));
  EXPECT_FALSE(menus.isVisible());
}

TEST_F(MenusCompartidos, ItemListsStoreTheTagOrTheTrimmedCaptionOfTheItemChosen) {
  // The result is the new item's position. "..." already holds 0, so the first addition gives 1
  // and the second 2; an unknown list gives -1.
  EXPECT_EQ(menus.AgregaItem(QStringLiteral("MNU_Operador"), QStringLiteral("Igual"), QStringLiteral(" = ")), 1);
  EXPECT_EQ(menus.AgregaItem(QStringLiteral("MNU_Operador"), QStringLiteral("Distinto"), QStringLiteral(" <> ")), 2);
  EXPECT_EQ(menus.AgregaItem(QStringLiteral("MNU_EmergenteIII_Tecnicos"), QStringLiteral("  PEREZ JUAN  ")), 1);
  EXPECT_EQ(menus.AgregaItem(QStringLiteral("MNU_NoExiste"), QStringLiteral("x")), -1);

  QMenu* operadores = menus.findChild<QMenu*>(QStringLiteral("MNU_Operadores"));
  ASSERT_NE(operadores, nullptr);
  QStringList textos;
  for (QAction* a : operadores->actions()) textos << a->text();
  EXPECT_EQ(textos, (QStringList{QStringLiteral("..."), QStringLiteral("Igual"), QStringLiteral("Distinto")}));

  // Position 2 is the one AgregaItem returned for "Distinto". The list is reached through
  // MNU_EmergenteXIII, the menu that is shown.
  qxtest::EligeConTeclas(puesto.operador, QStringLiteral("MNU_EmergenteXIII"), operadores->actions().at(2));
  menus.Muestra(QStringLiteral("MNU_EmergenteXIII"));
  EXPECT_EQ(menus.PRespuesta, QStringLiteral(" <> ")) << "the tag with its blanks";
  // Chosen straight after " <> ", so the empty answer shows that an item with no tag overwrites
  // the earlier word.
  qxtest::EligeConTeclas(puesto.operador, QStringLiteral("MNU_EmergenteXIII"), operadores->actions().at(0));
  menus.Muestra(QStringLiteral("MNU_EmergenteXIII"));
  EXPECT_EQ(menus.PRespuesta, QString()) << "item 0 has no tag";

  QMenu* tecnicos = menus.Menu(QStringLiteral("MNU_EmergenteIII"));
  qxtest::EligeConTeclas(puesto.operador, QStringLiteral("MNU_EmergenteIII"), tecnicos->actions().at(1));
  menus.show();
  menus.Muestra(QStringLiteral("MNU_EmergenteIII"));
  // This item was added without a tag, so its caption "  PEREZ JUAN  " is stored without the outer
  // blanks. In the operators' list a missing tag gives an empty answer instead.
  EXPECT_EQ(menus.PRespuesta, QStringLiteral("PEREZ JUAN"));
  EXPECT_FALSE(menus.isVisible());
}

TEST_F(MenusCompartidos, CheckMarksAndEntriesHiddenFromTheStart) {
  for (const char* marcado : {"MNU_EmergenteVIAprobar", "MNU_EmergenteVII_Contratar"}) {
    QAction* a = menus.Entrada(QString::fromLatin1(marcado));
    // Stops here on a missing entry, since the next line dereferences it.
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isChecked()) << marcado;
  }
  EXPECT_FALSE(menus.Entrada(QStringLiteral("MNU_EmergenteVI_X"))) << "no such entry";
  EXPECT_EQ(Elige("MNU_EmergenteVI", "MNU_EmergenteVIAprobar"), QStringLiteral("Aprobar"));
  // Qt flips a checkable action when it is triggered, unless an exclusive group holds it, so the
  // mark surviving the choice has to be checked.
  EXPECT_TRUE(menus.Entrada(QStringLiteral("MNU_EmergenteVIAprobar"))->isChecked()) << "choosing it keeps its mark";

  QStringList visibles;
  // actions() also returns hidden entries, hence the filter; separators are written as "-" to keep
  // their place in the comparison.
  for (QAction* a : menus.Menu(QStringLiteral("MNU_Emergente_XV"))->actions())
    if (a->isVisible()) visibles << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(visibles, (QStringList{QStringLiteral("Ver Detalle"), QStringLiteral("-"), QStringLiteral("Cancelar")}));
  menus.Entrada(QStringLiteral("MNU_Emergente_XV_acasad"))->setVisible(true);
  // Keys cannot reach a hidden entry, so it is made visible before being chosen.
  menus.Entrada(QStringLiteral("MNU_Emergente_XV_VerAsiento"))->setVisible(true);
  EXPECT_EQ(Elige("MNU_Emergente_XV", "MNU_Emergente_XV_VerAsiento"), QStringLiteral("VerAsiento"));
}

}  // namespace
