#pragma once
// A TCP proxy on 127.0.0.1 in front of the test PostgreSQL server that makes the server slow: every
// block of bytes the server answers reaches the program a fixed time after the server sent it, so
// that each statement of the program takes at least that long, as on a loaded server or a slow
// link. The delay can be changed at any moment (0: the answers pass at once), e.g. the program
// started at full speed and the server slowed before the keys of a case are typed. The program's
// own bytes pass at once, and so does everything of the connection's start (encryption request
// included), which the proxy does not read.
//
//   qxtest::ProxyDemora lento(servidor.host, servidor.port);
//   ... the program's connection string names 127.0.0.1:lento.Puerto() ...
//   lento.Demora(250);
#include <QString>
#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace qxtest {

class ProxyDemora {
 public:
  // Listens on a free port of 127.0.0.1 and forwards every connection to host:port with
  // `demoraMs` on the server's answers. Puerto() is 0 when the listening socket could not be made.
  ProxyDemora(const QString& host, int port, int demoraMs = 0);
  ~ProxyDemora();
  ProxyDemora(const ProxyDemora&) = delete;
  ProxyDemora& operator=(const ProxyDemora&) = delete;

  int Puerto() const { return puerto_; }
  void Demora(int ms) { demora_ = ms; }
  int Demora() const { return demora_; }
  // The server's answers held so far (blocks of bytes delayed), for the failure messages.
  int Demoradas() const { return demoradas_; }

 private:
  struct Conexion;
  void Acepta();
  void Reenvia(Conexion& c, bool haciaPrograma);

  int puerto_ = 0;
  int escucha_ = -1;
  int aviso_[2] = {-1, -1};  // a pipe that wakes the accepting thread to end it
  std::atomic<int> demora_;
  std::atomic<int> demoradas_{0};
  std::atomic<bool> fin_{false};
  QString host_;
  int destino_ = 0;
  std::mutex mutex_;
  std::list<std::unique_ptr<Conexion>> conexiones_;
  std::thread aceptador_;
};

}  // namespace qxtest
