// Invoices typed and saved by hand on the pristine demo company, on both engines, printed by the
// program after the save with the print toggle pressed: an invoice A paid in cash on the PDF
// printer of its type's configuration, read back with pdftotext; an invoice B on the demo's own
// configuration, the screen, shown in the preview window.
#include <QApplication>
#include <QToolButton>

#include "imprime_base.h"
#include "support/ControlesVentana.h"
#include "platform/ui/widgets/ToolbarView.h"
#include <QApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "printing/widgets/FrmVistaPreviaInforme.h"
#include "voucher/form/DemoAMano.h"
#include "data/SesionDatos.h"
#include "session/Configuracion.h"

namespace {

using ::testing::HasSubstr;

class GrabadoEImpreso : public qxtest::DemoAMano {
 protected:
  void AntesDeIniciar() override {
    DemoAMano::AntesDeIniciar();
    qxtest::CopiaFormularios(puesto.CarpetaPrograma());
  }
  void SetUp() override {
    ASSERT_TRUE(salida.isValid());
    DemoAMano::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    renderer = std::make_shared<qxtest::RendererConCola>(salida.path());
    util::ImpresorReportes::Actual().FijaMotor(renderer);
    util::ImpresorReportes::Actual().FijaImpresoras({});
  }
  // The operator presses the print toggle of the window's toolbar.
  void PulsaImprimir() {
    QToolButton* boton = qxtest::Control<ui::ToolbarView>(*w, QStringLiteral("TbarImp"))->Boton(1);
    ASSERT_TRUE(boton);
    if (qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(1).Value() == 0) boton->click();
    QApplication::processEvents();
    ASSERT_NE(qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(1).Value(), 0);
  }
  // The jobs of one report form ("FC", "CBCT"), by the form's file name.
  QList<qxtest::TrabajoImpreso> Trabajos(const char* forma) const {
    QList<qxtest::TrabajoImpreso> r;
    for (const auto& j : renderer->trabajos)
      if (QFileInfo(j.archivo).fileName().section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0) ==
          QLatin1String(forma))
        r << j;
    return r;
  }

  QTemporaryDir salida;
  std::shared_ptr<qxtest::RendererConCola> renderer;
};

TEST_P(GrabadoEImpreso, AnInvoicePaidInCashPrintsOnItsPdfPrinterWithItsLinesWordsAndPayment) {
  qxtest::InstalaImpresoraPdf(salida.path(), QStringLiteral("PDF Facturas"));
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET DestinoDefault = 'Impresora', impresora = 'PDF Facturas|LPT1:' "
                                "WHERE TC = 'FC' AND LETRA = 'A'"));
  // Sold in cash (sale condition 1 over the customer's 30 days) and paid in the totals dialog.
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}, {"6", "1"}}, "1"));
  ASSERT_NO_FATAL_FAILURE(PulsaImprimir());
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  const QString id = QStringLiteral("000100000004A");
  ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '" + id + "'"), 1);

  const QList<qxtest::TrabajoImpreso> facturas = Trabajos("FC");
  ASSERT_EQ(facturas.size(), 1);
  const qxtest::TrabajoImpreso& f = facturas[0];
  EXPECT_EQ(f.destino, util::ImpresorReportes::kDestinoImpresora);
  EXPECT_EQ(f.impresora.toStdString(), "PDF Facturas");
  const QString texto = qxtest::TextoPdf(f.pdf);
  if (texto.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  // The lines as the print data holds them, in their order; the amount in words of every row.
  QStringList lineas;
  {
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT COLUMNA2 FROM AUX_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND TIPO = 'IN' "
                           "ORDER BY ID").arg(id),
            base->conexion());
    for (; !rs.Eof(); rs.MoveNext()) lineas << vb::Trim(vb::CStr(rs.Fields(0).Value()));
  }
  ASSERT_EQ(lineas.size(), 2);
  const QString letras = vb::Trim(Texto("SELECT MAX(IMPORTEENLETRAS) FROM AUX_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '" + id + "'"));
  ASSERT_FALSE(letras.isEmpty());
  EXPECT_TRUE(qxtest::EnOrden(texto, {QStringLiteral("EMPRESA DEMO S.A."), QStringLiteral("ORIGINAL"),
                                      QStringLiteral("PANADERIA LA ESPIGA"), lineas[0], lineas[1]}));
  EXPECT_THAT(texto.simplified().toStdString(), HasSubstr(letras.simplified().left(30).toStdString())) << "the amount in words";
  EXPECT_THAT(texto.toStdString(), HasSubstr("Su pago: CAJA EFECTIVO"));
  EXPECT_TRUE(f.formulas.contains(QStringLiteral("NombreEmpresa = 'EMPRESA DEMO S.A.'")));
  EXPECT_TRUE(Trabajos("CBCT").isEmpty()) << "the totals dialog asked for no receipt";
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

