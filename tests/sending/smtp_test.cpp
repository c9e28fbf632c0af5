// The mail component against the tests' own SMTP server on 127.0.0.1: what reaches the server
// (text and HTML alternatives, attachments), TLS before any password, refused recipients, and
// headers as a standard mail reader (Python's email package) takes them: a numeric zone in Date,
// a Message-ID, the display name in From, long subjects as encoded words, and no line break of a
// value ever becoming a header line of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <ctime>
#include <functional>

#include "platform/mail/PyEmail.h"
#include "support/LectorCorreo.h"
#include "support/ServidorHttp.h"
#include "support/ServidorSmtp.h"

namespace {

using ::testing::HasSubstr;

// The header block as it travelled, one entry per line (continuation lines kept apart).
QList<QByteArray> LineasEncabezado(const QByteArray& mensaje) {
  // The first blank line ends the header block. Without one indexOf gives -1 and the whole message
  // is taken. Splitting at the line feed leaves the carriage return at the end of each entry,
  // which callers have to allow for.
  const qsizetype fin = mensaje.indexOf("\r\n\r\n");
  return mensaje.left(fin < 0 ? mensaje.size() : fin).split('\n');
}

// Common setup for talking to a ServidorSmtp with a PyEmail: a test certificate authority, server
// options signed by it and a component that accepts it. Each test creates its own server, so the
// recorded messages, commands and logins belong to that test alone.
class Smtp : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Built from dir's path, so it must stay declared after dir: members are initialised in
  // declaration order and destroyed in reverse.
  qxtest::AutoridadPrueba ca{dir.path()};

  // Options for a server whose certificate comes from the given authority, or from ca by default.
  // Only a pointer is kept, so the authority must outlive the server that uses the options.
  qxtest::OpcionesSmtp Op(const qxtest::AutoridadPrueba* a = nullptr) {
    qxtest::OpcionesSmtp o;
    o.autoridad = a ? a : &ca;
    return o;
  }
  // Adds the one user and password to accept. A server made from Op() alone has none configured,
  // and the refused-recipients test still expects its login to succeed.
  qxtest::OpcionesSmtp ConClave() {
    qxtest::OpcionesSmtp o = Op();
    o.usuario = "ventas@demo.com.ar";
    o.clave = "s3creta";
    return o;
  }
  // The component is told to accept certificates of ca, which is what lets STARTTLS succeed with
  // the default options and makes a server signed by another authority fail.
  std::unique_ptr<mail::PyEmail> Componente() {
    auto m = std::make_unique<mail::PyEmail>();
    m->ArchivoCA(ca.ArchivoCA());
    m->Espera(5);
    return m;
  }
  void SinLector() {
    if (!qxtest::HayLectorCorreo()) GTEST_SKIP() << "python3 is not installed";
  }
  // One message through the server, `arma` setting it up after Crear; the server's copy.
  QByteArray UnMensaje(qxtest::ServidorSmtp& srv, const std::function<void(mail::PyEmail&)>& arma) {
    // Connects with no user or password, so these messages need no login. The ordinary values are
    // set first and arma runs after them, so a test can override one field and leave the rest
    // valid.
    auto m = Componente();
    if (!m->Conectar("127.0.0.1", "", "", srv.puerto())) return {};
    m->Crear();
    m->Remitente("ventas@demo.com.ar");
    m->AgregarDestinatario("compras@losandes.com.ar");
    m->Motivo("Factura");
    m->MensajeTexto("x");
    arma(*m);
    // The server may already hold earlier messages, so the count is compared. Exactly one more
    // must have arrived for back() to be this one; otherwise the result is empty, which callers
    // assert against.
    const size_t antes = srv.Mensajes().size();
    if (!m->Enviar() || srv.Mensajes().size() != antes + 1) return {};
    return srv.Mensajes().back().datos;
  }
  // The QFile closes when the function returns, so the content is on disk by the time the caller
  // attaches the path.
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
  // An address without an at sign is refused on the spot, and the message can still go to the
  // recipient already added.
  EXPECT_FALSE(m->AgregarDestinatario("sin arroba"));
  m->Motivo(QString::fromUtf8("Factura de junio — envío"));
  m->MensajeTexto(QString::fromUtf8("Envío adjunto.\r\nGracias"));
  m->MensajeHTML("<HTML><BODY>Envio adjunto.<BR>Gracias</BODY></HTML>");
  ASSERT_TRUE(m->Adjuntar(Archivo("2101_FC1.PDF", "%PDF-1.4 factura")));
  // A path that cannot be read is refused without spoiling the message: three parts are expected
  // below, two bodies and the one PDF.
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
  // The plain text must come back exactly, accents and CRLF included, after whatever transfer
  // encoding was used.
  EXPECT_EQ(QString::fromUtf8(partes[0].cuerpo), QString::fromUtf8("Envío adjunto.\r\nGracias"));
  EXPECT_EQ(partes[1].tipo, "text/html");
  EXPECT_THAT(partes[1].cuerpo.toStdString(), HasSubstr("Envio adjunto.<BR>Gracias"));
  EXPECT_EQ(partes[2].tipo, "application/pdf");
  EXPECT_EQ(partes[2].archivo, "2101_FC1.PDF");
  EXPECT_EQ(partes[2].cuerpo, "%PDF-1.4 factura");
  // A login outside TLS would fail here even though the message had been delivered properly.
  for (const auto& a : srv.Autenticaciones()) EXPECT_TRUE(a.cifrada);
}

