// The renumbering window offscreen on the demo company, driven by keys: the fields' padding on
// leaving them, the destination type taken from the origin's on entering it, the electronic
// invoice box of "FP", and "&Renumerar" moving the demo invoice to the typed point of sale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/MsgBox.h"
#include "session/ModGlobal.h"
#include "support/DemoAbierta.h"
#include "support/PuestoDemo.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmRenumera.h"

namespace qxtest {
namespace {

class VentanaRenumera : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    QX_DEMO_ABIERTA(base, GetParam());
    w = std::make_unique<voucher::FrmRenumera>();
    w->Form_Load(false);
    w->show();
    QApplication::setActiveWindow(w.get());
    puesto.operador.Limpiar();
  }
  // Types the text into the field and leaves it with Enter.
  void Escribe(int indice, const QString& texto) {
    QLineEdit* t = w->TXTFIELDS[indice];
    t->setFocus();
    QApplication::processEvents();
    qxtest::Escribe(texto);
  }

  Puesto puesto{OpcionesPuestoDemo()};
  std::unique_ptr<BaseTemporal> base;
  std::unique_ptr<voucher::FrmRenumera> w;
};

TEST_P(VentanaRenumera, TheFieldsAreTypedAndTheDemoInvoiceMoves) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Renumeración de Comprobantes"));
  EXPECT_FALSE(w->ChkElectronica->isVisible());
  EXPECT_FALSE(w->ChkFinalizada->isVisible());
  EXPECT_EQ(w->LblMensaje->text(), QStringLiteral("."));

  Escribe(0, QStringLiteral("fp"));
  EXPECT_TRUE(w->ChkElectronica->isEnabled());
  w->TXTFIELDS[0]->clear();
  Escribe(0, QStringLiteral("FC"));
  EXPECT_FALSE(w->ChkElectronica->isEnabled());
  Escribe(1, QStringLiteral("9"));
  EXPECT_EQ(w->TXTFIELDS[1]->text(), QStringLiteral("0009"));
  Escribe(2, QStringLiteral("3441"));
  EXPECT_EQ(w->TXTFIELDS[2]->text(), QStringLiteral("00003441"));
  Escribe(3, QStringLiteral("A"));
  EXPECT_EQ(w->TXTFIELDS[3]->text(), QStringLiteral("A"));
  // Entering the destination type shows the origin's.
  w->TXTFIELDS[7]->setText(QStringLiteral("NC"));
  w->TXTFIELDS[7]->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(w->TXTFIELDS[7]->text(), QStringLiteral("FC"));
  Escribe(4, QStringLiteral("10"));
  EXPECT_EQ(w->TXTFIELDS[4]->text(), QStringLiteral("0010"));
  Escribe(5, QStringLiteral("3441"));
  Escribe(6, QStringLiteral("A"));

  // The stock on hand does not move: the invoice's movements go under the new number.
  const QString stock = QStringLiteral("SELECT SUM(CANTIDADUD) FROM STK_SALDOS WHERE IDARTICULO IN (SELECT IDARTICULO FROM "
                                       "V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '000900003441A')");
  const double antes = NumeroDe(*base, stock);
  w->Command1->setFocus();
  Tecla(w->Command1, Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList()) << "one voucher outside the renumbering program: no message";
  EXPECT_DOUBLE_EQ(NumeroDe(*base, QString(stock).replace(QStringLiteral("000900003441A"), QStringLiteral("001000003441A"))), antes);
  EXPECT_NE(CuentaDe(*base, QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '001000003441A'")), 0);
  EXPECT_EQ(w->LblMensaje->text(), QStringLiteral("Se Ha generado el Comprobante Nro : 0010-00003441-A"));
  EXPECT_EQ(CuentaDe(*base, QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '001000003441A'")), 1);
  EXPECT_EQ(CuentaDe(*base, QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000900003441A'")), 0);
  EXPECT_TRUE(w->Command1->isEnabled());
}

TEST_P(VentanaRenumera, TheElectronicInvoiceBoxClearsTheDestination) {
  for (int i : {4, 5, 6}) w->motor.PoneCampo(w->TXTFIELDS[i]->property("DataField").toString(), QStringLiteral("1"));
  Escribe(0, QStringLiteral("FP"));
  ASSERT_TRUE(w->ChkElectronica->isEnabled());
  // The window keeps the box hidden; shown here to be pressed.
  w->ChkElectronica->setVisible(true);
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("DESEA GENERAR UNA FACTURA ELECTRONICA"));
  w->ChkElectronica->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), w->ChkElectronica);
  Pulsa(Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(w->TXTFIELDS[7]->text(), QStringLiteral("FC"));
  EXPECT_EQ(w->motor.Campo(QStringLiteral("TC_D")), QStringLiteral("FC"));
  for (int i : {4, 5, 6}) EXPECT_EQ(w->TXTFIELDS[i]->text(), QString());
  EXPECT_FALSE(w->ChkElectronica->isChecked());
  EXPECT_EQ(puesto.operador.Mensajes().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, VentanaRenumera, kMotores, NombreMotorParam);

}  // namespace
}  // namespace qxtest
