// The instalment entries of a saved credit application, through the program's own routine in its
// slot: one "SC" entry of two journal lines per instalment, the amounts adding up to the
// voucher's, each instalment with its own number, a number taken meanwhile passed over, and a
// refusal named to the operator.
#include <gtest/gtest.h>

#include "app/lib/ServiciosAdicionales.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "voucher/engine/Ast.h"
#include "voucher/payment/ModSolicitudCredito.h"

namespace {

using motortest::Claves;
using asttest::Valor;
using qxtest::Motor;

// Has to match the header row written by Filas, where the same key appears as branch 0009, number
// 00000211 and letter A.
const QString kId = QStringLiteral("000900000211A");

// The sale as the save stores it: its header with the customer, amount and due date; the "SC"
// book offering number 7; the year's period.
QStringList Filas(const char* importe = "100") {
  // X_ULTIMO_NRO holds the next number to hand out, not the last one used: with 7 here the first
  // instalment becomes 00000007. The amount goes into the SQL without quotes, so it must be a
  // plain number with a decimal point.
  return {QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, X_SUC_DEFAULT, X_NRO_DESDE, "
                         "X_NRO_HASTA, X_ULTIMO_NRO) VALUES ('SC', 1, 'SOLICITUD DE CREDITO', 'Contable', 'X', '0001', 1, "
                         "99999999, 7)"),
          QStringLiteral("INSERT INTO MV_EJERCICIOS (PERIODO, [FECHA DESDE], [FECHA HASTA]) VALUES (2024, '01/01/2024', "
                         "'31/12/2024')"),
          QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, IMPORTE, FECHAESTFIN, "
                         "SUCURSAL, NUMERO, LETRA, ANULADA) VALUES ('FC', '000900000211A', 0, '10/03/2024', '3212', "
                         "'PEREZ MARIA LAURA', %1, '10/03/2024', '0009', '00000211', 'A', 0)")
              .arg(QString::fromLatin1(importe))};
}

// The account of the credit line; the debit line takes the customer's account from the voucher.
const Claves kClaves{{QStringLiteral("CtaSolicitudCredito"), QStringLiteral("1.1.3211")}};

// The fixture holds nothing: each case builds its own database, so entries and counters never
// carry over.
class SolicitudCredito : public ::testing::TestWithParam<Motor> {};

// The due dates move by 30 days, not by a calendar month: 10/03 gives 09/04, then 09/05, then
// 08/06.
TEST_P(SolicitudCredito, ThreeInstalmentsOfOneHundredAddUpEachDatedThirtyDaysOnWithItsOwnNumber) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), kClaves, Filas());
  app::SolicitudCredito programa;
  EXPECT_TRUE(programa.GeneraCuotasSolicitud(3, kId, QStringLiteral("FC")));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
  // The number of instalments is also written to the voucher's header.
  EXPECT_EQ(Valor(*base, "SELECT ADICIONALDMD FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000900000211A'"), QStringLiteral("3"));
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'SC'"), QStringLiteral("6"));
  // The last instalment takes the rounding remainder: 33.3333 + 33.3333 + 33.3334.
  const struct {
    const char* cuota;
    const char* fecha;
    const char* numero;
    const char* importe;
  } cuotas[] = {{"1", "09/04/2024", "00000007", "33.3333"},
                {"2", "09/05/2024", "00000008", "33.3333"},
                {"3", "08/06/2024", "00000009", "33.3334"}};
  for (const auto& c : cuotas) {
    SCOPED_TRACE(c.cuota);
    // The text stops after the comparison sign, so each query below adds 'D' or 'H' and any
    // further conditions of its own.
    const QString linea = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'SC' AND DETALLE = 'Cuota Nro %1' AND [DEBE-HABER] = ")
                              .arg(QString::fromLatin1(c.cuota));
    EXPECT_EQ(Valor(*base, "SELECT NUMERO" + linea + "'D'"), QString::fromLatin1(c.numero));
    EXPECT_EQ(Valor(*base, "SELECT NUMERO" + linea + "'H'"), QString::fromLatin1(c.numero));
    // The debit line carries the customer's account, the due date and the link back to the
    // voucher.
    EXPECT_EQ(Valor(*base, "SELECT COUNT(*)" + linea + "'D' AND FECHA = '" + c.fecha + "' AND VENCIMIENTO = '" + c.fecha +
                               "' AND SECUENCIA = 1 AND CUENTA = '3212' AND TC_ORIGEN = 'FC' AND CPTE_ORIGEN = '000900000211A'"),
              QStringLiteral("1"));
    // The credit line takes the configured account and has no link to the voucher.
    EXPECT_EQ(Valor(*base, "SELECT COUNT(*)" + linea + "'H' AND FECHA = '" + c.fecha +
                               "' AND SECUENCIA = 2 AND CUENTA = '1.1.3211' AND TC_ORIGEN IS NULL AND CPTE_ORIGEN IS NULL"),
              QStringLiteral("1"));
    // Compared as amounts and not as text, so the way an engine writes its decimals does not
    // matter.
    EXPECT_EQ(util::TextoAImporte(Valor(*base, "SELECT IMPORTE" + linea + "'D'")),
              vb::Currency::FromInvariantText(QString::fromLatin1(c.importe)));
    // The branch comes from the SC book's default, 0001, and not from the voucher's 0009.
    EXPECT_EQ(Valor(*base, "SELECT SUCURSAL" + linea + "'H'"), QStringLiteral("0001"));
  }
  EXPECT_EQ(util::TextoAImporte(Valor(*base, "SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE TC = 'SC' AND [DEBE-HABER] = 'D'")),
            vb::Currency(100));
  // Both lines of an instalment are one entry.
  EXPECT_EQ(Valor(*base, "SELECT COUNT(DISTINCT [NUMERO ASIENTO]) FROM MV_ASIENTOS WHERE TC = 'SC' AND DETALLE = 'Cuota Nro 2'"),
            QStringLiteral("1"));
  // The book moved past the three numbers, each with its control row.
  EXPECT_EQ(Valor(*base, "SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'SC'"), QStringLiteral("10"));
  // Three numbers from 7 on leave the book at 10, and each one is also reserved in the control
  // table, where the collision cases plant their rows.
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_CTROL_CPTE WHERE TC = 'SC' AND SUCURSAL = '0001' AND LETRA = 'X'"),
            QStringLiteral("3"));
}

