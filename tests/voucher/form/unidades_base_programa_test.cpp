// Quantities in another unit than the article's own, counted back in base units, in the program
// as a user starts it on the demo company and both engines. Demo article 1 is kept by the unit
// (its base unit "1", 120 in stock) and travels by the bundle BU of 10 (an order takes it in
// bundles); article 3301 is kept by the box (unit "1"), and one box weighs 25 KG (its S_TA_EQUIV
// row '   1' -> 'KG' 25, so a quantity in kilos divides by 25). The operator types the vouchers
// with real keys, loads orders with F9 and delivery notes with F8, types another unit over a
// line's unit and a quantity in it, and saves with F2 and the real totals dialog. What is read
// back is what the program stored: each stock row counts its base units, the stock on hand goes
// down by what was delivered, the sources owe what is left in base units, and a line turned back
// to its base unit carries the base unit's price and internal tax.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include "articles/widgets/frmDatosImagen.h"
#include "platform/util/Valores.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

namespace A = ::ColArticulos;

const QString kArticulo1 = QStringLiteral("                        1");

class UnidadesBase : public qxtest::FacturaDeOrigenes {
 protected:
  // The article panel's "Pedidos Pendientes." of `articulo`, as the panel that "Ver Mas Info"
  // shows works it out.
  double PedidosPendientes(const char* articulo) {
    qxtest::Control<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->setChecked(true);
    QApplication::processEvents();
    articles::frmDatosImagen& panel = articles::PanelDatosImagen::Panel();
    QString codigo = QString::fromLatin1(articulo);
    bool masivo = false;
    panel.cargarArticulo(codigo, QStringLiteral("2"), masivo);
    const ui::FlexGrid& g = panel.MSFlexGrid1;
    double pedidos = 0;
    for (int f = 1; f < g.Rows(); ++f) {
      if (g.TextMatrix(f, 1) == QLatin1String("Pedidos Pendientes.")) pedidos = util::TextoANumero(g.TextMatrix(f, 2));
    }
    qxtest::Control<QCheckBox>(*w, QStringLiteral("chkDatosImg"))->setChecked(false);
    QApplication::processEvents();
    return pedidos;
  }
  // The stock rows voucher `tc` `id` wrote of article 1, as "unit quantity base-quantity".
  QStringList Movimientos(const char* tc, const QString& id) const {
    return Filas(QStringLiteral("SELECT IDUNIDAD, CANTIDAD, CANTIDADUD FROM V_MV_STOCK WHERE TC = '%1' AND IDCOMPROBANTE = '%2' "
                                "AND IDARTICULO = '%3' ORDER BY SECUENCIA")
                     .arg(QLatin1String(tc), id, kArticulo1),
                 QStringLiteral(" "));
  }
  // The stock on hand of article 1 over every deposit.
  double Existencia() const {
    return Numero(QStringLiteral("SELECT SUM(CANTIDADUD) FROM STK_SALDOS WHERE IDARTICULO = '%1'").arg(kArticulo1));
  }
  // The stock rows of article 1 in bundles whose base quantity is not ten units a bundle, as
  // "type key unit quantity base-quantity".
  QStringList BultosSinSusUnidades() const {
    return Filas(QStringLiteral("SELECT TC, IDCOMPROBANTE, IDUNIDAD, CANTIDAD, CANTIDADUD FROM V_MV_STOCK WHERE IDARTICULO = '%1' "
                                "AND IDUNIDAD = 'BU' AND (CANTIDADUD IS NULL OR CANTIDADUD <> CANTIDAD * 10)")
                     .arg(kArticulo1),
                 QStringLiteral(" "));
  }
  // Every source line of the company that the standing vouchers took more base units of than it
  // held, as "type key article held taken", both in the article's base unit: what a source owes
  // when the lines that took it are in another unit than its own (kilos of an order in bundles),
  // where the quantities themselves do not compare.
  QStringList SobreAplicadosEnBase() const {
    const QString base = QStringLiteral("ABS(I.CANTIDAD) * I.UDMULTIPLICA / I.UDDIVIDE");
    return Filas(QStringLiteral("SELECT I.TC, I.IDCOMPROBANTE, I.IDARTICULO, SUM(%1) AS TENIA, MAX(ABS(A.CantidadAplicadaBase)) AS "
                                "TOMADO FROM VT_V_MV_CPTEINSUMOS_UD I INNER JOIN VT_V_MV_INSUMOS_APLICACION A ON A.TCO_ORIGEN = I.TC "
                                "AND A.IDCOMPROBANTEORIGEN = I.IDCOMPROBANTE AND A.IDARTICULO = I.IDARTICULO WHERE I.TC IN "
                                "('RM', 'NP', 'PR') GROUP BY I.TC, I.IDCOMPROBANTE, I.IDARTICULO HAVING "
                                "MAX(ABS(A.CantidadAplicadaBase)) > SUM(%1) + 0.0001")
                     .arg(base),
                 QStringLiteral(" "));
  }
  double Celda1(int col) const { return util::TextoANumero(w->MSFlexGrid2->TextMatrix(1, col)); }
  double TotalEnPantalla() const {
    return util::TextoAImporte(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()).ToDouble();
  }
  // The operator types `unidad` over the unit of the first line, then `cantidad` as its
  // quantity; both are accepted.
  void Gira(const char* unidad, const char* cantidad) {
    puesto.operador.Limpiar();
    TecleaCelda(1, A::UD, unidad);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, cantidad));
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    ASSERT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, A::UD)).toStdString(), unidad);
    ASSERT_DOUBLE_EQ(Celda1(A::Cantidad), vb::Val(QString::fromLatin1(cantidad)));
    puesto.operador.Limpiar();
  }
};

