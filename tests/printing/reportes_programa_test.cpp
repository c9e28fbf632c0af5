// The printer configuration and the fiscal printer as the program registers them, on the demo
// company started as the counter user starts it: the voucher window's destination label, the
// fiscal printer of Printers.Fis in the program folder, and the fiscal controller's key.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include "reportes_fiscal.h"
#include "support/ControlesVentana.h"
#include "voucher/form/ProgramaDemo.h"

namespace {

using qxtest::Motor;

class DestinoEnPrograma : public qxtest::ProgramaDemo {
 protected:
  // A configuration row of this workstation and Windows user, as the suite's configuration
  // writes it.
  void Fila(const char* tc, const char* letra, const char* destino) {
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, USUARIO, impresora, CantCopias, CantLineas, "
                                  "DestinoDefault) VALUES ('%1', '%2', 'caja01|maria', 'Epson FX|LPT1', '1', 25, '%3')")
                       .arg(QLatin1String(tc), QLatin1String(letra), QLatin1String(destino)));
  }
  // Printers.Fis in the program folder with this workstation's record naming `modelo`.
  void Fiscal(const QString& modelo) {
    QFile f(puesto.CarpetaPrograma() + ModGlobal::kArchivoImpresorasFiscales);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(reportestest::RegistroFiscal(QStringLiteral("caja01|maria"), modelo));
  }
  // The operator picks the type and types the account (Enter validates it).
  void Cuenta(const char* tc, const char* cuenta) {
    QApplication::setActiveWindow(w.get());
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, tc));
    qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    if (QApplication::focusWidget() != qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)) {
      qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setFocus();
      QApplication::processEvents();
    }
    qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->selectAll();
    qxtest::Escribe(QString::fromLatin1(cuenta));
  }
  QString Destino() const { return qxtest::Control<QLabel>(*w, QStringLiteral("LblDestinoDefault"))->text(); }
};

TEST_P(DestinoEnPrograma, TheInvoiceWindowShowsTheConfiguredDestination) {
  // The demo's invoices are shown on the screen: the window opens on the invoice, whose header
  // asks for letter B.
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_EQ(w->FNTC(), QStringLiteral("FC"));
  EXPECT_EQ(Destino(), QStringLiteral("Destino: Pantalla"));
  EXPECT_FALSE(w->Inicio.TieneImpresoraFiscal);
  // Without a fiscal printer the account does not ask the configuration again.
  ASSERT_NO_FATAL_FAILURE(Cuenta("FC", "2102"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Destino(), QStringLiteral("Destino: Pantalla"));
  // A delivery note of letter B has no configuration in the demo.
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "RM"));
  EXPECT_EQ(Destino(), QStringLiteral("Destino: "));
}

TEST_P(DestinoEnPrograma, TheWorkstationsOwnRowAndItsFiscalPrinter) {
  Fila("FC", "B", "Impresora");
  Fila("FC", "A", "Selectivo");
  ASSERT_NO_FATAL_FAILURE(Fiscal(QStringLiteral("EPSON TM-U220AF")));
  ASSERT_NO_FATAL_FAILURE(Arranca());
  EXPECT_TRUE(w->Inicio.TieneImpresoraFiscal) << "Printers.Fis names this workstation's fiscal printer";
  EXPECT_EQ(Destino(), QStringLiteral("Destino: Impresora"));
  // A registered customer's invoice goes to the fiscal printer's letter A: its destination is
  // read for the letter.
  ASSERT_NO_FATAL_FAILURE(Cuenta("FC", "2102"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_TRUE(w->Cabecera.HayFiscal);
  EXPECT_FALSE(w->Cabecera.DestinoFiscal);
  EXPECT_EQ(Destino(), QStringLiteral("Destino: Selectivo"));
}

// A type whose destination is the fiscal controller cannot print on this platform: the account's
// validation refuses it with the reason, before anything is saved.
TEST_P(DestinoEnPrograma, AFiscalDestinationIsRefusedBeforeTheSave) {
  Fila("FC", "A", "Controlador Fiscal: EPSON");
  ASSERT_NO_FATAL_FAILURE(Fiscal(QStringLiteral("EPSON")));
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_NO_FATAL_FAILURE(Cuenta("FC", "2102"));
  EXPECT_EQ(Destino(), QStringLiteral("Destino: Controlador Fiscal: EPSON"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_TRUE(Mensajes().find("no tiene controlador fiscal en esta plataforma") != std::string::npos) << Mensajes();
  EXPECT_FALSE(w->Cabecera.DestinoFiscal);
  EXPECT_TRUE(w->CampoEncabezado(QStringLiteral("NUMERO"))->isEnabled()) << "no key taken from a controller";
}

INSTANTIATE_TEST_SUITE_P(Motores, DestinoEnPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
