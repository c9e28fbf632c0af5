#include "platform/net/Http.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <QStringList>
#include <mutex>

namespace net {

namespace {

void IniciaCurl() {
  static std::once_flag una;
  std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t Recibe(char* datos, size_t tamano, size_t cuantos, void* destino) {
  static_cast<QByteArray*>(destino)->append(datos, static_cast<qsizetype>(tamano * cuantos));
  return tamano * cuantos;
}

// Adds the authorities of one more file to those curl loaded (the system's).
CURLcode AgregaAutoridades(CURL*, void* contexto, void* archivo) {
  X509_STORE* almacen = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(contexto));
  const QByteArray* ruta = static_cast<const QByteArray*>(archivo);
  if (!almacen || X509_STORE_load_file(almacen, ruta->constData()) != 1) return CURLE_SSL_CACERT_BADFILE;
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
  if (!ca.isEmpty()) {
    curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, &AgregaAutoridades);
    curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &ca);
  }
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
  } else {
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  }
  const CURLcode res = curl_easy_perform(c);
  if (res == CURLE_OK) {
    r.respondio = true;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.estado);
  } else {
    r.tiempoAgotado = res == CURLE_OPERATION_TIMEDOUT;
    r.error = QString::fromUtf8(detalle[0] ? detalle : curl_easy_strerror(res));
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
