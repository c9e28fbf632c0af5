// What the program runs where the voucher window reaches other parts, on the pristine demo
// company and both engines, started as a user starts it (the parameter string, the session, the
// voucher window loaded and shown) and typed with real keys: the lots of a lot-kept article sold
// by hand asked of the voucher engine (in the program's own lot window, and in a stand-in), a
// stored order loaded at start for its caller or for editing (each loaded line's quantities by
// unit checked), and a stored voucher typed in a modification mode reloaded into the window.
#include "voucher/form/DemoAMano.h"

#include <QMouseEvent>

#include "articles/widgets/FrmCargaLotesySeries.h"
#include "platform/util/Valores.h"
#include "support/ClicGrilla.h"
#include "support/ConfiguracionBase.h"
#include "support/DialogoLotesFalso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"

namespace {

namespace A = ColArticulos;

QString Lote(const char* lote) { return QString::fromLatin1(lote) + QChar(0xFF); }

// Code and quantity of article lines.
using Renglones = std::vector<std::pair<QString, double>>;

class DemoCargaServicios : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    DemoAMano::SetUp();
    if (IsSkipped() || HasFailure()) return;
    // Codes of two digits are typed straight into the article cell: the code search over it is
    // turned off (read at the next start).
    qxtest::PoneConfiguracion(*base, "DeshabilitaBusquedaCodigoArt", "SI");
  }

  // The program closed and started again, the counter user's items followed by `mas`; what the
  // start-up showed is kept (but for the test server's missing statistics database).
  void Arranca(const QString& mas = QString()) {
    qxtest::CierraProgramaDemo(w);
    w = qxtest::IniciaProgramaDemo(*base, mas);
    ASSERT_TRUE(w) << Mensajes();
    inicio.clear();
    for (const QString& m : puesto.operador.Mensajes())
      if (!m.contains(QLatin1String("TQ_ESTADISTICAS"))) inicio << m;
    puesto.operador.Limpiar();
  }
  // A click on the header box of `dataField`, its text typed over and Enter.
  void EnCaja(const char* dataField, const QString& texto) {
    QLineEdit* caja = w->CampoEncabezado(QString::fromLatin1(dataField));
    ASSERT_TRUE(caja) << dataField;
    caja->setFocus();
    QApplication::processEvents();
    caja->selectAll();
    Escribe(texto);
  }
  // What the saved invoice `id` moved of article 31's lot.
  double StockDeLote(const QString& id, const char* lote) const {
    return Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' "
                                 "AND IDARTICULO = '                       31' AND NROLOTE = '%2'")
                      .arg(id, QString::fromLatin1(lote)));
  }
  // The voucher's IdComprobante as the header shows it.
  QString Id() const { return Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA"); }

  ui::FlexGrid& G2() const { return *w->MSFlexGrid2; }
  QString Celda(int fila, int col) const { return vb::Trim(G2().TextMatrix(fila, col)); }
  double Cantidad(int fila, int col) const { return util::TextoANumero(G2().TextMatrix(fila, col)); }
  // The article lines on screen: code and quantity of each row that holds a code.
  Renglones Lineas() const {
    Renglones l;
    for (int fila = 1; fila < G2().Rows(); ++fila)
      if (!Celda(fila, A::Codigo).isEmpty()) l.emplace_back(Celda(fila, A::Codigo), Cantidad(fila, A::Cantidad));
    return l;
  }

  QStringList inicio;
};

// ---- lots of a line sold by hand

// Article 31 is kept by lot (demo/stock.sql: GEL-A 10 and GEL-B 6 in deposit 1).

