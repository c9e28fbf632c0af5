// The article lookup's list into a spreadsheet, in the program as a user starts it on the demo
// company and both engines: on an invoice for 2102, Ctrl+B opens the article lookup; "alfajor"
// typed in its search box with Enter lists the alfajores; "&Exportar Excel" pressed with the
// space bar writes the list into a new workbook, which the desktop is asked to open. Read back by
// an independent reader: the list's titles, a blank row, then its rows as they show; a price of
// a list with VAT ("121,00 c/iva") is a number that shows with its mark.
#include <QApplication>
#include <QPushButton>

#include "articles/widgets/FrmConsArticulos.h"
#include "platform/shell/Desktop.h"
#include "platform/shell/Shell.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Valores.h"
#include "support/LibroLeido.h"
#include "voucher/form/DemoAMano.h"

namespace {

class ExportarLista : public qxtest::DemoAMano {
 protected:
  // On an invoice for `cuenta`, Ctrl+B, `busqueda` typed with Enter, and "&Exportar Excel"
  // pressed with the space bar: the workbook the desktop was asked to open, read back.
  void Exporta(const QString& busqueda, const char* cuenta = "2102") {
    auto abridor = std::make_shared<shell::RecordingOpener>();
    shell::Services::Actual().SetOpener(abridor);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", cuenta, {}));
    TeclaVentana(Qt::Key_B, Qt::ControlModifier);
    for (QWidget* v : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<articles::FrmConsArticulos*>(v); f && f->isVisible()) c = f;
    ASSERT_NE(c, nullptr) << "Ctrl+B opens the article lookup " << Mensajes();
    QApplication::setActiveWindow(c);
    c->TxtBusqueda->setFocus();
    QApplication::processEvents();
    Escribe(busqueda);
    ASSERT_GE(c->ListView1->CantidadFilas(), 2) << Mensajes();
    c->CmdExpExcel->setFocus();
    QApplication::processEvents();
    Pulsa(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_EQ(abridor->opened.size(), 1u) << Mensajes();
    libro = qxtest::LibroLeido::Abrir(abridor->opened.back().toLocalFile());
    ASSERT_TRUE(libro.has_value());
  }
  articles::FrmConsArticulos* c = nullptr;
  std::optional<qxtest::LibroLeido> libro;
};

TEST_P(ExportarLista, TheLookupsListGoesIntoAWorkbookAsItShows) {
  ASSERT_NO_FATAL_FAILURE(Exporta(QStringLiteral("alfajor")));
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

// The screws' prices of list 1 (an invoice for the final consumer 1.3.0000) include VAT and show "… c/iva": each goes
// into the workbook as the number it is, with the amount format and the mark, not as a text.
TEST_P(ExportarLista, APriceWithItsVatMarkIsExportedAsANumber) {
  ASSERT_NO_FATAL_FAILURE(Exporta(QStringLiteral("tornillo"), "1.3.0000"));
  QString columna;
  for (const QChar letra : QStringLiteral("ABCDEFGHIJ"))
    if (libro->Celda(QString(letra) + QStringLiteral("1")).valor.startsWith(QStringLiteral("Precio"))) columna = letra;
  ASSERT_FALSE(columna.isEmpty()) << "the price column";
  int conIva = 0;
  for (int f = 1; f <= c->ListView1->CantidadFilas(); ++f) {
    SCOPED_TRACE(f);
    const QString listado = c->ListView1->Celda(f, 4).trimmed();
    const qxtest::CeldaLeida celda = libro->Celda(columna + QString::number(f + 2));
    EXPECT_FALSE(celda.texto) << listado.toStdString() << " -> " << celda.valor.toStdString();
    if (!listado.endsWith(QStringLiteral(" c/iva"))) continue;
    ++conIva;
    EXPECT_DOUBLE_EQ(celda.valor.toDouble(), util::TextoAImporte(listado.chopped(6)).ToDouble()) << listado.toStdString();
    EXPECT_EQ(celda.formato, QStringLiteral("#,##0.00\" c/iva\""));
  }
  EXPECT_GE(conIva, 1) << "the list's prices include VAT";
  c->close();
}

INSTANTIATE_TEST_SUITE_P(Motores, ExportarLista, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
