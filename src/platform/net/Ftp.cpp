#include "platform/net/Ftp.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>

#include "platform/net/FallosRed.h"
#include "platform/ui/Hooks.h"
#include "platform/vb/Error.h"

namespace net {

namespace {

constexpr qint64 kBloque = 255;
const QDate kOrigenFechas(1899, 12, 30);

double DiasDe(const QDateTime& local) {
  const QDate d = local.date();
  return static_cast<double>(kOrigenFechas.daysTo(d)) + local.time().msecsSinceStartOfDay() / 86400000.0;
}

size_t Descarta(char*, size_t t, size_t n, void*) { return t * n; }

}  // namespace

// ---- cDirList -------------------------------------------------------------------------------

bool cDirList::Add(quint32 a, double c, double u, double w, qint32 tam, const QString& nombre) {
  if (Item(nombre)) return false;
  cDirItem i;
  i.ReadOnly = a & 0x1;
  i.Hidden = a & 0x2;
  i.System = a & 0x4;
  i.Directory = a & 0x10;
  i.Archive = a & 0x20;
  i.Normal = a & 0x80;
  i.Temporary = a & 0x100;
  i.Compressed = a & 0x800;
  i.Offline = a & 0x1000;
  i.CreationTime = c;
  i.LastAccessTime = u;
  i.LastWriteTime = w;
  i.FileSize = tam;
  i.Filename = nombre;
  items_.append(i);
  return true;
}

const cDirItem* cDirList::Item(int indice) const {
  return indice >= 1 && indice <= items_.size() ? &items_[indice - 1] : nullptr;
}

const cDirItem* cDirList::Item(const QString& clave) const {
  for (const cDirItem& i : items_)
    if (i.Filename.compare(clave, Qt::CaseInsensitive) == 0) return &i;
  return nullptr;
}

// ---- modFTP ---------------------------------------------------------------------------------

double modFTP::FechaDeFileTime(quint64 ticks) {
  const QDateTime utc = QDateTime(QDate(1601, 1, 1), QTime(0, 0), QTimeZone::utc()).addMSecs(static_cast<qint64>(ticks / 10000));
  const qint64 desfase = utc.toLocalTime().offsetFromUtc();
  const double locales = static_cast<double>(ticks) + static_cast<double>(desfase) * 1e7;
  return locales / 10000.0 / 86400000.0 - 109205.0;
}

QList<cDirItem> modFTP::LeeListado(const QByteArray& respuesta) {
  static const QRegularExpression unix(QStringLiteral(
      R"(^([\-dlcbps])([rwxsStT\-]{9})\S*\s+\d+\s+\S+\s+\S+\s+(\d+)\s+(\w{3})\s+(\d{1,2})\s+(\d{1,2}:\d{2}|\d{4})\s(.+)$)"));
  static const QRegularExpression dos(QStringLiteral(
      R"(^(\d{2})-(\d{2})-(\d{2,4})\s+(\d{1,2}):(\d{2})\s*([AaPp][Mm])?\s+(<DIR>|\d+)\s+(.+)$)"));
  const QLocale c(QLocale::C);
  QList<cDirItem> r;
  cDirList lista;
  for (const QByteArray& crudo : respuesta.split('\n')) {
    const QString linea = QString::fromUtf8(crudo).remove(QLatin1Char('\r'));
    quint32 atrib = 0;
    qint64 tam = 0;
    QDateTime t;
    QString nombre;
    if (const auto m = unix.match(linea); m.hasMatch()) {
      const bool dir = m.captured(1) == QLatin1String("d");
      atrib = dir ? 0x10 : 0x80;
      if (m.captured(2).at(1) != QLatin1Char('w')) atrib |= 0x1;
      tam = m.captured(3).toLongLong();
      int nMes = 0;
      for (int i = 1; i <= 12; ++i)
        if (c.monthName(i, QLocale::ShortFormat).compare(m.captured(4), Qt::CaseInsensitive) == 0) nMes = i;
      const QString hy = m.captured(6);
      const QDate hoy = QDate::currentDate();
      if (hy.contains(QLatin1Char(':'))) {
        QDate d(hoy.year(), nMes, m.captured(5).toInt());
        if (d > hoy.addDays(1)) d = d.addYears(-1);
        t = QDateTime(d, QTime::fromString(hy.rightJustified(5, QLatin1Char('0')), QStringLiteral("HH:mm")));
      } else {
        t = QDateTime(QDate(hy.toInt(), nMes, m.captured(5).toInt()), QTime(0, 0));
      }
      nombre = m.captured(7);
      if (m.captured(1) == QLatin1String("l")) nombre = nombre.section(QStringLiteral(" -> "), 0, 0);
    } else if (const auto d = dos.match(linea); d.hasMatch()) {
      int anio = d.captured(3).toInt();
      if (anio < 100) anio += anio < 70 ? 2000 : 1900;
      int hora = d.captured(4).toInt();
      const QString ampm = d.captured(6).toUpper();
      if (ampm == QLatin1String("PM") && hora < 12) hora += 12;
      if (ampm == QLatin1String("AM") && hora == 12) hora = 0;
      t = QDateTime(QDate(anio, d.captured(1).toInt(), d.captured(2).toInt()), QTime(hora, d.captured(5).toInt()));
      const bool dir = d.captured(7) == QLatin1String("<DIR>");
      atrib = dir ? 0x10 : 0x80;
      tam = dir ? 0 : d.captured(7).toLongLong();
      nombre = d.captured(8);
    } else {
      continue;
    }
    if (nombre == QLatin1String(".") || nombre == QLatin1String("..")) continue;
    const double f = t.isValid() ? DiasDe(t) : 0;
    if (lista.Add(atrib, f, f, f, static_cast<qint32>(tam & 0xffffffff), nombre)) r.append(*lista.Item(lista.Count()));
  }
  return r;
}

AvisoTransferencia::~AvisoTransferencia() = default;

// ---- cFTP -----------------------------------------------------------------------------------

struct cFTP::Sesion {
  CURL* h = nullptr;
  QByteArray ultima;  // the server's last reply line
  char detalle[CURL_ERROR_SIZE] = {0};  // libcurl's own words on the last failure
  // The authorities the server's certificate is verified against (the system's and the extra
  // file's), made at the first TLS handshake of the session and kept for its data connections.
  X509_STORE* almacen = nullptr;
  QByteArray archivoCA;
  bool almacenFallido = false;
  bool tls = false;  // the control connection went inside TLS
  curl_slist* antesDeDatos = nullptr;  // commands sent before each transfer
  Sesion() : h(curl_easy_init()) {}
  ~Sesion() {
    if (h) curl_easy_cleanup(h);
    if (almacen) X509_STORE_free(almacen);
    curl_slist_free_all(antesDeDatos);
  }
  Sesion(const Sesion&) = delete;
  Sesion& operator=(const Sesion&) = delete;
};

namespace {
size_t Respuesta(char* d, size_t t, size_t n, void* u) {
  QByteArray linea(d, static_cast<qsizetype>(t * n));
  linea = linea.trimmed();
  auto* s = static_cast<cFTP::Sesion*>(u);
  if (linea.size() >= 3 && std::isdigit(static_cast<unsigned char>(linea[0]))) s->ultima = linea;
  // 234: the server took AUTH TLS, the control connection is now inside TLS.
  if (linea.startsWith("234")) s->tls = true;
  return t * n;
}

// libcurl before 8.0.0 does not put an active-mode data connection inside TLS (it speaks plain
// on it whatever PROT P asked): with those the data connections of active mode are asked plain
// (PROT C), while the login stays inside TLS.
bool DatosActivosEnClaro() {
  static const bool viejo = curl_version_info(CURLVERSION_NOW)->version_num < 0x080000;
  return viejo;
}
// The session's authorities: the bundle libcurl was built to trust, its folder, and the extra
// file (PEM) when one is given; null when the extra file cannot be read as authorities.
X509_STORE* Autoridades(cFTP::Sesion& s) {
  if (s.almacen || s.almacenFallido) return s.almacen;
  X509_STORE* a = X509_STORE_new();
  if (!a) return nullptr;
  X509_STORE_set_flags(a, X509_V_FLAG_TRUSTED_FIRST | X509_V_FLAG_PARTIAL_CHAIN);
  if (CURL* c = curl_easy_init()) {
    char* archivo = nullptr;
    char* carpeta = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_CAINFO, &archivo) == CURLE_OK && archivo) X509_STORE_load_file(a, archivo);
    if (curl_easy_getinfo(c, CURLINFO_CAPATH, &carpeta) == CURLE_OK && carpeta) X509_STORE_load_path(a, carpeta);
    curl_easy_cleanup(c);
  }
  ERR_clear_error();
  if (!s.archivoCA.isEmpty() && X509_STORE_load_file(a, s.archivoCA.constData()) != 1) {
    ERR_clear_error();
    X509_STORE_free(a);
    s.almacenFallido = true;
    return nullptr;
  }
  s.almacen = a;
  return a;
}

