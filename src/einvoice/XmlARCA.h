#pragma once
// Small readers of the tax authority's XML texts, as the authorisations use them: the value of
// one tag, the code-and-message lines of the error, observation and event groups of an answer,
// the five XML entities, and the removal of the access ticket's Token and Sign from a text that
// is about to be stored. Tags and entity names are found without regard to letter case.
#include <QString>

namespace ModFacturacionElectronica {

// The text between the first `apertura` (with its angle brackets, "<CAE>") and the first
// `cierre` after it ("</CAE>"); empty when either is missing. Entities and blanks stay.
QString ValorTagXML(const QString& xml, const QString& apertura, const QString& cierre);

// One line "[code] message" + CR LF per group `grupo` (names without angle brackets) whose code
// is neither empty nor "0"; a group without a code but with a message gives the message alone.
// The message has its entities replaced; both are trimmed. Empty text when there is none.
QString ListaMensajesXML(const QString& xml, const QString& grupo, const QString& codigo, const QString& mensaje);

// The error and observation lines of an answer of the domestic service (Err, Obs) or of the
// export service (FEXErr); the event lines (Evt, FEXEvents) go to `eventos`.
QString MensajesRespuestaARCA(const QString& xml, QString& eventos);

// "&lt;", "&gt;", "&quot;", "&apos;" and, last, "&amp;" replaced by their characters.
QString DesescapaXML(const QString& texto);

// The text without the access ticket's secrets: every Token and Sign element (any namespace
// prefix, letter case ignored), also written escaped inside another element ("&lt;token&gt;…"),
// is removed with its content; one that is never closed is removed up to the end of the text.
QString QuitaCredencialesXML(const QString& texto);

}  // namespace ModFacturacionElectronica
