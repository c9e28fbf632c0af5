// The card-surcharge line the accepted payment adds to the voucher's other concepts.
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/FilaRecargo.h"
#include "voucher/payment/Pagos.h"

using namespace pagostest;
namespace CC = ColConceptos;

namespace {

// Drives AgregaFilaRecargo against a bare two-row grid and reads CuentaRecargo with and without
// its key configured. The calls on the grid build on one another: the ignored amounts must leave
// row 1 empty so that the first real surcharge can land there.
class Recargo : public Pagos {};

TEST_P(Recargo, LaFilaVaEnLaUltimaLibreConOSinIva) {
  QX_ABRIR({});
  EXPECT_EQ(voucher::CuentaRecargo(), "43101");  // no CtaRecargo configured
  ui::FlexGrid g;
  g.SetCols(CC::kColumnas);
  g.SetRows(2);
  g.SetFixedRows(1);
  voucher::AgregaFilaRecargo(g, M("0"), QStringLiteral("43101"), false, 21);
  voucher::AgregaFilaRecargo(g, M("-5"), QStringLiteral("43101"), false, 21);
  EXPECT_EQ(g.TextMatrix(1, CC::Detalle), "");  // nothing for 0 or less
  voucher::AgregaFilaRecargo(g, M("121"), QStringLiteral("43101"), false, 21);
  EXPECT_EQ(g.Rows(), 2);  // the empty last row takes it
  EXPECT_EQ(g.TextMatrix(1, CC::Detalle), "Recargo");
  EXPECT_EQ(g.TextMatrix(1, CC::Cuenta), "43101");
  EXPECT_EQ(g.TextMatrix(1, CC::Importe), "121");
  EXPECT_EQ(g.TextMatrix(1, CC::ImporteSinIVA), "100");
  EXPECT_EQ(g.TextMatrix(1, CC::AuxEsExento), "0");
  // Row 1 is taken by now, so a row is appended. The exempt flag keeps the net at the full 121,
  // whereas the call before it took the 21 % out: 121 / 1.21 = 100.
  voucher::AgregaFilaRecargo(g, M("121"), QStringLiteral("43101"), true, 21);
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(2, CC::ImporteSinIVA), "121");
  EXPECT_EQ(g.TextMatrix(2, CC::AuxEsExento), "-1");
}

TEST_P(Recargo, LaCuentaConfigurada) {
  QX_ABRIR({totalestest::Clave(QStringLiteral("CtaRecargo"), QStringLiteral("4.3.1.05"))});
  EXPECT_EQ(voucher::CuentaRecargo(), "4.3.1.05");
}

INSTANTIATE_TEST_SUITE_P(Motores, Recargo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
