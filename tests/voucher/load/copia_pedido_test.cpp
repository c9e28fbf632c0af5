// An order's article lines after its copy into the voucher being entered, with no window, on the
// demo company and both engines (order NP 0009-00000031 X of customer 1006, schema/demo/
// carga_copia.sql), the session started as the program starts it with prepared-order invoicing
// and bundles in "BL": the stored-voucher loader copies the order into the grids, then the load's
// order steps give each line what its own order line still has to invoice, enter the substitute
// again through the article editor, re-express the weighed lines in kilograms and add the lots
// and series of the finished preparations.
#include <gmock/gmock.h>

#include <algorithm>

#include "voucher/form/OrigenAceptado.h"
#include "voucher/save/ComprobanteDePrueba.h"
#include "voucher/engine/FiltroLineas.h"
#include "voucher/load/CargaSinVentana.h"

namespace {

namespace A = ColArticulos;
using Ingreso = qxtest::VentanaGuionada::Ingreso;

// The session started as the program starts it, before its window is made (the save's fixture
// without a window, tests/voucher/save/ComprobanteDePrueba.h), and an invoice's grids laid out.
class CopiaPedido : public qxtest::GrabacionSinVentana, public ::testing::WithParamInterface<qxtest::Motor> {
 protected:
  qxtest::Motor motor() const override { return GetParam(); }
  std::vector<std::pair<QString, QString>> Configuracion() const override {
    return {{QStringLiteral("FacturaNPPreparadas"), QStringLiteral("SI")}, {QStringLiteral("UNIDADDEMEDIDA_BL"), QStringLiteral("BL")}};
  }
  void SetUp() override {
    GrabacionSinVentana::SetUp();
    if (HasFatalFailure()) return;
    qxtest::MedidaFija medida;
    cmn.InicializaGrids(&cpte.Tareas, &cpte.Articulos, &cpte.OtrosConceptos, nullptr, nullptr, nullptr, medida,
                        QStringLiteral("FC"), nullptr);
  }

