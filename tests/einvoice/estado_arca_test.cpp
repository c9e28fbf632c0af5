// The tax authority's service status check: its outcomes against the services on 127.0.0.1, its
// cache and its re-entrance guard, its texts, and the main window's status label as the
// program, with its own registrations, fills it on the demo company.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "Arca.h"
#include "support/ControlesVentana.h"
#include "einvoice/ConexionARCA.h"
#include "einvoice/ModEstadoARCA.h"
#include "platform/ui/Hooks.h"
#include <QComboBox>
#include <QLabel>

#include "ProgramaArca.h"

namespace {

namespace est = ModEstadoARCA;
using arcatest::Entorno;
using arcatest::kCuitPlano;
using qxtest::Motor;
using qxtest::ServidorArca;

class EstadoARCA : public ::testing::TestWithParam<Motor> {};

// The detail text separates its lines with this pair, so the expected texts are built with it.
const QString kCRLF = QStringLiteral("\r\n");

// Each row breaks one step of a working environment and expects the whole record: code, service,
// message and detail. The last row breaks nothing.
TEST_P(EstadoARCA, EachOutcomeOfTheCheck) {
  const struct Caso {
    const char* nombre;
    std::function<void(Entorno&)> prepara;
    // As the rows show: 1 operative, 2 the service answered but reports a problem, 3 no proper
    // answer from a service, 4 a fault on this side, in the settings or in signing the ticket
    // request.
    int codigo;
    const char* servicio;
    const char* mensaje;
    // Often a path or an address of the running environment, hence a function. In the "no key" row
    // it is the data folder itself, which exists but is not a file, so the check must ask for a
    // file and not just for a path that exists.
    std::function<QString(Entorno&)> detalle;
  } casos[] = {
      {"no service address", [](Entorno& e) { e.Cfg(QStringLiteral("WSFE_URL"), QString()); }, 4, "Configuracion",
       "No se pudo verificar ARCA: falta configurar WSAA_URL o WSFE_URL.",
       [](Entorno&) { return QStringLiteral("Revise la configuracion de Factura Electronica."); }},
      {"no CUIT", [](Entorno& e) { e.Cfg(QStringLiteral("WSFE_CUIT"), QStringLiteral(" - ")); }, 4, "Configuracion",
       "No se pudo verificar ARCA: falta configurar el CUIT emisor.", [](Entorno&) { return QStringLiteral("Revise WSFE_CUIT o CUIT."); }},
      {"no certificate (nor key)",
       [](Entorno& e) {
         // Both files are missing and the expected detail is the certificate's path, which fixes
         // the order: certificate first, then key.
         e.Cfg(QStringLiteral("RUTA_CRT"), e.puesto.CarpetaDatos() + QStringLiteral("no.crt"));
         e.Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), e.puesto.CarpetaDatos() + QStringLiteral("no.key"));
       },
       4, "Configuracion", "No se pudo verificar ARCA: la ruta del certificado no existe.",
       [](Entorno& e) { return e.puesto.CarpetaDatos() + QStringLiteral("no.crt"); }},
      {"no key", [](Entorno& e) { e.Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), e.puesto.CarpetaDatos()); }, 4, "Configuracion",
       "No se pudo verificar ARCA: la ruta de la clave privada no existe.", [](Entorno& e) { return e.puesto.CarpetaDatos(); }},
      {"a key that is not the certificate's",
       [](Entorno& e) {
         // An existing key of another certificate passes the file checks and fails at the signing.
         // That happens before the service is asked, hence code 4 and not 3 although the step is
         // WSAA.
         e.Cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), e.ca.EmiteCliente(QStringLiteral("otro"), QStringLiteral("otro")).clave);
       },
       4, "WSAA", "No se pudo verificar ARCA: no se pudo firmar el ticket de acceso.",
       [](Entorno&) { return QStringLiteral("La clave privada no corresponde al certificado."); }},
      {"the login refused", [](Entorno& e) { e.arca.Falla(QStringLiteral("loginCms"), ServidorArca::Modo::Caido); }, 3, "WSAA",
       "ARCA no responde correctamente al autenticar el acceso.", [](Entorno&) { return QStringLiteral("Servicio no disponible"); }},
      {"a service address that is not one", [](Entorno& e) { e.Cfg(QStringLiteral("WSFE_URL"), QStringLiteral("nada")); }, 3,
       "WSFEv1", "ARCA no responde al conectar con WSFEv1.",
       [](Entorno&) { return QStringLiteral("La direccion del servicio de factura electronica no es valida: nada"); }},
      {"the health report fails", [](Entorno& e) { e.arca.Falla(QStringLiteral("FEDummy"), ServidorArca::Modo::FallaSoap); }, 3,
       "WSFEv1.Dummy", "ARCA no responde al consultar el estado del servicio.",
       [](Entorno&) { return QStringLiteral("Error interno del servicio"); }},
      {"the service reports itself down",
       [](Entorno& e) {
         // The health report arrives but is bad, hence code 2. The empty DbServer reads as "SIN
         // DATO" and is enough to make the service not operative, while " ok " is trimmed and put
         // in capitals to count as OK.
         e.arca.Falla(QStringLiteral("FEDummy"), ServidorArca::Modo::Caido);
         e.arca.dbServerCaido = QString();
         e.arca.authServerCaido = QStringLiteral(" ok ");
       },
       2, "WSFEv1.Dummy", "ARCA informa que el servicio de factura electronica no esta operativo.",
       [](Entorno&) { return QStringLiteral("AppServer=OK, DbServer=SIN DATO, AuthServer=OK"); }},
      {"operative", [](Entorno&) {}, 1, "WSFEv1", "ARCA se encuentra operativo para factura electronica.",
       [](Entorno&) { return QString(); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ARCA_ENTORNO(e, GetParam());
    c.prepara(e);
    est::EstadoARCAInfo estado;
    // Type 0 with no point of sale is the general check, which asks for no last voucher. The
    // return value is true for code 1 alone.
    EXPECT_EQ(est::VerificaEstadoARCA(estado, 0, QString()), c.codigo == 1);
    EXPECT_EQ(estado.Codigo, c.codigo);
    EXPECT_EQ(estado.Operativo, c.codigo == 1);
    EXPECT_EQ(estado.Servicio, QString::fromLatin1(c.servicio));
    EXPECT_EQ(estado.Mensaje, QString::fromLatin1(c.mensaje));
    EXPECT_EQ(estado.Detalle, c.detalle(e));
    // The time is filled in on failures too. The fixture's clock does not move by itself, so exact
    // equality can be asked.
    EXPECT_EQ(estado.FechaVerificacion, e.puesto.reloj.Now());
    EXPECT_EQ(estado.UrlWSAA, e.arca.UrlWSAA());
  }
}

