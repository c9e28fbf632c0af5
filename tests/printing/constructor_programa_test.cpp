// The print tables of a voucher saved by hand, through the program's own services: the operator
// types an invoice with the print switch of the toolbar on, saves it with F2, and the save's
// print step fills the workstation's rows.
#include <QToolButton>

#include "imprime_base.h"
#include "support/ControlesVentana.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/ToolbarView.h"
#include "platform/util/Biblioteca.h"
#include "voucher/form/DemoAMano.h"

namespace {

using qxtest::DemoAMano;

class ImpresionAMano : public DemoAMano {};

TEST_P(ImpresionAMano, ASavedInvoiceFillsThePrintTables) {
  // The installation's report forms, which the save's print reads after filling the tables.
  ASSERT_NO_FATAL_FAILURE(qxtest::CopiaFormularios(puesto.CarpetaPrograma()));
  QToolButton* imprimir = qxtest::Control<ui::ToolbarView>(*w, QStringLiteral("TbarImp"))->Boton(1);
  ASSERT_NE(imprimir, nullptr);
  imprimir->click();
  QApplication::processEvents();
  ASSERT_EQ(qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(1).Value(), ui::tbrPressed);

  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  ASSERT_NO_FATAL_FAILURE(Graba());
  const QString id = QStringLiteral("000100000004A");
  ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '" + id + "'"), 1);

  // The workstation's rows: the header-observation row first ("." without observation), the
  // article section after it; the amount in words on each.
  const QString clave = ModGlobal::Estado().ClavePCUsuario;
  const QString filas = QStringLiteral(" FROM AUX_MV_CPTE WHERE USUARIO = '%1' AND TC = 'FC' AND IDCOMPROBANTE = '%2'")
                            .arg(clave, id);
  ASSERT_GE(Cuenta("SELECT COUNT(*)" + filas), 1);
  EXPECT_EQ(Texto("SELECT Encabezado" + filas + " AND ID = (SELECT MIN(ID)" + filas + ")"), QStringLiteral("."));
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + filas + " AND IMPORTEENLETRAS <> ' doscientos cuarenta y dos Pesos con 00/100'"), 0);
  EXPECT_EQ(base->Dato("SELECT IMPORTEENLETRAS" + filas)->AsString().toStdString(),
            " doscientos cuarenta y dos Pesos con 00/100");
  // The images row of the voucher, owned by the session's key.
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AUX_MV_CPTEQR WHERE TC = 'FC' AND idcomprobante = '" + id + "'"), 1);
  EXPECT_EQ(Texto("SELECT Usuario FROM AUX_MV_CPTEQR WHERE TC = 'FC' AND idcomprobante = '" + id + "'"), clave);
}

INSTANTIATE_TEST_SUITE_P(Motores, ImpresionAMano, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
