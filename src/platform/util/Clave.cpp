/*
 * Turns text into a prefixed base64 form and back, the prefix telling encoded text from plain.
 */
#include "platform/util/Clave.h"

#include <QByteArray>

namespace util {

namespace {
const QString kPrefijo = QStringLiteral("qx1:");
constexpr auto kOpciones = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
}  // namespace

// "ab" becomes "qx1:YWI", without padding.
QString CodificaClave(const QString& texto) {
  return kPrefijo + QString::fromLatin1(texto.toUtf8().toBase64(kOpciones));
}

QString DecodificaClave(const QString& codificado) {
  if (!codificado.startsWith(kPrefijo)) return codificado;
  // Decoding is strict: one invalid character returns the whole input, prefix included.
  const auto decoded =
      QByteArray::fromBase64Encoding(codificado.mid(kPrefijo.size()).toLatin1(), kOpciones | QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return codificado;
  return QString::fromUtf8(decoded.decoded);
}

}  // namespace util
