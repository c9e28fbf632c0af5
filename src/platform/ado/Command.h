#pragma once
// ado::Command: a statement or a stored procedure with parameters, ADO's Command object.
//
// CommandType adCmdText (1): CommandText is SQL Server text; with parameters it is one statement
// whose "?" markers take the parameters in order (bound, never written into the text).
// adCmdStoredProc (4): CommandText names the procedure; the parameters go by name (return value
// first when there is one) and output parameters are read back into their Value after Execute.
// adCmdTable (2): CommandText names a table.
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/Enums.h"
#include "platform/vb/Variant.h"

namespace ado {

struct ParameterImpl;

// A parameter. Copies refer to the same parameter, so one appended to a command can still be
// set and read through the variable that created it.
class Parameter {
 public:
  Parameter();
  friend bool operator==(const Parameter& a, const Parameter& b) { return a.d_ == b.d_; }

  QString Name() const;
  void SetName(const QString& name);
  int Type() const;  // AdoType
  void SetType(int type);
  int Direction() const;  // adParamInput 1, adParamOutput 2, adParamInputOutput 3, adParamReturnValue 4
  void SetDirection(int direction);
  int Size() const;
  void SetSize(int size);
  int Precision() const;
  void SetPrecision(int precision);
  int NumericScale() const;
  void SetNumericScale(int scale);
  vb::Variant Value() const;
  void SetValue(const vb::Variant& value);

 private:
  std::shared_ptr<ParameterImpl> d_;
};

class Parameters {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  Parameter Item(int index) const;            // 3265 outside 0..Count-1
  Parameter Item(const QString& name) const;  // without regard to case (and to a leading "@"); 3265
  Parameter operator[](int index) const { return Item(index); }
  Parameter operator[](const QString& name) const { return Item(name); }
  void Append(const Parameter& parameter);
  void Delete(int index);
  void Delete(const QString& name);
  void Refresh() {}

 private:
  int indexOf(const QString& name) const;
  std::vector<Parameter> items_;
};

class Command {
 public:
  Command();

  std::optional<Connection> ActiveConnection() const { return connection_; }
  void SetActiveConnection(const Connection& connection) { connection_ = connection; }
  QString CommandText() const { return text_; }
  void SetCommandText(const QString& text) { text_ = text; }
  int CommandType() const { return type_; }
  void SetCommandType(int type);
  // Seconds (default 30; 0 = no limit), for this command's executions only.
  int CommandTimeout() const { return timeout_; }
  void SetCommandTimeout(int seconds);

  ado::Parameters& Parameters() { return parameters_; }
  const ado::Parameters& Parameters() const { return parameters_; }
  Parameter CreateParameter(const QString& name = QString(), int type = adEmpty, int direction = adParamInput,
                            int size = 0, const vb::Variant& value = vb::Variant());

  // Raises 3709 without an open connection, 0x80040E0C without a command text, and the
  // provider's error (Errors of the connection filled) when the engine refuses.
  RecordsetPtr Execute(int* recordsAffected = nullptr, int options = -1);

 private:
  std::optional<Connection> connection_;
  QString text_;
  int type_ = adCmdUnknown;
  int timeout_ = 30;
  ado::Parameters parameters_;
};

}  // namespace ado
