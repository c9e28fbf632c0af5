// A credit note loaded from the invoice it applies to shows its total at once, as a typed line
// does: the program on the demo company, real keys, both engines. An invoice to 2102 is saved;
// a credit note to 2102 is given that invoice in "Aplicacion" and the letter box's Enter loads its
// lines: the total under the grid and the status bar's TOTAL are the lines' total.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include "controls/widgets/UtilTql.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/widgets/BarraEstado.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/EligeEnConsulta.h"

namespace {

class NotaCreditoTotal : public qxtest::DemoAMano {};

TEST_P(NotaCreditoTotal, ACreditNoteLoadedFromItsInvoiceShowsItsTotal) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}, {"3", "1"}}));
  const QString factura = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  const QString total = qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text();
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("NC", "2102"));
  for (const auto& [campo, texto] : {std::pair{"AP_SUCURSAL", factura.mid(0, 4)}, std::pair{"AP_NUMERO", factura.mid(4, 8)},
                                     std::pair{"AP_LETRA", factura.mid(12, 1)}}) {
    QLineEdit* caja = w->CampoEncabezado(QString::fromLatin1(campo));
    ASSERT_TRUE(caja) << campo;
    caja->setFocus();  // a click on the box
    QApplication::processEvents();
    caja->selectAll();
    Escribe(texto);
  }
  ASSERT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, ColArticulos::Codigo)).toStdString(), "1") << Mensajes();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString(), total.toStdString()) << Mensajes();
  auto* barra = qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"));
  EXPECT_EQ(util::TextoAImporte(barra->TextoPanel(barra->CantidadPaneles())), util::TextoAImporte(total))
      << barra->TextoPanel(barra->CantidadPaneles()).toStdString();
}

// The road of a clerk who changes his mind: an invoice to 2102, F8 on it and the empty list of
// its delivery notes left with its Cancelar; then the type list walked to the credit note (the
// account stays), F5 in the first applied-voucher box, an invoice of 2102 taken from the list,
// and Enter in the letter box. The invoice's lines come in, and the window is entering a voucher: the side bar
// saves and cancels and does not close, a click on a quantity cell takes the keys there, and Esc
// asks whether to give the voucher up (No keeps it) instead of ending the program.
TEST_P(NotaCreditoTotal, ACreditNoteLoadedAfterAChangeOfTypeIsBeingEntered) {
  auto* barra = qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"));
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  const QString factura = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "2102"));
  // The query window: its list empty (Cancelar) for the delivery notes, the first invoice taken
  // with Space and Enter (Aceptar) for the applied voucher.
  int consultas = 0;
  puesto.operador.GuionModal(QStringLiteral("FrmConsComprobantes"), [&](QObject* v) {
    ++consultas;
    int resultado = 0;
    qxtest::TomaDeLaConsulta(v, factura, resultado);
    return resultado;
  });
  TeclaVentana(Qt::Key_F8);
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  ASSERT_EQ(consultas, 1) << Mensajes();
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "NC"));
  ASSERT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
  QLineEdit* sucursal = w->CampoEncabezado(QStringLiteral("AP_SUCURSAL"));
  sucursal->setFocus();  // a click on the first box of "Aplicacion"
  QApplication::processEvents();
  TeclaVentana(Qt::Key_F5);
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  ASSERT_EQ(consultas, 2) << Mensajes();
  ASSERT_EQ(Campo("AP_SUCURSAL") + Campo("AP_NUMERO") + Campo("AP_LETRA"), factura) << "the invoice was taken";
  QLineEdit* letra = w->CampoEncabezado(QStringLiteral("AP_LETRA"));
  letra->setFocus();  // a click on the letter box
  QApplication::processEvents();
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, ColArticulos::Codigo)), QStringLiteral("1")) << Mensajes();
  EXPECT_NE(util::TextoAImporte(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()), vb::Currency());
  EXPECT_TRUE(barra->GrabarEnabled());
  EXPECT_TRUE(barra->CancelarEnabled());
  EXPECT_FALSE(barra->CerrarEnabled());

  // A click on the first line's quantity; a 1 typed goes to that cell.
  const QString condicion = Campo("IDCOND_CPRA_VTA");
  auto* vista = qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"));
  const QPoint p = vista->RectCelda(1, ColArticulos::Cantidad).center();
  for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(tipo, QPointF(p), vista->viewport()->mapToGlobal(QPointF(p)), Qt::LeftButton,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(vista->viewport(), &e);
  }
  QApplication::processEvents();
  ASSERT_TRUE(QApplication::focusWidget() == vista ||
              (QApplication::focusWidget() && vista->isAncestorOf(QApplication::focusWidget())))
      << Foco().toStdString();
  EXPECT_EQ(w->MSFlexGrid2->Col(), ColArticulos::Cantidad);
  Teclea(QStringLiteral("1"));
  EXPECT_EQ(Campo("IDCOND_CPRA_VTA"), condicion) << "the sale condition stays as it was";

  // Esc (a second one when the first closed the cell's editor) asks; No keeps the voucher and the
  // program.
  puesto.operador.Limpiar();
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Realmente desea abandonar la carga de datos?"));
  for (int i = 0; i < 2 && puesto.operador.Mensajes().isEmpty(); ++i) Pulsa(Qt::Key_Escape);
  EXPECT_EQ(Mensajes(), "Realmente desea abandonar la carga de datos?");
  EXPECT_EQ(puesto.terminacion.Veces(), 0) << "the program goes on";
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(vb::Trim(w->MSFlexGrid2->TextMatrix(1, ColArticulos::Codigo)).isEmpty());
  // The close command itself, however it is raised, asks the same while lines are on screen.
  puesto.operador.Limpiar();
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Realmente desea abandonar la carga de datos?"));
  QString cerrar = QStringLiteral("CERRAR");
  w->UtilTql1_click(cerrar);
  EXPECT_EQ(Mensajes(), "Realmente desea abandonar la carga de datos?");
  EXPECT_EQ(puesto.terminacion.Veces(), 0);
  EXPECT_TRUE(w->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Motores, NotaCreditoTotal, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
