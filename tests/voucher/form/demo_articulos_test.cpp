// The demo company's plain articles, codes 1 to 11, sold together on one invoice typed by hand
// and saved, on both engines: every one of them has what a save needs (its unit, its price in
// the customer's list, its VAT), so none is refused at the save.
#include <QTableWidget>

#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"

namespace {

class DemoArticulos : public qxtest::DemoAMano {};

TEST_P(DemoArticulos, EveryPlainArticleOfTheDemoIsSavedOnAnInvoice) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102",
                                      {{"1", "1"}, {"2", "1"}, {"3", "1"}, {"4", "1"}, {"5", "1"}, {"6", "1"},
                                       {"7", "1"}, {"8", "1"}, {"9", "1"}, {"10", "1"}, {"11", "1"}}));
  const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)), 11);
  // Every article's unit is a unit of the company.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MA_ARTICULOS A WHERE NOT EXISTS (SELECT 1 FROM V_TA_UNIDAD U "
                                  "WHERE U.IDUNIDAD = A.IDUNIDAD)")),
            0);
}

// The T-shirt family typed with a quantity opens its variants window; the quantities typed there
// become one line each, priced in the customer's list: 1.3.0000 buys at list 1, 2102 at list 2.
TEST_P(DemoArticulos, TheVariantsOfAFamilyArePricedInTheCustomersList) {
  const struct {
    const char* cuenta;
    double precio;  // of the first variant listed, DAMA S: with VAT on letter B, without on A
  } casos[] = {{"1.3.0000", 10285}, {"2102", 8500}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuenta);
    puesto.operador.GuionModal(QStringLiteral("FrmSexoTalleColor"), [this](QObject* o) {
      return Modal(o, QStringLiteral("variantes"), [] {
        Teclea(QStringLiteral("2"));
        Pulsa(Qt::Key_Return, QStringLiteral("\r"));
        Pulsa(Qt::Key_F2);
      });
    });
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", c.cuenta, {{"3601", "2"}}));
    ASSERT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, ColArticulos::Codigo)), QStringLiteral("3601|D|S")) << Mensajes();
    EXPECT_DOUBLE_EQ(util::TextoAImporte(w->MSFlexGrid2->TextMatrix(1, ColArticulos::Importe)).ToDouble(), c.precio);
    ASSERT_NO_FATAL_FAILURE(Graba(QLatin1String(c.cuenta) == QLatin1String("2102") ? nullptr : "EF"));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, DemoArticulos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
