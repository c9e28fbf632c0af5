#pragma once
// Run-time errors of the VB runtime stand-in: each carries the number and description that the
// program's error handlers read (Err.Number, Err.Description, Err.Source).
#include <QString>
#include <stdexcept>

namespace vb {

enum ErrNumber : int {
  ErrInvalidProcedureCall = 5,
  ErrOverflow = 6,
  ErrOutOfMemory = 7,
  ErrSubscriptOutOfRange = 9,
  ErrDivisionByZero = 11,
  ErrTypeMismatch = 13,
  ErrFileNotFound = 53,
  ErrFileAlreadyOpen = 55,
  ErrBadFileMode = 54,
  ErrPathNotFound = 76,
  ErrInvalidUseOfNull = 94,
  ErrObjectRequired = 424,
};

class VbError : public std::runtime_error {
 public:
  VbError(int number, const QString& description, const QString& source = QString());
  int Number() const { return number_; }
  const QString& Description() const { return description_; }
  const QString& Source() const { return source_; }

 private:
  int number_;
  QString description_;
  QString source_;
};

// The VB message text of a run-time error number ("Overflow", "Type mismatch"...).
QString ErrorText(int number);

// Throws VbError with the standard text of the number.
[[noreturn]] void Raise(int number, const QString& source = QString(), const QString& description = QString());

}  // namespace vb
