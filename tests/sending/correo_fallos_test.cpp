// What the mail component tells of a failure, against servers of the test on 127.0.0.1: a sentence
// of the program first (no connection, no answer in time, a certificate not trusted, the
// connection cut), the library's text after it; where the server itself refused (an address, the
// message), what it refused and the server's own answer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <thread>

#include "platform/mail/PyEmail.h"
#include "support/EscuchaLocal.h"
#include "support/Support.h"
#include "support/FallosRedPrueba.h"
#include "support/ServidorHttp.h"
#include "support/ServidorSmtp.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// A listening socket whose connections get `guion`'s bytes: it greets, reads one command line
// and answers the first lines of a reply, then closes the connection (a server that goes away in
// the middle of its answer).
class ServidorCortado {
 public:
  // The socket is already listening before the thread starts, so the port can be read at once and
  // an early connection waits in the queue. The thread serves a single connection and then ends.
  ServidorCortado() {
    const qxtest::EscuchaLocal e = qxtest::AbreEscuchaLocal(4);
    fd_ = e.fd;
    puerto_ = e.puerto;
    hilo_ = std::thread([this] {
      const int c = ::accept(fd_, nullptr, nullptr);
      // Accept fails when the destructor shuts the socket down before a client came; the thread
      // then just ends.
      if (c < 0) return;
      const QByteArray saludo = "220 127.0.0.1 ESMTP\r\n";
      (void)!::send(c, saludo.constData(), static_cast<size_t>(saludo.size()), MSG_NOSIGNAL);
      // The command is read so that the partial reply below comes as its answer; its content does
      // not matter.
      char b[512];
      (void)!::recv(c, b, sizeof b, 0);  // EHLO
      // The hyphen after 250 announces that more lines follow. The last one has no line end and
      // the closing "250 " line never comes, so the client is still waiting when the connection
      // closes.
      const QByteArray parte = "250-127.0.0.1\r\n250-SIZE 1000";
      (void)!::send(c, parte.constData(), static_cast<size_t>(parte.size()), MSG_NOSIGNAL);
      ::close(c);
    });
  }
  // The order matters: the shutdown wakes a thread still blocked in accept, the join waits for its
  // end, and only then is the descriptor closed, so the thread cannot use a number already given
  // to another file.
  ~ServidorCortado() {
    ::shutdown(fd_, SHUT_RDWR);
    if (hilo_.joinable()) hilo_.join();
    ::close(fd_);
  }
  int puerto() const { return puerto_; }

 private:
  int fd_ = -1, puerto_ = 0;
  std::thread hilo_;
};

class CorreoFallos : public ::testing::Test {
 protected:
  QTemporaryDir dir, dirPropio;
  // Built from the path of `dir`, which therefore has to stay declared before it. `dirPropio`
  // keeps the files of the second authority apart from these.
  qxtest::AutoridadPrueba ca{dir.path()};

  // Each call gives a fresh component that is handed the fixture's authority, so an error or a
  // refused address of one case cannot be read in the next. The wait of 1 keeps the silent
  // server's case short.
  std::unique_ptr<mail::PyEmail> Componente() {
    auto m = std::make_unique<mail::PyEmail>();
    m->ArchivoCA(ca.ArchivoCA());
    m->Espera(1);
    return m;
  }
};

