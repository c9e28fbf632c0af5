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
                                      QStringLiteral("10/06/2026"), QStringLiteral("CAJA EFECTIVO"), QStringLiteral("1210"),
                                      QStringLiteral("BILLETE 10000"), QStringLiteral("BILLETE 100"),
                                      QStringLiteral("EFECTIVO INFORMADO"), QStringLiteral("12600"),
                                      QStringLiteral("SALDO FINAL"), QStringLiteral("01 ACUMULADO VENTAS"),
                                      QStringLiteral("04 ACUM NC PROFORMA")}));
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
