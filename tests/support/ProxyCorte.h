#pragma once
// A TCP proxy on 127.0.0.1 between the program and the test PostgreSQL server, for the tests of a
// connection that breaks in the middle of a save. It forwards the bytes of every connection both
// ways, reading the frontend's side as PostgreSQL's protocol messages, and can be told to cut a
// connection at its next COMMIT (the simple-query message 'Q' whose text is COMMIT): right after
// forwarding it to the server (the server commits, the answer never reaches the program),
// instead of forwarding it (the server sees the connection end with the transaction open), or
// with the COMMIT held on the way (the program's side cut at once, the COMMIT forwarded to the
// server a while later, as a network that delivers it late). Both sides of that connection are
// closed; the proxy goes on accepting new connections, which are forwarded as before. An
// encryption request of the frontend is answered "no" by the proxy itself, so that the messages
// travel in the clear.
//
//   qxtest::ProxyCorte proxy(servidor.host, servidor.port);
//   ... the program's connection string names 127.0.0.1:proxy.Puerto() ...
//   proxy.CortaEnCommit(qxtest::ProxyCorte::Corte::TrasElCommit);
//   ... the program saves ...
//   EXPECT_TRUE(proxy.Cortado());
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace qxtest {

class ProxyCorte {
 public:
  enum class Corte { Ninguno, AntesDelCommit, TrasElCommit, CommitDemorado };
  // How long a held COMMIT waits before it is forwarded, unless told otherwise.
  static constexpr int kDemoraMs = 1500;

  // Listens on a free port of 127.0.0.1 and forwards every connection to host:port. Puerto() is 0
  // when the listening socket could not be made.
  ProxyCorte(const QString& host, int port);
  ~ProxyCorte();
  ProxyCorte(const ProxyCorte&) = delete;
  ProxyCorte& operator=(const ProxyCorte&) = delete;

  int Puerto() const { return puerto_; }
  // The next COMMIT of any connection is cut as `corte` says (once; then Ninguno again); a held
  // COMMIT is forwarded `demoraMs` after it came.
  void CortaEnCommit(Corte corte, int demoraMs = kDemoraMs);
  // A cut has happened since the last CortaEnCommit.
  bool Cortado() const { return cortado_; }
  // The texts of the simple queries the frontends sent, in order (for the failure messages).
  QStringList Consultas() const;

 private:
  void Corre();

  int puerto_ = 0;
  int escucha_ = -1;
  int aviso_[2] = {-1, -1};  // a pipe that wakes the thread to end it
  std::atomic<Corte> corte_{Corte::Ninguno};
  std::atomic<int> demora_{kDemoraMs};
  std::atomic<bool> cortado_{false};
  QString host_;
  int destino_ = 0;
  mutable std::mutex mutex_;
  QStringList consultas_;
  std::thread hilo_;
};

}  // namespace qxtest
