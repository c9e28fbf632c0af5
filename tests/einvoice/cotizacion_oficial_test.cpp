// The tax authority's official exchange rate against its services on 127.0.0.1, on both engines:
// the day's rate or else the latest, a decimal comma read as a point, every failure as a message
// with no rate, and the access ticket shared with the authorisations (a valid one sends no login).
#include <gtest/gtest.h>

#include <QFileInfo>
#include <functional>

#include "Arca.h"
#include "einvoice/ConexionARCA.h"
#include "einvoice/CotizacionOficial.h"
#include "platform/vb/Ranura.h"

namespace {

namespace fe = ModFacturacionElectronica;
using arcatest::Entorno;
using qxtest::Motor;
using qxtest::ServidorArca;

// Every test here asks for this currency, and the failure messages that name it are written out
// with "DOL" to match.
const QString kDol = QStringLiteral("DOL");
// Must not be the date of the fixture's clock. The rows that use it expect the dated rate to be
// asked for, and a request for today skips that query.
const QString kAyer = QStringLiteral("20240314");

// Holds no state: each test builds its own Entorno for the engine in GetParam(). The class has the
// same name as the function under test, so that function has to be called as fe::CotizacionOficial
// in this namespace.
class CotizacionOficial : public ::testing::TestWithParam<Motor> {};

// A missing file and an empty one both read as an empty string, so existence is asserted
// separately with QFileInfo::exists where it matters.
QString Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Takes the day from the fixture's clock, not the machine's, in the yyyyMMdd form that the query's
// date argument uses.
QString Hoy(const Entorno& e) { return e.puesto.reloj.Now().date().toString(QStringLiteral("yyyyMMdd")); }

// The result of one query. The text it starts with is one that no expected answer has, so a
// success that forgot to clear the message would fail the comparison with an empty string.
struct Consulta {
  double cotizacion = -1;
  QString mensaje = QStringLiteral("sin consultar");
};

// Mind the order of the arguments: the date comes first here but last in the function called, and
// since all three are QString a swap would still compile.
Consulta Cotiza(const QString& fecha, const QString& unidad = QString(), const QString& moneda = kDol) {
  Consulta c;
  c.cotizacion = fe::CotizacionOficial(moneda, unidad, fecha, c.mensaje);
  return c;
}

// Each row runs in a fresh environment, so the counters start at zero and the number of rate
// queries shows which route was taken: 1 when a single answer settled it, 2 when the dated answer
// was of no use and the latest was asked for.
TEST_P(CotizacionOficial, TheDaysRateElseTheLatest) {
  const struct {
    const char* nombre;
    const char* delDia;  // the dated answer (nullptr: none, an Err)
    const char* ultima;
    // They choose the date passed: sinFecha gives a blank one and wins over fechaDeHoy, which
    // gives the clock's day. With neither, it is kAyer.
    bool fechaDeHoy, sinFecha;
    double cotizacion;
    int pedidos;  // rate queries sent
  } casos[] = {
      {"the day's rate", "1065.50", "1120.25", false, false, 1065.5, 1},
      {"a decimal comma reads as a point", "1065,50", "1120,25", false, false, 1065.5, 1},
      {"no rate for the day: the latest", nullptr, "1120.25", false, false, 1120.25, 2},
      {"a rate of 0 for the day: the latest", "0", "1120,25", false, false, 1120.25, 2},
      {"a day's answer that is no number: the latest", "sin dato", "1120.25", false, false, 1120.25, 2},
      {"today: the latest only", "1065.50", "1120.25", true, false, 1120.25, 1},
      {"no day: the latest only", "1065.50", "1120.25", false, true, 1120.25, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ARCA_ENTORNO(e, GetParam());
    // Two spaces rather than an empty string: a blank date has to count as no date.
    const QString fecha = c.sinFecha ? QStringLiteral("  ") : c.fechaDeHoy ? Hoy(e) : kAyer;
    // The dated rate is registered even in the rows that must not use it. For today, 1065.50 is
    // there under today's date, so getting 1120.25 after one query shows that the dated query was
    // skipped.
    if (c.delDia) e.arca.Cotizacion(kDol, c.fechaDeHoy ? Hoy(e) : kAyer, QString::fromLatin1(c.delDia));
    e.arca.UltimaCotizacion(kDol, QString::fromLatin1(c.ultima));
    const Consulta r = Cotiza(fecha);
    // For "1065,50" a conversion that stopped at the comma would give 1065 and fail here.
    EXPECT_DOUBLE_EQ(r.cotizacion, c.cotizacion);
    EXPECT_EQ(r.mensaje, QString());
    // Example: a dated "0" is the first answer, it is not taken as a rate, and the second query
    // brings "1120,25", so the count is 2 and the rate 1120.25.
    EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FEParamGetCotizacion")), c.pedidos);
    // The query asks no health report and logs in once.
    EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FEDummy")), 0);
    // Also holds for the rows with two rate queries: both go out on the same ticket.
    EXPECT_EQ(e.arca.Logins(), 1);
  }
}

// Each row spoils one thing in a working environment, so the message can be traced to that step.
// The rows follow the order of the work: components, addresses, certificate and key, login,
// service address, rate query.
TEST_P(CotizacionOficial, EachFailureIsNoRateAndAMessage) {
  // The space at the end belongs to the message. The service's reason is appended after it, and
  // when there is none the text ends in that space.
  const QString sinCotizacion = QStringLiteral("ARCA no devolvio la cotizacion de DOL. ");
  const struct Caso {
    const char* nombre;
    std::function<void(Entorno&)> prepara;
    // A function and not a text, because some messages quote an address that is known only once
    // the environment is running.
    std::function<QString(Entorno&)> mensaje;
    bool empieza = false;  // the message's beginning only
    QString unidad = {};
  } casos[] = {
      {"the authentication component cannot be made", [](Entorno&) {},
       [](Entorno&) { return QStringLiteral("No estan instaladas o registradas las bibliotecas WSAA / WSFEv1."); }},
      {"the service component cannot be made", [](Entorno&) {},
       [](Entorno&) { return QStringLiteral("No estan instaladas o registradas las bibliotecas WSAA / WSFEv1."); }},
      {"no authentication address", [](Entorno& e) { e.Cfg(QStringLiteral("WSAA_URL"), QStringLiteral(" ")); },
       [](Entorno&) { return QStringLiteral("No esta configurado el modo de facturacion electronica."); }},
      {"no service address", [](Entorno& e) { e.Cfg(QStringLiteral("WSFE_URL"), QString()); },
       [](Entorno&) { return QStringLiteral("No esta configurado el modo de facturacion electronica."); }},
      {"a login needed and no certificate",
       [](Entorno& e) { e.Cfg(QStringLiteral("RUTA_CRT"), e.puesto.CarpetaDatos() + QStringLiteral("no.crt")); },
       [](Entorno&) { return QStringLiteral("No se encuentra el certificado o la clave privada de factura electronica."); }},
      {"a login needed and no key",
       [](Entorno& e) { e.Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), e.puesto.CarpetaDatos() + QStringLiteral("no.key")); },
       [](Entorno&) { return QStringLiteral("No se encuentra el certificado o la clave privada de factura electronica."); }},
      {"the login answers a SOAP fault",
       [](Entorno& e) { e.arca.Falla(QStringLiteral("loginCms"), ServidorArca::Modo::FallaSoap); },
       [](Entorno&) { return QStringLiteral("No se pudo obtener el ticket de acceso de ARCA. Error interno del servicio"); }},
      {"a key that is not the certificate's",
       [](Entorno& e) {
         // The key file exists, so the missing-file check lets it pass, and the failure comes when
         // it is matched with the certificate still configured.
         e.Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), e.ca.EmiteCliente(QStringLiteral("otro"), QStringLiteral("otro")).clave);
       },
       [](Entorno&) {
         return QStringLiteral("No se pudo obtener el ticket de acceso de ARCA. La clave privada no corresponde al certificado.");
       }},
      {"a service address that is not one",
       [](Entorno& e) { e.Cfg(QStringLiteral("WSFE_URL"), QStringLiteral("ftp://127.0.0.1/wsfev1")); },
       [](Entorno&) {
         return QStringLiteral("La direccion del servicio de factura electronica no es valida: ftp://127.0.0.1/wsfev1");
       }},
      {"no rate on either query (an Err each)", [](Entorno&) {}, [=](Entorno&) { return sinCotizacion; }},
      {"a rate of 0", [](Entorno& e) { e.arca.UltimaCotizacion(kDol, QStringLiteral("0")); },
       [=](Entorno&) { return sinCotizacion; }},
      {"the rate query answers a SOAP fault",
       [](Entorno& e) {
         // A good rate is registered before the fault is set, so the failure can come only from
         // the fault and not from a missing rate.
         e.arca.UltimaCotizacion(kDol, QStringLiteral("1120.25"));
         e.arca.Falla(QStringLiteral("FEParamGetCotizacion"), ServidorArca::Modo::FallaSoap);
       },
       [=](Entorno&) { return sinCotizacion + QStringLiteral("Error interno del servicio"); }},
      {"the rate query gets no answer",
       [](Entorno& e) {
         // The service stays silent in this row, so it ends by running out of time; one second for
         // each limit keeps the test short.
         e.Cfg(QStringLiteral("ARCA_SegundosConexion"), QStringLiteral("1"));
         e.Cfg(QStringLiteral("ARCA_SegundosLlamada"), QStringLiteral("1"));
         e.arca.UltimaCotizacion(kDol, QStringLiteral("1120.25"));
         e.arca.Falla(QStringLiteral("FEParamGetCotizacion"), ServidorArca::Modo::Silencio);
       },
       [=](Entorno& e) { return sinCotizacion + QStringLiteral("El servicio no respondio a tiempo (%1).").arg(e.arca.UrlWSFE()); }},
      {"a business unit whose code the database refuses", [](Entorno&) {},
       [](Entorno&) { return QStringLiteral("Error 5 al consultar la cotizacion en ARCA: "); }, true,
       QStringLiteral("2") + QChar(0)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ARCA_ENTORNO(e, GetParam());
    c.prepara(e);
    arcatest::FabricaSinComponentes fabrica;
    // The row's name decides whether the factory is installed, so renaming a row can change what
    // it tests.
    const bool sinComponente = QString::fromLatin1(c.nombre).contains(QLatin1String("cannot be made"));
    // True in the first row only. The second leaves this component available, and the message must
    // be the same.
    fabrica.sinWSAA = QString::fromLatin1(c.nombre).contains(QLatin1String("authentication component"));
    if (sinComponente) vb::Ranura<einvoice::FabricaComponentes>::La().Instalar(&fabrica);
    const Consulta r = Cotiza(kAyer, c.unidad);
    // Taken out before the assertions and before fabrica is destroyed at the end of this turn of
    // the loop, so that later rows make their components as usual.
    if (sinComponente) vb::Ranura<einvoice::FabricaComponentes>::La().Instalar(nullptr);
    // Written as "not above 0" so that 0, a negative number and NaN all count as no rate.
    EXPECT_FALSE(r.cotizacion > 0) << r.cotizacion;
    if (c.empieza) {
      // Only the row with the refused business unit comes here: its text goes on after "ARCA: "
      // with details that the test does not fix.
      EXPECT_TRUE(r.mensaje.startsWith(c.mensaje(e))) << r.mensaje.toStdString();
    } else {
      EXPECT_EQ(r.mensaje, c.mensaje(e));
    }
    // A failed login leaves no ticket behind.
    if (e.arca.Logins() == 0) {
      // Rows that fail after logging in, such as a fault of the rate query, are left out because a
      // ticket may rightly be there.
      EXPECT_FALSE(QFileInfo::exists(e.ArchivoTicket()));
    }
  }
}

