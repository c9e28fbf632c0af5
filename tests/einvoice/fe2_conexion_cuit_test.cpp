// The issuer's CUIT as the authorisation and the service status check read it, one rule for both:
// the first of "WSFE_CUIT" and "CUIT" that holds digits, every "-", " ", "/" and "." removed. The
// opening phase then logs in, keeps the ticket under that CUIT and connects; the status check
// finds that same ticket. On both engines, against the services on 127.0.0.1.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "Arca.h"
#include "einvoice/ConexionARCA.h"
#include "einvoice/ModEstadoARCA.h"

namespace {

namespace fe = ModFacturacionElectronica;
using arcatest::kCuitPlano;
using qxtest::Motor;

class CuitARCA : public ::testing::TestWithParam<Motor> {};

TEST_P(CuitARCA, TheAuthorisationAndTheStatusCheckReadOneCuit) {
  const struct {
    const char* nombre;
    const char* wsfeCuit;
    const char* cuit;
  } casos[] = {
      {"dashes", "20-12345678-6", ""},
      {"dots and a dash", "20.12345678-6", ""},
      {"slashes and blanks", " 20/12345678 6 ", ""},
      {"no digits in WSFE_CUIT: the company's CUIT", " - ", "20-12345678-6"},
      {"no WSFE_CUIT", "", "20.12345678.6"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ARCA_ENTORNO(e, GetParam());
    e.Cfg(QStringLiteral("WSFE_CUIT"), QString::fromLatin1(c.wsfeCuit));
    e.Cfg(QStringLiteral("CUIT"), QString::fromLatin1(c.cuit));

    fe::ConfiguracionARCA cfg;
    fe::ResCpteEleC res;
    ASSERT_TRUE(fe::CreaComponentesARCA(res));
    ASSERT_TRUE(fe::LeeConfiguracionARCA(QString(), cfg, res)) << res.mensaje.toStdString();
    EXPECT_EQ(cfg.cuitPlano, kCuitPlano);
    EXPECT_EQ(cfg.rutaTicket, e.ArchivoTicket());
    auto& comp = fe::ComponentesARCA::Actual();
    fe::FallaTicket falla = fe::FallaTicket::Firma;
    ASSERT_TRUE(fe::ObtieneTicketAcceso(cfg, *comp.gWSAA, QStringLiteral("wsfe"), cfg.rutaTicket, res, {}, {}, &falla))
        << res.mensaje.toStdString();
    EXPECT_EQ(falla, fe::FallaTicket::Ninguna);
    ASSERT_TRUE(fe::ConectaServicioARCA(cfg, *comp.gWSFEv1, res)) << res.mensaje.toStdString();
    EXPECT_EQ(comp.gWSFEv1->Cuit, kCuitPlano);
    EXPECT_TRUE(QFileInfo::exists(e.ArchivoTicket()));

    // The status check uses the same ticket: no second login.
    ModEstadoARCA::EstadoARCAInfo estado;
    EXPECT_TRUE(ModEstadoARCA::VerificaEstadoARCA(estado, 0, QString())) << ModEstadoARCA::DetalleEstadoARCA(estado).toStdString();
    EXPECT_EQ(estado.Cuit, kCuitPlano);
    EXPECT_EQ(e.arca.Logins(), 1);
  }
}

TEST_P(CuitARCA, WhereTheTicketStepStopped) {
  const struct {
    const char* nombre;
    std::function<void(arcatest::Entorno&)> prepara;
    fe::FallaTicket falla;
  } casos[] = {
      {"a key that is not the certificate's",
       [](arcatest::Entorno& e) {
         e.Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), e.ca.EmiteCliente(QStringLiteral("otro"), QStringLiteral("otro")).clave);
       },
       fe::FallaTicket::Firma},
      {"the login refused", [](arcatest::Entorno& e) { e.arca.Falla(QStringLiteral("loginCms"), qxtest::ServidorArca::Modo::Caido); },
       fe::FallaTicket::Acceso},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ARCA_ENTORNO(e, GetParam());
    c.prepara(e);
    fe::ConfiguracionARCA cfg;
    fe::ResCpteEleC res;
    ASSERT_TRUE(fe::CreaComponentesARCA(res));
    ASSERT_TRUE(fe::LeeConfiguracionARCA(QString(), cfg, res)) << res.mensaje.toStdString();
    fe::FallaTicket falla = fe::FallaTicket::Ninguna;
    EXPECT_FALSE(fe::ObtieneTicketAcceso(cfg, *fe::ComponentesARCA::Actual().gWSAA, QStringLiteral("wsfe"), cfg.rutaTicket, res,
                                         {}, {}, &falla));
    EXPECT_EQ(falla, c.falla);
    EXPECT_FALSE(res.success);
    EXPECT_FALSE(res.mensaje.isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CuitARCA, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
