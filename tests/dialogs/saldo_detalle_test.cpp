// The previous-balance detail on the demo company, on both engines: customer
// 3851's unpaid vouchers (each with its date and the due date it stored) and
// pending credits with their totals and balance, the voucher in dollars drawn
// in red with its currency, an account with nothing
// open (and one with an apostrophe) giving zeros; and the reprint from the
// shared menu with real keys and a right click: "Reimprimir Comprobante por
// Pantalla" prints the selected voucher or receipt once on screen, "Cancelar"
// or a dismissed menu prints nothing, a left click shows no menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <memory>

#include "dialogs/DialogoDemo.h"
#include "dialogs/MenuConTeclas.h"
#include "dialogs/widgets/FrmDetalleSaldoAnterior.h"
#include "dialogs/widgets/FrmMenus.h"
#include "platform/ui/widgets/ListView.h"
#include "printing/imprime_base.h"

namespace {

using qxtest::Pulsa;

class SaldoDetalle : public qxtest::DialogoDemo<dialogs::FrmDetalleSaldoAnterior> {
 protected:
  void SetUp() override {
    DialogoDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(salida.isValid());
    ASSERT_NO_FATAL_FAILURE(qxtest::CopiaFormularios(puesto.CarpetaPrograma()));
    // The program's report printer, its previews shown through the operator.
    util::ImpresorReportes::Actual().FijaMotor(std::make_shared<printing::MotorInformesQt>());
    util::ImpresorReportes::Actual().FijaImpresoras({});
  }
  void TearDown() override {
    dlg.reset();
    menus.reset();
    DialogoDemo::TearDown();
  }
  dialogs::FrmDetalleSaldoAnterior& Abre(const QString& cuenta) {
    menus = std::make_unique<dialogs::FrmMenus>();
    dlg = std::make_unique<dialogs::FrmDetalleSaldoAnterior>();
    dlg->pCuenta = cuenta;
    dlg->Menus = menus.get();
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
    QApplication::processEvents();
    return *dlg;
  }
  static QStringList Lineas(const ui::ListView* l) {
    QStringList r;
    for (int f = 1; f <= l->CantidadFilas(); ++f) {
      QStringList celdas;
      for (int c = 1; c <= l->CantidadColumnas(); ++c) celdas << l->Celda(f, c);
      r << celdas.join(QLatin1Char('|'));
    }
    return r;
  }
  // The previews of the report printer the operator saw.
  int Previas() const {
    int n = 0;
    for (const auto& c : puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal))
      if (c.ventana == QLatin1String("FrmVistaPreviaInforme")) ++n;
    return n;
  }
  int MenusVistos() const {
    int n = 0;
    for (const auto& c : puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal))
      if (c.ventana == QLatin1String("MNU_CRM")) ++n;
    return n;
  }
  // The list focused, its line `fila` reached with the arrow keys, then a click
  // of `boton` on another line's place (the first), which leaves the selection
  // where it is.
  void Selecciona(ui::ListView* l, int fila) {
    QApplication::setActiveWindow(dlg.get());
    l->setFocus();
    QApplication::processEvents();
    Pulsa(Qt::Key_End);  // the current line moves, and the selection with it
    Pulsa(Qt::Key_Home);
    for (int i = 1; i < fila; ++i) Pulsa(Qt::Key_Down);
  }
  void Clic(ui::ListView* l, Qt::MouseButton boton) {
    const QRect r = l->visualItemRect(l->topLevelItem(0));
    QWidget* v = l->viewport();
    const QPoint p = r.center();
    QMouseEvent pulsa(QEvent::MouseButtonPress, p, v->mapToGlobal(p), boton, boton, Qt::NoModifier);
    QApplication::sendEvent(v, &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, p, v->mapToGlobal(p), boton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v, &suelta);
    QApplication::processEvents();
  }

  std::unique_ptr<dialogs::FrmMenus> menus;
  QTemporaryDir salida;
};

