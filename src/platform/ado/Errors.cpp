/*
 * Turns error numbers into raised errors and engine failures into provider numbers. RaiseAdo
 * throws an AdoError, taking its text from AdoErrorText when the caller gives none, and
 * Errors::Item uses it for a bad index. ProviderNumber is separate: it throws nothing and only
 * maps a native number and SQL state to an HRESULT. None of these functions changes a connection's
 * Errors list.
 */
#include "platform/ado/Errors.h"
#include "platform/ado/NativeErrors.h"

namespace ado {

// The reference points into the list, so it must not be kept past a Clear or Replace.
const Error& Errors::Item(int index) const {
  // The negative test has to precede the cast to size_t, which would turn -1 into a huge index. On
  // an empty list any index raises.
  if (index < 0 || index >= Count()) RaiseAdo(adErrItemNotFound, QStringLiteral("ADODB.Errors"));
  return items_[static_cast<size_t>(index)];
}

QString AdoErrorText(int number) {
  switch (number) {
    case adErrInvalidArgument:
      return QStringLiteral(
          "Arguments are of the wrong type, are out of acceptable range, or are in conflict with one another.");
    case adErrNoCurrentRecord:
      return QStringLiteral(
          "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a "
          "current record.");
    case adErrIllegalOperation:
      return QStringLiteral("Operation is not allowed in this context.");
    case adErrFeatureNotAvailable:
      return QStringLiteral(
          "Current Recordset does not support updating. This may be a limitation of the provider, or of the "
          "selected locktype.");
    case adErrItemNotFound:
      return QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal.");
    case adErrObjectClosed:
      return QStringLiteral("Operation is not allowed when the object is closed.");
    case adErrObjectOpen:
      return QStringLiteral("Operation is not allowed when the object is open.");
    case adErrProviderNotFound:
      return QStringLiteral("Provider cannot be found. It may not be properly installed.");
    case adErrInvalidConnection:
      return QStringLiteral(
          "The connection cannot be used to perform this operation. It is either closed or invalid in this "
          "context.");
    case adErrInTransaction:
      return QStringLiteral("The connection cannot be explicitly closed while in a transaction.");
    // From here the cases are HRESULTs, negative as int, so they cannot clash with the 3xxx
    // numbers above.
    case kErrNoTransaction:
      return QStringLiteral("No transaction is active.");
    case kErrMultipleStep:
      return QStringLiteral("Multiple-step operation generated errors. Check each status value.");
    case kErrRowNotFound:
      return QStringLiteral("Row cannot be located for updating. Some values may have been changed since it was last read.");
    case kErrMissingParameter:
      return QStringLiteral("No value given for one or more required parameters.");
    default:
      // Provider numbers without a case above, such as kErrTimeout, also end here.
      return vb::ErrorText(number);
  }
}

// An empty description counts as not given, so an error cannot be raised with a deliberately blank
// one. The native number and state keep AdoError's defaults.
void RaiseAdo(int number, const QString& source, const QString& description) {
  throw AdoError(number, description.isEmpty() ? AdoErrorText(number) : description, source);
}

// The native number decides first; the state is read only when no case matches. A duplicate key
// thus gives kErrIntegrity whatever its state.
int ProviderNumber(int nativeError, const QString& sqlState) {
  switch (nativeError) {
    case ado::native::kDuplicateKey:
    case ado::native::kDuplicateIndexKey:
    case ado::native::kConstraint:
    case ado::native::kNullNotAllowed:
      return kErrIntegrity;
    case ado::native::kTruncation:
      return kErrDataOverflow;
    case ado::native::kUnknownObject:
      return kErrNoSuchObject;
    case ado::native::kLoginFailed:
      return kErrAuthFailed;
    case ado::native::kServerGone:
    case 17:
    case ado::native::kDatabaseUnavailable:
    case ado::native::kDeadlock:
    case 53:
      return kErrUnspecified;
    default:
      break;
  }
  if (sqlState == QLatin1String("HYT00") || sqlState == QLatin1String("HYT01")) return kErrTimeout;
  // A prefix test, since 08 is the SQLSTATE class for connection failures: 08S01 and 08001 both
  // match.
  if (sqlState.startsWith(QLatin1String("08"))) return kErrUnspecified;
  return kErrCommandText;
}

}  // namespace ado
