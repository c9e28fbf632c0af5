// An article kept by serial number, in the program as a user starts it on the demo company and
// both engines: the demo's 3322 has three serial numbers in stock (SN-3322-001 to -003). An
// invoice for 2102 of two of them: the serial window lists the three with their stock, the clerk
// puts 1 on the first two and F2; the invoice's line keeps the two serials and the stock of those
// two goes out, the third stays. A credit note for two that come back: the entry window has one
// row a unit, the clerk types each serial and F2; the line keeps them and the stock takes them in.
// And the lots a kit's input is consumed from are the lots' balances, what earlier sales took out
// of them deducted.
#include <QApplication>

#include "articles/widgets/FrmCargaLotesySeries.h"
#include "articles/widgets/FrmDespacho.h"
#include "articles/widgets/FrmPideEquivalencia.h"
#include "platform/util/Valores.h"
#include "support/ClicGrilla.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

namespace A = ColArticulos;

const QString kArticulo = QStringLiteral("3322").rightJustified(25);

class Trazabilidad : public qxtest::FacturaDeOrigenes {
 protected:
  void SetUp() override {
    FacturaDeOrigenes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The customer's alerts put aside in the customers' program.
    base->Ejecutar(QStringLiteral("UPDATE MV_ALERTA SET ACTIVO = 0 WHERE CUENTA = '2101'"));
    ASSERT_NO_FATAL_FAILURE(Arranca());
  }
  // The serial window, each time it opens: `teclas` with the window shown and active, then F2 unless they
  // closed it.
  void GuionSeries(const std::function<void(articles::FrmCargaLotesySeries&)>& teclas) {
    puesto.operador.GuionModal(QStringLiteral("FrmCargaLotesySeries"), [this, teclas](QObject* o) {
      auto* d = static_cast<articles::FrmCargaLotesySeries*>(o);
      QWidget* antes = QApplication::focusWidget();
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      ++mostradas;
      titulos << d->windowTitle();
      d->VistaMSFlexGrid1->setFocus();
      QApplication::processEvents();
      teclas(*d);
      if (d->isVisible()) Pulsa(Qt::Key_F2);
      if (antes) {
        QApplication::setActiveWindow(antes->window());
        antes->setFocus();
      }
      QApplication::processEvents();
      return d->result();
    });
  }
  // The serials in stock, as the stock view of lots and series sums them.
  QStringList EnStock() const {
    return Filas(QStringLiteral("SELECT NROSERIE, SUM(CANTIDAD) FROM V_MV_STOCK WHERE IDARTICULO = '%1' "
                                "AND IDDEPOSITO = '   1' GROUP BY NROSERIE HAVING SUM(CANTIDAD) <> 0 ORDER BY NROSERIE")
                     .arg(kArticulo),
                 QStringLiteral("="));
  }
  // The serials a stored voucher moved, with their quantities.
  std::string Movidas(const char* tc, const QString& id) const {
    return Filas(QStringLiteral("SELECT NROSERIE, CANTIDAD FROM V_MV_STOCK WHERE TC = '%1' AND IDCOMPROBANTE = '%2' ORDER BY NROSERIE")
                     .arg(QLatin1String(tc), id))
        .join(QStringLiteral(" ; "))
        .toStdString();
  }
  // A voucher of type `tc` for 2101 with one line of `cantidad` gels (the lot-kept 31) typed, the
  // notices it brings left for the case to read.
  void LineaDeGel(const char* tc, const char* cantidad) {
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta(tc, "2101"));
    for (int i = 0; i < 10 && QApplication::focusWidget() != w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO")); ++i)
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    Tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
    Escribe(QStringLiteral("31"));
    Escribe(QString::fromLatin1(cantidad));
  }
  int mostradas = 0;
  QStringList titulos;
  QStringList filasSerie;  // the serial window's rows, as a case's keys read them
};

