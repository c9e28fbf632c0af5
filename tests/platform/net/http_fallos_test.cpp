// What a failed HTTPS transfer tells, against servers of the test on 127.0.0.1: a sentence of the
// program first (no connection, no answer in time, a certificate not trusted, the connection cut
// in the middle of the answer), the library's own text after it; and a caller that shows the
// text as it comes (the product-information client) shows it so.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <QTemporaryDir>

#include "platform/net/Http.h"
#include "platform/net/ProductosWeb.h"
#include "support/EscuchaLocal.h"
#include "support/Support.h"
#include "support/FallosRedPrueba.h"
#include "support/ServidorHttp.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using qxtest::PeticionHttp;
using qxtest::RespuestaHttpPrueba;

// Provokes one kind of transfer failure after another and checks the text and the flags that come
// back in the answer. Each server is set to misbehave in one way, and the fixture supplies an
// authority it can present and options that trust it, so the failure seen is the one intended and
// not a certificate problem. The last test follows the same cut connection up through the product
// client, to see that its message begins with the same sentence.
class HttpFallos : public ::testing::Test {
 protected:
  QTemporaryDir dir, dirPropio;
  // Writes into dir, so it must be declared after it.
  qxtest::AutoridadPrueba ca{dir.path()};

  net::OpcionesHttp Opciones() const {
    net::OpcionesHttp o;
    o.archivoCA = ca.ArchivoCA();
    // Short limits, because the silent server makes its case wait until one runs out.
    o.segundosConexion = 2;
    o.segundosLlamada = 2;
    return o;
  }
  static int PuertoLibre() { return qxtest::ClosedLocalPort(); }
};

TEST_F(HttpFallos, EachFailureIsToldFirstInTheProgramsWordsThenTheLibrarys) {
  qxtest::ServidorHttp mudo(
      [](const PeticionHttp&) {
        RespuestaHttpPrueba r;
        r.silencio = true;
        return r;
      },
      &ca);
  // The answer announces 750 bytes and breaks off halfway, which is where the 375 bytes remaining
  // in the expected detail come from.
  qxtest::ServidorHttp cortado(
      [](const PeticionHttp&) { return RespuestaHttpPrueba{.cuerpo = QByteArray(750, 'x'), .cortar = true}; }, &ca);
  // Declared before the server that uses it through a plain pointer, so it outlives that server.
  const auto autofirmada = qxtest::AutoridadAutofirmada(dirPropio.path());
  qxtest::ServidorHttp ajeno([](const PeticionHttp&) { return RespuestaHttpPrueba{.cuerpo = "secreto"}; }, autofirmada.get());
  const int libre = PuertoLibre();

  const struct {
    const char* caso;
    QString url;
    const char* frase;
    const char* detalle;  // part of the library's text
    bool tiempoAgotado, sinConexion;
  } casos[] = {
      {"refused", QStringLiteral("https://127.0.0.1:%1/").arg(libre), "No se pudo conectar con el servidor", "Failed to connect",
       false, true},
      {"silent", mudo.Url(QStringLiteral("/")), "El servidor no respondio a tiempo.", "timed out", true, false},
      {"self-signed", ajeno.Url(QStringLiteral("/")), "El certificado del servidor no es de confianza", "self-signed", false,
       false},
      {"cut mid-answer", cortado.Url(QStringLiteral("/")), "Se corto la comunicacion con el servidor antes de terminar.",
       "transfer closed with 375 bytes remaining", false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const net::RespuestaHttp r = net::Transfiere(c.url, "GET", {}, {}, Opciones());
    EXPECT_FALSE(r.respondio);
    EXPECT_THAT(r.error.toStdString(), StartsWith(c.frase));
    // The library's wording is looked for as a fragment within the detail part, apart from the
    // program's sentence.
    EXPECT_THAT(qxtest::DetalleFallo(r.error), HasSubstr(c.detalle));
    EXPECT_EQ(r.tiempoAgotado, c.tiempoAgotado);
    EXPECT_EQ(r.sinConexion, c.sinConexion);
    // Holds for the cut answer too: the 375 bytes that did arrive are not handed over as a body.
    EXPECT_TRUE(r.cuerpo.isEmpty());
  }
  // The certificate is refused during the TLS handshake, before a request is sent.
  EXPECT_EQ(ajeno.CuantasPeticiones(), 0) << "nothing is asked of a server not trusted";
}

TEST_F(HttpFallos, AnAuthoritiesFileThatCannotBeReadIsToldInTheProgramsWords) {
  net::OpcionesHttp o = Opciones();
  o.archivoCA = dir.filePath(QStringLiteral("no-esta.crt"));
  // No server is needed at this address: the expected error is about the authorities file, not
  // about a refused connection.
  const net::RespuestaHttp r = net::Transfiere(QStringLiteral("https://127.0.0.1:1/"), "GET", {}, {}, o);
  EXPECT_FALSE(r.respondio);
  EXPECT_THAT(r.error.toStdString(), Not(StartsWith("error setting")));
  EXPECT_THAT(r.error.toStdString(), HasSubstr("(Detalle: error setting certificate file: "));
}

TEST_F(HttpFallos, TheProductServiceShowsTheProgramsSentenceFirst) {
  // Started without an authority, so it speaks plain HTTP and the client needs no trust options.
  qxtest::ServidorHttp cortado(
      [](const PeticionHttp&) { return RespuestaHttpPrueba{.cuerpo = QByteArray(750, 'x'), .cortar = true}; });
  net::ProductosWeb cliente;
  cliente.URL_SERVICE = cortado.Url(QStringLiteral("/api/v1"));
  cliente.API_KEY = QStringLiteral("k");
  EXPECT_FALSE(cliente.GetProductInfo(QStringLiteral("7791234567890")));
  EXPECT_THAT(cliente.ErrMessage.toStdString(), StartsWith("Se corto la comunicacion con el servidor antes de terminar."));
}

}  // namespace