TEST_P(EstadoARCA, TheTicketIsSharedWithTheAuthorisation) {
  ARCA_ENTORNO(e, GetParam());
  // Separators in unusual places: the check keeps the digits, as the comparison with kCuitPlano
  // below shows.
  e.Cfg(QStringLiteral("WSFE_CUIT"), QStringLiteral("20.12345678-6"));
  est::EstadoARCAInfo estado;
  ASSERT_TRUE(est::VerificaEstadoARCA(estado, 0, QString())) << est::DetalleEstadoARCA(estado).toStdString();
  EXPECT_EQ(estado.Cuit, kCuitPlano);
  EXPECT_EQ(estado.AppServer, QStringLiteral("OK"));
  EXPECT_EQ(e.arca.Logins(), 1);
  ASSERT_TRUE(QFileInfo::exists(e.ArchivoTicket()));
  // The authorisation's opening phase reuses it: no second login.
  e.Cfg(QStringLiteral("WSFE_CUIT"), arcatest::kCuit);
  ModFacturacionElectronica::ConfiguracionARCA cfg;
  ModFacturacionElectronica::ResCpteEleC res;
  ASSERT_TRUE(ModFacturacionElectronica::LeeConfiguracionARCA(QString(), cfg, res));
  // Asks for the same "wsfe" service with the ticket path from the settings, where the check left
  // its ticket; the login count below stays at 1.
  ASSERT_TRUE(ModFacturacionElectronica::ObtieneTicketAcceso(cfg, *ModFacturacionElectronica::CreaObjetoWSAA(),
                                                             QStringLiteral("wsfe"), cfg.rutaTicket, res))
      << res.mensaje.toStdString();
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("loginCms")), 1);
  // An expired ticket: a new login, the file rewritten.
  e.puesto.reloj.Advance(13LL * 3600 * 1000);
  // Read after the clock has moved but before the next check, so it still holds the expired ticket
  // for comparison.
  const QString antes = ModFacturacionElectronica::LeeTicket(e.ArchivoTicket());
  ASSERT_TRUE(est::VerificaEstadoARCA(estado, 0, QString()));
  EXPECT_EQ(e.arca.Logins(), 2);
  EXPECT_NE(ModFacturacionElectronica::LeeTicket(e.ArchivoTicket()), antes);
  // "si" counts as "SI": the file is neither read nor written.
  e.Cfg(QStringLiteral("NoReutilizarTicketAcceso"), QStringLiteral("si"));
  // The earlier file is removed first, so its absence after the check means that none was written.
  // The clock then moves on so that the last ticket has expired as well.
  QFile::remove(e.ArchivoTicket());
  e.puesto.reloj.Advance(13LL * 3600 * 1000);
  ASSERT_TRUE(est::VerificaEstadoARCA(estado, 0, QString()));
  EXPECT_FALSE(QFileInfo::exists(e.ArchivoTicket()));
}

