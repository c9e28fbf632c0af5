// The issuer's private key left readable by other accounts, as the operator meets it: the program
// started by its user on the demo company with electronic invoicing on and the tax authority's
// services on 127.0.0.1; the start-up's service check logs in, then two electronic invoices typed
// with real keys and saved with F2 log in again each. Every login signs with that key; the
// operator is told once, in a box and in the common error log, which file to protect and with
// which permissions.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "einvoice/ArchivosARCA.h"
#include "einvoice/widgets/FrmDisplayFacturacionElectronica.h"
#include "platform/ui/MsgBox.h"
#include "support/ServidorArca.h"
#include "voucher/form/DemoAMano.h"

namespace {

using einvoice::FrmDisplayFacturacionElectronica;

class ClavePrivadaPrograma : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'SI' WHERE CLAVE = 'USAFCELECTRONICA'"));
    QFile::copy(ca.ArchivoCA(), puesto.CarpetaPrograma() + QStringLiteral("afip_ca_info.crt"));
    // The key as a copy made by hand leaves it: readable by the group and everyone.
    ASSERT_TRUE(QFile::setPermissions(cert.clave, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    // The settings as the configuration program writes them.
    const QStringList claves{QStringLiteral("WSAA_URL"), QStringLiteral("WSFE_URL"), QStringLiteral("WSFE_CUIT"),
                             QStringLiteral("RUTA_CRT"), QStringLiteral("RUTA_ARCHIVOPRIVADA")};
    base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE IN ('") +
                   claves.join(QStringLiteral("', '")) + QStringLiteral("')"));
    const QStringList valores{arca.UrlWSAA(), arca.UrlWSFE(), QStringLiteral("20-12345678-6"), cert.certificado, cert.clave};
    for (qsizetype i = 0; i < claves.size(); ++i)
      base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                    "('DATOS', '%1', '%2', '', 0)")
                         .arg(claves[i], valores[i]));
  }
  void TearDown() override {
    FrmDisplayFacturacionElectronica::Libera();
    DemoAMano::TearDown();
  }

  // The boxes of the message kind shown since the last look, forgotten; the statistics database
  // the test server lacks may be told besides.
  QStringList Avisos() {
    QStringList l;
    for (const QString& m : puesto.operador.Mensajes())
      if (!m.contains(QLatin1String("TQ_ESTADISTICAS"))) l << m;
    puesto.operador.Limpiar();
    return l;
  }
  // The lines of the error log that name the key.
  QStringList LineasLog() const {
    QStringList l;
    for (const QString& linea : puesto.LogErrores().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
      if (linea.contains(cert.clave)) l << linea;
    return l;
  }

  // An electronic invoice B to the final consumer, saved and paid in cash: its CAE as stored.
  QString FacturaGrabada() {
    Comprobante("EFC", "1.3.0000", {{"1", "2"}});
    const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
    arca.UltimoAutorizado(6, 10, Campo("NUMERO").toLong() - 1);
    PulsaGrabar("EF");
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    return Texto(QStringLiteral("SELECT CAE FROM V_MV_CPTE_ELECTRONICOS WHERE TC = 'FC' AND IDCOMPROBANTE = '") + id +
                 QStringLiteral("'"));
  }

  QTemporaryDir pki;
  qxtest::AutoridadPrueba ca{pki.path()};
  qxtest::AutoridadPrueba::Par cert = ca.EmiteCliente(QStringLiteral("emisor"), QStringLiteral("emisor"));
  qxtest::ServidorArca arca{ca, [this] { return puesto.reloj.Now(); }};
};

TEST_P(ClavePrivadaPrograma, LoginsOfOneRunWithAKeyOthersMayReadGiveOneNotice) {
  const QString aviso = ModFacturacionElectronica::MensajeClavePrivadaLegible(cert.clave);
  ASSERT_TRUE(aviso.contains(cert.clave) && aviso.contains(QStringLiteral("0600"))) << aviso.toStdString();

  // The user starts the program: the service status check of the start-up logs in with the key,
  // and the operator is told.
  app::RegistraServicios();
  w = qxtest::IniciaProgramaDemo(*base);
  ASSERT_TRUE(w) << Mensajes();
  EXPECT_EQ(arca.Logins(), 1);
  const auto cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
  ASSERT_EQ(Avisos(), QStringList{aviso});
  for (const auto& c : cajas) {
    if (c.prompt == aviso) {
      EXPECT_EQ(c.icono, ui::vbExclamation);
    }
  }

  // Two saves, each after the authority forgot the tickets (a restarted service): each logs in
  // again with the key, and nothing more is shown.
  QStringList caes;
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    arca.OlvidaTickets();
    caes << FacturaGrabada();
    EXPECT_EQ(caes.last().size(), 14) << Mensajes();
    EXPECT_EQ(Avisos(), QStringList());
  }
  EXPECT_NE(caes[0], caes[1]);
  EXPECT_EQ(arca.Logins(), 3);

  // One line of the error log, naming the file and the permissions.
  const QStringList lineas = LineasLog();
  ASSERT_EQ(lineas.size(), 1) << puesto.LogErrores().toStdString();
  EXPECT_TRUE(lineas.first().contains(QStringLiteral("0600")));
}

INSTANTIATE_TEST_SUITE_P(Motores, ClavePrivadaPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
