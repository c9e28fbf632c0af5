// The revenue agency's perception-rate query on the program's transfer control, against the
// agency's stand-in on 127.0.0.1 (which checks the upload byte for byte), on both engines: the
// document and the form of one taxpayer and one period, the file name's digest, the certificate
// check, the time limits, a query given up, and the errors the query raises to its caller.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <thread>

#include "einvoice/ModIIBBRetPercOnLine.h"
#include "platform/net/Http.h"
#include "platform/vb/Error.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/ServidorRentas.h"

namespace {

using qxtest::ServidorRentas;

const QString kUsuario = QStringLiteral("agente0754");
const QString kPassword = QStringLiteral("Cl4ve#Rentas-2024");

app::PuestoAislado::Opciones RelojReal() {
  app::PuestoAislado::Opciones o;
  o.relojDelSistema = true;
  return o;
}

class ConsultaRentas : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
    QX_BASE_TEMPORAL(temporal, GetParam(), d);
    base = std::move(temporal);
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    rentas.Alicuota(QStringLiteral("30000000754"), QStringLiteral("3.00"));
    Cfg("UserRentas", kUsuario);
    Cfg("PasswordRentas", kPassword);
    Cfg("URLRentas", rentas.Url());
    Cfg("Rentas_ArchivoCA", ca.ArchivoCA());
  }
  void TearDown() override { ModGlobal::Estado().Reset(); }

  static void Cfg(const char* clave, const QString& valor) { ModGlobal::GrabaCfg(QString::fromLatin1(clave), vb::Variant(valor)); }

  // Starts the query on `inet` with the program's settings and waits for its end.
  static void Consulta(net::Inet& inet, const QString& desde, const QString& hasta, const QString& cuit) {
    inet.opciones = ModIIBBRetPercOnLine::OpcionesRentas();
    ModIIBBRetPercOnLine::ConsultaAlicuotasRentas(inet, desde, hasta, cuit);
    Espera([&] { return !inet.StillExecuting(); });
  }
  static bool Espera(const std::function<bool()>& listo, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!listo()) {
      if (t.elapsed() > ms) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  qxtest::Puesto puesto{RelojReal()};
  std::unique_ptr<qxtest::BaseTemporal> base;
  QTemporaryDir pki;
  qxtest::AutoridadPrueba ca{pki.path()};
  ServidorRentas rentas{kUsuario, kPassword, &ca};
};

TEST(DigestoMD5Texto, TheDigestOfTheTextsSingleByteForm) {
  const struct {
    QString texto;
    const char* digesto;
  } casos[] = {
      {QString(), "D41D8CD98F00B204E9800998ECF8427E"},
      {QStringLiteral("abc"), "900150983CD24FB0D6963F7D28E17F72"},
      {QStringLiteral("message digest"), "F96B697D7CB7938D525A2F31AAF161D0"},
      {QStringLiteral("ñ"), "EDB907361219FB8D50279EABAB0B83B1"},  // one byte, 0xF1
  };
  for (const auto& c : casos) EXPECT_EQ(ModIIBBRetPercOnLine::DigestoMD5Texto(c.texto).toStdString(), c.digesto);
}

