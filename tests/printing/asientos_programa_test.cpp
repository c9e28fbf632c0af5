// The accounting-entry print and the cash drawer's slip through the report printer the program
// registers, on the demo company started as the counter user starts it: the report definitions
// installed in the program folder, a PDF printer in the workstation's printer list, the PDF read
// back with pdftotext and the preview window met through the operator.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "impresor_base.h"
#include "platform/util/Estado.h"
#include "printing/widgets/FrmVistaPreviaInforme.h"
#include "voucher/engine/ast.h"
#include "voucher/form/ProgramaDemo.h"
#include "support/MenuDeVentana.h"

namespace {

using qxtest::EnOrden;

class AsientosEnPrograma : public qxtest::ProgramaDemo {
 protected:
  // The installation's report definitions in the program folder, then the program; the ticket
  // printer of the workstation prints into a PDF file and is the report printer's printer.
  void AntesDeIniciar() override {
    const QDir fuente(qxtest::CarpetaInformes());
    for (const QString& n : fuente.entryList({QStringLiteral("*.qxr"), QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files))
      ASSERT_TRUE(QFile::copy(fuente.filePath(n), QDir(puesto.CarpetaPrograma()).filePath(n))) << n.toStdString();
  }
  void Abre() {
    ASSERT_NO_FATAL_FAILURE(Arranca());
    pdf = QDir(puesto.CarpetaDatos()).filePath(QStringLiteral("ticket.pdf"));
    util::ImpresorReportes::Actual().FijaImpresoras({{QStringLiteral("TICKET 80MM"), QStringLiteral("USB001"), pdf}});
    util::ImpresorReportes::Actual().SetImpresoraNombre(QStringLiteral("TICKET 80MM"));
    conexion = ModGlobal::Estado().ConexionDSN;
  }
  // The PDF as pdftotext reads it, one text (pages separated by form feeds).
  QString TextoDelPdf() {
    QString leido;
    [&] {
      ASSERT_TRUE(QFile::exists(pdf)) << Mensajes();
      QX_TEXTO_PDF(texto, pdf);
      leido = texto;
    }();
    return leido;
  }
  // No file the print left behind (the PDF, the report cache, the error log) holds the user's
  // password or the connection text each print is handed.
  void SinClave() {
    QStringList secretos{qxtest::kClaveMostrador};
    if (!conexion.trimmed().isEmpty()) secretos << conexion;
    for (const QString& s : secretos) EXPECT_FALSE(puesto.LogErrores().contains(s));
    for (const QString& carpeta : {puesto.CarpetaDatos(), puesto.CarpetaTemporal()}) {
      QDirIterator it(carpeta, QDir::Files, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray contenido = f.readAll();
        for (const QString& s : secretos) EXPECT_FALSE(contenido.contains(s.toUtf8())) << f.fileName().toStdString();
      }
    }
  }
  QString pdf;
  QString conexion;  // the connection text of the session
};

TEST_P(AsientosEnPrograma, TheDrawerPrintsItsSlipOnTheTicketPrinter) {
  // The counter user with the drawer right, as the users' administration grants it.
  base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET V_Abrircajon = 1 WHERE NOMBRE = 'MOSTRADOR'"));
  ASSERT_NO_FATAL_FAILURE(Abre());
  ASSERT_TRUE(qxtest::ItemMenu(*w, "MnuComprobante6")->isEnabled());
  QApplication::setActiveWindow(w.get());
  qxtest::Tecla(w.get(), Qt::Key_J, QString(), Qt::ControlModifier);
  const QString texto = TextoDelPdf();
  EXPECT_TRUE(texto.contains(QStringLiteral("Apertura de caja"))) << texto.toStdString();
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE TC = 'APMC'"), 1);
  EXPECT_EQ(util::ImpresorReportes::Actual().Destino(), util::ImpresorReportes::kDestinoImpresora);
  SinClave();
}

// The demo's invoice 0001-00000002 A with its entry (sales register, March of 2026, entry 1): its
// three journal lines, by the voucher alone or by the entry's period, month and number, on the
// A4 form, the 80 mm roll and the cost-centre form with its subreport.
TEST_P(AsientosEnPrograma, AnInvoicesEntryPrintsItsJournalLines) {
  ASSERT_NO_FATAL_FAILURE(Abre());
  // The formula list a voucher print left: the entry prints with its own, and the voucher's
  // comes back for the next voucher print.
  QStringList deComprobante{QStringLiteral("NombreEmpresa = 'OTRA EMPRESA S.R.L.'")};
  util::ImpresorReportes::Actual().AsignaFormulas(deComprobante);
  const struct {
    const char* caso;
    int periodo;
    bool centrosCosto, angosto;
    int paginas;
  } casos[] = {{"por comprobante", 0, false, false, 1},
               {"por periodo, mes y numero", 2026, false, false, 1},
               {"80 mm", 0, false, true, 1},
               {"centros de costo", 2026, true, true, 2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QFile::remove(pdf);
    ast::ImprimeAsiento(QStringLiteral("FC"), QStringLiteral(" 0001 "), QStringLiteral("00000002"), QStringLiteral("A"),
                        QStringLiteral("3"), QStringLiteral("1"), vb::Variant(c.periodo), c.centrosCosto, false, c.angosto);
    const QString texto = TextoDelPdf();
    EXPECT_EQ(texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts).size(), c.paginas) << texto.toStdString();
    EXPECT_TRUE(EnOrden(texto, {QStringLiteral("Asiento contable"), QStringLiteral("EMPRESA DEMO S.A."),
                                QStringLiteral("1002"), QStringLiteral("D"), QStringLiteral("12.271,50"),
                                QStringLiteral("4101"), QStringLiteral("H"), QStringLiteral("10.224,00"),
                                QStringLiteral("2201"), QStringLiteral("H"), QStringLiteral("2.047,50")}));
    EXPECT_FALSE(texto.contains(QStringLiteral("OTRA EMPRESA")));
    EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
    EXPECT_EQ(util::ImpresorReportes::Actual().Formulas(), deComprobante);
  }
  // Another entry of the same voucher is not printed by its number.
  QFile::remove(pdf);
  ast::ImprimeAsiento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000002"), QStringLiteral("A"),
                      QStringLiteral("3"), QStringLiteral("2"), vb::Variant(2026), false, false, false);
  const QString otro = TextoDelPdf();
  EXPECT_TRUE(otro.contains(QStringLiteral("Asiento contable")));
  EXPECT_FALSE(otro.contains(QStringLiteral("4101"))) << otro.toStdString();
  SinClave();
}

TEST_P(AsientosEnPrograma, AnEntryOnTheScreenIsOnePreview) {
  ASSERT_NO_FATAL_FAILURE(Abre());
  int paginas = 0;
  QString titulo;
  puesto.operador.GuionModal(QStringLiteral("FrmVistaPreviaInforme"), [&](QObject* ventana) {
    auto* v = qobject_cast<printing::FrmVistaPreviaInforme*>(ventana);
    if (!v) return 0;
    paginas = v->Paginas();
    titulo = v->windowTitle();
    v->cmdCerrar->click();
    return 1;
  });
  ast::ImprimeAsiento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000002"), QStringLiteral("A"),
                      QStringLiteral("3"), QStringLiteral("1"), vb::Variant(0), false, true, false);
  const auto modales = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal);
  ASSERT_EQ(modales.size(), 1u) << Mensajes();
  EXPECT_EQ(modales[0].ventana, QStringLiteral("FrmVistaPreviaInforme"));
  EXPECT_EQ(paginas, 1);
  EXPECT_EQ(titulo, QStringLiteral("Vista previa - Asiento contable"));
  EXPECT_FALSE(QFile::exists(pdf)) << "nothing went to the printer";
  EXPECT_EQ(util::ImpresorReportes::Actual().Destino(), util::ImpresorReportes::kDestinoPantalla);
}

INSTANTIATE_TEST_SUITE_P(Motores, AsientosEnPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
