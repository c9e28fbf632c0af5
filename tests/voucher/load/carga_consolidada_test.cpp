// Several pending sources in one voucher with no window, on the demo company and both engines
// (the sources of customer 3061 in schema/demo/carga_consolidada.sql), the session started as the
// program starts it: the chosen sources copied into the grids (the repeated article merged, each
// delivery note with its own pending quantity), listed in the other-concepts grid for the save,
// the first one as the applied voucher whose header the window takes; the window's part of the
// port answered and recorded here.
#include <gmock/gmock.h>

#include "platform/ui/MsgBox.h"
#include "platform/util/Biblioteca.h"
#include "voucher/load/CargaSinVentana.h"
#include "voucher/save/ComprobanteDePrueba.h"

namespace {

namespace A = ColArticulos;
namespace O = ColConceptos;

// The scripted window, with the header row it is given to take noted by its voucher and customer,
// the grids laid out and the voucher's total recorded in `pasos`.
class VentanaConsolidada : public qxtest::VentanaGuionada {
 public:
  explicit VentanaConsolidada(voucher::ComprobanteEnCurso& cpte) : VentanaGuionada(cpte) { guardaCampos = true; }
  void CopiaEncabezado(ado::Recordset& origen) override {
    VentanaGuionada::CopiaEncabezado(origen);
    encabezados << util::TextoCampo(origen.Fields(QStringLiteral("IDCOMPROBANTE")).Value()) + QLatin1Char(' ') +
                       util::TextoCampo(origen.Fields(QStringLiteral("CUENTA")).Value()).trimmed();
  }
  void IniciaGrillas() override { pasos << QStringLiteral("IniciaGrillas"); }
  void TotalizaComprobante() override { pasos << QStringLiteral("TotalizaComprobante"); }
  QStringList encabezados;  // "key account" of each header row taken
};

class CargaConsolidada : public qxtest::GrabacionSinVentana, public ::testing::WithParamInterface<qxtest::Motor> {
 protected:
  qxtest::Motor motor() const override { return GetParam(); }
  void SetUp() override {
    GrabacionSinVentana::SetUp();
    if (HasFatalFailure()) return;
    Nuevo();
  }
  // A new invoice being entered, its grids laid out, and a new window part (one per case of a
  // table; the loads write nothing to the base).
  void Nuevo() {
    voucher_ = std::make_unique<Voucher>();
    qxtest::MedidaFija medida;
    cmn.InicializaGrids(&cpte().Tareas, &cpte().Articulos, &cpte().OtrosConceptos, nullptr, nullptr, nullptr, medida,
                        QStringLiteral("FC"), nullptr);
  }
  QString Celda(int fila, int col) const { return cpte().Articulos.TextMatrix(fila, col).trimmed(); }
  double Numero(int fila, int col) const { return util::TextoANumero(vb::Variant(Celda(fila, col))); }
  // The article rows (code not blank), as "code unit quantity".
  QStringList Lineas() const {
    QStringList lineas;
    for (int f = 1; f < cpte().Articulos.Rows(); ++f) {
      if (Celda(f, A::Codigo).isEmpty()) continue;
      lineas << Celda(f, A::Codigo) + QLatin1Char(' ') + Celda(f, A::UD) + QLatin1Char(' ') + QString::number(Numero(f, A::Cantidad));
    }
    return lineas;
  }
  // The other-concepts rows that list the sources: "list|type|amount before VAT|amount".
  QStringList Origenes() const {
    QStringList filas;
    const ui::FlexGrid& g = cpte().OtrosConceptos;
    for (int f = 1; f < g.Rows(); ++f) {
      if (!g.TextMatrix(f, O::TipoOrigen).isEmpty()) {
        filas << g.TextMatrix(f, O::Detalle) + QLatin1Char('|') + g.TextMatrix(f, O::TipoOrigen) + QLatin1Char('|') +
                     g.TextMatrix(f, O::ImporteSinIVA) + QLatin1Char('|') + g.TextMatrix(f, O::Importe);
      }
    }
    return filas;
  }
  QString Aplicado() const {
    return ventana().encabezado.value(QStringLiteral("AP_SUCURSAL")) + ventana().encabezado.value(QStringLiteral("AP_NUMERO")) +
           ventana().encabezado.value(QStringLiteral("AP_LETRA"));
  }