TEST_F(Smtp, AServerWithoutStartTlsGetsNoPassword) {
  qxtest::OpcionesSmtp o = Op();
  // The server speaks SMTP as usual but does not announce STARTTLS, so the component has to stop
  // before logging in.
  o.ofreceStartTls = false;
  qxtest::ServidorSmtp srv(o);
  auto m = Componente();
  EXPECT_FALSE(m->Conectar("127.0.0.1", "ventas@demo.com.ar", "s3creta", srv.puerto()));
  EXPECT_TRUE(srv.Autenticaciones().empty());
  // Checks the raw commands as well as the recorded logins, so an AUTH that was begun and not
  // completed would be seen too.
  for (const QString& c : srv.Comandos()) EXPECT_THAT(c.toStdString(), ::testing::Not(HasSubstr("AUTH")));
  EXPECT_THAT(m->UltimoError().toStdString(), ::testing::Not(HasSubstr("s3creta")));
}

TEST_F(Smtp, AServerWhoseCertificateIsNotTrustedGetsNoPassword) {
  QTemporaryDir otra;
  // The server's authority differs from the one Componente was given. otra, ajena and srv are
  // declared in this order because each one uses the one before it.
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
  // All three addresses are well formed, so the component takes them; the refusal comes from the
  // server when the message is sent.
  for (const char* d : {"compras@losandes.com.ar", "nadie@losandes.com.ar", "tesoreria@losandes.com.ar"})
    ASSERT_TRUE(m->AgregarDestinatario(QString::fromLatin1(d)));
  m->Motivo("Factura");
  m->MensajeTexto("x");
  ASSERT_TRUE(m->Enviar()) << m->UltimoError().toStdString();
  // Enviar returns true when part of the recipients is refused, so a caller has to look at
  // Rechazados to learn who did not get the mail.
  EXPECT_EQ(m->Rechazados(), QStringList{"nadie@losandes.com.ar"});
  ASSERT_EQ(srv.Mensajes().size(), 1u);
  EXPECT_EQ(srv.Mensajes()[0].para, QStringList({"compras@losandes.com.ar", "tesoreria@losandes.com.ar"}));
}

TEST_F(Smtp, AWrongPasswordIsAFailedConnection) {
  qxtest::ServidorSmtp srv(ConClave());
  auto m = Componente();
  EXPECT_FALSE(m->Conectar("127.0.0.1", "ventas@demo.com.ar", "otra", srv.puerto()));
  // The recorded login separates this case from the two above: TLS was established and the
  // password was offered, and it was the server that turned it down.
  ASSERT_FALSE(srv.Autenticaciones().empty());
  EXPECT_TRUE(srv.Autenticaciones()[0].cifrada);
  EXPECT_FALSE(srv.Autenticaciones()[0].aceptada);
}

