#pragma once
// Errors of the data-access objects.
//
// Every failure raises AdoError, a vb::VbError, so that the program's error handlers read
// Number and Description as they read Err. Number is what the program tests:
//  - ADO's own numbers for misuse of the objects (3704 closed, 3705 open, 3709 connection
//    cannot be used, 3219 not allowed in this context, 3021 no current record, 3265 item not
//    found...), raised without touching the connection's Errors list;
//  - for an engine failure, the provider's HRESULT as a 32-bit signed value (0x80040E14 error in
//    the command text, 0x80040E2F integrity violation, 0x80040E37 unknown object, 0x80004005
//    unspecified / connection failure, 0x80040E31 time-out...). The connection's Errors list
//    then holds the provider's errors with SQL Server's native numbers (2627, 547, 8152, 11...)
//    until it is cleared or replaced by the next failing operation.
#include <QString>
#include <vector>

#include "platform/vb/Error.h"

namespace ado {

// ADO ErrorValueEnum numbers used by the program.
enum ErrorValue : int {
  adErrInvalidArgument = 3001,
  adErrNoCurrentRecord = 3021,
  adErrIllegalOperation = 3219,
  adErrFeatureNotAvailable = 3251,
  adErrItemNotFound = 3265,
  adErrObjectClosed = 3704,
  adErrObjectOpen = 3705,
  adErrProviderNotFound = 3706,
  adErrInvalidConnection = 3709,
  adErrInTransaction = 3246,
};

// Provider HRESULTs, as the signed 32-bit numbers VB's Err.Number shows.
inline constexpr int kErrUnspecified = static_cast<int>(0x80004005u);    // -2147467259
inline constexpr int kErrCommandText = static_cast<int>(0x80040E14u);    // -2147217900
inline constexpr int kErrIntegrity = static_cast<int>(0x80040E2Fu);      // -2147217873
inline constexpr int kErrNoSuchObject = static_cast<int>(0x80040E37u);   // -2147217865
inline constexpr int kErrTimeout = static_cast<int>(0x80040E31u);        // -2147217871
inline constexpr int kErrDataOverflow = static_cast<int>(0x80040E57u);   // -2147217833
inline constexpr int kErrAuthFailed = static_cast<int>(0x80040E4Du);     // -2147217843
inline constexpr int kErrRowNotFound = static_cast<int>(0x80040E38u);    // -2147217864
inline constexpr int kErrMultipleStep = static_cast<int>(0x80040E21u);   // -2147217887
inline constexpr int kErrMissingParameter = static_cast<int>(0x80040E10u);  // -2147217904
inline constexpr int kErrNoTransaction = static_cast<int>(0x8004D00Eu);  // -2147168242

// One provider error of a connection's Errors list.
class Error {
 public:
  Error(int number, QString description, QString source, QString sqlState, int nativeError)
      : number_(number),
        description_(std::move(description)),
        source_(std::move(source)),
        sqlState_(std::move(sqlState)),
        nativeError_(nativeError) {}
  int Number() const { return number_; }
  const QString& Description() const { return description_; }
  const QString& Source() const { return source_; }
  const QString& SQLState() const { return sqlState_; }
  int NativeError() const { return nativeError_; }

 private:
  int number_;
  QString description_;
  QString source_;
  QString sqlState_;
  int nativeError_;
};

// The Errors collection of a connection.
class Errors {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Raises 3265 outside 0..Count-1.
  const Error& Item(int index) const;
  const Error& operator[](int index) const { return Item(index); }
  void Clear() { items_.clear(); }

  // The layer's side: a failing operation replaces the whole list.
  void Replace(std::vector<Error> items) { items_ = std::move(items); }
  std::vector<Error>::const_iterator begin() const { return items_.begin(); }
  std::vector<Error>::const_iterator end() const { return items_.end(); }

 private:
  std::vector<Error> items_;
};

class AdoError : public vb::VbError {
 public:
  AdoError(int number, const QString& description, const QString& source, int nativeError = 0,
           const QString& sqlState = QString())
      : vb::VbError(number, description, source), nativeError_(nativeError), sqlState_(sqlState) {}
  // The native number and state of the provider error behind it (0 and "" for ADO's own).
  int NativeError() const { return nativeError_; }
  const QString& SQLState() const { return sqlState_; }

 private:
  int nativeError_;
  QString sqlState_;
};

// ADO's text for one of its own numbers.
QString AdoErrorText(int number);
// Raises one of ADO's own errors with its standard text; source is "ADODB.Connection",
// "ADODB.Recordset", "ADODB.Field", "ADODB.Command" or "ADODB.Parameters"...
[[noreturn]] void RaiseAdo(int number, const QString& source, const QString& description = QString());

// The HRESULT a provider reports for an engine error with this SQL Server native number and
// ODBC state: integrity violations (2627, 2601, 547, 515) 0x80040E2F, truncation (8152)
// 0x80040E57, unknown object (208) 0x80040E37, time-out (state HYT00) 0x80040E31, login
// (18456) 0x80040E4D, server gone, database not available, deadlock (11, 4060, 1205...)
// 0x80004005, anything else 0x80040E14.
int ProviderNumber(int nativeError, const QString& sqlState);

}  // namespace ado
