// A withdrawal of dollars from the drawer, in the program as a user runs it on the demo company
// and both engines: box 1 takes a quarter dollar for a sale of 242 (257,50 at the day's rate of
// 1030, 15,50 of change in pesos), then the cashier records in "Movimientos de Caja" (Ctrl+P) a
// withdrawal of US$ 0,10 on the medium "US" (1.1.3.01 CAJA DOLARES). The window shows the
// medium's currency and rate; the movement is booked as a voucher in dollars is: in pesos at the
// rate (103), marked with the currency and the rate. The X and Z closes count US$ 0,15 in the
// drawer and 103 pesos of withdrawals.
#include "CierresPrograma.h"

namespace {

class MovimientoMonedaPrograma : public cajatest::CierresPrograma {};

TEST_P(MovimientoMonedaPrograma, AWithdrawalOfDollarsIsInDollarsAtTheDaysRate) {
  ASSERT_NO_FATAL_FAILURE(DelDia());
  ASSERT_NO_FATAL_FAILURE(VentaEnDolares("0,25"));

  ASSERT_NO_FATAL_FAILURE(Movimiento("0,10", nullptr, "US"));
  EXPECT_EQ(rotuloMedio, QStringLiteral("CAJA DOLARES - DOLARES COTIZ. 1030"));
  const QString egreso = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'EGR' AND IDCAJAS = '   1'");
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + egreso + " AND MONEDA = '   2' AND COTIZACION = 1030 AND IMPORTE = 103"), 2)
      << "both lines in pesos at the rate, marked with the currency and the rate";
  EXPECT_EQ(Texto("SELECT [DEBE-HABER]" + egreso + " AND CUENTA = '1.1.3.01'"), QStringLiteral("H"));

  ASSERT_NO_FATAL_FAILURE(Cierres());
  for (const QString& ticket : {ticketX, ticketZ})
    EXPECT_TRUE(ticket.contains(QStringLiteral("CAJA DOLARES 2 154,5 DOLARES 0,15 COTIZ. 1030"))) << ticket.toStdString();
  EXPECT_TRUE(ticketZ.contains(QStringLiteral("EGRESOS 103"))) << ticketZ.toStdString();
  EXPECT_DOUBLE_EQ(Cierre("TotalGastos", kDia), 103);
  EXPECT_DOUBLE_EQ(Cierre("TotalOtros", kDia), 154.5) << "the dollars left in the drawer, in pesos";
  EXPECT_DOUBLE_EQ(Cierre("TotalEfectivo", kDia), -15.5) << "the pesos' drawer gave only the change";
}

INSTANTIATE_TEST_SUITE_P(Motores, MovimientoMonedaPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
