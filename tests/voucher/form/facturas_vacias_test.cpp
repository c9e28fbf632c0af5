// Quantities typed by hand into an invoice, on the running program and the demo company (code
// search on), on both engines: a quantity the evaluator cannot read is refused in its cell and
// reaches neither the row nor the save; a refused negative quantity takes its line out of the
// total shown; and an invoice whose only line the save would leave out (quantity 0) is not
// stored unless the operator says so, Enter answering no.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/FlexGrid.h"
#include "support/ControlesVentana.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"

namespace {

namespace Col = ::ColArticulos;

const QString kDetalleVacio =
    QStringLiteral("Atencion!!!, no se han informado datos en el detalle del Comprobante, Es esto Correcto?");

// Article 1 of the demo sells at 100 without VAT, 121 to 2102; its code fills the row with a
// quantity of 1. The invoice to 2102 numbered next is 0001-00000004A.
class FacturasVacias : public qxtest::DemoAMano {
 protected:
  // What the database holds of invoices: headers, lines, stock rows and journal lines.
  struct Registros {
    long cabeceras, lineas, stock, asientos;
    bool operator==(const Registros&) const = default;
  };
  Registros Facturas() const {
    return {Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC'"), Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC'"),
            Cuenta("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = 'FC'"), Cuenta("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FC'")};
  }
  QString Celda(int col) const { return vb::Trim(w->MSFlexGrid2->TextMatrix(1, col)); }
  // The operator walks back to the quantity cell of the first line with the arrows.
  void VuelveACantidad() {
    if (QApplication::focusWidget() != qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")) && QApplication::focusWidget() != qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))) {
      QApplication::setActiveWindow(w.get());  // a click on the grid
      qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
      QApplication::processEvents();
    }
    for (int i = 0; i < 5 && w->MSFlexGrid2->Row() > 1; ++i) Pulsa(Qt::Key_Up);
    for (int i = 0; i < 12 && w->MSFlexGrid2->Col() < Col::Cantidad; ++i) Pulsa(Qt::Key_Right);
    ASSERT_EQ(w->MSFlexGrid2->Row(), 1);
    ASSERT_EQ(w->MSFlexGrid2->Col(), Col::Cantidad);
    ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))) << Foco().toStdString();
  }
  // F2 with the voucher's only line left out: the empty-detail question, answered as Enter
  // answers it (no), and nothing stored; the voucher stays on screen under its number.
  void GrabaSinDetalle(const Registros& antes) {
    puesto.operador.Limpiar();
    PulsaGrabar();
    const auto cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    ASSERT_EQ(cajas.size(), 1u) << Mensajes();
    EXPECT_EQ(cajas[0].prompt.toStdString(), kDetalleVacio.toStdString());
    EXPECT_EQ(cajas[0].titulo.toStdString(), "Aviso al Operador!!!");
    EXPECT_EQ(cajas[0].botones, ui::vbYesNo);
    EXPECT_EQ(cajas[0].botonPredeterminado, 2) << "No is the default button";
    EXPECT_EQ(cajas[0].respuesta, ui::vbNo);
    EXPECT_TRUE(dialogo.isEmpty()) << "no totals dialog: " << dialogo.join(" / ").toStdString();
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(Facturas(), antes) << "nothing stored";
    EXPECT_EQ(Clave().toStdString(), "0001-00000004A") << "no number used";
    puesto.operador.Limpiar();
  }
};

