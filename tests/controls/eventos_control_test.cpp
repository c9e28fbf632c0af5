// The events of the window's controls as its handlers receive them: key codes and characters
// (changed or consumed by the handler), focus and the validation of the control left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <string>

#include "controls/widgets/EventosControl.h"

using controls::EventosControl;

namespace {


// Sends made-up key presses and focus moves to two line edits and checks what the handlers given
// to EventosControl::Conecta are told and what they can change. Where order matters, the handlers
// append short marks to one shared string, so a single comparison covers values and sequence. Keys
// go straight to the widget; the focus test must call Muestra first, because Qt gives focus only
// in an active window.
class Eventos : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* v = new QVBoxLayout(&ventana);
    a = new QLineEdit(&ventana);
    b = new QLineEdit(&ventana);
    v->addWidget(a);
    v->addWidget(b);
  }
  void Muestra() {
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    QApplication::processEvents();
  }
  static void Tecla(QWidget* destino, int tecla, const QString& texto, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent pulsa(QEvent::KeyPress, tecla, mods, texto);
    QApplication::sendEvent(destino, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, mods, texto);
    QApplication::sendEvent(destino, &suelta);
  }

  QWidget ventana;
  QLineEdit* a = nullptr;
  QLineEdit* b = nullptr;
  std::string registro;
};

TEST_F(Eventos, KeysReachTheHandlersAsVbKeyCodesAndCharacters) {
  // Codes arrive translated: Return as 13, F5 as 116, Shift as 1. F5 carries no text, so no P mark
  // stands between its D and U.
  EventosControl::Conecta(a, {.KeyDown = [&](int& k, int s) { registro += "D" + std::to_string(k) + "/" + std::to_string(s) + " "; },
                              .KeyPress = [&](int& c) { registro += "P" + std::to_string(c) + " "; },
                              .KeyUp = [&](int& k, int s) { registro += "U" + std::to_string(k) + " "; }});
  Tecla(a, Qt::Key_A, QStringLiteral("a"));
  Tecla(a, Qt::Key_Return, QStringLiteral("\r"));
  Tecla(a, Qt::Key_F5, QString(), Qt::ShiftModifier);
  EXPECT_EQ(registro, "D65/0 P97 U65 D13/0 P13 U13 D116/1 U116 ");
  EXPECT_EQ(a->text(), QStringLiteral("a"));
}

TEST_F(Eventos, AHandlerConsumesAKeyOrTypesAnotherCharacter) {
  EventosControl::Conecta(a, {.KeyDown = [](int& k, int) { if (k == 'X') k = 0; },
                              .KeyPress = [](int& c) {
                                if (c == 'b') c = 0;
                                // A consumed b is already 0 here and falls outside the range; an a
                                // becomes 65, typed as A.
                                if (c >= 'a' && c <= 'z') c -= 32;
                              }});
  // The key is the letter's distance from a: c gives Qt::Key_A + 2, the key C.
  for (const char* t : {"a", "b", "x", "c"}) {
    Tecla(a, Qt::Key_A + (t[0] - 'a'), QString::fromLatin1(t));
  }
  EXPECT_EQ(a->text(), QStringLiteral("AC"));
}

TEST_F(Eventos, LeavingAControlValidatesItFirstAndACancelKeepsTheFocus) {
  bool cancelar = false;
  EventosControl::Conecta(a, {.GotFocus = [&] { registro += "G "; },
                              .LostFocus = [&] { registro += "L "; },
                              .Validate = [&](bool& c) {
                                registro += "V ";
                                c = cancelar;
                              }});
  Muestra();
  a->setFocus();
  b->setFocus();
  EXPECT_EQ(registro, "G V L ");
  EXPECT_TRUE(b->hasFocus());

  registro.clear();
  cancelar = true;
  a->setFocus();
  b->setFocus();
  // Only the first marks are compared, which leaves open what follows a refused move.
  EXPECT_EQ(registro.substr(0, 4), "G V ");
  EXPECT_TRUE(a->hasFocus());

  // A control that does not cause validation receives the focus without the check.
  registro.clear();
  // cancelar is still true, so a would refuse again if its Validate ran; the lone L shows it did
  // not.
  b->setProperty("CausesValidation", false);
  b->setFocus();
  EXPECT_EQ(registro, "L ");
  EXPECT_TRUE(b->hasFocus());
}

}  // namespace
