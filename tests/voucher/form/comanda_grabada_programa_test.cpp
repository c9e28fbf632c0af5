// A voucher typed in the voucher window and saved with F2, the print toggle clicked down, whose
// type's print setup for this workstation names the kitchen printer ("Comandera : COCINA"): the
// save prints its ticket on the station COCINA of the stations file in the program's folder,
// through the program's serial port, to a simulated ESC/POS printer; a full ticket with the
// priced line, the stored total, the footer and the cut.
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QToolButton>

#include "support/Comanderas.h"
#include "support/PuertoSerieSimulado.h"
#include "support/SimuladorComandera.h"
#include "support/Support.h"
#include "voucher/form/DemoAMano.h"

namespace {

using qxtest::SimuladorComandera;

class ComandaGrabada : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    DemoAMano::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Estaciones());
  }
  // The report forms beside the program, and the stations COCINA and BARRA of this workstation
  // and user, both on COM3, the simulated printer's port.
  void Estaciones() {
    ASSERT_TRUE(puerto.Abierto());
    // The report forms of the installation beside the program, as the build writes them.
    const QDir informes(qxtest::BuildDir() + QStringLiteral("/tests"));
    for (const QFileInfo& f : informes.entryInfoList({QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files))
      QFile::copy(f.filePath(), QDir(puesto.CarpetaPrograma()).filePath(f.fileName()));
    qputenv("QX_COM3", puerto.Dispositivo().toUtf8());
    const QString clave = qxtest::kNombrePC + QStringLiteral("|") + qxtest::kUsuarioSistema;
    ASSERT_TRUE(qxtest::EscribeComanderas(
        puesto.CarpetaPrograma(), {qxtest::Estacion(clave, QStringLiteral("COCINA"), QStringLiteral("COM3")),
                                   qxtest::Estacion(clave, QStringLiteral("BARRA"), QStringLiteral("COM3"))}));
  }
  void TearDown() override {
    qunsetenv("QX_COM3");
    DemoAMano::TearDown();
  }
  // The print toggle of the toolbar clicked down, as the operator leaves it before saving.
  void ImpresionPulsada() {
    QToolButton* imprimir = qxtest::Control<ui::ToolbarView>(*w, QStringLiteral("TbarImp"))->Boton(1);
    ASSERT_NE(imprimir, nullptr);
    if (!imprimir->isChecked()) {
      const QPoint punto = imprimir->rect().center();
      for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, punto, imprimir->mapToGlobal(punto), Qt::LeftButton,
                      tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(imprimir, &e);
      }
    }
    QApplication::processEvents();
    ASSERT_TRUE(imprimir->isChecked()) << imprimir->text().toStdString();
  }

  qxtest::PuertoSerieSimulado puerto;
};

// A voucher type of the window whose print setup names a kitchen printer prints its full ticket
// there after the save: every line priced, the voucher's total, the footer, and the cut.
TEST_P(ComandaGrabada, ASavedVoucherWhosePrintSetupNamesTheKitchenPrinterPrintsItsFullTicket) {
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, CantCopias, CantLineas, DestinoDefault) "
                                "VALUES ('NP', 'A', 'caja01|maria', '1', 0, 'Comandera : COCINA')"));
  puerto.Limpiar();
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  ASSERT_NO_FATAL_FAILURE(Comprobante("NP", "2102", {{"1", "2"}}));
  ASSERT_NO_FATAL_FAILURE(ImpresionPulsada());
  const QString clave = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  const SimuladorComandera t(puerto.Recibido());
  EXPECT_TRUE(t.Errores().isEmpty()) << t.Errores().join('\n').toStdString();
  EXPECT_EQ(t.Cortes(), 1);
  const QStringList l = t.TextosImpresos();
  EXPECT_TRUE(l.contains(QStringLiteral("NP ") + clave)) << l.join('\n').toStdString();
  EXPECT_TRUE(l.contains(QStringLiteral("[2,00 X $ 1000,00] CARTU$ 2000,00"))) << l.join('\n').toStdString();
  EXPECT_TRUE(l.contains(QStringLiteral("TOTAL $  2420,00"))) << "the voucher's stored total, taxes included";
  EXPECT_FALSE(l.contains(QStringLiteral("** COCINA **"))) << l.join('\n').toStdString();
  EXPECT_EQ(l.last(), QStringLiteral("Gracias por su visita")) << l.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, ComandaGrabada, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
