// The voucher print command on the demo company, through the program's registered services on
// each engine: the copies of an electronic invoice with their labels, its CAE and QR code on the
// PDF printer; one preview for the copies of one form; the operator's answers when the
// configured printer is not installed; the per-category prints of an order on their printers;
// the entries of an accounting voucher; the connection text never shown or logged.
#include <gmock/gmock.h>

#include <QDir>

#include "imprime_base.h"
#include "platform/ui/MsgBox.h"
#include "printing/reports/ImpresoraComandas.h"
#include "voucher/engine/ast.h"

namespace {

using qxtest::ImprimeDemo;
using qxtest::TextoPdf;
using ::testing::HasSubstr;
using ::testing::Not;

// An id is branch, number and letter run together: 0010, 00000001 and A here. The tests repeat the
// same text in their Genera calls, so a change here has to be made there too.
const QString kFactura = QStringLiteral("001000000001A");  // the demo's electronic invoice
const QString kPedido = QStringLiteral("000100000021X");   // the demo's order

// SetUp leaves each test with an empty printer list and a new renderer, so a test that wants a job
// on paper first installs its PDF printer.
class Imprime : public ImprimeDemo {};

TEST_P(Imprime, AnElectronicInvoicePrintsItsCopiesWithTheirLabelsItsCaeAndItsQrCode) {
  Genera("FC", "001000000001A");
  // The name has to equal the part before the bar in the configuration below; the default port
  // LPT1: is the part after it.
  const QString pdf = InstalaPdf(QStringLiteral("PDF Facturas"));
  Configura("FC", "A", "Impresora", QStringLiteral("PDF Facturas|LPT1:"));
  // Configura leaves the type's own copies at "1", so the two copies expected below can only come
  // from this key.
  Clave("copias_efactura", "2");
  // The session's connection text carries the password; no print shows or logs it.
  ModGlobal::Estado().ConexionDSN = QStringLiteral("DSN=qx_demo; UID=sa; PWD=clave-secreta-77");
  // Taken after the setup and before the print, so the comparison at the end covers only what the
  // print itself logs.
  const QString log = puesto.LogErrores();

  EXPECT_EQ(ImprimeCpte(QStringLiteral("FC"), kFactura), 2);
  ASSERT_EQ(renderer->trabajos.size(), 2);
  const QStringList etiquetas = {QStringLiteral("ORIGINAL"), QStringLiteral("DUPLICADO")};
  // The index serves both lists: job 0 has to be the ORIGINAL and job 1 the DUPLICADO, so the
  // order of printing is checked as well.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const qxtest::TrabajoImpreso& j = renderer->trabajos[i];
    EXPECT_EQ(j.impresora.toStdString(), "PDF Facturas");
    // The electronic invoice carries its copy label in the CodigoPostal formula, written without
    // blanks round the equals sign. The order tests below expect the label in "Encabezado =
    // '...'", which must not appear here.
    EXPECT_TRUE(j.formulas.contains(QStringLiteral("CodigoPostal='") + etiquetas[i] + QStringLiteral("'")));
    for (const QString& f : j.formulas) EXPECT_FALSE(f.startsWith(QStringLiteral("Encabezado = '"))) << f.toStdString();
    const QString texto = TextoPdf(j.pdf);
    // TextoPdf gives an empty text when the tool is missing. The skip returns from the test body,
    // so on such a machine the QR, log and message checks after the loop do not run either.
    if (texto.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    EXPECT_TRUE(qxtest::EnOrden(texto, {etiquetas[i], QStringLiteral("TINTORERIA CANDELARIA")}));
    EXPECT_THAT(texto.toStdString(), HasSubstr("76241234567890")) << "the CAE";
    EXPECT_THAT(texto.toStdString(), Not(HasSubstr("clave-secreta-77")));
  }
  // Read from the queue's copy of the first job, because both jobs go through the printer's single
  // file. The macro also declares `qr`, which the next line uses.
  QX_QR_PDF(qr, renderer->trabajos[0].pdf, salida.path());
  EXPECT_TRUE(qr.startsWith(QStringLiteral("https://www.afip.gob.ar/fe/qr/?p="))) << qr.toStdString();
  EXPECT_EQ(puesto.LogErrores().toStdString(), log.toStdString()) << "nothing logged";
  for (const QString& m : puesto.operador.Mensajes()) EXPECT_THAT(m.toStdString(), Not(HasSubstr("clave-secreta-77")));
  EXPECT_TRUE(QFileInfo::exists(pdf));
}

TEST_P(Imprime, TheCopiesOfOneFormOnTheScreenShowOnePreview) {
  Genera("NP", "000100000021X");
  // Three copies are configured, yet one print and one preview are expected: on the screen the
  // copies of one form collapse into the ORIGINAL.
  Configura("NP", "X", "Pantalla", QString(), "3");
  EXPECT_EQ(ImprimeCpte(QStringLiteral("NP"), kPedido), 1);
  EXPECT_EQ(Previas(), 1);
  ASSERT_EQ(renderer->trabajos.size(), 1);
  EXPECT_TRUE(renderer->trabajos[0].formulas.contains(QStringLiteral("Encabezado = 'ORIGINAL'")));
  // "Selectivo" prints nothing.
  Configura("NP", "X", "Selectivo", QString(), "3");
  // Configura deletes the earlier row of NP and X, so only "Selectivo" applies. The operator's
  // record is not cleared in between, and the preview count staying at 1 means that this call
  // added none.
  EXPECT_EQ(ImprimeCpte(QStringLiteral("NP"), kPedido), 0);
  EXPECT_EQ(Previas(), 1);
}

TEST_P(Imprime, APrinterThatIsNotInstalledAsksTheOperator) {
  Genera("NP", "000100000021X");
  // SetUp left the printer list empty, so this name cannot be found. The question shows only the
  // part before the bar, without the port.
  Configura("NP", "X", "Impresora", QStringLiteral("IMPRESORA DEPOSITO|LPT2:"), "2");
  util::ImpresorReportes& imp = util::ImpresorReportes::Actual();
  const QString pregunta = QStringLiteral(
      "La impresora configurada para este comprobante no esta disponible:\r\nIMPRESORA DEPOSITO\r\n\r\nDebe "
      "reconfigurarse desde Utilidades > Configuracion de impresion de comprobantes (lo debe hacer un "
      "administrador).\r\n\r\nSi = Reintentar\r\nNo = Ver el comprobante en pantalla\r\nCancelar = No imprimir");

  // Cancel: nothing printed and no closing call (the file option of the last print stays).
  imp.Opcion(QStringLiteral("PrintFileName"), QStringLiteral("anterior.pdf"));
  // Answers are queued before the call, which asks its question while it runs.
  puesto.operador.ResponderMsgBox(ui::vbCancel);
  std::int16_t destino = -1;
  EXPECT_EQ(ImprimeCpte(QStringLiteral("NP"), kPedido, {QString()}, QString(), &destino), 0);
  EXPECT_TRUE(renderer->trabajos.isEmpty());
  EXPECT_EQ(Previas(), 0);
  const auto caja = puesto.operador.Ultima();
  EXPECT_EQ(caja.prompt.toStdString(), pregunta.toStdString());
  EXPECT_EQ(caja.titulo.toStdString(), "No se pudo imprimir el comprobante");
  EXPECT_EQ(caja.estilo, ui::vbYesNoCancel + ui::vbExclamation);
  // The option acts as a marker: "anterior.pdf" still being there shows that the cancelled print
  // never reached the closing call, which the last check of this test sees empty it.
  EXPECT_EQ(imp.Opcion(QStringLiteral("PrintFileName")).toStdString(), "anterior.pdf");

  // Yes looks again (the printer is still missing), No previews the voucher with no printer.
  puesto.operador.Limpiar();
  // The answers are used in order: Yes makes the command look again and ask a second time, then No
  // ends the loop with a preview. That is why the same question is expected twice.
  puesto.operador.ResponderMsgBox(ui::vbYes).ResponderMsgBox(ui::vbNo);
  EXPECT_EQ(ImprimeCpte(QStringLiteral("NP"), kPedido), 1);
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList({pregunta, pregunta}));
  EXPECT_EQ(Previas(), 1) << "two copies of one form on the screen";
  // The preview leaves the screen as the destination and clears the printer's name and port, so
  // nothing of IMPRESORA DEPOSITO remains set.
  EXPECT_EQ(imp.Destino(), imp.DestinoPantalla());
  EXPECT_TRUE(imp.ImpresoraNombre().isEmpty());
  EXPECT_TRUE(imp.ImpresoraPuerto().isEmpty());
  EXPECT_TRUE(imp.Opcion(QStringLiteral("PrintFileName")).isEmpty()) << "the closing call was made";
}

