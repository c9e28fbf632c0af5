// The issuer's private key as the login meets it, against the tax authority's services on
// 127.0.0.1: a key that the group or other accounts may read is used, and the operator is told
// once per run which file to protect and how (0600), in a box and in the common error log; a key
// kept under a passphrase is told as such, not as an invalid key; a file that is no key at all is
// still told as invalid, the program's sentence first and OpenSSL's text after it.
#include <gtest/gtest.h>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <functional>

#include "Arca.h"
#include "einvoice/ArchivosARCA.h"
#include "einvoice/ConexionARCA.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OperadorGuionado.h"

namespace {

namespace fe = ModFacturacionElectronica;
using arcatest::Entorno;
using qxtest::Motor;

constexpr QFileDevice::Permissions k0600 = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions k0644 = k0600 | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// The whole opening phase, as an authorisation runs it.
bool Abre(fe::ResCpteEleC& res) {
  fe::ConfiguracionARCA cfg;
  if (!fe::CreaComponentesARCA(res)) return false;
  if (!fe::LeeConfiguracionARCA(QString(), cfg, res)) return false;
  auto& c = fe::ComponentesARCA::Actual();
  if (!fe::ObtieneTicketAcceso(cfg, *c.gWSAA, QStringLiteral("wsfe"), cfg.rutaTicket, res)) return false;
  return fe::ConectaServicioARCA(cfg, *c.gWSFEv1, res);
}

// A copy of the issuer's key at `ruta` with the permissions given.
void CopiaClave(const Entorno& e, const QString& ruta, QFileDevice::Permissions permisos) {
  QFile::remove(ruta);
  ASSERT_TRUE(QFile::copy(e.certificado.clave, ruta));
  ASSERT_TRUE(QFile::setPermissions(ruta, permisos));
}

// The issuer's key written again under the passphrase "secreta" (AES-256), as OpenSSL writes it:
// PKCS#8 ("ENCRYPTED PRIVATE KEY") or the traditional form (the "Proc-Type: 4,ENCRYPTED" header).
void ClaveConFrase(const Entorno& e, const QString& ruta, bool tradicional) {
  FILE* entrada = std::fopen(QFile::encodeName(e.certificado.clave).constData(), "r");
  ASSERT_NE(entrada, nullptr);
  EVP_PKEY* k = PEM_read_PrivateKey(entrada, nullptr, nullptr, nullptr);
  std::fclose(entrada);
  ASSERT_NE(k, nullptr);
  unsigned char frase[] = "secreta";
  int escrita = 0;
  if (tradicional) {
    BIO* salida = BIO_new_file(QFile::encodeName(ruta).constData(), "w");
    ASSERT_NE(salida, nullptr);
    escrita = PEM_write_bio_PrivateKey_traditional(salida, k, EVP_aes_256_cbc(), frase, 7, nullptr, nullptr);
    BIO_free(salida);
  } else {
    FILE* salida = std::fopen(QFile::encodeName(ruta).constData(), "w");
    ASSERT_NE(salida, nullptr);
    escrita = PEM_write_PrivateKey(salida, k, EVP_aes_256_cbc(), frase, 7, nullptr, nullptr);
    std::fclose(salida);
  }
  EVP_PKEY_free(k);
  ASSERT_EQ(escrita, 1);
  ASSERT_TRUE(QFile::setPermissions(ruta, k0600));
}

// The lines of the common error log that name the file.
QStringList LineasLog(const Entorno& e, const QString& ruta) {
  QStringList l;
  for (const QString& linea : e.puesto.LogErrores().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
    if (linea.contains(ruta)) l << linea;
  return l;
}

class ClavePrivada : public ::testing::TestWithParam<Motor> {};

// Two logins of one run with a key others may read: both log in with it, one box names the file
// and the mode, one line of the error log keeps it. A key of its owner alone gives neither.
TEST_P(ClavePrivada, AKeyOthersMayReadIsUsedAndToldOncePerRun) {
  const struct {
    const char* nombre;
    QFileDevice::Permissions permisos;
    bool avisa;
  } casos[] = {
      {"0644: the group and others may read it", k0644, true},
      {"0640: the group may read it", k0600 | QFileDevice::ReadGroup, true},
      {"0600: its owner's alone", k0600, false},
      {"0400: its owner's alone, read only", QFileDevice::ReadOwner, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ARCA_ENTORNO(e, GetParam());
    const QString ruta = e.puesto.CarpetaDatos() + QStringLiteral("emisor.key");
    ASSERT_NO_FATAL_FAILURE(CopiaClave(e, ruta, c.permisos));
    e.Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), ruta);
    if (c.avisa) e.puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("0600"));

    fe::ResCpteEleC primera;
    ASSERT_TRUE(Abre(primera)) << primera.mensaje.toStdString();
    // A second login in the same run: the authority lost the ticket (a restarted service).
    QFile::remove(e.ArchivoTicket());
    e.arca.OlvidaTickets();
    fe::ResCpteEleC segunda;
    ASSERT_TRUE(Abre(segunda)) << segunda.mensaje.toStdString();
    EXPECT_EQ(e.arca.Logins(), 2) << "the key signed both logins";

    const QString aviso = fe::MensajeClavePrivadaLegible(ruta);
    if (c.avisa) {
      EXPECT_TRUE(aviso.contains(ruta) && aviso.contains(QStringLiteral("0600"))) << aviso.toStdString();
      ASSERT_EQ(e.puesto.operador.Mensajes(), QStringList{aviso});
      EXPECT_EQ(e.puesto.operador.Ultima().icono, ui::vbExclamation);
      const QStringList log = LineasLog(e, ruta);
      ASSERT_EQ(log.size(), 1) << e.puesto.LogErrores().toStdString();
      EXPECT_TRUE(log.first().contains(QStringLiteral("0600")));
      EXPECT_TRUE(log.first().contains(QStringLiteral("Rutina: - WSAA.SignTRA"))) << log.first().toStdString();
    } else {
      EXPECT_TRUE(e.puesto.operador.Mensajes().isEmpty());
      EXPECT_TRUE(LineasLog(e, ruta).isEmpty()) << e.puesto.LogErrores().toStdString();
    }
    EXPECT_EQ(e.puesto.operador.Pendientes(), 0);
    EXPECT_TRUE(e.puesto.operador.Errores().isEmpty());
    // The key's file is left as the operator keeps it.
    EXPECT_EQ(QFileInfo(ruta).permissions() & (k0644 | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              c.permisos & (k0644 | QFileDevice::WriteGroup | QFileDevice::WriteOther));
  }
}

// While vouchers are issued automatically nobody answers a box: the notice goes to the error log
// only, and the login goes on.
TEST_P(ClavePrivada, UnattendedTheNoticeGoesToTheErrorLogOnly) {
  ARCA_ENTORNO(e, GetParam());
  const QString ruta = e.puesto.CarpetaDatos() + QStringLiteral("emisor.key");
  ASSERT_NO_FATAL_FAILURE(CopiaClave(e, ruta, k0644));
  e.Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), ruta);
  ModGlobal::Estado().pAUTOCptes = true;
  fe::ResCpteEleC res;
  EXPECT_TRUE(Abre(res)) << res.mensaje.toStdString();
  ModGlobal::Estado().pAUTOCptes = false;
  EXPECT_TRUE(e.puesto.operador.Mensajes().isEmpty());
  EXPECT_EQ(LineasLog(e, ruta).size(), 1) << e.puesto.LogErrores().toStdString();
  EXPECT_EQ(e.arca.Logins(), 1);
}

