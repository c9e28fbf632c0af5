// The opening phase of an electronic authorisation against the tax authority's services on
// 127.0.0.1: the settings, the access ticket (one login, then the saved ticket while it lasts),
// the connection of the domestic service, and every failure of the phase.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Arca.h"
#include "einvoice/ConexionARCA.h"

namespace {

namespace fe = ModFacturacionElectronica;
using arcatest::kCuitPlano;
using qxtest::Motor;
using qxtest::ServidorArca;

class ConexionARCA : public ::testing::TestWithParam<Motor> {};

struct Fase {
  fe::ConfiguracionARCA cfg;
  fe::ResCpteEleC res;
  QStringList progreso;
  fe::Progreso linea() {
    return [this](const QString& t) { progreso << t; };
  }
};

// The whole phase as an authorisation runs it: components, settings, ticket, connection.
bool Abre(Fase& f, const QString& unidad = QString()) {
  const auto l = f.linea();
  if (!fe::CreaComponentesARCA(f.res, l)) return false;
  if (!fe::LeeConfiguracionARCA(unidad, f.cfg, f.res, l)) return false;
  auto& c = fe::ComponentesARCA::Actual();
  if (!fe::ObtieneTicketAcceso(f.cfg, *c.gWSAA, QStringLiteral("wsfe"), f.cfg.rutaTicket, f.res, l)) return false;
  return fe::ConectaServicioARCA(f.cfg, *c.gWSFEv1, f.res, l);
}

QString Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST_P(ConexionARCA, TheFirstTicketLogsInOnceAndIsKeptForItsOwnerOnly) {
  ARCA_ENTORNO(e, GetParam());
  Fase f;
  ASSERT_TRUE(Abre(f)) << f.res.mensaje.toStdString();
  EXPECT_EQ(e.arca.Logins(), 1);
  EXPECT_EQ(e.arca.UltimoServicio(), QStringLiteral("wsfe"));
  EXPECT_EQ(f.cfg.modo, QStringLiteral("PRODUCCION"));
  EXPECT_EQ(f.cfg.cuitPlano, kCuitPlano);
  EXPECT_EQ(f.cfg.rutaTicket, e.ArchivoTicket());
  EXPECT_TRUE(e.arca.TokenValido(f.cfg.token));
  EXPECT_EQ(f.progreso, (QStringList{"Creando Objecto WSAA", "Creando Objecto WSFEv1", "Obteniendo Token y Firma",
                                     "Conectando al WSFE", "appserver status OK", "dbserver status OK",
                                     "authserver status OK"}));
  const QFileInfo ticket(e.ArchivoTicket());
  ASSERT_TRUE(ticket.exists());
  EXPECT_EQ(ticket.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
            QFile::Permissions());
  EXPECT_TRUE(Lee(e.ArchivoTicket()).contains(f.cfg.token));
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FEDummy")), 1);
}

TEST_P(ConexionARCA, ASecondRequestWithinTheTicketsLifeSendsNoLogin) {
  ARCA_ENTORNO(e, GetParam());
  Fase primera;
  ASSERT_TRUE(Abre(primera)) << primera.res.mensaje.toStdString();
  e.puesto.reloj.Advance(11LL * 3600 * 1000);
  Fase segunda;
  ASSERT_TRUE(Abre(segunda)) << segunda.res.mensaje.toStdString();
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("loginCms")), 1);
  EXPECT_EQ(segunda.cfg.token, primera.cfg.token);
  EXPECT_EQ(segunda.cfg.sign, primera.cfg.sign);
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FEDummy")), 2);
}