// The stand-in accepts only the agency's exact form (it refuses and says why otherwise); the
// file name is the digest of the document sent: the same query the same name, another month
// another one.
TEST_P(ConsultaRentas, TheAgencysFormByteForByteForOneTaxpayerAndOnePeriod) {
  const struct {
    const char *desde, *hasta, *cuit;
    const char *fechaDesde, *fechaHasta;
  } casos[] = {
      {"01/3/2024", "31/3/2024", "30-00000075-4", "20240301", "20240331"},
      {"1/03/2024", "31/03/2024", " 30000000754 ", "20240301", "20240331"},
      {"01/4/2024", "30/4/2024", "30000000754", "20240401", "20240430"},
      {"01/2/2024", "29/2/2024", "30-00000075-4", "20240201", "20240229"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.desde);
    net::Inet inet;
    ASSERT_NO_THROW(Consulta(inet, QString::fromLatin1(c.desde), QString::fromLatin1(c.hasta), QString::fromLatin1(c.cuit)));
    const QString respuesta = QString::fromUtf8(inet.GetChunk(4096));
    EXPECT_TRUE(respuesta.contains(QLatin1String("<alicuotaPercepcion>3.00</alicuotaPercepcion>"))) << respuesta.toStdString();
    EXPECT_TRUE(respuesta.contains(QLatin1String("<numeroComprobante>")));
  }
  ASSERT_TRUE(rentas.Rechazos().isEmpty()) << rentas.Rechazos().join(QStringLiteral("\n")).toStdString();
  const auto consultas = rentas.Consultas();
  ASSERT_EQ(consultas.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(consultas[i].cuit, QStringLiteral("30000000754"));
    EXPECT_EQ(consultas[i].desde.toStdString(), casos[i].fechaDesde);
    EXPECT_EQ(consultas[i].hasta.toStdString(), casos[i].fechaHasta);
  }
  EXPECT_EQ(consultas[0].archivo, consultas[1].archivo) << "the same document, the same file";
  EXPECT_NE(consultas[0].archivo, consultas[2].archivo);
  EXPECT_NE(consultas[2].archivo, consultas[3].archivo);
  // The request's own header line and the body's first and last bytes, as sent.
  const auto peticiones = rentas.http().Peticiones();
  ASSERT_EQ(peticiones.size(), 4u);
  EXPECT_EQ(peticiones[0].Cabecera("Content-Type").toStdString(),
            "multipart/form-data; boundary=---------------------------7d74e718a0548");
  EXPECT_TRUE(peticiones[0].cuerpo.startsWith("-----------------------------7d74e718a0548\r\nContent-Disposition"));
  EXPECT_TRUE(peticiones[0].cuerpo.endsWith("</CONSULTA-ALICUOTA>\r\n-----------------------------7d74e718a0548--"));
  // One byte more (a line end after the closing delimiter) is not the agency's form.
  const net::RespuestaHttp otra = net::Transfiere(rentas.Url(), "POST", peticiones[0].cuerpo + "\r\n",
                                                  {"Content-Type: " + peticiones[0].Cabecera("Content-Type")},
                                                  ModIIBBRetPercOnLine::OpcionesRentas());
  EXPECT_EQ(otra.estado, 400);
  EXPECT_EQ(rentas.Rechazos().size(), 1);
}

// Settings as they are: a user or password the agency does not know comes back as its error
// document, to be shown by the caller.
TEST_P(ConsultaRentas, WrongCredentialsReachTheServiceAndComeBackAsItsError) {
  Cfg("PasswordRentas", QStringLiteral("otra"));
  net::Inet inet;
  Consulta(inet, QStringLiteral("01/3/2024"), QStringLiteral("31/3/2024"), QStringLiteral("30000000754"));
  const QString respuesta = QString::fromUtf8(inet.GetChunk(4096));
  EXPECT_TRUE(respuesta.contains(QLatin1String("<tipoError>AUTENTICACION</tipoError>"))) << respuesta.toStdString();
  EXPECT_TRUE(rentas.Rechazos().isEmpty());
}

// The agency's certificate is verified: against the system's authorities and the configured
// file; without that file the test authority is not trusted and nothing is sent.
TEST_P(ConsultaRentas, TheServicesCertificateIsVerified) {
  Cfg("Rentas_ArchivoCA", QString());
  net::Inet inet;
  Consulta(inet, QStringLiteral("01/3/2024"), QStringLiteral("31/3/2024"), QStringLiteral("30000000754"));
  EXPECT_TRUE(inet.GetChunk(4096).isEmpty());
  EXPECT_FALSE(inet.Respuesta().respondio);
  EXPECT_FALSE(inet.Respuesta().error.isEmpty());
  EXPECT_EQ(rentas.http().CuantasPeticiones(), 0);
}

// Only the first 4096 bytes are read by the caller's one GetChunk.
TEST_P(ConsultaRentas, ALongAnswerIsReadByChunks) {
  rentas.Falla(ServidorRentas::Modo::Larga);
  net::Inet inet;
  Consulta(inet, QStringLiteral("01/3/2024"), QStringLiteral("31/3/2024"), QStringLiteral("30000000754"));
  const QByteArray todo = inet.Respuesta().cuerpo;
  ASSERT_GT(todo.size(), 4096);
  EXPECT_EQ(inet.GetChunk(4096), todo.left(4096));
}