TEST_P(Imprime, AnOrdersCategoryRulesPrintTheirLinesAfterEachCopyOnTheirPrinters) {
  // The articles program moved article 9 to category 4; the configuration program wrote two
  // rules: category 1 to the kitchen, category 4 to the bar.
  base->Ejecutar(QStringLiteral("UPDATE V_MA_ARTICULOS SET IDRUBRO = '   4' WHERE IDARTICULO = '                        9'"));
  // Two of the four rules must print: '1|', and ' 4 , |', whose blanks and comma do not hinder the
  // match. '7|' names a category with no line in the order, and '1' lacks the closing bar, so
  // neither adds a job.
  for (const char* regla : {"('DATOS', 'NPS_IMPRESION_COCINA', 'PDF Cocina|LPT3:', '1|', 0)",
                            "('DATOS', 'NPS_IMPRESION_BARRA', 'PDF Barra|LPT4:', ' 4 , |', 0)",
                            "('DATOS', 'NPS_IMPRESION_VACIA', 'PDF Barra|LPT4:', '7|', 0)",
                            "('DATOS', 'NPS_IMPRESION_SINBARRA', 'PDF Barra|LPT4:', '1', 0)"})
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ") +
                   QLatin1String(regla));
  Genera("NP", "000100000021X");
  InstalaPdf(QStringLiteral("PDF Mostrador"));
  InstalaPdf(QStringLiteral("PDF Cocina"), QStringLiteral("LPT3:"));
  InstalaPdf(QStringLiteral("PDF Barra"), QStringLiteral("LPT4:"));
  Configura("NP", "X", "Impresora", QStringLiteral("PDF Mostrador|LPT1:"), "2");

  // Two copies, each made of the whole order on the counter printer and one print for each of the
  // two effective rules: 2 x (1 + 2) = 6.
  EXPECT_EQ(ImprimeCpte(QStringLiteral("NP"), kPedido), 6);
  ASSERT_EQ(renderer->trabajos.size(), 6);
  QStringList impresoras;
  for (const auto& j : renderer->trabajos) impresoras << j.impresora;
  // Job 0 is the counter copy, so job 1 shows which rule the database returned first. The rest of
  // the expected list is built from it, which also requires the second copy to keep the same
  // order.
  const QString primera = impresoras[1];  // the rules in the order the database returns them
  ASSERT_TRUE(primera == QLatin1String("PDF Cocina") || primera == QLatin1String("PDF Barra"));
  const QString segunda = primera == QLatin1String("PDF Cocina") ? QStringLiteral("PDF Barra") : QStringLiteral("PDF Cocina");
  EXPECT_EQ(impresoras, QStringList({QStringLiteral("PDF Mostrador"), primera, segunda, QStringLiteral("PDF Mostrador"),
                                     primera, segunda}));
  const QString agua = QStringLiteral("AGUA MINERAL 2 LITROS"), tiza = QStringLiteral("TIZA BLANCA CAJA X 12");
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const auto& j = renderer->trabajos[i];
    // Jobs 0 to 2 belong to the first copy and 3 to 5 to the second; the rule prints carry the
    // label of the copy they follow.
    const QString etiqueta = i < 3 ? QStringLiteral("ORIGINAL") : QStringLiteral("DUPLICADO");
    EXPECT_TRUE(j.formulas.contains(QStringLiteral("Encabezado = '") + etiqueta + QStringLiteral("'")));
    const QString texto = TextoPdf(j.pdf);
    // Skipping here ends the test at the first job, with the printers and their order already
    // checked.
    if (texto.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    EXPECT_THAT(texto.toStdString(), HasSubstr(etiqueta.toStdString()));
    if (j.impresora == QLatin1String("PDF Mostrador")) {
      EXPECT_TRUE(qxtest::EnOrden(texto, {agua, tiza}));
    } else {
      // The water is article 6 of category 1 and goes to the kitchen; the chalk is article 9,
      // moved to category 4 above, and goes to the bar. Each ticket must show its own line and
      // leave out the other.
      const bool cocina = j.impresora == QLatin1String("PDF Cocina");
      EXPECT_THAT(texto.toStdString(), HasSubstr((cocina ? agua : tiza).toStdString()));
      EXPECT_THAT(texto.toStdString(), Not(HasSubstr((cocina ? tiza : agua).toStdString())));
      // The rule narrows the selection by article, not by category: the kitchen's contains " AND (
      // {AUX_MV_CPTE.IDARTICULO}='6' )", with the article code free of the padding the table
      // keeps.
      EXPECT_THAT(j.seleccion.toStdString(),
                  HasSubstr((QStringLiteral(" AND ( {AUX_MV_CPTE.IDARTICULO}='") + (cocina ? "6" : "9") + "' )").toStdString()));
    }
  }
}