// A final consumer's invoice paid in cash saved by hand with the totals dialog's receipt print on:
// after the save the receipt of the collection prints on its PDF printer with the invoice it
// applies beside the cash received.
TEST_P(GrabadoEImpreso, TheReceiptOfAnInvoicePaidInCashPrintsAfterTheSaveWithTheInvoiceItApplies) {
  qxtest::InstalaImpresoraPdf(salida.path(), QStringLiteral("PDF Recibos"));
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantLineas, CantCopias, DestinoDefault, impresora) "
                                "VALUES ('CBCT', 'B', 0, '1', 'Impresora', 'PDF Recibos|LPT1:')"));
  ModGlobal::GrabaCfg(QStringLiteral("ImprimeRecibo_") + data::SesionDatos::Actual().NombreEjecutable, vb::Variant(QStringLiteral("1")));
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'CBCT' AND IDCOMPROBANTE = '000100000001B'"), 1);
  const QList<qxtest::TrabajoImpreso> recibos = Trabajos("CBCT");
  ASSERT_EQ(recibos.size(), 1) << Mensajes();
  EXPECT_EQ(recibos[0].destino, util::ImpresorReportes::kDestinoImpresora);
  EXPECT_EQ(recibos[0].impresora.toStdString(), "PDF Recibos");
  const QString texto = qxtest::TextoPdf(recibos[0].pdf);
  if (texto.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  bool aplicada = false;
  for (const QString& l : texto.split(QLatin1Char('\n')))
    aplicada = aplicada || (l.contains(QLatin1String("000100000002B")) && l.contains(QLatin1String("CAJA EFECTIVO")));
  EXPECT_TRUE(aplicada) << texto.toStdString();
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

TEST_P(GrabadoEImpreso, AnInvoiceOnTheDemosScreenConfigurationShowsItsPreview) {
  int paginas = 0, previas = 0;
  QStringList titulos;
  puesto.operador.GuionModal(QStringLiteral("FrmVistaPreviaInforme"), [&](QObject* v) {
    auto* vista = static_cast<printing::FrmVistaPreviaInforme*>(v);
    paginas += vista->Paginas();
    ++previas;
    titulos << vista->windowTitle();
    // Shown whole within the screen's free area, the wheel moving an eighth of what is shown.
    vista->show();
    QApplication::processEvents();
    const QRect libre = vista->screen()->availableGeometry();
    EXPECT_TRUE(libre.contains(vista->geometry())) << libre.width() << "x" << libre.height() << " holds "
                                                   << vista->width() << "x" << vista->height();
    EXPECT_GE(vista->area->verticalScrollBar()->singleStep(), vista->area->viewport()->height() / 8);
    vista->hide();
    return 0;
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  ASSERT_NO_FATAL_FAILURE(PulsaImprimir());
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  const QList<qxtest::TrabajoImpreso> facturas = Trabajos("FC");
  ASSERT_EQ(facturas.size(), 1);
  EXPECT_EQ(facturas[0].destino, util::ImpresorReportes::kDestinoPantalla);
  EXPECT_GE(paginas, 1);
  EXPECT_EQ(previas, 1) << "the invoice; the totals dialog asked for no receipt";
  // The title names the voucher shown; the next invoice's preview is told apart by its own.
  const QString clave = Texto(QStringLiteral("SELECT TOP 1 IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'FC' ORDER BY ID DESC"));
  ASSERT_EQ(titulos.size(), 1);
  EXPECT_EQ(titulos[0], QStringLiteral("Vista previa - FC ") + clave.left(4) + QLatin1Char('-') + clave.mid(4))
      << titulos[0].toStdString() << " / " << clave.toStdString();
  EXPECT_FALSE(titulos[0].contains(QRegularExpression(QStringLiteral("_\\d{14}_")))) << titulos[0].toStdString();
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"2", "1"}}));
  ASSERT_NO_FATAL_FAILURE(PulsaImprimir());
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  ASSERT_EQ(titulos.size(), 2);
  EXPECT_NE(titulos[0], titulos[1]);
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

