// The cutting proxy: one thread polls the listening socket and every forwarded connection.
#include "support/ProxyCorte.h"

#include "support/EscuchaLocal.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <list>
#include <vector>

namespace qxtest {

namespace {

// The requests of the startup phase that are answered with one byte instead of a message.
constexpr std::uint32_t kPideSsl = 80877103;
constexpr std::uint32_t kPideGss = 80877104;

std::uint32_t Entero(const QByteArray& b, qsizetype en) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + en);
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

void SinBloqueo(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

int Conecta(const QString& host, int port) {
  addrinfo pista{};
  pista.ai_family = AF_UNSPEC;
  pista.ai_socktype = SOCK_STREAM;
  addrinfo* lista = nullptr;
  if (getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &pista, &lista) != 0) return -1;
  int fd = -1;
  for (addrinfo* a = lista; a && fd < 0; a = a->ai_next) {
    fd = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (fd >= 0 && connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
      close(fd);
      fd = -1;
    }
  }
  freeaddrinfo(lista);
  return fd;
}

// One forwarded connection: the program's side, the server's side, what waits to be written to
// each, and the frontend's bytes not yet read as a whole message.
struct Par {
  int cliente = -1;
  int servidor = -1;
  QByteArray aServidor, aCliente;
  QByteArray entrada;
  bool inicio = true;           // the startup phase: messages without a type byte
  bool cortaTrasEnviar = false; // cut once what waits for the server is written
  // A held COMMIT: forwarded at `envio` (the program's side already cut).
  QByteArray retenido;
  std::chrono::steady_clock::time_point envio;
  bool fin = false;

  void CierraCliente() {
    if (cliente >= 0) close(cliente);
    cliente = -1;
    aCliente.clear();
  }

  void Cierra() {
    if (servidor >= 0) {
      shutdown(servidor, SHUT_WR);
      close(servidor);
    }
    servidor = -1;
    CierraCliente();
    fin = true;
  }
};

// Writes what it can of `pendiente` on `fd`; false when the socket failed.
bool Escribe(int fd, QByteArray& pendiente) {
  while (!pendiente.isEmpty()) {
    const ssize_t n = send(fd, pendiente.constData(), size_t(pendiente.size()), MSG_NOSIGNAL);
    if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    pendiente.remove(0, n);
  }
  return true;
}

}  // namespace

ProxyCorte::ProxyCorte(const QString& host, int port) : host_(host), destino_(port) {
  const EscuchaLocal e = AbreEscuchaLocal(64);
  if (e.fd < 0) return;
  escucha_ = e.fd;
  if (pipe(aviso_) != 0) {
    close(escucha_);
    escucha_ = -1;
    return;
  }
  SinBloqueo(escucha_);
  puerto_ = e.puerto;
  hilo_ = std::thread([this] { Corre(); });
}

ProxyCorte::~ProxyCorte() {
  if (hilo_.joinable()) {
    const char c = 'x';
    [[maybe_unused]] const ssize_t n = write(aviso_[1], &c, 1);
    hilo_.join();
  }
  for (int fd : {escucha_, aviso_[0], aviso_[1]}) {
    if (fd >= 0) close(fd);
  }
}

void ProxyCorte::CortaEnCommit(Corte corte, int demoraMs) {
  cortado_ = false;
  demora_ = demoraMs;
  corte_ = corte;
}

QStringList ProxyCorte::Consultas() const {
  std::lock_guard<std::mutex> l(mutex_);
  return consultas_;
}

