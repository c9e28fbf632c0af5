// A toolbar view made over a toolbar already filled looks and works as one that followed each
// button as it was added, and the toolbar it took over lives as long as it.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <memory>

#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/ToolbarView.h"

namespace {

// The same buttons, menus and settings on a toolbar.
void Llena(ui::Toolbar& t) {
  t.AddButton(QStringLiteral("Imprimir"), QStringLiteral("Imprimir"), ui::tbrCheck).SetToolTipText(QStringLiteral("Imprimir Comprobante"));
  t.AddButton(QStringLiteral("Usuario"), QStringLiteral("Usuario")).SetToolTipText(QStringLiteral("Cambiar usuario"));
  t.AddButton(QString(), QString(), ui::tbrSeparator);
  ui::Button& d = t.AddButton(QStringLiteral("Tipo"), QStringLiteral("Consulta"), ui::tbrDropdown);
  d.AddButtonMenu(QStringLiteral("NM"), QStringLiteral("Standard")).SetTag(QStringLiteral("NM"));
  d.AddButtonMenu(QStringLiteral("MP"), QStringLiteral("Multiple")).SetTag(QStringLiteral("MP"));
  t.Buttons(1).SetValue(ui::tbrPressed);
  t.Buttons(2).SetEnabled(false);
}

// What the operator sees of a view's buttons.
struct Boton {
  bool hueco;
  QString nombre, texto, ayuda;
  bool marcable, marcado, habilitado;
  QStringList menus;
  bool operator==(const Boton&) const = default;
};

std::vector<Boton> Botones(const ui::ToolbarView& v) {
  std::vector<Boton> out;
  for (int i = 1; i <= v.Modelo().ButtonsCount(); ++i) {
    const QToolButton* b = v.Boton(i);
    if (!b) {
      out.push_back({true, {}, {}, {}, false, false, false, {}});
      continue;
    }
    QStringList menus;
    if (b->menu()) {
      for (const QAction* a : b->menu()->actions()) menus << a->text();
    }
    out.push_back({false, b->objectName(), b->text(), b->toolTip(), b->isCheckable(), b->isChecked(), b->isEnabled(), menus});
  }
  return out;
}

TEST(ToolbarViewLlena, MuestraLoMismoQueLaQueSiguioCadaBotonYSigueLosCambios) {
  QWidget ventana;
  auto* siguio = new ui::ToolbarView(&ventana);
  Llena(siguio->Modelo());
  auto llena = std::make_unique<ui::Toolbar>();
  Llena(*llena);
  const QPointer<ui::Toolbar> tomada = llena.get();
  auto* hecha = new ui::ToolbarView(std::move(llena), &ventana);
  ventana.show();

  ASSERT_EQ(hecha->actions().size(), siguio->actions().size());
  EXPECT_EQ(Botones(*hecha), Botones(*siguio));
  EXPECT_EQ(hecha->sizeHint(), siguio->sizeHint());

  // The operator's click reaches the toolbar it took over; later changes show.
  int pulsado = 0;
  QObject::connect(&hecha->Modelo(), &ui::Toolbar::ButtonClick, [&](ui::Button& b) { pulsado = b.Index(); });
  hecha->Boton(1)->click();
  EXPECT_EQ(pulsado, 1);
  EXPECT_EQ(hecha->Modelo().Buttons(1).Value(), ui::tbrUnpressed);
  EXPECT_FALSE(hecha->Boton(1)->isChecked());
  hecha->Modelo().AddButton(QStringLiteral("Nuevo"), QStringLiteral("Nuevo"));
  ASSERT_NE(hecha->Boton(5), nullptr);
  EXPECT_EQ(hecha->Boton(5)->text(), QStringLiteral("Nuevo"));

  delete hecha;
  EXPECT_TRUE(tomada.isNull());
}

}  // namespace