// Zero instalments is a success and not an error: the header gets the 0 and the journal stays
// empty.
TEST_P(SolicitudCredito, NoInstalmentsRecordsTheCountAndWritesNoEntry) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), kClaves, Filas());
  app::SolicitudCredito programa;
  EXPECT_TRUE(programa.GeneraCuotasSolicitud(0, kId, QStringLiteral("FC")));
  EXPECT_EQ(Valor(*base, "SELECT ADICIONALDMD FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000900000211A'"), QStringLiteral("0"));
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM MV_ASIENTOS"), QStringLiteral("0"));
}

// The first instalment takes 7, the second finds 8 in the control table and goes on to 9. Number 8
// gets no entry, and the two halves still add up to 250.
TEST_P(SolicitudCredito, ANumberAnotherWorkstationTookIsPassedOverWithoutAMessage) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), kClaves, Filas("250"));
  // Another workstation stored number 8 before this one's book counter moved.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('SC', '0001', '00000008', 'X')"));
  app::SolicitudCredito programa;
  EXPECT_TRUE(programa.GeneraCuotasSolicitud(2, kId, QStringLiteral("FC")));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
  EXPECT_EQ(Valor(*base, "SELECT NUMERO FROM MV_ASIENTOS WHERE DETALLE = 'Cuota Nro 1' AND SECUENCIA = 1"), QStringLiteral("00000007"));
  EXPECT_EQ(Valor(*base, "SELECT NUMERO FROM MV_ASIENTOS WHERE DETALLE = 'Cuota Nro 2' AND SECUENCIA = 1"), QStringLiteral("00000009"));
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM MV_ASIENTOS WHERE NUMERO = '00000008'"), QStringLiteral("0"));
  EXPECT_EQ(util::TextoAImporte(Valor(*base, "SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE [DEBE-HABER] = 'H'")), vb::Currency(250));
}

