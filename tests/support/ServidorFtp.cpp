#include "support/ServidorFtp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/bio.h>
#include <openssl/ssl.h>
#include <sys/time.h>

#include <csignal>

#include <QDateTime>
#include <QLocale>

#include "support/EscuchaLocal.h"
#include "support/ServidorHttp.h"

namespace qxtest {

namespace {

// One connection, in clear or inside TLS once `ssl` is set.
struct Canal {
  int fd = -1;
  SSL* ssl = nullptr;
  ServidorFtp* grabar = nullptr;  // the control connection's bytes go to the record
};

void Envia(const Canal& c, const QByteArray& d) {
  qsizetype hecho = 0;
  while (hecho < d.size()) {
    const qsizetype n = c.ssl ? SSL_write(c.ssl, d.constData() + hecho, static_cast<int>(d.size() - hecho))
                              : ::send(c.fd, d.constData() + hecho, static_cast<size_t>(d.size() - hecho), MSG_NOSIGNAL);
    if (n <= 0) return;
    hecho += n;
  }
}

void Responde(const Canal& c, const QByteArray& linea) { Envia(c, linea + "\r\n"); }

qsizetype Lee(const Canal& c, char* b, int n) {
  if (c.ssl) return SSL_read(c.ssl, b, n);
  const qsizetype k = ::recv(c.fd, b, static_cast<size_t>(n), 0);
  if (k > 0 && c.grabar) c.grabar->GrabaCable(b, k);
  return k;
}

// One line without its CR LF; false when the peer left or the server stops.
bool Linea(const Canal& c, QByteArray& buf, QByteArray& linea, const std::atomic<bool>& parar) {
  for (;;) {
    const qsizetype n = buf.indexOf("\r\n");
    if (n >= 0) {
      linea = buf.left(n);
      buf.remove(0, n + 2);
      return true;
    }
    if (!c.ssl || SSL_pending(c.ssl) <= 0) {
      pollfd p{c.fd, POLLIN, 0};
      const int r = ::poll(&p, 1, 100);
      if (parar) return false;
      if (r <= 0) continue;
    }
    char b[4096];
    const qsizetype k = Lee(c, b, sizeof b);
    if (k <= 0) return false;
    buf.append(b, k);
  }
}

// The raw bytes the TLS layer reads from a control connection, kept in the server's record.
long GrabaLectura(BIO* bio, int oper, const char* datos, size_t, int, long, int ret, size_t* leidos) {
  if (oper == (BIO_CB_READ | BIO_CB_RETURN) && ret > 0 && leidos && *leidos > 0)
    reinterpret_cast<ServidorFtp*>(BIO_get_callback_arg(bio))->GrabaCable(datos, static_cast<qsizetype>(*leidos));
  return ret;
}

// The server's side of a TLS handshake on `c` (no longer than 10 s); false when it failed.
bool AceptaTls(Canal& c, void* ctx) {
  timeval tv{10, 0};
  setsockopt(c.fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(c.fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  c.ssl = SSL_new(static_cast<SSL_CTX*>(ctx));
  SSL_set_fd(c.ssl, c.fd);
  if (c.grabar) {
    BIO_set_callback_ex(SSL_get_rbio(c.ssl), &GrabaLectura);
    BIO_set_callback_arg(SSL_get_rbio(c.ssl), reinterpret_cast<char*>(c.grabar));
  }
  if (SSL_accept(c.ssl) == 1) return true;
  SSL_free(c.ssl);
  c.ssl = nullptr;
  return false;
}

// Ends a connection: TLS's close first, then what the peer sent meanwhile is read, so that closing
// with unread bytes does not reset the connection before the peer has all it was sent.
void Cierra(Canal& c) {
  if (c.fd < 0) return;
  if (c.ssl) SSL_shutdown(c.ssl);
  ::shutdown(c.fd, SHUT_WR);
  char b[4096];
  for (int i = 0; i < 4; ++i) {
    pollfd p{c.fd, POLLIN, 0};
    if (::poll(&p, 1, 25) <= 0) continue;
    if (::recv(c.fd, b, sizeof b, 0) <= 0) break;
  }
  if (c.ssl) SSL_free(c.ssl);
  c.ssl = nullptr;
  ::close(c.fd);
  c.fd = -1;
}

int Acepta(int escucha, const std::atomic<bool>& parar) {
  for (int i = 0; i < 100 && !parar; ++i) {
    pollfd p{escucha, POLLIN, 0};
    if (::poll(&p, 1, 100) > 0) return ::accept(escucha, nullptr, nullptr);
  }
  return -1;
}

int Conecta(const QString& host, int puerto) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in dir{};
  dir.sin_family = AF_INET;
  dir.sin_port = htons(static_cast<uint16_t>(puerto));
  if (inet_pton(AF_INET, host.toLatin1().constData(), &dir.sin_addr) != 1 ||
      ::connect(fd, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

QByteArray Recibe(const Canal& c) {
  QByteArray d;
  char b[8192];
  for (;;) {
    const qsizetype n = Lee(c, b, sizeof b);
    if (n <= 0) break;
    d.append(b, n);
  }
  return d;
}

QString Normaliza(const QString& cwd, const QString& arg) {
  const QString completa = arg.startsWith(QLatin1Char('/')) ? arg : cwd + QLatin1Char('/') + arg;
  QStringList partes;
  for (const QString& p : completa.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (p == QLatin1String(".")) continue;
    if (p == QLatin1String("..")) {
      if (!partes.isEmpty()) partes.removeLast();
      continue;
    }
    partes << p;
  }
  return QLatin1Char('/') + partes.join(QLatin1Char('/'));
}

QString Padre(const QString& ruta) {
  const qsizetype i = ruta.lastIndexOf(QLatin1Char('/'));
  return i <= 0 ? QStringLiteral("/") : ruta.left(i);
}

}  // namespace

int PuertoCerrado() { return PuertoReservado(); }

ServidorFtp::ServidorFtp(OpcionesFtp opciones, int puerto) : op_(std::move(opciones)) {
  carpetas_.insert(QStringLiteral("/"));
  if (op_.tls) {
    // A peer that closed first must not end the test (TLS writes on its socket).
    std::signal(SIGPIPE, SIG_IGN);
    ctx_ = ContextoTlsServidor(*op_.tls);
  }
  const EscuchaLocal e = AbreEscuchaLocal(16, puerto);
  fd_ = e.fd;
  puerto_ = e.puerto;
  if (fd_ >= 0) hilo_ = std::thread([this] { Escucha(); });
}

ServidorFtp::~ServidorFtp() {
  parar_ = true;
  if (hilo_.joinable()) hilo_.join();
  for (auto& h : hilos_)
    if (h.joinable()) h.join();
  if (fd_ >= 0) ::close(fd_);
  if (ctx_) SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

void ServidorFtp::Escucha() {
  while (!parar_) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    const int c = ::accept(fd_, nullptr, nullptr);
    if (c < 0) continue;
    ++conexiones_;
    std::lock_guard<std::mutex> l(m_);
    hilos_.emplace_back([this, c] { Atiende(c); });
  }
}

void ServidorFtp::PoneArchivo(const QString& ruta, const QByteArray& datos) {
  std::lock_guard<std::mutex> l(m_);
  const QString r = Normaliza(QStringLiteral("/"), ruta);
  for (QString d = Padre(r);; d = Padre(d)) {
    carpetas_.insert(d);
    if (d == QLatin1String("/")) break;
  }
  archivos_[r] = datos;
}
void ServidorFtp::PoneCarpeta(const QString& ruta) {
  std::lock_guard<std::mutex> l(m_);
  for (QString d = Normaliza(QStringLiteral("/"), ruta);; d = Padre(d)) {
    carpetas_.insert(d);
    if (d == QLatin1String("/")) break;
  }
}
bool ServidorFtp::HayArchivo(const QString& ruta) const {
  std::lock_guard<std::mutex> l(m_);
  return archivos_.contains(Normaliza(QStringLiteral("/"), ruta));
}
bool ServidorFtp::HayCarpeta(const QString& ruta) const {
  std::lock_guard<std::mutex> l(m_);
  return carpetas_.contains(Normaliza(QStringLiteral("/"), ruta));
}
QByteArray ServidorFtp::Archivo(const QString& ruta) const {
  std::lock_guard<std::mutex> l(m_);
  return archivos_.value(Normaliza(QStringLiteral("/"), ruta));
}
QStringList ServidorFtp::Archivos() const {
  std::lock_guard<std::mutex> l(m_);
  return archivos_.keys();
}
QStringList ServidorFtp::Comandos() const {
  std::lock_guard<std::mutex> l(m_);
  return comandos_;
}
QStringList ServidorFtp::Claves() const {
  std::lock_guard<std::mutex> l(m_);
  return claves_;
}
QStringList ServidorFtp::ComandosEnClaro() const {
  std::lock_guard<std::mutex> l(m_);
  return enClaro_;
}
QByteArray ServidorFtp::Cable() const {
  std::lock_guard<std::mutex> l(m_);
  return cable_;
}
void ServidorFtp::GrabaCable(const char* datos, qsizetype n) {
  std::lock_guard<std::mutex> l(m_);
  cable_.append(datos, n);
}

bool ServidorFtp::Rechaza(const QByteArray& verbo, const QString& arg) {
  std::lock_guard<std::mutex> l(m_);
  for (const QString& r : op_.rechaza) {
    const QString v = r.section(QLatin1Char(' '), 0, 0);
    const QString a = r.section(QLatin1Char(' '), 1);
    if (v.compare(QString::fromLatin1(verbo), Qt::CaseInsensitive) != 0) continue;
    if (!a.isEmpty() && !arg.endsWith(a)) continue;
    if (op_.rechazaVeces >= 0 && rechazadas_ >= op_.rechazaVeces) return false;
    ++rechazadas_;
    return true;
  }
  return false;
}

void ServidorFtp::Atiende(int fd) {
  QByteArray buf, linea;
  QString cwd = QStringLiteral("/"), usuario, renombrar;
  bool dentro = false;
  bool protegidos = false;  // PROT P: the data connections inside TLS
  Canal ctl{fd, nullptr, this};

  int pasivo = -1;          // the passive listener
  QString activoHost;       // PORT/EPRT
  int activoPuerto = 0;
  auto datos = [&]() -> int {
    if (pasivo >= 0) {
      const int c = Acepta(pasivo, parar_);
      ::close(pasivo);
      pasivo = -1;
      return c;
    }
    if (activoPuerto > 0) {
      const int c = Conecta(activoHost, activoPuerto);
      activoPuerto = 0;
      return c;
    }
    return -1;
  };
  // The data connection of a transfer: made, announced with `aviso` (its 150), then put inside
  // TLS when asked for; fd -1, with the reply already sent, when one of these failed.
  const auto abreDatos = [&](const QByteArray& aviso) {
    Canal d{datos(), nullptr, nullptr};
    if (d.fd < 0) {
      Responde(ctl, "425 Sin conexion de datos");
      return d;
    }
    Responde(ctl, aviso);
    if (protegidos && !AceptaTls(d, ctx_)) {
      ::close(d.fd);
      d.fd = -1;
      Responde(ctl, "522 Fallo TLS en la conexion de datos");
    }
    return d;
  };
  Responde(ctl, "220 qxtest FTP");
  while (Linea(ctl, buf, linea, parar_)) {
    const qsizetype sp = linea.indexOf(' ');
    const QByteArray verbo = (sp < 0 ? linea : linea.left(sp)).toUpper();
    const QString arg = sp < 0 ? QString() : QString::fromUtf8(linea.mid(sp + 1));
    {
      std::lock_guard<std::mutex> l(m_);
      comandos_ << (verbo == "PASS" ? QStringLiteral("PASS ***") : QString::fromUtf8(linea));
      if (verbo == "PASS") claves_ << arg;
      if (!ctl.ssl) enClaro_ << QString::fromUtf8(linea);
    }
    if (verbo == "QUIT") {
      Responde(ctl, "221 Adios");
      break;
    }
    if (verbo == "AUTH") {
      const QString metodo = arg.trimmed().toUpper();
      if (!ctx_ || ctl.ssl || (metodo != QLatin1String("TLS") && metodo != QLatin1String("SSL"))) {
        Responde(ctl, ctx_ && !ctl.ssl ? QByteArray("504 Use AUTH TLS") : QByteArray("502 Sin TLS"));
        continue;
      }
      Responde(ctl, "234 Iniciando TLS");
      buf.clear();
      if (!AceptaTls(ctl, ctx_)) break;
      continue;
    }
    if (op_.exigeTls && !ctl.ssl) {
      Responde(ctl, "550 SSL/TLS required on the control channel");
      continue;
    }
    if (verbo == "USER") {
      usuario = arg;
      Responde(ctl, "331 Clave");
      continue;
    }
    if (verbo == "PASS") {
      dentro = op_.usuario.isEmpty() || (usuario == op_.usuario && arg == op_.clave);
      Responde(ctl, dentro ? QByteArray("230 Adentro") : QByteArray("530 Usuario o clave incorrectos"));
      continue;
    }
    if (!dentro) {
      Responde(ctl, "530 Primero ingrese");
      continue;
    }
    if (Rechaza(verbo, arg)) {
      Responde(ctl, "550 Rechazado por el servidor: " + linea.left(4));
      continue;
    }
    const QString ruta = Normaliza(cwd, arg);
    if (verbo == "PBSZ") {
      Responde(ctl, ctl.ssl ? QByteArray("200 PBSZ=0") : QByteArray("503 Primero AUTH"));
    } else if (verbo == "PROT") {
      const QString nivel = arg.trimmed().toUpper();
      if (!ctl.ssl || (nivel != QLatin1String("P") && nivel != QLatin1String("C"))) {
        Responde(ctl, "503 Primero AUTH");
      } else {
        protegidos = nivel == QLatin1String("P");
        Responde(ctl, protegidos ? QByteArray("200 Datos protegidos") : QByteArray("200 Datos en claro"));
      }
    } else if (verbo == "NOOP" || verbo == "ALLO") {
      Responde(ctl, "200 Bien");
    } else if (verbo == "SYST") {
      Responde(ctl, "215 UNIX Type: L8");
    } else if (verbo == "TYPE") {
      Responde(ctl, "200 Tipo " + arg.toLatin1());
    } else if (verbo == "PWD" || verbo == "XPWD") {
      Responde(ctl, "257 \"" + cwd.toUtf8() + "\" es la carpeta");
    } else if (verbo == "CWD" || verbo == "CDUP") {
      const QString d = verbo == "CDUP" ? Padre(cwd) : ruta;
      std::lock_guard<std::mutex> l(m_);
      if (carpetas_.contains(d)) {
        cwd = d;
        Responde(ctl, "250 Carpeta cambiada");
      } else {
        Responde(ctl, "550 No existe la carpeta");
      }
    } else if (verbo == "MKD") {
      std::lock_guard<std::mutex> l(m_);
      if (carpetas_.contains(ruta) || archivos_.contains(ruta) || !carpetas_.contains(Padre(ruta))) {
        Responde(ctl, "550 No se puede crear la carpeta");
      } else {
        carpetas_.insert(ruta);
        Responde(ctl, "257 \"" + ruta.toUtf8() + "\" creada");
      }
    } else if (verbo == "RMD") {
      std::lock_guard<std::mutex> l(m_);
      bool vacia = carpetas_.contains(ruta) && ruta != QLatin1String("/");
      for (const QString& a : archivos_.keys()) vacia = vacia && Padre(a) != ruta;
      for (const QString& c : carpetas_) vacia = vacia && (c == ruta || Padre(c) != ruta);
      if (vacia) {
        carpetas_.remove(ruta);
        Responde(ctl, "250 Carpeta borrada");
      } else {
        Responde(ctl, "550 No se puede borrar la carpeta");
      }
    } else if (verbo == "DELE") {
      std::lock_guard<std::mutex> l(m_);
      Responde(ctl, archivos_.remove(ruta) ? QByteArray("250 Borrado") : QByteArray("550 No existe el archivo"));
    } else if (verbo == "RNFR") {
      std::lock_guard<std::mutex> l(m_);
      if (archivos_.contains(ruta) || carpetas_.contains(ruta)) {
        renombrar = ruta;
        Responde(ctl, "350 Listo para el nombre nuevo");
      } else {
        Responde(ctl, "550 No existe");
      }
    } else if (verbo == "RNTO") {
      std::lock_guard<std::mutex> l(m_);
      if (renombrar.isEmpty() || !carpetas_.contains(Padre(ruta))) {
        Responde(ctl, "503 Falta RNFR");
      } else if (archivos_.contains(renombrar)) {
        archivos_[ruta] = archivos_.take(renombrar);
        Responde(ctl, "250 Renombrado");
      } else {
        carpetas_.remove(renombrar);
        carpetas_.insert(ruta);
        Responde(ctl, "250 Renombrado");
      }
      renombrar.clear();
    } else if (verbo == "SIZE") {
      std::lock_guard<std::mutex> l(m_);
      if (archivos_.contains(ruta))
        Responde(ctl, "213 " + QByteArray::number(archivos_.value(ruta).size()));
      else
        Responde(ctl, "550 No existe el archivo");
    } else if (verbo == "MDTM") {
      std::lock_guard<std::mutex> l(m_);
      Responde(ctl, archivos_.contains(ruta) ? QByteArray("213 20240505120000") : QByteArray("550 No existe el archivo"));
    } else if (verbo == "REST") {
      Responde(ctl, arg.trimmed() == QLatin1String("0") ? QByteArray("350 Desde 0") : QByteArray("502 Sin reanudar"));
    } else if (verbo == "PASV" || verbo == "EPSV") {
      if (pasivo >= 0) ::close(pasivo);
      const EscuchaLocal e = AbreEscuchaLocal(1);
      pasivo = e.fd;
      if (verbo == "EPSV")
        Responde(ctl, "229 Pasivo extendido (|||" + QByteArray::number(e.puerto) + "|)");
      else
        Responde(ctl, "227 Pasivo (127,0,0,1," + QByteArray::number(e.puerto / 256) + ',' +
                         QByteArray::number(e.puerto % 256) + ")");
    } else if (verbo == "PORT" || verbo == "EPRT") {
      if (op_.soloPasivo) {
        Responde(ctl, "500 Solo pasivo");
        continue;
      }
      if (verbo == "PORT") {
        const QStringList p = arg.split(QLatin1Char(','));
        if (p.size() != 6) {
          Responde(ctl, "501 PORT mal formado");
          continue;
        }
        activoHost = p.mid(0, 4).join(QLatin1Char('.'));
        activoPuerto = p[4].toInt() * 256 + p[5].toInt();
      } else {
        const QStringList p = arg.split(arg.left(1));  // |1|127.0.0.1|port|
        if (p.size() < 4) {
          Responde(ctl, "501 EPRT mal formado");
          continue;
        }
        activoHost = p[2];
        activoPuerto = p[3].toInt();
      }
      Responde(ctl, "200 Activo");
    } else if (verbo == "LIST" || verbo == "NLST") {
      QString dir = arg.startsWith(QLatin1Char('-')) || arg.isEmpty() ? cwd : ruta;
      QByteArray lista;
      {
        std::lock_guard<std::mutex> l(m_);
        if (!carpetas_.contains(dir)) {
          Responde(ctl, "550 No existe la carpeta");
          continue;
        }
        const QLocale c(QLocale::C);
        const QDateTime t(QDate(2024, 5, 5), QTime(14, 30));
        for (const QString& d : carpetas_) {
          if (d == dir || Padre(d) != dir) continue;
          const QString n = d.mid(d.lastIndexOf(QLatin1Char('/')) + 1);
          if (verbo == "NLST")
            lista += n.toUtf8() + "\r\n";
          else if (op_.listaDos)
            lista += "05-05-24  02:30PM       <DIR>          " + n.toUtf8() + "\r\n";
          else
            lista += "drwxr-xr-x 1 ftp ftp 0 " + c.toString(t, QStringLiteral("MMM dd HH:mm")).toLatin1() + ' ' +
                     n.toUtf8() + "\r\n";
        }
        for (auto it = archivos_.cbegin(); it != archivos_.cend(); ++it) {
          if (Padre(it.key()) != dir) continue;
          const QString n = it.key().mid(it.key().lastIndexOf(QLatin1Char('/')) + 1);
          const QByteArray tam = QByteArray::number(it.value().size());
          if (verbo == "NLST")
            lista += n.toUtf8() + "\r\n";
          else if (op_.listaDos)
            lista += "05-05-24  02:30PM " + tam.rightJustified(20, ' ') + ' ' + n.toUtf8() + "\r\n";
          else
            lista += "-rw-r--r-- 1 ftp ftp " + tam + " May 05  2024 " + n.toUtf8() + "\r\n";
        }
      }
      Canal d = abreDatos("150 Lista");
      if (d.fd < 0) continue;
      Envia(d, lista);
      Cierra(d);
      Responde(ctl, "226 Lista enviada");
    } else if (verbo == "RETR") {
      QByteArray d;
      bool hay = false;
      {
        std::lock_guard<std::mutex> l(m_);
        hay = archivos_.contains(ruta);
        d = archivos_.value(ruta);
      }
      if (!hay) {
        Responde(ctl, "550 No existe el archivo");
        continue;
      }
      Canal dc = abreDatos("150 Enviando " + QByteArray::number(d.size()) + " bytes");
      if (dc.fd < 0) continue;
      Envia(dc, d);
      Cierra(dc);
      Responde(ctl, "226 Enviado");
    } else if (verbo == "STOR") {
      {
        std::lock_guard<std::mutex> l(m_);
        if (!carpetas_.contains(Padre(ruta))) {
          Responde(ctl, "553 No existe la carpeta");
          continue;
        }
      }
      Canal dc = abreDatos("150 Recibiendo");
      if (dc.fd < 0) continue;
      const QByteArray d = Recibe(dc);
      Cierra(dc);
      {
        std::lock_guard<std::mutex> l(m_);
        archivos_[ruta] = d;
      }
      Responde(ctl, "226 Recibido");
    } else {
      Responde(ctl, "502 No implementado");
    }
  }
  if (pasivo >= 0) ::close(pasivo);
  if (ctl.ssl) {
    SSL_shutdown(ctl.ssl);
    SSL_free(ctl.ssl);
  }
  ::close(fd);
}

}  // namespace qxtest