// One environment carries the whole story, so the counters add up and the order of the steps
// matters: the first query saves the ticket, the next two uses find it, and the last query finds
// it expired.
TEST_P(CotizacionOficial, TheAccessTicketIsSharedAndReused) {
  ARCA_ENTORNO(e, GetParam());
  e.arca.UltimaCotizacion(kDol, QStringLiteral("1120.25"));
  ASSERT_EQ(Cotiza(QString()).mensaje, QString());
  EXPECT_EQ(e.arca.Logins(), 1);
  ASSERT_TRUE(QFileInfo::exists(e.ArchivoTicket()));

  // A valid saved ticket: no second login, and no need of the certificate or the key.
  e.puesto.reloj.Advance(2LL * 3600 * 1000);
  // The same missing certificate is an error in the failure test, where a login is needed. Success
  // here shows that the saved ticket is used before the certificate is asked for.
  e.Cfg(QStringLiteral("RUTA_CRT"), e.puesto.CarpetaDatos() + QStringLiteral("no.crt"));
  e.Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), QString());
  Consulta r = Cotiza(QString());
  EXPECT_DOUBLE_EQ(r.cotizacion, 1120.25);
  EXPECT_EQ(r.mensaje, QString());
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("loginCms")), 1);

  // An authorisation opening after the query finds its ticket too.
  e.Cfg(QStringLiteral("RUTA_CRT"), e.certificado.certificado);
  e.Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), e.certificado.clave);
  fe::ConfiguracionARCA cfg;
  fe::ResCpteEleC res;
  // Must come before the use of ComponentesARCA::Actual() below, whose gWSAA is dereferenced; the
  // ASSERT ends the test if the components were not made.
  ASSERT_TRUE(fe::CreaComponentesARCA(res));
  ASSERT_TRUE(fe::LeeConfiguracionARCA(QString(), cfg, res)) << res.mensaje.toStdString();
  auto& c = fe::ComponentesARCA::Actual();
  EXPECT_TRUE(fe::ObtieneTicketAcceso(cfg, *c.gWSAA, QStringLiteral("wsfe"), cfg.rutaTicket, res)) << res.mensaje.toStdString();
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("loginCms")), 1);

  // Once expired, one login and the file replaced.
  const QString antes = Lee(e.ArchivoTicket());
  // 13 hours in milliseconds. With the 2 hours advanced earlier the ticket is now 15 hours old,
  // past its life.
  e.puesto.reloj.Advance(13LL * 3600 * 1000);
  r = Cotiza(QString());
  EXPECT_DOUBLE_EQ(r.cotizacion, 1120.25);
  EXPECT_EQ(e.arca.Logins(), 2);
  EXPECT_NE(Lee(e.ArchivoTicket()), antes);
}

