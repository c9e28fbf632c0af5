// The screens of the program: every registered window renders on the demo company, at its own
// size, with something drawn in it (what tools/qx_screens writes to docs/screens/).
#include <gmock/gmock.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QSet>
#include <QWidget>

#include "app/lib/Pantallas.h"
#include "platform/ui/widgets/Pantallas.h"
#include "support/Support.h"

namespace {

// The colours of a region of the image.
int Colores(const QImage& imagen, const QRect& region) {
  QSet<QRgb> vistos;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x) vistos.insert(imagen.pixel(x, y));
  return static_cast<int>(vistos.size());
}

class Pantallas : public ::testing::Test {
 protected:
  void SetUp() override {
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ui::Pantallas::Actual().Reset();
    app::RegistraPantallas();
  }
  void TearDown() override { ui::Pantallas::Actual().Reset(); }
};

TEST_F(Pantallas, TheWindowsThatExistAreRegistered) {
  QStringList nombres;
  for (const ui::Pantalla& p : ui::Pantallas::Actual().Todas()) {
    nombres << p.nombre;
    EXPECT_FALSE(p.descripcion.isEmpty()) << p.nombre.toStdString();
  }
  EXPECT_THAT(nombres, ::testing::IsSupersetOf({QStringLiteral("frmAcceso"), QStringLiteral("frmReconectar"),
                                                QStringLiteral("Frm_LoginV"), QStringLiteral("FrmUnegocio"),
                                                QStringLiteral("MensajeError"), QStringLiteral("FrmMvVentas")}));
  EXPECT_NE(ui::Pantallas::Actual().Busca(QStringLiteral("frmacceso")), nullptr);
  EXPECT_EQ(ui::Pantallas::Actual().Busca(QStringLiteral("NoExiste")), nullptr);
}

TEST_F(Pantallas, EveryWindowRendersAtItsSizeWithItsContent) {
  app::EscenarioPantallas escenario(qxtest::BuiltProgram(QStringLiteral("qx_schema")),
                                    qxtest::SourceDir() + QStringLiteral("/schema"));
  ASSERT_TRUE(escenario.Error().isEmpty()) << escenario.Error().toStdString();
  for (const ui::Pantalla& p : ui::Pantallas::Actual().Todas()) {
    SCOPED_TRACE(p.nombre.toStdString());
    std::unique_ptr<QWidget> ventana = p.crear();
    ASSERT_TRUE(ventana);
    const QImage imagen = ui::Fotografia(*ventana);
    ASSERT_FALSE(imagen.isNull());
    const bool conMarco = !(ventana->windowFlags() & Qt::FramelessWindowHint);
    const int titulo = conMarco ? ui::AltoTitulo() : 0;
    EXPECT_EQ(imagen.size(), ventana->size() + QSize(0, titulo));
    EXPECT_GE(ventana->width(), 100);
    // A prompt without a frame (the packages and kilos one) is one row of boxes high.
    EXPECT_GE(ventana->height(), conMarco ? 60 : 40);
    // The window's own area shows what it holds: more than one colour wherever it has visible
    // controls (an empty window shows only its frame and title).
    const QRect cliente(0, titulo, imagen.width(), imagen.height() - titulo);
    bool conControles = false;
    for (const QWidget* w : ventana->findChildren<QWidget*>())
      conControles = conControles || w->isVisible();
    if (conControles) {
      EXPECT_GT(Colores(imagen, cliente), 8);
    }
    if (conMarco) {
      EXPECT_GT(Colores(imagen, QRect(0, 0, imagen.width(), titulo)), 2) << "caption";
    }
  }
}

TEST_F(Pantallas, ARenderedWindowIsLeftHiddenAndCanBeRenderedAgain) {
  app::EscenarioPantallas escenario(qxtest::BuiltProgram(QStringLiteral("qx_schema")),
                                    qxtest::SourceDir() + QStringLiteral("/schema"));
  ASSERT_TRUE(escenario.Error().isEmpty()) << escenario.Error().toStdString();
  std::unique_ptr<QWidget> v = ui::Pantallas::Actual().Busca(QStringLiteral("frmReconectar"))->crear();
  const QImage a = ui::Fotografia(*v);
  EXPECT_FALSE(v->isVisible());
  EXPECT_EQ(ui::Fotografia(*v), a);
}

}  // namespace
