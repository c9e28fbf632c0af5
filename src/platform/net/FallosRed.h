#pragma once
// What the operator reads when a transfer of the network library fails: first a sentence of the
// program, in Spanish, saying what went wrong in a user's words (no connection, no answer in time,
// the certificate is not trusted, the server refused…), then the library's own text, kept for the
// technician.
#include <QString>

namespace net {

// The program's sentence for a libcurl result code (CURLcode as int); empty for success.
QString FraseFalloRed(int codigoCurl);

// The sentence followed by the library's text: "No se pudo conectar con el servidor. (Detalle: …)".
// Without a detail, the library's standard text for the code is used.
QString TextoFalloRed(int codigoCurl, const QString& detalle = QString());

}  // namespace net
