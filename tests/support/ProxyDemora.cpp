// The delaying proxy: a thread accepts, and each forwarded connection has one thread a way, the
// one towards the program holding every block it reads for the delay of the moment.
#include "support/ProxyDemora.h"

#include "support/EscuchaLocal.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <chrono>
#include <vector>

namespace qxtest {

struct ProxyDemora::Conexion {
  int programa = -1;
  int servidor = -1;
  std::thread haciaServidor, haciaPrograma;

  // Both ways end: a thread blocked reading either side wakes up.
  void Corta() const {
    shutdown(programa, SHUT_RDWR);
    shutdown(servidor, SHUT_RDWR);
  }
};

namespace {

// A connected socket to host:port, or -1.
int ConectaServidor(const QString& host, int port) {
  addrinfo pista{};
  pista.ai_socktype = SOCK_STREAM;
  addrinfo* direcciones = nullptr;
  if (getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &pista, &direcciones) != 0) return -1;
  int fd = -1;
  for (const addrinfo* d = direcciones; d != nullptr; d = d->ai_next) {
    fd = socket(d->ai_family, d->ai_socktype, d->ai_protocol);
    if (fd < 0) continue;
    if (connect(fd, d->ai_addr, d->ai_addrlen) == 0) break;
    close(fd);
    fd = -1;
  }
  freeaddrinfo(direcciones);
  return fd;
}

bool EnviaTodo(int fd, const char* datos, ssize_t largo) {
  while (largo > 0) {
    const ssize_t n = send(fd, datos, size_t(largo), MSG_NOSIGNAL);
    if (n <= 0) return false;
    datos += n;
    largo -= n;
  }
  return true;
}

}  // namespace

ProxyDemora::ProxyDemora(const QString& host, int port, int demoraMs) : demora_(demoraMs), host_(host), destino_(port) {
  const EscuchaLocal e = AbreEscuchaLocal(64);
  if (e.fd < 0) return;
  if (pipe(aviso_) != 0) {
    close(e.fd);
    return;
  }
  escucha_ = e.fd;
  puerto_ = e.puerto;
  aceptador_ = std::thread([this] { Acepta(); });
}

ProxyDemora::~ProxyDemora() {
  fin_ = true;
  if (aceptador_.joinable()) {
    const char c = 'x';
    [[maybe_unused]] const ssize_t n = write(aviso_[1], &c, 1);
    aceptador_.join();
  }
  for (const std::unique_ptr<Conexion>& c : conexiones_) {
    c->Corta();
    if (c->haciaServidor.joinable()) c->haciaServidor.join();
    if (c->haciaPrograma.joinable()) c->haciaPrograma.join();
    close(c->programa);
    close(c->servidor);
  }
  for (int fd : {escucha_, aviso_[0], aviso_[1]}) {
    if (fd >= 0) close(fd);
  }
}

void ProxyDemora::Acepta() {
  for (;;) {
    pollfd fds[2] = {{aviso_[0], POLLIN, 0}, {escucha_, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) continue;
    if (fds[0].revents != 0) return;
    if ((fds[1].revents & POLLIN) == 0) continue;
    const int programa = accept(escucha_, nullptr, nullptr);
    if (programa < 0) continue;
    const int servidor = ConectaServidor(host_, destino_);
    if (servidor < 0) {
      close(programa);
      continue;
    }
    std::lock_guard<std::mutex> l(mutex_);
    auto c = std::make_unique<Conexion>();
    c->programa = programa;
    c->servidor = servidor;
    Conexion& r = *c;
    conexiones_.push_back(std::move(c));
    r.haciaServidor = std::thread([this, &r] { Reenvia(r, false); });
    r.haciaPrograma = std::thread([this, &r] { Reenvia(r, true); });
  }
}

void ProxyDemora::Reenvia(Conexion& c, bool haciaPrograma) {
  const int desde = haciaPrograma ? c.servidor : c.programa;
  const int hacia = haciaPrograma ? c.programa : c.servidor;
  std::vector<char> bloque(65536);
  for (;;) {
    const ssize_t n = recv(desde, bloque.data(), bloque.size(), 0);
    if (n <= 0) break;
    const auto llegada = std::chrono::steady_clock::now();
    if (haciaPrograma && demora_ > 0 && !fin_) {
      ++demoradas_;
      std::this_thread::sleep_until(llegada + std::chrono::milliseconds(demora_.load()));
    }
    if (!EnviaTodo(hacia, bloque.data(), n)) break;
  }
  c.Corta();
}

}  // namespace qxtest
