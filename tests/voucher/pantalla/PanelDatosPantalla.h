#pragma once
// The article information panel ("Ver Mas Info") of the running program on the demo company, on
// the screen of the test program: ticking the box, the window system's maximise, and what the
// operator must see of the panel and of the window.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QWindow>

#include "articles/widgets/frmDatosImagen.h"
#include "support/ControlesVentana.h"
#include "voucher/form/DemoAMano.h"

namespace qxtest {

class PanelDatosPantalla : public DemoAMano {
 protected:
  void TearDown() override {
    // The program's one panel goes with this workstation: the next test's program makes its own.
    articles::PanelDatosImagen::Descarta();
    DemoAMano::TearDown();
  }
  QCheckBox& Casilla() { return *Control<QCheckBox>(*w, QStringLiteral("chkDatosImg")); }
  // The control's place on the screen.
  static QRect EnPantalla(const QWidget& c) { return QRect(c.mapToGlobal(QPoint(0, 0)), c.size()); }
  QRect Area() const { return w->screen()->availableGeometry(); }

  // The window system maximises the window on its own (the operator's double click on the title
  // bar): its native window takes the state, which reaches the window as an event.
  void MaximizaElGestor() {
    w->windowHandle()->showMaximized();
    QApplication::processEvents();
    QApplication::processEvents();
  }

  // The operator ticks "Ver Mas Info" and, when `maximizaDespues`, then double clicks the title
  // bar: the panel in sight after each (PanelALaVista), the window kept at its place by it.
  void MarcaPanel(bool junto, bool maximizaDespues) {
    Casilla().click();
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(PanelALaVista(junto));
    if (!maximizaDespues) return;
    const QRect lugar = w->frameGeometry();
    MaximizaElGestor();
    ASSERT_NO_FATAL_FAILURE(PanelALaVista(junto));
    EXPECT_EQ(w->frameGeometry(), lugar) << "as large as the panel lets it be";
  }

  // The operator clears the box: the panel hides and the window is maximised again (`maximizada`)
  // or back at its place `antes` (its inside).
  void DesmarcaPanel(bool maximizada, const QRect& antes) {
    Casilla().click();
    QApplication::processEvents();
    EXPECT_FALSE(articles::PanelDatosImagen::Panel().isVisible());
    EXPECT_EQ(w->isMaximized(), maximizada) << "the window gets back its state";
    if (!maximizada) {
      EXPECT_EQ(w->geometry(), antes) << "and its place";
    }
  }

  // The panel in sight: shown with its own width, whole on the work area from its top, and kept
  // above the voucher window (a window system stacks a window over the one it is transient for).
  // Beside the window (`junto`) it covers nothing of it; else it lies over its right part only.
  void PanelALaVista(bool junto) {
    ASSERT_TRUE(Casilla().isChecked()) << Mensajes();
    ASSERT_TRUE(articles::PanelDatosImagen::Existe());
    const QWidget& panel = articles::PanelDatosImagen::Panel();
    const QRect area = Area(), ventana = w->frameGeometry(), lugar = panel.frameGeometry();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(w->isMaximized()) << "a maximised window would take the panel's place";
    EXPECT_GT(panel.width(), 250) << "the panel keeps its own width";
    EXPECT_TRUE(area.contains(lugar)) << "the panel is whole on the screen";
    EXPECT_EQ(lugar.top(), area.top());
    EXPECT_TRUE(area.contains(ventana)) << "the window is whole on the screen";
    EXPECT_EQ(ventana.top(), area.top());
    ASSERT_TRUE(panel.windowHandle());
    EXPECT_EQ(panel.windowHandle()->transientParent(), w->windowHandle()) << "kept above the voucher window";
    if (junto) {
      EXPECT_GT(lugar.left(), ventana.right()) << "the panel beside the window, over none of it";
      EXPECT_LE(lugar.left() - ventana.right(), 3) << "the two take the screen's width";
    } else {
      EXPECT_EQ(lugar.right(), area.right()) << "at the screen's right edge";
      // The header and the article grid show their left part, the total and the status bars
      // their whole.
      for (const char* nombre : {"MSFlexGrid2", "FrmEnc"}) {
        SCOPED_TRACE(nombre);
        const QRect control = EnPantalla(*Control<QWidget>(*w, QString::fromLatin1(nombre)));
        EXPECT_GT(lugar.left(), control.left() + control.width() / 2) << "the panel over its right part only";
      }
      for (const char* nombre : {"LblTotal", "sbStatusBar", "StatB"}) {
        SCOPED_TRACE(nombre);
        EXPECT_FALSE(lugar.intersects(EnPantalla(*Control<QWidget>(*w, QString::fromLatin1(nombre)))))
            << "not under the panel";
      }
    }
  }
};

}  // namespace qxtest
