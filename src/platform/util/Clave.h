#pragma once
// The suite's stored form of a password and back (CodificaClave / DecodificaClave).
//
// THIS IS NOT A PROTECTION. The form is a plain reversible encoding (a "qx1:" prefix and the
// UTF-8 bytes in URL-safe base64), kept because callers rely on DecodificaClave(CodificaClave(x))
// giving x back. Anyone who reads the stored form can read the password. Nothing in this system
// stores a password with it: user passwords are kept as salted hashes (PasswordHash.h), and
// connection passwords are never written to files or logs.
#include <QString>

namespace util {

QString CodificaClave(const QString& texto);
// The text back from its stored form; a text that is not in that form comes back unchanged.
QString DecodificaClave(const QString& codificado);

}  // namespace util
