#include "platform/net/FallosRed.h"

#include <curl/curl.h>

namespace net {

QString FraseFalloRed(int codigoCurl) {
  switch (static_cast<CURLcode>(codigoCurl)) {
    case CURLE_OK:
      return QString();
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return QStringLiteral("La direccion del servidor no es valida.");
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
      return QStringLiteral("No se encontro el servidor: revise su nombre y la conexion a la red.");
    case CURLE_COULDNT_CONNECT:
      return QStringLiteral("No se pudo conectar con el servidor: no responde o no acepta conexiones.");
    case CURLE_OPERATION_TIMEDOUT:
      return QStringLiteral("El servidor no respondio a tiempo.");
    case CURLE_PEER_FAILED_VERIFICATION:
      return QStringLiteral("El certificado del servidor no es de confianza: no se envio nada.");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
      return QStringLiteral("No se pudo establecer una conexion segura con el servidor.");
    case CURLE_USE_SSL_FAILED:
      return QStringLiteral("El servidor no ofrece conexion segura y la configuracion la exige.");
    case CURLE_LOGIN_DENIED:
      return QStringLiteral("El servidor rechazo el usuario o la clave.");
    case CURLE_REMOTE_ACCESS_DENIED:
      return QStringLiteral("El servidor nego el acceso al archivo o carpeta.");
    case CURLE_REMOTE_FILE_NOT_FOUND:
      return QStringLiteral("El archivo o carpeta no existe en el servidor.");
    case CURLE_UPLOAD_FAILED:
      return QStringLiteral("El servidor rechazo el archivo enviado.");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
      return QStringLiteral("Se corto la comunicacion con el servidor antes de terminar.");
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASS_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
      return QStringLiteral("El servidor respondio algo que el programa no entiende.");
    case CURLE_SEND_FAIL_REWIND:
    case CURLE_READ_ERROR:
    case CURLE_FILE_COULDNT_READ_FILE:
      return QStringLiteral("No se pudo leer el archivo a enviar.");
    case CURLE_WRITE_ERROR:
      return QStringLiteral("No se pudo guardar lo recibido.");
    case CURLE_ABORTED_BY_CALLBACK:
      return QStringLiteral("La transferencia fue cancelada.");
    case CURLE_OUT_OF_MEMORY:
      return QStringLiteral("No hay memoria suficiente para la transferencia.");
    default:
      return QStringLiteral("Fallo la comunicacion con el servidor.");
  }
}

QString TextoFalloRed(int codigoCurl, const QString& detalle) {
  const QString frase = FraseFalloRed(codigoCurl);
  if (frase.isEmpty()) return QString();
  const QString libreria =
      detalle.isEmpty() ? QString::fromUtf8(curl_easy_strerror(static_cast<CURLcode>(codigoCurl))) : detalle;
  return frase + QStringLiteral(" (Detalle: ") + libreria + QLatin1Char(')');
}

}  // namespace net