TEST_P(Trazabilidad, AnInvoiceTakesTheTwoSerialsPickedAndACreditNoteBringsTwoTypedOnesIn) {
  ASSERT_EQ(EnStock(), QStringList({"SN-3322-001=1", "SN-3322-002=1", "SN-3322-003=1"}));
  QStringList filas;
  GuionSeries([&](articles::FrmCargaLotesySeries& d) {
    for (int f = 1; f < d.MSFlexGrid1.Rows(); ++f)
      filas << d.MSFlexGrid1.TextMatrix(f, 1).trimmed() + QLatin1Char('/') + d.MSFlexGrid1.TextMatrix(f, 2).trimmed() +
                   QLatin1Char('/') + d.MSFlexGrid1.TextMatrix(f, 3).trimmed();
    for (int f : {1, 2}) {
      qxtest::ClicCelda(d.VistaMSFlexGrid1, f, 3);
      Teclea(QStringLiteral("1"));
    }
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2101", {{"3322", "2"}}));
  EXPECT_EQ(mostradas, 1);
  EXPECT_EQ(titulos.value(0), QStringLiteral("Números de Serie (Deposito:    1)"));
  EXPECT_EQ(filas.join(QStringLiteral(" ; ")).toStdString(), "SN-3322-001//0 ; SN-3322-002//0 ; SN-3322-003//0 ; //0");
  EXPECT_EQ(Lineas(), QStringList({"3322 2"}));
  const QString fc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Movidas("FC", fc), "SN-3322-001|-1 ; SN-3322-002|-1");
  EXPECT_EQ(EnStock(), QStringList({"SN-3322-003=1"}));

  // The credit note: two serials come back, typed one a row.
  mostradas = 0;
  titulos.clear();
  GuionSeries([&](articles::FrmCargaLotesySeries& d) {
    filas.clear();
    filas << QString::number(d.MSFlexGrid1.Rows() - 1);
    for (const auto& [f, serie] : {std::pair{1, "SN-3322-001"}, std::pair{2, "SN-3322-009"}}) {
      qxtest::ClicCelda(d.VistaMSFlexGrid1, f, 1);
      Escribe(QString::fromLatin1(serie));
    }
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("NC", "2101", {{"3322", "2"}}));
  EXPECT_EQ(mostradas, 1);
  EXPECT_EQ(filas, QStringList({"2"})) << "a row a unit";
  const QString nc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Movidas("NC", nc), "SN-3322-001|1 ; SN-3322-009|1");
  EXPECT_EQ(EnStock(), QStringList({"SN-3322-001=1", "SN-3322-003=1", "SN-3322-009=1"}));
  // The next invoice offers only the serials in stock.
  filas.clear();
  GuionSeries([&](articles::FrmCargaLotesySeries& d) {
    for (int f = 1; f < d.MSFlexGrid1.Rows(); ++f)
      filas << d.MSFlexGrid1.TextMatrix(f, 1).trimmed() + QLatin1Char('/') + d.MSFlexGrid1.TextMatrix(f, 3).trimmed();
    Pulsa(Qt::Key_Escape);
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2101", {{"3322", "1"}}));
  EXPECT_EQ(filas.join(QStringLiteral(" ; ")).toStdString(), "SN-3322-001/0 ; SN-3322-003/0 ; SN-3322-009/0 ; /0");
}

// The demo's kit 30 gets the lot-kept gel 31 as an input (GEL-A 10, GEL-B 6). An invoice of 4
// gels takes them from GEL-A (the lot window's own proposal, accepted with F2), which keeps 6; an
// invoice of 8 kits then consumes its 8 gels from the lots as they stand: 6 from GEL-A, 2 from
// GEL-B, and the lots hold 0 and 4.
TEST_P(Trazabilidad, AKitsInputIsTakenFromWhatItsLotsStillHold) {
  base->Ejecutar(QStringLiteral("INSERT INTO V_MA_INSUMOS (IDARTICULO, IDARTICULOINSUMO, IDUNIDADINSUMO, CANTIDAD) VALUES "
                                "('                       30', '                       31', '   1', 1)"));
  const auto lotes = [this](const QString& donde) {
    return Filas(QStringLiteral("SELECT NROLOTE, SUM(CANTIDAD) FROM V_MV_STOCK WHERE IDARTICULO = '                       31' %1 "
                                "GROUP BY NROLOTE ORDER BY NROLOTE")
                     .arg(donde))
        .join(QStringLiteral(" ; "))
        .toStdString();
  };
  ASSERT_EQ(lotes(QString()), "GEL-A|10 ; GEL-B|6");
  GuionSeries([](articles::FrmCargaLotesySeries&) {});
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2101", {{"31", "4"}}));
  EXPECT_EQ(mostradas, 1);
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_EQ(lotes(QString()), "GEL-A|6 ; GEL-B|6");
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2101", {{"30", "8"}}));
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(lotes(QStringLiteral("AND TC = 'PE'")), "GEL-A|-6 ; GEL-B|-2") << "the consumption of the kits' gels";
  EXPECT_EQ(lotes(QString()), "GEL-A|0 ; GEL-B|4");
}

// A credit note for 2101 of 2 gels (the lot-kept 31) that come back: the line asks the customs
// data of the lot in "Información del Despacho"; a click on each field, its text typed with
// Enter, and F2 (an empty customs office first refused). The dispatch number is the line's lot
// and the stock takes the 2 in under it.
TEST_P(Trazabilidad, AReturnedLotTakesTheDispatchNumberTyped) {
  int mostrada = 0;
  QStringList avisos;
  puesto.operador.GuionModal(QStringLiteral("FrmDespacho"), [&](QObject* v) {
    auto* d = static_cast<articles::FrmDespacho*>(v);
    QWidget* antes = QApplication::activeWindow();
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    ++mostrada;
    titulos << d->windowTitle();
    for (const auto& [campo, texto] : {std::pair{"Despacho", "26001IC04000123A"}, std::pair{"Origen", "2"}}) {
      d->Campo(QString::fromLatin1(campo))->setFocus();
      QApplication::processEvents();
      Escribe(QString::fromLatin1(texto));
    }
    Pulsa(Qt::Key_F2);
    avisos = puesto.operador.Mensajes();
    d->Campo(QStringLiteral("Aduana"))->setFocus();
    QApplication::processEvents();
    Escribe(QStringLiteral("ROSARIO"));
    Pulsa(Qt::Key_F2);
    if (antes) QApplication::setActiveWindow(antes);
    QApplication::processEvents();
    return d->result();
  });
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Debe completar todos los campos"));
  ASSERT_NO_FATAL_FAILURE(LineaDeGel("NC", "2"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(mostrada, 1);
  EXPECT_EQ(titulos, QStringList({QStringLiteral("Información del Despacho")}));
  EXPECT_EQ(avisos, QStringList({QStringLiteral("Debe completar todos los campos")}));
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, A::AuxNroLote).trimmed(), QStringLiteral("26001IC04000123A"));
  puesto.operador.Limpiar();
  const QString nc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Filas(QStringLiteral("SELECT NROLOTE, CANTIDAD FROM V_MV_STOCK WHERE TC = 'NC' AND IDCOMPROBANTE = '%1'").arg(nc)),
            QStringList({"26001IC04000123A|2"}));
}

// An article that asks for its equivalence (the demo's 50, 12 units to the box), with the box as
// the bulk unit: 30 units typed on an invoice for 2102 open the unit prompt with the box and the
// whole boxes that hold them proposed (2.5, rounded up: 3); the clerk packs them in 4 boxes, types
// 4 with Enter and accepts. The line and the stored line keep the 4 boxes beside its 30 units.
TEST_P(Trazabilidad, TheBulkQuantityTypedInTheUnitPromptIsTheLinesAndIsSaved) {
  TearDown();
  FacturaDeOrigenes::SetUp();
  ASSERT_NO_FATAL_FAILURE(Arranca({{"UNIDADDEMEDIDA_BL", "CJ"}}));
  QStringList vistas;
  puesto.operador.GuionModal(QStringLiteral("FrmPideEquivalencia"), [&](QObject* v) {
    auto* d = static_cast<articles::FrmPideEquivalencia*>(v);
    QWidget* antes = QApplication::activeWindow();
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    vistas << d->txtUD->text() + QLatin1Char('|') + d->txtEquiv->text();
    d->txtEquiv->setFocus();
    QApplication::processEvents();
    d->txtEquiv->selectAll();
    Escribe(QStringLiteral("4"));
    if (d->isVisible()) Pulsa(Qt::Key_F2);
    if (antes) QApplication::setActiveWindow(antes);
    QApplication::processEvents();
    return d->result();
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"50", "30"}}));
  EXPECT_EQ(vistas, QStringList({"CJ|3"}));
  EXPECT_DOUBLE_EQ(util::TextoANumero(w->MSFlexGrid2->TextMatrix(1, A::AuxCantBL)), 4);
  EXPECT_EQ(LineasUD(), QStringList({"50 1 30"}));
  const QString fc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Filas(QStringLiteral("SELECT CANTIDAD, CANT_BL FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc)),
            QStringList({"30|4"}));
}

// More gels than their lots hold: 20 of 31 on an invoice for 2101; the lot window proposes the
// lots' 10 and 6, and F2 asks whether to bring the line down to the 16 picked. Yes: the line is
// 16 and the invoice takes both lots out whole.
TEST_P(Trazabilidad, AQuantityAboveTheLotsIsBroughtDownToWhatThePickHolds) {
  QStringList propuestas;
  GuionSeries([&](articles::FrmCargaLotesySeries& d) {
    for (int f = 1; f < d.MSFlexGrid1.Rows(); ++f)
      propuestas << d.MSFlexGrid1.TextMatrix(f, 0).trimmed() + QLatin1Char('/') + d.MSFlexGrid1.TextMatrix(f, 3).trimmed();
  });
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Es Menor a la solicitada"));
  ASSERT_NO_FATAL_FAILURE(LineaDeGel("FC", "20"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(mostradas, 1);
  EXPECT_EQ(propuestas, QStringList({"GEL-A/10", "GEL-B/6", "/0"}));
  ASSERT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
  EXPECT_TRUE(puesto.operador.Mensajes()[0].startsWith(
      QLatin1String("La suma de las cantidades Informadas, Es Menor a la solicitada en el Formulario de Carga de Datos")));
  EXPECT_EQ(Lineas(), QStringList({"31 16"}));
  puesto.operador.Limpiar();
  const QString fc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Filas(QStringLiteral("SELECT NROLOTE, CANTIDAD FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' ORDER BY NROLOTE")
                      .arg(fc)),
            QStringList({"GEL-A|-10", "GEL-B|-6"}));
}

// Lots assigned by themselves ("AsignacionAutomaticaDeLote"): the lot window is not shown. 12 gels
// on an invoice for 2101 are taken 10 from GEL-A and 2 from GEL-B; 20 on the next one, more than
// the lots hold, are told "El Stock es Menor a la cantidad solicitada ", and the line keeps its 20
// without lots.
TEST_P(Trazabilidad, LotsAssignedByThemselvesTakeTheLotsInOrderAndTellAShortage) {
  TearDown();
  FacturaDeOrigenes::SetUp();
  base->Ejecutar(QStringLiteral("UPDATE MV_ALERTA SET ACTIVO = 0 WHERE CUENTA = '2101'"));
  ASSERT_NO_FATAL_FAILURE(Arranca({{"AsignacionAutomaticaDeLote", "SI"}}));
  GuionSeries([](articles::FrmCargaLotesySeries&) {});
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2101", {{"31", "12"}}));
  EXPECT_EQ(mostradas, 0) << "not shown";
  const QString fc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Filas(QStringLiteral("SELECT NROLOTE, CANTIDAD FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' ORDER BY NROLOTE")
                      .arg(fc)),
            QStringList({"GEL-A|-10", "GEL-B|-2"}));
  ASSERT_NO_FATAL_FAILURE(LineaDeGel("FC", "20"));
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList({QStringLiteral("El Stock es Menor a la cantidad solicitada ")}));
  EXPECT_EQ(mostradas, 0);
  EXPECT_EQ(Lineas(), QStringList({"31 20"}));
  EXPECT_TRUE(w->MSFlexGrid2->TextMatrix(1, A::AuxNroLote).trimmed().isEmpty());
}

