// The program's HTTP(S) client against a server of the test on 127.0.0.1.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "platform/net/Http.h"
#include "support/ServidorHttp.h"

namespace {

using qxtest::PeticionHttp;
using qxtest::RespuestaHttpPrueba;

// Exercises the blocking calls and the polled transfer control of the HTTP client, comparing what
// the caller receives with what the server recorded. Pki supplies an authority and options that
// trust it, so a test changes just the part it is about. Muda makes a server take a request and
// never answer, for the time limit. The control test is the one that depends on call order: start,
// poll until done, then read the chunks.
RespuestaHttpPrueba Muda() {
  RespuestaHttpPrueba r;
  r.silencio = true;
  return r;
}

struct Pki {
  QTemporaryDir dir;
  // Built from the path of dir, so the declaration order of the two matters; the folder also
  // outlives the authority.
  qxtest::AutoridadPrueba ca{dir.path()};
  net::OpcionesHttp Opciones(int segundos = 5) const {
    net::OpcionesHttp o;
    o.archivoCA = ca.ArchivoCA();
    o.segundosConexion = segundos;
    o.segundosLlamada = segundos;
    return o;
  }
};

TEST(Http, ASoapPostOverVerifiedTls) {
  Pki pki;
  // The server wraps the request body in its answer, so a single comparison covers both
  // directions.
  qxtest::ServidorHttp srv([](const PeticionHttp& p) { return RespuestaHttpPrueba{.cuerpo = "<r>" + p.cuerpo + "</r>"}; }, &pki.ca);
  const net::RespuestaHttp r = net::PostSoap(srv.Url(QStringLiteral("/servicio")), QStringLiteral("urn:Accion"),
                                             QByteArrayLiteral("<x/>"), pki.Opciones());
  EXPECT_TRUE(r.respondio) << r.error.toStdString();
  EXPECT_EQ(r.estado, 200);
  EXPECT_EQ(r.cuerpo, QByteArrayLiteral("<r><x/></r>"));
  const auto pedidos = srv.Peticiones();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].metodo, QByteArrayLiteral("POST"));
  EXPECT_EQ(pedidos[0].ruta, QByteArrayLiteral("/servicio"));
  // The action travels inside double quotes, as SOAP 1.1 writes it.
  EXPECT_EQ(pedidos[0].Cabecera("soapaction"), QByteArrayLiteral("\"urn:Accion\""));
  EXPECT_TRUE(pedidos[0].Cabecera("Content-Type").startsWith("text/xml"));
}

TEST(Http, APeerNoTrustedAuthorityVouchesForIsRefused) {
  Pki pki;
  QTemporaryDir otraDir;
  qxtest::AutoridadPrueba otra(otraDir.path());
  qxtest::ServidorHttp srv([](const PeticionHttp&) { return RespuestaHttpPrueba{.cuerpo = "secreto"}; }, &pki.ca);
  // The empty path means no extra authorities; the other is a readable file whose authority did
  // not sign this server.
  for (const QString& ca : {QString(), otra.ArchivoCA()}) {
    SCOPED_TRACE(ca.toStdString());
    net::OpcionesHttp o = pki.Opciones();
    o.archivoCA = ca;
    const net::RespuestaHttp r = net::Transfiere(srv.Url(QStringLiteral("/")), "GET", {}, {}, o);
    EXPECT_FALSE(r.respondio);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(r.cuerpo.isEmpty());
  }
  EXPECT_EQ(srv.CuantasPeticiones(), 0);
}

TEST(Http, SilenceCutsAndAddressesThatAreNotServed) {
  Pki pki;
  qxtest::ServidorHttp mudo([](const PeticionHttp&) { return Muda(); }, &pki.ca);
  qxtest::ServidorHttp cortado([](const PeticionHttp&) { return RespuestaHttpPrueba{.cuerpo = QByteArray(4000, 'x'), .cortar = true}; },
                               &pki.ca);
  QElapsedTimer t;
  t.start();
  net::RespuestaHttp r = net::Transfiere(mudo.Url(QStringLiteral("/")), "POST", "a", {}, pki.Opciones(1));
  EXPECT_FALSE(r.respondio);
  EXPECT_TRUE(r.tiempoAgotado);
  // The limit is 1 second; the wide margin allows for a slow machine while still showing that the
  // limit ended the wait.
  EXPECT_LT(t.elapsed(), 4000);

  r = net::Transfiere(cortado.Url(QStringLiteral("/")), "POST", "a", {}, pki.Opciones());
  EXPECT_FALSE(r.respondio);
  // A cut connection is not a timeout, and the part of the body already received is dropped.
  EXPECT_FALSE(r.tiempoAgotado);
  EXPECT_TRUE(r.cuerpo.isEmpty());

  // Blank addresses and schemes other than HTTP and HTTPS must fail with a text. The file path
  // shows that a local file cannot be read through this call.
  for (const char* url : {"", "   ", "file:///etc/hostname", "ftp://127.0.0.1/x"}) {
    SCOPED_TRACE(url);
    r = net::Transfiere(QString::fromLatin1(url), "GET", {}, {}, pki.Opciones());
    EXPECT_FALSE(r.respondio);
    EXPECT_FALSE(r.error.isEmpty());
  }
}

TEST(Http, TheTransferControlRunsWhileTheCallerPolls) {
  Pki pki;
  // The 300 ms delay keeps the transfer running long enough for the checks made right after
  // Execute.
  qxtest::ServidorHttp srv(
      [](const PeticionHttp& p) { return RespuestaHttpPrueba{.tipo = "text/plain", .cuerpo = "<alicuota>1.50</alicuota>" + p.cuerpo, .demoraMs = 300}; },
      &pki.ca);
  net::Inet inet;
  inet.opciones = pki.Opciones();
  // A refused start must leave the control free, or the next Execute would fail.
  EXPECT_FALSE(inet.Execute(QString(), QStringLiteral("POST")));
  ASSERT_TRUE(inet.Execute(srv.Url(QStringLiteral("/rentas")), QStringLiteral("POST"), "cuerpo",
                           QStringLiteral("Content-Type: multipart/form-data; boundary=xyz")));
  EXPECT_TRUE(inet.StillExecuting());
  // One transfer at a time.
  EXPECT_FALSE(inet.Execute(srv.Url(QStringLiteral("/otra")), QStringLiteral("GET")));
  // Empty here means not finished yet, so a caller must wait for StillExecuting to turn false
  // before taking an empty chunk as the end.
  EXPECT_TRUE(inet.GetChunk(4096).isEmpty());
  int vueltas = 0;
  // The event loop has to be pumped while waiting; the 5 second call limit keeps the loop from
  // running forever.
  while (inet.StillExecuting()) {
    QCoreApplication::processEvents();
    ++vueltas;
  }
  EXPECT_GT(vueltas, 0);
  QByteArray leido;
  // The 31 bytes come as four chunks of 7 and one of 3; the empty chunk after them ends the loop.
  for (QByteArray parte; !(parte = inet.GetChunk(7)).isEmpty();) leido += parte;
  EXPECT_EQ(leido, QByteArrayLiteral("<alicuota>1.50</alicuota>cuerpo"));
  const auto pedidos = srv.Peticiones();
  // The Execute refused during the transfer never reached the server.
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].Cabecera("Content-Type"), QByteArrayLiteral("multipart/form-data; boundary=xyz"));
}

}  // namespace