// The destination of the invoice type's print configuration, as the configuration program
// leaves it, decides what the program prints after an invoice on account to 2102 is saved by hand
// with the print toggle pressed: a printer that is not installed asks the operator, whose No shows
// the invoice on the screen and whose Cancel prints nothing; "Selectivo" prints nothing and asks
// nothing; "Ninguno" shows it on the screen. The invoice is stored in every case. One program
// saves them one after the other, the configuration changed between them.
TEST_P(GrabadoEImpreso, TheTypesDestinationDecidesWhatTheSavedInvoicePrints) {
  const QString pregunta = QStringLiteral(
      "La impresora configurada para este comprobante no esta disponible:\r\nIMPRESORA DEL DEPOSITO\r\n\r\n"
      "Debe reconfigurarse desde Utilidades > Configuracion de impresion de comprobantes (lo debe hacer un administrador)."
      "\r\n\r\nSi = Reintentar\r\nNo = Ver el comprobante en pantalla\r\nCancelar = No imprimir");
  const struct {
    const char* nombre;
    const char* destino;
    int respuesta;  // to the printer question; 0: none is asked
    int previas;    // previews shown (the screen's jobs)
  } casos[] = {{"printer missing, No", "Impresora", ui::vbNo, 1},
               {"printer missing, Cancel", "Impresora", ui::vbCancel, 0},
               {"Selectivo", "Selectivo", 0, 0},
               {"Ninguno", "Ninguno", 0, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    renderer->trabajos.clear();
    puesto.operador.Limpiar();
    base->Ejecutar(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET DestinoDefault = '%1', impresora = 'IMPRESORA DEL DEPOSITO|LPT2:' "
                                  "WHERE TC = 'FC' AND LETRA = 'A'")
                       .arg(QLatin1String(c.destino)));
    int previas = 0;
    puesto.operador.GuionModal(QStringLiteral("FrmVistaPreviaInforme"), [&](QObject* v) {
      ++previas;
      EXPECT_GE(static_cast<printing::FrmVistaPreviaInforme*>(v)->Paginas(), 1);
      return 0;
    });
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
    const QString id = Clave13();
    ASSERT_NO_FATAL_FAILURE(PulsaImprimir());
    QStringList preguntas;
    puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& caja) {
      if (caja.titulo != QLatin1String("No se pudo imprimir el comprobante")) {
        return ui::EstiloMensaje::Desde(caja.estilo).RespuestaPredeterminada();
      }
      preguntas << caja.prompt;
      EXPECT_EQ(caja.estilo, ui::vbYesNoCancel + ui::vbExclamation);
      return c.respuesta;
    });
    PulsaGrabar();
    puesto.operador.SetResponderMsgBox(nullptr);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '" + id + "'"), 1);
    EXPECT_EQ(preguntas, c.respuesta ? QStringList{pregunta} : QStringList{});
    EXPECT_EQ(previas, c.previas);
    const QList<qxtest::TrabajoImpreso> facturas = Trabajos("FC");
    ASSERT_EQ(facturas.size(), c.previas);
    for (const qxtest::TrabajoImpreso& f : facturas) {
      EXPECT_EQ(f.destino, util::ImpresorReportes::kDestinoPantalla);
      EXPECT_TRUE(f.impresora.trimmed().isEmpty() || QLatin1String(c.destino) == QLatin1String("Ninguno")) << f.impresora.toStdString();
    }
    EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, GrabadoEImpreso, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