// An order of 10 bundles of article 1 (100 units) served by two vouchers from F9: the first takes
// part of it (the quantity typed over the 10 offered) and leaves the order open, the second takes
// the rest as offered. Whichever vouchers serve it (invoices, delivery notes, or both), each stock
// row counts ten units a bundle, the rest's row only the rest, and the stock on hand goes from
// 120 to 20.
TEST_P(UnidadesBase, TheRestOfAnOrderInBundlesMovesOnlyTheRestsUnits) {
  const struct {
    const char* nombre;
    const char* primero;      // the voucher that takes part of the order
    const char* tomado;       // the bundles it takes, typed over the 10 offered
    const char* movido;       // its stock row: "unit quantity base-quantity"
    const char* espera;       // what the order waits for then, in units
    const char* segundo;      // the voucher that takes the rest as offered
    const char* resto;        // the bundles offered to it
    const char* guardado;     // its stored line: "article unit quantity coefficient"
    const char* restoMovido;  // its stock row
  } casos[] = {
      {"two invoices", "FC", "3", "BU -3 -30", "1 70", "FC", "7", "1 BU 7 10", "BU -7 -70"},
      {"a delivery note, then an invoice", "RM", "6", "BU -6 -60", "1 40", "FC", "4", "1 BU 4 10", "BU -4 -40"},
      {"two delivery notes", "RM", "3", "BU -3 -30", "1 70", "RM", "7", "1 BU 7 10", "BU -7 -70"},
  };
  bool primero = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    ASSERT_DOUBLE_EQ(Existencia(), 120);
    const QString np = Guarda("NP", {{"1", "10"}});
    ASSERT_EQ(Guardadas("NP", np).join(" ; ").toStdString(), "1 BU 10 10") << "the order takes the bundle";
    ASSERT_EQ(EsperaPedido(np).join(" ; ").toStdString(), "1 100");

    ASSERT_NO_FATAL_FAILURE(Nuevo(c.primero));
    ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
    ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 BU 10");
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, c.tomado));
    const QString uno = Clave13();
    ASSERT_NO_FATAL_FAILURE(GrabaPreguntandoPedido(ui::vbNo));  // the order stays open
    EXPECT_EQ(Movimientos(c.primero, uno).join(" ; ").toStdString(), c.movido);
    EXPECT_EQ(EsperaPedido(np).join(" ; ").toStdString(), c.espera);

    ASSERT_NO_FATAL_FAILURE(Nuevo(c.segundo));
    ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
    ASSERT_EQ(LineasUD().join(" ; ").toStdString(), std::string("1 BU ") + c.resto);
    const QString dos = Clave13();
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_EQ(Guardadas(c.segundo, dos).join(" ; ").toStdString(), c.guardado);
    EXPECT_EQ(Movimientos(c.segundo, dos).join(" ; ").toStdString(), c.restoMovido) << "the rest moves its own units";
    EXPECT_DOUBLE_EQ(Existencia(), 20) << "120 less the order's 100";
    EXPECT_TRUE(BultosSinSusUnidades().isEmpty()) << BultosSinSusUnidades().join(" ; ").toStdString();
    EXPECT_EQ(EsperaPedido(np).join(" ; ").toStdString(), "1 0");
    EXPECT_TRUE(SobreAplicados().isEmpty()) << SobreAplicados().join(" ; ").toStdString();
    EXPECT_TRUE(SobreAplicadosEnBase().isEmpty()) << SobreAplicadosEnBase().join(" ; ").toStdString();
  }
}