TEST_P(CotizacionOficial, WithoutReuseEveryQueryLogsInAndNoFileIsKept) {
  ARCA_ENTORNO(e, GetParam());
  e.Cfg(QStringLiteral("NoReutilizarTicketAcceso"), QStringLiteral("SI"));
  // The ticket lives 60 seconds and the clock moves 120 after each query. So short a ticket must
  // still serve the query that asked for it.
  e.arca.segundosTicket = 60;
  e.arca.UltimaCotizacion(kDol, QStringLiteral("1120.25"));
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Consulta r = Cotiza(QString());
    EXPECT_DOUBLE_EQ(r.cotizacion, 1120.25) << r.mensaje.toStdString();
    e.puesto.reloj.Advance(2LL * 60 * 1000);
  }
  EXPECT_EQ(e.arca.Logins(), 2);
  EXPECT_FALSE(QFileInfo::exists(e.ArchivoTicket()));
}

TEST_P(CotizacionOficial, TheTicketFileOfTheEnvironmentAndTheBusinessUnit) {
  ARCA_ENTORNO(e, GetParam());
  e.arca.UltimaCotizacion(kDol, QStringLiteral("1120.25"));
  // The test environment: its own ticket file, its own authority file.
  QFile::copy(e.ca.ArchivoCA(), e.puesto.CarpetaPrograma() + QStringLiteral("afip_ca_info_homo.crt"));
  // The added text leaves the request going to the same local server, but "Homo" in the address
  // selects the test environment, whose ticket file ends in _HOMO.
  e.Cfg(QStringLiteral("WSAA_URL"), e.arca.UrlWSAA() + QStringLiteral("?entorno=Homo"));
  Consulta r = Cotiza(QString());
  EXPECT_DOUBLE_EQ(r.cotizacion, 1120.25) << r.mensaje.toStdString();
  EXPECT_TRUE(QFileInfo::exists(e.ArchivoTicket(QStringLiteral("_HOMO"))));
  EXPECT_FALSE(QFileInfo::exists(e.ArchivoTicket()));

  // A business unit with its own CUIT, certificate and key logs in with them.
  e.Cfg(QStringLiteral("WSAA_URL"), e.arca.UrlWSAA());
  const auto propio = e.ca.EmiteCliente(QStringLiteral("unidad"), QStringLiteral("unidad 27222222222"));
  // The code is stored padded as '   2' and asked for below as "2", so the lookup has to match the
  // two. The CUIT is stored with hyphens, while the ticket file is named with its digits alone.
  e.base->Ejecutar(QStringLiteral("INSERT INTO V_TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION, CUIT, USAEFC, RUTA_CRT, RUTA_KEY) "
                                  "VALUES ('   2', 'Sucursal', '27-22222222-2', 'SI', '%1', '%2')")
                       .arg(propio.certificado, propio.clave));
  // No rate is registered for this day, so the answer is the latest one.
  r = Cotiza(kAyer, QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(r.cotizacion, 1120.25) << r.mensaje.toStdString();
  EXPECT_TRUE(QFileInfo::exists(e.puesto.CarpetaDatos() + QStringLiteral("27222222222.xml")));
  EXPECT_FALSE(QFileInfo::exists(e.ArchivoTicket()));
  // One login for each ticket file: the test environment's, then the business unit's.
  EXPECT_EQ(e.arca.Logins(), 2);
}

// Runs each TEST_P above once per engine in kMotores; GetParam() returns that engine.
INSTANTIATE_TEST_SUITE_P(Motores, CotizacionOficial, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
