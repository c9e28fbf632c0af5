#include "printing/printdata/PyQR.h"

#include <qrencode.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <memory>

#include "platform/util/Biblioteca.h"

namespace printing {

namespace {

const QString kDireccion = QStringLiteral("https://www.afip.gob.ar/fe/qr/?p=");
constexpr int kPixelesPorModulo = 4;
constexpr int kMargenModulos = 4;  // the quiet zone readers need around the symbol

QString Digitos(const QString& texto) {
  QString d;
  for (const QChar c : texto)
    if (c.isDigit()) d += c;
  return d;
}

qint64 SoloDigitos(const QString& texto) {
  const QString d = Digitos(texto);
  return d.isEmpty() ? 0 : d.left(18).toLongLong();
}

// A fixed-width number text (digits, the last `decimales` of them the decimals) or one written
// with a decimal point or comma.
double NumeroFijo(const QString& texto, int decimales) {
  const QString t = texto.trimmed();
  if (t.contains(QLatin1Char('.')) || t.contains(QLatin1Char(','))) return util::TextoANumero(t);
  const bool negativo = t.startsWith(QLatin1Char('-'));
  const QString digitos = Digitos(t);
  const double valor = digitos.isEmpty() ? 0 : digitos.toDouble();
  double divisor = 1;
  for (int i = 0; i < decimales; ++i) divisor *= 10;
  return (negativo ? -valor : valor) / divisor;
}

}  // namespace

QString PyQR::crearArchivo() {
  QTemporaryFile archivo(util::UtilSistema::CarpetaTemporal() + QStringLiteral("qr_XXXXXX.png"));
  archivo.setAutoRemove(false);
  archivo_ = archivo.open() ? archivo.fileName() : QString();
  return archivo_;
}

QString PyQR::Texto(int ver, const QString& fecha, const QString& cuit, qint32 ptoVta, qint32 tipoCmp, qint32 nroCmp,
                    const QString& importe, const QString& moneda, const QVariant& ctz, int tipoDocRec,
                    const QString& nroDocRec, const QString& tipoCodAut, const QString& codAut) {
  QJsonObject datos;
  datos.insert(QStringLiteral("ver"), ver);
  datos.insert(QStringLiteral("fecha"), fecha.trimmed());
  datos.insert(QStringLiteral("cuit"), SoloDigitos(cuit));
  datos.insert(QStringLiteral("ptoVta"), ptoVta);
  datos.insert(QStringLiteral("tipoCmp"), tipoCmp);
  datos.insert(QStringLiteral("nroCmp"), nroCmp);
  datos.insert(QStringLiteral("importe"), NumeroFijo(importe, 2));
  datos.insert(QStringLiteral("moneda"), moneda.trimmed());
  const bool ctzTexto = ctz.typeId() == QMetaType::QString;
  datos.insert(QStringLiteral("ctz"), ctzTexto ? NumeroFijo(ctz.toString(), 6) : ctz.toDouble());
  datos.insert(QStringLiteral("tipoDocRec"), tipoDocRec);
  datos.insert(QStringLiteral("nroDocRec"), SoloDigitos(nroDocRec));
  datos.insert(QStringLiteral("tipoCodAut"), tipoCodAut.trimmed());
  datos.insert(QStringLiteral("codAut"), SoloDigitos(codAut));
  const QByteArray json = QJsonDocument(datos).toJson(QJsonDocument::Compact);
  return kDireccion + QString::fromLatin1(json.toBase64());
}

QString PyQR::GenerarImagen(int ver, const QString& fecha, const QString& cuit, qint32 ptoVta, qint32 tipoCmp,
                            qint32 nroCmp, const QString& importe, const QString& moneda, const QVariant& ctz,
                            int tipoDocRec, const QString& nroDocRec, const QString& tipoCodAut, const QString& codAut) {
  if (archivo_.isEmpty() && crearArchivo().isEmpty()) return QString();
  const QString texto = Texto(ver, fecha, cuit, ptoVta, tipoCmp, nroCmp, importe, moneda, ctz, tipoDocRec, nroDocRec,
                              tipoCodAut, codAut);
  return EscribeImagen(texto, archivo_) ? texto : QString();
}

bool PyQR::EscribeImagen(const QString& texto, const QString& archivo) {
  if (archivo.isEmpty()) return false;
  const QByteArray png = ImagenPNG(texto);
  if (png.isEmpty()) return false;
  QFile salida(archivo);
  return salida.open(QIODevice::WriteOnly | QIODevice::Truncate) && salida.write(png) == png.size() && salida.flush();
}

QByteArray PyQR::ImagenPNG(const QString& texto) {
  const QByteArray utf8 = texto.toUtf8();
  std::unique_ptr<QRcode, decltype(&QRcode_free)> simbolo(
      QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
  if (!simbolo) return QByteArray();
  const int modulos = simbolo->width;
  const int lado = (modulos + 2 * kMargenModulos) * kPixelesPorModulo;
  QImage imagen(lado, lado, QImage::Format_Grayscale8);
  imagen.fill(255);
  for (int y = 0; y < modulos; ++y) {
    for (int x = 0; x < modulos; ++x) {
      if (!(simbolo->data[y * modulos + x] & 1)) continue;
      for (int dy = 0; dy < kPixelesPorModulo; ++dy) {
        uchar* linea = imagen.scanLine((y + kMargenModulos) * kPixelesPorModulo + dy);
        for (int dx = 0; dx < kPixelesPorModulo; ++dx) linea[(x + kMargenModulos) * kPixelesPorModulo + dx] = 0;
      }
    }
  }
  QByteArray png;
  QBuffer destino(&png);
  if (!destino.open(QIODevice::WriteOnly) || !imagen.save(&destino, "PNG")) return QByteArray();
  return png;
}

}  // namespace printing
