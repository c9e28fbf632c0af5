// The pass of the event loop the program lets run (after each read of the database, each field
// of a check): every pending event runs at once; a window's repaint asked right after the last
// pass that painted waits for a later pass, and is never lost (the next pass after the pause, or
// the event loop, paints it); a pass that found nothing to paint holds nothing back. A window held
// for its work has its layouts placed when it paints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QThread>
#include <QWidget>
#include <functional>

#include "platform/ui/Hooks.h"

namespace {

class Ventana : public QWidget {
 public:
  int pintadas = 0;
  int avisos = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++pintadas; }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) {
      ++avisos;
      return true;
    }
    return QWidget::event(e);
  }
};

TEST(FijoRepintado, EveryEventRunsAtOnceAndARepaintAskedTooSoonIsMadeLater) {
  Ventana v;
  v.resize(60, 40);
  v.show();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QThread::msleep(ui::kPausaRepintadoMs + 5);

  // Cases: whether the pass before painted, how long after it the next comes, and what the pass
  // after it does.
  struct Caso {
    const char* nombre;
    bool antesPinto;  // the pass before had a repaint to run
    bool conPausa;    // the next pass comes after the pause
  };
  for (const Caso& c : {Caso{"a pass right after one that painted", true, false},
                        Caso{"a pass after the pause", true, true},
                        Caso{"a pass right after one that painted nothing", false, false}}) {
    SCOPED_TRACE(c.nombre);
    QThread::msleep(ui::kPausaRepintadoMs + 5);
    v.update();
    ui::DoEvents();  // a pass that paints, some time before
    QThread::msleep(ui::kPausaRepintadoMs + 5);
    if (c.antesPinto) v.update();
    // Started before the pass before: it counts at least the time since that pass painted.
    QElapsedTimer desde;
    desde.start();
    ui::DoEvents();  // the pass before
    const int pintadas = v.pintadas;
    if (c.conPausa) QThread::msleep(ui::kPausaRepintadoMs + 5);
    v.update();
    QCoreApplication::postEvent(&v, new QEvent(QEvent::User));
    const int avisos = v.avisos;
    ui::DoEvents();
    const bool pronto = desde.elapsed() < ui::kPausaRepintadoMs;
    EXPECT_EQ(v.avisos, avisos + 1) << "the posted event ran in the pass";
    if (c.conPausa || !c.antesPinto) {
      EXPECT_EQ(v.pintadas, pintadas + 1) << "the pass paints";
    } else if (pronto) {
      EXPECT_EQ(v.pintadas, pintadas) << "the repaint waits for a later pass";
    }
    // The event loop paints what waited.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(v.pintadas, pintadas + 1);
  }
}