CURLcode PoneAutoridades(CURL*, void* contexto, void* sesion) {
  X509_STORE* a = Autoridades(*static_cast<cFTP::Sesion*>(sesion));
  if (!a) return CURLE_SSL_CACERT_BADFILE;
  SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(contexto), a);
  return CURLE_OK;
}

}  // namespace

cFTP::cFTP() : s_(std::make_unique<Sesion>()) {
  if (!s_->h) error_ = QStringLiteral("InternetOpen error code: 2 Message: ") + QString::fromUtf8(curl_easy_strerror(CURLE_FAILED_INIT));
}

cFTP::~cFTP() = default;

QString cFTP::Absoluta(const QString& ruta) const {
  const QString r = ruta.trimmed();
  const QString completa = r.startsWith(QLatin1Char('/')) ? r : cwd_ + QLatin1Char('/') + r;
  QStringList partes;
  for (const QString& p : completa.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    if (p == QLatin1String(".")) continue;
    if (p == QLatin1String("..")) {
      if (!partes.isEmpty()) partes.removeLast();
      continue;
    }
    partes << p;
  }
  return QLatin1Char('/') + partes.join(QLatin1Char('/'));
}

void cFTP::ReportFTPError(int codigo, const QString& operacion) {
  switch (codigo) {
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_QUOTE_ERROR:
    case CURLE_UPLOAD_FAILED:
    case CURLE_LOGIN_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
      if (!s_->ultima.isEmpty()) {
        // The server refused the command: its own reply is the failure text.
        error_ = QString::fromUtf8(s_->ultima);
        if (!OcultarMsg && MensajeServidor) MensajeServidor(error_);
        return;
      }
      break;
    default:
      break;
  }
  // Not a reply of the server: the program's sentence first, then what the technician needs. A
  // handshake that failed on the certificate's verification is told as such, whatever error the
  // TLS library put first.
  int frase = codigo;
  long verificacion = 0;
  if (codigo == CURLE_SSL_CONNECT_ERROR && curl_easy_getinfo(s_->h, CURLINFO_SSL_VERIFYRESULT, &verificacion) == CURLE_OK &&
      verificacion != X509_V_OK)
    frase = CURLE_PEER_FAILED_VERIFICATION;
  const QString mensaje =
      s_->detalle[0] ? QString::fromUtf8(s_->detalle) : QString::fromUtf8(curl_easy_strerror(static_cast<CURLcode>(codigo)));
  error_ = net::TextoFalloRed(frase, operacion + QStringLiteral(" error code: ") + QString::number(codigo) +
                                         QStringLiteral(" Message: ") + mensaje);
}

