// The style pass on controls inside containers: every control ends with the
// font and colours a pass from the outermost control in gives it, whatever
// order the pass sets them in.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "common/forms/widgets/EstiloFormulario.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/ui/widgets/SSTab.h"
#include "support/Puesto.h"

namespace {

qxtest::Puesto::Opciones ConVentanas() {
  qxtest::Puesto::Opciones o;
  o.ventanasComunes = true;
  return o;
}

QFont Tamano(QFont f, double puntos) {
  f.setPointSizeF(puntos);
  return f;
}

TEST(EstiloAnidado,
     ControlsInsideContainersGetTheFontAndColoursOfTheirOwnKind) {
  // No settings: the style's font is Segoe UI of 9 points and its colours those
  // of style 4.
  qxtest::Puesto puesto(ConVentanas());

  QWidget ventana;
  // A frame in a tab page, with a frame inside it holding a label, a box and a
  // plain button.
  auto *tab = new ui::SSTab(&ventana);
  auto *pagina = new QWidget;
  tab->addTab(pagina, "Datos");
  auto *exterior = new QGroupBox("Exterior", pagina);
  auto *interior = new QGroupBox("Interior", exterior);
  auto *etiqueta = new QLabel("Cliente", interior);
  auto *caja = new QLineEdit(interior);
  auto *herramienta = new QToolButton(
      interior); // no kind of its own: it takes its container's font
  // A frame of 14 points keeps its font; a label in it without a font of its
  // own keeps the 14 points it inherits, and one with its own 8 points takes
  // the style's.
  auto *grande = new QGroupBox("Total", &ventana);
  grande->setFont(Tamano(grande->font(), 14));
  auto *heredada = new QLabel("0,00", grande);
  auto *propia = new QLabel("Pesos", grande);
  propia->setFont(Tamano(propia->font(), 8));
  auto *suelta = new QToolButton(grande);
  // A symbol font inside a frame stays, and so does a box inside a symbol-font
  // frame.
  auto *simbolos = new QGroupBox("Simbolos", &ventana);
  simbolos->setFont(QFont("Marlett", 9));
  auto *enSimbolos = new QLineEdit(simbolos);
  auto *casilla = new QCheckBox("Opcion", interior);
  auto *boton = new QPushButton("Buscar", exterior);

  forms::AplicarEstiloFormulario(&ventana);

  const struct {
    QWidget *control;
    const char *familia;
    double puntos;
  } fuentes[] = {
      {tab, "Segoe UI", 9},      {exterior, "Segoe UI", 9},
      {interior, "Segoe UI", 9}, {etiqueta, "Segoe UI", 9},
      {caja, "Segoe UI", 9},     {herramienta, "Segoe UI", 9},
      {casilla, "Segoe UI", 9},  {boton, "Segoe UI", 9},
      {pagina, "Segoe UI", 9},   {heredada, nullptr, 14},
      {propia, "Segoe UI", 9},   {grande, nullptr, 14},
      {simbolos, "Marlett", 9},  {enSimbolos, "Marlett", 9},
  };
  const QString familiaGrande = QWidget().font().family();
  for (const auto &f : fuentes) {
    const QString nombre = f.control->metaObject()->className();
    EXPECT_EQ(f.control->font().family(),
              f.familia ? QString::fromLatin1(f.familia) : familiaGrande)
        << qPrintable(nombre);
    EXPECT_DOUBLE_EQ(f.control->font().pointSizeF(), f.puntos)
        << qPrintable(nombre);
  }
  // The untyped button inside the big frame keeps the frame's 14 points.
  EXPECT_DOUBLE_EQ(suelta->font().pointSizeF(), 14);

  // Colours: the frames in the tab take the button face, the frame out of it
  // the window's colour, the label and the check box the style's text colour,
  // the box its entry colours.
  const forms::Paleta pal = forms::PaletaDeEstilo(4);
  const QColor cara = ui::ColorQt(ui::vbButtonFace);
  EXPECT_EQ(exterior->palette().color(QPalette::Window), cara);
  EXPECT_EQ(interior->palette().color(QPalette::Window), cara);
  EXPECT_EQ(grande->palette().color(QPalette::Window),
            ui::ColorQt(pal.fondoFormulario));
  EXPECT_EQ(etiqueta->palette().color(QPalette::WindowText),
            ui::ColorQt(pal.texto));
  EXPECT_EQ(casilla->palette().color(QPalette::Window), cara);
  EXPECT_EQ(casilla->palette().color(QPalette::WindowText),
            ui::ColorQt(pal.texto));
  EXPECT_EQ(caja->palette().color(QPalette::Active, QPalette::Base),
            ui::ColorQt(pal.fondoEntrada));
  EXPECT_EQ(caja->palette().color(QPalette::Active, QPalette::Text),
            ui::ColorQt(pal.texto));
  EXPECT_EQ(ventana.palette().color(QPalette::Window),
            ui::ColorQt(pal.fondoFormulario));
}

} // namespace