TEST(FijoRepintado, AWindowHeldForItsWorkRepaintsOnlyAfterTheLongerPauseAndTheOthersKeepTheirPace) {
  Ventana ocupada, aviso;
  for (Ventana* v : {&ocupada, &aviso}) {
    v->resize(60, 40);
    v->show();
  }
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  const auto pasada = [](Ventana& a, Ventana& b) {
    QThread::msleep(ui::kPausaRepintadoMs + 5);
    a.update();
    b.update();
    ui::DoEvents();
  };
  int retenida = 0;        // the window's paints with a repaint held at the end of the work
  bool pendiente = false;  // ... and whether one was held then
  {
    // Each timer below starts before the moment the window's pause counts from (the scope's
    // start, a pass that may paint it): it counts at least the time the pause has run.
    QElapsedTimer desde;
    desde.start();
    const ui::RepintadoEnEspera espera(&ocupada);
    const int antes = ocupada.pintadas, avisoAntes = aviso.pintadas;
    pasada(ocupada, aviso);
    pasada(ocupada, aviso);
    if (desde.elapsed() < ui::kPausaVentanaOcupadaMs) {
      EXPECT_EQ(ocupada.pintadas, antes) << "the held window waits";
    }
    EXPECT_EQ(aviso.pintadas, avisoAntes + 2) << "the other window paints at its pace";
    // Once the longer pause is over, a pass paints it, and the pause counts again from there.
    QThread::msleep(ui::kPausaVentanaOcupadaMs);
    const int alAcabar = ocupada.pintadas;
    desde.restart();
    pasada(ocupada, aviso);
    EXPECT_EQ(ocupada.pintadas, alAcabar + 1);
    const int pintada = ocupada.pintadas;
    QElapsedTimer ultima;  // from before the window's next paint
    ultima.start();
    pasada(ocupada, aviso);
    if (desde.elapsed() < ui::kPausaVentanaOcupadaMs) {
      EXPECT_EQ(ocupada.pintadas, pintada) << "the pause counts from the pass that painted";
    }
    // The event loop of a dialog of the work keeps the pause too: what waited is painted once the
    // pause is over, without anything asking again, and only then.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    if (desde.elapsed() < ui::kPausaVentanaOcupadaMs) {
      EXPECT_EQ(ocupada.pintadas, pintada) << "the event loop holds it while the pause lasts";
    }
    QElapsedTimer bucle;
    bucle.start();
    while (ocupada.pintadas == pintada && bucle.elapsed() < 60000) {
      ultima.restart();
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
    EXPECT_EQ(ocupada.pintadas, pintada + 1) << "painted when the pause is over";
    EXPECT_GE(desde.elapsed(), ui::kPausaVentanaOcupadaMs) << "and only then";
    // Held again in the event loop, the end of the work paints it at once.
    ocupada.update();
    QApplication::processEvents();
    if (ultima.elapsed() < ui::kPausaVentanaOcupadaMs) {
      EXPECT_EQ(ocupada.pintadas, pintada + 1);
    }
    retenida = ocupada.pintadas;
    pendiente = retenida == pintada + 1;
  }
  QApplication::processEvents();
  if (pendiente) {
    EXPECT_GT(ocupada.pintadas, retenida) << "the work's end asks again for the repaint it held";
  }
  // With the work over, its window keeps the usual pace again.
  pasada(ocupada, aviso);
  const int tras = ocupada.pintadas;
  pasada(ocupada, aviso);
  EXPECT_EQ(ocupada.pintadas, tras + 1);
}

TEST(FijoRepintado, AHeldWindowsLayoutsWaitWithItsRepaintAndAnotherWindowsKeepTheirPace) {
  // A held window and a dialog of it (a window of its own), each with a label in a layout whose
  // new text asks to be placed anew.
  Ventana ocupada;
  auto* texto = new QLabel(QStringLiteral("Espere"), &ocupada);
  auto* fila = new QHBoxLayout(&ocupada);
  fila->addWidget(texto);
  fila->addStretch(1);
  QDialog dialogo(&ocupada);
  auto* textoDialogo = new QLabel(QStringLiteral("Total"), &dialogo);
  auto* filaDialogo = new QHBoxLayout(&dialogo);
  filaDialogo->addWidget(textoDialogo);
  filaDialogo->addStretch(1);
  ocupada.resize(400, 40);
  dialogo.resize(400, 40);
  ocupada.show();
  dialogo.show();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  const auto propio = [&ocupada](const QObject* o) {
    return o->isWidgetType() && static_cast<const QWidget*>(o)->window() == &ocupada;
  };
  const QString largo = QStringLiteral("Espere por favor... 100 de 100");
  for (const bool conPropio : {true, false}) {
    SCOPED_TRACE(conPropio ? "the window's own widgets told" : "without them");
    texto->setText(QStringLiteral("Espere"));
    textoDialogo->setText(QStringLiteral("Total"));
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const int anchoCorto = texto->width();
    {
      QElapsedTimer desde;  // from before the window's pause starts
      desde.start();
      const ui::RepintadoEnEspera espera(&ocupada, conPropio ? std::function<bool(const QObject*)>(propio)
                                                             : std::function<bool(const QObject*)>());
      for (int paso = 0; paso < 2; ++paso) {
        QThread::msleep(ui::kPausaRepintadoMs + 5);
        texto->setText(largo);
        textoDialogo->setText(largo);
        ui::DoEvents();
      }
      if (desde.elapsed() < ui::kPausaVentanaOcupadaMs) {
        if (conPropio) {
          EXPECT_EQ(texto->width(), anchoCorto) << "the held window's label is placed when the window paints";
        } else {
          EXPECT_GT(texto->width(), anchoCorto) << "placed at each pass";
        }
      }
      EXPECT_GE(textoDialogo->width(), textoDialogo->sizeHint().width()) << "the dialog's layout keeps its pace";
      // Once the pause is over, the pass that paints the window places its label first.
      QThread::msleep(ui::kPausaVentanaOcupadaMs);
      const int pintadas = ocupada.pintadas;
      ocupada.update();
      ui::DoEvents();
      EXPECT_GT(ocupada.pintadas, pintadas);
      EXPECT_GE(texto->width(), texto->sizeHint().width());
      // Held again, a new text waits; the event loop (a dialog of the work) places it.
      texto->setText(largo + largo);
      ui::DoEvents();
      for (int i = 0; i < 3; ++i) QApplication::processEvents();
      EXPECT_GE(texto->width(), texto->sizeHint().width());
    }
  }
}

