// A voucher with task lines brought back after a crash, in the program as a user starts it on the
// demo company, on either engine: the copy kept against a crash holds no task grid, so the invoice
// of the demo's open work order 0009-00000147 X of 3145 (its task loaded with F7), the program
// lost, is not laid back without it as an empty voucher: the operator is told that its tasks were
// not kept and must be loaded again, and the copy is put aside under a name that says so.
#include <QApplication>
#include <QFileInfo>
#include <QLabel>

#include "support/ControlesVentana.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

class RecuperacionTareas : public qxtest::FacturaDeOrigenes {};

TEST_P(RecuperacionTareas, AVoucherWithTasksIsNotBroughtBackWithoutThemAndTheOperatorIsTold) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"OTFacturaTareasParciales", "SI"}}));
  ASSERT_NO_FATAL_FAILURE(Factura("3145"));
  // The task still to invoice, kept ticked in the program's task picker and accepted.
  int ofrecidas = -1;
  qxtest::GuionTareasOT(puesto, ofrecidas);
  ASSERT_TRUE(EligeCon(Qt::Key_F7, QStringLiteral("000900000147X"))) << "the work order is pending " << Mensajes();
  int tareas = 0;
  for (int f = 1; f < w->MSFlexGrid1->Rows(); ++f) tareas += w->MSFlexGrid1->TextMatrix(f, 0).trimmed().isEmpty() ? 0 : 1;
  ASSERT_EQ(ofrecidas, 1);
  ASSERT_EQ(tareas, 1) << Mensajes();
  ASSERT_TRUE(w->Totales().mTotal.ToDouble() > 0);

  ASSERT_NO_FATAL_FAILURE(Reinicia(nullptr, true));
  QStringList avisos;
  for (const auto& c : avisosReinicio) avisos << c.prompt;
  const QString aviso = avisos.filter(QStringLiteral("no se recupero")).value(0);
  ASSERT_FALSE(aviso.isEmpty()) << avisos.join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(aviso.contains(QStringLiteral("1 tarea y la copia no guarda las tareas"))) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains(QStringLiteral("Las tareas deben cargarse de nuevo."))) << aviso.toStdString();
  const QString archivo = aviso.section(QStringLiteral("\r\n"), 2, 2);
  EXPECT_TRUE(QFileInfo(archivo).fileName().contains(QStringLiteral("CONTAREAS_"))) << aviso.toStdString();
  EXPECT_TRUE(QFileInfo::exists(archivo)) << "the copy lies where the operator is told";
  EXPECT_FALSE(QFileInfo::exists(ModAutoSaveCarga::RutaAutosave())) << "the next start offers nothing";
  // The window is a new voucher, not the work order's invoice emptied.
  EXPECT_NE(Campo("CUENTA").trimmed(), QStringLiteral("3145"));
  EXPECT_NE(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text().trimmed(), QStringLiteral("OT"));
}

INSTANTIATE_TEST_SUITE_P(Motores, RecuperacionTareas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