// A line of quantity 0, then over its quantity what the evaluator cannot read: each is refused
// with its message while the cell keeps the focus and the text typed, the row keeps its quantity
// and the total shown stays. F2 on the last one stores nothing.
TEST_P(FacturasVacias, AQuantityTheEvaluatorCannotReadIsRefusedInItsCell) {
  const Registros antes = Facturas();
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "0"}}));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString(), "0,00");
  ASSERT_NO_FATAL_FAILURE(VuelveACantidad());
  const struct {
    const char* texto;
    const char* mensaje;
  } casos[] = {
      {"abc", "Debe ingresar un valor numerico o una formula valida"},
      {"1e15", "La cantidad ingresada esta fuera de rango"},
      {"1/0", "La cantidad ingresada contiene una division por cero"},
      {"2;DROP TABLE V_MV_CPTE", "Debe ingresar un valor numerico o una formula valida"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    puesto.operador.Limpiar();
    Escribe(QString::fromLatin1(c.texto));
    EXPECT_EQ(Mensajes(), c.mensaje);
    EXPECT_EQ(puesto.operador.Ultima().titulo.toStdString(), "Aviso al operador");
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))) << Foco().toStdString();
    EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->text().toStdString(), c.texto) << "the text stays as typed";
    EXPECT_EQ(w->MSFlexGrid2->Row(), 1);
    EXPECT_EQ(w->MSFlexGrid2->Col(), Col::Cantidad);
    EXPECT_EQ(Celda(Col::Cantidad).toStdString(), "0,00");
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString(), "0,00");
    // The operator rubs the text out for the next try.
    for (int i = 0; i < QString::fromLatin1(c.texto).size(); ++i) Pulsa(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_TRUE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->text().isEmpty());
  }
  // Typed once more and F2 pressed on it.
  Escribe(QStringLiteral("abc"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  ASSERT_NO_FATAL_FAILURE(GrabaSinDetalle(antes));
  // A formula the evaluator reads still works in the same cell.
  ASSERT_NO_FATAL_FAILURE(VuelveACantidad());
  Escribe(QStringLiteral("4/2"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Celda(Col::Cantidad).toStdString(), "2,00");
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString(), "242,00");
}

// A text the evaluator cannot read leaves the line's quantity of 1 and its total as they were. A
// negative quantity without the right to it is refused the same way: the refused text goes, the
// line keeps its quantity, shown selected in the editor so that the quantity typed next replaces
// it, and the total shown stays the line's. The invoice is saved with the quantity typed last.
TEST_P(FacturasVacias, ARefusedQuantityKeepsTheLinesQuantityAndTotal) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {}));
  Escribe(QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  ASSERT_EQ(Celda(Col::Cantidad).toStdString(), "1");
  ASSERT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString(), "121,00");
  auto* editor = qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"));
  const struct {
    const char* texto;
    const char* mensaje;
    bool puestaDeNuevo;  // the editor shows the line's quantity again
  } casos[] = {
      {"2x", "Debe ingresar un valor numerico o una formula valida", false},
      {"-5", "No esta habilitado para ingresar cantidades en negativo", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    puesto.operador.Limpiar();
    Escribe(QString::fromLatin1(c.texto));
    EXPECT_EQ(Mensajes(), c.mensaje);
    EXPECT_EQ(QApplication::focusWidget(), editor) << Foco().toStdString();
    EXPECT_EQ(Celda(Col::Cantidad).toStdString(), "1");
    EXPECT_EQ(util::TextoAImporte(Celda(Col::Total)), util::TextoAImporte(QStringLiteral("100"))) << Celda(Col::Total).toStdString();
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString(), "121,00");
    if (c.puestaDeNuevo) {
      EXPECT_EQ(util::TextoANumero(editor->text()), 1.0) << editor->text().toStdString();
      EXPECT_EQ(editor->selectedText(), editor->text()) << "selected: the next digits replace it";
    } else {
      for (int i = 0; i < 2; ++i) Pulsa(Qt::Key_Backspace, QStringLiteral("\b"));
    }
  }
  puesto.operador.Limpiar();
  Escribe(QStringLiteral("2"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(util::TextoANumero(Celda(Col::Cantidad)), 2.0) << Celda(Col::Cantidad).toStdString();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString(), "242,00");
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", "000100000004A", "2102", 242));
  EXPECT_EQ(Movido("FC", "000100000004A"), -2);
}

// The only line of quantity 0: the save would leave it out, so the invoice has no detail; the
// operator's Enter answers no and nothing is stored. With a quantity the same invoice is saved.
TEST_P(FacturasVacias, AnInvoiceWhoseOnlyLineHasQuantityZeroIsNotStoredOnEnter) {
  const Registros antes = Facturas();
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "0"}}));
  EXPECT_EQ(Celda(Col::Codigo).toStdString(), "1");
  ASSERT_NO_FATAL_FAILURE(GrabaSinDetalle(antes));
  EXPECT_EQ(Celda(Col::Codigo).toStdString(), "1") << "the line is still on screen";

  ASSERT_NO_FATAL_FAILURE(VuelveACantidad());
  Escribe(QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", "000100000004A", "2102", 121));
}

INSTANTIATE_TEST_SUITE_P(Motores, FacturasVacias, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
