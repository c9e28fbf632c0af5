#include "support/ServidorHttp.h"

#include "support/EscuchaLocal.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <chrono>
#include <ctime>

namespace qxtest {

namespace {

constexpr long kVeinteAnios = 20L * 365 * 24 * 3600;

EVP_PKEY* NuevaClave() { return EVP_EC_gen("P-256"); }

// `emisor` gives the issuer's side of the context; for a self-signed certificate it is `x` itself.
// X509_add_ext stores a copy, so the extension is freed here.
void Extension(X509* x, X509* emisor, int nid, const char* valor) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, emisor, x, nullptr, nullptr, 0);
  X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
  if (e) {
    X509_add_ext(x, e, -1);
    X509_EXTENSION_free(e);
  }
}

// A certificate for `cn` with `clave`, signed by `emisor`/`claveEmisor` (itself when null).
X509* Certificado(const QString& cn, EVP_PKEY* clave, X509* emisor, EVP_PKEY* claveEmisor, bool esCA,
                  const char* nombresAlternativos) {
  // Shared by every certificate made in the process, so serials do not repeat within a run; the
  // first one issued is 1001.
  static std::atomic<long> serie{1000};
  X509* x = X509_new();
  // The version field counts from zero: 2 means X.509 v3, the one that allows extensions.
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), ++serie);
  X509_gmtime_adj(X509_getm_notBefore(x), -kVeinteAnios);
  X509_gmtime_adj(X509_getm_notAfter(x), kVeinteAnios);
  X509_set_pubkey(x, clave);
  X509_NAME* n = X509_get_subject_name(x);
  const QByteArray c = cn.toUtf8();
  X509_NAME_add_entry_by_txt(n, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("qx prueba"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(c.constData()), -1, -1, 0);
  // The issuer name is copied, so a self-signed certificate needs its own subject filled in before
  // this.
  X509_set_issuer_name(x, emisor ? X509_get_subject_name(emisor) : n);
  X509* firmante = emisor ? emisor : x;
  if (esCA) {
    Extension(x, firmante, NID_basic_constraints, "critical,CA:TRUE");
    Extension(x, firmante, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    Extension(x, firmante, NID_basic_constraints, "CA:FALSE");
    Extension(x, firmante, NID_key_usage, "critical,digitalSignature,keyEncipherment");
  }
  if (nombresAlternativos) Extension(x, firmante, NID_subject_alt_name, nombresAlternativos);
  // Signing comes last because the signature covers all the fields and extensions set above.
  X509_sign(x, claveEmisor ? claveEmisor : clave, EVP_sha256());
  return x;
}

QByteArray Pem(X509* x) {
  BIO* b = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(b, x);
  char* d = nullptr;
  const long n = BIO_get_mem_data(b, &d);
  // BIO_get_mem_data points into the BIO's own buffer, so the bytes are copied before BIO_free.
  QByteArray r(d, n);
  BIO_free(b);
  return r;
}

QByteArray Pem(EVP_PKEY* k) {
  BIO* b = BIO_new(BIO_s_mem());
  // With no cipher the key is written unencrypted, so it can be loaded later without a passphrase.
  PEM_write_bio_PrivateKey(b, k, nullptr, nullptr, 0, nullptr, nullptr);
  char* d = nullptr;
  const long n = BIO_get_mem_data(b, &d);
  QByteArray r(d, n);
  BIO_free(b);
  return r;
}

void Escribe(const QString& ruta, const QByteArray& datos, bool privado) {
  QFile f(ruta);
  const QFileDevice::Permissions permisos =
      privado ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
              : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  // A private file is made owner-only from the start (and narrowed when it was there).
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate, permisos)) {
    if (privado) f.setPermissions(permisos);
    f.write(datos);
  }
}

}  // namespace

// --- The authority -------------------------------------------------------------------------

AutoridadPrueba::AutoridadPrueba(const QString& carpeta) : carpeta_(QDir(carpeta).absolutePath() + QLatin1Char('/')) {
  QDir().mkpath(carpeta_);
  // The authority must exist before EmiteServidor signs with it. Its key stays in memory here;
  // ca.key is written by the other constructor only.
  NuevaCA();
  Escribe(ArchivoCA(), caPem_, false);
  EmiteServidor();
}

// Overwrites both pointers without freeing them, so it is called only while they are null. The
// destructor releases them.
void AutoridadPrueba::NuevaCA() {
  EVP_PKEY* k = NuevaClave();
  caCert_ = Certificado(QStringLiteral("Autoridad de prueba"), k, nullptr, nullptr, true, nullptr);
  caKey_ = k;
  caPem_ = Pem(static_cast<X509*>(caCert_));
}

