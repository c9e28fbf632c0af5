// The discount coupons of a sale in the program as the counter user makes one on the demo
// company, on both engines: the football 3211 (toy category 3211, 12.000 in list 1) typed with the
// keys on an invoice to 3211 JUGUETERIA EL TRENCITO and saved with F2. The sale qualifies for the
// demo's promotion 3211, so after the save the coupon print is checked: on a workstation whose
// program folder holds no coupon form the operator is told which form is missing, with
// "Reintentar?", and Cancelar gives the coupons up; the invoice stays saved at the football's
// price.
#include <QApplication>

#include "platform/ui/MsgBox.h"
#include "voucher/form/DemoAMano.h"

namespace {

class CuponesPrograma : public qxtest::DemoAMano {};

TEST_P(CuponesPrograma, ASaleOfTheToyCategoryQualifiesForTheCouponsAfterItsSave) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "3211", {{"3211", "1"}}));
  EXPECT_EQ(Lineas(), QStringList{QStringLiteral("3211 1")});
  const QString id = Clave13();
  puesto.operador.ResponderMsgBox(ui::vbCancel, QStringLiteral("No se encuentra el formulario del cupon de descuento"));
  PulsaGrabar("EF");
  EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the coupon print is checked " << Mensajes();
  const QStringList mensajes = puesto.operador.Mensajes();
  ASSERT_EQ(mensajes.size(), 1) << Mensajes();
  EXPECT_TRUE(mensajes[0].contains(QStringLiteral("CUPON"))) << Mensajes();
  EXPECT_TRUE(mensajes[0].endsWith(QStringLiteral("Reintentar?"))) << Mensajes();
  const QString donde = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id);
  ASSERT_EQ(Cuenta("SELECT COUNT(*)" + donde), 1) << "the invoice stays saved";
  EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE_S_IVA" + donde), 12000);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_PUNTOS_IMPRESOS")), 0) << "no coupon was printed";
}

INSTANTIATE_TEST_SUITE_P(Motores, CuponesPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
