#pragma once
// Salted password hashes for the users' passwords: PBKDF2-HMAC-SHA256 (OpenSSL) with a random
// 16-byte salt, stored as "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>".
//
// The text is hashed as given (its UTF-8 bytes); callers that compare passwords without regard
// to letter case pass the upper-cased text both when hashing and when verifying.
#include <QString>

namespace util {

inline constexpr int kPasswordIterations = 600000;

// A new stored form (a fresh salt every call). Raises a vb::VbError when the system's random
// source fails.
QString HashPassword(const QString& text, int iterations = kPasswordIterations);

// Whether `text` is the password of `stored` (constant-time comparison of the hashes). A stored
// form that is malformed, of another scheme, or with an iteration count outside 1..10,000,000
// never verifies.
bool VerifyPassword(const QString& text, const QString& stored);

}  // namespace util
