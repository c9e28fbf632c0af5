// The close rows of the cash boxes, their state, the day's box totals and the closing of a row,
// on the demo company, on both engines.
#include "Caja.h"
#include "cash/CierreAperturaCaja.h"

namespace {

using cajatest::Linea;
using cajatest::Monto;
using cajatest::Valor;
using qxtest::Motor;
namespace cac = CierreAperturaCaja;

class CierreCaja : public ::testing::TestWithParam<Motor> {};

TEST_P(CierreCaja, RowsAreNumberedOverTheWholeTableAndOpenedOnce) {
  qxtest::Puesto puesto;
  CAJA_DEMO(base, GetParam(), {});
  cajatest::SesionCaja();
  // The demo holds close row 3341 (box 3341, 10/06/2026): the next row takes 3342, whatever its box.
  long id = -1;
  ASSERT_TRUE(cac::VerificaApertura(QStringLiteral("1"), QStringLiteral("15/06/2026"), id));
  EXPECT_EQ(id, 3342);
  long otra = -1;
  ASSERT_TRUE(cac::VerificaApertura(QStringLiteral("   1"), QStringLiteral("15/06/2026"), otra));
  EXPECT_EQ(otra, 3342);
  ASSERT_TRUE(cac::VerificaApertura(QStringLiteral("3341"), QStringLiteral("15/06/2026"), otra));
  EXPECT_EQ(otra, 3343);
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_CIERRECAJA WHERE FechaOperativa = '15/06/2026'"), QStringLiteral("2"));
  EXPECT_EQ(Valor(*base, "SELECT Usuario FROM V_MV_CIERRECAJA WHERE IdCierre = 3342"), QStringLiteral("MOSTRADOR"));
  EXPECT_EQ(Valor(*base, "SELECT IdCaja FROM V_MV_CIERRECAJA WHERE IdCierre = 3342"), QStringLiteral("   1"));
  EXPECT_TRUE(Valor(*base, "SELECT FECHACIERRE FROM V_MV_CIERRECAJA WHERE IdCierre = 3342").isEmpty());
  EXPECT_EQ(cac::ObtieneIdCierre(QStringLiteral("1"), QStringLiteral("15/06/2026")), 3342);
  EXPECT_EQ(cac::ObtieneIdCierre(QStringLiteral("1"), QStringLiteral("16/06/2026")), 0);

  // An empty table starts at 1.
  base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CIERRECAJA"));
  ASSERT_TRUE(cac::VerificaApertura(QStringLiteral("2"), QStringLiteral("15/06/2026"), id));
  EXPECT_EQ(id, 1);
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(CierreCaja, TheStateOfABoxFollowsItsRowAndTheDay) {
  qxtest::Puesto puesto;
  CAJA_DEMO(base, GetParam(),
            (QStringList{"INSERT INTO V_MV_CIERRECAJA (IdCierre, FechaOperativa, IdCaja, CambioInicial, TotalEfectivoInformado) "
                         "VALUES (3350, '12/06/2026', '   1', 300, 1000)",
                         "INSERT INTO V_MV_CIERRECAJA (IdCierre, FechaOperativa, IdCaja, TotalEfectivoInformado) "
                         "VALUES (3351, '12/06/2026', '   2', 250)",
                         "INSERT INTO V_MV_COMANDACAB (FECHA, CERRADA) VALUES ('11/06/2026', 1)",
                         "INSERT INTO V_MV_COMANDACAB (FECHA, CERRADA) VALUES ('12/06/2026', 0)",
                         "INSERT INTO V_MV_COMANDACAB (FECHA) VALUES ('13/06/2026')"}));
  cajatest::SesionCaja();
  const struct {
    const char* caja;
    const char* fecha;
    const char* estado;
  } casos[] = {
      {"3341", "10/06/2026", "Cerrado"},  // its row is closed
      {"1", "10/06/2026", "Cerrado"},     // no row, the demo's day row is closed
      {"1", "11/06/2026", "Cerrado"},     // no row, the day is closed
      {"1", "12/06/2026", "Abierto"},     // an open row, CERRADA 0
      {"1", "13/06/2026", "Abierto"},     // CERRADA null
      {"1", "14/06/2026", "Abierto"},     // no row and no day row
      {"", "12/06/2026", "Abierto"},      // the first row of the date
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.caja) + " " + c.fecha);
    EXPECT_EQ(cac::EstadoCaja(QString::fromLatin1(c.caja), QString::fromLatin1(c.fecha)), QString::fromLatin1(c.estado));
  }
  // Opening change of the first row; declared cash of one box, or of every box of the date.
  EXPECT_EQ(cac::ObtieneCambioInicial(QStringLiteral("1"), QStringLiteral("12/06/2026")), vb::Currency::FromDouble(300));
  EXPECT_EQ(cac::ObtieneCambioInicial(QStringLiteral("2"), QStringLiteral("12/06/2026")), vb::Currency());
  EXPECT_EQ(cac::ObtieneEfectivoInformado(QStringLiteral("2"), QStringLiteral("12/06/2026")), vb::Currency::FromDouble(250));
  EXPECT_EQ(cac::ObtieneEfectivoInformado(QString(), QStringLiteral("12/06/2026")), vb::Currency::FromDouble(1250));
  EXPECT_EQ(cac::ObtieneEfectivoInformado(QStringLiteral("1"), QStringLiteral("14/06/2026")), vb::Currency());
}