// The program's own lot window: the quantity cell asks it for the line's outgoing lots, shown
// (the lot box is ticked), proposing GEL-A for the 3 typed; the operator clicks GEL-B, types 1,
// goes back to GEL-A, types 2 and presses F2 right after. The lots reach the line and the saved
// stock rows follow them.
TEST_P(DemoCargaServicios, TheProgramsLotWindowGivesTheLineItsLotsAndTheStockRowsFollowThem) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  QStringList propuesta;
  puesto.operador.GuionModal(QStringLiteral("FrmCargaLotesySeries"), [&](QObject* o) {
    auto* d = static_cast<articles::FrmCargaLotesySeries*>(o);
    QWidget* antes = QApplication::focusWidget();
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    for (int f = 1; f < d->MSFlexGrid1.Rows(); ++f)
      propuesta << d->MSFlexGrid1.TextMatrix(f, 0) + QLatin1Char('=') + d->MSFlexGrid1.TextMatrix(f, 3);
    const auto clic = [&](int fila) { qxtest::ClicCelda(d->VistaMSFlexGrid1, fila, 3); };
    d->VistaMSFlexGrid1->setFocus();
    clic(2);
    Teclea(QStringLiteral("1"));
    clic(1);
    Teclea(QStringLiteral("2"));
    Pulsa(Qt::Key_F2);
    // The voucher window has the focus back, as the window system gives it when the dialog goes.
    QApplication::setActiveWindow(antes->window());
    antes->setFocus();
    QApplication::processEvents();
    return d->result();
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"31", "3"}}));
  EXPECT_EQ(propuesta, QStringList({"GEL-A=3", "GEL-B=0", "=0"}));
  const QString lotes = QStringLiteral("|") + Lote("GEL-A") + QStringLiteral("|") + Lote("GEL-B") + QStringLiteral("|") +
                        QChar(0xFF) + QStringLiteral("|");
  EXPECT_EQ(G2().TextMatrix(1, A::AuxNroLote), lotes);
  EXPECT_EQ(G2().TextMatrix(1, A::AuxNroSerie), QStringLiteral("|2|1|0|"));
  EXPECT_EQ(Lineas(), (Renglones{{QStringLiteral("31"), 3.0}}));

  const QString id = Id();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(StockDeLote(id, "GEL-A"), -2.0);
  EXPECT_EQ(StockDeLote(id, "GEL-B"), -1.0);
}

// With the lot window in the program (a stand-in where the operator takes GEL-A for 2 and GEL-B
// for 1) the quantity cell asks it for the line's outgoing lots in the line's deposit, shown, as
// the lot box is ticked (the demo company does not assign lots by itself). The lots reach the
// line and the saved stock rows.
TEST_P(DemoCargaServicios, TheLotsTakenReachTheLineAndTheStockRows) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const auto lotes = qxtest::RegistraDialogoLotes();
  lotes->lotes = QStringLiteral("|") + Lote("GEL-A") + QStringLiteral("|") + Lote("GEL-B") + QStringLiteral("|");
  lotes->series = QStringLiteral("|2|1|");
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"31", "3"}}));
  ASSERT_EQ(lotes->pedidos.size(), 1u);
  const auto& p = lotes->pedidos[0];
  EXPECT_TRUE(p.mostrado);
  EXPECT_TRUE(p.cargado);
  EXPECT_TRUE(p.EsConsultaDeSerieLote);
  EXPECT_TRUE(p.EsLote);
  EXPECT_FALSE(p.EsSerie);
  EXPECT_EQ(p.Cantidad, 3.0);
  EXPECT_EQ(vb::Trim(p.Articulo).toStdString(), "31");
  EXPECT_EQ(p.Deposito.toStdString(), "   1");
  EXPECT_THAT(p.lblArticulo.toStdString(), ::testing::HasSubstr(" - ALCOHOL EN GEL 250 ML (POR LOTE)"));
  EXPECT_EQ(p.LotesExistentes.toStdString(), "") << "no other line holds the article's lots";
  EXPECT_EQ(G2().TextMatrix(1, A::AuxNroLote), lotes->lotes);
  EXPECT_EQ(G2().TextMatrix(1, A::AuxNroSerie), lotes->series);
  EXPECT_EQ(Lineas(), (Renglones{{QStringLiteral("31"), 3.0}}));

  const QString id = Id();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(StockDeLote(id, "GEL-A"), -2.0);
  EXPECT_EQ(StockDeLote(id, "GEL-B"), -1.0);
}

// ---- a stored order loaded at start

