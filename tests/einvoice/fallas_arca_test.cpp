// Every way the opening phase of an authorisation can fail, each with the operator's text, and
// what the settings of the environment and of a business unit choose.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <functional>

#include "Arca.h"
#include "einvoice/ConexionARCA.h"
#include "platform/vb/Ranura.h"

namespace {

namespace fe = ModFacturacionElectronica;
using arcatest::Entorno;
using arcatest::kCuitPlano;
using qxtest::Motor;
using qxtest::ServidorArca;

const QString kCRLF = QStringLiteral("\r\n");

bool Abre(fe::ConfiguracionARCA& cfg, fe::ResCpteEleC& res, const QString& unidad = QString()) {
  if (!fe::CreaComponentesARCA(res)) return false;
  if (!fe::LeeConfiguracionARCA(unidad, cfg, res)) return false;
  auto& c = fe::ComponentesARCA::Actual();
  if (!fe::ObtieneTicketAcceso(cfg, *c.gWSAA, QStringLiteral("wsfe"), cfg.rutaTicket, res)) return false;
  return fe::ConectaServicioARCA(cfg, *c.gWSFEv1, res);
}

class FallasARCA : public ::testing::TestWithParam<Motor> {};

TEST_P(FallasARCA, EachFailureWithItsText) {
  const struct Caso {
    const char* nombre;
    std::function<void(Entorno&)> prepara;
    // The whole text, or (when `empieza`) its beginning.
    std::function<QString(Entorno&)> mensaje;
    bool empieza = false;
  } casos[] = {
      {"F4 no certificate file (also when the key is missing too)",
       [](Entorno& e) {
         e.Cfg(QStringLiteral("RUTA_CRT"), e.puesto.CarpetaDatos() + QStringLiteral("no.crt"));
         e.Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), e.puesto.CarpetaDatos() + QStringLiteral("no.key"));
       },
       [](Entorno& e) {
         return QStringLiteral("La ruta informada del certificado (.crt) es incorrecta, verifiquelo y vuelva a intentarlo ") +
                kCRLF + e.puesto.CarpetaDatos() + QStringLiteral("no.crt");
       }},
      {"F5 no private key file",
       [](Entorno& e) { e.Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), e.puesto.CarpetaDatos() + QStringLiteral("no.key")); },
       [](Entorno& e) {
         return QStringLiteral("La ruta de la clave privada (.key) informada es incorrecta, verifiquelo y vuelva a intentarlo ") +
                kCRLF + e.puesto.CarpetaDatos() + QStringLiteral("no.key");
       }},
      {"F6 no certificate-authority file",
       [](Entorno& e) { QFile::remove(e.puesto.CarpetaPrograma() + QStringLiteral("afip_ca_info.crt")); },
       [](Entorno&) {
         return QStringLiteral("La ruta informada del certificado de la autoridad certificante(.crt) es incorrecta, "
                               "verifiquelo y vuelva a intentarlo");
       }},
      {"F6 test environment: the configured authority is ignored",
       [](Entorno& e) {
         e.Cfg(QStringLiteral("WSAA_URL"), e.arca.UrlWSAA() + QStringLiteral("?entorno=HOMO"));
         e.Cfg(QStringLiteral("rutaCertificadoAutCertificanteFE"), e.ca.ArchivoCA());
       },
       [](Entorno&) {
         return QStringLiteral("La ruta informada del certificado de la autoridad certificante(.crt) es incorrecta, "
                               "verifiquelo y vuelva a intentarlo");
       }},
      {"F7 a certificate of another authority",
       [](Entorno& e) {
         const auto ajeno = e.ca.EmiteAjeno(QStringLiteral("ajeno"), QStringLiteral("ajeno"));
         e.Cfg(QStringLiteral("RUTA_CRT"), ajeno.certificado);
         e.Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), ajeno.clave);
       },
       [](Entorno&) { return QStringLiteral("Certificado no emitido por AC de confianza"); }},
      {"F7 a key that is not the certificate's",
       [](Entorno& e) {
         e.Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), e.ca.EmiteCliente(QStringLiteral("otro"), QStringLiteral("otro")).clave);
       },
       [](Entorno&) { return QStringLiteral("La clave privada no corresponde al certificado."); }},
      {"F7 a server the workstation's authorities do not vouch for",
       [](Entorno& e) {
         QFile::remove(e.puesto.CarpetaPrograma() + QStringLiteral("afip_ca_info.crt"));
         QFile::copy(e.certificado.certificado, e.puesto.CarpetaPrograma() + QStringLiteral("afip_ca_info.crt"));
       },
       [](Entorno& e) { return QStringLiteral("No se pudo comunicar con el servicio (%1): ").arg(e.arca.UrlWSAA()); }, true},
      {"F7 a second login while the service's ticket is valid",
       [](Entorno& e) {
         fe::ConfiguracionARCA cfg;
         fe::ResCpteEleC res;
         Abre(cfg, res);
         QFile::remove(e.ArchivoTicket());
       },
       [](Entorno&) { return QStringLiteral("El CEE ya posee un TA valido para el acceso al WSN solicitado"); }},
      {"F7 the login answers HTTP 500",
       [](Entorno& e) { e.arca.Falla(QStringLiteral("loginCms"), ServidorArca::Modo::Http500); },
       [](Entorno&) { return QStringLiteral("El servicio respondio con el error HTTP 500."); }},
      {"F7 the login's answer is malformed",
       [](Entorno& e) { e.arca.Falla(QStringLiteral("loginCms"), ServidorArca::Modo::MalFormada); },
       [](Entorno&) { return QStringLiteral("La respuesta del servicio no es valida (incompleta o mal formada)."); }},
      {"F7 the login's answer is cut",
       [](Entorno& e) { e.arca.Falla(QStringLiteral("loginCms"), ServidorArca::Modo::Truncada); },
       [](Entorno& e) { return QStringLiteral("No se pudo comunicar con el servicio (%1): ").arg(e.arca.UrlWSAA()); }, true},
      {"F9 a service address that is not one",
       [](Entorno& e) { e.Cfg(QStringLiteral("WSFE_URL"), QStringLiteral("ftp://127.0.0.1/wsfev1")); },
       [](Entorno&) {
         return QStringLiteral("La direccion del servicio de factura electronica no es valida: ftp://127.0.0.1/wsfev1");
       }},
      {"F10 the service answers a SOAP fault",
       [](Entorno& e) { e.arca.Falla(QStringLiteral("FEDummy"), ServidorArca::Modo::FallaSoap); },
       [](Entorno&) { return QStringLiteral("Error interno del servicio"); }},
      {"F10 the service answers HTTP 500",
       [](Entorno& e) { e.arca.Falla(QStringLiteral("FEDummy"), ServidorArca::Modo::Http500); },
       [](Entorno&) { return QStringLiteral("El servicio respondio con el error HTTP 500."); }},
      {"F10 the service's answer is malformed",
       [](Entorno& e) { e.arca.Falla(QStringLiteral("FEDummy"), ServidorArca::Modo::MalFormada); },
       [](Entorno&) { return QStringLiteral("La respuesta del servicio no es valida (incompleta o mal formada)."); }},
      {"F10 the service's answer is cut",
       [](Entorno& e) { e.arca.Falla(QStringLiteral("FEDummy"), ServidorArca::Modo::Truncada); },
       [](Entorno& e) { return QStringLiteral("No se pudo comunicar con el servicio (%1): ").arg(e.arca.UrlWSFE()); }, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ARCA_ENTORNO(e, GetParam());
    c.prepara(e);
    const bool habia = QFileInfo::exists(e.ArchivoTicket());
    fe::ConfiguracionARCA cfg;
    fe::ResCpteEleC res;
    res.success = true;
    EXPECT_FALSE(Abre(cfg, res));
    EXPECT_FALSE(res.success);
    const QString esperado = c.mensaje(e);
    if (c.empieza) {
      EXPECT_TRUE(res.mensaje.startsWith(esperado)) << res.mensaje.toStdString();
    } else {
      EXPECT_EQ(res.mensaje, esperado);
    }
    // A failure up to the login leaves the ticket file as it was (after it, the login's ticket
    // is kept).
    const QString nombre = QString::fromUtf8(c.nombre);
    if (!nombre.startsWith(QLatin1String("F9")) && !nombre.startsWith(QLatin1String("F10"))) {
      EXPECT_EQ(QFileInfo::exists(e.ArchivoTicket()), habia);
    }
  }
}

