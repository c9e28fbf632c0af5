// The X and Z close of the session's box: the print rows of its four sections, the report and its
// formulas, the Z close that closes the box's row, the blind close that closes the box and the
// day in one transaction; and, on PostgreSQL, two workstations opening rows at the same moment.
#include <QThread>

#include <thread>

#include "Caja.h"
#include "cash/CierreAperturaCaja.h"
#include "cash/ServiciosCaja.h"
#include "voucher/form/servicios/ServiciosValidacion.h"

namespace {

using cajatest::Linea;
using cajatest::Valor;
using qxtest::Motor;
namespace cac = CierreAperturaCaja;

// Runs each of its cases once per engine in qxtest::kMotores. A case seeds a fresh demo database
// with the day's postings, calls the close directly without a window, then reads three results:
// the print rows left in AUX_MV_CPTE, the jobs the fake printer recorded, and the box and day
// rows. The expected amounts all follow from the postings in Dia(), so a change there moves them
// in several cases.
class CierreZ : public ::testing::TestWithParam<Motor> {};

// Cash account 1.1.01 receives 1210 and pays out 150, which gives the 1060 expected as CAJA
// EFECTIVO with two movements; 1.1.06 gives the 400 by debit card. The FP line of 300 must stay
// out of both the payment means and the accumulated sales, which remain 1210.
QStringList Dia() {
  const Linea lineas[] = {
      {"FC", "1001", "D", 1210, 1, nullptr, "3341", "15/06/2026", "Ventas", 1210, 210},
      {"FC", "1.1.01", "D", 1210, 2},
      {"CBCT", "1.1.06", "D", 400, 1},
      {"EGR", "1.1.01", "H", 150, 1},
      {"EGR", "5.3341", "D", 150, 2},
      {"FP", "1001", "D", 300, 1},
  };
  QStringList filas;
  int numero = 1;
  for (const Linea& l : lineas) filas << cajatest::Inserta(l, numero++);
  return filas;
}

// One section's print rows as text, one row per line and the seven columns joined by bars, so an
// empty column still shows as a gap: "|CAJA EFECTIVO|1060||2||" has SECCION, COLUMNA4, COLUMNA6
// and COLUMNA7 blank. X and Z closes both write TC 'CZ', and the USUARIO key is the same in the
// blind cashier's cases. No rows give an empty text.
QString Filas(const qxtest::BaseTemporal& base, const QString& tipo) {
  QStringList f;
  ado::Recordset rs;
  rs.Open(QStringLiteral("SELECT SECCION, COLUMNA2, COLUMNA3, COLUMNA4, COLUMNA5, COLUMNA6, COLUMNA7 FROM AUX_MV_CPTE WHERE "
                         "USUARIO = 'CAJA01|MARIA' AND TC = 'CZ' AND TIPO = '") +
              tipo + QStringLiteral("' ORDER BY ID"),
          base.conexion());
  for (; !rs.Eof(); rs.MoveNext()) {
    QStringList c;
    // Trimmed, so that padding in a stored value does not enter the comparison.
    for (int i = 0; i < rs.Fields().Count(); ++i) c << util::TextoCampo(rs.Fields(i).Value()).trimmed();
    f << c.join(QLatin1Char('|'));
  }
  return f.join(QStringLiteral("\n"));
}

TEST_P(CierreZ, TheClosesListThePaymentMeansAndOnlyTheZCloseClosesTheBoxRow) {
  qxtest::Puesto puesto;
  QStringList filas = Dia();
  // A leftover row of the same user under another TC; the close has to clear it before it writes
  // its own rows.
  filas << "INSERT INTO AUX_MV_CPTE (USUARIO, TC, IDCOMPROBANTE, IDCOMPLEMENTO, TIPO) VALUES ('CAJA01|MARIA', 'FC', 'X', 0, 'IN')";
  CAJA_DEMO(base, GetParam(), filas);
  cajatest::SesionCaja();
  cajatest::ImpresorInstalado impresora;
  // X must run before Z: the X pass opens row 3342 and the Z pass has to reuse it, which is why
  // both headings carry the same number.
  for (const bool z : {false, true}) {
    SCOPED_TRACE(z ? "Z" : "X");
    QString caja = QStringLiteral("   9");  // the session's box is used and handed back
    ASSERT_TRUE(cac::CierreZ(z, caja, QStringLiteral("15/06/2026"), z));
    EXPECT_EQ(caja, QStringLiteral("3341"));
    EXPECT_EQ(Filas(*base, QStringLiteral("MP")).toStdString(),
              "|CAJA EFECTIVO|1060||2||\n|TARJETA DE DEBITO|400||1||");
    EXPECT_EQ(Filas(*base, QStringLiteral("XN")), QString());
    EXPECT_EQ(Filas(*base, QStringLiteral("XO")).count(QStringLiteral("RESUMEN FINAL")), 6);
    EXPECT_EQ(Filas(*base, QStringLiteral("VT")).split(QLatin1Char('\n')).size(), 4);
    EXPECT_TRUE(Filas(*base, QStringLiteral("VT")).startsWith(QStringLiteral("|01 ACUMULADO VENTAS|1210|210|1||")));
    EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM AUX_MV_CPTE WHERE TC = 'FC'"), QStringLiteral("0"));
    // The printer keeps the jobs of both passes, so the second pass sees two and looks at the
    // last.
    ASSERT_EQ(impresora.impresor->impresiones.size(), z ? 2u : 1u);
    const auto& i = impresora.impresor->impresiones.back();
    EXPECT_EQ(i.reporte, z ? QStringLiteral("CZ80MM") : QStringLiteral("CX80MM"));
    EXPECT_EQ(i.pantalla, z);
    EXPECT_EQ(i.seleccion, QStringLiteral("{AUX_MV_CPTE.TC} = 'CZ' AND {AUX_MV_CPTE.USUARIO}='CAJA01|MARIA'"));
    EXPECT_EQ(i.asignaciones, (QStringList{QStringLiteral("FECHA = '15/06/2026'"), QStringLiteral("CAJA = '3341 CAJA 3341'"),
                                           QStringLiteral("NOMBREEMPRESA= 'EMPRESA DEMO S.A.'"),
                                           QStringLiteral("ENCABEZADO = 'CIERRE NRO: 3342'")}));
    // The X close opened the row and closed nothing; the Z close closed the box's row with its
    // totals (shown in the final summary), the day row stays open.
    EXPECT_EQ(Valor(*base, "SELECT FECHACIERRE FROM V_MV_CIERRECAJA WHERE IdCierre = 3342").isEmpty(), !z);
    EXPECT_EQ(cac::EstadoCaja(QStringLiteral("3341"), QStringLiteral("15/06/2026")), z ? cac::kCerrado : cac::kAbierto);
    EXPECT_EQ(Filas(*base, QStringLiteral("XO")).contains(QStringLiteral("RESUMEN FINAL|EGRESOS||||150")), z);
  }
  // The cash total stored is net of expenses, the same 1060 that the payment means printed.
  EXPECT_EQ(cajatest::Monto(*base, "SELECT TotalEfectivo FROM V_MV_CIERRECAJA WHERE IdCierre = 3342"), 1210 - 150);
  EXPECT_TRUE(Valor(*base, "SELECT CERRADA FROM V_MV_COMANDACAB WHERE FECHA = '15/06/2026'").isEmpty());
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(CierreZ, TheBlindCashiersCloseClosesTheBoxAndTheDay) {
  qxtest::Puesto puesto;
  QStringList filas = Dia();
  // The day's row, whose CERRADA and USUARIO the blind close fills in.
  filas << "INSERT INTO V_MV_COMANDACAB (FECHA) VALUES ('15/06/2026')";
  CAJA_DEMO(base, GetParam(), filas);
  cajatest::CajeraCiega(*base);
  cajatest::ImpresorInstalado impresora;
  QString caja;
  ASSERT_TRUE(cac::CierreZ(true, caja, QStringLiteral("15/06/2026"), false));
  // The blind cashier's print withholds the payment means, yet the full totals are still stored in
  // the box's row, as the next checks show.
  EXPECT_EQ(Filas(*base, QStringLiteral("MP")), QStringLiteral("|No autorizado|0||0||"));
  EXPECT_FALSE(Valor(*base, "SELECT FECHACIERRE FROM V_MV_CIERRECAJA WHERE IdCierre = 3342").isEmpty());
  EXPECT_EQ(cajatest::Monto(*base, "SELECT TotalEfectivo FROM V_MV_CIERRECAJA WHERE IdCierre = 3342"), 1210 - 150);
  EXPECT_EQ(cajatest::Monto(*base, "SELECT TotalGastos FROM V_MV_CIERRECAJA WHERE IdCierre = 3342"), 150);
  EXPECT_EQ(Valor(*base, "SELECT CERRADA FROM V_MV_COMANDACAB WHERE FECHA = '15/06/2026'"), QStringLiteral("1"));
  EXPECT_EQ(Valor(*base, "SELECT USUARIO FROM V_MV_COMANDACAB WHERE FECHA = '15/06/2026'"), QStringLiteral("CAJERA3341"));
  EXPECT_TRUE(Filas(*base, QStringLiteral("XO")).contains(QStringLiteral("RESUMEN FINAL|EGRESOS||||150")));
  // Box 1 was never closed itself; it reads as closed because the whole day is.
  EXPECT_EQ(cac::EstadoCaja(QStringLiteral("1"), QStringLiteral("15/06/2026")), cac::kCerrado);
  EXPECT_EQ(impresora.impresor->impresiones.size(), 1u);
  // The header's date check of an invoice, as the program registers it, refuses that day.
  cash::RegistraServiciosCaja();
  EXPECT_EQ(voucher::ServiciosValidacion::Actual().EstadoCaja(QStringLiteral("3341"), QStringLiteral("15/06/2026")), cac::kCerrado);
  // The refusal goes by date: the same box is still open on the following day.
  EXPECT_EQ(voucher::ServiciosValidacion::Actual().EstadoCaja(QStringLiteral("3341"), QStringLiteral("16/06/2026")), cac::kAbierto);

  // The demo's closed day: its count lines in the cash-count section.
  QString otra;
  ASSERT_TRUE(cac::CierreZ(false, otra, QStringLiteral("10/06/2026"), false));
  // Each line ends with quantity and amount: 6 notes of 100 make 600.
  EXPECT_EQ(Filas(*base, QStringLiteral("XN")).toStdString(),
            "1.1.01|BILLETE 10000||||1|10000\n1.1.01|BILLETE 1000||||2|2000\n1.1.01|BILLETE 100||||6|600");
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(CierreZ, AFailedTotalInABlindCloseStoresNothingAndPrintsNothing) {
  qxtest::Puesto puesto;
  QStringList filas = Dia();
  filas << "INSERT INTO V_MV_COMANDACAB (FECHA) VALUES ('15/06/2026')";
  CAJA_DEMO(base, GetParam(), filas);
  cajatest::CajeraCiega(*base);
  cajatest::ImpresorInstalado impresora;
  // From here the day's movements cannot be read, so the close fails while working out its totals.
  cajatest::SinLecturaDelDia(*base);
  puesto.operador.SetResponderMsgBox([](const ui::OperadorGuionado::Caja&) { return ui::vbAbort; });
  QString caja;
  EXPECT_FALSE(cac::CierreZ(true, caja, QStringLiteral("15/06/2026"), false));
  // Zero rows means that not even the opening of the box's row survives the failure.
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_CIERRECAJA WHERE FechaOperativa = '15/06/2026'"), QStringLiteral("0"));
  EXPECT_TRUE(Valor(*base, "SELECT CERRADA FROM V_MV_COMANDACAB WHERE FECHA = '15/06/2026'").isEmpty());
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM AUX_MV_CPTE WHERE TC = 'CZ'"), QStringLiteral("0"));
  EXPECT_TRUE(impresora.impresor->impresiones.empty());
  // Asked for a box other than the cashier's, this shows that the day itself stayed open.
  EXPECT_EQ(cac::EstadoCaja(QStringLiteral("1"), QStringLiteral("15/06/2026")), cac::kAbierto);
}

INSTANTIATE_TEST_SUITE_P(Motores, CierreZ, qxtest::kMotores, qxtest::NombreMotorParam);

// Another workstation holds an uncommitted row that takes the next number; it commits while this
// one's insert waits on the key. A different box gets the number after; the same box gets that
// row.
TEST(CierreConcurrente, TwoWorkstationsOpeningAtOnceGetOneRowPerBoxAndDistinctNumbers) {
  for (const bool mismaCaja : {false, true}) {
    SCOPED_TRACE(mismaCaja ? "misma caja" : "otra caja");
    qxtest::Puesto puesto;
    CAJA_DEMO(base, Motor::PostgreSQL, {});
    cajatest::SesionCaja();
    // The fixture's own connection plays the other workstation. Once the thread starts, only the
    // thread may use it until the join.
    ado::Connection& otra = base->conexion();
    otra.BeginTrans();
    otra.Execute(QStringLiteral("INSERT INTO V_MV_CIERRECAJA (IdCierre, FechaOperativa, IdCaja) VALUES (3342, '15/06/2026', '") +
                 (mismaCaja ? QStringLiteral("3341") : QStringLiteral("   7")) + QStringLiteral("')"));
    // The commit needs its own thread because VerificaApertura blocks this one until the other
    // transaction ends. The pause gives the insert time to reach the key and wait there.
    std::thread confirma([&] {
      QThread::msleep(500);
      otra.CommitTrans();
    });
    long id = 0;
    const bool ok = cac::VerificaApertura(QStringLiteral("3341"), QStringLiteral("15/06/2026"), id);
    // Joined before any assertion: an ASSERT that returned with the thread still joinable would
    // terminate the whole test program.
    confirma.join();
    ASSERT_TRUE(ok);
    // With box 7 holding 3342, box 3341 moves on to 3343 and the day has two rows; when the other
    // row is already for box 3341, its 3342 is returned and no second row appears.
    EXPECT_EQ(id, mismaCaja ? 3342 : 3343);
    EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_CIERRECAJA WHERE FechaOperativa = '15/06/2026'"),
              mismaCaja ? QStringLiteral("1") : QStringLiteral("2"));
    EXPECT_TRUE(puesto.operador.Mostradas().empty());
  }
}

}  // namespace
