// The on-screen keypad as the operator uses it with the mouse, in the program as a user starts it
// on the demo company and both engines: Ctrl+P in the voucher window opens the cash withdrawal,
// whose amount box takes what the keypad's buttons type: the first press replaces the amount, the
// point goes in once, "Supr" takes the last character back, and OK writes the amount as the
// workstation writes numbers and moves on to the next box.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "cash/widgets/FrmSalidaCaja.h"
#include "controls/widgets/UCTecladoNum.h"
#include "voucher/form/DemoAMano.h"

namespace {

// The left button pressed and released on `boton`, as the mouse does it.
void Clic(QPushButton* boton) {
  const QPoint p = boton->rect().center();
  QMouseEvent pulsa(QEvent::MouseButtonPress, p, boton->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(boton, &pulsa);
  QMouseEvent suelta(QEvent::MouseButtonRelease, p, boton->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(boton, &suelta);
  QApplication::processEvents();
}

class TecladoNumerico : public qxtest::DemoAMano {};

TEST_P(TecladoNumerico, TheKeypadTypesTheWithdrawalsAmount) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  struct Paso {
    const char* botones;  // digits, "." and "<" for "Supr"
    const char* importe;  // what the amount box shows after them
  };
  const Paso pasos[] = {{"3", "3"}, {"4..", "34."}, {"5", "34.5"}, {"<<", "34"}, {".05", "34.05"}};
  QStringList vistos;
  QString trasOK, antes;
  bool siguio = false;
  int abiertas = 0;
  puesto.operador.GuionModal(QStringLiteral("FrmSalidaCaja"), [&](QObject* v) {
    ++abiertas;
    return Modal(v, QStringLiteral("salida"), [&] {
      auto* d = static_cast<cash::FrmSalidaCaja*>(v);
      QLineEdit* importe = d->Campo(QStringLiteral("Importe"));
      importe->setFocus(Qt::MouseFocusReason);
      QApplication::processEvents();
      importe->setText(QStringLiteral("150"));
      antes = importe->text();
      controls::UCTecladoNum& t = *d->UCTecladoNum1;
      for (const Paso& p : pasos) {
        for (const char* b = p.botones; *b; ++b) {
          if (*b == '<') Clic(t.CmdBorrar);
          else if (*b == '.') Clic(t.CmbBoton[10]);
          else Clic(t.CmbBoton[static_cast<size_t>(*b - '0')]);
        }
        vistos << importe->text();
      }
      Clic(t.CmdAceptar);
      trasOK = importe->text();
      siguio = QApplication::focusWidget() != t.TxtImporte && QApplication::focusWidget() != importe;
    });
  });
  QApplication::setActiveWindow(w.get());
  TeclaVentana(Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(abiertas, 1) << Mensajes();
  EXPECT_EQ(antes, QStringLiteral("150"));
  QStringList esperados;
  for (const Paso& p : pasos) esperados << QString::fromLatin1(p.importe);
  EXPECT_EQ(vistos, esperados);
  EXPECT_EQ(trasOK, QStringLiteral("34,05")) << "the amount as the workstation writes it";
  EXPECT_TRUE(siguio) << "OK moves on";
}

INSTANTIATE_TEST_SUITE_P(Motores, TecladoNumerico, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
