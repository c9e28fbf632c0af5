// What the operator meets where the voucher window asks for a window of a part of the program
// not built yet, on the running program and the demo company, on both engines, with real keys and
// clicks: one message in Spanish that the window is not available in this version, never an error
// box ("Application-defined or object-defined error", error 91) and never silence. The "Cliente"
// button of the print bar is no such window: pressed, it keeps the customer for the next voucher.
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

#include "platform/ui/Formularios.h"
#include "support/ControlesVentana.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/ToolbarView.h"
#include "voucher/form/DemoAMano.h"
#include "support/MenuDeVentana.h"

namespace {

// A left click at the middle of a widget, or at a point of it.
void Clic(QWidget* w, QPoint punto = QPoint(-1, -1)) {
  if (punto.x() < 0) punto = w->rect().center();
  for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(tipo, punto, w->mapToGlobal(punto), Qt::LeftButton,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  QApplication::processEvents();
}

// A click on a box: the focus goes to it.
void Enfoca(QWidget* caja) {
  caja->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
}

class AccesoVentanas : public qxtest::DemoAMano {
 protected:
  // The boxes shown since the last look, forgotten.
  QStringList Vistos() {
    const QStringList m = puesto.operador.Mensajes();
    puesto.operador.Limpiar();
    return m;
  }
  // A click on the menu of the menu bar, then on its item in the menu that opens.
  void EligeMenu(QMenu* menu, QAction* item) {
    QMenuBar* barra = qxtest::BarraMenu(*w);
    ASSERT_TRUE(barra->isVisible());
    Clic(barra, barra->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(menu->isVisible()) << menu->objectName().toStdString();
    const QRect r = menu->actionGeometry(item);
    ASSERT_TRUE(r.isValid()) << item->objectName().toStdString();
    Clic(menu, r.center());
    QApplication::processEvents();
  }
};

// F5 in the applied-voucher field of a credit note opens the voucher query window on the
// customer's invoices, which the operator leaves with Esc, as the menu item "Duplicar Factura"
// does; Ctrl+L opens the customer's balance detail, left with Esc. The window stays as it was for
// the next key.
TEST_P(AccesoVentanas, TheQueryWindowAndTheBalanceDetailLeaveTheVoucherAsItWas) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("NC", "2102", {{"1", "1"}}));
  QLineEdit* aplicacion = w->CampoEncabezado(QStringLiteral("AP_SUCURSAL"));
  ASSERT_NE(aplicacion, nullptr);
  ASSERT_TRUE(aplicacion->isEnabled());
  QStringList consultas;
  puesto.operador.GuionModal(QStringLiteral("FrmConsComprobantes"), [&consultas](QObject* v) {
    auto* d = qobject_cast<QDialog*>(v);
    consultas << v->property("windowTitle").toString();
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    qxtest::Pulsa(Qt::Key_Escape);
    return d->result();
  });

  // F5 in the field, the field clicked first; and F5 queued at the window before it is handled.
  Enfoca(aplicacion);
  ASSERT_EQ(QApplication::focusWidget(), aplicacion);
  Pulsa(Qt::Key_F5);
  EXPECT_EQ(consultas, QStringList{QStringLiteral("Consulta de Comprobantes")});
  EXPECT_EQ(Vistos(), QStringList());
  // The voucher window is active again once the query window is gone.
  QApplication::setActiveWindow(w.get());
  Enfoca(aplicacion);
  for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
    QCoreApplication::postEvent(w->windowHandle(), new QKeyEvent(tipo, Qt::Key_F5, Qt::NoModifier));
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(consultas.size(), 2);
  EXPECT_EQ(Vistos(), QStringList());
  EXPECT_TRUE(Campo("AP_NUMERO").trimmed().isEmpty()) << "nothing was chosen";

  // Ctrl+L: the customer's debt detail, on the header's account, which the operator leaves with
  // Esc.
  QStringList detalles;
  puesto.operador.GuionModal(QStringLiteral("FrmDetalleSaldoAnterior"), [&detalles](QObject* v) {
    auto* d = qobject_cast<QDialog*>(v);
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    detalles << d->windowTitle();
    qxtest::Tecla(d, Qt::Key_Escape, QString());
    return d->result();
  });
  QApplication::setActiveWindow(w.get());
  Enfoca(qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0));
  Tecla(QApplication::focusWidget(), Qt::Key_L, QString(), Qt::ControlModifier);
  EXPECT_EQ(detalles, QStringList{QStringLiteral("Detalle de Saldos")});
  EXPECT_EQ(Vistos(), QStringList());

  // "Duplicar Factura" of the menu "Pendientes": the loading from another invoice opens the query
  // window too, which the operator leaves with Esc.
  ASSERT_NO_FATAL_FAILURE(EligeMenu(qxtest::MenuDe(*w, "MnuPendientes"), qxtest::ItemMenu(*w, "MnuDuplicarFactura")));
  EXPECT_EQ(consultas.size(), 3);
  EXPECT_EQ(Vistos(), QStringList());
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();

  // Nothing was lost: the voucher is still there and saves.
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NC' AND CUENTA = '2102'"), 1);
}

// The "Cliente" button is a switch: a click presses it, and while it is pressed every voucher
// after a saved one starts with the saved one's customer, the focus on the sale condition; a
// second click lets it go.
TEST_P(AccesoVentanas, TheClienteButtonKeepsTheCustomerForTheNextVoucher) {
  QToolButton* cliente = qxtest::Control<ui::ToolbarView>(*w, QStringLiteral("TbarImp"))->Boton(3);
  ASSERT_NE(cliente, nullptr);
  ASSERT_EQ(cliente->text(), QStringLiteral("Cliente"));
  ASSERT_TRUE(cliente->isVisible());
  Clic(cliente);
  EXPECT_EQ(qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(3).Value(), ui::tbrPressed);
  EXPECT_TRUE(cliente->isChecked());
  EXPECT_TRUE(Vistos().isEmpty());

  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102")) << "the next voucher keeps the customer";
  EXPECT_EQ(w->focusWidget(), w->CampoEncabezado(QStringLiteral("IDCOND_CPRA_VTA")));

  Clic(cliente);
  EXPECT_EQ(qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(3).Value(), ui::tbrUnpressed);
  EXPECT_FALSE(cliente->isChecked());
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_NE(Campo("CUENTA"), QStringLiteral("2102")) << "let go, the next voucher starts as any other";
}

INSTANTIATE_TEST_SUITE_P(Motores, AccesoVentanas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
