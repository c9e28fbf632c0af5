#include "support/PuertoSerieSimulado.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

namespace qxtest {

PuertoSerieSimulado::PuertoSerieSimulado() {
  char nombre[256] = {};
  struct termios modo {};
  cfmakeraw(&modo);
  if (openpty(&maestro_, &esclavo_, nombre, &modo, nullptr) != 0) {
    maestro_ = esclavo_ = -1;
    return;
  }
  dispositivo_ = QString::fromLocal8Bit(nombre);
  fcntl(maestro_, F_SETFL, fcntl(maestro_, F_GETFL) | O_NONBLOCK);
  lector_ = std::thread([this] { Lee(); });
}

PuertoSerieSimulado::~PuertoSerieSimulado() {
  fin_ = true;
  if (lector_.joinable()) lector_.join();
  if (esclavo_ >= 0) close(esclavo_);
  if (maestro_ >= 0) close(maestro_);
}

void PuertoSerieSimulado::Lee() {
  char bloque[4096];
  while (!fin_) {
    struct pollfd p {maestro_, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    std::function<void(const QByteArray&)> f;
    ssize_t n = 0;
    {
      // Read and kept under the lock: Recibido never finds bytes taken from the device and not
      // kept yet.
      std::lock_guard<std::mutex> l(m_);
      n = read(maestro_, bloque, sizeof bloque);
      if (n > 0) {
        recibido_.append(bloque, static_cast<qsizetype>(n));
        f = alRecibir_;
      }
    }
    if (n > 0 && f) f(QByteArray(bloque, static_cast<qsizetype>(n)));
  }
}

QByteArray PuertoSerieSimulado::Recibido(int esperaMs) {
  // The bytes in transit: wait until the device holds none the reader has not kept yet and
  // nothing more has arrived for a while.
  qsizetype antes = -1;
  const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(esperaMs);
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::lock_guard<std::mutex> l(m_);
    int pendientes = 0;
    if (ioctl(maestro_, FIONREAD, &pendientes) != 0) pendientes = 0;
    if ((pendientes == 0 && recibido_.size() == antes) || std::chrono::steady_clock::now() >= fin) return recibido_;
    antes = recibido_.size();
  }
}

void PuertoSerieSimulado::Envia(const QByteArray& bytes) {
  qsizetype enviados = 0;
  while (enviados < bytes.size()) {
    const ssize_t n = write(maestro_, bytes.constData() + enviados, static_cast<size_t>(bytes.size() - enviados));
    if (n <= 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    enviados += n;
  }
}

void PuertoSerieSimulado::AlRecibir(std::function<void(const QByteArray&)> f) {
  std::lock_guard<std::mutex> l(m_);
  alRecibir_ = std::move(f);
}

void PuertoSerieSimulado::Limpiar() {
  std::lock_guard<std::mutex> l(m_);
  recibido_.clear();
}

}  // namespace qxtest