TEST_F(Smtp, DateCarriesANumericZoneAndEveryMessageItsOwnMessageIdOfTheSendersDomain) {
  SinLector();
  // Argentina's zone, whose abbreviation ("-03") readers would take for minutes.
  const QByteArray tzAntes = qgetenv("TZ");
  // The environment variable takes effect in the C library's local time only after tzset, so the
  // two go together both here and when the zone is restored.
  qputenv("TZ", "America/Argentina/Buenos_Aires");
  tzset();
  qxtest::ServidorSmtp srv(Op());
  const qint64 ahora = QDateTime::currentSecsSinceEpoch();
  const QByteArray a = UnMensaje(srv, [](mail::PyEmail&) {});
  const QByteArray b = UnMensaje(srv, [](mail::PyEmail&) {});
  // Restored before the first ASSERT, because a failed one leaves the test at once and would carry
  // the zone over to later tests. A null value means TZ was not set, which differs from an empty
  // one and is undone by unsetting it.
  if (tzAntes.isNull()) qunsetenv("TZ"); else qputenv("TZ", tzAntes);
  tzset();
  ASSERT_FALSE(a.isEmpty());
  ASSERT_FALSE(b.isEmpty());

  const QJsonObject la = qxtest::LeidoCorreo(a), lb = qxtest::LeidoCorreo(b);
  ASSERT_FALSE(la.isEmpty()) << a.toStdString();
  EXPECT_TRUE(la["defectos"].toArray().isEmpty()) << QJsonDocument(la["defectos"].toArray()).toJson().toStdString();
  const QString fecha = QString::fromLatin1(qxtest::EncabezadoMime(a, "Date"));
  // The weekday is optional but the zone must be the four digits -0300; an abbreviation such as
  // -03 would not match.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^([A-Z][a-z]{2}, )?\\d{1,2} [A-Z][a-z]{2} \\d{4} \\d\\d:\\d\\d:\\d\\d -0300$")).match(fecha).hasMatch())
      << fecha.toStdString();
  // The default of 1 makes an absent value fail; the expected offset is -10800 seconds.
  EXPECT_EQ(la["zona"].toInt(1), -3 * 3600) << fecha.toStdString();
  // The reader's instant must lie within a minute of the clock taken before sending, which catches
  // a local time labelled with the wrong zone.
  EXPECT_NEAR(la["instante"].toDouble(), static_cast<double>(ahora), 60.0) << fecha.toStdString();

  const QString ida = la["valores"].toObject()["Message-ID"].toString();
  const QString idb = lb["valores"].toObject()["Message-ID"].toString();
  const QRegularExpression forma(QStringLiteral("^<[^<>@\\s]+@demo\\.com\\.ar>$"));
  EXPECT_TRUE(forma.match(ida).hasMatch()) << ida.toStdString();
  EXPECT_TRUE(forma.match(idb).hasMatch()) << idb.toStdString();
  EXPECT_NE(ida, idb);
}