// An order typed by hand for 2102 (the demo company counts its bundles in boxes of 12): 2 of
// article 2 and 24 of article 52 (the box-of-12 alfajor) are saved. Then the program is started on the order:
// by its caller (an invoice of the order: @TC and the order's key) and for editing
// ("ModificacionPedidos"). Each loads the order's lines with no error, and each loaded line's
// bundles are what the unit tables give: 2 boxes of article 52, none of article 2 (it has no
// equivalence with the box).
TEST_P(DemoCargaServicios, AStoredOrderLoadsAtStartForItsCallerAndForEditing) {
  qxtest::PoneConfiguracion(*base, "UNIDADDEMEDIDA_BL", "CJ");
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_NO_FATAL_FAILURE(Comprobante("NP", "2102", {}));
  for (const char* tecla : {"2", "2", "52", "24"}) {
    Escribe(QString::fromLatin1(tecla));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << tecla << " " << Mensajes();
  }
  const QString pedido = Id();
  ASSERT_NO_FATAL_FAILURE(Graba());
  const QString lineas = QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE = '%1'");
  ASSERT_EQ(Numero(lineas.arg(pedido)), 2.0);

  const struct {
    const char* caso;
    QString parametros;
  } casos[] = {
      {"caller", QStringLiteral(" @TC=NP|@Sucursal=") + pedido.mid(0, 4) + QStringLiteral("|@Numero=") + pedido.mid(4, 8) +
                     QStringLiteral("|@Letra=") + pedido.mid(12, 1) + QStringLiteral("|@Cliente=2102|")},
      {"editing", QStringLiteral(" @ParametroAdicional=ModificacionPedidos|") + pedido + QStringLiteral(";")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ASSERT_NO_FATAL_FAILURE(Arranca(c.parametros));
    EXPECT_TRUE(inicio.isEmpty()) << inicio.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(Campo("CUENTA").toStdString(), "2102");
    EXPECT_EQ(Lineas(), (Renglones{{QStringLiteral("2"), 2.0}, {QStringLiteral("52"), 24.0}}));
    EXPECT_EQ(Cantidad(1, A::AuxCantBL), 0.0);
    EXPECT_EQ(Cantidad(2, A::AuxCantBL), 2.0);
  }
}

// ---- a stored voucher typed in a modification mode

// An invoice and a delivery note saved by hand for 2102, then the program started in the mode
// that edits each: the key typed in the header reloads the voucher, its lines and its customer
// over what the operator had typed.
TEST_P(DemoCargaServicios, AStoredVoucherTypedInAModificationModeIsReloaded) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}, {"2", "1"}}));
  const QString factura = Id();
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Comprobante("RM", "2102", {{"4", "5"}}));
  const QString remito = Id();
  ASSERT_NO_FATAL_FAILURE(Graba());

  const struct {
    const char* modo;
    const char* aviso;  // what the start-up says of the mode
    const char* tc;
    QString clave;
    Renglones lineas;
  } casos[] = {
      {"ModificacionFacturas",
       "Se encuentra trabajando en Modo \nMODIFICACION DE COMPROBANTES DE VENTAS\nEsta opcion debe ser utilizada "
       "unicamente por usuarios avanzados del sistema\n",
       "FC", factura, {{QStringLiteral("1"), 2.0}, {QStringLiteral("2"), 1.0}}},
      {"ModificacionRemitos", "", "RM", remito, {{QStringLiteral("4"), 5.0}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modo);
    // The voucher the case before left on the window unsaved is filed away, as the operator's No
    // to its recovery would, so that this start offers none.
    voucher::ServiciosAutoguardado::Actual().ArchivaAutosave(QStringLiteral("PRUEBA"));
    ASSERT_NO_FATAL_FAILURE(Arranca(QStringLiteral(" @ParametroAdicional=") + QString::fromLatin1(c.modo) + QStringLiteral(";")));
    EXPECT_EQ(inicio.join(QStringLiteral(" | ")).toStdString(), c.aviso);
    EXPECT_TRUE(Lineas().empty());
    // The type and another customer, then the stored voucher's key (Enter on the account goes on
    // to its point of sale).
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta(c.tc, "1002"));
    EXPECT_EQ(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("SUCURSAL"))) << Foco().toStdString();
    ASSERT_NO_FATAL_FAILURE(EnCaja("SUCURSAL", c.clave.mid(0, 4)));
    ASSERT_NO_FATAL_FAILURE(EnCaja("NUMERO", c.clave.mid(4, 8)));
    ASSERT_NO_FATAL_FAILURE(EnCaja("LETRA", c.clave.mid(12, 1)));
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    EXPECT_EQ(Lineas(), c.lineas);
    EXPECT_EQ(Campo("CUENTA").toStdString(), "2102");
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, DemoCargaServicios, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
