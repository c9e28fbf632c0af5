#pragma once
// The QR code of an electronic voucher's printed form, in the tax authority's published format:
// the address "https://www.afip.gob.ar/fe/qr/?p=" followed by the voucher's data as a JSON
// document in base64, with the fields ver, fecha, cuit, ptoVta, tipoCmp, nroCmp, importe,
// moneda, ctz, tipoDocRec, nroDocRec, tipoCodAut and codAut. The image is a PNG file, written
// with libqrencode's symbol and QImage.
//
//   PyQR qr;
//   const QString archivo = qr.crearArchivo();
//   if (!qr.GenerarImagen(1, "2024-12-01", cuit, 10, 1, 25, "000000000012100", "PES", 1, 80,
//                         documento, "A", cae).trimmed().isEmpty()) ... archivo holds the image
#include <QString>
#include <QVariant>

namespace printing {

class PyQR {
 public:
  // A new, empty file in the workstation's private temporary folder that GenerarImagen writes
  // the image to (each call another file); empty when none could be made.
  QString crearArchivo();

  // Encodes the thirteen values and writes the image to the file crearArchivo gave (or to a file
  // of its own when it was not called). Returns the encoded address; an empty text when no image
  // was made (nothing to write to, the encoder refused the data, the file could not be written).
  //  - `cuit`, `nroDocRec` and `codAut` are digit texts: every character that is not a digit is
  //    dropped; an empty one is 0.
  //  - `importe` is the fixed-width amount text (its last 2 digits are the decimals, a leading
  //    minus allowed) or a text with a decimal point or comma.
  //  - `ctz` is the whole number 1, or a fixed-width text with 6 decimals (or one with a decimal
  //    point or comma).
  QString GenerarImagen(int ver, const QString& fecha, const QString& cuit, qint32 ptoVta, qint32 tipoCmp,
                        qint32 nroCmp, const QString& importe, const QString& moneda, const QVariant& ctz,
                        int tipoDocRec, const QString& nroDocRec, const QString& tipoCodAut, const QString& codAut);

  // The address a set of values encodes to (what GenerarImagen puts in the image).
  static QString Texto(int ver, const QString& fecha, const QString& cuit, qint32 ptoVta, qint32 tipoCmp,
                       qint32 nroCmp, const QString& importe, const QString& moneda, const QVariant& ctz,
                       int tipoDocRec, const QString& nroDocRec, const QString& tipoCodAut, const QString& codAut);

  // Writes the image of an address (what Texto gives) to `archivo` as a PNG; false when the
  // encoder refused the text or the file could not be written. It reads nothing of the session
  // or the workstation's settings, so it may run on a thread of its own.
  static bool EscribeImagen(const QString& texto, const QString& archivo);
  // The PNG bytes of that image; empty when the encoder refused the text. Also free of the
  // session.
  static QByteArray ImagenPNG(const QString& texto);

  // The file of the last crearArchivo.
  const QString& archivo() const { return archivo_; }

 private:
  QString archivo_;
};

}  // namespace printing
