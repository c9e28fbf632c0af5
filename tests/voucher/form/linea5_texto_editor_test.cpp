// The cell editor's text set without laying out again what it already holds: from every state an
// editor can be in (set by program, typed into, a part selected, the cursor moved, an edit
// undone), the editor ends exactly as QLineEdit::setText leaves it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoLineaInterno.h"

namespace {

struct Estado {
  QString texto, seleccion;
  int cursor = 0;
  bool modificado = false, deshacer = false, rehacer = false;
  bool operator==(const Estado&) const = default;
};

Estado Lee(const QLineEdit& e) {
  return {e.text(), e.selectedText(), e.cursorPosition(), e.isModified(), e.isUndoAvailable(), e.isRedoAvailable()};
}

void Teclea(QLineEdit& e, const QString& texto) {
  for (QChar c : texto) {
    QKeyEvent pulsa(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(&e, &pulsa);
  }
}

struct Caso {
  const char* nombre;
  std::function<void(QLineEdit&)> antes;
  const char* texto;
};

TEST(PoneTextoEditor, LeavesTheEditorAsSetTextLeavesIt) {
  const Caso casos[] = {
      {"set by program, the same text", [](QLineEdit& e) { e.setText(QStringLiteral("21")); }, "21"},
      {"set by program, another text", [](QLineEdit& e) { e.setText(QStringLiteral("21")); }, "23"},
      {"empty, the empty text", [](QLineEdit&) {}, ""},
      {"typed into, the same text", [](QLineEdit& e) { Teclea(e, QStringLiteral("21")); }, "21"},
      {"set, then all selected", [](QLineEdit& e) {
         e.setText(QStringLiteral("21"));
         e.selectAll();
       }, "21"},
      {"set, the cursor moved", [](QLineEdit& e) {
         e.setText(QStringLiteral("21"));
         e.setCursorPosition(0);
       }, "21"},
      {"typed, then undone back to the text", [](QLineEdit& e) {
         e.setText(QStringLiteral("21"));
         Teclea(e, QStringLiteral("5"));
         e.undo();
       }, "21"},
      {"cut to its length", [](QLineEdit& e) {
         e.setMaxLength(2);
         e.setText(QStringLiteral("21"));
       }, "21"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QLineEdit conSetText, conAyuda;
    c.antes(conSetText);
    c.antes(conAyuda);
    conSetText.setText(QString::fromLatin1(c.texto));
    voucher::calculo::PoneTextoEditor(conAyuda, QString::fromLatin1(c.texto));
    EXPECT_TRUE(Lee(conAyuda) == Lee(conSetText));
    EXPECT_EQ(conAyuda.text(), conSetText.text());
    EXPECT_EQ(conAyuda.cursorPosition(), conSetText.cursorPosition());
  }
}

}  // namespace