// The entry printer of the accounting side, as this test sees it: what it was asked to print.
class AsientosImpresos : public ast::ImpresorAsientos {
 public:
  void SetDestino(Destino d) override { destino = d; }
  void SetOpcionImpresion(bool) override {}
  // Only the report name and the selection are kept, joined by " | ", so that a test can match the
  // name exactly up to the separator.
  void ImprimirReporte(const QString& reporte, const QStringList&, const QString& seleccion, const QString&,
                       const QStringList&, const QString&, const QString&, const QString&) override {
    impresos << reporte + QStringLiteral(" | ") + seleccion;
  }
  void Finaliza(int) override {}
  // Starts at the printer so that the test's check for the screen holds only if the command calls
  // SetDestino.
  Destino destino = Destino::Impresora;
  QStringList impresos;
};

TEST_P(Imprime, AnAccountingVoucherPrintsEachOfItsEntriesOfTheDate) {
  auto asientos = std::make_shared<AsientosImpresos>();
  ast::EstadoAst::Actual().impresor = asientos;
  // A journal voucher NCPE 0001-00000007 X with two entries on 15/06/2026 and one on another day.
  for (const char* fila : {"('1.1.01', 'NCPE', '0001', '00000007', 'X', '15/06/2026', 'D', 100, 41, 6, 2026)",
                           "('4.1.10', 'NCPE', '0001', '00000007', 'X', '15/06/2026', 'H', 100, 41, 6, 2026)",
                           "('1.1.01', 'NCPE', '0001', '00000007', 'X', '15/06/2026', 'D', 50, 42, 6, 2026)",
                           "('4.1.10', 'NCPE', '0001', '00000007', 'X', '15/06/2026', 'H', 50, 42, 6, 2026)",
                           "('1.1.01', 'NCPE', '0001', '00000007', 'X', '16/06/2026', 'D', 10, 43, 6, 2026)"})
    base->Ejecutar(QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, FECHA, [DEBE-HABER], "
                                  "IMPORTE, [NUMERO ASIENTO], MES_OPERATIVO, PERIODO) VALUES ") +
                   QLatin1String(fila));
  const struct {
    const char* formulario;
    const char* fecha;
    const char* reporte;
    int entradas;
  } casos[] = {{"", "15/06/2026", "Asientos", 2},
               {"ASIENTOS CON CENTRO DE COSTO", "15/06/2026", "AsientoCCosto", 2},
               {"Todos", "16/06/2026", "Asientos", 1},
               {"", "17/06/2026", "", 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.formulario);
    SCOPED_TRACE(c.fecha);
    asientos->impresos.clear();
    QStringList orden{QString()};
    QString seleccion;
    bool contable = false;
    std::int16_t destino = -1;
    // Called directly because ImprimeCpte passes neither a date nor a form name, the two values
    // these cases vary.
    printing::ImprimeComprobante(QStringLiteral("NCPE"), QStringLiteral("000100000007X"), QStringLiteral("0"), QString(),
                                 orden, seleccion, {QString()}, destino, false, QString::fromLatin1(c.fecha),
                                 QString::fromLatin1(c.formulario), contable, false);
    // Reset to false for each case, so the command itself must set it, even on the date without
    // entries.
    EXPECT_TRUE(contable);
    ASSERT_EQ(asientos->impresos.size(), c.entradas);
    for (const QString& p : asientos->impresos) {
      EXPECT_TRUE(p.startsWith(QLatin1String(c.reporte) + QStringLiteral(" | "))) << p.toStdString();
      EXPECT_THAT(p.toStdString(), HasSubstr("{MV_ASIENTOS.TC} = 'NCPE'"));
    }
    // The recorder keeps its destination from one case to the next; only `impresos` is cleared. In
    // the case without entries this may be the value left by an earlier one.
    EXPECT_EQ(asientos->destino, ast::ImpresorAsientos::Destino::Pantalla);
    EXPECT_TRUE(renderer->trabajos.isEmpty()) << "the voucher itself is not printed";
  }
}