// Two delivery notes of article 1, each typed by the unit (20) and turned to 2 bundles before
// its save, invoiced together from the consolidated F8: the invoice's line is 4 bundles of ten
// units each, stored so, and both notes are closed and no longer offered. The stock moved by the
// notes (the demo's setting) is not moved again by the invoice; with the notes moving none, the
// invoice moves the 4 bundles' 40 units. Either way the stock on hand ends 40 below its 120.
TEST_P(UnidadesBase, NotesInBundlesInvoicedTogetherKeepTenUnitsABundle) {
  const struct {
    const char* nombre;
    const char* descargaStockRemitos;
  } casos[] = {{"the notes move the stock", "SI"}, {"the invoice moves the stock", "NO"}};
  bool primero = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    const bool remitosMueven = QLatin1String(c.descargaStockRemitos) == QLatin1String("SI");
    ASSERT_NO_FATAL_FAILURE(Arranca({{"FacRMConsOpcional", "SI"}, {"DescargaStockRemitos", c.descargaStockRemitos}}));
    ASSERT_DOUBLE_EQ(Existencia(), 120);
    QStringList remitos;
    for (int i = 0; i < 2; ++i) {
      ASSERT_NO_FATAL_FAILURE(Comprobante("RM", "2102", {{"1", "20"}}));
      ASSERT_NO_FATAL_FAILURE(Gira("BU", "2"));
      remitos << Clave13();
      ASSERT_NO_FATAL_FAILURE(Graba());
      ASSERT_EQ(Guardadas("RM", remitos.last()).join(" ; ").toStdString(), "1 BU 2 10");
    }
    ASSERT_DOUBLE_EQ(Existencia(), remitosMueven ? 80 : 120);

    ASSERT_NO_FATAL_FAILURE(Factura());
    ASSERT_NO_FATAL_FAILURE(TildaConF8(remitos));
    ASSERT_TRUE(listados.contains(remitos[0]) && listados.contains(remitos[1])) << listados.join(",").toStdString();
    ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 BU 4") << Mensajes();
    EXPECT_DOUBLE_EQ(Celda1(A::AuxCoeficiente), 10) << "ten units a bundle";
    const QString fc = Clave13();
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_EQ(Guardadas("FC", fc).join(" ; ").toStdString(), "1 BU 4 10");
    EXPECT_NE(FinalizadoDe("RM", remitos[0]), 0);
    EXPECT_NE(FinalizadoDe("RM", remitos[1]), 0);
    if (remitosMueven) {
      EXPECT_TRUE(Movimientos("FC", fc).isEmpty()) << Movimientos("FC", fc).join(" ; ").toStdString();
    } else {
      EXPECT_EQ(Movimientos("FC", fc).join(" ; ").toStdString(), "BU -4 -40");
    }
    EXPECT_DOUBLE_EQ(Existencia(), 80) << "the 4 bundles' 40 units, once";
    EXPECT_TRUE(BultosSinSusUnidades().isEmpty()) << BultosSinSusUnidades().join(" ; ").toStdString();
    EXPECT_TRUE(SobreAplicados().isEmpty()) << SobreAplicados().join(" ; ").toStdString();
    EXPECT_TRUE(SobreAplicadosEnBase().isEmpty()) << SobreAplicadosEnBase().join(" ; ").toStdString();

    ASSERT_NO_FATAL_FAILURE(Factura());
    ASSERT_NO_FATAL_FAILURE(TildaConF8(remitos));
    EXPECT_FALSE(listados.contains(remitos[0]) || listados.contains(remitos[1])) << listados.join(",").toStdString();
  }
}