// A key the login cannot use: told for what it is, no login sent, no ticket kept.
TEST_P(ClavePrivada, AKeyThatCannotBeUsedIsToldForWhatItIs) {
  const struct Caso {
    const char* nombre;
    std::function<void(const Entorno&, const QString&)> prepara;
    bool conFrase;  // else told as invalid
  } casos[] = {
      {"under a passphrase (PKCS#8)", [](const Entorno& e, const QString& r) { ClaveConFrase(e, r, false); }, true},
      {"under a passphrase (traditional form)", [](const Entorno& e, const QString& r) { ClaveConFrase(e, r, true); },
       true},
      {"under a passphrase, readable by others",
       [](const Entorno& e, const QString& r) {
         ClaveConFrase(e, r, false);
         QFile::setPermissions(r, k0644);
       },
       true},
      {"not a key: the certificate in its place",
       [](const Entorno& e, const QString& r) {
         QFile::copy(e.certificado.certificado, r);
         QFile::setPermissions(r, k0600);
       },
       false},
      {"not a key: a damaged one",
       [](const Entorno& e, const QString& r) {
         QFile in(e.certificado.clave);
         in.open(QIODevice::ReadOnly);
         QByteArray pem = in.readAll();
         // The body's middle lost: the header and footer stay.
         const qsizetype inicio = pem.indexOf('\n') + 1;
         pem.remove(inicio + 40, pem.size() / 2);
         QFile out(r);
         out.open(QIODevice::WriteOnly, k0600);
         out.write(pem);
       },
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ARCA_ENTORNO(e, GetParam());
    const QString ruta = e.puesto.CarpetaDatos() + QStringLiteral("emisor.key");
    ASSERT_NO_FATAL_FAILURE(c.prepara(e, ruta));
    e.Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), ruta);
    fe::ResCpteEleC res;
    res.success = true;
    EXPECT_FALSE(Abre(res));
    EXPECT_FALSE(res.success);
    if (c.conFrase) {
      EXPECT_EQ(res.mensaje, fe::MensajeClavePrivadaConFrase(ruta));
      EXPECT_EQ(res.mensaje, QStringLiteral("La clave privada ") + ruta +
                                 QStringLiteral(" esta protegida con una frase de paso, que este programa no pide: "
                                                "guardela sin frase de paso (con permisos 0600)."));
    } else {
      const QString frase = QStringLiteral("La clave privada ") + ruta + QStringLiteral(" no es valida (PEM).");
      EXPECT_TRUE(res.mensaje.startsWith(frase + QStringLiteral(" (Detalle: error:"))) << res.mensaje.toStdString();
      EXPECT_TRUE(res.mensaje.endsWith(QLatin1Char(')'))) << res.mensaje.toStdString();
      EXPECT_FALSE(res.mensaje.contains(QStringLiteral("frase de paso")));
    }
    EXPECT_EQ(e.arca.Pedidos(QStringLiteral("loginCms")), 0);
    EXPECT_FALSE(QFileInfo::exists(e.ArchivoTicket()));
    // No box: the failure is the phase's text, and a key that could not be read is no notice.
    EXPECT_TRUE(e.puesto.operador.Mensajes().isEmpty());
    EXPECT_TRUE(LineasLog(e, ruta).isEmpty());
  }
}

// A certificate file that holds no certificate: the program's sentence, then OpenSSL's text.
TEST_P(ClavePrivada, ACertificateThatIsNoneIsToldBeforeOpenSslsText) {
  ARCA_ENTORNO(e, GetParam());
  const QString ruta = e.puesto.CarpetaDatos() + QStringLiteral("emisor.crt");
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("esto no es un certificado\n");
  }
  e.Cfg(QStringLiteral("RUTA_CRT"), ruta);
  fe::ResCpteEleC res;
  EXPECT_FALSE(Abre(res));
  EXPECT_TRUE(res.mensaje.startsWith(QStringLiteral("El certificado ") + ruta +
                                     QStringLiteral(" no es valido (PEM). (Detalle: error:")))
      << res.mensaje.toStdString();
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("loginCms")), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, ClavePrivada, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