TEST_P(ConexionARCA, AnExpiredTicketGivesOneLoginAndAReplacedFile) {
  ARCA_ENTORNO(e, GetParam());
  Fase primera;
  ASSERT_TRUE(Abre(primera)) << primera.res.mensaje.toStdString();
  const QString antes = Lee(e.ArchivoTicket());
  // A file that others could read (left by a copy made by hand) is replaced by one they cannot.
  QFile::setPermissions(e.ArchivoTicket(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  e.puesto.reloj.Advance(13LL * 3600 * 1000);
  Fase segunda;
  ASSERT_TRUE(Abre(segunda)) << segunda.res.mensaje.toStdString();
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("loginCms")), 2);
  EXPECT_EQ(e.arca.Logins(), 2);
  EXPECT_NE(segunda.cfg.token, primera.cfg.token);
  const QString despues = Lee(e.ArchivoTicket());
  EXPECT_NE(despues, antes);
  EXPECT_TRUE(despues.contains(segunda.cfg.token));
  EXPECT_FALSE(despues.contains(primera.cfg.token));
  EXPECT_EQ(QFileInfo(e.ArchivoTicket()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
            QFile::Permissions());
  // Nothing of the writing is left beside it.
  EXPECT_EQ(QDir(e.puesto.CarpetaDatos()).entryList({kCuitPlano + QStringLiteral("*")}, QDir::Files | QDir::Hidden),
            QStringList{kCuitPlano + QStringLiteral(".xml")});
}

TEST_P(ConexionARCA, ASilentServerEndsTheCallWithinItsTimeLimit) {
  ARCA_ENTORNO(e, GetParam());
  e.Cfg(QStringLiteral("ARCA_SegundosConexion"), QStringLiteral("1"));
  e.Cfg(QStringLiteral("ARCA_SegundosLlamada"), QStringLiteral("1"));
  for (const QString& op : {QStringLiteral("loginCms"), QStringLiteral("FEDummy")}) {
    SCOPED_TRACE(op.toStdString());
    QFile::remove(e.ArchivoTicket());
    e.arca.Falla(QStringLiteral("loginCms"), op == QLatin1String("loginCms") ? ServidorArca::Modo::Silencio
                                                                             : ServidorArca::Modo::Normal);
    e.arca.Falla(QStringLiteral("FEDummy"), op == QLatin1String("FEDummy") ? ServidorArca::Modo::Silencio
                                                                           : ServidorArca::Modo::Normal);
    e.puesto.reloj.Advance(13LL * 3600 * 1000);
    QElapsedTimer t;
    t.start();
    Fase f;
    EXPECT_FALSE(Abre(f));
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_FALSE(f.res.success);
    EXPECT_TRUE(f.res.mensaje.contains(QStringLiteral("no respondio a tiempo"))) << f.res.mensaje.toStdString();
    // A failed login leaves no ticket behind.
    EXPECT_EQ(QFileInfo::exists(e.ArchivoTicket()), op != QLatin1String("loginCms"));
  }
}

TEST_P(ConexionARCA, BlankAddressesFailWithoutOpeningAConnection) {
  ARCA_ENTORNO(e, GetParam());
  for (const QString& clave : {QStringLiteral("WSAA_URL"), QStringLiteral("WSFE_URL")}) {
    SCOPED_TRACE(clave.toStdString());
    e.Cfg(QStringLiteral("WSAA_URL"), e.arca.UrlWSAA());
    e.Cfg(QStringLiteral("WSFE_URL"), e.arca.UrlWSFE());
    e.Cfg(clave, QStringLiteral("   "));
    Fase f;
    EXPECT_FALSE(Abre(f));
    EXPECT_EQ(f.res.mensaje, QStringLiteral("No ha informado el modo de operacion del modulo de facturacion electronica, "
                                            "verifiquelo y vuelva a intentarlo"));
  }
  EXPECT_EQ(e.arca.http().CuantasPeticiones(), 0);
}

TEST_P(ConexionARCA, NoFileOfTheWorkstationAndNoLogHoldsTheSecrets) {
  ARCA_ENTORNO(e, GetParam());
  Fase f;
  ASSERT_TRUE(Abre(f));
  // A refused login, a failed service and a login after the ticket expired, so that the error
  // paths have had their chance to write.
  e.Cfg(QStringLiteral("NoReutilizarTicketAcceso"), QStringLiteral("SI"));
  Fase rechazada;
  EXPECT_FALSE(Abre(rechazada));
  e.Cfg(QStringLiteral("NoReutilizarTicketAcceso"), QString());
  e.arca.Falla(QStringLiteral("FEDummy"), ServidorArca::Modo::FallaSoap);
  Fase caida;
  EXPECT_FALSE(Abre(caida));
  e.puesto.reloj.Advance(13LL * 3600 * 1000);
  Fase otra;
  EXPECT_FALSE(Abre(otra));

  QFile clave(e.certificado.clave);
  ASSERT_TRUE(clave.open(QIODevice::ReadOnly));
  QStringList secretos = e.arca.Secretos();
  ASSERT_EQ(secretos.size(), 4);
  // The key's body lines.
  for (const QByteArray& l : clave.readAll().split('\n'))
    if (!l.startsWith("-----") && l.size() > 16) secretos << QString::fromLatin1(l);
  // Only the ticket file holds the ticket (its owner's alone), and it holds no key.
  EXPECT_EQ(e.ArchivosCon(secretos, {e.ArchivoTicket()}), QStringList());
  EXPECT_EQ(e.ArchivosCon(secretos.mid(4), {}), QStringList());
  for (const fe::ResCpteEleC& r : {rechazada.res, caida.res, otra.res})
    for (const QString& s : secretos) EXPECT_FALSE(r.mensaje.contains(s));
}

// The export service's client, at its description address: its health report, up, down and
// answering what is no answer.
TEST(ServicioExportacion, TheHealthReportOfTheExportService) {
  qxtest::Puesto puesto;
  QTemporaryDir pki;
  qxtest::AutoridadPrueba ca(pki.path());
  ServidorArca arca(ca, [&] { return puesto.reloj.Now(); });
  QString error;
  const auto fex = einvoice::FabricaComponentes::Actual().CreaWSFEXv1(error);
  ASSERT_TRUE(fex);
  fex->opciones.archivoCA = ca.ArchivoCA();
  EXPECT_TRUE(fex->Conectar(QString(), arca.UrlWSFEX()));
  EXPECT_TRUE(fex->Excepcion.isEmpty());
  const struct {
    ServidorArca::Modo modo;
    const char* app;
    const char* db;
    const char* excepcion;
  } casos[] = {
      {ServidorArca::Modo::Normal, "OK", "OK", ""},
      {ServidorArca::Modo::Caido, "OK", "ERROR", ""},
      {ServidorArca::Modo::MalFormada, "", "", "La respuesta del servicio no es valida (incompleta o mal formada)."},
      {ServidorArca::Modo::FallaSoap, "", "", "Error interno del servicio"},
  };
  for (const auto& c : casos) {
    arca.Falla(QStringLiteral("FEXDummy"), c.modo);
    EXPECT_EQ(fex->Dummy(), QString::fromLatin1(c.excepcion).isEmpty());
    EXPECT_EQ(fex->AppServerStatus, QString::fromLatin1(c.app));
    EXPECT_EQ(fex->DbServerStatus, QString::fromLatin1(c.db));
    EXPECT_EQ(fex->Excepcion, QString::fromLatin1(c.excepcion));
  }
  EXPECT_EQ(arca.Pedidos(QStringLiteral("FEXDummy")), 4);
  EXPECT_EQ(arca.http().Peticiones().back().ruta, QByteArrayLiteral("/wsfexv1/service.asmx"));
  EXPECT_EQ(arca.http().Peticiones().back().Cabecera("SOAPAction"), QByteArrayLiteral("\"http://ar.gov.afip.dif.fexv1/FEXDummy\""));
}

INSTANTIATE_TEST_SUITE_P(Motores, ConexionARCA, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