// Two delivery notes of article 3301 in kilos, 24 KG and 12 KG, ticked together into one invoice
// (one merged line of 36 KG) with 24 KG typed over it: the first note gives the invoice its 24 KG
// and the second nothing, so the first is applied the invoice's whole amount (what the first note
// itself came to) and the second nothing.
TEST_P(UnidadesBase, NotesInKilosInvoicedTogetherAreEachAppliedTheirShare) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"FacRMConsOpcional", "SI"}}));
  QStringList remitos;
  for (const char* kilos : {"24", "12"}) {
    ASSERT_NO_FATAL_FAILURE(Comprobante("RM", "2102", {{"3301", "1"}}));
    ASSERT_NO_FATAL_FAILURE(Gira("KG", kilos));
    remitos << Clave13();
    ASSERT_NO_FATAL_FAILURE(Graba());
  }
  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_NO_FATAL_FAILURE(TildaConF8(remitos));
  ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "3301 KG 36") << Mensajes();
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "24"));
  const QString fc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  const QString importe = QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'");
  const QString aplicado =
      QStringLiteral("SELECT SUM(IMPORTE) FROM MV_APLICACION WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND TCO_ORIGEN = 'RM'").arg(fc);
  const double factura = Numero(importe.arg("FC", fc));
  ASSERT_GT(factura, 0);
  EXPECT_DOUBLE_EQ(factura, Numero(importe.arg("RM", remitos[0]))) << "24 KG, as the first note";
  EXPECT_DOUBLE_EQ(Numero(aplicado + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = '%1'").arg(remitos[0])), factura);
  EXPECT_DOUBLE_EQ(Numero(aplicado + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = '%1'").arg(remitos[1])), 0);
  EXPECT_DOUBLE_EQ(Numero(aplicado), factura);
}

// An order of 2 boxes of article 3301 typed in kilos (50 KG over the box's unit): the order waits
// for 2 boxes, as the pending view and the article panel count them.
TEST_P(UnidadesBase, AnOrderInKilosOfABoxWaitsForItsBoxes) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const double antes = PedidosPendientes("3301");
  ASSERT_NO_FATAL_FAILURE(Comprobante("NP", "2102", {{"3301", "2"}}));
  ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "3301 1 2") << "the box's own unit";
  ASSERT_NO_FATAL_FAILURE(Gira("KG", "50"));
  const QString np = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_EQ(Filas(QStringLiteral("SELECT IDARTICULO, IDUNIDAD, CANTIDAD FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND "
                                 "IDCOMPROBANTE = '%1'")
                      .arg(np),
                  QStringLiteral(" "))
                .join(" ; ")
                .toStdString(),
            "3301 KG 50");
  EXPECT_EQ(EsperaPedido(np).join(" ; ").toStdString(), "3301 2") << "2 boxes";
  EXPECT_DOUBLE_EQ(PedidosPendientes("3301") - antes, 2);
}

// Article 1 weighed as well: one unit is 2 KG (its equivalence as the masters program stores it).
// An order of 2 bundles (20 units) delivered from F9 with the line turned to kilos: 40 KG take
// the whole order; 20 KG take half of it, and the rest is invoiced from the next F9 in the
// order's own bundle. The order ends with nothing pending and the stock moves the 20 units.
TEST_P(UnidadesBase, AnOrderInBundlesDeliveredInKilos) {
  const struct {
    const char* nombre;
    const char* kilos;   // typed over the bundles offered
    const char* movido;  // the delivery note's stock row: "unit quantity base-quantity"
    const char* espera;  // what the order waits for then, in units
  } casos[] = {{"the whole order", "40", "KG -40 -20", "1 0"},
               {"half the order, then the rest", "20", "KG -20 -10", "1 10"}};
  bool primero = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    base->Ejecutar(QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES ('%1', "
                                  "'   1', 'KG', 2)")
                       .arg(kArticulo1));
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString np = Guarda("NP", {{"1", "2"}});
    ASSERT_EQ(Guardadas("NP", np).join(" ; ").toStdString(), "1 BU 2 10");

    ASSERT_NO_FATAL_FAILURE(Nuevo("RM"));
    ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
    ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 BU 2");
    ASSERT_NO_FATAL_FAILURE(Gira("KG", c.kilos));
    const QString rm = Clave13();
    const bool todo = QLatin1String(c.espera) == QLatin1String("1 0");
    if (todo) {
      ASSERT_NO_FATAL_FAILURE(Graba()) << "the kilos are the order's 20 units";
    } else {
      ASSERT_NO_FATAL_FAILURE(GrabaPreguntandoPedido(ui::vbNo));  // the order stays open
    }
    EXPECT_EQ(Movimientos("RM", rm).join(" ; ").toStdString(), c.movido);
    EXPECT_EQ(EsperaPedido(np).join(" ; ").toStdString(), c.espera);
    if (!todo) {
      ASSERT_NO_FATAL_FAILURE(Factura());
      ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << "the rest is pending " << Mensajes();
      ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 BU 1") << "the rest in the order's bundle";
      const QString fc = Clave13();
      ASSERT_NO_FATAL_FAILURE(Graba());
      EXPECT_EQ(Movimientos("FC", fc).join(" ; ").toStdString(), "BU -1 -10");
      EXPECT_EQ(EsperaPedido(np).join(" ; ").toStdString(), "1 0");
    }
    EXPECT_DOUBLE_EQ(Existencia(), 100) << "120 less the order's 20 units";
    // The note's line is in kilos and the order's in bundles: what it took is compared in units.
    EXPECT_TRUE(SobreAplicadosEnBase().isEmpty()) << SobreAplicadosEnBase().join(" ; ").toStdString();
    ASSERT_NO_FATAL_FAILURE(Nuevo("RM"));
    EXPECT_FALSE(EligeCon(Qt::Key_F9, np)) << "nothing is pending";
  }
}

