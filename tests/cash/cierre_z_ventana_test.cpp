// The Z close window as a real dialog offscreen, driven by keys: a Z close that fails is told,
// gives the buttons back and starts nothing; a good one hands the follow-up programs (stub
// scripts in the program folder that record their arguments and standard input) their texts on
// standard input, never on the command line, and ends the program.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include "Caja.h"
#include "cash/CierreAperturaCaja.h"
#include "cash/widgets/frmCierreZVentas.h"
#include "platform/ui/Hooks.h"
#include "session/FechaServidor.h"
#include "cash/ServiciosCaja.h"
#include "voucher/form/servicios/ServiciosMenus.h"
#include "voucher/form/servicios/ServiciosValidacion.h"

namespace {

using cajatest::Valor;
using qxtest::Motor;

// A program of the folder that writes its arguments and its standard input beside itself.
void Stub(const QString& carpeta, const QString& nombre) {
  const QString ruta = QDir(carpeta).filePath(nombre);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\nd=$(dirname \"$0\")\nn=$(basename \"$0\")\necho \"$@\" >> \"$d/$n.args\"\ncat >> \"$d/$n.stdin\"\n"
          "echo >> \"$d/$n.stdin\"\nexit 3\n");
  f.close();
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
// The file's text once it holds `lineas` lines (the programs not waited for write it later).
QString Lee(const QString& ruta, int lineas = 1) {
  QElapsedTimer t;
  t.start();
  QString texto;
  while (t.elapsed() < 10000) {
    QFile f(ruta);
    if (f.open(QIODevice::ReadOnly)) texto = QString::fromUtf8(f.readAll());
    if (texto.count(QLatin1Char('\n')) >= lineas) break;
    QThread::msleep(50);
  }
  return texto;
}

class CierreZVentana : public ::testing::TestWithParam<Motor> {};

// The window of box 3341 on 15/06/2026, loaded, shown and active.
void Muestra(cash::frmCierreZVentas& w) {
  w.FhOperativa = QStringLiteral("15/06/2026");
  w.IdCaja = QStringLiteral("3341");
  w.Form_Load();
  w.show();
  QApplication::setActiveWindow(&w);
}
// A button pressed with the space bar.
void Presiona(QPushButton* b) {
  b->setFocus();
  cajatest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
}

TEST_P(CierreZVentana, AFailedZCloseIsToldAndStartsNothing) {
  qxtest::Puesto puesto(cajatest::OpcionesVentanas());
  CAJA_DEMO(base, GetParam(), {"INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', "
                               "'CONVIERTE_AUTO_FPFC_CIERRE', 'SI', '', 0)"});
  cajatest::CajeraCiega(*base);
  cajatest::ImpresorInstalado impresora;
  Stub(puesto.CarpetaPrograma(), voucher::kProgramaInformesDiferidos);
  cajatest::SinLecturaDelDia(*base);
  puesto.operador.SetResponderMsgBox([](const ui::OperadorGuionado::Caja& c) {
    return c.prompt.startsWith(QLatin1String("No se pudo realizar")) ? ui::vbOK : ui::vbAbort;
  });
  cash::frmCierreZVentas w;
  w.FhOperativa = QStringLiteral("15/6/2026");
  w.IdCaja = QStringLiteral("3341");
  w.Form_Load();
  EXPECT_EQ(w.txtfields[0]->text(), QStringLiteral("15/06/2026"));
  EXPECT_TRUE(w.cmbCajas->currentText().startsWith(QStringLiteral("3341 - CAJA 3341")));
  w.show();
  QApplication::setActiveWindow(&w);
  w.CmdImprimir->setFocus();
  cajatest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
  EXPECT_TRUE(puesto.operador.Mensajes().contains(
      QStringLiteral("No se pudo realizar el cierre Z. Revise el aviso anterior y vuelva a intentarlo.")));
  EXPECT_TRUE(w.CmdImprimir->isEnabled());
  EXPECT_TRUE(w.cmdCierreX->isEnabled());
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(puesto.terminacion.Veces(), 0);
  EXPECT_FALSE(QFile::exists(QDir(puesto.CarpetaPrograma()).filePath(voucher::kProgramaInformesDiferidos + QStringLiteral(".args"))));
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_CIERRECAJA WHERE FechaOperativa = '15/06/2026'"), QStringLiteral("0"));
}

TEST_P(CierreZVentana, AGoodZCloseHandsTheFollowUpProgramsTheirTextsOnStandardInput) {
  qxtest::Puesto puesto(cajatest::OpcionesVentanas());
  // SQLite: a second file is the central database of the point of sale.
  QTemporaryDir central;
  const QString archivoCentral = central.filePath(QStringLiteral("central.sqlite"));
  if (GetParam() == Motor::SQLite) {
    ado::Connection c;
    c.Open(QStringLiteral("PROVIDER=SQLITE;Database =%1;Create=Yes;").arg(archivoCentral));
    c.Execute(QStringLiteral("CREATE TABLE V_TA_TPV (CODIGO VARCHAR(4))"));
    c.Close();
  }
  QStringList filas{"INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', "
                    "'CONVIERTE_AUTO_FPFC_CIERRE', 'si', '', 0)",
                    "INSERT INTO V_MV_COMANDACAB (FECHA) VALUES ('15/06/2026')"};
  if (GetParam() == Motor::SQLite) {
    for (const auto& [clave, valor] : std::vector<std::pair<QString, QString>>{{"TPV_CODIGO", "3341"},
                                                                                 {"TPV_SERVER", "central"},
                                                                                 {"TPV_DBNAME", archivoCentral},
                                                                                 {"TPV_USUARIO", "tpv"},
                                                                                 {"TPV_PASSWORD", "Clave-Central-9"}})
      filas << QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', '") +
                   clave + QStringLiteral("', '") + valor + QStringLiteral("', '', 0)");
  }
  CAJA_DEMO(base, GetParam(), filas);
  cajatest::CajeraCiega(*base);
  cajatest::ImpresorInstalado impresora;
  ui::TerminacionDePrueba fin(false);  // the program's end is counted, the case goes on
  Stub(puesto.CarpetaPrograma(), voucher::kProgramaInformesDiferidos);
  Stub(puesto.CarpetaPrograma(), cash::kProgramaEnvioTPV);
  cash::frmCierreZVentas w;
  Muestra(w);
  Presiona(w.CmdImprimir);
  EXPECT_EQ(fin.Veces(), 1);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(CierreAperturaCaja::EstadoCaja(QStringLiteral("3341"), QStringLiteral("15/06/2026")), CierreAperturaCaja::kCerrado);
  ASSERT_EQ(impresora.impresor->impresiones.size(), 1u);
  EXPECT_EQ(impresora.impresor->impresiones[0].reporte, QStringLiteral("CZ80MM"));
  const QString dir = puesto.CarpetaPrograma();
  const QString informes = Lee(QDir(dir).filePath(voucher::kProgramaInformesDiferidos + QStringLiteral(".stdin")));
  EXPECT_TRUE(informes.startsWith(QStringLiteral(" ; @server=") + cajatest::Principal().gServidor)) << informes.toStdString();
  EXPECT_TRUE(informes.contains(QStringLiteral("; @ParametroAdicional=CONVERTIRFP_AUTO; @FechaOperativa=15/06/2026; QXTQL ; "
                                               "@UsuarioLogeado = CAJERA3341; @Caja=3341;")));
  EXPECT_TRUE(informes.contains(QStringLiteral("; @Password=") + cajatest::Principal().gUserPassWord + QStringLiteral(";")));
  EXPECT_EQ(Lee(QDir(dir).filePath(voucher::kProgramaInformesDiferidos + QStringLiteral(".args"))).trimmed(), QStringLiteral("-"));
  if (GetParam() == Motor::SQLite) {
    const QString envio = Lee(QDir(dir).filePath(cash::kProgramaEnvioTPV + QStringLiteral(".stdin")), 2);
    EXPECT_TRUE(envio.contains(QStringLiteral("; @Password=Clave-Central-9; @ParametroAdicional=43341; @FechaOperativa=15/06/2026 ; QXTQL")))
        << envio.toStdString();
    EXPECT_TRUE(envio.contains(QStringLiteral("; @ParametroAdicional=ENVIODEMAESTRO @3341; QXTQL ; @UsuarioLogeado = CAJERA3341")));
    const QString args = Lee(QDir(dir).filePath(cash::kProgramaEnvioTPV + QStringLiteral(".args")), 2);
    EXPECT_EQ(args, QStringLiteral("-\n-\n"));
  }
  // No password reached a command line or the error log.
  EXPECT_FALSE(puesto.LogErrores().contains(QStringLiteral("Clave-Central-9")));
  EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).empty())
      << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  ASSERT_FALSE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal).empty());
  EXPECT_EQ(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal).back().prompt,
            QStringLiteral("PROCESO FINALIZADO, SE CERRARA EL SISTEMA"));
}

