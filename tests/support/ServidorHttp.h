#pragma once
// A small HTTP and HTTPS server on 127.0.0.1 for the tests of the program's outside services,
// and the certificates it needs, made with OpenSSL when the test runs.
//
//   qxtest::AutoridadPrueba ca(carpeta);                 // ca.crt, servidor.crt/.key
//   qxtest::ServidorHttp srv([](const qxtest::PeticionHttp& p) {
//     return qxtest::RespuestaHttpPrueba{.cuerpo = "<ok/>"};
//   }, &ca);                                              // HTTPS; without `ca`: HTTP
//   ... srv.Url("/ruta") ...; srv.Peticiones() ...
//
// Every request is recorded. An answer may be delayed, never sent (the connection is held open
// until the server goes), or cut half-way through its body.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qxtest {

// A certificate authority of the test, with the server's certificate (127.0.0.1, localhost) and
// as many client certificates as asked for, all as PEM files in `carpeta`.
class AutoridadPrueba {
 public:
  explicit AutoridadPrueba(const QString& carpeta);
  // The authority kept in `carpeta` across runs: its certificate and key (ca.crt, ca.key, the key
  // readable by its owner only) read back when both are there, else made and written; the
  // server's certificate is made anew.
  struct Conservada {};
  AutoridadPrueba(const QString& carpeta, Conservada);
  ~AutoridadPrueba();
  AutoridadPrueba(const AutoridadPrueba&) = delete;
  AutoridadPrueba& operator=(const AutoridadPrueba&) = delete;

  QString ArchivoCA() const { return carpeta_ + QStringLiteral("ca.crt"); }
  QString CertificadoServidor() const { return carpeta_ + QStringLiteral("servidor.crt"); }
  QString ClaveServidor() const { return carpeta_ + QStringLiteral("servidor.key"); }
  QString ClaveCA() const { return carpeta_ + QStringLiteral("ca.key"); }
  // Whether this run made the authority (not read back from its folder).
  bool Nueva() const { return nueva_; }

  struct Par {
    QString certificado, clave;
  };
  // A client certificate for `cn` signed by this authority: <nombre>.crt and <nombre>.key.
  Par EmiteCliente(const QString& nombre, const QString& cn) const;
  // The same, signed by an authority of its own (one the server does not trust).
  Par EmiteAjeno(const QString& nombre, const QString& cn) const;

  // The authority's certificate (PEM).
  QByteArray CertificadoCA() const { return caPem_; }

 private:
  QString carpeta_;
  QByteArray caPem_;
  void* caCert_ = nullptr;  // X509*
  void* caKey_ = nullptr;   // EVP_PKEY*
  bool nueva_ = true;
  void NuevaCA();
  void EmiteServidor();
};

// A TLS server context (SSL_CTX*) with the authority's server certificate and key; the caller
// frees it (SSL_CTX_free).
void* ContextoTlsServidor(const AutoridadPrueba& autoridad);

struct PeticionHttp {
  QByteArray metodo, ruta;
  QList<QPair<QByteArray, QByteArray>> cabeceras;
  QByteArray cuerpo;
  // A header's value, its name compared without regard to case; empty when absent.
  QByteArray Cabecera(const QByteArray& nombre) const;
};

struct RespuestaHttpPrueba {
  int estado = 200;
  QByteArray tipo = QByteArrayLiteral("text/xml; charset=utf-8");
  QByteArray cuerpo;
  int demoraMs = 0;       // waits before answering
  bool silencio = false;  // never answers
  bool cortar = false;    // announces the whole body, sends half and closes
};

class ServidorHttp {
 public:
  using Manejador = std::function<RespuestaHttpPrueba(const PeticionHttp&)>;
  // HTTPS with the authority's server certificate, or HTTP without one; on `puerto`, or on a
  // free port when 0 (puerto() is 0 when the port could not be had).
  explicit ServidorHttp(Manejador manejador, const AutoridadPrueba* autoridad = nullptr, int puerto = 0);
  ~ServidorHttp();
  ServidorHttp(const ServidorHttp&) = delete;
  ServidorHttp& operator=(const ServidorHttp&) = delete;

  int puerto() const { return puerto_; }
  // "https://127.0.0.1:<port>" + ruta.
  QString Url(const QString& ruta) const;
  std::vector<PeticionHttp> Peticiones() const;
  int CuantasPeticiones() const;
  // The processor time the server's connections took, in nanoseconds (each connection's thread,
  // from its TLS handshake to its close): the server's own share of a call's time, which a
  // benchmark of the client subtracts.
  qint64 NanosegundosProceso() const { return nanosProceso_; }

 private:
  void Escucha();
  void Atiende(int fd);

  Manejador manejador_;
  void* ctx_ = nullptr;  // SSL_CTX*
  int fd_ = -1;
  int puerto_ = 0;
  std::atomic<bool> parar_{false};
  std::thread hilo_;
  mutable std::mutex m_;
  std::vector<PeticionHttp> peticiones_;
  std::vector<std::thread> conexiones_;
  std::atomic<qint64> nanosProceso_{0};
};

}  // namespace qxtest
