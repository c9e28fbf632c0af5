#pragma once
// The HTML body of the desktop-mail helper road: the style sheet among the attachments put into
// the body's head, the classes of the suite's HTML tables as inline styles, and the quoting of
// the helper's command line as the log shows it.
#include <QString>

namespace sending {

// The text between double quotes, each double quote inside doubled.
QString EntreComillas(const QString& texto);
// The body with the CSS of the first existing ".css" attachment (pieces split at ";" or ",").
QString InsertaHojaEstilos(const QString& cuerpo, const QString& adjuntos);
// A text file read whole as UTF-8; raises when it cannot be read.
QString LeeArchivoUTF8(const QString& ruta);
// The table classes as inline styles, the non-breaking-space entities completed.
QString AplicaEstilosTabla(const QString& html);

}  // namespace sending
