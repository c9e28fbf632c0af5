// The program on the demo company: an invoice saved by hand under its type's mail rule goes to
// the customer's contacts through the tests' SMTP server, with its PDF, without showing the
// sending window; the account's password travels only over TLS and never reaches a log.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/util/Sistema.h"
#include "session/Configuracion.h"
#include "support/Support.h"
#include "session/ModGlobal.h"
#include "support/CorreoLocal.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/servicios/ServiciosEnvio.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Saves an invoice through the program's own form and follows the mail this sets off. Servidor
// starts the SMTP server and adjusts the mail rule, and must run before the voucher is saved;
// Comprobante fills the form and PulsaGrabar saves it, which triggers the sending. The tests then
// compare three traces: the messages and logins the server saw, the boxes and windows the scripted
// operator met, and the rows of v_ma_emailmov.
class EnvioPrograma : public qxtest::DemoAMano {
 protected:
  std::unique_ptr<qxtest::CorreoLocal> correo;
  qxtest::ServidorSmtp* smtp = nullptr;

  // Sets the two conditions the tests vary: whether the server offers STARTTLS, and whether the
  // rule sends without asking. Calling it again would replace the server, so smtp is taken from
  // the new one.
  void Servidor(bool startTls, bool sinConfirmacion) {
    correo = std::make_unique<qxtest::CorreoLocal>(startTls);
    smtp = correo->smtp.get();
    // The rule is also made active (BAJA = 0), so the outcome does not depend on how the demo data
    // left it.
    base->Ejecutar(QStringLiteral("UPDATE V_MA_EMAIL SET BAJA = 0, SINCONFIRMACION = %1 WHERE ID = 3751").arg(sinConfirmacion ? 1 : 0));
  }
  // Lists the modal windows shown under the given name, ignoring case; an empty result means the
  // window was not opened.
  std::vector<ui::OperadorGuionado::Caja> Ventanas(const char* nombre) const {
    std::vector<ui::OperadorGuionado::Caja> r;
    for (const auto& c : puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal))
      if (c.ventana.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0) r.push_back(c);
    return r;
  }
};

