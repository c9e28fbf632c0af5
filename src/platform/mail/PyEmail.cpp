#include "platform/mail/PyEmail.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <memory>

#include "platform/net/FallosRed.h"

namespace mail {

namespace {

// The server's answers, read from the conversation as it goes: the command each answer replies
// to and each refusal (an answer of 400 or more), with the address of a refused "RCPT TO". Nothing
// else of the conversation is kept.
struct Conversacion {
  QByteArray ultimoComando;  // the verb of the last command sent
  QString ultimoDestinatario, remitente;
  QByteArray respuesta;  // the lines of the answer being read
  QStringList rechazados;
  // The refusals, in order: what was refused and the server's own words.
  struct Rechazo {
    QByteArray comando;
    QString direccion, respuesta;
  };
  QList<Rechazo> rechazos;
};

QString Entre(const QByteArray& linea, char a, char b) {
  const qsizetype i = linea.indexOf(a), j = linea.indexOf(b, i + 1);
  return i >= 0 && j > i ? QString::fromUtf8(linea.mid(i + 1, j - i - 1)) : QString();
}

int Escucha(CURL*, curl_infotype tipo, char* datos, size_t n, void* usuario) {
  auto* c = static_cast<Conversacion*>(usuario);
  const QByteArray linea = QByteArray(datos, static_cast<qsizetype>(n)).trimmed();
  if (tipo == CURLINFO_HEADER_OUT) {
    // The lines of an authentication exchange (the user and the password, encoded) are no
    // command: they are not looked at, the exchange stays the AUTH command's.
    static const QList<QByteArray> kVerbos = {"EHLO", "HELO", "STARTTLS", "AUTH", "MAIL", "RCPT",
                                              "DATA", "QUIT", "RSET", "NOOP", "VRFY"};
    qsizetype fin = 0;
    while (fin < linea.size() && linea.at(fin) != ' ' && linea.at(fin) != ':') ++fin;
    const QByteArray verbo = linea.left(fin).toUpper();
    if (!kVerbos.contains(verbo)) return 0;
    c->ultimoComando = verbo;
    if (c->ultimoComando == "RCPT") c->ultimoDestinatario = Entre(linea, '<', '>');
    if (c->ultimoComando == "MAIL") c->remitente = Entre(linea, '<', '>');
    c->respuesta.clear();
  } else if (tipo == CURLINFO_HEADER_IN && linea.size() >= 3) {
    // A reply of several lines ("550-…") ends at the line whose code is followed by a blank.
    if (!c->respuesta.isEmpty()) c->respuesta += ' ';
    c->respuesta += linea.size() > 4 && linea.at(3) == '-' ? linea.mid(4) : linea;
    if (linea.size() > 3 && linea.at(3) == '-') return 0;
    const QByteArray respuesta = c->respuesta;
    c->respuesta.clear();
    if (respuesta.at(0) < '4' || respuesta.at(0) > '5') return 0;
    QString direccion;
    if (c->ultimoComando == "RCPT") {
      direccion = c->ultimoDestinatario;
      c->rechazados << direccion;
    } else if (c->ultimoComando == "MAIL") {
      direccion = c->remitente;
    }
    c->rechazos.push_back({c->ultimoComando, direccion, QString::fromUtf8(respuesta)});
  }
  return 0;
}

// What the operator reads of a failed transfer: the server's refusals when it gave any (what it
// refused, its words), otherwise the program's sentence for the library's result and the
// library's own text after it.
QString TextoFallo(CURLcode codigo, const char* detalle, const Conversacion& c) {
  QStringList lineas;
  for (const Conversacion::Rechazo& r : c.rechazos) {
    if (r.comando == "RCPT")
      lineas << QStringLiteral("El servidor de correo rechazo la direccion %1: %2").arg(r.direccion, r.respuesta);
    else if (r.comando == "MAIL")
      lineas << QStringLiteral("El servidor de correo rechazo el remitente %1: %2").arg(r.direccion, r.respuesta);
    else if (r.comando == "DATA")
      lineas << QStringLiteral("El servidor de correo rechazo el mensaje: %1").arg(r.respuesta);
    else if (r.comando == "AUTH")
      lineas << QStringLiteral("El servidor de correo rechazo el usuario o la clave: %1").arg(r.respuesta);
    else if (r.comando != "QUIT")
      lineas << QStringLiteral("El servidor de correo rechazo el envio: %1").arg(r.respuesta);
  }
  if (!lineas.isEmpty()) return lineas.join(QStringLiteral("\r\n"));
  return net::TextoFalloRed(codigo, detalle && detalle[0] ? QString::fromUtf8(detalle) : QString());
}

bool TextoPlano(const QString& texto) {
  for (QChar ch : texto)
    if (ch.unicode() < 32 || ch.unicode() >= 127) return false;
  return true;
}

const QRegularExpression& Saltos() {
  static const QRegularExpression r(QStringLiteral("[\\r\\n]+"));
  return r;
}

// Header lines are kept within 76 characters where the value allows it; an encoded word is at
// most 75 (RFC 2047). A word "=?UTF-8?B?...?=" holds whole characters, as many as fit.
constexpr qsizetype kLinea = 76;
constexpr qsizetype kPalabra = 75;

QList<QByteArray> PalabrasCodificadas(const QString& texto, qsizetype primera) {
  static const QByteArray inicio = "=?UTF-8?B?", fin = "?=";
  QList<QByteArray> r;
  QByteArray actual;
  auto cabe = [&](const QByteArray& bytes) {
    const qsizetype largo = inicio.size() + (bytes.size() + 2) / 3 * 4 + fin.size();
    return largo <= (r.isEmpty() ? primera : kPalabra);
  };
  auto cierra = [&] {
    r << inicio + actual.toBase64() + fin;
    actual.clear();
  };
  for (qsizetype i = 0; i < texto.size();) {
    // One character (a surrogate pair together).
    const qsizetype n = texto.at(i).isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
    const QByteArray car = texto.mid(i, n).toUtf8();
    if (!actual.isEmpty() && !cabe(actual + car)) cierra();
    actual += car;
    i += n;
  }
  if (!actual.isEmpty() || r.isEmpty()) cierra();
  return r;
}

// The value after its header's name as encoded words, the first fitting the line it starts.
QByteArray Plegado(const QByteArray& prefijo, const QString& valor) {
  return prefijo + PalabrasCodificadas(valor, qMin(kPalabra, kLinea - prefijo.size())).join("\r\n ");
}

// An unstructured header (the subject): plain text as it is, anything else as encoded words
// folded one to a line.
QByteArray EncabezadoTexto(const QByteArray& nombre, const QString& valor) {
  const QByteArray prefijo = nombre + ": ";
  if (TextoPlano(valor)) return prefijo + valor.toLatin1();
  return Plegado(prefijo, valor);
}

// From: the display name before the address, as a quoted string when plain, otherwise as
// encoded words; the address alone when there is no name. A name is one line: its line breaks
// are blanks (readers refuse a name that decodes to several lines).
QByteArray EncabezadoRemitente(const QString& nombre, const QString& direccion) {
  const QByteArray prefijo = "From: ", dir = "<" + direccion.toUtf8() + ">";
  const QString n = QString(nombre).replace(Saltos(), QStringLiteral(" ")).trimmed();
  if (n.isEmpty()) return prefijo + direccion.toUtf8();
  if (TextoPlano(n)) {
    QByteArray q = n.toLatin1();
    q.replace("\\", "\\\\").replace("\"", "\\\"");
    return prefijo + "\"" + q + "\" " + dir;
  }
  return Plegado(prefijo, n) + " " + dir;
}

// <unique@domain>, the domain the sender's.
QByteArray IdentificadorMensaje(const QString& direccion) {
  QString dominio = direccion.section(QLatin1Char('@'), 1).trimmed();
  if (dominio.isEmpty()) dominio = QStringLiteral("localhost");
  return "<" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "." +
         QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + "@" + dominio.toUtf8() + ">";
}

QByteArray TipoDe(const QString& archivo) {
  const QString ext = QFileInfo(archivo).suffix().toLower();
  if (ext == QLatin1String("pdf")) return "application/pdf";
  if (ext == QLatin1String("htm") || ext == QLatin1String("html")) return "text/html";
  if (ext == QLatin1String("txt")) return "text/plain";
  if (ext == QLatin1String("xls")) return "application/vnd.ms-excel";
  if (ext == QLatin1String("rtf")) return "application/rtf";
  if (ext == QLatin1String("png")) return "image/png";
  if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return "image/jpeg";
  return "application/octet-stream";
}

struct Lista {
  curl_slist* l = nullptr;
  ~Lista() { curl_slist_free_all(l); }
  void Agrega(const QByteArray& t) { l = curl_slist_append(l, t.constData()); }
};

}  // namespace

QString DireccionDe(const QString& texto) {
  const QString t = texto.trimmed();
  const qsizetype a = t.indexOf(QLatin1Char('<')), b = t.lastIndexOf(QLatin1Char('>'));
  if (a >= 0 && b > a) return t.mid(a + 1, b - a - 1).trimmed();
  return t;
}

PyEmail::~PyEmail() {
  // The password does not outlive the object in its memory.
  password_.fill(QLatin1Char(' '));
}

QString PyEmail::Url() const {
  const bool implicito = puerto_ == 465;
  return QStringLiteral("%1://%2:%3").arg(implicito ? QStringLiteral("smtps") : QStringLiteral("smtp"), servidor_.trimmed()).arg(puerto_ > 0 ? puerto_ : 25);
}

void* PyEmail::Prepara() const {
  CURL* c = curl_easy_init();
  if (!c) return nullptr;
  curl_easy_setopt(c, CURLOPT_URL, Url().toUtf8().constData());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(espera_));
  curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(espera_ * 4));
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!ca_.trimmed().isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca_.toLocal8Bit().constData());
  if (!password_.isEmpty()) {
    // A password travels only over an encrypted connection.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_USERNAME, usuario_.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, password_.toUtf8().constData());
  } else {
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
  }
  return c;
}