TEST_F(Smtp, TheDisplayNameGoesIntoFromQuotedOrEncoded) {
  SinLector();
  qxtest::ServidorSmtp srv(Op());
  // de is null for the accented name, because its encoded form may be split in more than one valid
  // way; there only the decoded name is compared. An empty name gives the bare address without
  // angle brackets, and quotes inside a name are escaped with a backslash.
  const struct {
    const char* nombre;  // UTF-8
    const char* de;      // the raw From, when it is fixed
  } casos[] = {
      {"", "ventas@demo.com.ar"},
      {"Ventas Demo", "\"Ventas Demo\" <ventas@demo.com.ar>"},
      {"Demo, \"Ventas\" S.A.", "\"Demo, \\\"Ventas\\\" S.A.\" <ventas@demo.com.ar>"},
      {"Distribuidora Córdoba — Sucursal Río Cuarto, Atención al Cliente", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString nombre = QString::fromUtf8(c.nombre);
    const QByteArray datos = UnMensaje(srv, [&](mail::PyEmail& m) { m.NombreRemitente(nombre); });
    ASSERT_FALSE(datos.isEmpty());
    const QJsonObject l = qxtest::LeidoCorreo(datos);
    EXPECT_TRUE(l["defectos"].toArray().isEmpty()) << datos.toStdString();
    // Compares the name as a reader decodes it, so quoting and encoding must both be undone
    // exactly.
    EXPECT_EQ(l["nombre"].toString().toStdString(), nombre.toStdString()) << datos.toStdString();
    EXPECT_EQ(l["direccion"].toString(), QStringLiteral("ventas@demo.com.ar"));
    if (c.de) {
      EXPECT_EQ(qxtest::EncabezadoMime(datos, "From"), QByteArray(c.de));
    }
    EXPECT_EQ(srv.Mensajes().back().de, "ventas@demo.com.ar") << "the envelope keeps the address alone";
  }
}

TEST_F(Smtp, ALongAccentedSubjectGoesAsEncodedWordsOfAtMost75CharactersThatDecodeBackToIt) {
  SinLector();
  qxtest::ServidorSmtp srv(Op());
  // The second subject has a run of 120 letters with no space to fold at, followed by characters
  // of three and four UTF-8 bytes, so a cut in the wrong place would split a character. The last
  // one is short enough for a single encoded word.
  const QString motivos[] = {
      QString::fromUtf8("Envío de la factura electrónica N° 0001-00001234 — cotización de artículos de limpieza"),
      QString::fromUtf8("ñ") + QString(120, QLatin1Char('a')) + QString::fromUtf8("€😀€😀€😀€😀€😀€😀€😀€😀€😀€😀"),
      QString::fromUtf8("Año"),
  };
  // Matches an encoded word: charset, B or Q for the encoding, and the text, set apart by question
  // marks.
  const QRegularExpression palabra(QStringLiteral("=\\?[^?]+\\?[BbQq]\\?[^?]*\\?="));
  for (const QString& motivo : motivos) {
    SCOPED_TRACE(motivo.toStdString());
    const QByteArray datos = UnMensaje(srv, [&](mail::PyEmail& m) { m.Motivo(motivo); });
    ASSERT_FALSE(datos.isEmpty());
    const QJsonObject l = qxtest::LeidoCorreo(datos);
    EXPECT_TRUE(l["defectos"].toArray().isEmpty()) << datos.toStdString();
    EXPECT_EQ(l["valores"].toObject()["Subject"].toString(), motivo) << datos.toStdString();
    int palabras = 0;
    bool enAsunto = false;
    for (const QByteArray& linea : LineasEncabezado(datos)) {
      const QByteArray l2 = linea.endsWith('\r') ? linea.chopped(1) : linea;
      // A line starting with a space or a tab continues the header before it, so the flag keeps
      // its value there and is worked out again only when a new header begins.
      if (!l2.startsWith(' ') && !l2.startsWith('\t')) enAsunto = l2.startsWith("Subject:");
      if (!enAsunto) continue;
      // A folded line holds at most 76 characters, which leaves room for the leading space and one
      // word of 75.
      EXPECT_LE(l2.size(), 76) << l2.toStdString();
      for (auto it = palabra.globalMatch(QString::fromLatin1(l2)); it.hasNext();) {
        const QString w = it.next().captured();
        EXPECT_LE(w.size(), 75) << w.toStdString();
        ++palabras;
      }
    }
    // In base64 under the utf-8 label, 45 bytes become 60 characters plus 12 of framing, 72 in
    // all, while 46 bytes become 64 plus 12, or 76, and no longer fit in 75. The three-letter
    // subject takes 4 bytes, so one word is enough.
    EXPECT_GE(palabras, motivo.toUtf8().size() > 45 ? 2 : 1);
  }
}

// A line break in a header value: an address is refused (nothing is sent with it), a display
// name or a subject is encoded; no case lets the text after the break reach the server as a
// header, nor as a command.
TEST_F(Smtp, ALineBreakInAHeaderValueNeverReachesTheServerAsAHeader) {
  SinLector();
  // Names the setter that receives the case's value; the other fields keep their ordinary ones.
  enum Campo { Remitente, ResponderA, Destinatario, Nombre, Motivo };
  const struct {
    const char* caso;
    Campo campo;
    const char* valor;
    bool rechazado;  // the value refused (an address)
  } casos[] = {
      {"sender CRLF", Remitente, "ventas@demo.com.ar\r\nBcc: espia@ejemplo.com", true},
      {"sender LF", Remitente, "ventas@demo.com.ar\nBcc: espia@ejemplo.com", true},
      {"reply-to CRLF", ResponderA, "respuestas@demo.com.ar\r\nBcc: espia@ejemplo.com", true},
      {"reply-to LF", ResponderA, "respuestas@demo.com.ar\nBcc: espia@ejemplo.com", true},
      {"reply-to CR", ResponderA, "respuestas@demo.com.ar\rBcc: espia@ejemplo.com", true},
      {"recipient CRLF", Destinatario, "tesoreria@losandes.com.ar\r\nBcc: espia@ejemplo.com", true},
      {"recipient name CRLF", Destinatario, "Tesoreria\r\nBcc: espia@ejemplo.com <tesoreria@losandes.com.ar>", true},
      {"display name CRLF", Nombre, "Ventas\r\nBcc: espia@ejemplo.com", false},
      {"display name LF", Nombre, "Ventas Córdoba\nBcc: espia@ejemplo.com", false},
      {"subject CRLF", Motivo, "Factura\r\nBcc: espia@ejemplo.com", false},
      {"subject LF", Motivo, "Factura\nBcc: espia@ejemplo.com", false},
  };
  qxtest::ServidorSmtp srv(Op());
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString valor = QString::fromUtf8(c.valor);
    // The server is shared by all the cases, so each one measures the messages against the count
    // it started with.
    const size_t antes = srv.Mensajes().size();
    auto m = Componente();
    ASSERT_TRUE(m->Conectar("127.0.0.1", "", "", srv.puerto()));
    ASSERT_TRUE(m->Crear());
    // A complete, valid message is prepared first, so whatever happens afterwards is due to the
    // one value under test.
    m->Remitente("ventas@demo.com.ar");
    ASSERT_TRUE(m->AgregarDestinatario("compras@losandes.com.ar"));
    m->Motivo("Factura");
    m->MensajeTexto("x");
    // Stays true for the display name and the subject, whose cases expect the value to be taken
    // and ignore any result of the setter.
    bool tomado = true;
    switch (c.campo) {
      case Remitente: tomado = m->Remitente(valor); break;
      case ResponderA: tomado = m->ResponderA(valor); break;
      case Destinatario: tomado = m->AgregarDestinatario(valor); break;
      case Nombre: m->NombreRemitente(valor); break;
      case Motivo: m->Motivo(valor); break;
    }
    EXPECT_EQ(tomado, !c.rechazado);
    if (c.rechazado) {
      EXPECT_THAT(m->UltimoError().toStdString(), HasSubstr("salto de linea"));
    }
    const bool enviado = m->Enviar();
    // A refused sender or reply address stops the message; a refused recipient only leaves it out.
    const bool debeIr = !c.rechazado || c.campo == Destinatario;
    EXPECT_EQ(enviado, debeIr) << m->UltimoError().toStdString();
    if (!debeIr) {
      // Enviar must still give the line break as its reason, so a caller that ignored the setter's
      // result learns why nothing went out.
      EXPECT_THAT(m->UltimoError().toStdString(), HasSubstr("salto de linea"));
    }
    // Runs over every command received so far, sent and unsent cases alike; the injected address
    // must not appear in an envelope either.
    for (const QString& cmd : srv.Comandos()) EXPECT_THAT(cmd.toStdString(), ::testing::Not(HasSubstr("espia")));
    ASSERT_EQ(srv.Mensajes().size(), antes + (debeIr ? 1 : 0));
    if (!debeIr) continue;
    const qxtest::MensajeSmtp recibido = srv.Mensajes().back();
    // In the cases with a refused recipient, only the valid address added earlier remains.
    EXPECT_EQ(recibido.para, QStringList{"compras@losandes.com.ar"});
    for (const QByteArray& linea : LineasEncabezado(recibido.datos))
      EXPECT_FALSE(linea.toLower().startsWith("bcc")) << recibido.datos.toStdString();
    const QJsonObject l = qxtest::LeidoCorreo(recibido.datos);
    ASSERT_FALSE(l.isEmpty());
    // The names are lowered and sorted so that header order does not matter. Comparing the whole
    // set catches any additional header, not just a Bcc.
    QStringList nombres;
    for (const auto& n : l["nombres"].toArray()) nombres << n.toString().toLower();
    nombres.sort();
    EXPECT_EQ(nombres.join(QLatin1Char(',')).toStdString(), "content-type,date,from,message-id,mime-version,subject,to")
        << QJsonDocument(l).toJson().toStdString() << recibido.datos.toStdString();
    // The encoded value decodes back to the text, line break and all.
    if (c.campo == Motivo) {
      EXPECT_EQ(l["valores"].toObject()["Subject"].toString(), valor);
    }
    if (c.campo == Nombre) {
      EXPECT_EQ(l["direccion"].toString(), QStringLiteral("ventas@demo.com.ar")) << recibido.datos.toStdString();
      EXPECT_EQ(l["nombre"].toString(), QString(valor).replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" ")))
          << "a name is one line";
    }
  }
}

}  // namespace
