/*
 * Builds service addresses, fetches them with blocking GETs and turns the answers into fields,
 * files or a raw reply. Lookups and downloads go through Get, which hands the request to
 * Transfiere; downloads then pass the body to EscribeArchivo. The JSON lookup reads its values
 * with small strict readers that throw FalloLectura, and GetProductInfo turns the exception into
 * ErrMessage, so callers see only true or false. An answer counts as usable only after two tests
 * in order: that one came at all, then that its status is 200. ConsultaBaseMaestra leaves both
 * tests to its caller.
 */
#include "platform/net/ProductosWeb.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <QStringConverter>
#include <QUrl>
#include <cmath>
#include <stdexcept>

namespace net {

namespace {

const QString kNulo = QStringLiteral("Uso no valido de Null");
const QString kTipos = QStringLiteral("No coinciden los tipos");

// A failed reading of the answer: its text becomes ErrMessage.
struct FalloLectura : std::runtime_error {
  // The text goes in as UTF-8 and the catch in GetProductInfo reads it back as UTF-8, so accented
  // characters survive the trip through what().
  explicit FalloLectura(const QString& texto) : std::runtime_error(texto.toStdString()) {}
};

// A code typed by the operator as one segment of the address: digits and letters stay as they
// are, anything that could change the path or the query ("/", "?", "#", "%"...) is escaped.
QString Segmento(const QString& codigo) { return QString::fromLatin1(QUrl::toPercentEncoding(codigo)); }

// An answer with an error status still has `respondio` set, so a caller has to look at `estado` as
// well.
RespuestaHttp Get(const QString& url, const OpcionesHttp& opciones) {
  return Transfiere(url, QByteArrayLiteral("GET"), QByteArray(), {}, opciones);
}

// A text key: missing reads empty; a null fails when `nuloFalla`, else reads empty.
QString Texto(const QJsonObject& o, const QString& clave, bool nuloFalla) {
  // A missing key is accepted even when `nuloFalla` is set; only an explicit JSON null can fail.
  if (!o.contains(clave)) return QString();
  const QJsonValue v = o.value(clave);
  if (v.isNull()) {
    if (nuloFalla) throw FalloLectura(kNulo);
    return QString();
  }
  if (v.isString()) return v.toString();
  // Seventeen significant digits keep a long numeric code whole: 7791234567890 reads as those same
  // digits, not in exponent form. A fraction shows its binary value: 0.1 gives
  // 0.10000000000000001.
  if (v.isDouble()) return QString::number(v.toDouble(), 'g', 17);
  if (v.isBool()) return v.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
  throw FalloLectura(kTipos);
}

// Missing reads 0, null fails, and true counts as -1. A text is accepted when it is a number with
// a decimal point: " 12.50 " gives 12.5, while "12,50" fails as a type mismatch.
double Numero(const QJsonObject& o, const QString& clave) {
  const QJsonValue v = o.value(clave);
  if (v.isNull()) throw FalloLectura(kNulo);
  if (v.isUndefined()) return 0;
  if (v.isDouble()) return v.toDouble();
  if (v.isBool()) return v.toBool() ? -1 : 0;
  if (v.isString()) {
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (ok) return d;
  }
  throw FalloLectura(kTipos);
}

// Stricter than Numero about texts: even "true" in quotes is a type mismatch. A missing key reads
// false and any nonzero number true.
bool Logico(const QJsonObject& o, const QString& clave) {
  const QJsonValue v = o.value(clave);
  if (v.isNull()) throw FalloLectura(kNulo);
  if (v.isUndefined()) return false;
  if (v.isBool()) return v.toBool();
  if (v.isDouble()) return v.toDouble() != 0;
  throw FalloLectura(kTipos);
}

// "yyyy-mm-dd" and whatever follows (a time): the day only.
QDate Fecha(const QString& texto) {
  // This also rejects the empty text that Texto gives for a missing key, so a price without its
  // date fails the whole reading.
  if (texto.size() < 10) throw FalloLectura(kTipos);
  bool a = false, m = false, d = false;
  const QDate f(texto.mid(0, 4).toInt(&a), texto.mid(5, 2).toInt(&m), texto.mid(8, 2).toInt(&d));
  if (!a || !m || !d || !f.isValid()) throw FalloLectura(kTipos);
  return f;
}

// The file is touched only after a 200, so an error page never replaces a picture already saved.
bool DescargaArchivo(const QString& url, const QString& archivo, QString& error, const OpcionesHttp& opciones) {
  error.clear();
  const RespuestaHttp r = Get(url, opciones);
  if (!r.respondio) {
    error = r.error;
    return false;
  }
  if (r.estado != 200) {
    error = QStringLiteral("HTTP Status: ") + QString::number(r.estado);
    return false;
  }
  return EscribeArchivo(archivo, r.cuerpo, error);
}

// Takes an unsigned char because a plain char may be signed, and bytes from 0x80 up would then
// compare as negative.
bool Inseguro(unsigned char c) {
  static const QByteArray kInseguros = QByteArrayLiteral("^&`{}|[]\"<>\\ %");
  return c < 0x21 || c > 0x7E || kInseguros.contains(static_cast<char>(c));
}

// One byte per character, so "ñ" becomes F1 and URLEncode writes "%F1"; Segmento works on UTF-8
// and writes "%C3%B1" for the same letter.
QByteArray AnsiDe(const QString& texto) {
  auto codificador = QStringEncoder(QStringConverter::Latin1);
  return codificador.encode(texto);
}

}  // namespace

OpcionesHttp OpcionesProductos() {
  OpcionesHttp o;
  o.segundosConexion = 5;
  o.segundosLlamada = 30;
  return o;
}

bool EscribeArchivo(const QString& archivo, const QByteArray& cuerpo, QString& error) {
  QSaveFile f(archivo);
  // QSaveFile writes to a temporary file and commit() puts it in place. If any of the three steps
  // fails, the uncommitted data is dropped and an earlier file stays as it was.
  if (!f.open(QIODevice::WriteOnly) || f.write(cuerpo) != cuerpo.size() || !f.commit()) {
    error = f.errorString();
    return false;
  }
  return true;
}

bool ProductosWeb::GetProductInfo(const QString& ean) {
  ErrMessage.clear();
  const RespuestaHttp r =
      Get(URL_SERVICE + QStringLiteral("/ProductInfo/") + Segmento(ean) + QStringLiteral("?ApiKey=") + API_KEY, opciones);
  if (!r.respondio) {
    ErrMessage = r.error;
    return false;
  }
  if (r.estado != 200) {
    ErrMessage = QStringLiteral("HTTP Status = ") + QString::number(r.estado);
    return false;
  }
  const QString texto = QString::fromUtf8(r.cuerpo);
  const QString minusculas = texto.toLower();
  // A plain text search ahead of any parsing: the brace, the key and the colon must stand
  // together, so an answer with blanks between them is reported as raw text.
  if (!minusculas.contains(QLatin1String("{\"data\":"))) {
    if (minusculas.contains(QLatin1String("{\"error\":"))) {
      const QJsonDocument doc = QJsonDocument::fromJson(r.cuerpo);
      // If the body does not parse or lacks these keys, each step yields an empty value and
      // `mensaje` ends up empty; the operator then gets the whole answer instead.
      const QString mensaje = doc.object().value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString();
      if (mensaje.compare(QLatin1String("BARCODE NOT FOUND"), Qt::CaseInsensitive) == 0)
        ErrMessage = QStringLiteral("No se ha encontrado el CODIGO de BARRAS en nuestro web service");
      else
        ErrMessage = mensaje.trimmed().isEmpty() ? texto : mensaje;
    } else {
      ErrMessage = texto;
    }
    return false;
  }
  QJsonParseError fallo{};
  const QJsonDocument doc = QJsonDocument::fromJson(r.cuerpo, &fallo);
  // A top-level array passes here but has no "data" object, so it fails a few lines below with
  // another message.
  if (fallo.error != QJsonParseError::NoError || (!doc.isObject() && !doc.isArray())) {
    ErrMessage = QStringLiteral("Error parsing JSON");
    return false;
  }
  try {
    const QJsonValue datos = doc.object().value(QStringLiteral("data"));
    if (!datos.isObject()) throw FalloLectura(datos.isNull() ? kNulo : QStringLiteral("Se requiere un objeto"));
    const QJsonObject d = datos.toObject();
    // The members are filled as the reading advances. A failure in a later price leaves these new
    // texts and a partial price list behind, so they must not be used after false.
    Description = Texto(d, QStringLiteral("description"), true);
    ImageLinkToDownload = Texto(d, QStringLiteral("imageLinkToDownload"), false);
    ImageName = Texto(d, QStringLiteral("imageName"), false);
    DescriptionBrand = Texto(d, QStringLiteral("descriptionBrand"), false);
    DescriptionUnitOfMeasurement = Texto(d, QStringLiteral("descriptionUnitOfMeasurement"), false);
    CommercePrices.clear();
    const QJsonValue precios = d.value(QStringLiteral("prices"));
    if (precios.isNull()) throw FalloLectura(kNulo);
    // A missing "prices" fails here too, while an empty array is a valid product without prices.
    if (!precios.isArray()) throw FalloLectura(QStringLiteral("Se requiere un objeto"));
    for (const QJsonValue& e : precios.toArray()) {
      if (!e.isObject()) throw FalloLectura(QStringLiteral("Se requiere un objeto"));
      const QJsonObject p = e.toObject();
      CommercePrice c;
      c.commerce = Texto(p, QStringLiteral("commerce"), true);
      c.priceDate = Fecha(Texto(p, QStringLiteral("priceDate"), true));
      c.isAvailable = Logico(p, QStringLiteral("isAvailable"));
      // Rounds to the nearest whole number, halves to the even one in the default rounding mode:
      // 2.5 gives 2 and 3.5 gives 4. The range is checked before the cast because converting a
      // double that does not fit is undefined.
      const double cantidad = std::nearbyint(Numero(p, QStringLiteral("availableQuantity")));
      if (cantidad > 2147483647.0 || cantidad < -2147483648.0) throw FalloLectura(QStringLiteral("Desbordamiento"));
      c.availableQuantity = static_cast<qint32>(cantidad);
      c.currentPrice = vb::Currency::FromDouble(Numero(p, QStringLiteral("currentPrice")));
      c.url = Texto(p, QStringLiteral("url"), true);
      CommercePrices << c;
    }
  } catch (const FalloLectura& e) {
    // The answer's reading failed: the call says so in ErrMessage, as every failure here.
    ErrMessage = QString::fromStdString(e.what());
    return false;
  } catch (const std::exception& e) {
    // A value out of the money range, among others: reported the same way.
    ErrMessage = QString::fromUtf8(e.what());
    return false;
  }
  return true;
}

bool ProductosWeb::DownloadProductImage(const QString& ean, const QString& Filename, QString& error,
                                        const QString& Format) {
  QString url = URL_SERVICE + QStringLiteral("/ProductImage/") + Segmento(ean) + QStringLiteral("?ApiKey=") + API_KEY;
  if (!Format.isNull()) url += QStringLiteral("&format=JPG");
  return DescargaArchivo(url, Filename, error, opciones);
}

bool ProductosWeb::DownloadCommerceFavIcon(const QString& commerce, const QString& Filename, QString& error,
                                           const QString& Format) {
  error.clear();
  QString url = URL_SERVICE + QStringLiteral("/CommerceFavIcon/") + commerce + QStringLiteral("?ApiKey=") + API_KEY;
  if (!Format.isNull()) url += QStringLiteral("&format=ICO");
  QString escapada;
  // The address is escaped as a whole, "%" included, so `commerce` goes in raw: an already escaped
  // "%20" would turn into "%2520". An address that is too long ends here without a request.
  if (!URLEncode(url, true, escapada, error)) return false;
  return DescargaArchivo(escapada, Filename, error, opciones);
}

bool URLEncode(const QString& texto, bool plus, QString& resultado, QString& error) {
  // The limit applies to the text before escaping; the result may be longer.
  if (texto.size() > 2048) {
    error = QStringLiteral("URL parameter too long");
    return false;
  }
  const QByteArray bytes = AnsiDe(texto);
  QByteArray salida;
  salida.reserve(bytes.size() * 3 / 2 + 1);
  bool enConsulta = false;
  for (char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    // The first "?" or "#" switches escaping off for good, and that character itself is copied as
    // it is.
    if (!enConsulta && (c == '?' || c == '#')) enConsulta = true;
    if (!enConsulta && Inseguro(c)) {
      salida += '%';
      // Padded to two digits, so a tab gives "%09" and not "%9".
      salida += QByteArray::number(c, 16).rightJustified(2, '0').toUpper();
    } else {
      salida += ch;
    }
  }
  resultado = QString::fromLatin1(salida);
  if (plus) {
    // "+" must be replaced before blanks, or the "+" that stands for a blank would become "%2B"
    // too. With plus on, "a b+c?d e" gives "a%20b%2Bc?d+e".
    resultado.replace(QLatin1Char('+'), QStringLiteral("%2B"));
    resultado.replace(QLatin1Char(' '), QLatin1Char('+'));
  }
  return true;
}

QString URLDecode(const QString& texto, bool plus) {
  QString t = texto;
  // Done before the "%XX" decoding so that an escaped plus survives: "a+b%2Bc" gives "a b+c".
  if (plus) t.replace(QLatin1Char('+'), QLatin1Char(' '));
  const QByteArray bytes = AnsiDe(t);
  QByteArray salida;
  for (int i = 0; i < bytes.size(); ++i) {
    // A "%" without two characters after it, or followed by something that is not hexadecimal, is
    // copied literally: "50%" stays "50%".
    if (bytes[i] == '%' && i + 2 < bytes.size()) {
      bool ok = false;
      const int v = bytes.mid(i + 1, 2).toInt(&ok, 16);
      if (ok) {
        salida += static_cast<char>(v);
        i += 2;
        continue;
      }
    }
    salida += bytes[i];
  }
  return QString::fromLatin1(salida);
}

QString NombreImagenProducto(const QString& imageName) {
  QString nombre = imageName;
  // Both searches give -1 when nothing is found, so the larger one is the last separator of either
  // kind. "img/7791.front.png" is cut to "7791.front.png", then to "7791", and returns "7791.jpg".
  const int barra = std::max(nombre.lastIndexOf(QLatin1Char('/')), nombre.lastIndexOf(QLatin1Char('\\')));
  if (barra >= 0) nombre = nombre.mid(barra + 1);
  const int punto = nombre.indexOf(QLatin1Char('.'));
  if (punto >= 0) nombre = nombre.left(punto);
  static const QString kProhibidos = QStringLiteral("<>:\"/\\|?*");
  for (QChar& c : nombre)
    if (c.unicode() < 32 || kProhibidos.contains(c)) c = QLatin1Char('_');
  if (nombre.trimmed().isEmpty()) nombre = QStringLiteral("producto");
  return nombre + QStringLiteral(".jpg");
}

// `prefijo` is joined as it stands and must bring its own separator.
RespuestaHttp ConsultaBaseMaestra(const QString& prefijo, const QString& codigo) {
  return Get(prefijo + Segmento(codigo), OpcionesProductos());
}

bool DescargaImagenCodigo(const QString& base, const QString& barcode, const QString& archivo) {
  QString error;
  // `base` must end in "/", since "UPC/" is appended directly. The reason for a failure stays in
  // the local `error`; the caller learns only that it failed.
  return DescargaArchivo(base + QStringLiteral("UPC/") + Segmento(barcode) + QStringLiteral(".png"), archivo, error,
                         OpcionesProductos());
}

}  // namespace net
