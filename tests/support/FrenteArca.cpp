#include "support/FrenteArca.h"

#include <curl/curl.h>

#include "support/ServidorArca.h"

namespace qxtest {

namespace {

size_t Recibe(char* datos, size_t tam, size_t n, void* destino) {
  static_cast<QByteArray*>(destino)->append(datos, static_cast<qsizetype>(tam * n));
  return tam * n;
}

// A call to the target never waits longer than this: a target that holds its answer is answered
// 504 by then.
constexpr long kLimiteDestinoMs = 10 * 1000;

const QByteArray k502 =
    "<html>\r\n<head><title>502 Bad Gateway</title></head>\r\n<body>\r\n<center><h1>502 Bad Gateway</h1></center>\r\n"
    "</body>\r\n</html>\r\n";

}  // namespace

FrenteArca::FrenteArca(const AutoridadPrueba& ca, QString destino) : destino_(std::move(destino)), archivoCA_(ca.ArchivoCA()) {
  static const CURLcode iniciado = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)iniciado;
  if (destino_.endsWith(QLatin1Char('/'))) destino_.chop(1);
  http_ = std::make_unique<ServidorHttp>([this](const PeticionHttp& p) { return Atiende(p); }, &ca);
}

FrenteArca::~FrenteArca() { http_.reset(); }

void FrenteArca::Pierde(const QString& operacion, Perdida p, int veces, int demoraMs) {
  std::lock_guard<std::mutex> g(m_);
  reglas_[operacion] = Regla{p, veces, demoraMs};
}

QString FrenteArca::Url(const QString& ruta) const { return http_->Url(ruta); }

int FrenteArca::Reenviados(const QString& operacion) const {
  std::lock_guard<std::mutex> g(m_);
  const auto it = reenviados_.find(operacion);
  return it == reenviados_.end() ? 0 : it->second;
}

int FrenteArca::Perdidos(const QString& operacion) const {
  std::lock_guard<std::mutex> g(m_);
  const auto it = perdidos_.find(operacion);
  return it == perdidos_.end() ? 0 : it->second;
}

// Runs on the front's connection thread, one per request: the target's call is made without the
// lock, so that a held answer does not hold the others.
RespuestaHttpPrueba FrenteArca::Atiende(const PeticionHttp& p) {
  const QString operacion = OperacionSoap(p.cuerpo);

  // Forwarded first, whatever happens to the answer.
  RespuestaHttpPrueba respuesta;
  CURL* curl = curl_easy_init();
  const QByteArray url = destino_.toUtf8() + p.ruta;
  const QByteArray ca = archivoCA_.toLocal8Bit();
  curl_slist* cabeceras = nullptr;
  for (const char* nombre : {"SOAPAction", "Content-Type"}) {
    const QByteArray valor = p.Cabecera(nombre);
    if (!valor.isEmpty()) cabeceras = curl_slist_append(cabeceras, (QByteArray(nombre) + ": " + valor).constData());
  }
  // No "Expect: 100-continue" round before the body.
  cabeceras = curl_slist_append(cabeceras, "Expect:");
  QByteArray cuerpo;
  curl_easy_setopt(curl, CURLOPT_URL, url.constData());
  curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabeceras);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kLimiteDestinoMs);
  if (p.metodo == "POST" || !p.cuerpo.isEmpty()) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, p.cuerpo.constData());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(p.cuerpo.size()));
  }
  if (p.metodo != "POST" && p.metodo != "GET") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, p.metodo.constData());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Recibe);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &cuerpo);
  const CURLcode r = curl_easy_perform(curl);
  if (r == CURLE_OK) {
    long estado = 0;
    char* tipo = nullptr;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &estado);
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &tipo);
    respuesta.estado = static_cast<int>(estado);
    respuesta.tipo = tipo ? QByteArray(tipo) : QByteArray();
    respuesta.cuerpo = cuerpo;
  } else {
    respuesta.estado = r == CURLE_OPERATION_TIMEDOUT ? 504 : 502;
    respuesta.tipo = "text/html";
    respuesta.cuerpo = k502;
  }
  curl_slist_free_all(cabeceras);
  curl_easy_cleanup(curl);

  // Then the answer, or its loss.
  Regla regla;
  {
    std::lock_guard<std::mutex> g(m_);
    ++reenviados_[operacion];
    const auto it = reglas_.find(operacion);
    if (it != reglas_.end() && it->second.perdida != Perdida::Ninguna) {
      regla = it->second;
      ++perdidos_[operacion];
      if (it->second.veces > 0 && --it->second.veces == 0) reglas_.erase(it);
    }
  }
  switch (regla.perdida) {
    case Perdida::Ninguna:
      break;
    case Perdida::Corta:
      respuesta.cortar = true;
      break;
    case Perdida::Demora:
      respuesta.demoraMs = regla.demoraMs;
      break;
    case Perdida::Silencio:
      respuesta.silencio = true;
      break;
    case Perdida::Http502:
      respuesta.estado = 502;
      respuesta.tipo = "text/html";
      respuesta.cuerpo = k502;
      break;
  }
  return respuesta;
}

}  // namespace qxtest