// The kitchen-order printer as this test sees it: the tickets it was asked for.
class ComandasImpresas : public printing::ImpresoraComandas {
 public:
  // Installs itself and keeps the pointer Instalar returns; the destructor hands that pointer
  // back, so the replacement ends with the test's scope even when an assertion leaves early. The
  // pointer is not owned.
  ComandasImpresas() : antes_(printing::ImpresoraComandas::Instalar(this)) {}
  ~ComandasImpresas() override { printing::ImpresoraComandas::Instalar(antes_); }
  void ImprimeEnComandera(const QString& tc, const QString& id, const QString& destino, bool cocina, bool barra) override {
    // The flags print as 1 or 0, giving for example "PE 000100000021X comandera : COCINA 1 0" for
    // a kitchen ticket.
    tickets << QStringLiteral("%1 %2 %3 %4 %5").arg(tc, id, destino).arg(cocina).arg(barra);
  }
  QStringList tickets;

 private:
  printing::ImpresoraComandas* antes_;
};

TEST_P(Imprime, TheDestinationWordDecidesTheRoad) {
  Genera("NP", "000100000021X");
  ComandasImpresas comandas;
  // The ticket's flags follow the type, not the word: NP with "COCINA" gives 0 0, while PECO and
  // PEBA both print as PE and set the kitchen or the bar flag. The fiscal word prints nothing
  // under QX_CARGAVTA but gives a preview under QX_INFORMESDIFERIDOS. A null ticket means that
  // none is expected.
  const struct {
    const char* tc;
    const char* palabra;
    const char* ejecutable;
    std::int16_t destino;  // the code the caller gets back
    int previas;
    const char* ticket;
  } casos[] = {
      {"NP", "Ninguno", "QX_CARGAVTA", util::ImpresorReportes::kDestinoPantalla, 1, nullptr},
      {"NP", "", "QX_CARGAVTA", 0, 1, nullptr},
      {"NP", "Controlador Fiscal:", "QX_CARGAVTA", 0, 0, nullptr},
      {"NP", "Controlador Fiscal:", "QX_INFORMESDIFERIDOS", 0, 1, nullptr},
      {"NP", "Comandera : COCINA", "QX_CARGAVTA", 0, 0, "NP 000100000021X Comandera : COCINA 0 0"},
      {"PECO", "comandera : COCINA", "QX_CARGAVTA", 0, 0, "PE 000100000021X comandera : COCINA 1 0"},
      {"PEBA", "Comandera : BARRA", "QX_CARGAVTA", 0, 0, "PE 000100000021X Comandera : BARRA 0 1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tc) + " " + c.palabra + " " + c.ejecutable);
    // Previas counts everything the operator has seen since the last clearing, so without this the
    // previews of earlier cases would add up.
    puesto.operador.Limpiar();
    comandas.tickets.clear();
    ModGlobal::Estado().NombreEjecutable = QString::fromLatin1(c.ejecutable);
    Configura(c.tc, "X", c.palabra);
    // Has to be -1 again for each case, because the call writes back the code it used and any
    // other value would be passed on as the caller's explicit destination.
    std::int16_t destino = -1;
    ImprimeCpte(QString::fromLatin1(c.tc), kPedido, {QString()}, QString(), &destino);
    EXPECT_EQ(destino, c.destino);
    EXPECT_EQ(Previas(), c.previas);
    EXPECT_EQ(comandas.tickets, c.ticket ? QStringList{QString::fromLatin1(c.ticket)} : QStringList());
  }
  // The executable name is global state that outlives this test, so it is set here whichever row
  // ends the table.
  ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
}

TEST_P(Imprime, TheCallersOwnFormPrintsOnceAndAMissingOneIsTold) {
  Genera("NP", "000100000021X");
  Configura("NP", "X", "Pantalla", QString(), "3");
  // The folder and the file name are joined without a separator, so CarpetaPrograma must end in
  // one. The same text is compared later with the file the renderer received.
  const QString forma = puesto.CarpetaPrograma() + QStringLiteral("NP.RPT");
  for (const QString& formulario : {forma, puesto.CarpetaPrograma() + QStringLiteral("NO_ESTA.RPT")}) {
    SCOPED_TRACE(formulario.toStdString());
    renderer->trabajos.clear();
    puesto.operador.Limpiar();
    QStringList orden{QString()};
    QString seleccion;
    bool contable = false;
    std::int16_t destino = -1;
    // The form goes in as a full path, an argument ImprimeCpte always leaves empty. The three
    // copies configured above must not multiply this print.
    printing::ImprimeComprobante(QStringLiteral("NP"), kPedido, QStringLiteral("0"), QString(), orden, seleccion,
                                 {QString()}, destino, false, QString(), formulario, contable, false);
    if (formulario == forma) {
      ASSERT_EQ(renderer->trabajos.size(), 1) << "one print, whatever the copies";
      EXPECT_EQ(renderer->trabajos[0].archivo.toStdString(), forma.toStdString());
      EXPECT_TRUE(puesto.operador.Mensajes().isEmpty());
    } else {
      EXPECT_TRUE(renderer->trabajos.isEmpty());
      // Comparing the whole list also requires that the operator is told exactly once, with the
      // full path of the form.
      EXPECT_EQ(puesto.operador.Mensajes(), QStringList{QStringLiteral("No se encuentra el Formulario ") + formulario});
      EXPECT_EQ(puesto.operador.Ultima().titulo.toStdString(), "Atencion");
    }
  }
}

// Runs every TEST_P of this suite once for each engine in kMotores; a new test of the fixture is
// included without further registration.
INSTANTIATE_TEST_SUITE_P(Motores, Imprime, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