AutoridadPrueba::AutoridadPrueba(const QString& carpeta, Conservada) : carpeta_(QDir(carpeta).absolutePath() + QLatin1Char('/')) {
  QDir().mkpath(carpeta_);
  QFile::setPermissions(carpeta_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QFile fc(ArchivoCA()), fk(ClaveCA());
  if (fc.open(QIODevice::ReadOnly) && fk.open(QIODevice::ReadOnly)) {
    const QByteArray pc = fc.readAll(), pk = fk.readAll();
    // The memory BIO reads the buffer in place, so `pc` and `pk` must outlive both BIOs.
    BIO* bc = BIO_new_mem_buf(pc.constData(), static_cast<int>(pc.size()));
    BIO* bk = BIO_new_mem_buf(pk.constData(), static_cast<int>(pk.size()));
    X509* ca = PEM_read_bio_X509(bc, nullptr, nullptr, nullptr);
    EVP_PKEY* k = PEM_read_bio_PrivateKey(bk, nullptr, nullptr, nullptr);
    BIO_free(bc);
    BIO_free(bk);
    // The stored pair is reused only if both files parse, the key belongs to the certificate and
    // it has not expired. Otherwise `nueva_` keeps its initial true and a new authority replaces
    // the files below.
    if (ca && k && X509_check_private_key(ca, k) == 1 && X509_cmp_current_time(X509_get0_notAfter(ca)) > 0) {
      caCert_ = ca;
      caKey_ = k;
      caPem_ = Pem(ca);
      nueva_ = false;
    } else {
      X509_free(ca);
      EVP_PKEY_free(k);
    }
  }
  if (nueva_) {
    NuevaCA();
    Escribe(ClaveCA(), Pem(static_cast<EVP_PKEY*>(caKey_)), true);
    Escribe(ArchivoCA(), caPem_, false);
  }
  EmiteServidor();
}

void AutoridadPrueba::EmiteServidor() {
  X509* ca = static_cast<X509*>(caCert_);
  EVP_PKEY* k = static_cast<EVP_PKEY*>(caKey_);
  EVP_PKEY* ks = NuevaClave();
  // Both names are included so that clients can verify the host whether they connect by IP address
  // or as localhost.
  X509* s = Certificado(QStringLiteral("127.0.0.1"), ks, ca, k, false, "IP:127.0.0.1,DNS:localhost");
  Escribe(CertificadoServidor(), Pem(s), false);
  Escribe(ClaveServidor(), Pem(ks), true);
  X509_free(s);
  EVP_PKEY_free(ks);
}

AutoridadPrueba::~AutoridadPrueba() {
  X509_free(static_cast<X509*>(caCert_));
  EVP_PKEY_free(static_cast<EVP_PKEY*>(caKey_));
}

AutoridadPrueba::Par AutoridadPrueba::EmiteCliente(const QString& nombre, const QString& cn) const {
  EVP_PKEY* k = NuevaClave();
  X509* x = Certificado(cn, k, static_cast<X509*>(caCert_), static_cast<EVP_PKEY*>(caKey_), false, nullptr);
  Par p{carpeta_ + nombre + QStringLiteral(".crt"), carpeta_ + nombre + QStringLiteral(".key")};
  Escribe(p.certificado, Pem(x), false);
  Escribe(p.clave, Pem(k), true);
  X509_free(x);
  EVP_PKEY_free(k);
  return p;
}

// The second authority is freed without being written anywhere, so the certificate cannot be
// chained to ca.crt.
AutoridadPrueba::Par AutoridadPrueba::EmiteAjeno(const QString& nombre, const QString& cn) const {
  EVP_PKEY* ka = NuevaClave();
  X509* otra = Certificado(QStringLiteral("Otra autoridad"), ka, nullptr, nullptr, true, nullptr);
  EVP_PKEY* k = NuevaClave();
  X509* x = Certificado(cn, k, otra, ka, false, nullptr);
  Par p{carpeta_ + nombre + QStringLiteral(".crt"), carpeta_ + nombre + QStringLiteral(".key")};
  Escribe(p.certificado, Pem(x), false);
  Escribe(p.clave, Pem(k), true);
  X509_free(x);
  X509_free(otra);
  EVP_PKEY_free(k);
  EVP_PKEY_free(ka);
  return p;
}

// --- The server ----------------------------------------------------------------------------

QByteArray PeticionHttp::Cabecera(const QByteArray& nombre) const {
  // When a header is repeated, the first one received wins.
  for (const auto& c : cabeceras)
    if (c.first.compare(nombre, Qt::CaseInsensitive) == 0) return c.second;
  return QByteArray();
}

void* ContextoTlsServidor(const AutoridadPrueba& autoridad) {
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate_file(ctx, autoridad.CertificadoServidor().toLocal8Bit().constData(), SSL_FILETYPE_PEM);
  SSL_CTX_use_PrivateKey_file(ctx, autoridad.ClaveServidor().toLocal8Bit().constData(), SSL_FILETYPE_PEM);
  return ctx;
}

ServidorHttp::ServidorHttp(Manejador manejador, const AutoridadPrueba* autoridad, int puerto) : manejador_(std::move(manejador)) {
  // Applies to the whole process: SSL_write has no per-call flag like MSG_NOSIGNAL, and writing to
  // a connection the client has closed would otherwise kill the test.
  signal(SIGPIPE, SIG_IGN);
  if (autoridad) ctx_ = ContextoTlsServidor(*autoridad);
  const EscuchaLocal e = AbreEscuchaLocal(16, puerto);
  fd_ = e.fd;
  puerto_ = e.puerto;
  if (fd_ < 0) return;
  hilo_ = std::thread([this] { Escucha(); });
}

// The accepting thread is joined first, so no connection can be added afterwards. The list is
// swapped out and joined without the lock, because a connection thread takes `m_` to record its
// request and would deadlock. The TLS context goes last, since those threads use it.
ServidorHttp::~ServidorHttp() {
  parar_ = true;
  if (hilo_.joinable()) hilo_.join();
  ::close(fd_);
  std::vector<std::thread> c;
  {
    std::lock_guard<std::mutex> g(m_);
    c.swap(conexiones_);
  }
  for (auto& t : c) t.join();
  if (ctx_) SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

QString ServidorHttp::Url(const QString& ruta) const {
  // `ruta` is substituted last, so a sequence such as "%20" in it is not taken for a placeholder.
  return QStringLiteral("%1://127.0.0.1:%2%3").arg(ctx_ ? QStringLiteral("https") : QStringLiteral("http")).arg(puerto_).arg(ruta);
}

std::vector<PeticionHttp> ServidorHttp::Peticiones() const {
  std::lock_guard<std::mutex> g(m_);
  return peticiones_;
}

int ServidorHttp::CuantasPeticiones() const {
  std::lock_guard<std::mutex> g(m_);
  return static_cast<int>(peticiones_.size());
}

void ServidorHttp::Escucha() {
  while (!parar_) {
    pollfd p{fd_, POLLIN, 0};
    // The 50 ms limit lets the loop notice `parar_` when nobody connects.
    if (::poll(&p, 1, 50) <= 0) continue;
    const int c = ::accept(fd_, nullptr, nullptr);
    if (c < 0) continue;
    std::lock_guard<std::mutex> g(m_);
    conexiones_.emplace_back([this, c] { Atiende(c); });
  }
}

void ServidorHttp::Atiende(int fd) {
  // The processor time of this connection's thread, counted when it ends however it ends.
  struct Proceso {
    // Thread processor time does not advance during sleeps or blocked reads, so a delayed answer
    // adds almost nothing.
    std::atomic<qint64>& total;
    timespec inicio{};
    explicit Proceso(std::atomic<qint64>& t) : total(t) { clock_gettime(CLOCK_THREAD_CPUTIME_ID, &inicio); }
    ~Proceso() {
      timespec fin{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &fin);
      // From 1 s 900000000 ns to 2 s 100000000 ns: 1000000000 - 800000000 = 200000000 ns.
      total += (fin.tv_sec - inicio.tv_sec) * 1000000000LL + (fin.tv_nsec - inicio.tv_nsec);
    }
  } proceso(nanosProceso_);
  timeval tv{0, 200 * 1000};
  // Blocking reads return every 200 ms, so the loops below, the handshake's included, can check
  // `parar_` and their deadline.
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  SSL* ssl = nullptr;
  const auto termina = [&] {
    if (ssl) {
      SSL_shutdown(ssl);
      SSL_free(ssl);
    }
    ::close(fd);
  };
  const auto espera = [&](int ms) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!parar_ && std::chrono::steady_clock::now() < fin) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  };
  // Reads, retrying on the short receive time-out until the server stops or 10 s pass.
  const auto lee = [&](char* b, int n) -> int {
    // The deadline is for one call, not for the whole request: each call that gets data is
    // followed by a fresh 10 s.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!parar_ && std::chrono::steady_clock::now() < fin) {
      int r;
      if (ssl) {
        r = SSL_read(ssl, b, n);
        if (r <= 0) {
          const int e = SSL_get_error(ssl, r);
          // A receive time-out may surface as either of these; any other error, or the peer's
          // close, ends the read with -1.
          if (e == SSL_ERROR_WANT_READ || (e == SSL_ERROR_SYSCALL && (errno == EAGAIN || errno == EWOULDBLOCK))) continue;
          return -1;
        }
      } else {
        r = static_cast<int>(::recv(fd, b, n, 0));
        if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (r <= 0) return -1;
      }
      return r;
    }
    return -1;
  };
  const auto escribe = [&](const QByteArray& d) {
    if (ssl) SSL_write(ssl, d.constData(), static_cast<int>(d.size()));
    else ::send(fd, d.constData(), d.size(), MSG_NOSIGNAL);
  };
  if (ctx_) {
    ssl = SSL_new(static_cast<SSL_CTX*>(ctx_));
    SSL_set_fd(ssl, fd);
    int r;
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A failed handshake ends here: no request is recorded and the handler is not called.
    while ((r = SSL_accept(ssl)) <= 0) {
      const int e = SSL_get_error(ssl, r);
      const bool otraVez = e == SSL_ERROR_WANT_READ || (e == SSL_ERROR_SYSCALL && (errno == EAGAIN || errno == EWOULDBLOCK));
      if (!otraVez || parar_ || std::chrono::steady_clock::now() > fin) {
        SSL_free(ssl);
        ssl = nullptr;
        ::close(fd);
        return;
      }
    }
  }
  QByteArray datos;
  char b[8192];
  qsizetype finCabeceras = -1;
  // The whole buffer is searched each time because the blank line may arrive split between two
  // reads.
  while ((finCabeceras = datos.indexOf("\r\n\r\n")) < 0) {
    const int n = lee(b, sizeof b);
    if (n <= 0) return termina();
    datos.append(b, n);
  }
  PeticionHttp p;
  // Splitting at '\n' leaves a '\r' that trimmed() removes. "GET /a HTTP/1.1" gives `metodo` "GET"
  // and `ruta` "/a"; missing parts come out empty.
  const QList<QByteArray> lineas = datos.left(finCabeceras).split('\n');
  const QList<QByteArray> primera = lineas.value(0).trimmed().split(' ');
  p.metodo = primera.value(0);
  p.ruta = primera.value(1);
  qsizetype largo = 0;
  for (int i = 1; i < lineas.size(); ++i) {
    const qsizetype dp = lineas[i].indexOf(':');
    if (dp < 0) continue;
    p.cabeceras.append({lineas[i].left(dp).trimmed(), lineas[i].mid(dp + 1).trimmed()});
    if (p.cabeceras.last().first.compare("Content-Length", Qt::CaseInsensitive) == 0) largo = p.cabeceras.last().second.toLongLong();
  }
  // Part of the body may have come with the headers; the loop reads what Content-Length still
  // lacks. If the client stops early, the request is recorded and answered with what arrived.
  p.cuerpo = datos.mid(finCabeceras + 4);
  while (p.cuerpo.size() < largo) {
    const int n = lee(b, sizeof b);
    if (n <= 0) break;
    p.cuerpo.append(b, n);
  }
  {
    std::lock_guard<std::mutex> g(m_);
    // Recorded before the handler runs, so a test sees the request even if its answer is delayed
    // or withheld. The handler is called without the lock and may run on several threads at once.
    peticiones_.push_back(p);
  }
  const RespuestaHttpPrueba r = manejador_(p);
  if (r.silencio) {
    espera(60 * 60 * 1000);
    return termina();
  }
  if (r.demoraMs > 0) espera(r.demoraMs);
  QByteArray salida = "HTTP/1.1 " + QByteArray::number(r.estado) + (r.estado < 400 ? " OK" : " Error") +
                      "\r\nContent-Type: " + r.tipo + "\r\nContent-Length: " + QByteArray::number(r.cuerpo.size()) +
                      "\r\nConnection: close\r\n\r\n";
  // A cut body of 11 bytes is announced as 11 and sent as 5.
  salida += r.cortar ? r.cuerpo.left(r.cuerpo.size() / 2) : r.cuerpo;
  escribe(salida);
  if (r.cortar && ssl) {
    // Cut: no orderly TLS close.
    SSL_free(ssl);
    // Null makes termina() skip the TLS shutdown and close only the socket.
    ssl = nullptr;
  }
  termina();
}

}  // namespace qxtest
