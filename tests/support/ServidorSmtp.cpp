/*
 * Runs a small mail server for tests and takes apart the MIME messages it receives. Escucha
 * accepts connections and gives each a thread running Atiende, which talks line by line through a
 * Canal until the client quits, leaves or the server stops. The session threads write the
 * messages, logins and commands under one mutex, and the accessors return copies taken under it.
 * The stop flag is polled by the listener and the waiting sessions, which lets the destructor join
 * them. PartesMime and EncabezadoMime work on the stored bytes alone and need no server.
 */
#include "support/ServidorSmtp.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QRegularExpression>

#include "support/EscuchaLocal.h"
#include "support/ServidorHttp.h"

namespace qxtest {

namespace {

// One connection's channel: the plain socket, then TLS once it is started.
class Canal {
 public:
  // Takes over the descriptor and closes it on destruction, so leaving Atiende by any return ends
  // the connection. The stop flag is held by reference and must outlive the channel.
  Canal(int fd, const std::atomic<bool>& parar) : fd_(fd), parar_(parar) {}
  ~Canal() {
    if (ssl_) {
      // Comes before the close, since the TLS closing notice still has to go out through the
      // socket.
      SSL_shutdown(ssl_);
      SSL_free(ssl_);
    }
    ::close(fd_);
  }
  // After a failed handshake ssl_ stays set and Cifrado answers true, so the caller must abandon
  // the connection, as both callers do.
  bool Cifra(SSL_CTX* ctx) {
    ssl_ = SSL_new(ctx);
    SSL_set_fd(ssl_, fd_);
    return SSL_accept(ssl_) == 1;
  }
  bool Cifrado() const { return ssl_ != nullptr; }
  // Results are not looked at: a peer that has left is noticed by the next Linea. MSG_NOSIGNAL
  // covers only the plain branch; SSL_write relies on the server's constructor ignoring SIGPIPE.
  void Escribe(const QByteArray& d) {
    if (ssl_) {
      SSL_write(ssl_, d.constData(), static_cast<int>(d.size()));
    } else {
      (void)!::send(fd_, d.constData(), static_cast<size_t>(d.size()), MSG_NOSIGNAL);
    }
  }
  // One line without its CR LF; false when the peer left or the server stops.
  bool Linea(QByteArray& linea) {
    for (;;) {
      // The buffer is searched before the socket is read, so several lines arriving together are
      // handed out one per call, and an incomplete one waits for its end.
      const qsizetype n = buf_.indexOf("\r\n");
      if (n >= 0) {
        linea = buf_.left(n);
        buf_.remove(0, n + 2);
        return true;
      }
      // Bytes already decrypted inside the SSL object do not make the socket readable, so waiting
      // in poll for them could last until the peer sends more.
      if (!ssl_ || SSL_pending(ssl_) == 0) {
        pollfd p{fd_, POLLIN, 0};
        // The wait is cut every 100 ms to look at the stop flag; a timeout just goes round again.
        const int r = ::poll(&p, 1, 100);
        if (parar_) return false;
        if (r <= 0) continue;
      }
      char b[4096];
      const int r = ssl_ ? SSL_read(ssl_, b, sizeof b) : static_cast<int>(::recv(fd_, b, sizeof b, 0));
      if (r <= 0) return false;
      buf_.append(b, r);
    }
  }