void cFTP::Pide(const QString& ruta, bool sinCuerpo, Sesion& s) {
  CURL* h = s.h;
  curl_easy_reset(h);
  QString url = QStringLiteral("ftp://") + servidor_ + QLatin1Char(':') + QString::number(puerto_) + QStringLiteral("/%2F");
  const QStringList partes = ruta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QStringList cod;
  for (const QString& p : partes) cod << QString::fromLatin1(QUrl::toPercentEncoding(p));
  url += cod.join(QLatin1Char('/'));
  if (ruta.endsWith(QLatin1Char('/')) && !cod.isEmpty()) url += QLatin1Char('/');
  const QByteArray u = url.toUtf8();
  const QByteArray usuario = usuario_.toUtf8(), clave = clave_.toUtf8();
  curl_easy_setopt(h, CURLOPT_URL, u.constData());
  curl_easy_setopt(h, CURLOPT_USERNAME, usuario.constData());
  curl_easy_setopt(h, CURLOPT_PASSWORD, clave.constData());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(h, CURLOPT_PROXY, "");
  // AUTH TLS before the login whenever the server offers it (or always, when required), the
  // data connections protected too, the server's certificate and name verified.
  curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(exigeTLS ? CURLUSESSL_ALL : CURLUSESSL_TRY));
  curl_easy_setopt(h, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  s.archivoCA = archivoCA.toLocal8Bit();
  curl_easy_setopt(h, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
  curl_easy_setopt(h, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  curl_easy_setopt(h, CURLOPT_SSL_CTX_FUNCTION, &PoneAutoridades);
  curl_easy_setopt(h, CURLOPT_SSL_CTX_DATA, &s);
  s.detalle[0] = 0;
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, s.detalle);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(segundosConexion));
  curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
  curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
  curl_easy_setopt(h, CURLOPT_FTPPORT, pasivo_ ? nullptr : "-");
  curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, ascii_ ? 1L : 0L);
  curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Respuesta);
  curl_easy_setopt(h, CURLOPT_HEADERDATA, &s);
  if (!pasivo_ && s.tls && DatosActivosEnClaro()) {
    if (!s.antesDeDatos) s.antesDeDatos = curl_slist_append(nullptr, "PROT C");
    curl_easy_setopt(h, CURLOPT_PREQUOTE, s.antesDeDatos);
  }
  if (sinCuerpo) curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Descarta);
}

