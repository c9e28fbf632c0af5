// Orders typed by hand on the pristine demo company, on both engines.
#include "voucher/form/DemoAMano.h"

namespace {

class DemoPedidos : public qxtest::DemoAMano {
 protected:
  // The voucher in the window, as its key is stored (point of sale, number, letter).
  QString Id() const { return Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA"); }
  QString Donde(const char* tc, const QString& id) const {
    return QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id);
  }
};

// Orders to 2102 (list 2, VAT included) typed by hand and saved with F2. An order takes its line
// in the article's transport unit: article 1 in bundles of 10 (1.000 the bundle without VAT);
// article 6, which has none, in its own unit.
TEST_P(DemoPedidos, OrdersAreSavedByHand) {
  const struct {
    const char* articulo;
    const char* cantidad;
    const char* unidad;
    double precio;  // the line's unit price without VAT
    double total;   // the order's total
  } casos[] = {{"1", "2", "BU", 1000, 2420}, {"6", "3", "1", 6000, 21780}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.articulo);
    ASSERT_NO_FATAL_FAILURE(Comprobante("NP", "2102", {{c.articulo, c.cantidad}}));
    const QString id = Id();
    ASSERT_NO_FATAL_FAILURE(Graba());
    const QString donde = Donde("NP", id);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + donde + " AND CUENTA = '2102'"), 1) << id.toStdString();
    EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTE" + donde), c.total);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS" + donde), 1);
    EXPECT_EQ(Texto("SELECT IDARTICULO FROM V_MV_CPTEINSUMOS" + donde).toStdString(), c.articulo);
    EXPECT_EQ(Texto("SELECT IDUNIDAD FROM V_MV_CPTEINSUMOS" + donde).toStdString(), c.unidad);
    EXPECT_DOUBLE_EQ(Numero("SELECT CANTIDAD FROM V_MV_CPTEINSUMOS" + donde), vb::Val(QString::fromLatin1(c.cantidad)));
    EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE_S_IVA FROM V_MV_CPTEINSUMOS" + donde), c.precio);
  }
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

INSTANTIATE_TEST_SUITE_P(Motores, DemoPedidos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