// A silent service: the query ends by itself at the call's limit, or at once when given up; a
// second query while one runs is refused with the control's error.
TEST_P(ConsultaRentas, ASilentServiceEndsAtTheLimitOrWhenGivenUp) {
  rentas.Falla(ServidorRentas::Modo::Silencio);
  Cfg("Rentas_SegundosLlamada", QStringLiteral("1"));
  {
    net::Inet inet;
    inet.opciones = ModIIBBRetPercOnLine::OpcionesRentas();
    QElapsedTimer t;
    t.start();
    ModIIBBRetPercOnLine::ConsultaAlicuotasRentas(inet, QStringLiteral("01/3/2024"), QStringLiteral("31/3/2024"),
                                                  QStringLiteral("30000000754"));
    EXPECT_TRUE(inet.StillExecuting()) << "the query returns as soon as it started";
    try {
      ModIIBBRetPercOnLine::ConsultaAlicuotasRentas(inet, QStringLiteral("01/3/2024"), QStringLiteral("31/3/2024"),
                                                    QStringLiteral("30000000754"));
      ADD_FAILURE() << "a second query while one runs";
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), 35764);
    }
    ASSERT_TRUE(Espera([&] { return !inet.StillExecuting(); }, 5000));
    EXPECT_GE(t.elapsed(), 900);
    EXPECT_TRUE(inet.Respuesta().tiempoAgotado);
    EXPECT_TRUE(inet.GetChunk(4096).isEmpty());
  }
  Cfg("Rentas_SegundosLlamada", QStringLiteral("60"));
  ModIIBBRetPercOnLine::ConsultaEnLinea consulta;
  QElapsedTimer t;
  t.start();
  consulta.ConsultaAlicuotasRentas(QStringLiteral("01/3/2024"), QStringLiteral("31/3/2024"), QStringLiteral("30000000754"));
  ASSERT_TRUE(Espera([&] { return rentas.http().CuantasPeticiones() == 2; }));
  EXPECT_TRUE(consulta.StillExecuting());
  consulta.Cancela();
  EXPECT_FALSE(consulta.StillExecuting()) << "given up at once";
  EXPECT_TRUE(consulta.GetChunk(4096).isEmpty());
  // The next one runs on a control of its own.
  rentas.Falla(ServidorRentas::Modo::Normal);
  consulta.ConsultaAlicuotasRentas(QStringLiteral("01/3/2024"), QStringLiteral("31/3/2024"), QStringLiteral("30000000754"));
  ASSERT_TRUE(Espera([&] { return !consulta.StillExecuting(); }));
  EXPECT_TRUE(consulta.GetChunk(4096).contains(QLatin1String("<alicuotaPercepcion>3.00<")));
  EXPECT_LT(t.elapsed(), 5000);
}

// What the query raises to its caller: a date that is none, an address it cannot start on or
// one that would carry the password in the clear.
TEST_P(ConsultaRentas, ABadDateOrAnUnusableAddressRaisesAnError) {
  const struct {
    const char* nombre;
    QString desde, url;
    int numero;
  } casos[] = {
      {"not a date", QStringLiteral("xx/3/2024"), rentas.Url(), 13},
      {"no address", QStringLiteral("01/3/2024"), QString(), 35750},
      {"an address in the clear", QStringLiteral("01/3/2024"), QString(rentas.Url()).replace(QStringLiteral("https:"), QStringLiteral("http:")),
       35750},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Cfg("URLRentas", c.url);
    net::Inet inet;
    try {
      ModIIBBRetPercOnLine::ConsultaAlicuotasRentas(inet, c.desde, QStringLiteral("31/3/2024"), QStringLiteral("30000000754"));
      ADD_FAILURE() << "no error";
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), c.numero);
    }
    EXPECT_FALSE(inet.StillExecuting());
  }
  EXPECT_EQ(rentas.http().CuantasPeticiones(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, ConsultaRentas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