TEST_F(CorreoFallos, AServerThatCannotBeReachedOrUsedIsToldFirstInTheProgramsWords) {
  // A port nobody listens on: the socket opened, then closed.
  const int libre = qxtest::ClosedLocalPort();
  // A server that takes the connection and never greets.
  const qxtest::EscuchaLocal mudo = qxtest::AbreEscuchaLocal(4);
  // The component is given only the authority of the fixture, so a server presenting this
  // certificate has to fail the check. It must outlive `ajeno`, whose options hold a plain pointer
  // to it.
  const auto autofirmada = qxtest::AutoridadAutofirmada(dirPropio.path());
  qxtest::OpcionesSmtp o;
  o.autoridad = autofirmada.get();
  qxtest::ServidorSmtp ajeno(o);
  ServidorCortado cortado;

  const struct {
    const char* caso;
    int puerto;
    const char* frase;
    // Left empty for the connection cut in the middle, where any detail passes: every text
    // contains the empty string.
    const char* detalle;  // part of the library's text
  } casos[] = {
      {"refused", libre, "No se pudo conectar con el servidor", "Failed to connect"},
      {"silent", mudo.puerto, "El servidor no respondio a tiempo.", "timed out"},
      {"self-signed", ajeno.puerto(), "El certificado del servidor no es de confianza", "self-signed"},
      {"cut mid-answer", cortado.puerto(), "Se corto la comunicacion con el servidor antes de terminar.", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto m = Componente();
    EXPECT_FALSE(m->Conectar("127.0.0.1", "ventas@demo.com.ar", "s3creta", c.puerto));
    // This flag separates a refused login from a failure of the connection, and none of these four
    // cases gets as far as a refusal of the account.
    EXPECT_FALSE(m->FalloDeAutenticacion()) << "the account's parameters are not what failed";
    const std::string error = m->UltimoError().toStdString();
    EXPECT_THAT(error, StartsWith(c.frase));
    EXPECT_THAT(qxtest::DetalleFallo(m->UltimoError()), HasSubstr(c.detalle));
    // The error text is shown to people, so the password given to Conectar must not appear in it.
    EXPECT_THAT(error, Not(HasSubstr("s3creta")));
  }
  EXPECT_TRUE(ajeno.Autenticaciones().empty()) << "no password to a server not trusted";
  ::close(mudo.fd);
}

TEST_F(CorreoFallos, ARefusedLoginIsTheAccountsParametersWithTheServersAnswer) {
  qxtest::OpcionesSmtp o;
  o.autoridad = &ca;
  o.usuario = "ventas@demo.com.ar";
  // The server expects another password than the "s3creta" sent below, so the connection and its
  // certificate are good and only the login fails.
  o.clave = "otra";
  qxtest::ServidorSmtp srv(o);
  auto m = Componente();
  EXPECT_FALSE(m->Conectar("127.0.0.1", "ventas@demo.com.ar", "s3creta", srv.puerto()));
  EXPECT_TRUE(m->FalloDeAutenticacion());
  // Compared whole: the server's code and text follow the sentence directly.
  EXPECT_EQ(m->UltimoError(), QStringLiteral("El servidor de correo rechazo el usuario o la clave: 535 Authentication failed"));
}

TEST_F(CorreoFallos, WhatTheServerRefusesIsToldWithItsAddressAndTheServersAnswer) {
  const struct {
    const char* caso;
    // Serves twice: it sets which addresses the server refuses and is the list Rechazados must
    // return, empty when the message itself is refused.
    QStringList rechazaDestinatarios;
    bool rechazaDatos;
    QStringList para;
    const char* error;
  } casos[] = {
      {"the only recipient", {"compras@losandes.com.ar"}, false, {"compras@losandes.com.ar"},
       "El servidor de correo rechazo la direccion compras@losandes.com.ar: 550 No such user"},
      {"every recipient", {"a@losandes.com.ar", "b@losandes.com.ar"}, false, {"a@losandes.com.ar", "b@losandes.com.ar"},
       "El servidor de correo rechazo la direccion a@losandes.com.ar: 550 No such user\r\n"
       "El servidor de correo rechazo la direccion b@losandes.com.ar: 550 No such user"},
      {"the message after DATA", {}, true, {"compras@losandes.com.ar"},
       "El servidor de correo rechazo el mensaje: 554 Message refused"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    qxtest::OpcionesSmtp o;
    o.autoridad = &ca;
    o.rechazaDestinatarios = c.rechazaDestinatarios;
    o.rechazaDatos = c.rechazaDatos;
    qxtest::ServidorSmtp srv(o);
    auto m = Componente();
    ASSERT_TRUE(m->Conectar("127.0.0.1", "ventas@demo.com.ar", "s3creta", srv.puerto())) << m->UltimoError().toStdString();
    m->Crear();
    m->Remitente("ventas@demo.com.ar");
    for (const QString& d : c.para) m->AgregarDestinatario(d);
    m->Motivo("Factura");
    m->MensajeTexto("x");
    EXPECT_FALSE(m->Enviar());
    // With two refused addresses there is one sentence for each, in the order they were added,
    // joined by a carriage return and line feed.
    EXPECT_EQ(m->UltimoError().toStdString(), c.error);
    EXPECT_EQ(m->Rechazados(), c.rechazaDestinatarios);
    EXPECT_TRUE(srv.Mensajes().empty());
  }
}

// One recipient taken is enough for Enviar to succeed; the refused one is then known only through
// the two lists, which the caller has to look at even after a true result.
TEST_F(CorreoFallos, ARecipientRefusedBesideOnesTakenKeepsTheServersAnswer) {
  qxtest::OpcionesSmtp o;
  o.autoridad = &ca;
  o.rechazaDestinatarios = {"nadie@losandes.com.ar"};
  qxtest::ServidorSmtp srv(o);
  auto m = Componente();
  ASSERT_TRUE(m->Conectar("127.0.0.1", "", "", srv.puerto()));
  m->Crear();
  m->Remitente("ventas@demo.com.ar");
  m->AgregarDestinatario("compras@losandes.com.ar");
  m->AgregarDestinatario("nadie@losandes.com.ar");
  m->MensajeTexto("x");
  ASSERT_TRUE(m->Enviar()) << m->UltimoError().toStdString();
  EXPECT_EQ(m->Rechazados(), QStringList{"nadie@losandes.com.ar"});
  // Holds the bare answer, without the program's sentence; the address it belongs to is in
  // Rechazados.
  EXPECT_EQ(m->RespuestasRechazo(), QStringList{"550 No such user"});
  ASSERT_EQ(srv.Mensajes().size(), 1u);
}

}  // namespace
