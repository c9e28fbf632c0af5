// Printing a voucher's entry, starting programs, opening documents and the voucher existence
// check.
#include <QDir>
#include <QFile>

#include "Ast.h"
#include "platform/ado/Recordset.h"
#include "platform/shell/Shell.h"

namespace {

using motortest::Claves;
using qxtest::Motor;

// The report printer of the tests: records what it is handed.
struct ImpresorGrabador : ast::ImpresorAsientos {
  // Starts on Impresora, so the first case, which expects Pantalla, shows that SetDestino was
  // really called. The same object serves all three calls, so the later Impresora proves that the
  // value was set again.
  Destino destino = Destino::Impresora;
  bool opcion = false;
  QString reporte, seleccion, conexion, texto1;
  QStringList formulas, asignaciones;
  int finaliza = 0;
  void SetDestino(Destino d) override { destino = d; }
  void SetOpcionImpresion(bool o) override { opcion = o; }
  // Each call overwrites the values of the one before, so a test must check them before printing
  // again. The last two texts are not kept.
  void ImprimirReporte(const QString& r, const QStringList& f, const QString& s, const QString& c, const QStringList& a,
                       const QString& t1, const QString&, const QString&) override {
    reporte = r;
    formulas = f;
    seleccion = s;
    conexion = c;
    asignaciones = a;
    texto1 = t1;
  }
  void Finaliza(int n) override { finaliza = n; }
};

// Three calls share one printer and differ in period and flags. The first flag picks the
// cost-centre report, the second the screen, and the third the 80mm report, unless the first is on
// as well.
TEST(ImprimeAsiento, TheRecordedPrinterGetsTheReportAndTheFormulaWithAndWithoutAPeriod) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, Motor::SQLite, (Claves{{"NOMBRE", "EMPRESA DEMO S.A."}}), {});
  ModGlobal::Estado().ConexionDSN = QStringLiteral("DSN=demo;");
  auto impresor = std::make_shared<ImpresorGrabador>();
  // The test keeps its own pointer to the printer, because the engine reaches it only through the
  // shared state.
  ast::EstadoAst::Actual().impresor = impresor;
  ast::ImprimeAsiento(QStringLiteral("FC"), QStringLiteral(" 0001 "), QStringLiteral("00000002"), QStringLiteral("A"),
                      QStringLiteral("3"), QStringLiteral("15"), vb::Variant(0), false, true, false);
  EXPECT_EQ(impresor->reporte, QStringLiteral("Asientos"));
  // A period of 0 drops the period and also the month and the entry number, although "3" and "15"
  // were passed. The branch " 0001 " is compared without its blanks.
  EXPECT_EQ(impresor->seleccion, QStringLiteral("{MV_ASIENTOS.TC} = 'FC' AND {MV_ASIENTOS.SUCURSAL} = '0001' AND "
                                                "{MV_ASIENTOS.NUMERO} = '00000002' AND {MV_ASIENTOS.LETRA} = 'A'"));
  EXPECT_EQ(impresor->destino, ast::ImpresorAsientos::Destino::Pantalla);
  EXPECT_TRUE(impresor->opcion);
  EXPECT_EQ(impresor->conexion, QStringLiteral("DSN=demo;"));
  // The lists are compared whole, so the order of the assignments counts too. The company name
  // comes from the NOMBRE key given to the base.
  EXPECT_EQ(impresor->asignaciones, (QStringList{"EMPRESA = 'EMPRESA DEMO S.A.'", "ENQUEMONEDA = '1'"}));
  EXPECT_TRUE(impresor->formulas.isEmpty());
  EXPECT_TRUE(impresor->texto1.isEmpty());
  EXPECT_EQ(impresor->finaliza, 10);

  ast::ImprimeAsiento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000002"), QStringLiteral("A"),
                      QStringLiteral("3"), QStringLiteral(" 15 "), vb::Variant(2026), false, false, true);
  EXPECT_EQ(impresor->reporte, QStringLiteral("Asientos_80mm"));
  // With the period 2026 the selection opens with PERIODO and closes with month and entry number.
  // These two are written as bare numbers, so " 15 " must lose its blanks.
  EXPECT_EQ(impresor->seleccion, QStringLiteral("{MV_ASIENTOS.PERIODO} = '2026' AND {MV_ASIENTOS.TC} = 'FC' AND "
                                                "{MV_ASIENTOS.SUCURSAL} = '0001' AND {MV_ASIENTOS.NUMERO} = '00000002' AND "
                                                "{MV_ASIENTOS.LETRA} = 'A' AND {MV_ASIENTOS.MES_OPERATIVO} = 3 AND "
                                                "{MV_ASIENTOS.NUMERO ASIENTO} = 15"));
  EXPECT_EQ(impresor->destino, ast::ImpresorAsientos::Destino::Impresora);

  // The first and third flags are both on here, and the cost-centre report wins over the 80mm one.
  // The apostrophe in the type must come out doubled, or it would end the text literal early.
  ast::ImprimeAsiento(QStringLiteral("O'K"), QStringLiteral("0001"), QStringLiteral("00000002"), QStringLiteral("A"),
                      QStringLiteral("3"), QStringLiteral("15"), vb::Variant(0), true, false, true);
  EXPECT_EQ(impresor->reporte, QStringLiteral("AsientoCCosto"));
  EXPECT_EQ(impresor->texto1, QStringLiteral("AsientoSueldosCC"));
  EXPECT_TRUE(impresor->seleccion.startsWith(QStringLiteral("{MV_ASIENTOS.TC} = 'O''K' AND")));
}

