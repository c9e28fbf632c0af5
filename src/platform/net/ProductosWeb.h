#pragma once
// The outside services of the article creation window: the product-information service (a
// barcode's description, brand, unit, picture and the reference prices of shops, as JSON), the
// older master base of barcodes (a configured address prefix followed by the code) and the
// barcode-image server ("UPC/" + barcode + ".png"). Plain synchronous GET requests through
// Transfiere, 5 seconds to connect and 30 in all; the access key travels in the query and is never
// logged here. A code typed by the operator goes into the address as one escaped path segment.
#include <QDate>
#include <QList>
#include <QString>

#include "platform/net/Http.h"
#include "platform/vb/Currency.h"

namespace net {

// The time limits of these services.
OpcionesHttp OpcionesProductos();

// One shop's reference price of a product.
struct CommercePrice {
  QDate priceDate;
  QString commerce;
  vb::Currency currentPrice;
  bool isAvailable = false;
  qint32 availableQuantity = 0;
  QString url;
};

// The client of the product-information service. Set URL_SERVICE (without a trailing "/") and
// API_KEY first; the outputs hold after a call that returned true.
class ProductosWeb {
 public:
  QString URL_SERVICE;
  QString API_KEY;
  OpcionesHttp opciones = OpcionesProductos();

  QString Description;
  QString ImageLinkToDownload;
  QString ImageName;
  QString DescriptionBrand;
  QString DescriptionUnitOfMeasurement;
  QString ErrMessage;
  QList<CommercePrice> CommercePrices;

  // GET URL_SERVICE/ProductInfo/<ean>?ApiKey=<key>; false with the reason in ErrMessage.
  bool GetProductInfo(const QString& ean);
  // The product picture written to Filename (replaced); "&format=" + Format when one is given.
  bool DownloadProductImage(const QString& ean, const QString& Filename, QString& ErrMessage,
                            const QString& Format = QString());
  // A shop's icon; the whole address URL-escaped with plus-mode on.
  bool DownloadCommerceFavIcon(const QString& commerce, const QString& Filename, QString& ErrMessage,
                               const QString& Format = QString());
};

// The platform URL escape with "%" escaped too: in the part before the first "?" or "#" every
// blank, "%", byte outside printable ASCII and unsafe character becomes "%XX"; the rest stays.
// Plus mode then turns every "+" into "%2B" and every blank left into "+". More than 2048
// characters fail (false, `error` "URL parameter too long").
bool URLEncode(const QString& texto, bool plus, QString& resultado, QString& error);
// "+" to blank in plus mode, then every "%XX" to its byte (Windows-1252 read back).
QString URLDecode(const QString& texto, bool plus);

// The name a product picture gets in the cache folder: the last path part of the answer's name,
// cut before its first ".", characters that file names do not allow as "_", then ".jpg"; an
// empty name gives "producto.jpg".
QString NombreImagenProducto(const QString& imageName);

// The older master base: GET prefijo + codigo, the answer whatever its status.
RespuestaHttp ConsultaBaseMaestra(const QString& prefijo, const QString& codigo);

// The barcode-image server: base + "UPC/" + barcode + ".png" written to `archivo` on status 200
// (an existing file is replaced); false otherwise, the file untouched.
bool DescargaImagenCodigo(const QString& base, const QString& barcode, const QString& archivo);

// Writes a body to a file, replacing it; false with the reason in `error`.
bool EscribeArchivo(const QString& archivo, const QByteArray& cuerpo, QString& error);

}  // namespace net
