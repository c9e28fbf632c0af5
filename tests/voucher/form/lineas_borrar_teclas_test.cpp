// Delete and Esc on the article lines of the running program, on the demo company (its code
// search on) and both engines, with the keys as the window system hands them: the Delete key of
// an X display carries the DEL character (0x7F) as its text, and keys typed ahead reach the
// window before the program has handled the ones before them. Delete removes the current line and
// leaves the others as they were, opening no editor; Esc in a cell editor gives up what was typed
// and the cell keeps its value.
#include <gmock/gmock.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Valores.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"

namespace {

namespace Col = ::ColArticulos;

class LineasBorrarTeclas : public qxtest::DemoAMano {
 protected:
  // The three lines of the case typed by hand on an invoice to 2102.
  void TresLineas() {
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"12345", "2"}, {"10", "3"}, {"60", "2"}}));
    ASSERT_EQ(Codigo(1), QStringLiteral("12345"));
    ASSERT_EQ(Codigo(2), QStringLiteral("10"));
    ASSERT_EQ(Codigo(3), QStringLiteral("60"));
    for (int fila = 1; fila <= 3; ++fila) antes.push_back(Fila(fila));
    totalAntes = Total();
    ASSERT_GT(totalAntes, 0.0);
  }
  QString Codigo(int fila) const { return w->MSFlexGrid2->TextMatrix(fila, Col::Codigo).trimmed(); }
  // What the operator sees of a line: code, description, quantity, price and line total.
  std::string Fila(int fila) const {
    QStringList f;
    for (int col : {Col::Codigo, Col::Descripcion, Col::Cantidad, Col::Importe, Col::Total})
      f << w->MSFlexGrid2->TextMatrix(fila, col).trimmed();
    return f.join(QStringLiteral(" | ")).toStdString();
  }
  double Total() const { return util::TextoAImporte(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()).ToDouble(); }
  // A click on a cell of the article grid, as the mouse gives it.
  void Clic(int fila, int col) {
    ui::FlexGridView* vista = qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"));
    const QPoint p = vista->RectCelda(fila, col).center();
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(tipo, QPointF(p), vista->viewport()->mapToGlobal(QPointF(p)), Qt::LeftButton,
                    tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(vista->viewport(), &e);
    }
    QApplication::processEvents();
    ASSERT_EQ(w->MSFlexGrid2->Row(), fila);
    ASSERT_EQ(w->MSFlexGrid2->Col(), col);
  }
  // Keys queued at the window as the window system queues them, then handed out by the event
  // loop: each reaches the control that has the focus when its turn comes.
  void EnCola(std::initializer_list<std::pair<int, QString>> teclas) {
    for (const auto& [tecla, texto] : teclas)
      for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(w->windowHandle(), new QKeyEvent(tipo, tecla, Qt::NoModifier, texto));
    QApplication::processEvents();
    QApplication::processEvents();
  }
  static QString Del() { return QString(QChar(0x7F)); }
  bool EditorAbierto() const { return qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->isVisible(); }
  bool BusquedaAbierta() const { return qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2")) && qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->isVisible(); }

  std::vector<std::string> antes;
  double totalAntes = 0;
};

TEST_P(LineasBorrarTeclas, DeleteOnALineRemovesItAndLeavesTheOthersAsTheyWere) {
  ASSERT_NO_FATAL_FAILURE(TresLineas());
  ASSERT_NO_FATAL_FAILURE(Clic(2, Col::Codigo));
  EnCola({{Qt::Key_Delete, Del()}});

  EXPECT_EQ(Fila(1), antes[0]);
  EXPECT_EQ(Fila(2), antes[2]) << "the third line moves up";
  EXPECT_TRUE(Codigo(3).isEmpty()) << "the empty last line";
  EXPECT_EQ(w->MSFlexGrid2->Rows(), 4);
  EXPECT_FALSE(EditorAbierto()) << "Delete types no character: " << qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->text().toStdString();
  EXPECT_FALSE(BusquedaAbierta());
  EXPECT_LT(Total(), totalAntes) << qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString();
  EXPECT_GT(Total(), 0.0) << qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString();

  // Delete on the first line, a key and Esc typed ahead at once: the first line goes, the key opens
  // the code search over the line that moved up (the DEL character is in none of them) and Esc
  // gives it up, the line keeping its code.
  ASSERT_NO_FATAL_FAILURE(Clic(1, Col::Codigo));
  EnCola({{Qt::Key_Delete, Del()}, {Qt::Key_7, QStringLiteral("7")}, {Qt::Key_Escape, QStringLiteral("\x1b")}});
  EXPECT_EQ(Fila(1), antes[2]);
  EXPECT_TRUE(Codigo(2).isEmpty()) << Fila(2);
  EXPECT_EQ(w->MSFlexGrid2->Rows(), 3);
  EXPECT_FALSE(EditorAbierto()) << qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->text().toStdString();
  EXPECT_FALSE(BusquedaAbierta());
  EXPECT_GT(Total(), 0.0) << qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString();
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

// Esc in an open cell editor, whatever was typed into it and however it was opened: the cell keeps
// its value, the line and the total stay as they were, the grid has the focus.
struct CasoEsc {
  const char* nombre;
  int col;
  bool dobleClic;      // opened by a double click (the cell's text), else by the first key typed
  const char* tecleado;
};

class EscEnEditor : public LineasBorrarTeclas {};

TEST_P(EscEnEditor, EscInACellEditorKeepsTheCellsValue) {
  ASSERT_NO_FATAL_FAILURE(TresLineas());
  const CasoEsc casos[] = {
      {"code, a key typed", Col::Codigo, false, "7"},
      {"code, double click, cleared", Col::Codigo, true, ""},
      {"quantity, a key typed", Col::Cantidad, false, "9"},
      {"quantity, double click", Col::Cantidad, true, "5"},
  };
  for (const CasoEsc& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    ASSERT_NO_FATAL_FAILURE(Clic(1, caso.col));
    if (caso.dobleClic) {
      w->MSFlexGrid2_DblClick();  // the grid's double click
      QApplication::processEvents();
      ASSERT_TRUE(EditorAbierto());
      qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->clear();
    }
    QList<std::pair<int, QString>> teclas;
    for (const char* c = caso.tecleado; *c; ++c) teclas.append({QChar(*c).toUpper().unicode(), QString(QChar(*c))});
    for (const auto& [tecla, texto] : teclas)
      for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(w->windowHandle(), new QKeyEvent(tipo, tecla, Qt::NoModifier, texto));
    EnCola({{Qt::Key_Escape, QStringLiteral("\x1b")}});
    // A code search the first key opened is closed by the same Esc or by the next.
  
    EXPECT_FALSE(EditorAbierto()) << qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->text().toStdString();
    EXPECT_FALSE(BusquedaAbierta());
    for (int fila = 1; fila <= 3; ++fila) EXPECT_EQ(Fila(fila), antes[fila - 1]) << "line " << fila;
    EXPECT_DOUBLE_EQ(Total(), totalAntes) << qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))) << Foco().toStdString();
  }
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

INSTANTIATE_TEST_SUITE_P(Motores, LineasBorrarTeclas, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, EscEnEditor, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
