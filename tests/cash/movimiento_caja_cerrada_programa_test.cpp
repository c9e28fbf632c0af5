// A cash movement of a box whose day is closed, in the program as a user runs it on the demo
// company and both engines: box 1 takes a cash sale of 242, prints its X and Z closes, the program
// is started again on the same operating date and the cashier records a withdrawal of 100 in
// "Movimientos de Caja" (Ctrl+P). It is refused as a sale is, naming the box and the day, and
// the closed day's journal keeps what its Z row and ticket counted. Box 3341, open that day,
// records the same withdrawal.
#include "CierresPrograma.h"

namespace {

class MovimientoCajaCerradaPrograma : public cajatest::CierresPrograma {
 protected:
  // The journal lines of the withdrawals (type EGR) at box `caja`.
  long Egresos(const char* caja) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'EGR' AND IDCAJAS = '%1'")
                      .arg(QString::fromLatin1(caja).rightJustified(4)));
  }
};

TEST_P(MovimientoCajaCerradaPrograma, AMovementOfAClosedBoxDayIsRefusedNamingTheBoxAndTheDay) {
  ASSERT_NO_FATAL_FAILURE(DelDia());
  ASSERT_NO_FATAL_FAILURE(Venta({{"EF", "242"}}));
  ASSERT_NO_FATAL_FAILURE(Cierres());
  ASSERT_DOUBLE_EQ(Cierre("TotalEfectivo", kDia), 242);
  const QString zAntes = ticketZ;
  const QString diario = QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE FECHA = '15/06/2026'");
  const long lineas = Cuenta(diario);

  ASSERT_NO_FATAL_FAILURE(Reinicia());
  ASSERT_NO_FATAL_FAILURE(DelDia());
  const QStringList avisos = MovimientoTecleado("100");
  EXPECT_EQ(fechaMovimiento, kDia);
  EXPECT_TRUE(avisos.contains(QStringLiteral("La caja 1 se encuentra cerrada para la fecha 15/06/2026")))
      << avisos.join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(Egresos("1"), 0);
  EXPECT_EQ(Cuenta(diario), lineas);
  // The closed day counts again what its Z counted.
  EXPECT_DOUBLE_EQ(Cierre("TotalGastos", kDia), 0);
  EXPECT_DOUBLE_EQ(Cierre("TotalEfectivo", kDia), 242);

  // Box 3341's day is open: its drawer gives the 100.
  ASSERT_NO_FATAL_FAILURE(CambiaACaja("3341"));
  ASSERT_NO_FATAL_FAILURE(Movimiento("100"));
  EXPECT_EQ(Egresos("3341"), 2);
  EXPECT_EQ(Egresos("1"), 0);
  ASSERT_NO_FATAL_FAILURE(Cierres());
  EXPECT_DOUBLE_EQ(Cierre("TotalGastos", kDia, "3341"), 100);
  EXPECT_TRUE(ticketZ.contains(QStringLiteral("EGRESOS 100"))) << ticketZ.toStdString();
  EXPECT_DOUBLE_EQ(Cierre("TotalEfectivo", kDia), 242);
  EXPECT_TRUE(zAntes.contains(QStringLiteral("EGRESOS 0"))) << zAntes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, MovimientoCajaCerradaPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
