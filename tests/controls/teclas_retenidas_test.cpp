// The keys a window holds while a step runs: handed in order when the window's outermost hold
// ends, and dropped when the operator was asked something after they were typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

#include "controls/widgets/TeclasRetenidas.h"
#include "platform/ui/Operador.h"
#include "support/Puesto.h"

namespace {

using controls::TeclasRetenidas;

struct Ventana {
  QWidget w;
  QLineEdit* editor = new QLineEdit(&w);
  Ventana() {
    (new QVBoxLayout(&w))->addWidget(editor);
    w.show();
    editor->setFocus();
  }
  // Keys as the system delivers them: through the application, to the control with the focus.
  void Teclea(const QString& texto) {
    for (const QChar c : texto) {
      const int tecla = Qt::Key_A + (c.toUpper().unicode() - 'A');
      QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
      QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(c));
      QApplication::sendEvent(editor, &pulsa);
      QApplication::sendEvent(editor, &suelta);
    }
  }
};

void Pregunta(qxtest::Puesto& puesto, const std::function<void()>& mientras = {}) {
  puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja&) {
    if (mientras) mientras();
    return ui::vbOK;
  });
  ui::Operador::Actual().MsgBox(QStringLiteral("Codigo Inexistente"));
  puesto.operador.SetResponderMsgBox(nullptr);
}

TEST(TeclasRetenidas, KeysHeldByNestedStepsAreHandedInOrderWhenTheOutermostEnds) {
  qxtest::Puesto puesto;
  Ventana v;
  {
    TeclasRetenidas exterior(&v.w);
    v.Teclea(QStringLiteral("ab"));
    {
      TeclasRetenidas interior(&v.w);
      v.Teclea(QStringLiteral("cd"));
    }
    EXPECT_EQ(v.editor->text(), QString()) << "the inner step's end hands nothing";
    v.Teclea(QStringLiteral("e"));
  }
  EXPECT_EQ(v.editor->text(), QStringLiteral("abcde"));
  v.Teclea(QStringLiteral("f"));
  EXPECT_EQ(v.editor->text(), QStringLiteral("abcdef")) << "after the hold the keys go straight through";
}

TEST(TeclasRetenidas, KeysTypedBeforeOrWhileTheOperatorIsAskedAreDropped) {
  struct Caso {
    const char* nombre;
    const char* antes;     // typed before the question
    const char* durante;   // typed while the question is up
    const char* despues;   // typed after it, the step still running
    const char* texto;     // what the editor holds once the step ends
  } casos[] = {
      {"typed ahead of the question", "ab", "", "", ""},
      {"typed under the question", "", "cd", "", ""},
      {"typed after the question", "ab", "cd", "ef", "ef"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    qxtest::Puesto puesto;
    Ventana v;
    {
      TeclasRetenidas paso(&v.w);
      v.Teclea(QString::fromLatin1(c.antes));
      Pregunta(puesto, [&] { v.Teclea(QString::fromLatin1(c.durante)); });
      v.Teclea(QString::fromLatin1(c.despues));
    }
    EXPECT_EQ(v.editor->text(), QString::fromLatin1(c.texto));
  }
}

}  // namespace
