// The trusted authorities the client keeps between transfers: an extra authorities file is read
// again when its bytes change, so a service's authority replaced on disk is the one that counts
// from the next call on (and a session verified with the old one is not resumed for it); a file
// that cannot be read fails the call.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/net/Http.h"
#include "support/ServidorHttp.h"

namespace {

using qxtest::PeticionHttp;
using qxtest::RespuestaHttpPrueba;

void Escribe(const QString& ruta, const QByteArray& datos) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(datos);
}

TEST(HttpAutoridades, TheExtraFileCountsAsItIsNow) {
  QTemporaryDir dir;
  qxtest::AutoridadPrueba ca(dir.filePath(QStringLiteral("a")) + QLatin1Char('/'));
  qxtest::AutoridadPrueba otra(dir.filePath(QStringLiteral("b")) + QLatin1Char('/'));
  qxtest::ServidorHttp srv([](const PeticionHttp&) { return RespuestaHttpPrueba{.cuerpo = "ok"}; }, &ca);
  const QString archivo = dir.filePath(QStringLiteral("autoridad.crt"));
  net::OpcionesHttp o;
  o.archivoCA = archivo;
  o.segundosConexion = o.segundosLlamada = 5;
  const auto llama = [&] { return net::Transfiere(srv.Url(QStringLiteral("/")), "GET", {}, {}, o); };

  const struct {
    const char* nombre;
    const qxtest::AutoridadPrueba* autoridad;  // nullptr: no file
    bool responde;
  } pasos[] = {
      {"the server's authority", &ca, true},
      {"again: the kept authorities and session", &ca, true},
      {"the file now holds another authority", &otra, false},
      {"the server's authority back", &ca, true},
      {"no file", nullptr, false},
  };
  int pedidos = 0;
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.nombre);
    if (p.autoridad) {
      Escribe(archivo, p.autoridad->CertificadoCA());
    } else {
      QFile::remove(archivo);
    }
    const net::RespuestaHttp r = llama();
    EXPECT_EQ(r.respondio, p.responde) << r.error.toStdString();
    if (p.responde) {
      EXPECT_EQ(r.cuerpo, QByteArrayLiteral("ok"));
      ++pedidos;
    } else {
      EXPECT_FALSE(r.error.isEmpty());
      EXPECT_TRUE(r.cuerpo.isEmpty());
    }
    EXPECT_EQ(srv.CuantasPeticiones(), pedidos) << "a server no trusted authority vouches for hears nothing";
  }
}

}  // namespace