TEST(ImprimeAsiento, WithoutAPrinterTheCallerGetsTheError) {
  qxtest::Puesto puesto;
  // No printer is registered in this case. It therefore relies on none being left in the shared
  // state by a case that ran earlier.
  EXPECT_THROW(ast::ImprimeAsiento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("1"), QStringLiteral("A"),
                                   QString(), QString(), vb::Variant(0), false, true, false),
               vb::VbError);
}

TEST(EjecutaYEspera, TheCommandLineIsSplitIntoArgumentsAndTheEndAwaited) {
  qxtest::Puesto puesto;
  auto lanzador = std::make_shared<shell::RecordingLauncher>();
  shell::Services::Actual().SetLauncher(lanzador);
  // The text is seeded so that a successful start can be seen to leave the caller's variable
  // untouched.
  QString error = QStringLiteral("sin tocar");
  // Quoted stretches stay whole: the program keeps its blank, and the text with the semicolon is
  // one argument, not a second command. The last parameter is the opposite of waiting: false gives
  // a request with wait set.
  EXPECT_TRUE(ast::EjecutaYEspera(QStringLiteral("\"/opt/suite/informes diferidos\" @Usuario=ANA \"@Caja=1; rm -rf /\""), error, false));
  ASSERT_EQ(lanzador->requests.size(), 1u);
  EXPECT_EQ(lanzador->requests[0].program, QStringLiteral("/opt/suite/informes diferidos"));
  EXPECT_EQ(lanzador->requests[0].arguments, (QStringList{"@Usuario=ANA", "@Caja=1; rm -rf /"}));
  EXPECT_TRUE(lanzador->requests[0].wait);
  EXPECT_EQ(error, QStringLiteral("sin tocar"));
  EXPECT_TRUE(ast::EjecutaYEspera(QStringLiteral("envio"), error, true));
  EXPECT_FALSE(lanzador->requests[1].wait);
}

TEST(EjecutaYEspera, ARealProgramIsAwaitedAndAMissingOneIsTold) {
  qxtest::Puesto puesto;
  QString error;
  // No recording launcher is set here, so a real process runs and the machine must have /bin/sh.
  // The shell needs "exit 0" as a single argument after -c.
  EXPECT_TRUE(ast::EjecutaYEspera(QStringLiteral("/bin/sh -c \"exit 0\""), error, false));
  EXPECT_TRUE(error.isEmpty());
  // The two failures get different texts: /no/existe is not a folder, while /bin exists and only
  // the file is missing. The second is told even though nobody waits for the program.
  EXPECT_FALSE(ast::EjecutaYEspera(QStringLiteral("/no/existe/programa"), error, false));
  EXPECT_EQ(error, QStringLiteral("Carpeta no existe"));
  EXPECT_FALSE(ast::EjecutaYEspera(QStringLiteral("/bin/no-existe-programa"), error, true));
  EXPECT_EQ(error, QStringLiteral("Archivo no encontrado"));
}

TEST(AbreConShell, APathWithBlanksIsQuotedAndAnAddressPassesUnchanged) {
  qxtest::Puesto puesto;
  auto abridor = std::make_shared<shell::RecordingOpener>();
  shell::Services::Actual().SetOpener(abridor);
  const QString ruta = QDir(puesto.CarpetaTemporal()).filePath(QStringLiteral("mi ayuda.html"));
  QFile f(ruta);
  // The file must exist on disk, because a local path that is not there is not handed to the
  // opener.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  // The path with a blank reaches the opener as the plain path, with no quote marks left in it.
  ast::AbreConShell(ruta, true);
  ast::AbreConShell(QStringLiteral("https://ayuda.example/ventas?x=1"), false);
  // A missing file is passed over without an exception, which is why three calls leave two opened
  // entries.
  ast::AbreConShell(QStringLiteral("/no/existe/nada.html"), false);
  ASSERT_EQ(abridor->opened.size(), 2u);
  EXPECT_EQ(abridor->opened[0].toLocalFile(), ruta);
  EXPECT_EQ(abridor->opened[1].toString(), QStringLiteral("https://ayuda.example/ventas?x=1"));
}

class Existencia : public ::testing::TestWithParam<Motor> {};

TEST_P(Existencia, AStoredVoucherIsFoundAndTheCallersRecordsetLeftOnIt) {
  qxtest::Puesto puesto;
  AST_DEMO(base, GetParam(), {});
  EXPECT_TRUE(ast::ExisteComprobante(QStringLiteral("FC"), QStringLiteral("000100000002A")));
  EXPECT_FALSE(ast::ExisteComprobante(QStringLiteral("FC"), QStringLiteral("000100000099A")));
  ado::Recordset rs;
  ASSERT_TRUE(ast::ExisteComprobante(QStringLiteral("RM"), QStringLiteral("000100000001R"), &rs));
  EXPECT_EQ(util::TextoCampo(rs.Fields(QStringLiteral("CUENTA"))), QStringLiteral("1002"));
  // The apostrophe belongs to the value searched, so the query runs and finds nothing. The
  // recordset that stood on the RM voucher is opened again and left open at its end, so the caller
  // must still close it.
  EXPECT_FALSE(ast::ExisteComprobante(QStringLiteral("RM"), QStringLiteral("0001'00001R"), &rs)) << "reopened on no row";
  EXPECT_NE(rs.State(), ado::adStateClosed);
  EXPECT_TRUE(rs.Eof());
  motortest::Principal().CierraRecordset(rs);
  // No message reached the operator, so neither the failed searches nor the apostrophe were
  // reported as errors.
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// Runs the case once for each engine in kMotores, since the lookup must behave alike on all of
// them.
INSTANTIATE_TEST_SUITE_P(Motores, Existencia, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
