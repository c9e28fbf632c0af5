// The mail component against the tests' own SMTP server on 127.0.0.1: what reaches the server
// (text and HTML alternatives, attachments), TLS before any password, refused recipients.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/mail/PyEmail.h"
#include "support/ServidorHttp.h"
#include "support/ServidorSmtp.h"

namespace {

using ::testing::HasSubstr;

class Smtp : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  qxtest::AutoridadPrueba ca{dir.path()};

  qxtest::OpcionesSmtp Op(const qxtest::AutoridadPrueba* a = nullptr) {
    qxtest::OpcionesSmtp o;
    o.autoridad = a ? a : &ca;
    return o;
  }
  qxtest::OpcionesSmtp ConClave() {
    qxtest::OpcionesSmtp o = Op();
    o.usuario = "ventas@demo.com.ar";
    o.clave = "s3creta";
    return o;
  }
  std::unique_ptr<mail::PyEmail> Componente() {
    auto m = std::make_unique<mail::PyEmail>();
    m->ArchivoCA(ca.ArchivoCA());
    m->Espera(5);
    return m;
  }
  QString Archivo(const QString& nombre, const QByteArray& datos) {
    const QString ruta = dir.filePath(nombre);
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(datos);
    return ruta;
  }
};

TEST_F(Smtp, AMessageWithBothBodiesAndAnAttachmentGoesOverStartTls) {
  qxtest::ServidorSmtp srv(ConClave());
  auto m = Componente();
  ASSERT_TRUE(m->Conectar("127.0.0.1", "ventas@demo.com.ar", "s3creta", srv.puerto())) << m->UltimoError().toStdString();
  ASSERT_TRUE(m->Crear());
  m->Remitente("ventas@demo.com.ar");
  m->ResponderA("respuestas@demo.com.ar");
  ASSERT_TRUE(m->AgregarDestinatario("compras@losandes.com.ar"));
  EXPECT_FALSE(m->AgregarDestinatario("sin arroba"));
  m->Motivo(QString::fromUtf8("Factura de junio — envío"));
  m->MensajeTexto(QString::fromUtf8("Envío adjunto.\r\nGracias"));
  m->MensajeHTML("<HTML><BODY>Envio adjunto.<BR>Gracias</BODY></HTML>");
  ASSERT_TRUE(m->Adjuntar(Archivo("2101_FC1.PDF", "%PDF-1.4 factura")));
  EXPECT_FALSE(m->Adjuntar(dir.filePath("no-existe.pdf")));
  ASSERT_TRUE(m->Enviar()) << m->UltimoError().toStdString();

  const auto mensajes = srv.Mensajes();
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_TRUE(mensajes[0].cifrada);
  EXPECT_EQ(mensajes[0].de, "ventas@demo.com.ar");
  EXPECT_EQ(mensajes[0].para, QStringList{"compras@losandes.com.ar"});
  EXPECT_EQ(qxtest::EncabezadoMime(mensajes[0].datos, "Reply-To"), "respuestas@demo.com.ar");
  const auto partes = qxtest::PartesMime(mensajes[0].datos);
  ASSERT_EQ(partes.size(), 3u);
  EXPECT_EQ(partes[0].tipo, "text/plain");
  EXPECT_EQ(QString::fromUtf8(partes[0].cuerpo), QString::fromUtf8("Envío adjunto.\r\nGracias"));
  EXPECT_EQ(partes[1].tipo, "text/html");
  EXPECT_THAT(partes[1].cuerpo.toStdString(), HasSubstr("Envio adjunto.<BR>Gracias"));
  EXPECT_EQ(partes[2].tipo, "application/pdf");
  EXPECT_EQ(partes[2].archivo, "2101_FC1.PDF");
  EXPECT_EQ(partes[2].cuerpo, "%PDF-1.4 factura");
  for (const auto& a : srv.Autenticaciones()) EXPECT_TRUE(a.cifrada);
}

TEST_F(Smtp, AServerWithoutStartTlsGetsNoPassword) {
  qxtest::OpcionesSmtp o = Op();
  o.ofreceStartTls = false;
  qxtest::ServidorSmtp srv(o);
  auto m = Componente();
  EXPECT_FALSE(m->Conectar("127.0.0.1", "ventas@demo.com.ar", "s3creta", srv.puerto()));
  EXPECT_TRUE(srv.Autenticaciones().empty());
  for (const QString& c : srv.Comandos()) EXPECT_THAT(c.toStdString(), ::testing::Not(HasSubstr("AUTH")));
  EXPECT_THAT(m->UltimoError().toStdString(), ::testing::Not(HasSubstr("s3creta")));
}

TEST_F(Smtp, AServerWhoseCertificateIsNotTrustedGetsNoPassword) {
  QTemporaryDir otra;
  qxtest::AutoridadPrueba ajena(otra.path());
  qxtest::ServidorSmtp srv(Op(&ajena));
  auto m = Componente();
  EXPECT_FALSE(m->Conectar("127.0.0.1", "ventas@demo.com.ar", "s3creta", srv.puerto()));
  EXPECT_TRUE(srv.Autenticaciones().empty());
}

TEST_F(Smtp, TheRecipientsTheServerRefusesAreReportedAndTheOthersGetTheMail) {
  qxtest::OpcionesSmtp o = Op();
  o.rechazaDestinatarios = {"nadie@losandes.com.ar"};
  qxtest::ServidorSmtp srv(o);
  auto m = Componente();
  ASSERT_TRUE(m->Conectar("127.0.0.1", "ventas@demo.com.ar", "s3creta", srv.puerto()));
  ASSERT_TRUE(m->Crear());
  m->Remitente("ventas@demo.com.ar");
  for (const char* d : {"compras@losandes.com.ar", "nadie@losandes.com.ar", "tesoreria@losandes.com.ar"})
    ASSERT_TRUE(m->AgregarDestinatario(QString::fromLatin1(d)));
  m->Motivo("Factura");
  m->MensajeTexto("x");
  ASSERT_TRUE(m->Enviar()) << m->UltimoError().toStdString();
  EXPECT_EQ(m->Rechazados(), QStringList{"nadie@losandes.com.ar"});
  ASSERT_EQ(srv.Mensajes().size(), 1u);
  EXPECT_EQ(srv.Mensajes()[0].para, QStringList({"compras@losandes.com.ar", "tesoreria@losandes.com.ar"}));
}

TEST_F(Smtp, AWrongPasswordIsAFailedConnection) {
  qxtest::ServidorSmtp srv(ConClave());
  auto m = Componente();
  EXPECT_FALSE(m->Conectar("127.0.0.1", "ventas@demo.com.ar", "otra", srv.puerto()));
  ASSERT_FALSE(srv.Autenticaciones().empty());
  EXPECT_TRUE(srv.Autenticaciones()[0].cifrada);
  EXPECT_FALSE(srv.Autenticaciones()[0].aceptada);
}

}  // namespace