// One environment throughout: each stage starts from the record that the stage before left in the
// cache, so the order of the calls cannot be changed freely.
TEST_P(EstadoARCA, TheCacheAndTheCheckInCourse) {
  ARCA_ENTORNO(e, GetParam());
  est::EstadoARCAInfo estado;
  ASSERT_TRUE(est::IniciaVerificacionARCA(estado, 0, QString(), 300, false));
  // The time of the check identifies the record: a cached answer repeats it, a new check would
  // carry the later time.
  const QDateTime primera = estado.FechaVerificacion;
  // Within 300 seconds (exactly 300 included) a general call answers the cached record, even
  // after the settings changed.
  e.Cfg(QStringLiteral("WSFE_URL"), QString());
  e.puesto.reloj.Advance(300 * 1000);
  est::EstadoARCAInfo cacheado;
  // A blank point of sale counts as none, so this is still a general call. With the service
  // address now empty, a real check would have returned false with code 4.
  EXPECT_TRUE(est::IniciaVerificacionARCA(cacheado, 0, QStringLiteral("  "), 300, false));
  EXPECT_EQ(cacheado.FechaVerificacion, primera);
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FEDummy")), 1);
  // Forced, with no cache time, or one second too old: checked anew.
  const struct {
    int segundos;
    bool forzar;
  } anew[] = {{300, true}, {0, false}, {-5, false}};
  // In the forced row the cache holds the operative record of the first check, still within its
  // 300 seconds; code 4 shows that it was passed over for a new check with the empty address.
  for (const auto& c : anew) {
    est::EstadoARCAInfo otro;
    EXPECT_FALSE(est::IniciaVerificacionARCA(otro, 0, QString(), c.segundos, c.forzar));
    EXPECT_EQ(otro.Codigo, 4);
  }
  // A specific call never uses the cache, and its result is the one a later general call gets.
  e.Cfg(QStringLiteral("WSFE_URL"), e.arca.UrlWSFE());
  e.arca.UltimoAutorizado(6, 3, 41);
  est::EstadoARCAInfo especifico;
  // The cache now holds a record with code 4 made a moment ago, so success with voucher 41 must
  // come from a new check.
  ASSERT_TRUE(est::IniciaVerificacionARCA(especifico, 6, QStringLiteral("3"), 300, false));
  EXPECT_EQ(especifico.UltimoComprobante, QStringLiteral("41"));
  est::EstadoARCAInfo general;
  EXPECT_TRUE(est::IniciaVerificacionARCA(general, 0, QString(), 300, false));
  EXPECT_EQ(general.UltimoComprobante, QStringLiteral("41"));

  // The window events run while the check waits on the service; a call they make answers the
  // last result, starting no second check.
  est::EstadoARCAInfo enCurso;
  // Set before the nested call, so that window events run inside it do not enter again. It is also
  // the proof, asserted below, that the hook was reached.
  bool adentro = false;
  const ui::HookDoEvents previo = ui::SetHookDoEvents([&] {
    if (adentro) return;
    adentro = true;
    // Forced and with no cache time, so neither setting can explain an old result: what stops a
    // second check is that one is already in course.
    est::IniciaVerificacionARCA(enCurso, 0, QString(), 0, true);
  });
  // Moves the service from 41 to 42 so that the two answers differ: the outer check must bring 42,
  // the nested call the earlier 41.
  e.arca.UltimoAutorizado(6, 3, 42);
  const int pedidos = e.arca.Pedidos(QStringLiteral("FEDummy"));
  est::EstadoARCAInfo forzado;
  ASSERT_TRUE(est::IniciaVerificacionARCA(forzado, 6, QStringLiteral("3"), 300, true));
  ui::SetHookDoEvents(previo);
  EXPECT_EQ(forzado.UltimoComprobante, QStringLiteral("42"));
  ASSERT_TRUE(adentro) << "the window events ran while the check waited";
  EXPECT_EQ(enCurso.UltimoComprobante, QStringLiteral("41"));
  // One more health report than before, although two checks were asked for.
  EXPECT_EQ(e.arca.Pedidos(QStringLiteral("FEDummy")), pedidos + 1);
}