 private:
  int fd_;
  const std::atomic<bool>& parar_;
  SSL* ssl_ = nullptr;
  QByteArray buf_;
};

// Undoes quoted-printable: "=41" becomes "A", and an "=" at the end of a line, before CR LF or a
// bare LF, vanishes with the break. An "=" with fewer than two characters after it is otherwise
// kept as text.
QByteArray DecodificaQP(const QByteArray& t) {
  QByteArray r;
  for (qsizetype i = 0; i < t.size(); ++i) {
    if (t[i] == '=' && i + 2 < t.size() && t[i + 1] == '\r' && t[i + 2] == '\n') {
      i += 2;
    } else if (t[i] == '=' && i + 1 < t.size() && t[i + 1] == '\n') {
      i += 1;
    } else if (t[i] == '=' && i + 2 < t.size()) {
      { const QByteArray h = QByteArray::fromHex(t.mid(i + 1, 2)); r.append(h.isEmpty() ? char(0) : h.at(0)); }
      i += 2;
    } else {
      r.append(t[i]);
    }
  }
  return r;
}

// The header keeps its last line break and the body starts after the blank line: in "A:
// 1\r\n\r\nhi" the break is at 4, so the header is the first 6 bytes and the body starts at 8.
// Without a blank line it is all header.
void Separa(const QByteArray& m, QByteArray& cabecera, QByteArray& cuerpo) {
  qsizetype n = m.indexOf("\r\n\r\n");
  if (n < 0) {
    cabecera = m;
    cuerpo.clear();
    return;
  }
  cabecera = m.left(n + 2);
  cuerpo = m.mid(n + 4);
}

// Takes the value with or without quotes, up to the next quote or semicolon: boundary="b1" gives
// b1. The name goes into the pattern as written, so it must hold no special characters.
QByteArray Parametro(const QByteArray& valor, const QByteArray& nombre) {
  const QRegularExpression re(QStringLiteral("%1=\"?([^\";]+)\"?").arg(QString::fromLatin1(nombre)),
                              QRegularExpression::CaseInsensitiveOption);
  const auto m = re.match(QString::fromLatin1(valor));
  return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// Adds only leaf parts to r, in message order; a multipart is opened by recursion and has no entry
// of its own.
void Partes(const QByteArray& m, std::vector<ParteMime>& r) {
  QByteArray cab, cuerpo;
  Separa(m, cab, cuerpo);
  const QByteArray tipo = EncabezadoMime(m, "Content-Type");
  if (tipo.toLower().startsWith("multipart/")) {
    const QByteArray limite = "--" + Parametro(tipo, "boundary");
    qsizetype i = cuerpo.indexOf(limite);
    while (i >= 0) {
      qsizetype inicio = cuerpo.indexOf("\r\n", i);
      if (inicio < 0) break;
      inicio += 2;
      // The line break before a delimiter belongs to the delimiter. With limit "--b" and body
      // "--b\r\nX\r\n--b--", the part starts at 5 and ends at 6, giving "X"; i moves to 8, and the
      // two dashes at 11 end the loop.
      const qsizetype fin = cuerpo.indexOf("\r\n" + limite, inicio);
      if (fin < 0) break;
      Partes(cuerpo.mid(inicio, fin - inicio), r);
      i = fin + 2;
      if (cuerpo.mid(i + limite.size(), 2) == "--") break;
    }
    return;
  }
  const QByteArray cod = EncabezadoMime(m, "Content-Transfer-Encoding").toLower();
  QByteArray dec = cuerpo;
  // Base64 arrives split into lines, so all white space is removed before decoding. Encodings
  // other than these two leave the body as it came.
  if (cod == "base64") dec = QByteArray::fromBase64(cuerpo.simplified().replace(' ', ""));
  if (cod == "quoted-printable") dec = DecodificaQP(cuerpo);
  r.push_back({tipo.split(';').value(0).trimmed(), Parametro(EncabezadoMime(m, "Content-Disposition"), "filename"), dec});
}

}  // namespace

// Compares names without regard to case and reads only the header block, so a similar line in the
// body is not found.
QByteArray EncabezadoMime(const QByteArray& mensaje, const QByteArray& nombre) {
  QByteArray cab, cuerpo;
  Separa(mensaje, cab, cuerpo);
  const QList<QByteArray> lineas = cab.split('\n');
  for (qsizetype i = 0; i < lineas.size(); ++i) {
    const QByteArray l = lineas[i].trimmed();
    if (l.toLower().startsWith(nombre.toLower() + ":")) {
      QByteArray v = l.mid(nombre.size() + 1).trimmed();
      // A line that starts with a space or tab continues the previous one and is joined with a
      // single space: "Subject: a" followed by " b" gives "a b". The test needs the line
      // untrimmed.
      while (i + 1 < lineas.size() && !lineas[i + 1].isEmpty() && (lineas[i + 1][0] == ' ' || lineas[i + 1][0] == '\t'))
        v += ' ' + lineas[++i].trimmed();
      return v;
    }
  }
  return QByteArray();
}

std::vector<ParteMime> PartesMime(const QByteArray& mensaje) {
  std::vector<ParteMime> r;
  Partes(mensaje, r);
  return r;
}

// Prepares the TLS context and the socket before starting the listener, which uses both. If the
// socket cannot be opened no thread is started, and the destructor copes with that. Ignoring
// SIGPIPE affects the whole process.
ServidorSmtp::ServidorSmtp(OpcionesSmtp opciones, int puerto) : op_(std::move(opciones)) {
  signal(SIGPIPE, SIG_IGN);
  if (op_.autoridad) ctx_ = ContextoTlsServidor(*op_.autoridad);
  const EscuchaLocal e = AbreEscuchaLocal(16, puerto);
  fd_ = e.fd;
  puerto_ = e.puerto;
  if (fd_ < 0) return;
  hilo_ = std::thread([this] { Escucha(); });
}

// The order matters: once the listener is joined nobody adds to hilos_, and the TLS context is
// freed only after the sessions that use it have ended.
ServidorSmtp::~ServidorSmtp() {
  parar_ = true;
  if (hilo_.joinable()) hilo_.join();
  if (fd_ >= 0) ::close(fd_);
  std::vector<std::thread> h;
  {
    std::lock_guard<std::mutex> g(m_);
    // The threads are moved out and joined without the lock, because a session still finishing may
    // need m_ to record something.
    h.swap(hilos_);
  }
  for (auto& t : h) t.join();
  if (ctx_) SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

std::vector<MensajeSmtp> ServidorSmtp::Mensajes() const {
  std::lock_guard<std::mutex> g(m_);
  return mensajes_;
}

std::vector<AutenticacionSmtp> ServidorSmtp::Autenticaciones() const {
  std::lock_guard<std::mutex> g(m_);
  return auth_;
}

QStringList ServidorSmtp::Comandos() const {
  std::lock_guard<std::mutex> g(m_);
  return comandos_;
}

void ServidorSmtp::Escucha() {
  while (!parar_) {
    pollfd p{fd_, POLLIN, 0};
    // Wakes every 50 ms so that the stop flag is seen even when nobody connects.
    if (::poll(&p, 1, 50) <= 0) continue;
    const int c = ::accept(fd_, nullptr, nullptr);
    if (c < 0) continue;
    ++conexiones_;
    std::lock_guard<std::mutex> g(m_);
    hilos_.emplace_back([this, c] { Atiende(c); });
  }
}

void ServidorSmtp::Atiende(int fd) {
  Canal canal(fd, parar_);
  SSL_CTX* ctx = static_cast<SSL_CTX*>(ctx_);
  // With implicit TLS the handshake comes before the greeting; without a context the connection is
  // closed in silence.
  if (op_.tlsImplicito && (!ctx || !canal.Cifra(ctx))) return;
  canal.Escribe("220 127.0.0.1 ESMTP qxtest\r\n");
  auto anota = [this](const QString& c) {
    std::lock_guard<std::mutex> g(m_);
    comandos_ << c;
  };
  // Notes every attempt, refused ones too, with whether it came over TLS.
  auto autentica = [&](const QString& usuario, const QString& clave) {
    const bool ok = op_.usuario.isEmpty() || (usuario == op_.usuario && clave == op_.clave);
    std::lock_guard<std::mutex> g(m_);
    auth_.push_back({usuario, clave, canal.Cifrado(), ok});
    return ok;
  };
  MensajeSmtp actual;
  QByteArray linea;
  while (canal.Linea(linea)) {
    const QByteArray verbo = linea.split(' ').value(0).toUpper();
    // Only command lines pass through here. The answers to AUTH prompts and the lines of a message
    // are read inside their own branches and never reach Comandos.
    anota(verbo == "AUTH" ? QStringLiteral("AUTH ***") : QString::fromUtf8(linea));
    if (verbo == "EHLO" || verbo == "HELO") {
      QByteArray r = "250-127.0.0.1\r\n";
      // Not offered again once the channel is encrypted, so the EHLO a client repeats after
      // STARTTLS gets a list without it.
      if (ctx && !op_.tlsImplicito && op_.ofreceStartTls && !canal.Cifrado()) r += "250-STARTTLS\r\n";
      r += "250-AUTH PLAIN LOGIN\r\n250 SIZE 10000000\r\n";
      canal.Escribe(r);
    } else if (verbo == "STARTTLS") {
      if (!ctx || canal.Cifrado() || !op_.ofreceStartTls) {
        canal.Escribe("454 TLS not available\r\n");
        continue;
      }
      // Must go out in clear text before the handshake, as the client waits for it to start TLS.
      canal.Escribe("220 Ready to start TLS\r\n");
      if (!canal.Cifra(ctx)) return;
    } else if (verbo == "AUTH") {
      const QList<QByteArray> p = linea.split(' ');
      const QByteArray mecanismo = p.value(1).toUpper();
      QString usuario, clave;
      if (mecanismo == "PLAIN") {
        // The credentials may come on the AUTH line itself or, when absent there, after an empty
        // prompt.
        QByteArray datos = p.value(2);
        if (datos.isEmpty()) {
          canal.Escribe("334 \r\n");
          if (!canal.Linea(datos)) return;
        }
        // The decoded text is an identity, the user and the password separated by zero bytes. The
        // first is usually empty and is ignored, hence positions 1 and 2.
        const QList<QByteArray> c = QByteArray::fromBase64(datos).split('\0');
        usuario = QString::fromUtf8(c.value(1));
        clave = QString::fromUtf8(c.value(2));
      } else if (mecanismo == "LOGIN") {
        // The user may come on the AUTH line, which skips the first prompt; the password is always
        // asked for.
        QByteArray u = p.value(2), c;
        if (u.isEmpty()) {
          canal.Escribe("334 VXNlcm5hbWU6\r\n");
          if (!canal.Linea(u)) return;
        }
        canal.Escribe("334 UGFzc3dvcmQ6\r\n");
        if (!canal.Linea(c)) return;
        usuario = QString::fromUtf8(QByteArray::fromBase64(u));
        clave = QString::fromUtf8(QByteArray::fromBase64(c));
      } else {
        canal.Escribe("504 Unrecognized authentication type\r\n");
        continue;
      }
      canal.Escribe(autentica(usuario, clave) ? "235 Authentication successful\r\n" : "535 Authentication failed\r\n");
    } else if (verbo == "MAIL") {
      // Starts a fresh message, so recipients of an earlier one on the same connection do not
      // carry over.
      actual = MensajeSmtp{};
      const qsizetype a = linea.indexOf('<'), b = linea.indexOf('>');
      // In "MAIL FROM:<x> SIZE=9" the brackets are at 10 and 12, so one character from 11 is taken
      // and the parameters after it are left out.
      actual.de = QString::fromUtf8(linea.mid(a + 1, b - a - 1));
      canal.Escribe("250 OK\r\n");
    } else if (verbo == "RCPT") {
      const qsizetype a = linea.indexOf('<'), b = linea.indexOf('>');
      const QString d = QString::fromUtf8(linea.mid(a + 1, b - a - 1));
      // A refused recipient is not added, so a message can still go to the others; if all were
      // refused, DATA answers 554.
      if (op_.rechazaDestinatarios.contains(d, Qt::CaseInsensitive)) {
        canal.Escribe("550 No such user\r\n");
      } else {
        actual.para << d;
        canal.Escribe("250 OK\r\n");
      }
    } else if (verbo == "DATA") {
      if (actual.para.isEmpty()) {
        canal.Escribe("554 No valid recipients\r\n");
        continue;
      }
      canal.Escribe("354 End data with <CR><LF>.<CR><LF>\r\n");
      QByteArray datos, l;
      while (canal.Linea(l) && l != ".") {
        // The sender doubles a dot that starts a line so that it is not taken for the end: "..a"
        // is stored as ".a".
        if (l.startsWith("..")) l.remove(0, 1);
        // Linea strips the line break; it is put back because Separa looks for CR LF pairs.
        datos += l + "\r\n";
      }
      // The refusal comes after the whole message was read, so the connection stays in step and
      // the next line is a command again.
      if (op_.rechazaDatos) {
        canal.Escribe("554 Message refused\r\n");
        continue;
      }
      actual.datos = datos;
      actual.cifrada = canal.Cifrado();
      {
        std::lock_guard<std::mutex> g(m_);
        mensajes_.push_back(actual);
      }
      // Sent after the message is stored: a client that has seen this answer will find it in
      // Mensajes.
      canal.Escribe("250 OK queued\r\n");
    } else if (verbo == "RSET") {
      actual = MensajeSmtp{};
      canal.Escribe("250 OK\r\n");
    } else if (verbo == "NOOP") {
      canal.Escribe("250 OK\r\n");
    } else if (verbo == "QUIT") {
      canal.Escribe("221 Bye\r\n");
      return;
    } else {
      canal.Escribe("502 Command not implemented\r\n");
    }
  }
}

}  // namespace qxtest