// An invoice for 2101 of one 3322 with SN-3322-001 picked, corrected in the invoice-correction
// start mode to two: the serial window lists the serial the invoice sold, already taken for the
// line, beside the two in stock; the clerk puts 1 on SN-3322-002 and F2. Stored, the invoice
// keeps SN-3322-001 and sells SN-3322-002 as well, as the invoice of those two saved at once: its
// line and stock rows are the same, and only SN-3322-003 stays in stock for the next sale.
TEST_P(Trazabilidad, ACorrectionThatRaisesTheQuantityKeepsTheSerialsItsInvoiceSold) {
  const auto eligeSerie = [this](const char* serie) {
    GuionSeries([this, serie](articles::FrmCargaLotesySeries& d) {
      filasSerie.clear();
      for (int f = 1; f < d.MSFlexGrid1.Rows(); ++f) {
        filasSerie << d.MSFlexGrid1.TextMatrix(f, 1).trimmed() + QLatin1Char('/') + d.MSFlexGrid1.TextMatrix(f, 2).trimmed() +
                     QLatin1Char('/') + d.MSFlexGrid1.TextMatrix(f, 3).trimmed();
        if (d.MSFlexGrid1.TextMatrix(f, 1).trimmed() != QLatin1String(serie)) continue;
        qxtest::ClicCelda(d.VistaMSFlexGrid1, f, 3);
        Teclea(QStringLiteral("1"));
      }
    });
  };
  const auto almacenado = [this](const QString& fc) {
    const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc);
    return (Filas(QStringLiteral("SELECT IDARTICULO, CANTIDAD, NRO_LOTE, NRO_SERIE FROM V_MV_CPTEINSUMOS") + donde) +
            Filas(QStringLiteral("SELECT IDARTICULO, IDDEPOSITO, NROLOTE, NROSERIE, CANTIDAD FROM V_MV_STOCK") + donde +
                  QStringLiteral(" ORDER BY NROSERIE")))
        .join(QStringLiteral(" ; "))
        .toStdString();
  };
  // The invoice of the two serials saved at once, on a company of its own.
  GuionSeries([&](articles::FrmCargaLotesySeries& d) {
    for (int f : {1, 2}) {
      qxtest::ClicCelda(d.VistaMSFlexGrid1, f, 3);
      Teclea(QStringLiteral("1"));
    }
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2101", {{"3322", "2"}}));
  const QString deUnaVez = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  const std::string esperado = almacenado(deUnaVez);
  ASSERT_EQ(Movidas("FC", deUnaVez), "SN-3322-001|-1 ; SN-3322-002|-1");

  bool primero = false;
  OtroCaso(primero);
  base->Ejecutar(QStringLiteral("UPDATE MV_ALERTA SET ACTIVO = 0 WHERE CUENTA = '2101'"));
  ASSERT_NO_FATAL_FAILURE(Arranca());
  eligeSerie("SN-3322-001");
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2101", {{"3322", "1"}}));
  const QString fc = Clave13();
  ASSERT_EQ(fc, deUnaVez);
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_EQ(Movidas("FC", fc), "SN-3322-001|-1");

  ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionFacturas;"));
  ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", fc, "2101"));
  ASSERT_EQ(Lineas(), QStringList({"3322 1"})) << Mensajes();
  mostradas = 0;
  eligeSerie("SN-3322-002");
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "2"));
  EXPECT_EQ(mostradas, 1);
  EXPECT_EQ(filasSerie.join(QStringLiteral(" ; ")).toStdString(), "SN-3322-001//1 ; SN-3322-002//0 ; SN-3322-003//0 ; //0")
      << "the serial sold is listed, taken";
  EXPECT_EQ(Lineas(), QStringList({"3322 2"})) << Mensajes();
  puesto.operador.Limpiar();
  PulsaGrabar("EF");  // the stored payment kept, the rest paid in cash
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Mensajes(), "") << dialogo.join(" / ").toStdString();
  EXPECT_EQ(Movidas("FC", fc), "SN-3322-001|-1 ; SN-3322-002|-1");
  EXPECT_EQ(almacenado(fc), esperado);
  EXPECT_EQ(EnStock(), QStringList({"SN-3322-003=1"}));
}

INSTANTIATE_TEST_SUITE_P(Motores, Trazabilidad, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
