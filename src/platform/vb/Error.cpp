/*
 * Builds and throws the runtime's errors: Raise picks a text, wraps it with number and source in a
 * VbError and throws, so it does not return to its caller.
 */
#include "platform/vb/Error.h"

namespace vb {

// The description is kept twice: as UTF-8 in the std::runtime_error base for what(), and as a
// QString for Description().
VbError::VbError(int number, const QString& description, const QString& source)
    : std::runtime_error(description.toStdString()), number_(number), description_(description), source_(source) {}

QString ErrorText(int number) {
  switch (number) {
    case ErrInvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case ErrOverflow: return QStringLiteral("Overflow");
    case ErrOutOfMemory: return QStringLiteral("Out of memory");
    case ErrSubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case ErrDivisionByZero: return QStringLiteral("Division by zero");
    case ErrTypeMismatch: return QStringLiteral("Type mismatch");
    case ErrFileNotFound: return QStringLiteral("File not found");
    case ErrBadFileMode: return QStringLiteral("Bad file mode");
    case ErrFileAlreadyOpen: return QStringLiteral("File already open");
    case ErrPathNotFound: return QStringLiteral("Path not found");
    case ErrInvalidUseOfNull: return QStringLiteral("Invalid use of Null");
    case ErrObjectRequired: return QStringLiteral("Object required");
    default: return QStringLiteral("Application-defined or object-defined error");
  }
}

// An empty description means the standard text, so Raise(6) throws with "Overflow"; a number
// without a case gets the application-defined text.
void Raise(int number, const QString& source, const QString& description) {
  throw VbError(number, description.isEmpty() ? ErrorText(number) : description, source);
}

}  // namespace vb
