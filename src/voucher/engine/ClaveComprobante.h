#pragma once
// The key of a voucher within its type: point of sale (4 characters), number (8) and letter (1),
// kept as one text "SSSSNNNNNNNNL" (IDCOMPROBANTE) and as three header boxes (SUCURSAL, NUMERO,
// LETRA).
#include <QString>

namespace voucher {

class ClaveComprobante {
 public:
  ClaveComprobante() = default;
  // From the three parts, each without its leading and trailing blanks.
  ClaveComprobante(const QString& sucursal, const QString& numero, const QString& letra);
  // From the joined text, cut by position as it stands: characters 1-4, 5-12 and 13. A shorter
  // text gives the parts it reaches (partial or empty); what follows the 13th is left out.
  static ClaveComprobante DeTexto(const QString& texto);
  // From the separated text "SSSS-NNNNNNNN-L" (any separator): characters 1-4, 6-13 and 15.
  static ClaveComprobante DeTextoSeparado(const QString& texto);
  // From three parts as they stand (no blank trimmed).
  static ClaveComprobante DePartes(QString sucursal, QString numero, QString letra);
  // A typed part read as a number and filled with zeros on the left to its width (4 for the point
  // of sale, 8 for the number): "12" gives "0012"; a text that is no number gives zeros.
  static QString ConCeros(const QString& parte, int ancho);
  // Each part without its leading and trailing blanks.
  ClaveComprobante SinBlancos() const { return ClaveComprobante(sucursal_, numero_, letra_); }

  const QString& Sucursal() const { return sucursal_; }
  const QString& Numero() const { return numero_; }
  const QString& Letra() const { return letra_; }
  // The three parts joined.
  QString Texto() const { return sucursal_ + numero_ + letra_; }
  bool Vacia() const { return sucursal_.isEmpty() && numero_.isEmpty() && letra_.isEmpty(); }

 private:
  QString sucursal_, numero_, letra_;
};

}  // namespace voucher
