#include "support/ServidorFtp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDateTime>
#include <QLocale>

#include "support/EscuchaLocal.h"

namespace qxtest {

namespace {

void Envia(int fd, const QByteArray& d) {
  qsizetype hecho = 0;
  while (hecho < d.size()) {
    const ssize_t n = ::send(fd, d.constData() + hecho, static_cast<size_t>(d.size() - hecho), MSG_NOSIGNAL);
    if (n <= 0) return;
    hecho += n;
  }
}

void Responde(int fd, const QByteArray& linea) { Envia(fd, linea + "\r\n"); }

// One line without its CR LF; false when the peer left or the server stops.
bool Linea(int fd, QByteArray& buf, QByteArray& linea, const std::atomic<bool>& parar) {
  for (;;) {
    const qsizetype n = buf.indexOf("\r\n");
    if (n >= 0) {
      linea = buf.left(n);
      buf.remove(0, n + 2);
      return true;
    }
    pollfd p{fd, POLLIN, 0};
    const int r = ::poll(&p, 1, 100);
    if (parar) return false;
    if (r <= 0) continue;
    char b[4096];
    const ssize_t k = ::recv(fd, b, sizeof b, 0);
    if (k <= 0) return false;
    buf.append(b, k);
  }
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

QByteArray Recibe(int fd) {
  QByteArray d;
  char b[8192];
  for (;;) {
    const ssize_t n = ::recv(fd, b, sizeof b, 0);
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

int PuertoCerrado() {
  const EscuchaLocal e = AbreEscuchaLocal(1);
  if (e.fd >= 0) ::close(e.fd);
  return e.puerto;
}

ServidorFtp::ServidorFtp(OpcionesFtp opciones, int puerto) : op_(std::move(opciones)) {
  carpetas_.insert(QStringLiteral("/"));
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
  Responde(fd, "220 qxtest FTP");
  while (Linea(fd, buf, linea, parar_)) {
    const qsizetype sp = linea.indexOf(' ');
    const QByteArray verbo = (sp < 0 ? linea : linea.left(sp)).toUpper();
    const QString arg = sp < 0 ? QString() : QString::fromUtf8(linea.mid(sp + 1));
    {
      std::lock_guard<std::mutex> l(m_);
      comandos_ << (verbo == "PASS" ? QStringLiteral("PASS ***") : QString::fromUtf8(linea));
      if (verbo == "PASS") claves_ << arg;
    }
    if (verbo == "QUIT") {
      Responde(fd, "221 Adios");
      break;
    }
    if (verbo == "USER") {
      usuario = arg;
      Responde(fd, "331 Clave");
      continue;
    }
    if (verbo == "PASS") {
      dentro = op_.usuario.isEmpty() || (usuario == op_.usuario && arg == op_.clave);
      Responde(fd, dentro ? QByteArray("230 Adentro") : QByteArray("530 Usuario o clave incorrectos"));
      continue;
    }
    if (!dentro) {
      Responde(fd, "530 Primero ingrese");
      continue;
    }
    if (Rechaza(verbo, arg)) {
      Responde(fd, "550 Rechazado por el servidor: " + linea.left(4));
      continue;
    }
    const QString ruta = Normaliza(cwd, arg);
    if (verbo == "NOOP" || verbo == "ALLO") {
      Responde(fd, "200 Bien");
    } else if (verbo == "SYST") {
      Responde(fd, "215 UNIX Type: L8");
    } else if (verbo == "TYPE") {
      Responde(fd, "200 Tipo " + arg.toLatin1());
    } else if (verbo == "PWD" || verbo == "XPWD") {
      Responde(fd, "257 \"" + cwd.toUtf8() + "\" es la carpeta");
    } else if (verbo == "CWD" || verbo == "CDUP") {
      const QString d = verbo == "CDUP" ? Padre(cwd) : ruta;
      std::lock_guard<std::mutex> l(m_);
      if (carpetas_.contains(d)) {
        cwd = d;
        Responde(fd, "250 Carpeta cambiada");
      } else {
        Responde(fd, "550 No existe la carpeta");
      }
    } else if (verbo == "MKD") {
      std::lock_guard<std::mutex> l(m_);
      if (carpetas_.contains(ruta) || archivos_.contains(ruta) || !carpetas_.contains(Padre(ruta))) {
        Responde(fd, "550 No se puede crear la carpeta");
      } else {
        carpetas_.insert(ruta);
        Responde(fd, "257 \"" + ruta.toUtf8() + "\" creada");
      }
    } else if (verbo == "RMD") {
      std::lock_guard<std::mutex> l(m_);
      bool vacia = carpetas_.contains(ruta) && ruta != QLatin1String("/");
      for (const QString& a : archivos_.keys()) vacia = vacia && Padre(a) != ruta;
      for (const QString& c : carpetas_) vacia = vacia && (c == ruta || Padre(c) != ruta);
      if (vacia) {
        carpetas_.remove(ruta);
        Responde(fd, "250 Carpeta borrada");
      } else {
        Responde(fd, "550 No se puede borrar la carpeta");
      }
    } else if (verbo == "DELE") {
      std::lock_guard<std::mutex> l(m_);
      Responde(fd, archivos_.remove(ruta) ? QByteArray("250 Borrado") : QByteArray("550 No existe el archivo"));
    } else if (verbo == "RNFR") {
      std::lock_guard<std::mutex> l(m_);
      if (archivos_.contains(ruta) || carpetas_.contains(ruta)) {
        renombrar = ruta;
        Responde(fd, "350 Listo para el nombre nuevo");
      } else {
        Responde(fd, "550 No existe");
      }
    } else if (verbo == "RNTO") {
      std::lock_guard<std::mutex> l(m_);
      if (renombrar.isEmpty() || !carpetas_.contains(Padre(ruta))) {
        Responde(fd, "503 Falta RNFR");
      } else if (archivos_.contains(renombrar)) {
        archivos_[ruta] = archivos_.take(renombrar);
        Responde(fd, "250 Renombrado");
      } else {
        carpetas_.remove(renombrar);
        carpetas_.insert(ruta);
        Responde(fd, "250 Renombrado");
      }
      renombrar.clear();
    } else if (verbo == "SIZE") {
      std::lock_guard<std::mutex> l(m_);
      if (archivos_.contains(ruta))
        Responde(fd, "213 " + QByteArray::number(archivos_.value(ruta).size()));
      else
        Responde(fd, "550 No existe el archivo");
    } else if (verbo == "MDTM") {
      std::lock_guard<std::mutex> l(m_);
      Responde(fd, archivos_.contains(ruta) ? QByteArray("213 20240505120000") : QByteArray("550 No existe el archivo"));
    } else if (verbo == "REST") {
      Responde(fd, arg.trimmed() == QLatin1String("0") ? QByteArray("350 Desde 0") : QByteArray("502 Sin reanudar"));
    } else if (verbo == "PASV" || verbo == "EPSV") {
      if (pasivo >= 0) ::close(pasivo);
      const EscuchaLocal e = AbreEscuchaLocal(1);
      pasivo = e.fd;
      if (verbo == "EPSV")
        Responde(fd, "229 Pasivo extendido (|||" + QByteArray::number(e.puerto) + "|)");
      else
        Responde(fd, "227 Pasivo (127,0,0,1," + QByteArray::number(e.puerto / 256) + ',' +
                         QByteArray::number(e.puerto % 256) + ")");
    } else if (verbo == "PORT" || verbo == "EPRT") {
      if (op_.soloPasivo) {
        Responde(fd, "500 Solo pasivo");
        continue;
      }
      if (verbo == "PORT") {
        const QStringList p = arg.split(QLatin1Char(','));
        if (p.size() != 6) {
          Responde(fd, "501 PORT mal formado");
          continue;
        }
        activoHost = p.mid(0, 4).join(QLatin1Char('.'));
        activoPuerto = p[4].toInt() * 256 + p[5].toInt();
      } else {
        const QStringList p = arg.split(arg.left(1));  // |1|127.0.0.1|port|
        if (p.size() < 4) {
          Responde(fd, "501 EPRT mal formado");
          continue;
        }
        activoHost = p[2];
        activoPuerto = p[3].toInt();
      }
      Responde(fd, "200 Activo");
    } else if (verbo == "LIST" || verbo == "NLST") {
      QString dir = arg.startsWith(QLatin1Char('-')) || arg.isEmpty() ? cwd : ruta;
      QByteArray lista;
      {
        std::lock_guard<std::mutex> l(m_);
        if (!carpetas_.contains(dir)) {
          Responde(fd, "550 No existe la carpeta");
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
      const int c = datos();
      if (c < 0) {
        Responde(fd, "425 Sin conexion de datos");
        continue;
      }
      Responde(fd, "150 Lista");
      Envia(c, lista);
      ::close(c);
      Responde(fd, "226 Lista enviada");
    } else if (verbo == "RETR") {
      QByteArray d;
      bool hay = false;
      {
        std::lock_guard<std::mutex> l(m_);
        hay = archivos_.contains(ruta);
        d = archivos_.value(ruta);
      }
      if (!hay) {
        Responde(fd, "550 No existe el archivo");
        continue;
      }
      const int c = datos();
      if (c < 0) {
        Responde(fd, "425 Sin conexion de datos");
        continue;
      }
      Responde(fd, "150 Enviando " + QByteArray::number(d.size()) + " bytes");
      Envia(c, d);
      ::close(c);
      Responde(fd, "226 Enviado");
    } else if (verbo == "STOR") {
      {
        std::lock_guard<std::mutex> l(m_);
        if (!carpetas_.contains(Padre(ruta))) {
          Responde(fd, "553 No existe la carpeta");
          continue;
        }
      }
      const int c = datos();
      if (c < 0) {
        Responde(fd, "425 Sin conexion de datos");
        continue;
      }
      Responde(fd, "150 Recibiendo");
      const QByteArray d = Recibe(c);
      ::close(c);
      {
        std::lock_guard<std::mutex> l(m_);
        archivos_[ruta] = d;
      }
      Responde(fd, "226 Recibido");
    } else {
      Responde(fd, "502 No implementado");
    }
  }
  if (pasivo >= 0) ::close(pasivo);
  ::close(fd);
}

}  // namespace qxtest
