#pragma once
// The program's one HTTP(S) client (libcurl).
//
// Every transfer verifies the peer's certificate and name: against the system's certificate
// authorities and, when given, the authorities of one more file (PEM). Only http and https are
// spoken; redirections are not followed. The connection and the whole call each have a time
// limit; a transfer that passes either ends with `tiempoAgotado`.
//
// Nothing of a request or answer is logged here: bodies may carry secrets (access tickets,
// signatures), and the caller decides what to keep.
#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <memory>
#include <thread>

namespace net {

struct OpcionesHttp {
  int segundosConexion = 10;
  int segundosLlamada = 60;
  // More certificate authorities to trust beside the system's (PEM file); empty: none.
  QString archivoCA;
  // While set, the transfer is given up at once (it ends with an error, no answer).
  const std::atomic<bool>* cancelar = nullptr;
};

struct RespuestaHttp {
  // An answer came (whatever its status).
  bool respondio = false;
  long estado = 0;  // the HTTP status
  QByteArray cuerpo;
  // Why no (complete) answer came, as the operator reads it: a sentence of the program (no
  // connection, no answer in time, a certificate not trusted, the connection cut…), then the
  // library's own text in parentheses; empty when an answer came.
  QString error;
  bool tiempoAgotado = false;
  // No connection to the server could be made (refused, unreachable).
  bool sinConexion = false;
};

// One transfer: `metodo` "GET" or "POST" (the body is sent with POST), each of `cabeceras` one
// request-header line ("Content-Type: text/xml").
RespuestaHttp Transfiere(const QString& url, const QByteArray& metodo, const QByteArray& cuerpo,
                         const QList<QByteArray>& cabeceras, const OpcionesHttp& opciones);

// A SOAP 1.1 call: the envelope posted as text/xml with its SOAPAction.
RespuestaHttp PostSoap(const QString& url, const QString& accionSoap, const QByteArray& sobre,
                       const OpcionesHttp& opciones);

// The Internet transfer control: one transfer at a time, run apart from the caller's thread, so
// that the caller polls StillExecuting while its window events run and reads the answer with
// GetChunk afterwards.
class Inet {
 public:
  Inet() = default;
  ~Inet();
  Inet(const Inet&) = delete;
  Inet& operator=(const Inet&) = delete;

  OpcionesHttp opciones;

  // Starts the transfer; false (nothing started) while another one runs or when the address is
  // blank. `cabeceras` is one request-header line, or several joined by CR LF.
  bool Execute(const QString& url, const QString& operacion, const QByteArray& datos = QByteArray(),
               const QString& cabeceras = QString());
  bool StillExecuting() const;
  // Up to `tamano` bytes more of the answer's body (empty when all was read or none came).
  QByteArray GetChunk(int tamano);
  // The finished transfer (waits for it when it still runs).
  RespuestaHttp Respuesta();
  // Gives the running transfer up: it ends at once, without an answer.
  void Cancela();

 private:
  void Espera();
  struct Transferencia {
    std::atomic<bool> enCurso{false};
    std::atomic<bool> cancelada{false};
    RespuestaHttp respuesta;
  };
  std::shared_ptr<Transferencia> actual_;
  std::thread hilo_;
  int leidos_ = 0;
};

}  // namespace net