bool PyEmail::Conectar(const QString& servidor, const QString& usuario, const QString& password, int puerto) {
  servidor_ = servidor;
  usuario_ = usuario;
  password_ = password;
  puerto_ = puerto;
  conectado_ = false;
  error_.clear();
  codigo_ = 0;
  if (servidor_.trimmed().isEmpty()) {
    error_ = QStringLiteral("No se indico el servidor de correo");
    return false;
  }
  std::unique_ptr<CURL, void (*)(CURL*)> c(static_cast<CURL*>(Prepara()), curl_easy_cleanup);
  if (!c) return false;
  curl_easy_setopt(c.get(), CURLOPT_CONNECT_ONLY, 1L);
  char detalle[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, detalle);
  Conversacion conv;
  curl_easy_setopt(c.get(), CURLOPT_DEBUGFUNCTION, &Escucha);
  curl_easy_setopt(c.get(), CURLOPT_DEBUGDATA, &conv);
  curl_easy_setopt(c.get(), CURLOPT_VERBOSE, 1L);
  const CURLcode r = curl_easy_perform(c.get());
  if (r != CURLE_OK) {
    codigo_ = static_cast<int>(r);
    error_ = TextoFallo(r, detalle, conv);
    return false;
  }
  conectado_ = true;
  return true;
}