namespace {
int Ejecuta(CURL* h, curl_slist* lista = nullptr) {
  // libcurl tells a TLS failure by the first error of the thread's OpenSSL queue: none left over
  // from other work of this thread may stand in for it.
  ERR_clear_error();
  const CURLcode r = curl_easy_perform(h);
  if (lista) curl_slist_free_all(lista);
  return static_cast<int>(r);
}
}  // namespace

bool cFTP::Ocupado() {
  if (!ocupado_) return false;
  error_ = QStringLiteral("FTP: otra transferencia esta en curso");
  return true;
}

bool cFTP::Comando(const QList<QByteArray>& comandos, const QString& operacion) {
  if (Ocupado()) return false;
  if (!conectado_) {
    ReportFTPError(CURLE_COULDNT_CONNECT, operacion);
    return false;
  }
  curl_slist* lista = nullptr;
  for (const QByteArray& c : comandos) lista = curl_slist_append(lista, c.constData());
  Pide(QStringLiteral("/"), true, *s_);
  curl_easy_setopt(s_->h, CURLOPT_QUOTE, lista);
  const int r = Ejecuta(s_->h, lista);
  if (r != CURLE_OK) {
    ReportFTPError(r, operacion);
    return false;
  }
  return true;
}

void cFTP::CloseConnection() {
  if (ocupado_) return;
  if (conectado_) s_ = std::make_unique<Sesion>();
  conectado_ = false;
}

bool cFTP::OpenConnection(const QString& sServer, const QString& sUser, const QString& sPassword, const QString& sPort) {
  if (Ocupado()) return false;
  bool ok = false;
  const int puerto = sPort.trimmed().toInt(&ok);
  if (!ok || puerto < 0 || puerto > 65535) throw vb::VbError(13, QStringLiteral("Type mismatch"));
  CloseConnection();
  servidor_ = sServer.trimmed();
  usuario_ = sUser;
  clave_ = sPassword;
  puerto_ = puerto;
  cwd_ = QStringLiteral("/");
  s_->ultima.clear();
  Pide(QStringLiteral("/"), true, *s_);
  const int r = Ejecuta(s_->h);
  if (r != CURLE_OK) {
    ReportFTPError(r, QStringLiteral("InternetConnect"));
    s_ = std::make_unique<Sesion>();
    return false;
  }
  conectado_ = true;
  return true;
}

