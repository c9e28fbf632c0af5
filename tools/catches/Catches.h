#pragma once
// The silent-catch check: a handler that neither uses the error it caught nor throws again
// swallows it, and the program goes on as if the step had worked. That is right only where the
// routine means to go on (a best-effort step, a log that must not stop the error routine, a
// fallback value); such a handler says why in a comment, inside its braces or on the line just
// above the `catch`, or the step goes through data::IgnoraErrores, which says so once. Every
// other failure reaches the common error routine (data::CorrerPasos and the session's
// MensajeError). The check reads the C++ text with its comments, strings and raw strings told
// apart, so that a brace or a "catch" inside them is not taken for code.
#include <QString>
#include <QStringList>

namespace catches {

struct Handler {
  int line = 0;          // of the `catch` keyword, from 1
  QString declaration;   // what the parentheses hold ("...", "const std::exception& e")
  bool silent = false;   // neither uses the caught error nor throws
  bool explained = false;  // a comment inside the braces or on the line above the `catch`
};

// The handlers of one source text, in order (nested ones included).
QList<Handler> Handlers(const QString& text);

// Every silent handler without its reason in the .cpp and .h files under FOLDER, one line each:
// "path:line: catch (declaration) swallows the error without saying why", paths relative to the
// folder, in path order.
QStringList Check(const QString& folder);

}  // namespace catches