bool PyEmail::FalloDeAutenticacion() const {
  return !conectado_ && (codigo_ == 0 || codigo_ == CURLE_LOGIN_DENIED || codigo_ == CURLE_USE_SSL_FAILED);
}

bool PyEmail::Crear() {
  remitente_.clear();
  responderA_.clear();
  nombre_.clear();
  motivo_.clear();
  texto_.clear();
  html_.clear();
  destinatarios_.clear();
  adjuntos_.clear();
  rechazados_.clear();
  return conectado_;
}

bool PyEmail::DireccionAceptada(const QString& direccion) {
  if (!direccion.contains(Saltos())) return true;
  error_ = QStringLiteral("La direccion de correo \"%1\" contiene un salto de linea; corrijala y vuelva a intentarlo")
               .arg(direccion.section(Saltos(), 0, 0).trimmed());
  return false;
}

bool PyEmail::AgregarDestinatario(const QString& direccion) {
  if (!DireccionAceptada(direccion)) return false;
  const QString d = DireccionDe(direccion);
  static const QRegularExpression forma(QStringLiteral("^[^@\\s<>;,]+@[^@\\s<>;,]+$"));
  if (!forma.match(d).hasMatch()) return false;
  destinatarios_ << d;
  return true;
}

bool PyEmail::Adjuntar(const QString& archivo) {
  const QFileInfo f(archivo.trimmed());
  if (!f.isFile() || !f.isReadable()) return false;
  adjuntos_ << f.absoluteFilePath();
  return true;
}

