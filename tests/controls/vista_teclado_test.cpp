// The on-screen keypad as its host window shows it, with the window's common look: the keypad's
// own display holds the amount the keys build, but the amount is shown by the host's field, so
// nothing of the display shows among the keypad's buttons.
#include <gmock/gmock.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <cstdlib>

#include "app/lib/Pantallas.h"
#include "controls/widgets/UCTecladoNum.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/ui/widgets/Pantallas.h"
#include "support/Support.h"

namespace {

// Another colour to the eye (the blending of a text drawn in the ground's own colour may be one
// step off).
bool Distinto(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 || std::abs(qBlue(a) - qBlue(b)) > 8;
}

TEST(VistaTeclado, TheKeypadsDisplayShowsNoDigitsOfItsOwn) {
  QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  ui::Pantallas::Actual().Reset();
  app::RegistraPantallas();
  app::EscenarioPantallas escenario(qxtest::BuiltProgram(QStringLiteral("qx_schema")),
                                    qxtest::SourceDir() + QStringLiteral("/schema"));
  ASSERT_TRUE(escenario.Error().isEmpty()) << escenario.Error().toStdString();
  const ui::Pantalla* p = ui::Pantallas::Actual().Busca(QStringLiteral("UtilTql_UCTecladoNum"));
  ASSERT_NE(p, nullptr);
  std::unique_ptr<QWidget> ventana = p->crear();
  ui::Fotografia(*ventana);  // laid out and styled as on a screen
  auto* teclado = ventana->findChild<controls::UCTecladoNum*>();
  ASSERT_NE(teclado, nullptr);
  ASSERT_FALSE(teclado->TxtImporte->text().isEmpty()) << "the display holds the amount";
  const QImage imagen = teclado->grab().toImage();
  const QRect caja = teclado->TxtImporte->geometry().adjusted(1, 1, -1, -1);  // inside its edge
  const QRgb cara = ui::ColorQt(ui::vbButtonFace).rgb();
  int otros = 0;
  for (int y = caja.top(); y <= caja.bottom(); ++y)
    for (int x = caja.left(); x <= caja.right(); ++x) otros += Distinto(imagen.pixel(x, y), cara);
  EXPECT_EQ(otros, 0) << "of " << caja.width() * caja.height() << " pixels";
  ventana.reset();
  ui::Pantallas::Actual().Reset();
}

}  // namespace