TEST_P(EnvioPrograma, AnInvoiceUnderARuleWithoutConfirmationReachesTheContactsWithItsPdf) {
  ASSERT_NO_FATAL_FAILURE(Servidor(true, true));
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  // Read from the form before saving, so the later checks compare with the key the voucher had
  // when it was saved.
  const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  PulsaGrabar();
  // A voucher that fails validation would leave nothing to examine, so the test stops here with
  // the messages shown.
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{"Mensaje Enviado correctamente"}) << Mensajes();
  EXPECT_TRUE(Ventanas("FrmEnviar").empty()) << "the sending window is not shown";

  const auto mensajes = smtp->Mensajes();
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_TRUE(mensajes[0].cifrada);
  // The voucher's own address (the customer's mail, taken into the voucher) wins over the
  // account's contacts and the rule's recipients.
  EXPECT_EQ(mensajes[0].para, QStringList{"compras@laespiga.com.ar"});
  EXPECT_EQ(mensajes[0].de, "ventas@empresa-demo.com.ar");
  const auto partes = qxtest::PartesMime(mensajes[0].datos);
  // Asserted because the parts are read by index: plain text, then HTML, then the PDF.
  ASSERT_EQ(partes.size(), 3u);
  EXPECT_EQ(partes[0].tipo, "text/plain");
  EXPECT_THAT(partes[0].cuerpo.toStdString(), HasSubstr("Le enviamos adjunta su factura."));
  EXPECT_EQ(partes[1].tipo, "text/html");
  EXPECT_THAT(partes[1].cuerpo.toStdString(), HasSubstr("<HTML><BODY>Le enviamos adjunta su factura."));
  EXPECT_EQ(partes[2].tipo, "application/pdf");
  // Account, type and a 1: 2102_FC1.PDF.
  EXPECT_EQ(partes[2].archivo, "2102_FC1.PDF");
  EXPECT_TRUE(partes[2].cuerpo.startsWith("%PDF")) << partes[2].cuerpo.left(20).toStdString();
  // The subject: the rule's, with the voucher and the customer.
  EXPECT_THAT(qxtest::EncabezadoMime(mensajes[0].datos, "Subject").toStdString(), HasSubstr("Factura (fc " + id.toLower().toStdString()));

  // The single row makes the queries without a WHERE below unambiguous.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM v_ma_emailmov")), 1);
  EXPECT_EQ(Texto(QStringLiteral("SELECT status FROM v_ma_emailmov")), QStringLiteral("OK"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT idcomprobante FROM v_ma_emailmov")), id);
  EXPECT_EQ(Texto(QStringLiteral("SELECT Cuenta FROM v_ma_emailmov")), QStringLiteral("2102"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT CuentaEmail FROM v_ma_emailmov")), QStringLiteral("ventas@empresa-demo.com.ar"));
}

TEST_P(EnvioPrograma, AServerWithoutStartTlsGetsNoPasswordAndTheFailureIsRecorded) {
  ASSERT_NO_FATAL_FAILURE(Servidor(false, true));
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  PulsaGrabar();
  // The invoice itself must be saved without a validation error even though its mail then fails.
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  ASSERT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
  EXPECT_THAT(puesto.operador.Mensajes()[0].toStdString(), HasSubstr("No se ha podido autenticar en el server SMTP"));
  // No login attempt reached the server at all, so the password was withheld before the connection
  // was given up, not merely rejected.
  EXPECT_TRUE(smtp->Autenticaciones().empty());
  EXPECT_TRUE(smtp->Mensajes().empty());
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM v_ma_emailmov")), 1);
  EXPECT_THAT(Texto(QStringLiteral("SELECT status FROM v_ma_emailmov")).toStdString(),
              HasSubstr("ERROR AL ENVIAR: No se ha podido autenticar"));
  // No log of the workstation holds the password.
  for (const QString& carpeta : {QDir::tempPath(), ModGlobal::Estado().CarpetaPrograma}) {
    // Looks only at the top level of each folder, not in its subfolders; a file that cannot be
    // opened is passed over.
    for (const QFileInfo& f : QDir(carpeta).entryInfoList({"*.LOG", "*.log", "*.txt"}, QDir::Files)) {
      QFile a(f.absoluteFilePath());
      if (!a.open(QIODevice::ReadOnly)) continue;
      EXPECT_THAT(a.readAll().toStdString(), Not(HasSubstr("correo-demo"))) << f.absoluteFilePath().toStdString();
    }
  }
  EXPECT_THAT(Texto(QStringLiteral("SELECT status FROM v_ma_emailmov")).toStdString(), Not(HasSubstr("correo-demo")));
}

TEST_P(EnvioPrograma, ARuleAskingConfirmationShowsTheWindowAndItsExitSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(Servidor(true, false));
  // Registered before saving, because the window opens inside PulsaGrabar. Showing and activating
  // it and then processing events gives it the focus, so Escape reaches it.
  puesto.operador.GuionModal(QStringLiteral("FrmEnviar"), [](QObject* v) {
    auto* d = static_cast<QDialog*>(v);
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    qxtest::Pulsa(Qt::Key_Escape);
    return 0;
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  PulsaGrabar();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Ventanas("FrmEnviar").size(), 1u);
  EXPECT_TRUE(smtp->Mensajes().empty());
  // Leaving the window is not a failed sending: no row is written, whereas the refused login in
  // the previous test leaves one.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM v_ma_emailmov")), 0);
  EXPECT_EQ(voucher::ServiciosEnvio::Actual().EstadoEnvioAutomatico(), 2) << "left with its exit";
}

INSTANTIATE_TEST_SUITE_P(Motores, EnvioPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
