#include "platform/net/Http.h"

#include "platform/net/FallosRed.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <QFile>
#include <QStringList>
#include <map>
#include <mutex>
#include <vector>

namespace net {

namespace {

void IniciaCurl() {
  static std::once_flag una;
  std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The trusted authorities and the TLS sessions of the transfers, kept for the process: reading
// the system's bundle of authorities costs more than a whole call to a nearby service, and a
// resumed session spares the next call to the same server its full handshake. One entry per
// extra authorities file (read again when its bytes change), so a session verified with one
// file's authorities never serves a transfer that trusts another's.
class Confianza {
 public:
  static Confianza& La() {
    static Confianza c;
    return c;
  }

  struct Entrada {
    X509_STORE* almacen = nullptr;  // the system's authorities and the file's
    CURLSH* sesiones = nullptr;     // the TLS sessions shared by the transfers of this entry
    std::mutex cerrojos[CURL_LOCK_DATA_LAST];  // libcurl's locks of `sesiones`, one per kind of data
  };

  // The entry of an extra file ("": none); null when the file cannot be read as authorities.
  Entrada* Para(const QByteArray& archivo) {
    std::lock_guard<std::mutex> g(m_);
    // The file's bytes tell whether it is the one read before (a small file: the authority of
    // one service).
    QByteArray contenido;
    if (!archivo.isEmpty()) {
      QFile f(QString::fromLocal8Bit(archivo));
      if (!f.open(QIODevice::ReadOnly)) return nullptr;
      contenido = f.readAll();
    }
    auto it = entradas_.find(archivo);
    if (it != entradas_.end() && it->second.contenido == contenido) return it->second.entrada.get();
    auto e = std::make_unique<Entrada>();
    e->almacen = X509_STORE_new();
    if (!e->almacen) return nullptr;
    // As libcurl verifies: the trusted issuers first, a trusted intermediate ends a chain.
    X509_STORE_set_flags(e->almacen, X509_V_FLAG_TRUSTED_FIRST | X509_V_FLAG_PARTIAL_CHAIN);
    // The system's bundle, read once, shared by every entry.
    if (sistema_) {
      STACK_OF(X509_OBJECT)* objetos = X509_STORE_get0_objects(sistema_);
      for (int i = 0; i < sk_X509_OBJECT_num(objetos); ++i)
        if (X509* x = X509_OBJECT_get0_X509(sk_X509_OBJECT_value(objetos, i))) X509_STORE_add_cert(e->almacen, x);
    }
    if (!sistemaCarpeta_.isEmpty()) X509_STORE_load_path(e->almacen, sistemaCarpeta_.constData());
    ERR_clear_error();
    if (!archivo.isEmpty() && X509_STORE_load_file(e->almacen, archivo.constData()) != 1) {
      ERR_clear_error();
      X509_STORE_free(e->almacen);
      return nullptr;
    }
    e->sesiones = curl_share_init();
    if (e->sesiones) {
      curl_share_setopt(e->sesiones, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
      curl_share_setopt(e->sesiones, CURLSHOPT_LOCKFUNC, &Cierra);
      curl_share_setopt(e->sesiones, CURLSHOPT_UNLOCKFUNC, &Abre);
      curl_share_setopt(e->sesiones, CURLSHOPT_USERDATA, e.get());
    }
    Entrada* r = e.get();
    // An entry replaced stays alive: a transfer of another thread may still be using it.
    if (it != entradas_.end()) viejas_.push_back(std::move(it->second.entrada));
    entradas_[archivo] = {contenido, std::move(e)};
    return r;
  }

 private:
  Confianza() {
    IniciaCurl();
    // The authorities libcurl was built to trust.
    if (CURL* c = curl_easy_init()) {
      char* archivo = nullptr;
      char* carpeta = nullptr;
      if (curl_easy_getinfo(c, CURLINFO_CAINFO, &archivo) == CURLE_OK && archivo) {
        sistema_ = X509_STORE_new();
        if (sistema_) X509_STORE_load_file(sistema_, archivo);
        ERR_clear_error();
      }
      if (curl_easy_getinfo(c, CURLINFO_CAPATH, &carpeta) == CURLE_OK && carpeta) sistemaCarpeta_ = carpeta;
      curl_easy_cleanup(c);
    }
  }
  static void Cierra(CURL*, curl_lock_data d, curl_lock_access, void* e) { static_cast<Entrada*>(e)->cerrojos[d].lock(); }
  static void Abre(CURL*, curl_lock_data d, void* e) { static_cast<Entrada*>(e)->cerrojos[d].unlock(); }

  struct Guardada {
    QByteArray contenido;
    std::unique_ptr<Entrada> entrada;
  };
  std::mutex m_;
  std::map<QByteArray, Guardada> entradas_;
  std::vector<std::unique_ptr<Entrada>> viejas_;
  X509_STORE* sistema_ = nullptr;  // the bundle libcurl was built to trust
  QByteArray sistemaCarpeta_;
};

size_t Recibe(char* datos, size_t tamano, size_t cuantos, void* destino) {
  static_cast<QByteArray*>(destino)->append(datos, static_cast<qsizetype>(tamano * cuantos));
  return tamano * cuantos;
}

// Gives the connection the kept authorities of its entry (the system's and the extra file's).
CURLcode PoneAutoridades(CURL*, void* contexto, void* entrada) {
  SSL_CTX_set1_cert_store(static_cast<SSL_CTX*>(contexto), static_cast<Confianza::Entrada*>(entrada)->almacen);
  return CURLE_OK;
}

int Progreso(void* cancelar, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(cancelar)->load() ? 1 : 0;
}

struct Lista {
  curl_slist* l = nullptr;
  ~Lista() { curl_slist_free_all(l); }
};

}  // namespace

RespuestaHttp Transfiere(const QString& url, const QByteArray& metodo, const QByteArray& cuerpo,
                         const QList<QByteArray>& cabeceras, const OpcionesHttp& opciones) {
  RespuestaHttp r;
  if (url.trimmed().isEmpty()) {
    r.error = QStringLiteral("No se informo la direccion del servicio.");
    return r;
  }
  IniciaCurl();
  CURL* c = curl_easy_init();
  if (!c) {
    r.error = QStringLiteral("No se pudo iniciar la transferencia.");
    return r;
  }
  const QByteArray direccion = url.trimmed().toUtf8();
  const QByteArray ca = opciones.archivoCA.toLocal8Bit();
  Lista lista;
  for (const QByteArray& h : cabeceras) lista.l = curl_slist_append(lista.l, h.constData());
  char detalle[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(c, CURLOPT_URL, direccion.constData());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  Confianza::Entrada* confianza = Confianza::La().Para(ca);
  if (!confianza) {
    curl_easy_cleanup(c);
    r.error = TextoFalloRed(CURLE_SSL_CACERT_BADFILE, QStringLiteral("error setting certificate file: ") + opciones.archivoCA);
    return r;
  }
  // libcurl reads no authorities of its own: the connection gets the kept ones.
  curl_easy_setopt(c, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
  curl_easy_setopt(c, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, &PoneAutoridades);
  curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, confianza);
  if (confianza->sesiones) curl_easy_setopt(c, CURLOPT_SHARE, confianza->sesiones);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(qMax(1, opciones.segundosConexion)) * 1000L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(qMax(1, opciones.segundosLlamada)) * 1000L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detalle);
  if (opciones.cancelar) {
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progreso);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, opciones.cancelar);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  }
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Recibe);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.cuerpo);
  if (lista.l) curl_easy_setopt(c, CURLOPT_HTTPHEADER, lista.l);
  if (metodo.compare("POST", Qt::CaseInsensitive) == 0) {
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, cuerpo.constData());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(cuerpo.size()));
  } else if (metodo.compare("HEAD", Qt::CaseInsensitive) == 0) {
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  }
  const CURLcode res = curl_easy_perform(c);
  if (res == CURLE_OK) {
    r.respondio = true;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.estado);
  } else {
    r.tiempoAgotado = res == CURLE_OPERATION_TIMEDOUT;
    r.sinConexion = res == CURLE_COULDNT_CONNECT;
    // The program's sentence first, the library's text after it for the technician.
    r.error = TextoFalloRed(static_cast<int>(res), detalle[0] ? QString::fromUtf8(detalle) : QString());
    r.cuerpo.clear();
  }
  curl_easy_cleanup(c);
  return r;
}

