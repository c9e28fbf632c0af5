// What an order or a delivery note owes when its lines and the lines that took from it are in
// different units, in the program as a user starts it on the demo company and both engines: the
// demo's article 1 travels by the bundle BU of 10 (an order takes it in bundles; its DUN code
// reads a bundle), article 6 in its own unit. The operator types an order and serves it by two
// delivery notes from F9, and a delivery note with the same article by the unit and by the
// bundle invoiced in part from F8; each voucher saved with F2 and the real totals dialog. The
// order's pending view and the article panel count base units; each load offers what each source
// line still owes in its own unit.
#include <QApplication>
#include <QCheckBox>

#include "articles/widgets/frmDatosImagen.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

namespace A = ::ColArticulos;

class UnidadesOrigenes : public qxtest::FacturaDeOrigenes {
 protected:
  // The article panel's "Pedidos Pendientes." and "Stock Disponible" of `articulo`, as the panel
  // that "Ver Mas Info" shows works them out.
  std::pair<double, double> Panel(const char* articulo) {
    qxtest::Control<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->setChecked(true);
    QApplication::processEvents();
    articles::frmDatosImagen& panel = articles::PanelDatosImagen::Panel();
    QString codigo = QString::fromLatin1(articulo);
    bool masivo = false;
    panel.cargarArticulo(codigo, QStringLiteral("2"), masivo);
    const ui::FlexGrid& g = panel.MSFlexGrid1;
    double pedidos = 0, disponible = -1;
    for (int f = 1; f < g.Rows(); ++f) {
      if (g.TextMatrix(f, 1) == QLatin1String("Pedidos Pendientes.")) pedidos = util::TextoANumero(g.TextMatrix(f, 2));
      if (g.TextMatrix(f, 1) == QLatin1String("Stock Disponible")) disponible = util::TextoANumero(g.TextMatrix(f, 2));
    }
    qxtest::Control<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->setChecked(false);
    QApplication::processEvents();
    return {pedidos, disponible};
  }
};

// An order of 3 bundles of article 1 (30 units) and 5 of article 6, served by two delivery notes
// from F9 (1 bundle and 2 of 6, then the rest): at every step the pending view and the article
// panel count what is left in base units, and F9 offers what is left in the order's units.
TEST_P(UnidadesOrigenes, AnOrderInBundlesAndOneInItsOwnUnitOweTheirBaseUnitsAtEveryStep) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const auto antes1 = Panel("1");
  const auto antes6 = Panel("6");
  const QString np = Guarda("NP", {{"1", "3"}, {"6", "5"}});
  ASSERT_EQ(Filas(QStringLiteral("SELECT IDARTICULO, IDUNIDAD, CANTIDAD, CANTIDADUD FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND "
                                 "IDCOMPROBANTE = '%1' ORDER BY SECUENCIA")
                      .arg(np),
                  QStringLiteral(" "))
                .join(" ; ")
                .toStdString(),
            "1 BU 3 10 ; 6 1 5 1")
      << "the order takes article 1 in bundles and stores the bundle's coefficient";
  EXPECT_EQ(EsperaPedido(np).join(" ; ").toStdString(), "1 30 ; 6 5");
  const auto pedido1 = Panel("1"), pedido6 = Panel("6");
  EXPECT_DOUBLE_EQ(pedido1.first - antes1.first, 30);
  EXPECT_DOUBLE_EQ(pedido6.first - antes6.first, 5);
  EXPECT_DOUBLE_EQ(antes1.second - pedido1.second, std::min(30.0, antes1.second)) << "the stock the order waits for is not available";

  // The first delivery: 1 bundle and 2 of article 6.
  ASSERT_NO_FATAL_FAILURE(Nuevo("RM"));
  ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
  ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 BU 3 ; 6 1 5");
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "1"));
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(2, "2"));
  ASSERT_NO_FATAL_FAILURE(GrabaPreguntandoPedido(ui::vbNo));  // the order stays open
  EXPECT_EQ(EsperaPedido(np).join(" ; ").toStdString(), "1 20 ; 6 3");
  const auto parte1 = Panel("1"), parte6 = Panel("6");
  EXPECT_DOUBLE_EQ(parte1.first - antes1.first, 20);
  EXPECT_DOUBLE_EQ(parte6.first - antes6.first, 3);

  // The second delivery takes the rest.
  ASSERT_NO_FATAL_FAILURE(Nuevo("RM"));
  ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
  ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 BU 2 ; 6 1 3");
  const QString rm = Clave13();
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(EsperaPedido(np).join(" ; ").toStdString(), "1 0 ; 6 0");
  EXPECT_DOUBLE_EQ(Panel("1").first, antes1.first);
  EXPECT_DOUBLE_EQ(Panel("6").first, antes6.first);

  // The second note invoiced in part (1 bundle and 1 of 6), then the rest.
  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_TRUE(EligeConF8(rm)) << Mensajes();
  ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 BU 2 ; 6 1 3");
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "1"));
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(2, "1"));
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_TRUE(EligeConF8(rm)) << Mensajes();
  ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 BU 1 ; 6 1 2");
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_NE(FinalizadoDe("RM", rm), 0) << "the note invoiced in full is finished";
  ASSERT_NO_FATAL_FAILURE(Factura());
  EXPECT_FALSE(EligeConF8(rm)) << "nor offered again";
  EXPECT_TRUE(SobreAplicados().isEmpty()) << SobreAplicados().join(" ; ").toStdString();
}