TEST_P(FallasARCA, ComponentsThatCannotBeMade) {
  ARCA_ENTORNO(e, GetParam());
  arcatest::FabricaSinComponentes fabrica;
  vb::Ranura<einvoice::FabricaComponentes>::La().Instalar(&fabrica);
  fe::ResCpteEleC res;
  EXPECT_FALSE(fe::CreaComponentesARCA(res));
  EXPECT_EQ(res.mensaje, QStringLiteral("No se encuentra la biblioteca WSAA.DLL o la misma no esta registrada correctamente, "
                                        "verifiquelo y vuelva a intentarlo"));
  fabrica.sinWSAA = false;
  EXPECT_FALSE(fe::CreaComponentesARCA(res));
  EXPECT_EQ(res.mensaje, QStringLiteral("No se encuentra la biblioteca WSFEv1.DLL o la misma no esta registrada correctamente, "
                                        "verifiquelo y vuelva a intentarlo"));
  vb::Ranura<einvoice::FabricaComponentes>::La().Instalar(nullptr);
  EXPECT_EQ(e.arca.http().CuantasPeticiones(), 0);
}

TEST_P(FallasARCA, TheTestEnvironmentHasItsOwnAuthorityAndTicket) {
  ARCA_ENTORNO(e, GetParam());
  e.Cfg(QStringLiteral("WSAA_URL"), e.arca.UrlWSAA() + QStringLiteral("?entorno=HOMO"));
  QFile::copy(e.ca.ArchivoCA(), e.puesto.CarpetaPrograma() + QStringLiteral("afip_ca_info_homo.crt"));
  QFile::remove(e.puesto.CarpetaPrograma() + QStringLiteral("afip_ca_info.crt"));
  fe::ConfiguracionARCA cfg;
  fe::ResCpteEleC res;
  ASSERT_TRUE(Abre(cfg, res)) << res.mensaje.toStdString();
  EXPECT_EQ(cfg.modo, QStringLiteral("HOMOLOGACION"));
  EXPECT_TRUE(QFileInfo::exists(e.ArchivoTicket(QStringLiteral("_HOMO"))));
  EXPECT_FALSE(QFileInfo::exists(e.ArchivoTicket()));
  // A service address naming "homo" does not choose the test environment.
  e.Cfg(QStringLiteral("WSAA_URL"), e.arca.UrlWSAA());
  e.Cfg(QStringLiteral("WSFE_URL"), e.arca.UrlWSFE() + QStringLiteral("?homo"));
  fe::ResCpteEleC otro;
  EXPECT_FALSE(fe::LeeConfiguracionARCA(QString(), cfg, otro));
  EXPECT_EQ(cfg.modo, QStringLiteral("PRODUCCION"));
}

