/*
 * Turns a password into a self-describing text and checks passwords against such texts. The
 * scheme, iteration count and salt travel inside the text, so VerifyPassword can repeat, through
 * the shared Derive, the computation HashPassword made, even after the default count changes.
 * Hashing raises when it fails; verification answers false.
 */
#include "platform/util/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <QStringList>

#include "platform/vb/Error.h"

namespace util {

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// Shared by both functions: a count that hashing accepts also verifies, and a stored text cannot
// demand unbounded work.
constexpr int kMaxIterations = 10000000;

QByteArray Derive(const QByteArray& password, const QByteArray& salt, int iterations, int length) {
  QByteArray out(length, '\0');
  const int ok = PKCS5_PBKDF2_HMAC(password.constData(), static_cast<int>(password.size()),
                                   reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                                   iterations, EVP_sha256(), length, reinterpret_cast<unsigned char*>(out.data()));
  // An empty result marks failure; both callers test for it.
  if (ok != 1) return QByteArray();
  return out;
}

}  // namespace

QString HashPassword(const QString& text, int iterations) {
  if (iterations < 1 || iterations > kMaxIterations) vb::Raise(vb::ErrInvalidProcedureCall, QStringLiteral("HashPassword"));
  QByteArray salt(kSaltBytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1) {
    vb::Raise(vb::ErrInvalidProcedureCall, QStringLiteral("HashPassword"), QStringLiteral("no random source for the salt"));
  }
  const QByteArray hash = Derive(text.toUtf8(), salt, iterations, kHashBytes);
  if (hash.isEmpty()) vb::Raise(vb::ErrInvalidProcedureCall, QStringLiteral("HashPassword"), QStringLiteral("hash failed"));
  return kScheme + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$') +
         QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
}

bool VerifyPassword(const QString& text, const QString& stored) {
  // The Base64 alphabet has no "$", so a well-formed text splits into exactly four parts.
  const QStringList parts = stored.split(QLatin1Char('$'));
  if (parts.size() != 4 || parts[0] != kScheme) return false;
  bool ok = false;
  const int iterations = parts[1].toInt(&ok);
  if (!ok || iterations < 1 || iterations > kMaxIterations) return false;
  const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  const auto expected = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  // The lower bound matters: an empty expected hash would equal an empty result of Derive for any
  // password.
  if (!salt || !expected || salt.decoded.isEmpty() || expected.decoded.size() < 16 || expected.decoded.size() > 64) return false;
  const QByteArray actual = Derive(text.toUtf8(), salt.decoded, iterations, static_cast<int>(expected.decoded.size()));
  // Also catches a failed derivation, and keeps the comparison below within both buffers.
  if (actual.size() != expected.decoded.size()) return false;
  return CRYPTO_memcmp(actual.constData(), expected.decoded.constData(), static_cast<std::size_t>(actual.size())) == 0;
}

}  // namespace util