// An order of 3 bundles delivered by a note whose loaded line the operator turned to units and
// gave 10: the order counts one bundle delivered, and the next F9 offers the other two.
TEST_P(UnidadesOrigenes, TenUnitsDeliveredOfAnOrderInBundlesCountOneBundle) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString np = Guarda("NP", {{"1", "3"}});
  ASSERT_NO_FATAL_FAILURE(Nuevo("RM"));
  ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
  ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 BU 3");
  TecleaCelda(1, A::UD, "1");
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "10"));
  ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 1 10");
  ASSERT_NO_FATAL_FAILURE(GrabaPreguntandoPedido(ui::vbNo));  // the order stays open
  EXPECT_EQ(EsperaPedido(np).join(" ; ").toStdString(), "1 20");
  ASSERT_NO_FATAL_FAILURE(Nuevo("RM"));
  ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
  EXPECT_EQ(LineasUD().join(" ; ").toStdString(), "1 BU 2");
}

// A delivery note of article 1 by the unit and by the bundle (its DUN code): an invoice from F8
// that takes only the bundle leaves the unit owed, and the next F8 offers the unit and no bundle;
// an invoice of the unit then finishes the note. A note of its own takes an article once, so the
// note is made from an order of both lines (its first line turned to the unit).
TEST_P(UnidadesOrigenes, TheSameArticleInTwoUnitsOwesEachLineInItsOwnUnit) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_NO_FATAL_FAILURE(Comprobante("NP", "2102", {{"1", "1"}, {"17790001000011", "1"}}));
  TecleaCelda(1, A::UD, "1");
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "1"));
  ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 1 1 ; 1 BU 1");
  const QString np = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Nuevo("RM"));
  ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
  ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 1 1 ; 1 BU 1");
  const QString rm = Clave13();
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_EQ(Filas(QStringLiteral("SELECT IDARTICULO, IDUNIDAD, CANTIDAD FROM V_MV_CPTEINSUMOS WHERE TC = 'RM' AND "
                                 "IDCOMPROBANTE = '%1' ORDER BY SECUENCIA")
                      .arg(rm),
                  QStringLiteral(" "))
                .join(" ; ")
                .toStdString(),
            "1 1 1 ; 1 BU 1");
  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_TRUE(EligeConF8(rm)) << Mensajes();
  ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 1 1 ; 1 BU 1");
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "0"));
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(FinalizadoDe("RM", rm), 0) << "the unit is still owed";

  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_TRUE(EligeConF8(rm)) << Mensajes();
  EXPECT_EQ(LineasUD().join(" ; ").toStdString(), "1 1 1 ; 1 BU 0") << "the bundle was invoiced, the unit was not";
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_TRUE(SobreAplicados().isEmpty()) << SobreAplicados().join(" ; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, UnidadesOrigenes, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