TEST_P(FallasARCA, TheTicketFolderAndTheCuitOfTheSettings) {
  ARCA_ENTORNO(e, GetParam());
  const QString compartida = e.puesto.carpeta.path() + QStringLiteral("/compartida");
  e.Cfg(QStringLiteral("CarpetaTicketsARCA"), compartida);
  e.Cfg(QStringLiteral("WSFE_CUIT"), QStringLiteral(" "));
  e.Cfg(QStringLiteral("CUIT"), QStringLiteral("20 12345678/6"));
  fe::ConfiguracionARCA cfg;
  fe::ResCpteEleC res;
  ASSERT_TRUE(Abre(cfg, res)) << res.mensaje.toStdString();
  EXPECT_EQ(cfg.rutaTicket, compartida + QLatin1Char('/') + kCuitPlano + QStringLiteral(".xml"));
  EXPECT_TRUE(QFileInfo::exists(cfg.rutaTicket));
  EXPECT_EQ(fe::ComponentesARCA::Actual().gWSFEv1->Cuit, kCuitPlano);
  // "si" counts as "SI": the file is neither read nor written, and the login is asked anew.
  e.Cfg(QStringLiteral("NoReutilizarTicketAcceso"), QStringLiteral("si"));
  QFile::remove(cfg.rutaTicket);
  e.puesto.reloj.Advance(13LL * 3600 * 1000);
  fe::ConfiguracionARCA sin;
  ASSERT_TRUE(Abre(sin, res)) << res.mensaje.toStdString();
  EXPECT_FALSE(QFileInfo::exists(cfg.rutaTicket));
  EXPECT_EQ(e.arca.Logins(), 2);
}

TEST_P(FallasARCA, ABusinessUnitWithItsOwnSettings) {
  ARCA_ENTORNO(e, GetParam());
  const auto propio = e.ca.EmiteCliente(QStringLiteral("unidad"), QStringLiteral("unidad 27222222222"));
  e.base->Ejecutar(QStringLiteral("INSERT INTO V_TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION, CUIT, USAEFC, RUTA_CRT, RUTA_KEY) "
                                  "VALUES ('   2', 'Sucursal', '27-22222222-2', 'SI', '%1', '%2')")
                       .arg(propio.certificado, propio.clave));
  e.base->Ejecutar(QStringLiteral("INSERT INTO V_TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION, CUIT, USAEFC, RUTA_CRT, RUTA_KEY) "
                                  "VALUES ('   3', 'Sin CUIT', NULL, 'SI', '%1', '')")
                       .arg(propio.certificado));
  e.base->Ejecutar(QStringLiteral("INSERT INTO V_TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION, CUIT, USAEFC) "
                                  "VALUES ('   4', 'Comun', '30-44444444-4', 'NO')"));
  const struct {
    const char* unidad;
    bool abre;
    QString cuit, certificado;
  } casos[] = {
      {"2", true, QStringLiteral("27222222222"), propio.certificado},
      {"3", false, kCuitPlano, propio.certificado},
      {"4", true, kCuitPlano, e.certificado.certificado},
      {"9", true, kCuitPlano, e.certificado.certificado},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.unidad);
    fe::ConfiguracionARCA cfg;
    fe::ResCpteEleC res;
    EXPECT_EQ(Abre(cfg, res, QString::fromLatin1(c.unidad)), c.abre) << res.mensaje.toStdString();
    EXPECT_EQ(QString(cfg.cuit).remove(QLatin1Char('-')), c.cuit);
    EXPECT_EQ(cfg.rutaCertificado, c.certificado);
    if (!c.abre) {
      EXPECT_EQ(res.mensaje, QStringLiteral("La ruta de la clave privada (.key) informada es incorrecta, verifiquelo y "
                                            "vuelva a intentarlo ") + kCRLF);
    }
  }
  // Each CUIT has its ticket: the unit's and the company's.
  EXPECT_TRUE(QFileInfo::exists(e.puesto.CarpetaDatos() + QStringLiteral("27222222222.xml")));
  EXPECT_TRUE(QFileInfo::exists(e.ArchivoTicket()));
  EXPECT_EQ(e.arca.Logins(), 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, FallasARCA, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