  struct Voucher {
    voucher::ComprobanteEnCurso cpte;
    VentanaConsolidada ventana{cpte};
    voucher::MotorCarga cargas{cpte, ventana};
  };
  voucher::ComprobanteEnCurso& cpte() const { return voucher_->cpte; }
  VentanaConsolidada& ventana() const { return voucher_->ventana; }
  voucher::MotorCarga& cargas() const { return voucher_->cargas; }

  voucher::ClsCmnCptes cmn;
  std::unique_ptr<Voucher> voucher_;
};

// The demo's sources ticked together, as the window tests tick them.
TEST_P(CargaConsolidada, TheChosenSourcesMakeOneVoucher) {
  const struct {
    const char* nombre;
    const char* tipo;    // the voucher being entered
    const char* origen;  // the sources' type
    QStringList claves;
    QStringList lineas;
    QStringList cargados;  // the source key of each article row
    const char* origenes;
  } casos[] = {
      {"two budgets for a delivery note: the water of both merged into one line of 5",
       "RM",
       "PR",
       {"000900000061X", "000900000062X"},
       {"6 1 5", "9 1 1"},
       {"000900000061X", "000900000061X"},
       "000900000061X,000900000062X|PRS|0|0"},
      {"two delivery notes for an invoice: each note its own pending water, the chalk merged",
       "FC",
       "RM",
       {"000900000063R", "000900000064R"},
       {"6 1 1", "9 1 3", "6 CJ 1"},
       {"000900000063R", "000900000063R", "000900000064R"},
       "000900000063R,000900000064R|RMS|0|0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Nuevo();
    ventana().tipo = QString::fromLatin1(c.tipo);
    cargas().CargaPendientesElegidos(c.claves, QString::fromLatin1(c.origen));
    EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
    EXPECT_EQ(Lineas(), c.lineas);
    QStringList cargados;
    for (int f = 1; f <= c.lineas.size(); ++f) cargados << Celda(f, A::IdCpteCargado);
    EXPECT_EQ(cargados, c.cargados);
    EXPECT_TRUE(Celda(c.lineas.size() + 1, A::Codigo).isEmpty()) << "the grid ends with an empty row";
    EXPECT_EQ(Origenes(), QStringList{QString::fromLatin1(c.origenes)});
    EXPECT_EQ(Aplicado(), c.claves.first());
    const QString marca = QString::fromLatin1(c.origen) + QStringLiteral("S");
    EXPECT_EQ(ventana().pasos, (QStringList{"IniciaGrillas", "TipoOrigen=" + marca, "CopiaEncabezado", "TotalizaComprobante"}));
    EXPECT_EQ(ventana().encabezados, QStringList{c.claves.first() + " 3061"}) << "the first source's header";
    QList<int> filas;
    for (int f = 1; f <= c.lineas.size(); ++f) filas << f;
    EXPECT_EQ(ventana().totalizadas, filas) << "every loaded row's amounts, after the header";
    EXPECT_TRUE(cpte().Comprobante.CargadoDesdeOrigen);
    EXPECT_TRUE(cpte().Comprobante.EdicionLineasBloqueada);
    EXPECT_FALSE(cpte().Comprobante.CargandoLineas);
  }
}

// The budgets' water at the average price; the second note's water carries its own rest to apply.
TEST_P(CargaConsolidada, AMergedLineTakesTheAveragePriceAndEachLineItsOwnRest) {
  ventana().tipo = QStringLiteral("RM");
  cargas().CargaPendientesElegidos({QStringLiteral("000900000061X"), QStringLiteral("000900000062X")}, QStringLiteral("PR"));
  EXPECT_DOUBLE_EQ(Numero(1, A::Importe), 1060);
  EXPECT_DOUBLE_EQ(Numero(1, A::AuxPrecioSinIVA), 1060);

  Nuevo();
  cargas().CargaPendientesElegidos({QStringLiteral("000900000063R"), QStringLiteral("000900000064R")}, QStringLiteral("RM"));
  EXPECT_DOUBLE_EQ(Numero(3, A::AuxRestoPorAplicar), 3) << "the rest to apply is the line's own";
  EXPECT_DOUBLE_EQ(Numero(2, A::Cantidad), 3);
}

// Nothing chosen: no grid laid out, no line, no source listed, no header taken; the flags stay.
TEST_P(CargaConsolidada, NothingChosenLoadsNothing) {
  cargas().CargaPendientesElegidos({}, QStringLiteral("PR"));
  EXPECT_TRUE(Lineas().isEmpty());
  EXPECT_TRUE(Origenes().isEmpty());
  EXPECT_TRUE(ventana().pasos.isEmpty());
  EXPECT_TRUE(ventana().totalizadas.isEmpty());
  EXPECT_FALSE(cpte().Comprobante.CargadoDesdeOrigen);
  EXPECT_FALSE(cpte().Comprobante.EdicionLineasBloqueada);
}

// The list of the sources holds 40 keys a row: 40 make one row, 41 two (40 and 1), 80 exactly
// two. Keys of no stored note: no line, no header.
TEST_P(CargaConsolidada, TheListOfTheSourcesHoldsFortyKeysARow) {
  const auto claves = [](int n) {
    QStringList c;
    for (int i = 1; i <= n; ++i) c << QStringLiteral("0008%1R").arg(i, 8, 10, QLatin1Char('0'));
    return c;
  };
  const struct {
    int claves;
    int filas;
  } casos[] = {{40, 1}, {41, 2}, {80, 2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.claves);
    Nuevo();
    cargas().CargaPendientesElegidos(claves(c.claves), QStringLiteral("RM"));
    const QStringList filas = Origenes();
    ASSERT_EQ(filas.size(), c.filas);
    EXPECT_EQ(filas[0].section(QLatin1Char('|'), 0, 0).split(QLatin1Char(',')), claves(40));
    if (c.filas > 1) {
      EXPECT_EQ(filas[1].section(QLatin1Char('|'), 0, 0).split(QLatin1Char(',')), claves(c.claves).mid(40));
    }
    for (const QString& f : filas) EXPECT_EQ(f.section(QLatin1Char('|'), 1), QStringLiteral("RMS|0|0"));
    EXPECT_TRUE(Lineas().isEmpty());
    EXPECT_EQ(ventana().pasos, (QStringList{"IniciaGrillas", "TipoOrigen=RMS"})) << "no stored note: no header, no total";
  }
}

// No customer in the header: the operator told, nothing looked up or loaded.
TEST_P(CargaConsolidada, WithoutACustomerTheOperatorIsTold) {
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Debe informar un Cliente"));
  EXPECT_FALSE(cargas().SeleccionaPendientes(QStringLiteral(" CUENTA = '3061'"), QStringLiteral("PR")));
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("Debe informar un Cliente para la consulta de PR Selectiva!!!"));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Usuario"));
  EXPECT_EQ(puesto.operador.Ultima().estilo, ui::vbInformation);
  EXPECT_EQ(ventana().leidos, QStringList{"CUENTA"});
  EXPECT_TRUE(ventana().pasos.isEmpty());
  EXPECT_TRUE(Origenes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, CargaConsolidada, qxtest::kMotores, qxtest::NombreMotorParam);

// With "ModificaFaturaDeOT" = "SI" the lines of delivery notes (and work orders) stay editable;
// budgets stay locked.
class CargaConsolidadaEditable : public CargaConsolidada {
 protected:
  std::vector<std::pair<QString, QString>> Configuracion() const override {
    return {{QStringLiteral("ModificaFaturaDeOT"), QStringLiteral("SI")}};
  }
};

TEST_P(CargaConsolidadaEditable, DeliveryNotesStayEditableBudgetsDoNot) {
  const struct {
    const char* origen;
    QStringList claves;
    bool bloqueada;
  } casos[] = {
      {"RM", {"000900000063R", "000900000064R"}, false},
      {"PR", {"000900000061X", "000900000062X"}, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.origen);
    Nuevo();
    cargas().CargaPendientesElegidos(c.claves, QString::fromLatin1(c.origen));
    EXPECT_FALSE(Lineas().isEmpty());
    EXPECT_EQ(cpte().Comprobante.EdicionLineasBloqueada, c.bloqueada);
    EXPECT_EQ(cpte().Comprobante.CargadoDesdeOrigen, c.bloqueada);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CargaConsolidadaEditable, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
