// The close report "CZ80MM" printed by the program's report printer into a PDF file on the 80 mm
// ticket printer: its heading from the four formulas and its four sections, read back with
// pdftotext and rendered to PNG with pdftoppm.
#include <QDir>
#include <QFile>

#include "Caja.h"
#include "cash/CierreAperturaCaja.h"
#include "platform/util/Estado.h"
#include "printing/impresor_base.h"
#include "printing/reports/ServiciosImpresora.h"
#include "printing/widgets/MotorInformesQt.h"

namespace {

using qxtest::Motor;

class InformeCierre : public ::testing::TestWithParam<Motor> {};

TEST_P(InformeCierre, TheZCloseReportShowsItsFourSections) {
  qxtest::Puesto puesto;
  QStringList filas;
  int numero = 1;
  for (const cajatest::Linea& l :
       {cajatest::Linea{"FC", "1001", "D", 1210, 1, nullptr, "3341", "10/06/2026", "Ventas", 1210, 210},
        cajatest::Linea{"FC", "1.1.01", "D", 1210, 2, nullptr, "3341", "10/06/2026"}})
    filas << cajatest::Inserta(l, numero++);
  // A day of a big shop: one more sale, above a hundred million, paid in cash.
  filas << QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], IMPORTE, IDCAJAS, "
                          "LIVA_TIPO, LIVA_TOTAL, LIVA_IMPIVA, MONEDA, COTIZACION) VALUES ('1001', 'FC', '3341', '00000008', 'B', 1, "
                          "'10/06/2026', 'D', 123456789.91, '3341', 'Ventas', 123456789.91, 21426409.91, '   1', 1)")
        << QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], IMPORTE, IDCAJAS, "
                          "MONEDA, COTIZACION) VALUES ('1.1.01', 'FC', '3341', '00000008', 'B', 2, '10/06/2026', 'D', 123456789.91, "
                          "'3341', '   1', 1)");
  // Twenty-five cents of a dollar taken at 1030 with the dollar cash medium, in pesos as the
  // receipt stores it (its currency and rate on the line).
  filas << QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], IMPORTE, IDCAJAS, "
                          "MONEDA, COTIZACION) VALUES ('1.1.3.01', 'CBCT', '3341', '00000009', 'B', 2, '10/06/2026', 'D', 257.5, "
                          "'3341', '2', 1030)");
  CAJA_DEMO(base, GetParam(), filas);
  cajatest::SesionCaja();
  const QDir fuente(qxtest::CarpetaInformes());
  for (const QString& n : fuente.entryList({QStringLiteral("*.qxr"), QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files))
    ASSERT_TRUE(QFile::copy(fuente.filePath(n), QDir(puesto.CarpetaPrograma()).filePath(n))) << n.toStdString();
  util::ImpresorReportes& impresor = util::ImpresorReportes::Actual();
  impresor.FijaMotor(std::make_shared<printing::MotorInformesQt>());
  printing::RegistraServiciosImpresora();
  const QString pdf = QDir(puesto.CarpetaDatos()).filePath(QStringLiteral("cierre.pdf"));
  impresor.FijaImpresoras({{QStringLiteral("TICKET 80MM"), QStringLiteral("USB001"), pdf}});
  impresor.SetImpresoraNombre(QStringLiteral("TICKET 80MM"));

  QString caja;
  ASSERT_TRUE(CierreAperturaCaja::CierreZ(true, caja, QStringLiteral("10/06/2026"), false)) << puesto.operador.Mensajes().join(QStringLiteral("; ")).toStdString();
  ASSERT_TRUE(QFile::exists(pdf));
  QX_TEXTO_PDF(texto, pdf);
  EXPECT_TRUE(qxtest::EnOrden(texto, {QStringLiteral("EMPRESA DEMO S.A."), QStringLiteral("CIERRE Z"),
                                      QStringLiteral("CIERRE NRO: 3341"), QStringLiteral("3341 CAJA 3341"),
                                      QStringLiteral("10/06/2026"), QStringLiteral("CAJA EFECTIVO"), QStringLiteral("123457999,91"),
                                      QStringLiteral("BILLETE 10000"), QStringLiteral("BILLETE 100"),
                                      QStringLiteral("EFECTIVO INFORMADO"), QStringLiteral("12600"),
                                      QStringLiteral("SALDO FINAL"), QStringLiteral("01 ACUMULADO VENTAS"),
                                      QStringLiteral("04 ACUM NC PROFORMA")}));
  // Every amount whole on the roll: nothing cut, the day's sales and their VAT in full; the
  // dollar medium's row says its currency, the dollars and the rate under its balance in pesos.
  EXPECT_FALSE(texto.contains(QChar(0x2026))) << texto.toStdString();
  EXPECT_TRUE(qxtest::EnOrden(texto, {QStringLiteral("CAJA DOLARES"), QStringLiteral("257,5"),
                                      QStringLiteral("DOLARES 0,25 COTIZ. 1030"), QStringLiteral("01 ACUMULADO VENTAS"),
                                      QStringLiteral("123457999,91"), QStringLiteral("21426619,91")}))
      << texto.toStdString();
  // The page as a picture, for a look (kept beside the PDF).
  const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (!ppm.isEmpty()) {
    QProcess p;
    const QString salida = qEnvironmentVariable("QX_CIERRE_PNG", QDir(puesto.CarpetaDatos()).filePath(QStringLiteral("cierre")));
    p.start(ppm, {QStringLiteral("-r"), QStringLiteral("120"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, salida});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_TRUE(QFile::exists(salida + QStringLiteral(".png")));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, InformeCierre, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