bool cFTP::RenameFTPFile(const QString& sExisting, const QString& sNewName) {
  return Comando({"RNFR " + Absoluta(sExisting).toUtf8(), "RNTO " + Absoluta(sNewName).toUtf8()},
                 QStringLiteral("RenameFTPFile"));
}
bool cFTP::CreateFTPDirectory(const QString& sDirectory) {
  return Comando({"MKD " + Absoluta(sDirectory).toUtf8()}, QStringLiteral("CreateFTPDirectory"));
}
bool cFTP::RemoveFTPDirectory(const QString& sDirectory) {
  return Comando({"RMD " + Absoluta(sDirectory).toUtf8()}, QStringLiteral("RemoveFTPDirectory"));
}
bool cFTP::DeleteFTPFile(const QString& sRemote) {
  return Comando({"DELE " + Absoluta(sRemote).toUtf8()}, QStringLiteral("DeleteFTPFile"));
}

QString cFTP::GetFTPDirectory() {
  if (!conectado_) {
    ReportFTPError(CURLE_COULDNT_CONNECT, QStringLiteral("FtpGetCurrentDirectory"));
    return QString();
  }
  return cwd_;
}

bool cFTP::SetFTPDirectory(const QString& sDir) {
  if (Ocupado()) return false;
  if (!conectado_) {
    ReportFTPError(CURLE_COULDNT_CONNECT, QStringLiteral("FtpSetCurrentDirectory"));
    return false;
  }
  const QString destino = Absoluta(sDir);
  Pide(destino + QLatin1Char('/'), true, *s_);
  const int r = Ejecuta(s_->h);
  if (r != CURLE_OK) {
    ReportFTPError(r, QStringLiteral("FtpSetCurrentDirectory"));
    return false;
  }
  cwd_ = destino;
  return true;
}

void cFTP::FtpCreaArbolDirectorios(const QString& sDir) {
  QStringList partes;
  for (const QString& p : sDir.split(QLatin1Char('/'), Qt::SkipEmptyParts))
    if (!p.trimmed().isEmpty()) partes << p.trimmed();
  const bool existe = SetFTPDirectory(QLatin1Char('/') + partes.join(QLatin1Char('/')));
  QString camino;
  for (const QString& p : partes) {
    camino += QLatin1Char('/') + p;
    if (existe) {
      SetFTPDirectory(camino);
      continue;
    }
    // Failures along the way (a folder already there) do not stop the walk.
    if (!SetFTPDirectory(camino)) {
      CreateFTPDirectory(camino);
      SetFTPDirectory(camino);
    }
  }
}

qint32 cFTP::GetFTPFileSize(const QString& sFile) {
  if (Ocupado()) return -2;
  if (!conectado_) {
    ReportFTPError(CURLE_COULDNT_CONNECT, QStringLiteral("FtpFindFirstFile"));
    return -2;
  }
  Pide(Absoluta(sFile), true, *s_);
  const int r = Ejecuta(s_->h);
  if (r == CURLE_REMOTE_FILE_NOT_FOUND) return -1;
  if (r != CURLE_OK) {
    ReportFTPError(r, QStringLiteral("FtpFindFirstFile"));
    return -2;
  }
  curl_off_t largo = -1;
  curl_easy_getinfo(s_->h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &largo);
  if (largo < 0) return -1;
  return static_cast<qint32>(static_cast<quint32>(largo & 0xffffffff));
}

const cDirList* cFTP::GetDirectoryListing(const QString& sFilter) {
  directorio_.Clear();
  if (Ocupado()) return nullptr;
  if (!conectado_) {
    ReportFTPError(CURLE_COULDNT_CONNECT, QStringLiteral("FtpFindFirstFile"));
    return nullptr;
  }
  QByteArray respuesta;
  Pide(cwd_ + QLatin1Char('/'), false, *s_);
  curl_easy_setopt(s_->h, CURLOPT_WRITEFUNCTION, +[](char* d, size_t t, size_t n, void* u) -> size_t {
    static_cast<QByteArray*>(u)->append(d, static_cast<qsizetype>(t * n));
    return t * n;
  });
  curl_easy_setopt(s_->h, CURLOPT_WRITEDATA, &respuesta);
  const int r = Ejecuta(s_->h);
  if (r != CURLE_OK) {
    ReportFTPError(r, QStringLiteral("FtpFindFirstFile"));
    return nullptr;
  }
  const QString filtro = sFilter.trimmed();
  const bool todos = filtro.isEmpty() || filtro == QLatin1String("*.*") || filtro == QLatin1String("*");
  const QRegularExpression patron(QRegularExpression::wildcardToRegularExpression(filtro),
                                  QRegularExpression::CaseInsensitiveOption);
  for (const cDirItem& i : modFTP::LeeListado(respuesta)) {
    if (!todos && !patron.match(i.Filename).hasMatch()) continue;
    quint32 a = 0;
    a |= i.ReadOnly ? 0x1 : 0;
    a |= i.Directory ? 0x10 : 0;
    a |= i.Normal ? 0x80 : 0;
    directorio_.Add(a, i.CreationTime, i.LastAccessTime, i.LastWriteTime, i.FileSize, i.Filename);
  }
  return directorio_.Count() > 0 ? &directorio_ : nullptr;
}