TEST_P(CierreZVentana, TheXCloseLeavesTheWindowOpenForAnother) {
  qxtest::Puesto puesto(cajatest::OpcionesVentanas());
  CAJA_DEMO(base, GetParam(), {});
  cajatest::SesionCaja();
  cajatest::ImpresorInstalado impresora;
  cash::frmCierreZVentas w;
  w.IdCaja = QStringLiteral("3341");
  w.Form_Load();  // a blank date: the server's
  EXPECT_EQ(w.txtfields[0]->text(), ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yyyy")));
  w.show();
  QApplication::setActiveWindow(&w);
  w.chkPorPantalla->setFocus();
  cajatest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
  for (int i = 0; i < 2; ++i) {
    w.cmdCierreX->setFocus();
    cajatest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
  }
  ASSERT_EQ(impresora.impresor->impresiones.size(), 2u);
  EXPECT_EQ(impresora.impresor->impresiones[1].reporte, QStringLiteral("CX80MM"));
  EXPECT_TRUE(impresora.impresor->impresiones[1].pantalla);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(puesto.terminacion.Veces(), 0);
}

// The blind cashier CAJERA3341 at box 3341 hands over her shift: "Cierre X para cambio de turno"
// stores the totals of her day so far in the box's open row (the summary shows them) and closes
// neither the box nor the day: the voucher's date check, as the program registers it, still lets
// box 3341 and box 1 sell on that date. The Z close at the end of the day closes both.
TEST_P(CierreZVentana, ABlindCashiersShiftChangeLeavesTheBoxAndTheDayOpen) {
  qxtest::Puesto puesto(cajatest::OpcionesVentanas());
  CAJA_DEMO(base, GetParam(),
            (QStringList{"INSERT INTO V_MV_COMANDACAB (FECHA) VALUES ('15/06/2026')",
                         cajatest::Inserta({"FC", "1.1.01", "D", 242, 2}, 1), cajatest::Inserta({"EGR", "1.1.01", "H", 250, 1}, 2),
                         cajatest::Inserta({"EGR", "5.3341", "D", 250, 2}, 2)}));
  cajatest::CajeraCiega(*base);
  cajatest::ImpresorInstalado impresora;
  ui::TerminacionDePrueba fin(false);
  cash::RegistraServiciosCaja();
  const auto estado = [](const char* caja) {
    return voucher::ServiciosValidacion::Actual().EstadoCaja(QString::fromLatin1(caja), QStringLiteral("15/06/2026"));
  };
  cash::frmCierreZVentas w;
  Muestra(w);
  Presiona(w.cmdCierreX);
  ASSERT_EQ(impresora.impresor->impresiones.size(), 1u) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(impresora.impresor->impresiones[0].reporte, QStringLiteral("CX80MM"));
  const QString fila = QStringLiteral(" FROM V_MV_CIERRECAJA WHERE IdCaja = '3341' AND FechaOperativa = '15/06/2026'");
  EXPECT_TRUE(Valor(*base, QStringLiteral("SELECT FECHACIERRE") + fila).isEmpty()) << "the shift change closes no box";
  EXPECT_EQ(cajatest::Monto(*base, QStringLiteral("SELECT TotalEfectivo") + fila), 242 - 250);
  EXPECT_EQ(cajatest::Monto(*base, QStringLiteral("SELECT TotalGastos") + fila), 250);
  EXPECT_TRUE(Valor(*base, "SELECT CERRADA FROM V_MV_COMANDACAB WHERE FECHA = '15/06/2026'").isEmpty());
  EXPECT_EQ(estado("3341"), CierreAperturaCaja::kAbierto);
  EXPECT_EQ(estado("1"), CierreAperturaCaja::kAbierto);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(fin.Veces(), 0);
  // The day's end.
  Presiona(w.CmdImprimir);
  EXPECT_EQ(fin.Veces(), 1);
  EXPECT_FALSE(Valor(*base, QStringLiteral("SELECT FECHACIERRE") + fila).isEmpty());
  EXPECT_EQ(Valor(*base, "SELECT CERRADA FROM V_MV_COMANDACAB WHERE FECHA = '15/06/2026'"), QStringLiteral("1"));
  EXPECT_EQ(estado("3341"), CierreAperturaCaja::kCerrado);
  EXPECT_EQ(estado("1"), CierreAperturaCaja::kCerrado);
}

INSTANTIATE_TEST_SUITE_P(Motores, CierreZVentana, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
