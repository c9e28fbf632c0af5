#pragma once
#include "platform/ado/NativeErrors.h"
// PostgreSQL SQLSTATE codes mapped onto the SQL Server native error numbers and ODBC states the
// program acts on. Shared by the libpq driver and the ODBC driver (when the server behind the
// ODBC data source is PostgreSQL).
#include <QRegularExpression>
#include <QString>
#include <functional>

namespace ado::postgres {

// Native number used for a statement cancelled by the command time-out. SQL Server reports a
// client time-out with native 0 and state HYT00 ("Query timeout expired").
inline constexpr int kTimeoutNative = 0;

struct MappedState {
  int native = 0;        // SQL Server native number (0 when none applies)
  QString odbcState;     // SQL Server's ODBC state for that error ("23000", "42S02"...)
};

// True for the SQLSTATEs that mean the connection is gone (class 08, the server shutting the
// session down, a crashed backend).
inline bool IsConnectionLostState(const QString& s) {
  return s.startsWith(QLatin1String("08")) || s == QLatin1String("57P01") ||
         s == QLatin1String("57P02") || s == QLatin1String("57P03");
}

// The CHECK that holds a varchar column within its length is named "qx_len_<column>"; its
// violation is a truncation (8152), as on SQL Server.
inline bool IsLengthCheck(const QString& constraintName) {
  return constraintName.startsWith(QLatin1String("qx_len_"));
}

// The states whose detail is the row a statement failed on ("Failing row contains (...)", the
// customer's data among it): a NULL into a NOT NULL column, a broken CHECK, a view's check
// option, a row policy. Their errors travel without that detail, so that no row reaches a
// message box, a log or the save-error table.
inline bool DetailIsTheRow(const QString& state) {
  return state == QLatin1String("23502") || state == QLatin1String("23514") || state == QLatin1String("44000") ||
         state == QLatin1String("42501");
}

// A server's whole error text (its message, then its detail and hint on lines of their own, as
// the ODBC driver and PQresultErrorMessage give it), cut to its first line when the state's
// detail is the row.
inline QString WithoutRowDetail(const QString& state, const QString& text) {
  if (!DetailIsTheRow(state)) return text;
  const qsizetype fin = text.indexOf(QLatin1Char('\n'));
  return fin < 0 ? text : text.left(fin).trimmed();
}

// The constraint a server message names ("... violates unique constraint \"name\""), for drivers
// that give no constraint field; empty when it names none.
inline QString ConstraintInMessage(const QString& message) {
  static const QRegularExpression kConstraint(QStringLiteral("constraint \"([^\"]+)\""));
  const QRegularExpressionMatch m = kConstraint.match(message);
  return m.hasMatch() ? m.captured(1) : QString();
}

inline MappedState MapSqlState(const QString& s) {
  struct Row {
    const char* state;
    int native;
    const char* odbc;
  };
  static constexpr Row kRows[] = {
      {"23505", ado::native::kDuplicateKey, "23000"},  // unique violation (2601 when the key is a bare unique index)
      {"23503", ado::native::kConstraint, "23000"},   // foreign key
      {"23514", ado::native::kConstraint, "23000"},   // check constraint
      {"23502", ado::native::kNullNotAllowed, "23000"},   // null into NOT NULL
      {"22001", ado::native::kTruncation, "22001"},  // string data right truncation
      {"42P01", ado::native::kUnknownObject, "42S02"},   // undefined table
      {"42703", ado::native::kUnknownColumn, "42S22"},   // undefined column
      {"42601", ado::native::kSyntax, "42000"},   // syntax error
      {"42702", 209, "42000"},   // ambiguous column
      {"42883", 195, "42000"},   // undefined function
      {"42804", 206, "22005"},   // datatype mismatch
      {"42P07", 2714, "42S01"},  // duplicate table
      {"42710", 2714, "42S01"},  // duplicate object
      {"42501", 229, "42000"},   // insufficient privilege
      {"22012", 8134, "22012"},  // division by zero
      {"22003", 8115, "22003"},  // numeric value out of range
      {"22P02", 245, "22018"},   // invalid text representation
      {"22007", 241, "22007"},   // invalid datetime format
      {"22008", 242, "22008"},   // datetime field overflow
      {"40P01", ado::native::kDeadlock, "40001"},  // deadlock
      {"40001", ado::native::kDeadlock, "40001"},  // serialization failure
      {"55P03", ado::native::kLockTimeout, "HYT00"},  // lock not available
      {"57014", kTimeoutNative, "HYT00"},  // statement cancelled (statement_timeout)
      {"28P01", ado::native::kLoginFailed, "28000"},  // invalid password
      {"28000", ado::native::kLoginFailed, "28000"},  // invalid authorization
      {"3D000", ado::native::kDatabaseUnavailable, "42000"},   // unknown database
      {"25P02", ado::native::kTransactionDoomed, "25000"},   // in failed transaction
      {"P0001", ado::native::kRaisedError, "42000"},   // raise_exception: a trigger's or function's RAISE EXCEPTION
  };
  for (const Row& r : kRows) {
    if (s == QLatin1String(r.state)) return {r.native, QString::fromLatin1(r.odbc)};
  }
  if (IsConnectionLostState(s)) return {ado::native::kServerGone, QStringLiteral("08S01")};
  if (s.startsWith(QLatin1String("23"))) return {ado::native::kConstraint, QStringLiteral("23000")};
  return {0, s};
}

// A server error as SQL Server would report it, with what the state alone does not tell: a
// duplicate in a unique index that backs no constraint is 2601 (SQL Server's unique index), in
// any other unique key 2627; a violated length check is a truncation (8152) and says so first;
// a statement cancelled by the time-out says so. isBareUniqueIndex is asked only for a
// duplicate key (it may have to read the catalogue). The message is amended in place.
inline MappedState MapServerError(const QString& state, const QString& constraint,
                                  const std::function<bool(const QString&)>& isBareUniqueIndex, QString* message) {
  MappedState m = MapSqlState(state);
  if (state == QLatin1String("23505") && isBareUniqueIndex(constraint)) m.native = ado::native::kDuplicateIndexKey;
  if (state == QLatin1String("23514") && IsLengthCheck(constraint)) {
    m = MapSqlState(QStringLiteral("22001"));
    *message = QStringLiteral("String or binary data would be truncated. ") + *message;
  }
  if (state == QLatin1String("57014")) *message = QStringLiteral("Query timeout expired (%1)").arg(*message);
  return m;
}

}  // namespace ado::postgres