// Article 1 weighed (one unit is 2 KG) and ordered in kilos: 40 KG over the order's bundles are
// 20 units owed. A delivery note from F9 takes 20 KG of them (10 units out of stock), and an
// invoice from the next F9 the other 20 KG; the order ends with nothing pending, each stock row
// counts half a unit a kilogram, and the stock goes down by the 20 units.
TEST_P(UnidadesBase, AnOrderInKilosIsDeliveredAndInvoicedInKilos) {
  base->Ejecutar(QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES ('%1', "
                                "'   1', 'KG', 2)")
                     .arg(kArticulo1));
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_NO_FATAL_FAILURE(Comprobante("NP", "2102", {{"1", "2"}}));
  ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 BU 2") << "an order takes article 1 in bundles";
  ASSERT_NO_FATAL_FAILURE(Gira("KG", "40"));
  const QString np = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_EQ(Guardadas("NP", np).join(" ; ").toStdString(), "1 KG 40 2") << "the unit's coefficient: a unit is 2 KG";
  EXPECT_EQ(EsperaPedido(np).join(" ; ").toStdString(), "1 20");

  ASSERT_NO_FATAL_FAILURE(Nuevo("RM"));
  ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
  ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 KG 40");
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "20"));
  const QString rm = Clave13();
  ASSERT_NO_FATAL_FAILURE(GrabaPreguntandoPedido(ui::vbNo));  // the order stays open
  EXPECT_EQ(Movimientos("RM", rm).join(" ; ").toStdString(), "KG -20 -10");
  EXPECT_EQ(EsperaPedido(np).join(" ; ").toStdString(), "1 10");

  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << "the rest is pending " << Mensajes();
  ASSERT_EQ(LineasUD().join(" ; ").toStdString(), "1 KG 20");
  const QString fc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Movimientos("FC", fc).join(" ; ").toStdString(), "KG -20 -10");
  EXPECT_EQ(EsperaPedido(np).join(" ; ").toStdString(), "1 0");
  EXPECT_DOUBLE_EQ(Existencia(), 100) << "120 less the order's 20 units";
  EXPECT_TRUE(SobreAplicadosEnBase().isEmpty()) << SobreAplicadosEnBase().join(" ; ").toStdString();
  ASSERT_NO_FATAL_FAILURE(Nuevo("RM"));
  EXPECT_FALSE(EligeCon(Qt::Key_F9, np)) << "nothing is pending";
}