// A day of box 3341: a cash sale of 1210, a cash receipt of 500 that gave 58 of change (its own
// cash row on the credit side), a credit note of 121 refunded in cash by its receipt, a proforma
// of 300 and its receipt, an income of 200 by another type, a withdrawal of 150 to the expense
// account, a card payment of 400, a cheque of 100, a transfer from another box and a line of
// another box.
QStringList DiaDeCaja() {
  const Linea lineas[] = {
      {"FC", "1001", "D", 1210, 1, nullptr, "3341", "15/06/2026", "Ventas", 1210, 210},
      {"FC", "1.1.01", "D", 1210, 2},
      {"NC", "1001", "H", 121, 1, nullptr, "3341", "15/06/2026", "Ventas", -121, -21},
      {"CBCT", "1.1.01", "D", 500, 1},
      {"CBCT", "1.1.01", "H", 58, 2},
      {"CBCT", "1001", "H", 442, 3},
      {"CBCT", "1001", "D", 121, 1},
      {"CBCT", "1.1.01", "H", 121, 2},
      {"FP", "1001", "D", 300, 1},
      {"CBFP", "1.1.01", "D", 300, 1},
      {"EGR", "1.1.01", "H", 150, 1},
      {"EGR", "5.3341", "D", 150, 2},
      {"ING", "1.1.01", "D", 200, 1},
      {"CBCT", "1.1.06", "D", 400, 1},
      {"CBCT", "1.1.03", "D", 100, 1},
      {"TRF", "1.1.01", "D", 700, 1, "TRANSF:000101"},
      {"FC", "1.1.01", "D", 999, 2, nullptr, "   1"},
  };
  QStringList filas;
  int numero = 1;
  for (const Linea& l : lineas) filas << cajatest::Inserta(l, numero++);
  return filas;
}