bool PyEmail::Enviar() {
  rechazados_.clear();
  respuestasRechazo_.clear();
  error_.clear();
  codigo_ = 0;
  if (!conectado_ || destinatarios_.isEmpty()) {
    error_ = QStringLiteral("El correo no tiene destinatarios");
    return false;
  }
  // No address with a line break reaches the server, neither in a command nor in a header.
  if (!DireccionAceptada(remitente_) || !DireccionAceptada(responderA_)) return false;
  std::unique_ptr<CURL, void (*)(CURL*)> c(static_cast<CURL*>(Prepara()), curl_easy_cleanup);
  if (!c) return false;
  const QString de = DireccionDe(remitente_);
  curl_easy_setopt(c.get(), CURLOPT_MAIL_FROM, ("<" + de.toUtf8() + ">").constData());
  Lista rcpt;
  for (const QString& d : destinatarios_) rcpt.Agrega("<" + d.toUtf8() + ">");
  curl_easy_setopt(c.get(), CURLOPT_MAIL_RCPT, rcpt.l);
  // The message goes to the recipients the server takes; the refused ones are reported.
  curl_easy_setopt(c.get(), CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);

  Lista cab;
  cab.Agrega(EncabezadoRemitente(nombre_, de));
  if (!responderA_.trimmed().isEmpty()) cab.Agrega("Reply-To: " + DireccionDe(responderA_).toUtf8());
  cab.Agrega("To: " + destinatarios_.join(QStringLiteral(", ")).toUtf8());
  cab.Agrega(EncabezadoTexto("Subject", motivo_));
  // The zone as a number (+hhmm): an abbreviation such as "-03" is not one that readers know.
  cab.Agrega("Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
  cab.Agrega("Message-ID: " + IdentificadorMensaje(de));
  cab.Agrega("MIME-Version: 1.0");
  curl_easy_setopt(c.get(), CURLOPT_HTTPHEADER, cab.l);

  curl_mime* mime = curl_mime_init(c.get());
  curl_mime* alt = curl_mime_init(c.get());
  const QByteArray texto = texto_.toUtf8(), html = html_.toUtf8();
  curl_mimepart* p = curl_mime_addpart(alt);
  curl_mime_data(p, texto.constData(), static_cast<size_t>(texto.size()));
  curl_mime_type(p, "text/plain; charset=UTF-8");
  curl_mime_encoder(p, "quoted-printable");
  if (!html_.isEmpty()) {
    p = curl_mime_addpart(alt);
    curl_mime_data(p, html.constData(), static_cast<size_t>(html.size()));
    curl_mime_type(p, "text/html; charset=UTF-8");
    curl_mime_encoder(p, "quoted-printable");
  }
  p = curl_mime_addpart(mime);
  curl_mime_subparts(p, alt);
  curl_mime_type(p, "multipart/alternative");
  for (const QString& a : adjuntos_) {
    p = curl_mime_addpart(mime);
    curl_mime_filedata(p, a.toLocal8Bit().constData());
    curl_mime_type(p, TipoDe(a).constData());
    curl_mime_encoder(p, "base64");
  }
  curl_easy_setopt(c.get(), CURLOPT_MIMEPOST, mime);

  Conversacion conv;
  curl_easy_setopt(c.get(), CURLOPT_DEBUGFUNCTION, &Escucha);
  curl_easy_setopt(c.get(), CURLOPT_DEBUGDATA, &conv);
  curl_easy_setopt(c.get(), CURLOPT_VERBOSE, 1L);
  char detalle[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, detalle);
  const CURLcode r = curl_easy_perform(c.get());
  curl_mime_free(mime);
  rechazados_ = conv.rechazados;
  for (const Conversacion::Rechazo& x : conv.rechazos)
    if (x.comando == "RCPT") respuestasRechazo_ << x.respuesta;
  if (r != CURLE_OK) {
    codigo_ = static_cast<int>(r);
    error_ = TextoFallo(r, detalle, conv);
    return false;
  }
  return true;
}

}  // namespace mail