RespuestaHttp PostSoap(const QString& url, const QString& accionSoap, const QByteArray& sobre,
                       const OpcionesHttp& opciones) {
  return Transfiere(url, "POST", sobre,
                    {QByteArrayLiteral("Content-Type: text/xml; charset=utf-8"),
                     QByteArrayLiteral("SOAPAction: \"") + accionSoap.toUtf8() + '"'},
                    opciones);
}

Inet::~Inet() { Espera(); }

void Inet::Espera() {
  if (hilo_.joinable()) hilo_.join();
}

bool Inet::Execute(const QString& url, const QString& operacion, const QByteArray& datos, const QString& cabeceras) {
  if (StillExecuting() || url.trimmed().isEmpty()) return false;
  Espera();
  QList<QByteArray> lineas;
  for (const QString& l : cabeceras.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) lineas << l.toUtf8();
  auto t = std::make_shared<Transferencia>();
  t->enCurso = true;
  actual_ = t;
  leidos_ = 0;
  const QByteArray metodo = operacion.trimmed().isEmpty() ? QByteArrayLiteral("GET") : operacion.trimmed().toUtf8();
  OpcionesHttp o = opciones;
  o.cancelar = &t->cancelada;
  hilo_ = std::thread([t, url, metodo, datos, lineas, o] {
    t->respuesta = Transfiere(url, metodo, datos, lineas, o);
    t->enCurso = false;
  });
  return true;
}

bool Inet::StillExecuting() const { return actual_ && actual_->enCurso; }

void Inet::Cancela() {
  if (actual_) actual_->cancelada = true;
}

RespuestaHttp Inet::Respuesta() {
  Espera();
  return actual_ ? actual_->respuesta : RespuestaHttp();
}

QByteArray Inet::GetChunk(int tamano) {
  if (!actual_ || StillExecuting() || tamano <= 0) return QByteArray();
  Espera();
  const QByteArray& cuerpo = actual_->respuesta.cuerpo;
  const QByteArray parte = cuerpo.mid(leidos_, tamano);
  leidos_ += static_cast<int>(parte.size());
  return parte;
}

}  // namespace net