TEST_P(CierreCaja, TheTotalsOfABoxsDay) {
  qxtest::Puesto puesto;
  QStringList filas = DiaDeCaja();
  filas << "INSERT INTO V_MV_CIERRECAJA (IdCierre, FechaOperativa, IdCaja, CambioInicial, TotalEfectivoInformado) "
           "VALUES (3352, '15/06/2026', '3341', 1000, 2900)";
  CAJA_DEMO(base, GetParam(), filas);
  cajatest::SesionCaja();
  const cac::TotalesCaja t = cac::CalculaTotalesCaja(QStringLiteral("3341"), QStringLiteral("15/06/2026"));
  ASSERT_TRUE(t.completos);
  const struct {
    const char* nombre;
    vb::Currency valor;
    double esperado;
  } totales[] = {
      {"TotalVenta", t.TotalVenta, 1210 - 121},
      {"TotalProforma", t.TotalProforma, 300},
      // What the receipts took on payment means: the change and the refund paid out.
      {"TotalCob", t.TotalCob, 500 - 58 - 121 + 400 + 100},
      {"TotalCobP", t.TotalCobP, 300},
      {"TotalOtrosIngresos", t.TotalOtrosIngresos, 200},  // not the sale, receipts or transfer
      {"TotalGastos", t.TotalGastos, 150},
      {"TotalEfectivo", t.TotalEfectivo, 1210 + 500 - 58 - 121 + 300 - 150 + 200},
      {"TotalTarjetas", t.TotalTarjetas, 400},
      {"TotalOtros", t.TotalOtros, 100},
      {"TotalEfectivoInformado", t.TotalEfectivoInformado, 2900},
      {"CambioInicial", t.CambioInicial, 1000},
      {"CambioFinal", t.CambioFinal, 2900},
      // Declared minus expected: the opening change and the cash account's balance, which holds
      // the withdrawal once.
      {"DifCaja", t.DifCaja, 2900 - (1000 + 1881)},
  };
  for (const auto& c : totales) EXPECT_EQ(c.valor, vb::Currency::FromDouble(c.esperado)) << c.nombre;

  // A box without movements: every computed total 0.
  const cac::TotalesCaja vacia = cac::CalculaTotalesCaja(QStringLiteral("2"), QStringLiteral("15/06/2026"));
  EXPECT_TRUE(vacia.completos);
  EXPECT_EQ(vacia.TotalVenta + vacia.TotalEfectivo + vacia.TotalGastos + vacia.DifCaja, vb::Currency());
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(CierreCaja, ClosingARowStoresItsTotalsAndClosingAgainReplacesThem) {
  qxtest::Puesto puesto;
  QStringList filas = DiaDeCaja();
  filas << "INSERT INTO V_MV_CIERRECAJA (IdCierre, FechaOperativa, IdCaja, CambioInicial, TotalEfectivoInformado) "
           "VALUES (3352, '15/06/2026', '3341', 1000, 2900)";
  CAJA_DEMO(base, GetParam(), filas);
  cajatest::SesionCaja();
  long id = 0;
  ASSERT_TRUE(cac::CierraCaja(QStringLiteral("3341"), QStringLiteral("15/06/2026"), id));
  EXPECT_EQ(id, 3352);
  EXPECT_FALSE(Valor(*base, "SELECT FECHACIERRE FROM V_MV_CIERRECAJA WHERE IdCierre = 3352").isEmpty());
  EXPECT_EQ(Valor(*base, "SELECT USUARIO FROM V_MV_CIERRECAJA WHERE IdCierre = 3352"), cajatest::Principal().gUsuario);
  EXPECT_EQ(Monto(*base, "SELECT TotalEfectivo FROM V_MV_CIERRECAJA WHERE IdCierre = 3352"), 1881);
  EXPECT_EQ(Monto(*base, "SELECT DifCaja FROM V_MV_CIERRECAJA WHERE IdCierre = 3352"), 19);
  EXPECT_EQ(cac::EstadoCaja(QStringLiteral("3341"), QStringLiteral("15/06/2026")), cac::kCerrado);

  // A later line and a second closing: fresh totals.
  base->Ejecutar(cajatest::Inserta({"ING", "1.1.01", "D", 10, 1}, 99));
  ASSERT_TRUE(cac::CierraCaja(QStringLiteral("3341"), QStringLiteral("15/06/2026"), id));
  EXPECT_EQ(Monto(*base, "SELECT TotalEfectivo FROM V_MV_CIERRECAJA WHERE IdCierre = 3352"), 1891);
  EXPECT_EQ(Monto(*base, "SELECT TotalOtrosIngresos FROM V_MV_CIERRECAJA WHERE IdCierre = 3352"), 210);

  // A box without a row closes nothing.
  long sinFila = 7;
  EXPECT_FALSE(cac::CierraCaja(QStringLiteral("2"), QStringLiteral("15/06/2026"), sinFila));
  EXPECT_EQ(sinFila, 7);
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_CIERRECAJA WHERE FechaOperativa = '15/06/2026'"), QStringLiteral("1"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(CierreCaja, AFailedTotalLeavesTheRowOpenAndStoresNothing) {
  qxtest::Puesto puesto;
  QStringList filas = DiaDeCaja();
  filas << "INSERT INTO V_MV_CIERRECAJA (IdCierre, FechaOperativa, IdCaja) VALUES (3352, '15/06/2026', '3341')";
  CAJA_DEMO(base, GetParam(), filas);
  cajatest::SesionCaja();
  // The day's lines cannot be read: the operator leaves the read.
  cajatest::SinLecturaDelDia(*base);
  puesto.operador.SetResponderMsgBox([](const ui::OperadorGuionado::Caja&) { return ui::vbAbort; });
  long id = 0;
  EXPECT_FALSE(cac::CierraCaja(QStringLiteral("3341"), QStringLiteral("15/06/2026"), id));
  EXPECT_EQ(id, 0);
  EXPECT_FALSE(puesto.operador.Mostradas().empty());
  EXPECT_TRUE(Valor(*base, "SELECT FECHACIERRE FROM V_MV_CIERRECAJA WHERE IdCierre = 3352").isEmpty());
  EXPECT_TRUE(Valor(*base, "SELECT TotalVenta FROM V_MV_CIERRECAJA WHERE IdCierre = 3352").isEmpty());
  EXPECT_FALSE(cac::ActualizaTotalesCierre(QStringLiteral("3341"), QStringLiteral("15/06/2026")));
  EXPECT_TRUE(Valor(*base, "SELECT TotalVenta FROM V_MV_CIERRECAJA WHERE IdCierre = 3352").isEmpty());
  EXPECT_EQ(cac::EstadoCaja(QStringLiteral("3341"), QStringLiteral("15/06/2026")), cac::kAbierto);
}

INSTANTIATE_TEST_SUITE_P(Motores, CierreCaja, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