// An instalment makes five tries, here 7, 8, 9, 10 and 11, all taken. The failure of the first
// does not stop the second, which starts at 7 again and fails in the same way.
TEST_P(SolicitudCredito, AnInstalmentWhoseNumbersKeepCollidingIsNamedAndTheNextIsStillTried) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), kClaves, Filas());
  // Numbers 7 to 11 are taken while the book still offers 7: each instalment gives up after its
  // tries, and each is named.
  for (int n = 7; n <= 11; ++n)
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('SC', '0001', '%1', 'X')")
                       .arg(n, 8, 10, QLatin1Char('0')));
  // One answer per instalment, in order, each tied to the text that names its number; a box with
  // other text would throw.
  for (const char* cuota : {"1", "2"})
    puesto.operador.ResponderMsgBox(
        ui::vbOK, QStringLiteral("No se pudo grabar la cuota Nro %1 de la solicitud de credito FC 000900000211A").arg(QString::fromLatin1(cuota)));
  app::SolicitudCredito programa;
  try {
    // The result is false when instalments could not be stored, although the run went through all
    // of them.
    EXPECT_FALSE(programa.GeneraCuotasSolicitud(2, kId, QStringLiteral("FC")));
  } catch (const ui::OperadorGuionado::Inesperado& e) {
    FAIL() << e.mensaje.toStdString();
  }
  ASSERT_EQ(puesto.operador.Mostradas().size(), 2u);
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Usuario"));
  EXPECT_EQ(puesto.operador.Ultima().icono, ui::vbCritical);
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM MV_ASIENTOS"), QStringLiteral("0"));
  // The failed tries leave the book's counter where it was, so the next run begins at 7 again.
  EXPECT_EQ(Valor(*base, "SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'SC'"), QStringLiteral("7"));
  // With one number fewer taken the fifth try succeeds.
  base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CTROL_CPTE WHERE NUMERO = '00000011'"));
  // Numbers 7 to 10 are still taken, so the first four tries collide and the fifth gets the freed
  // 11. No answer is scripted, so no box may appear.
  EXPECT_TRUE(programa.GeneraCuotasSolicitud(1, kId, QStringLiteral("FC")));
  EXPECT_EQ(Valor(*base, "SELECT NUMERO FROM MV_ASIENTOS WHERE DETALLE = 'Cuota Nro 1' AND SECUENCIA = 1"), QStringLiteral("00000011"));
}

// Number 219 has no header row. The routine returns false, writes no entry and records the
// voucher's type and key in AUX_ERR.
TEST_P(SolicitudCredito, AVoucherThatIsNotStoredIsKeptInTheErrorTableUnderItsKey) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), kClaves, Filas());
  app::SolicitudCredito programa;
  EXPECT_FALSE(programa.GeneraCuotasSolicitud(3, QStringLiteral("000900000219A"), QStringLiteral("FC")));
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM MV_ASIENTOS"), QStringLiteral("0"));
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM AUX_ERR WHERE [sql] = 'FC 000900000219A'"), QStringLiteral("1"));
}

// Every instalment but the last is the amount divided by the count, rounded to four decimals, and
// the last takes what remains: 200 in 3 gives 66.6667 twice and 200 - 133.3334 = 66.6666. Exact
// halves go to the even digit: 0.0002 / 4 = 0.00005 becomes 0, while 0.0006 / 4 = 0.00015 becomes
// 0.0002, which leaves 0 for the last.
TEST(ImportesCuotas, TheInstalmentsAlwaysAddUpToTheAmount) {
  const struct {
    const char* importe;
    int cuotas;
    const char* cuota;
    const char* ultima;
  } casos[] = {{"100", 3, "33.3333", "33.3334"}, {"200", 3, "66.6667", "66.6666"}, {"0.0002", 4, "0", "0.0002"},
               {"10", 4, "2.5", "2.5"},          {"0.0006", 4, "0.0002", "0"},      {"-100", 3, "-33.3333", "-33.3334"}};
  for (const auto& c : casos) {
    const vb::Currency total = vb::Currency::FromInvariantText(QString::fromLatin1(c.importe));
    const QList<vb::Currency> r = ModSolicitudCredito::ImportesCuotas(total, c.cuotas);
    // Fatal because first() and last() need a list that is not empty.
    ASSERT_EQ(r.size(), c.cuotas) << c.importe;
    EXPECT_EQ(r.first(), vb::Currency::FromInvariantText(QString::fromLatin1(c.cuota))) << c.importe;
    EXPECT_EQ(r.last(), vb::Currency::FromInvariantText(QString::fromLatin1(c.ultima))) << c.importe;
    vb::Currency suma;
    for (const vb::Currency& x : r) suma += x;
    EXPECT_EQ(suma, total) << c.importe;
  }
  // A count of zero gives an empty list instead of a division by zero.
  EXPECT_TRUE(ModSolicitudCredito::ImportesCuotas(vb::Currency(100), 0).isEmpty());
}

// Runs the database cases once for each engine in the list; the ImportesCuotas case needs no
// database and runs once.
INSTANTIATE_TEST_SUITE_P(Motores, SolicitudCredito, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
