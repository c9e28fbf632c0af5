// The transfer notice: its place beside the taskbar on each of the four edges (and without one),
// a tool window on top that takes no focus, at 220/255 opacity, that slides out and unloads when
// the run ends; the processor's texts reach it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>

#include "sending/widgets/FrmNotificacionRecepcioon.h"

namespace {

using sending::ModNotificacion::Borde;
using sending::ModNotificacion::Calcula;

// The place comes from comparing the whole screen with its free area: the side where they differ
// is the taskbar's edge, and the difference is the offset. A free height of 1040 out of 1080 gives
// Abajo and 40, so y = 1080 - 146 - 40 = 894 and x = 1920 - 425 = 1495. With no difference the
// result is Abajo with 0.
TEST(AvisoFtp, ThePlaceBesideTheTaskbarOnEachEdge) {
  const QRect pantalla(0, 0, 1920, 1080);
  // At 15 twips a pixel, 6375 / 15 = 425 and 2190 / 15 = 146.
  const QSize v(425, 146);  // 6375 x 2190 twips
  struct Caso {
    QRect disponible;
    Borde borde;
    int desplazamiento;
    QPoint posicion;
  } casos[] = {
      {QRect(0, 0, 1920, 1040), Borde::Abajo, 40, QPoint(1920 - 425, 1080 - 146 - 40)},
      {QRect(0, 0, 1860, 1080), Borde::Derecha, 60, QPoint(1920 - 425 - 60, 1080 - 146)},
      {QRect(70, 0, 1850, 1080), Borde::Izquierda, 70, QPoint(70, 1080 - 146)},
      {QRect(0, 30, 1920, 1050), Borde::Arriba, 30, QPoint(1920 - 425, 30)},
      {QRect(0, 0, 1920, 1080), Borde::Abajo, 0, QPoint(1920 - 425, 1080 - 146)},
  };
  // The offset differs in every row, so printing it tells which row failed.
  for (const Caso& c : casos) {
    const auto u = Calcula(pantalla, c.disponible, v);
    EXPECT_EQ(u.borde, c.borde) << c.desplazamiento;
    EXPECT_EQ(u.desplazamiento, c.desplazamiento);
    EXPECT_EQ(u.posicion, c.posicion) << c.desplazamiento;
  }
  // A second screen to the right of the first.
  const auto u = Calcula(QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 984), v);
  // The screen's own origin counts: x = 2775 and y = 838.
  EXPECT_EQ(u.posicion, QPoint(1920 + 1280 - 425, 1024 - 146 - 40));
}

TEST(AvisoFtp, TheNoticeShowsOnTopWithoutFocusAndSlidesOutAtTheEnd) {
  sending::AvisoVentanaFtp aviso;
  aviso.Textos(QStringLiteral("||FTP Subiendo||"), QStringLiteral("Subiendo 1 de 2"), QStringLiteral("Subiendo a.pdf"));
  aviso.Barra(0, 510, 255);
  aviso.Progreso(QStringLiteral(",00 de ,00 MB"));
  aviso.Muestra();
  // Becomes null when the window is deleted, which is how the loop below sees the end.
  QPointer<sending::FrmNotificacionRecepcioon> w = aviso.Ventana();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("||FTP Subiendo||"));
  EXPECT_EQ(w->LblTitulo->text(), QStringLiteral("Subiendo 1 de 2"));
  EXPECT_EQ(w->LblInfo->text(), QStringLiteral("Subiendo a.pdf"));
  EXPECT_EQ(w->pb->value(), 255);
  EXPECT_EQ(w->pb->maximum(), 510);
  EXPECT_NEAR(w->windowOpacity(), 220 / 255.0, 0.01);
  EXPECT_TRUE(w->windowFlags() & Qt::Tool);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowDoesNotAcceptFocus);
  EXPECT_TRUE(w->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(w->size(), QSize(425, 146));
  EXPECT_NE(QApplication::activeWindow(), w.data());
  const int y0 = w->y();
  // The slide needs the event loop, so events are pumped for up to 10 seconds. The pointer is
  // tested again after each round because the window may go during it.
  aviso.Cierra();
  QElapsedTimer t;
  t.start();
  int yMax = y0;
  while (w && t.elapsed() < 10000) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (w) yMax = qMax(yMax, w->y());
  }
  EXPECT_FALSE(w) << "unloaded at the end of the slide";
  EXPECT_GT(yMax, y0) << "it sank towards the taskbar";
}

}  // namespace