TEST_P(EstadoARCA, ASpecificCallsOwnOutcomes) {
  ARCA_ENTORNO(e, GetParam());
  est::EstadoARCAInfo estado;
  // Nothing authorised yet: operative with the service's 0.
  ASSERT_TRUE(est::VerificaEstadoARCA(estado, 11, QStringLiteral("2")));
  // A last voucher of 0 is a valid answer for a point of sale with nothing authorised, and it is
  // kept as the text "0".
  EXPECT_EQ(estado.UltimoComprobante, QStringLiteral("0"));
  // The login and the health report still work and only this query fails, so the code is 2 and not
  // 3.
  e.arca.Falla(QStringLiteral("FECompUltimoAutorizado"), ServidorArca::Modo::Http500);
  EXPECT_FALSE(est::VerificaEstadoARCA(estado, 11, QStringLiteral("2")));
  EXPECT_EQ(estado.Codigo, 2);
  EXPECT_EQ(estado.Servicio, QStringLiteral("WSFEv1.CompUltimoAutorizado"));
  EXPECT_EQ(estado.Mensaje, QStringLiteral("ARCA respondio, pero no se pudo consultar el ultimo comprobante autorizado."));
}

// A plain TEST: the texts are made from the record alone and need no engine or service.
TEST(EstadoARCATextos, LabelAndDetail) {
  est::EstadoARCAInfo reposo;
  EXPECT_EQ(est::TextoEstadoARCA(reposo), QStringLiteral("ARCA sin verificar"));
  EXPECT_EQ(est::DetalleEstadoARCA(reposo), QStringLiteral("ARCA sin verificar."));
  est::EstadoARCAInfo e;
  e.Codigo = 2;
  e.FechaVerificacion = QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9));
  e.Servicio = QStringLiteral("WSFEv1.Dummy");
  e.Mensaje = QStringLiteral("Con problemas.");
  // DbServer is left empty on purpose. The "Estado ARCA" line is built from the three fields and
  // shows it as SIN DATO; the equal text at the end of the detail is the Detalle field, set apart
  // by a blank line.
  e.AppServer = QStringLiteral("OK");
  e.AuthServer = QStringLiteral("OK");
  e.Detalle = QStringLiteral("AppServer=OK, DbServer=SIN DATO, AuthServer=OK");
  EXPECT_EQ(est::TextoEstadoARCA(e), QStringLiteral("ARCA con problemas 14:05"));
  EXPECT_EQ(est::DetalleEstadoARCA(e), QStringLiteral("Con problemas.") + kCRLF +
                                           QStringLiteral("Estado ARCA: AppServer=OK, DbServer=SIN DATO, AuthServer=OK") + kCRLF +
                                           QStringLiteral("Servicio: WSFEv1.Dummy") + kCRLF +
                                           QStringLiteral("Verificado: 07/03/2026 14:05:09") + kCRLF + kCRLF +
                                           QStringLiteral("AppServer=OK, DbServer=SIN DATO, AuthServer=OK"));
  // The time is added for any code once there is a date, even for 0 and for 9, which none of the
  // outcomes above uses.
  for (const int codigo : {0, 1, 3, 4, 9}) {
    e.Codigo = static_cast<qint16>(codigo);
    EXPECT_TRUE(est::TextoEstadoARCA(e).endsWith(QStringLiteral(" 14:05")));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, EstadoARCA, qxtest::kMotores, qxtest::NombreMotorParam);

// The program started by its user on the demo company with the services configured: the main
// window's label tells the status it checked, and a new voucher within five minutes asks nothing.
class EstadoARCAPrograma : public arcatest::ProgramaArca {};

TEST_P(EstadoARCAPrograma, TheMainWindowShowsTheCheckedStatus) {
  ASSERT_NO_FATAL_FAILURE(ArrancaConArca());
  // 10:30 is the time of the check made at start-up, not the time at which the label is read.
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblEstadoARCA"))->text(), QStringLiteral("ARCA OK 10:30"));
  EXPECT_TRUE(qxtest::Control<QLabel>(*w, QStringLiteral("LblEstadoARCA"))->toolTip().startsWith(QStringLiteral("ARCA se encuentra operativo para factura electronica.")));
  EXPECT_EQ(arca.Logins(), 1);
  EXPECT_EQ(arca.Pedidos(QStringLiteral("FEDummy")), 1);
  // 120 seconds are within the 300 of the cache, so Inicializa shows the same record, still with
  // 10:30, and sends no new health report.
  puesto.reloj.Advance(120 * 1000);
  w->Inicializa();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblEstadoARCA"))->text(), QStringLiteral("ARCA OK 10:30"));
  EXPECT_EQ(arca.Pedidos(QStringLiteral("FEDummy")), 1);
  // Down: the next check after five minutes says so.
  arca.Falla(QStringLiteral("FEDummy"), ServidorArca::Modo::Caido);
  // 120 + 300 = 420 seconds since the check, 7 minutes, so the cache is too old and the label
  // shows 10:37.
  puesto.reloj.Advance(300 * 1000);
  w->Inicializa();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblEstadoARCA"))->text(), QStringLiteral("ARCA con problemas 10:37"));
  // The new check still uses the start-up's ticket: only the health report is asked for again.
  EXPECT_EQ(arca.Logins(), 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, EstadoARCAPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
