// Menu commands of the running program on the demo company, on both engines, reached with the
// operator's keys: every command either does its work or tells the operator why it cannot, and
// Esc in the option list of the article insertion ends that command.
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/ListView.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmConsComprobantes.h"
#include "support/MenuDeVentana.h"

namespace {

using ::testing::HasSubstr;

class MenusConsultasTeclas : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca());
    puesto.operador.Limpiar();
  }
  std::string Todo() const {
    QStringList t;
    for (const auto& m : puesto.operador.Mostradas()) t << m.titulo + QStringLiteral(": ") + m.prompt;
    return t.join(QStringLiteral(" | ")).toStdString();
  }
};

// The deferred-reports program is not installed beside this one (the demo has none): Ctrl+T and
// the menu item tell the operator so, as the collections item does.
TEST_P(MenusConsultasTeclas, TheLastVouchersIssuedTellWhenTheirProgramIsMissing) {
  TeclaVentana(Qt::Key_T, Qt::ControlModifier);
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u) << Todo();
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Atencion"));
  EXPECT_THAT(puesto.operador.Ultima().prompt.toStdString(), HasSubstr("Opcion no Implementada!"));
  puesto.operador.Limpiar();
  qxtest::ItemMenu(*w, "Mnu_UltimosEmitidos")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(puesto.operador.Mostradas().size(), 1u) << Todo();
}

// The demo company issues no electronic vouchers: the numbering check says there is nothing to
// check, and asks no service.
TEST_P(MenusConsultasTeclas, TheElectronicNumberingCheckTellsWhyItCannotRun) {
  qxtest::ItemMenu(*w, "Mnu_VerificarNumeracioneFC")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u) << Todo();
  EXPECT_THAT(puesto.operador.Ultima().prompt.toStdString(), HasSubstr("factura electronica"));
}

// F6, then Esc in the option list: the command ends, no reposition question, no line.
TEST_P(MenusConsultasTeclas, EscInTheInsertionOptionsEndsTheCommand) {
  QStringList opciones;
  puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [&opciones](QObject* v) {
    auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
    if (!d) return 0;
    for (int i = 1; i <= d->ListView1->CantidadFilas(); ++i) opciones << d->ListView1->Texto(i);
    d->show();
    QApplication::setActiveWindow(d);
    d->ListView1->setFocus();
    QApplication::processEvents();
    qxtest::Pulsa(Qt::Key_Escape, QStringLiteral("\x1b"));
    const int r = d->result();
    if (d->isVisible()) d->hide();
    return r;
  });
  QApplication::setActiveWindow(w.get());
  TeclaVentana(Qt::Key_F6);
  EXPECT_EQ(opciones.size(), 2) << opciones.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).empty()) << Todo();
  EXPECT_TRUE(w->MSFlexGrid2->TextMatrix(1, 0).trimmed().isEmpty());
}

// "Duplicar Factura" lists the customer's invoices, under the columns of the other voucher
// queries, and none of the customer's delivery notes; the invoice taken with Space and Enter
// gives the new voucher its lines.
TEST_P(MenusConsultasTeclas, DuplicatingAnInvoiceListsTheCustomersInvoicesOnly) {
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("1006")));
  puesto.operador.Limpiar();
  QStringList listados, titulos;
  puesto.operador.GuionModal(QStringLiteral("FrmConsComprobantes"), [&](QObject* v) {
    auto* d = qobject_cast<voucher::FrmConsComprobantes*>(v);
    if (!d) return 0;
    d->show();
    QApplication::setActiveWindow(d);
    d->ListView1->setFocus();
    QApplication::processEvents();
    for (int c = 1; c <= d->ListView1->CantidadColumnas(); ++c) titulos << d->ListView1->TextoColumna(c);
    int fila = 0;
    for (int i = 1; i <= d->ListView1->CantidadFilas(); ++i) {
      listados << d->ListView1->Celda(i, 2).trimmed();
      if (listados.last() == QLatin1String("000900000031A")) fila = i;
    }
    if (fila == 0) {
      qxtest::Pulsa(Qt::Key_Escape);
      return d->result();
    }
    for (int i = 1; i < fila; ++i) qxtest::Pulsa(Qt::Key_Down);
    qxtest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
    qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    return d->result();
  });
  qxtest::ItemMenu(*w, "MnuDuplicarFactura")->trigger();
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();

  EXPECT_EQ(titulos.join(QLatin1Char('|')).toStdString(), "FECHA|COMPROBANTE|ID|NOMBRE|Referencia|IMPORTE");
  ASSERT_FALSE(listados.isEmpty()) << Todo();
  EXPECT_FALSE(listados.contains(QStringLiteral("000900000031R"))) << listados.join(QLatin1Char(' ')).toStdString();
  for (const QString& clave : listados)
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = '1006' AND IDCOMPROBANTE = '%1'").arg(clave)), 1)
        << clave.toStdString();
  const long lineas = Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '000900000031A'"));
  ASSERT_GT(lineas, 0);
  EXPECT_FALSE(w->MSFlexGrid2->TextMatrix(1, 0).trimmed().isEmpty()) << "the invoice's lines are copied: " << Todo();
}

INSTANTIATE_TEST_SUITE_P(Motores, MenusConsultasTeclas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
