// The common look on the line grids of a window: each grid's view ends showing the grid's face,
// size and colours that the style gave it, whatever the grid showed before, and a grid that was
// not drawing shows them once it draws again.
#include <gtest/gtest.h>


#include "common/forms/widgets/EstiloFormulario.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "support/Puesto.h"

namespace {

qxtest::Puesto::Opciones ConVentanas() {
  qxtest::Puesto::Opciones o;
  o.ventanasComunes = true;
  return o;
}

// What a view shows of its grid's look.
void EsperaVistaDeSuGrilla(ui::FlexGridView& v) {
  const ui::FlexGrid& g = v.Grid();
  EXPECT_EQ(v.font().family(), g.FontName());
  EXPECT_EQ(v.font().pointSizeF(), g.FontSize());
  EXPECT_EQ(v.palette().color(QPalette::Mid), ui::ColorQt(g.GridColor()));
  // A cell away from the current one and the selection.
  const QModelIndex celda = v.model()->index(1, 1);
  EXPECT_EQ(v.model()->data(celda, Qt::FontRole).value<QFont>().family(), g.FontName());
  EXPECT_EQ(v.model()->data(celda, Qt::BackgroundRole).value<QColor>(), ui::ColorQt(g.BackColor()));
  EXPECT_EQ(v.model()->data(celda, Qt::ForegroundRole).value<QColor>(), ui::ColorQt(g.ForeColor()));
}

TEST(EstiloGrillas, CadaVistaMuestraElAspectoQueElEstiloDioASuGrilla) {
  // No settings: Segoe UI of 9 points and the colours of style 4.
  qxtest::Puesto puesto(ConVentanas());
  const forms::Paleta pal = forms::PaletaDeEstilo(4);

  QWidget ventana;
  auto* tab = new ui::SSTab(&ventana);
  auto* pagina = new QWidget;
  tab->addTab(pagina, "Lineas");
  // A grid as the design leaves it, one already in the style's face and size with other
  // colours, and one that is not drawing while the look is set.
  auto* diseno = new ui::FlexGridView(pagina);
  auto* igual = new ui::FlexGridView(pagina);
  igual->Grid().SetFontName(QStringLiteral("Segoe UI"));
  igual->Grid().SetFontSize(9);
  igual->Grid().SetBackColor(ui::RGB(10, 20, 30));
  auto* quieta = new ui::FlexGridView(&ventana);
  for (ui::FlexGridView* v : {diseno, igual, quieta}) {
    v->Grid().SetRows(3);
    v->Grid().SetCols(3);
  }
  quieta->Grid().SetRedraw(false);
  int avisosQuieta = 0;
  QObject::connect(&quieta->Grid(), &ui::FlexGrid::AspectoCambiado, [&] { ++avisosQuieta; });

  forms::AplicarEstiloFormulario(&ventana);

  for (ui::FlexGridView* v : {diseno, igual, quieta}) {
    SCOPED_TRACE(v == diseno ? "diseno" : v == igual ? "igual" : "quieta");
    const ui::FlexGrid& g = v->Grid();
    EXPECT_EQ(g.FontName(), QStringLiteral("Segoe UI"));
    EXPECT_EQ(g.FontSize(), 9);
    EXPECT_EQ(g.BackColor(), pal.fondoEntrada);
    EXPECT_EQ(g.BackColorFixed(), pal.fondoFijo);
    EXPECT_EQ(g.ForeColor(), pal.texto);
    EXPECT_EQ(g.GridColor(), pal.lineas);
    EXPECT_EQ(g.GridColorFixed(), pal.lineasFijas);
    if (v != quieta) EsperaVistaDeSuGrilla(*v);
  }
  // A grid that is not drawing tells its views nothing until it draws again; then they show it.
  EXPECT_EQ(avisosQuieta, 0);
  quieta->Grid().SetRedraw(true);
  EsperaVistaDeSuGrilla(*quieta);

  // A second pass changes nothing: the views are not told again.
  int avisos = 0;
  QObject::connect(&diseno->Grid(), &ui::FlexGrid::AspectoCambiado, [&] { ++avisos; });
  forms::AplicarEstiloFormulario(&ventana);
  EXPECT_EQ(avisos, 0);
  EsperaVistaDeSuGrilla(*diseno);
}

}  // namespace