TEST(FijoRepintado, WhileAWindowIsHeldAPassRightAfterAnotherLetsNothingRunAndTheNextOneRunsWhatCame) {
  Ventana ocupada, otra;
  ocupada.show();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  const auto aviso = [&otra] { QCoreApplication::postEvent(&otra, new QEvent(QEvent::User)); };
  {
    const ui::RepintadoEnEspera espera(&ocupada);
    QElapsedTimer desde;  // from before the pass before ends
    desde.start();
    ui::DoEvents();
    aviso();
    ui::DoEvents();  // right after the pass before: nothing runs
    if (desde.nsecsElapsed() < ui::kPausaEventosUs * 1000LL) {
      EXPECT_EQ(otra.avisos, 0) << "the event waits for the next pass";
    }
    QThread::usleep(ui::kPausaEventosUs + 500);
    ui::DoEvents();
    EXPECT_EQ(otra.avisos, 1) << "the pass after the pause runs what came, once";
  }
  // Without a window held, every pass runs what is pending.
  ui::DoEvents();
  aviso();
  ui::DoEvents();
  EXPECT_EQ(otra.avisos, 2);
}

// A window whose whole content changes at once (the next voucher) paints nothing meanwhile, and
// then paints once what changed: neither the widget left alone nor a repaint asked at once
// (repaint()) is painted before, and the one left alone is not painted after, where disabling
// the window's updates would repaint every widget of it.
TEST(FijoRepintado, ASuspendedWindowPaintsOnlyWhatChangedAndOnlyAtTheEnd) {
  QWidget v;
  auto* cambia = new Ventana;
  auto* quieta = new Ventana;
  auto* capa = new QHBoxLayout(&v);
  capa->addWidget(cambia);
  capa->addWidget(quieta);
  v.resize(120, 40);
  v.show();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  const int antesCambia = cambia->pintadas, antesQuieta = quieta->pintadas;
  {
    const ui::RepintadoSuspendido suspendido(&v);
    cambia->update();
    QThread::msleep(ui::kPausaRepintadoMs + 5);
    ui::DoEvents();
    cambia->repaint();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(cambia->pintadas, antesCambia) << "nothing is painted while it lasts";
  }
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_EQ(cambia->pintadas, antesCambia + 1) << "what changed is painted once at the end";
  EXPECT_EQ(quieta->pintadas, antesQuieta) << "what did not change is not painted";
}

}  // namespace