// Article 1 with an internal tax of 10 a unit (as the masters program keeps it on the article
// and its prices): an invoice of 20 units bears 200 of internal taxes; turned to 2 bundles, 100 a
// bundle; turned back to 20 units, the line is priced 100 and taxed 10 a unit again, and the
// invoice is stored for 2.000 net, 420 of VAT and 200 of internal taxes.
TEST_P(UnidadesBase, ALineBackInItsBaseUnitBearsTheUnitsInternalTax) {
  base->Ejecutar(QStringLiteral("UPDATE V_MA_ARTICULOS SET Impuestos = 10 WHERE IDARTICULO = '%1'").arg(kArticulo1));
  base->Ejecutar(QStringLiteral("UPDATE VT_MA_PRECIOS_ARTICULOS SET Impuestos = 10 WHERE IDARTICULO = '%1'").arg(kArticulo1));
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "20"}}));
  const struct {
    const char* unidad;
    const char* cantidad;
    double precio;
    double impuesto;
  } pasos[] = {{nullptr, "20", 100, 10}, {"BU", "2", 1000, 100}, {"1", "20", 100, 10}};
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.unidad ? p.unidad : "typed");
    if (p.unidad) {
      ASSERT_NO_FATAL_FAILURE(Gira(p.unidad, p.cantidad));
    }
    EXPECT_DOUBLE_EQ(Celda1(A::Importe), p.precio);
    EXPECT_DOUBLE_EQ(Celda1(A::Impuestos), p.impuesto) << "the internal tax of one " << (p.unidad ? p.unidad : "1");
    EXPECT_DOUBLE_EQ(Celda1(A::Impuestos) * Celda1(A::Cantidad), 200);
    EXPECT_DOUBLE_EQ(Celda1(A::TotImpInt), 200);
    EXPECT_DOUBLE_EQ(TotalEnPantalla(), 2620);
  }
  const QString fc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc);
  EXPECT_EQ(Filas("SELECT IDARTICULO, IDUNIDAD, CANTIDAD, CANTIDADUD, IMPUESTOS FROM V_MV_CPTEINSUMOS" + donde, QStringLiteral(" "))
                .join(" ; ")
                .toStdString(),
            "1 1 20 1 10");
  EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTE" + donde), 2620) << "2.000 net + 420 VAT + 200 internal taxes";
}

INSTANTIATE_TEST_SUITE_P(Motores, UnidadesBase, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
