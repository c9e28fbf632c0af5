// What follows a saved voucher, printed by the program's registered printing services instead
// of a recording stand-in, on the demo company and both engines: the voucher and receipt after
// the commit by the print toggle, the fiscal destination and the electronic point of sale; the
// status bar when the type prints nothing; the electronic voucher under its recorded number; the
// credit application and the point-of-sale proforma, whose reports this installation lacks.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>

#include "app/lib/Servicios.h"
#include "support/ControlesVentana.h"
#include "imprime_base.h"
#include "voucher/form/VentanaPosterior.h"
#include "voucher/form/widgets/grabacion/PosteriorGrabacion.h"

using ::testing::HasSubstr;

namespace {

const QString kId = qxtest::kIdPosterior;

class PosteriorImpreso : public qxtest::VentanaPosterior {
 protected:
  void SetUp() override {
    VentanaPosterior::SetUp();
    if (IsSkipped() || HasFailure()) return;
    ASSERT_TRUE(salida.isValid());
    app::RegistraServicios();
    ASSERT_NO_FATAL_FAILURE(qxtest::CopiaFormularios(puesto.CarpetaPrograma()));
    renderer = std::make_shared<qxtest::RendererConCola>(salida.path());
    util::ImpresorReportes::Actual().FijaMotor(renderer);
    util::ImpresorReportes::Actual().FijaImpresoras({});
  }
  // The report forms the renderer was given, by their type ("FC", "CBCT"...), in order.
  QStringList Formularios() const {
    QStringList r;
    for (const auto& j : renderer->trabajos) r << QFileInfo(j.archivo).fileName().section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0);
    return r;
  }
  QTemporaryDir salida;
  std::shared_ptr<qxtest::RendererConCola> renderer;
};

TEST_P(PosteriorImpreso, TheCommittedVoucherAndItsReceiptPrintWithTheirSettings) {
  const struct {
    const char* nombre;
    bool toggle;
    const char* destino;
    bool recibo;
    bool modoElectronico;
    QStringList formularios;
  } casos[] = {
      {"toggle on, receipt asked", true, "Destino: Impresora", true, false, {"FC-A", "CBCT"}},
      {"fiscal destination, receipt asked: only the receipt", true, "Destino: Controlador Fiscal: Epson", true, false,
       {"CBCT"}},
      {"toggle off, receipt asked: only the receipt", false, "Destino: Impresora", true, false, {"CBCT"}},
      {"toggle on, no receipt", true, "Destino: Impresora", false, false, {"FC-A"}},
      {"electronic point of sale: nothing", true, "Destino: Impresora", true, true, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    renderer->trabajos.clear();
    Boton(1, c.toggle);
    qxtest::Control<QLabel>(*w, QStringLiteral("LblDestinoDefault"))->setText(QString::fromLatin1(c.destino));
    w->Totales().mImprimirRecibo = c.recibo;
    w->Inicio.ModoFacturaElectronica = c.modoElectronico;
    w->Posterior().ImprimirCpte(kId, QStringLiteral("0001"), QStringLiteral("00000077"), QStringLiteral("X"));
    QStringList esperados;
    for (const QString& f : c.formularios) esperados << (f == QLatin1String("FC-A") ? QStringLiteral("FC") : f);
    EXPECT_EQ(Formularios(), esperados);
    // The demo prints invoices A on the screen; a receipt of no configuration goes to code 0, the screen too.
    for (const auto& j : renderer->trabajos) EXPECT_EQ(j.destino, util::ImpresorReportes::kDestinoPantalla);
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblDetalle"))->text(), QString()) << "the status line ends empty";
  }
}

TEST_P(PosteriorImpreso, WhenTheTypePrintsNothingTheStatusBarSaysSo) {
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET DestinoDefault = 'Selectivo' WHERE TC = 'FC' AND LETRA = 'A'"));
  Boton(1, true);
  qxtest::Control<QLabel>(*w, QStringLiteral("LblDestinoDefault"))->setText(QStringLiteral("Destino: Selectivo"));
  w->Posterior().ImprimirCpte(kId, QString(), QString(), QString());
  EXPECT_TRUE(renderer->trabajos.isEmpty());
  EXPECT_THAT(MensajeBarra().toStdString(), HasSubstr("No se imprimio el comprobante FC 000100000123A"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << "no box: the voucher is saved";
}

TEST_P(PosteriorImpreso, TheSaveItselfPrintsAnOrdinaryVoucherAfterItsCommit) {
  const QString pdf = qxtest::InstalaImpresoraPdf(salida.path(), QStringLiteral("PDF Mostrador"));
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET DestinoDefault = 'Impresora', impresora = 'PDF Mostrador|LPT1:' "
                                "WHERE TC = 'FC' AND LETRA = 'A'"));
  Boton(1, true);
  Graba();
  ASSERT_EQ(renderer->trabajos.size(), 1);
  const auto& j = renderer->trabajos[0];
  EXPECT_EQ(j.impresora.toStdString(), "PDF Mostrador");
  EXPECT_THAT(j.seleccion.toStdString(), HasSubstr("{V_MV_CPTE.IDCOMPROBANTE} = '000100000123A'"));
  const QString texto = qxtest::TextoPdf(j.pdf);
  if (texto.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_THAT(texto.toStdString(), HasSubstr("ORIGINAL"));
  EXPECT_TRUE(QFileInfo::exists(pdf));
}

TEST_P(PosteriorImpreso, AnElectronicVoucherPrintsUnderTheNumberTheSaveRecorded) {
  Encabezado();
  Tipo("EFC");
  w->Grabacion.IdComprobanteGrabado = QStringLiteral("000100000130A");
  Boton(1, true);
  voucher::CorridaGrabar corrida;
  EXPECT_EQ(w->PosteriorGrabar(corrida), voucher::PasoGrabar::Cierre);
  ASSERT_EQ(renderer->trabajos.size(), 1);
  EXPECT_THAT(renderer->trabajos[0].seleccion.toStdString(), HasSubstr("{V_MV_CPTE.IDCOMPROBANTE} = '000100000130A'"));
}

TEST_P(PosteriorImpreso, TheCreditApplicationsMissingFormAndTheProformaWithoutAPrinterAreToldInTheStatusBar) {
  // The installation has no "Solicitud_credito" form, and the proforma's 80 mm form "AC80MM" goes
  // to the printer, of which this workstation has none: the operator is told, nothing prints,
  // and the status bar says what was not printed.
  Encabezado();
  w->Comprobante.EsSolicitudCredito = true;
  w->Comprobante.CuotasSolicitudCredito = 6;
  voucher::CorridaGrabar corrida;
  w->PosteriorGrabar(corrida);
  EXPECT_TRUE(renderer->trabajos.isEmpty());
  EXPECT_THAT(MensajeBarra().toStdString(), HasSubstr("No se imprimio la solicitud de credito 000100000123A"));
  EXPECT_THAT(puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(), HasSubstr("Solicitud_credito"));

  w->Comprobante.EsSolicitudCredito = false;
  puesto.operador.Limpiar();
  Tipo("FP");
  w->Comprobante.EsModoTrabajoTPV = true;
  Boton(1, false);
  w->PosteriorGrabar(corrida);
  EXPECT_TRUE(renderer->trabajos.isEmpty());
  EXPECT_THAT(MensajeBarra().toStdString(), HasSubstr("No se imprimio la proforma"));
  EXPECT_THAT(puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(), HasSubstr("impresora predeterminada"));
}

INSTANTIATE_TEST_SUITE_P(Motores, PosteriorImpreso, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
