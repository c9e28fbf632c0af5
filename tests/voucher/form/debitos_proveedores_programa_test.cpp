// The batch of supplier debit notes as the suite's menu starts it on the demo company, on both
// engines: the window validates each listed account in the suppliers' view. Customer 3851 of the
// demo is no supplier, so its credit note 0038-00003854 A gives no debit note: the account is
// refused (it is no account of the chart either, so the occasional-customer window is offered, and
// left), and the save of that item is
// refused in its turn; nothing is stored for it and the batch goes on to its end.
#include <QApplication>

#include "voucher/form/DemoAMano.h"

namespace {

class DebitosProveedores : public qxtest::DemoAMano {
 protected:
  void SetUp() override { ProgramaDemo::SetUp(); }
};

TEST_P(DebitosProveedores, AnItemWhoseAccountIsNoSupplierStoresNothing) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString notas = QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'ND'");
  const long antes = Cuenta(notas);
  ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=DebitosProveedoresNC  003800003854A3851           ;"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Carga de Comprobantes - DEBITOS A PROVEEDORES"));
  QStringList vistas;
  for (const auto& c : avisosReinicio) vistas << c.prompt;
  EXPECT_TRUE(vistas.contains(QStringLiteral("VALIDE LA CUENTA ANTES DE GRABAR"))) << vistas.join(QStringLiteral(" | ")).toStdString();
  // The account box is left empty; the save found it differing from the account last validated.
  EXPECT_TRUE(Campo("CUENTA").trimmed().isEmpty());
  EXPECT_EQ(w->Comprobante.CuentaValidada.trimmed(), QStringLiteral("3851"));
  // What is stored: no debit note, and the credit note as it was.
  EXPECT_EQ(Cuenta(notas), antes);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'ND' AND CUENTA = '3851' AND IDCOMPROBANTE <> '003800003853A'")), 0);
  EXPECT_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '003800003854A'")), 2420);
}

INSTANTIATE_TEST_SUITE_P(Motores, DebitosProveedores, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