void ProxyCorte::Corre() {
  std::list<Par> pares;
  // Reads the frontend's complete messages: forwarded, answered or cut.
  const auto lee = [this](Par& p) {
    for (;;) {
      if (p.cortaTrasEnviar || p.fin) return;
      if (p.inicio) {
        if (p.entrada.size() < 8) return;
        const qsizetype largo = qsizetype(Entero(p.entrada, 0));
        if (largo < 8 || p.entrada.size() < largo) return;
        const std::uint32_t codigo = Entero(p.entrada, 4);
        if (codigo == kPideSsl || codigo == kPideGss) {
          p.aCliente.append('N');
        } else {
          p.aServidor.append(p.entrada.left(largo));
          p.inicio = false;
        }
        p.entrada.remove(0, largo);
        continue;
      }
      if (p.entrada.size() < 5) return;
      const qsizetype total = 1 + qsizetype(Entero(p.entrada, 1));
      if (total < 5 || p.entrada.size() < total) return;
      const QByteArray mensaje = p.entrada.left(total);
      p.entrada.remove(0, total);
      if (mensaje.at(0) == 'Q') {
        const QString texto = QString::fromUtf8(mensaje.mid(5).constData()).trimmed();
        {
          std::lock_guard<std::mutex> l(mutex_);
          consultas_ << texto;
        }
        if (texto.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0) {
          const Corte corte = corte_.exchange(Corte::Ninguno);
          if (corte == Corte::AntesDelCommit) {
            cortado_ = true;
            p.Cierra();
            return;
          }
          if (corte == Corte::TrasElCommit) {
            cortado_ = true;
            p.aServidor.append(mensaje);
            p.cortaTrasEnviar = true;
            return;
          }
          if (corte == Corte::CommitDemorado) {
            cortado_ = true;
            p.CierraCliente();
            p.retenido = mensaje;
            p.envio = std::chrono::steady_clock::now() + std::chrono::milliseconds(demora_.load());
            p.cortaTrasEnviar = true;
            return;
          }
        }
      }
      p.aServidor.append(mensaje);
    }
  };

  for (;;) {
    std::vector<pollfd> fds;
    fds.push_back({aviso_[0], POLLIN, 0});
    fds.push_back({escucha_, POLLIN, 0});
    for (Par& p : pares) {
      fds.push_back({p.cliente, short(POLLIN | (p.aCliente.isEmpty() ? 0 : POLLOUT)), 0});
      fds.push_back({p.servidor, short((p.cortaTrasEnviar ? 0 : POLLIN) | (p.aServidor.isEmpty() ? 0 : POLLOUT)), 0});
    }
    // The next held COMMIT due decides how long the wait may be.
    int espera = -1;
    const auto ahora = std::chrono::steady_clock::now();
    for (const Par& p : pares) {
      if (p.retenido.isEmpty()) continue;
      const auto falta = std::chrono::duration_cast<std::chrono::milliseconds>(p.envio - ahora).count();
      const int ms = falta < 0 ? 0 : int(falta) + 1;
      if (espera < 0 || ms < espera) espera = ms;
    }
    if (poll(fds.data(), fds.size(), espera) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[0].revents) break;
    if (fds[1].revents & POLLIN) {
      for (;;) {
        const int c = accept(escucha_, nullptr, nullptr);
        if (c < 0) break;
        const int s = Conecta(host_, destino_);
        if (s < 0) {
          close(c);
          continue;
        }
        SinBloqueo(c);
        SinBloqueo(s);
        Par p;
        p.cliente = c;
        p.servidor = s;
        pares.push_back(std::move(p));
      }
    }
    size_t i = 2;
    for (Par& p : pares) {
      if (i + 1 >= fds.size()) break;  // accepted in this round: polled in the next
      const pollfd& c = fds[i++];
      const pollfd& s = fds[i++];
      if (!p.retenido.isEmpty() && std::chrono::steady_clock::now() >= p.envio) {
        p.aServidor.append(p.retenido);
        p.retenido.clear();
      }
      char bloque[65536];
      if (c.revents & (POLLIN | POLLHUP | POLLERR)) {
        const ssize_t n = recv(p.cliente, bloque, sizeof bloque, 0);
        if (n <= 0 && !(n < 0 && (errno == EAGAIN || errno == EINTR))) {
          p.Cierra();
          continue;
        }
        if (n > 0) p.entrada.append(bloque, n);
        lee(p);
        if (p.fin) continue;
      }
      if (!p.cortaTrasEnviar && (s.revents & (POLLIN | POLLHUP | POLLERR))) {
        const ssize_t n = recv(p.servidor, bloque, sizeof bloque, 0);
        if (n <= 0 && !(n < 0 && (errno == EAGAIN || errno == EINTR))) {
          p.Cierra();
          continue;
        }
        if (n > 0) p.aCliente.append(bloque, n);
      }
      if (!Escribe(p.servidor, p.aServidor) || (p.cliente >= 0 && !Escribe(p.cliente, p.aCliente))) {
        p.Cierra();
        continue;
      }
      // The COMMIT has reached the server: both sides go now.
      if (p.cortaTrasEnviar && p.retenido.isEmpty() && p.aServidor.isEmpty()) p.Cierra();
    }
    pares.remove_if([](const Par& p) { return p.fin; });
  }
  for (Par& p : pares) p.Cierra();
}

}  // namespace qxtest
