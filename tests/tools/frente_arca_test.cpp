// The front before the tax authority's stand-in (tests/support/FrenteArca): it forwards every
// request and answers what the stand-in answered, and when told so it loses the answer of an
// operation after the stand-in processed the request (cut, held past the client's limit, never
// sent, replaced by a proxy's 502).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ClienteSoapArca.h"
#include "support/FrenteArca.h"
#include "support/ServidorArca.h"

namespace {

using qxtest::FrenteArca;

const QString kCuit = QStringLiteral("20123456786");
// The client's limit of a call in these cases: a held answer comes well after it.
constexpr long kLimiteMs = 1500;

class Frente : public ::testing::Test {
 protected:
  arcasoap::Respuesta PorElFrente(const QByteArray& sobre, long limiteMs = 15000) {
    return arcasoap::Envia(frente.Url(QStringLiteral("/wsfev1/service.asmx")), ca.ArchivoCA(), sobre,
                           QStringLiteral("http://ar.gov.afip.dif.FEV1/FECAESolicitar"), limiteMs);
  }
  QString Ultimo(int tipo, int pv) {
    return arcasoap::Texto(arcasoap::Envia(arca.UrlWSFE(), ca.ArchivoCA(), arcasoap::UltimoAutorizado(fe, kCuit, tipo, pv)).cuerpo,
                           QStringLiteral("CbteNro"));
  }

  QTemporaryDir pki;
  qxtest::AutoridadPrueba ca{pki.path()};
  qxtest::AutoridadPrueba::Par emisor = ca.EmiteCliente(QStringLiteral("emisor"), QStringLiteral("emisor ") + kCuit);
  qxtest::ServidorArca arca{ca};
  FrenteArca frente{ca, arca.http().Url(QString())};
  // The login goes through the front too, as the program's would.
  arcasoap::Ticket fe = arcasoap::Login(frente.Url(QStringLiteral("/ws/services/LoginCms")), ca.ArchivoCA(), emisor.certificado,
                                        emisor.clave, QStringLiteral("wsfe"));
};

TEST_F(Frente, ARequestPassesUnchangedBothWays) {
  ASSERT_FALSE(fe.token.isEmpty());
  EXPECT_EQ(frente.Reenviados(QStringLiteral("loginCms")), 1);
  const QByteArray dummy = arcasoap::Sobre(QStringLiteral("FEDummy"), arcasoap::kFEv1, QString());
  const arcasoap::Respuesta directa = arcasoap::Envia(arca.UrlWSFE(), ca.ArchivoCA(), dummy);
  const arcasoap::Respuesta porElFrente = PorElFrente(dummy);
  EXPECT_EQ(porElFrente.error, CURLE_OK);
  EXPECT_EQ(porElFrente.estado, 200);
  EXPECT_EQ(porElFrente.tipo, directa.tipo);
  EXPECT_EQ(porElFrente.cuerpo, directa.cuerpo);
  // The stand-in received the request as the client sent it: path, body and headers.
  const qxtest::PeticionHttp recibida = arca.http().Peticiones().back();
  EXPECT_EQ(recibida.metodo, QByteArray("POST"));
  EXPECT_EQ(recibida.ruta, QByteArray("/wsfev1/service.asmx"));
  EXPECT_EQ(recibida.cuerpo, dummy);
  EXPECT_EQ(recibida.Cabecera("SOAPAction"), QByteArray("\"http://ar.gov.afip.dif.FEV1/FECAESolicitar\""));
  EXPECT_EQ(recibida.Cabecera("Content-Type"), QByteArray("text/xml; charset=utf-8"));
  // An answer the stand-in itself fails passes as it is.
  arca.Falla(QStringLiteral("FEDummy"), qxtest::ServidorArca::Modo::Http500);
  const arcasoap::Respuesta falla = PorElFrente(dummy);
  EXPECT_EQ(falla.estado, 500);
  EXPECT_EQ(falla.cuerpo, QByteArray("<html><body>Internal Server Error</body></html>"));
  EXPECT_EQ(frente.Reenviados(QStringLiteral("FEDummy")), 2);
  EXPECT_EQ(frente.Perdidos(QStringLiteral("FEDummy")), 0);
}

TEST_F(Frente, ALostAnswerComesAfterTheStandInAuthorisedTheVoucher) {
  ASSERT_FALSE(fe.token.isEmpty());
  const struct {
    const char* caso;
    FrenteArca::Perdida perdida;
    CURLcode error;  // what the client sees
    long estado;
  } casos[] = {{"cut", FrenteArca::Perdida::Corta, CURLE_PARTIAL_FILE, 200},
               {"held", FrenteArca::Perdida::Demora, CURLE_OPERATION_TIMEDOUT, 0},
               {"never sent", FrenteArca::Perdida::Silencio, CURLE_OPERATION_TIMEDOUT, 0},
               {"bad gateway", FrenteArca::Perdida::Http502, CURLE_OK, 502}};
  long numero = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ++numero;
    frente.Pierde(QStringLiteral("FECAESolicitar"), c.perdida, 1, 10 * kLimiteMs);
    const arcasoap::Respuesta r = PorElFrente(arcasoap::CAESolicitar(fe, kCuit, 6, 10, numero), kLimiteMs);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.estado, c.estado);
    EXPECT_TRUE(r.cuerpo.isEmpty() || !r.cuerpo.contains("</soap:Envelope>")) << r.cuerpo.toStdString();
    if (c.perdida == FrenteArca::Perdida::Http502) {
      EXPECT_TRUE(r.tipo.startsWith("text/html")) << r.tipo.toStdString();
      EXPECT_TRUE(r.cuerpo.contains("502 Bad Gateway")) << r.cuerpo.toStdString();
    }
    // The stand-in processed it: the number is authorised, once.
    EXPECT_EQ(Ultimo(6, 10), QString::number(numero));
    EXPECT_EQ(arca.Autorizaciones(6, 10, numero), 1);
    EXPECT_EQ(frente.Perdidos(QStringLiteral("FECAESolicitar")), static_cast<int>(numero));
  }
  EXPECT_EQ(frente.Reenviados(QStringLiteral("FECAESolicitar")), 4);

  // Told once, the next request of the operation passes again; told for every request, each is lost.
  const arcasoap::Respuesta siguiente = PorElFrente(arcasoap::CAESolicitar(fe, kCuit, 6, 10, 5));
  EXPECT_EQ(siguiente.error, CURLE_OK);
  EXPECT_EQ(arcasoap::Texto(siguiente.cuerpo, QStringLiteral("Resultado")), QStringLiteral("A"));
  frente.Pierde(QStringLiteral("FECAESolicitar"), FrenteArca::Perdida::Http502, 0);
  for (long n : {6, 7}) EXPECT_EQ(PorElFrente(arcasoap::CAESolicitar(fe, kCuit, 6, 10, n)).estado, 502);
  frente.Pierde(QStringLiteral("FECAESolicitar"), FrenteArca::Perdida::Ninguna);
  EXPECT_EQ(PorElFrente(arcasoap::CAESolicitar(fe, kCuit, 6, 10, 8)).estado, 200);
  EXPECT_EQ(Ultimo(6, 10), QStringLiteral("8"));
  EXPECT_EQ(frente.Perdidos(QStringLiteral("FECAESolicitar")), 6);
  // Another operation was never touched.
  EXPECT_EQ(frente.Perdidos(QStringLiteral("loginCms")), 0);
}

}  // namespace
