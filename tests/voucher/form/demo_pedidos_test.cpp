// Orders typed by hand on the pristine demo company, on both engines, and what the operator is
// told when a voucher cannot be stored: the refused line named in one message, the voucher left
// in the window with the focus on that line, nothing written.
#include "voucher/form/DemoAMano.h"
#include "support/ControlesVentana.h"

namespace {

class DemoPedidos : public qxtest::DemoAMano {
 protected:
  // The voucher in the window, as its key is stored (point of sale, number, letter).
  QString Id() const { return Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA"); }
  QString Donde(const char* tc, const QString& id) const {
    return QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id);
  }
  // F2 on a voucher the check refuses: one message box, the one given; nothing stored; the
  // window keeps the voucher with the focus on article row 1.
  void Rechazado(const char* tc, const QString& id, const QString& mensaje) {
    PulsaGrabar();
    // The progress notice of the save has come and gone: the window is active again.
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    EXPECT_EQ(puesto.operador.Mensajes(), QStringList{mensaje}) << " | " << dialogo.join(" / ").toStdString();
    EXPECT_TRUE(dialogo.isEmpty()) << "the totals dialog is not reached";
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + Donde(tc, id)), 0) << id.toStdString();
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS" + Donde(tc, id)), 0);
    EXPECT_EQ(Id(), id) << "the voucher stays in the window";
    EXPECT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->Tab(), 1);
    EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))) << Foco().toStdString();
    EXPECT_EQ(w->MSFlexGrid2->Row(), 1);
    EXPECT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, 0)).toStdString(), "1");
    puesto.operador.Limpiar();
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

// Vouchers that the whole-voucher check refuses at F2, each for its first line, after what the
// line was typed with changed in the catalogues (as another workstation changes them): the
// order's bundle unit taken out of the units, the invoice's article taken out of the customer's
// price list. Each F2 tells why in one message; once the catalogue is put back the same voucher
// is saved.
TEST_P(DemoPedidos, AVoucherThatCannotBeStoredSaysWhy) {
  const struct {
    const char* tc;
    const char* quita;
    const char* repone;
    const char* mensaje;
    double total;
  } casos[] = {
      {"NP", "DELETE FROM V_TA_UNIDAD WHERE IDUNIDAD = 'BU'",
       "INSERT INTO V_TA_UNIDAD (IDUNIDAD, DESCRIPCION) VALUES ('BU', 'BULTO')",
       "La Unidad informada (BU) no existe!!!\r\nPara el articulo 1", 2420},
      {"FC", "DELETE FROM V_MA_PRECIOS WHERE IDLISTA = '   2' AND IDARTICULO = '                        1'",
       "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   2', '                        1', 900, 'V')",
       "El Articulo (1) informado no existe en la lista de precios (2) especificada", 242},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tc);
    ASSERT_NO_FATAL_FAILURE(Comprobante(c.tc, "2102", {{"1", "2"}}));
    const QString id = Id();
    base->Ejecutar(QString::fromLatin1(c.quita));
    for (int intento = 1; intento <= 2; ++intento) {
      SCOPED_TRACE(intento);
      ASSERT_NO_FATAL_FAILURE(Rechazado(c.tc, id, QString::fromLatin1(c.mensaje)));
    }
    base->Ejecutar(QString::fromLatin1(c.repone));
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + Donde(c.tc, id) + " AND CUENTA = '2102'"), 1) << id.toStdString();
    EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTE" + Donde(c.tc, id)), c.total);
  }
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

INSTANTIATE_TEST_SUITE_P(Motores, DemoPedidos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