TEST_P(SaldoDetalle, ListsTheDebtsAndCreditsWithTheirTotalsAndTheBalance) {
  Abre(QStringLiteral("3851"));
  EXPECT_EQ(Lineas(dlg->LvwPendientes),
            (QStringList{QStringLiteral("FC  |0038|00003851|A|   8100,00|02/06/2026|02/07/2026"),
                         QStringLiteral("FC  |0038|00003852|A| 500000,00|04/06/2026|04/07/2026"),
                         QStringLiteral("ND  |0038|00003853|A|   1815,50|08/06/2026|08/06/2026")}));
  EXPECT_EQ(Lineas(dlg->LvwCreditos).size(), 2);
  QStringList creditos = Lineas(dlg->LvwCreditos);
  EXPECT_TRUE(creditos.contains(QStringLiteral("CB  |0038|00003851|X|   1000,00|12/06/2026")))
      << creditos.join('\n').toStdString();
  EXPECT_TRUE(creditos.contains(QStringLiteral("NC  |0038|00003854|A|   2420,00|10/06/2026")))
      << creditos.join('\n').toStdString();
  EXPECT_EQ(dlg->LblPendientes->text(), QStringLiteral("Total Comprobantes Pendientes: 509915,50"));
  EXPECT_EQ(dlg->lblCreditosPendientes->text(), QStringLiteral("Total Anticipos/Créditos Pendientes: 3420,00"));
  EXPECT_EQ(dlg->LblSaldo->text(), QStringLiteral("SaldoActual: 506495,50"));

  // The keys: type, point of sale, number, letter; the credits' with four
  // blanks and an ordinal.
  EXPECT_EQ(dialogs::FrmDetalleSaldoAnterior::Clave(dlg->LvwPendientes, 1), QStringLiteral("FC  003800003851A"));
  QStringList ordinales;
  for (int f = 1; f <= 2; ++f) {
    const QString clave = dialogs::FrmDetalleSaldoAnterior::Clave(dlg->LvwCreditos, f);
    EXPECT_EQ(clave.mid(17, 4), QStringLiteral("    "));
    ordinales << clave.mid(21);
  }
  ordinales.sort();
  EXPECT_EQ(ordinales, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

  // The dollar invoice (US$ 500 at 1000): red, with its currency and its
  // balance in it in the tool tip; shown and counted in pesos at its rate.
  QTreeWidgetItem* dolares = dlg->LvwPendientes->topLevelItem(1);
  EXPECT_EQ(dlg->LvwPendientes->Color(2, 1), QColor(255, 0, 0));
  EXPECT_EQ(dolares->toolTip(0),
            QStringLiteral("Comprobante expresado en la siguiente moneda: DOLARES (saldo en esa moneda: 500,00)"));
  EXPECT_NE(dlg->LvwPendientes->Color(1, 1), QColor(255, 0, 0));
  EXPECT_TRUE(dlg->LvwPendientes->topLevelItem(0)->toolTip(0).isEmpty());
}

TEST_P(SaldoDetalle, AnAccountWithNothingOpenShowsZeros) {
  for (const QString& cuenta : {QStringLiteral("9999"), QStringLiteral("3851' OR '1' = '1")}) {
    SCOPED_TRACE(cuenta.toStdString());
    Abre(cuenta);
    EXPECT_EQ(dlg->LvwPendientes->CantidadFilas(), 0);
    EXPECT_EQ(dlg->LvwCreditos->CantidadFilas(), 0);
    EXPECT_EQ(dlg->LblPendientes->text(), QStringLiteral("Total Comprobantes Pendientes: 0,00"));
    EXPECT_EQ(dlg->lblCreditosPendientes->text(), QStringLiteral("Total Anticipos/Créditos Pendientes: 0,00"));
    EXPECT_EQ(dlg->LblSaldo->text(), QStringLiteral("SaldoActual: 0,00"));
  }
}

TEST_P(SaldoDetalle, TheSharedMenuReprintsTheSelectedVoucherOnScreenOnce) {
  Abre(QStringLiteral("3851"));
  // Left click, and a right click with no line selected: no menu.
  Clic(dlg->LvwPendientes, Qt::LeftButton);
  dlg->LvwPendientes->clearSelection();
  dlg->LvwPendientes->setCurrentItem(nullptr);
  Clic(dlg->LvwPendientes, Qt::RightButton);
  EXPECT_EQ(MenusVistos(), 0);

  // The third line (ND) selected with the keys, the right click on the first
  // line's place.
  Selecciona(dlg->LvwPendientes, 3);
  ASSERT_EQ(dlg->LvwPendientes->FilaSeleccionada(), 3);
  qxtest::EligeConTeclas(puesto.operador, QStringLiteral("MNU_CRM"),
                         menus->Entrada(QStringLiteral("MNU_CRM_Cancelar_Click")));
  Clic(dlg->LvwPendientes, Qt::RightButton);
  EXPECT_EQ(MenusVistos(), 1);
  EXPECT_EQ(Previas(), 0) << "Cancelar prints nothing";
  EXPECT_EQ(dlg->LvwPendientes->FilaSeleccionada(), 3) << "the menu acts on the selected line";

  qxtest::EligeConTeclas(puesto.operador, QStringLiteral("MNU_CRM"),
                         menus->Entrada(QStringLiteral("MNU_CRM_Reimpresion")));
  Clic(dlg->LvwPendientes, Qt::RightButton);
  EXPECT_EQ(Previas(), 1) << "once, on screen";
  EXPECT_EQ(qxtest::CuentaDe(*base, QStringLiteral("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE "
                                                   "IDCOMPROBANTE = '003800003853A'")) > 0,
            true)
      << "the debit note's print data";

  // After a reprint, a dismissed menu prints nothing.
  qxtest::EligeConTeclas(puesto.operador, QStringLiteral("MNU_CRM"), nullptr);
  Clic(dlg->LvwPendientes, Qt::RightButton);
  EXPECT_EQ(MenusVistos(), 3);
  EXPECT_EQ(Previas(), 1);
  EXPECT_TRUE(dlg->isVisible()) << "the detail stays open";

  // The receipt in the credits list goes through the receipt's print data.
  int recibo = 0;
  for (int f = 1; f <= dlg->LvwCreditos->CantidadFilas(); ++f)
    if (dlg->LvwCreditos->Texto(f).trimmed() == QLatin1String("CB")) recibo = f;
  ASSERT_GT(recibo, 0);
  Selecciona(dlg->LvwCreditos, recibo);
  qxtest::EligeConTeclas(puesto.operador, QStringLiteral("MNU_CRM"),
                         menus->Entrada(QStringLiteral("MNU_CRM_Reimpresion")));
  Clic(dlg->LvwCreditos, Qt::RightButton);
  EXPECT_EQ(MenusVistos(), 4);
  EXPECT_EQ(dlg->LvwCreditos->FilaSeleccionada(), recibo);
  EXPECT_EQ(Previas(), 2);

  // Aceptar closes it.
  dlg->CmdAceptar->setFocus();
  Pulsa(Qt::Key_Space, QStringLiteral(" "));
  EXPECT_FALSE(dlg->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Motores, SaldoDetalle, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