namespace {
struct Subida {
  QFile* archivo = nullptr;
  qint64 total = 0, enviados = 0;
  bool ultimo = false;
  std::function<void(qint64, qint64)> bloque;
};
struct Bajada {
  QFile* archivo = nullptr;
  qint64 total = 0, recibidos = 0, pendiente = 0;
  bool fallo = false;
  std::function<void(qint64, qint64)> bloque;
};
}  // namespace

bool cFTP::FTPUploadFile(const QString& sLocal, const QString& sRemote) {
  const QString local = sLocal.trimmed(), remoto = sRemote.trimmed();
  if (local.isEmpty() || remoto.isEmpty()) return false;
  if (Ocupado()) return false;
  QFile f(local);
  if (!f.open(QIODevice::ReadOnly)) {
    error_ = QStringLiteral("FTPUploadFile: no se puede leer el archivo ") + local;
    return false;
  }
  if (!conectado_) {
    ReportFTPError(CURLE_COULDNT_CONNECT, QStringLiteral("FtpOpenFile:PutFile"));
    return false;
  }
  Subida s;
  s.archivo = &f;
  s.total = f.size();
  s.bloque = [this](qint64 hechos, qint64 total) {
    if (OcultarMsg && aviso) {
      aviso->Barra(0, static_cast<int>(total), static_cast<int>(hechos));
      aviso->Progreso(MuestraMB(hechos, total));
    }
    if (FileTransferProgress) FileTransferProgress(static_cast<qint32>(hechos), static_cast<qint32>(total));
  };
  if (OcultarMsg && aviso) aviso->Barra(0, static_cast<int>(s.total), 0);
  Pide(Absoluta(remoto), false, *s_);
  curl_easy_setopt(s_->h, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(s_->h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(s.total));
  curl_easy_setopt(s_->h, CURLOPT_READDATA, &s);
  curl_easy_setopt(s_->h, CURLOPT_READFUNCTION, +[](char* d, size_t t, size_t n, void* u) -> size_t {
    auto* su = static_cast<Subida*>(u);
    const qint64 enteros = (su->total / kBloque) * kBloque;
    qint64 cuanto = 0;
    if (su->enviados < enteros) {
      cuanto = kBloque;
    } else if (!su->ultimo) {
      cuanto = su->total - enteros;
      su->ultimo = true;
    } else {
      return 0;
    }
    if (static_cast<qint64>(t * n) < cuanto) return CURL_READFUNC_ABORT;
    if (cuanto > 0 && su->archivo->read(d, cuanto) != cuanto) return CURL_READFUNC_ABORT;
    if (cuanto == kBloque && su->enviados + kBloque <= enteros) ui::DoEvents();
    su->enviados += cuanto;
    su->bloque(su->enviados, su->total);
    return static_cast<size_t>(cuanto);
  });
  ocupado_ = true;
  const int r = Ejecuta(s_->h);
  ocupado_ = false;
  if (r != CURLE_OK) {
    ReportFTPError(r, s.enviados == 0 ? QStringLiteral("FtpOpenFile:PutFile") : QStringLiteral("InternetWriteFile"));
    return false;
  }
  // The last (possibly empty) block: libcurl asks no more once the whole size went.
  if (!s.ultimo) s.bloque(s.enviados, s.total);
  if (OcultarMsg && aviso) aviso->Progreso(MuestraMB(s.enviados, s.total));
  return true;
}

bool cFTP::FTPDownloadFile(const QString& sLocal, const QString& sRemote) {
  const QString local = sLocal.trimmed(), remoto = sRemote.trimmed();
  if (local.isEmpty() || remoto.isEmpty()) return false;
  if (Ocupado()) return false;
  const qint32 total = GetFTPFileSize(remoto);
  if (total <= 0) return false;
  if (OcultarMsg && aviso) aviso->Barra(0, total, 0);
  QFile f(local);
  Bajada b;
  b.archivo = &f;
  b.total = total;
  b.bloque = [this](qint64 hechos, qint64 t) {
    if (OcultarMsg && aviso) aviso->Barra(0, static_cast<int>(t), static_cast<int>(hechos));
    if (FileTransferProgress) FileTransferProgress(static_cast<qint32>(hechos), static_cast<qint32>(t));
  };
  Pide(Absoluta(remoto), false, *s_);
  curl_easy_setopt(s_->h, CURLOPT_WRITEDATA, &b);
  curl_easy_setopt(s_->h, CURLOPT_WRITEFUNCTION, +[](char* d, size_t t, size_t n, void* u) -> size_t {
    auto* ba = static_cast<Bajada*>(u);
    const qint64 largo = static_cast<qint64>(t * n);
    if (!ba->archivo->isOpen() && !ba->archivo->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      ba->fallo = true;
      return 0;
    }
    if (ba->archivo->write(d, largo) != largo) {
      ba->fallo = true;
      return 0;
    }
    // The progress goes block by block, as the bytes of each whole block are in.
    ba->pendiente += largo;
    while (ba->pendiente >= kBloque && ba->recibidos + kBloque <= (ba->total / kBloque) * kBloque) {
      ba->pendiente -= kBloque;
      ba->recibidos += kBloque;
      ui::DoEvents();
      ba->bloque(ba->recibidos, ba->total);
    }
    return t * n;
  });
  ocupado_ = true;
  const int r = Ejecuta(s_->h);
  ocupado_ = false;
  if (f.isOpen()) f.close();
  if (b.fallo) {
    error_ = QStringLiteral("ftpdownloadfile: no se puede escribir el archivo ") + local;
    return false;
  }
  if (r != CURLE_OK) {
    ReportFTPError(r, b.recibidos == 0 ? QStringLiteral("FtpOpenFile:GetFile") : QStringLiteral("InternetReadFile"));
    return false;
  }
  b.recibidos += b.pendiente;
  b.bloque(b.recibidos, b.total);
  return true;
}

bool cFTP::SimpleFTPPutFile(const QString& sLocal, const QString& sRemote) {
  const auto evento = std::exchange(FileTransferProgress, {});
  AvisoTransferencia* a = std::exchange(aviso, nullptr);
  const bool r = FTPUploadFile(sLocal, sRemote);
  FileTransferProgress = evento;
  aviso = a;
  if (!r && error_.startsWith(QLatin1String("FtpOpenFile"))) error_.replace(0, error_.indexOf(QLatin1Char(' ')), QStringLiteral("SimpleFtpPutFile"));
  return r;
}

bool cFTP::SimpleFTPGetFile(const QString& sLocal, const QString& sRemote) {
  const auto evento = std::exchange(FileTransferProgress, {});
  AvisoTransferencia* a = std::exchange(aviso, nullptr);
  const bool r = FTPDownloadFile(sLocal, sRemote);
  FileTransferProgress = evento;
  aviso = a;
  return r;
}

QString cFTP::MuestraMB(qint64 hechos, qint64 total) {
  const QLocale l;
  auto mb = [&](qint64 b) {
    QString t = l.toString(static_cast<double>(b) / 1024.0 / 1024.0, 'f', 2);
    const QString cero = l.zeroDigit() + l.decimalPoint();
    if (t.startsWith(cero)) t.remove(0, l.zeroDigit().size());
    return t;
  };
  return mb(hechos) + QStringLiteral(" de ") + mb(total) + QStringLiteral(" MB");
}

}  // namespace net
