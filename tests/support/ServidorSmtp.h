#pragma once
// A small SMTP server on 127.0.0.1 for the tests of the program's mail (and the demo's local mail
// server, tools/qx_smtp_local): EHLO, STARTTLS (or TLS from the start), AUTH PLAIN and LOGIN,
// MAIL, RCPT, DATA, with scripted refusals. What it receives is kept for the tests to read.
//
//   qxtest::AutoridadPrueba ca(carpeta);
//   qxtest::ServidorSmtp smtp({.autoridad = &ca});   // STARTTLS offered
//   ... smtp.puerto() ...; smtp.Mensajes(); smtp.Autenticaciones();
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace qxtest {

class AutoridadPrueba;

struct OpcionesSmtp {
  const AutoridadPrueba* autoridad = nullptr;  // none: no TLS at all
  bool tlsImplicito = false;                   // TLS from the first byte (smtps)
  bool ofreceStartTls = true;                  // with `autoridad` and not implicit
  QString usuario, clave;                      // empty usuario: any login is taken
  QStringList rechazaDestinatarios;            // RCPT TO answered 550
  bool rechazaDatos = false;                   // the message answered 554 after DATA
};

struct AutenticacionSmtp {
  QString usuario, clave;
  bool cifrada = false;  // over TLS
  bool aceptada = false;
};

struct MensajeSmtp {
  QString de;
  QStringList para;  // the accepted recipients
  QByteArray datos;  // the message as sent (dot-stuffing undone)
  bool cifrada = false;
};

class ServidorSmtp {
 public:
  explicit ServidorSmtp(OpcionesSmtp opciones = {}, int puerto = 0);
  ~ServidorSmtp();
  ServidorSmtp(const ServidorSmtp&) = delete;
  ServidorSmtp& operator=(const ServidorSmtp&) = delete;

  int puerto() const { return puerto_; }
  std::vector<MensajeSmtp> Mensajes() const;
  std::vector<AutenticacionSmtp> Autenticaciones() const;
  // Every command line received, in order (AUTH lines with their secrets replaced by "***").
  QStringList Comandos() const;
  int Conexiones() const { return conexiones_.load(); }

 private:
  void Escucha();
  void Atiende(int fd);

  OpcionesSmtp op_;
  void* ctx_ = nullptr;  // SSL_CTX*
  int fd_ = -1;
  int puerto_ = 0;
  std::atomic<bool> parar_{false};
  std::atomic<int> conexiones_{0};
  std::thread hilo_;
  mutable std::mutex m_;
  std::vector<MensajeSmtp> mensajes_;
  std::vector<AutenticacionSmtp> auth_;
  QStringList comandos_;
  std::vector<std::thread> hilos_;
};

// The parts of a MIME message (recursively through its multiparts): each with its content type,
// its file name (attachments) and its decoded body.
struct ParteMime {
  QByteArray tipo, archivo, cuerpo;
};
std::vector<ParteMime> PartesMime(const QByteArray& mensaje);
// A header of a message (the first), unfolded; empty when absent.
QByteArray EncabezadoMime(const QByteArray& mensaje, const QByteArray& nombre);

}  // namespace qxtest
