#pragma once
// A serial port for the tests: a pseudo-terminal (openpty) whose slave side is the device the
// program opens (its path, e.g. /dev/pts/7) and whose master side the test reads. A reader thread
// keeps every byte the program writes, so that the program's writes never wait on a full buffer.
//
//   qxtest::PuertoSerieSimulado puerto;
//   qputenv("QX_COM3", puerto.Dispositivo().toUtf8());   // "COM3" is this device
//   ... the program prints ...
//   QByteArray recibido = puerto.Recibido();
#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace qxtest {

class PuertoSerieSimulado {
 public:
  PuertoSerieSimulado();
  ~PuertoSerieSimulado();
  PuertoSerieSimulado(const PuertoSerieSimulado&) = delete;
  PuertoSerieSimulado& operator=(const PuertoSerieSimulado&) = delete;

  bool Abierto() const { return maestro_ >= 0; }
  // The slave device's path.
  const QString& Dispositivo() const { return dispositivo_; }
  // What the program wrote so far, after waiting up to `esperaMs` for the bytes in transit.
  QByteArray Recibido(int esperaMs = 10000);
  void Limpiar();
  // Bytes sent to the program, as the device would send them.
  void Envia(const QByteArray& bytes);
  // Runs on the reader thread with each block the program wrote (after it was kept).
  void AlRecibir(std::function<void(const QByteArray&)> f);

 private:
  void Lee();
  int maestro_ = -1;
  int esclavo_ = -1;
  QString dispositivo_;
  std::atomic<bool> fin_{false};
  std::mutex m_;
  QByteArray recibido_;
  std::function<void(const QByteArray&)> alRecibir_;
  std::thread lector_;
};

}  // namespace qxtest
