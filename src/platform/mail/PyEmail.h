#pragma once
// The mail component the sending window drives by its members Conectar, Crear, Remitente,
// ResponderA, AgregarDestinatario, Motivo, MensajeTexto, MensajeHTML, Adjuntar and Enviar, on
// libcurl's SMTP client.
//
// Security: the password goes to libcurl only; it is never logged, shown or kept past the
// object. Whenever a password is sent the connection is encrypted: implicit TLS (smtps) on port
// 465, otherwise STARTTLS is required (a server that does not offer it gets no password and the
// connection fails). The server's certificate is verified against the system's authorities or
// the CA file given (ArchivoCA).
//
// Headers: Date with a numeric zone (+hhmm), a Message-ID of the sender's domain for every
// message, the sender's display name in From, texts that are not plain ASCII as RFC 2047 encoded
// words of at most 75 characters, folded. No value's line break becomes a header line: an
// address with one is refused, a name or a subject with one is encoded.
#include <QString>
#include <QStringList>

namespace mail {

class PyEmail {
 public:
  PyEmail() = default;
  ~PyEmail();
  PyEmail(const PyEmail&) = delete;
  PyEmail& operator=(const PyEmail&) = delete;

  // Certificate authorities to trust (a PEM file); empty: the system's.
  void ArchivoCA(const QString& archivo) { ca_ = archivo; }
  // Seconds for each connection (greeting, authentication, sending).
  void Espera(int segundos) { espera_ = segundos; }

  // Connects and authenticates (without sending anything); true when the server accepted.
  bool Conectar(const QString& servidor, const QString& usuario, const QString& password, int puerto);
  // Starts a new message (the recipients, bodies and attachments are emptied).
  bool Crear();
  // The sender's and the reply address. An address with a line break in it is refused (false,
  // UltimoError tells why) and the message is not sent while it stays: a line break would add
  // headers of its own to the message.
  bool Remitente(const QString& direccion) { remitente_ = direccion; return DireccionAceptada(direccion); }
  bool ResponderA(const QString& direccion) { responderA_ = direccion; return DireccionAceptada(direccion); }
  // The sender's display name in From (empty: the address alone); encoded when not plain text.
  void NombreRemitente(const QString& nombre) { nombre_ = nombre; }
  // One recipient; false when the address is not one (nothing before or after the "@", a blank
  // or a line break in it).
  bool AgregarDestinatario(const QString& direccion);
  // The subject; encoded when not plain text, so that no line break of it reaches a header.
  void Motivo(const QString& asunto) { motivo_ = asunto; }
  void MensajeTexto(const QString& texto) { texto_ = texto; }
  void MensajeHTML(const QString& html) { html_ = html; }
  // One file; false when it cannot be read.
  bool Adjuntar(const QString& archivo);
  // Sends the message; true when the server took it for at least one recipient.
  bool Enviar();

  // After Enviar: the recipients the server refused (the others got the message) and the
  // server's answer to each, in the same order.
  QStringList Rechazados() const { return rechazados_; }
  QStringList RespuestasRechazo() const { return respuestasRechazo_; }
  // The reason of the last failure (no password in it): where the server refused something, what
  // it refused and its answer ("El servidor de correo rechazo la direccion a@b: 550 …", one line
  // each); otherwise a sentence of the program on what went wrong (no connection, no answer in
  // time, a certificate not trusted, the connection cut), the library's own text after it.
  QString UltimoError() const { return error_; }
  // The library's result of the last failed connection or sending (a CURLcode; 0: none).
  int CodigoError() const { return codigo_; }
  // The last Conectar failed on the account's parameters: the server refused the login, or it
  // offers no encrypted connection on that port for the password (or no server was named).
  bool FalloDeAutenticacion() const;
  QStringList Destinatarios() const { return destinatarios_; }

 private:
  QString Url() const;
  bool DireccionAceptada(const QString& direccion);
  void* Prepara() const;  // CURL* with the connection options

  QString servidor_, usuario_, password_, ca_;
  int puerto_ = 0;
  int espera_ = 30;
  int codigo_ = 0;
  bool conectado_ = false;
  QString remitente_, responderA_, nombre_, motivo_, texto_, html_, error_;
  QStringList destinatarios_, adjuntos_, rechazados_, respuestasRechazo_;
};

// The address part of a recipient text ("Nombre <a@b>" gives a@b), trimmed.
QString DireccionDe(const QString& texto);

}  // namespace mail
