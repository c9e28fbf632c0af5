// The article lookup's list into a spreadsheet, in the program as a user starts it on the demo
// company and both engines: on an invoice for 2102, Ctrl+B opens the article lookup; "alfajor"
// typed in its search box with Enter lists the alfajores; "&Exportar Excel" pressed with the
// space bar writes the list into a new workbook, which the desktop is asked to open. Read back by
// an independent reader: the list's titles, a blank row, then its rows as they show.
#include <QApplication>
#include <QPushButton>

#include "articles/widgets/FrmConsArticulos.h"
#include "platform/shell/Desktop.h"
#include "platform/shell/Shell.h"
#include "platform/ui/widgets/ListView.h"
#include "support/LibroLeido.h"
#include "voucher/form/DemoAMano.h"

namespace {

class ExportarLista : public qxtest::DemoAMano {};

TEST_P(ExportarLista, TheLookupsListGoesIntoAWorkbookAsItShows) {
  auto abridor = std::make_shared<shell::RecordingOpener>();
  shell::Services::Actual().SetOpener(abridor);
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {}));
  TeclaVentana(Qt::Key_B, Qt::ControlModifier);
  articles::FrmConsArticulos* c = nullptr;
  for (QWidget* v : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<articles::FrmConsArticulos*>(v); f && f->isVisible()) c = f;
  ASSERT_NE(c, nullptr) << "Ctrl+B opens the article lookup " << Mensajes();
  QApplication::setActiveWindow(c);
  c->TxtBusqueda->setFocus();
  QApplication::processEvents();
  Escribe(QStringLiteral("alfajor"));
  ASSERT_GE(c->ListView1->CantidadFilas(), 2) << Mensajes();
  c->CmdExpExcel->setFocus();
  QApplication::processEvents();
  Pulsa(Qt::Key_Space, QStringLiteral(" "));
  ASSERT_EQ(abridor->opened.size(), 1u) << Mensajes();
  const auto libro = qxtest::LibroLeido::Abrir(abridor->opened.back().toLocalFile());
  ASSERT_TRUE(libro.has_value());
  EXPECT_EQ(libro->Celda(QStringLiteral("A1")).valor, QStringLiteral("Código"));
  EXPECT_FALSE(libro->Existe(QStringLiteral("A2")));
  for (int f = 1; f <= c->ListView1->CantidadFilas(); ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(libro->Celda(QStringLiteral("A%1").arg(f + 2)).valor, c->ListView1->Texto(f));
    EXPECT_EQ(libro->Celda(QStringLiteral("B%1").arg(f + 2)).valor, c->ListView1->Celda(f, 2));
  }
  EXPECT_FALSE(libro->Existe(QStringLiteral("A%1").arg(c->ListView1->CantidadFilas() + 3)));
  c->close();
}

INSTANTIATE_TEST_SUITE_P(Motores, ExportarLista, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
