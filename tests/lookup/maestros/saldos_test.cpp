// The balance of an account: from the views without a point-of-sale server, from the server's
// views while its connection is open, from the local running balance while it is closed.
#include "lookup/maestros/Maestros.h"
#include "lookup/maestros/Saldos.h"

using namespace maestrostest;

namespace {

class Saldos : public Maestros {
 protected:
  // A voucher of `importe` with nothing applied: all of it open.
  static void Cpte(qxtest::BaseTemporal& b, const QString& tc, const QString& id, const QString& cuenta,
                   const QString& vendedor, const QString& importe) {
    b.Ejecutar("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, IDVENDEDOR, IMPORTE) VALUES ('" + tc + "', '" + id + "', '" +
               cuenta + "', '" + vendedor + "', " + importe + ")");
  }
  static double Saldo(const QString& cuenta, const QString& vendedor = QString()) {
    return ModGlobal::SaldoCuenta(cuenta, vendedor).ToDouble();
  }
};

TEST_P(Saldos, SinServidorDePuntoDeVenta) {
  QX_CON_BASE();
  Cfg("CuentaConsunmidorFinal", " CF ");
  Cpte(*base, "FC", "000100000001A", "C001", "   1", "600");
  Cpte(*base, "FC", "000100000002A", "C001", "   1", "400");
  Cpte(*base, "NC", "000100000001A", "C001", "   1", "300");
  Cpte(*base, "FC", "000100000003A", "C001", "   2", "50");
  Cpte(*base, "FC", "000100000004A", "CF", "   1", "999");
  EXPECT_DOUBLE_EQ(Saldo("C001", "1"), 700);
  EXPECT_DOUBLE_EQ(Saldo("C001", "   1"), 700);
  EXPECT_DOUBLE_EQ(Saldo("C001", "2"), 50);
  EXPECT_DOUBLE_EQ(Saldo("C001", "3"), 0);
  EXPECT_DOUBLE_EQ(Saldo("C001"), 750);
  EXPECT_DOUBLE_EQ(Saldo(" cf "), 0);
  EXPECT_DOUBLE_EQ(Saldo("C999"), 0);
  EXPECT_DOUBLE_EQ(Saldo("O'NEIL"), 0);
}

TEST_P(Saldos, ConServidorDePuntoDeVenta) {
  QX_CON_BASE();
  Cfg("CuentaConsunmidorFinal", "CF");
  Cpte(*base, "FC", "000100000001A", "C001", "   1", "100");
  Ejecutar("INSERT INTO MA_CUENTAS_SALDOS (CUENTA, IDVENDEDOR, SALDO) VALUES ('C001', '', 555)");
  Ejecutar("INSERT INTO MA_CUENTAS_SALDOS (CUENTA, IDVENDEDOR, SALDO) VALUES ('C001', '   1', 111)");
  Ejecutar("INSERT INTO MA_CUENTAS_SALDOS (CUENTA, IDVENDEDOR, SALDO) VALUES ('CF', '', 5)");
  Crear(otra);
  ASSERT_TRUE(otra);
  Cpte(*otra, "FC", "000200000001A", "C001", "   1", "2000");
  Cpte(*otra, "NC", "000200000001A", "C001", "   1", "500");

  session::EstadoModGlobal& e = ModGlobal::Estado();
  e.ServidorTPV = true;
  // Configured, not connected: the local running balance.
  EXPECT_DOUBLE_EQ(Saldo("C001"), 555);
  EXPECT_DOUBLE_EQ(Saldo("C001", "1"), 111);
  EXPECT_DOUBLE_EQ(Saldo("C001", "9"), 0);
  EXPECT_DOUBLE_EQ(Saldo("CF"), 0);
  // Connected: the server's views.
  otra->AbrirEn(e.ConexionTPV());
  ASSERT_TRUE(e.ConexionTPV().gOpenFlag);
  EXPECT_DOUBLE_EQ(Saldo("C001"), 1500);
  EXPECT_DOUBLE_EQ(Saldo("C001", "1"), 1500);
  EXPECT_DOUBLE_EQ(Saldo("CF"), 0);
  // Closed again.
  e.ConexionTPV().gCnn.Close();
  e.ConexionTPV().gOpenFlag = false;
  EXPECT_DOUBLE_EQ(Saldo("C001"), 555);
  // Without the server flag the open connection is not read.
  otra->AbrirEn(e.ConexionTPV());
  e.ServidorTPV = false;
  EXPECT_DOUBLE_EQ(Saldo("C001"), 100);
}

QX_MAESTROS(Saldos);

}  // namespace