  // The order copied into the grids by the stored-voucher loader, as the window's copy calls it
  // for an invoice of letter A.
  voucher::CargaPendiente CopiaOrden() {
    voucher::CargaPendiente carga = qxtest::OrigenAceptado("NP", "000900000031X");
    QString letra = QStringLiteral("A");
    std::int16_t reparto = 0;
    cmn.AsignarDatosComprobante(carga.TC, carga.IdComprobante, carga.IdComplemento, cpte.Tareas, cpte.Articulos,
                                cpte.OtrosConceptos, false, carga.Origen.get(), false, QString(), reparto, false,
                                voucher::FiltroLineas(), QStringLiteral("FC"), letra, false, voucher::FiltroLineas());
    return carga;
  }
  QString Celda(int fila, int col) const { return cpte.Articulos.TextMatrix(fila, col).trimmed(); }
  double Importe(int fila, int col) const { return util::TextoANumero(vb::Variant(Celda(fila, col))); }
  int Lineas() const {
    int n = 0;
    for (int f = 1; f < cpte.Articulos.Rows(); ++f) n += Celda(f, A::Codigo).isEmpty() ? 0 : 1;
    return n;
  }
  int FilaDe(const char* codigo, int desde = 1) const {
    for (int f = desde; f < cpte.Articulos.Rows(); ++f) {
      if (Celda(f, A::Codigo) == QLatin1String(codigo)) return f;
    }
    return -1;
  }
  voucher::ComprobanteEnCurso cpte;
  voucher::ClsCmnCptes cmn;
  qxtest::VentanaGuionada ventana{cpte};
  voucher::MotorCarga cargas{cpte, ventana};
};

TEST_P(CopiaPedido, AnOrderLineTakesItsOwnQuantityToInvoiceAndThePreparedLots) {
  voucher::CargaPendiente carga = CopiaOrden();
  ASSERT_EQ(Lineas(), 5) << Mensajes();
  cpte.Inicio.MostrarStockEnConsultas = true;
  cargas.RevalidaSustitutosNP(carga);
  cargas.AplicaCantidadesAFacturar(carga);
  cargas.AgregaLotesSeriesPreparados(carga);
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();

  const int primera6 = FilaDe("6");
  const int segunda6 = FilaDe("6", primera6 + 1);
  ASSERT_GT(primera6, 0);
  ASSERT_GT(segunda6, 0);
  EXPECT_DOUBLE_EQ(Importe(primera6, A::Cantidad), 2);
  EXPECT_DOUBLE_EQ(Importe(segunda6, A::Cantidad), 5);
  // Two finished preparations, one list after the other, on the first line only.
  EXPECT_EQ(Celda(primera6, A::AuxNroLote), QStringLiteral("|L601|L602|"));
  EXPECT_EQ(Celda(segunda6, A::AuxNroLote), QString());

  // The substitute: entered again through the article editor, on its code, without the stock
  // display of the lookups (back as it was after).
  const int tiza = FilaDe("9");
  ASSERT_GT(tiza, 0);
  ASSERT_EQ(ventana.ingresos.size(), 1u);
  EXPECT_EQ(ventana.ingresos[0].fila, tiza);
  EXPECT_EQ(ventana.ingresos[0].codigo.trimmed(), QStringLiteral("9"));
  EXPECT_TRUE(ventana.ingresos[0].cantidad.isNull()) << "the code alone";
  EXPECT_EQ(ventana.stockEnConsultas, QList<bool>{false});
  EXPECT_TRUE(cpte.Inicio.MostrarStockEnConsultas);
  EXPECT_DOUBLE_EQ(Importe(tiza, A::Cantidad), 1);

  struct Pesable {
    const char* codigo;
    double cantidad, importe, bultos;
    const char* lote;
    const char* serie;
    const char* umcb4;
  } pesables[] = {{"901", 30, 5000, 0, "|Q17|", "|S1|S2|S3|", "CJ"}, {"902", 40, 100, 4, "", "", "BL"}};
  for (const Pesable& p : pesables) {
    SCOPED_TRACE(p.codigo);
    const int f = FilaDe(p.codigo);
    ASSERT_GT(f, 0);
    EXPECT_DOUBLE_EQ(Importe(f, A::Cantidad), p.cantidad);
    EXPECT_EQ(Celda(f, A::UD), QStringLiteral("KG"));
    EXPECT_EQ(Celda(f, A::AuxIdUnidadOriginal), QStringLiteral("KG"));
    EXPECT_DOUBLE_EQ(Importe(f, A::CantEquiv), p.cantidad);
    EXPECT_EQ(Celda(f, A::AuxCoeficiente), QStringLiteral("1"));
    EXPECT_EQ(Celda(f, A::AuxTipoCoeficiente), QStringLiteral("*"));
    EXPECT_DOUBLE_EQ(Importe(f, A::Importe), p.importe);
    EXPECT_EQ(Celda(f, A::AuxPrecioOld), Celda(f, A::Importe));
    if (p.bultos > 0) {
      EXPECT_DOUBLE_EQ(Importe(f, A::AuxCantBL), p.bultos);
    }
    EXPECT_EQ(Celda(f, A::AuxNroLote), QString::fromLatin1(p.lote));
    EXPECT_EQ(Celda(f, A::AuxNroSerie), QString::fromLatin1(p.serie));
    EXPECT_EQ(Celda(f, A::AuxUMCB4), QString::fromLatin1(p.umcb4));
  }
  // Every line matched to its order line had its amounts worked out again by the window, in
  // row order.
  EXPECT_EQ(ventana.totalizadas.size(), 5) << "each order line's row";
  EXPECT_TRUE(std::is_sorted(ventana.totalizadas.begin(), ventana.totalizadas.end()));
  EXPECT_TRUE(ventana.leidos.isEmpty()) << "no stock read while invoicing without stock is allowed";
}

TEST_P(CopiaPedido, RefusingToInvoiceWithoutStockGivesEachLineItsStockInTheHeadersDeposit) {
  voucher::CargaPendiente carga = CopiaOrden();
  cpte.Inicio.NoFacturaSinStock = true;
  ventana.encabezado.insert(QStringLiteral("IDDEPOSITO"), QStringLiteral("   1"));
  const int filas = cpte.Articulos.Rows();
  cargas.RevalidaSustitutosNP(carga);
  EXPECT_EQ(ventana.leidos, QStringList(filas - 1, QStringLiteral("IdDeposito"))) << "once per row, the empty entry row too";
  for (int f = 1; f < cpte.Articulos.Rows(); ++f) {
    if (Celda(f, A::Codigo).isEmpty()) continue;
    SCOPED_TRACE(f);
    EXPECT_FALSE(Celda(f, A::AuxStockDisponible).isEmpty());
  }
  EXPECT_TRUE(ventana.totalizadas.isEmpty()) << "only the quantities to invoice work the amounts out again";
}

INSTANTIATE_TEST_SUITE_P(Motores, CopiaPedido, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
