#include "platform/ado/Command.h"

#include "platform/ado/ConnectionImpl.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SqlNames.h"

namespace ado {

namespace {

const QString kSource = QStringLiteral("ADODB.Command");
constexpr int kErrNoCommandText = static_cast<int>(0x80040E0Cu);  // -2147217908

QString PlainName(const QString& name) {
  QString n = name.trimmed();
  if (n.startsWith(QLatin1Char('@'))) n = n.mid(1);
  return n;
}

bool IsOutput(int direction) {
  return direction == adParamOutput || direction == adParamInputOutput || direction == adParamReturnValue;
}

// Puts the command's timeout on the engine for one execution and the connection's back after.
class TimeoutScope {
 public:
  TimeoutScope(ConnectionImpl& c, int seconds) : c_(c), changed_(seconds != c.commandTimeout) {
    if (changed_) c_.driver->setCommandTimeout(seconds);
  }
  ~TimeoutScope() {
    if (!changed_ || !c_.driver) return;
    try {
      c_.driver->setCommandTimeout(c_.commandTimeout);
    } catch (...) {
      // A driver that cannot change its time-out keeps the one it has: the command still runs.
    }
  }
  TimeoutScope(const TimeoutScope&) = delete;
  TimeoutScope& operator=(const TimeoutScope&) = delete;

 private:
  ConnectionImpl& c_;
  bool changed_;
};

}  // namespace

struct ParameterImpl {
  QString name;
  int type = adEmpty;
  int direction = adParamInput;
  int size = 0;
  int precision = 0;
  int scale = 0;
  vb::Variant value;
};

// ---- Parameter

Parameter::Parameter() : d_(std::make_shared<ParameterImpl>()) {}
QString Parameter::Name() const { return d_->name; }
void Parameter::SetName(const QString& name) { d_->name = name; }
int Parameter::Type() const { return d_->type; }
void Parameter::SetType(int type) { d_->type = type; }
int Parameter::Direction() const { return d_->direction; }
void Parameter::SetDirection(int direction) {
  if (direction < adParamUnknown || direction > adParamReturnValue) {
    RaiseAdo(adErrInvalidArgument, QStringLiteral("ADODB.Parameter"));
  }
  d_->direction = direction;
}
int Parameter::Size() const { return d_->size; }
void Parameter::SetSize(int size) { d_->size = size; }
int Parameter::Precision() const { return d_->precision; }
void Parameter::SetPrecision(int precision) { d_->precision = precision; }
int Parameter::NumericScale() const { return d_->scale; }
void Parameter::SetNumericScale(int scale) { d_->scale = scale; }
vb::Variant Parameter::Value() const { return d_->value; }
void Parameter::SetValue(const vb::Variant& value) { d_->value = value; }

// ---- Parameters

int Parameters::indexOf(const QString& name) const {
  const QString wanted = PlainName(name);
  for (size_t i = 0; i < items_.size(); ++i) {
    if (PlainName(items_[i].Name()).compare(wanted, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  }
  return -1;
}

Parameter Parameters::Item(int index) const {
  if (index < 0 || index >= Count()) RaiseAdo(adErrItemNotFound, QStringLiteral("ADODB.Parameters"));
  return items_[static_cast<size_t>(index)];
}

Parameter Parameters::Item(const QString& name) const {
  const int i = indexOf(name);
  if (i < 0) RaiseAdo(adErrItemNotFound, QStringLiteral("ADODB.Parameters"));
  return items_[static_cast<size_t>(i)];
}

void Parameters::Append(const Parameter& parameter) {
  for (const Parameter& p : items_) {
    if (p == parameter) RaiseAdo(adErrInvalidArgument, QStringLiteral("ADODB.Parameters"));
  }
  items_.push_back(parameter);
}

void Parameters::Delete(int index) {
  if (index < 0 || index >= Count()) RaiseAdo(adErrItemNotFound, QStringLiteral("ADODB.Parameters"));
  items_.erase(items_.begin() + index);
}

void Parameters::Delete(const QString& name) {
  const int i = indexOf(name);
  if (i < 0) RaiseAdo(adErrItemNotFound, QStringLiteral("ADODB.Parameters"));
  items_.erase(items_.begin() + i);
}

// ---- Command

Command::Command() = default;

void Command::SetCommandType(int type) {
  switch (type) {
    case adCmdUnspecified:
    case adCmdText:
    case adCmdTable:
    case adCmdStoredProc:
    case adCmdUnknown:
    case adCmdTableDirect:
      type_ = type;
      return;
    default:
      RaiseAdo(adErrInvalidArgument, kSource);
  }
}

void Command::SetCommandTimeout(int seconds) {
  if (seconds < 0) RaiseAdo(adErrInvalidArgument, kSource);
  timeout_ = seconds;
}

Parameter Command::CreateParameter(const QString& name, int type, int direction, int size, const vb::Variant& value) {
  Parameter p;
  p.SetName(name);
  p.SetType(type);
  p.SetDirection(direction);
  p.SetSize(size);
  p.SetValue(value);
  return p;
}

RecordsetPtr Command::Execute(int* recordsAffected, int options) {
  if (!connection_) RaiseAdo(adErrInvalidConnection, kSource);
  Connection conn = *connection_;
  ConnectionImpl& c = *conn.d_;
  c.requireOpen(kSource);
  if (text_.trimmed().isEmpty()) {
    RaiseAdo(kErrNoCommandText, kSource, QStringLiteral("Command text was not set for the command object."));
  }
  c.traceText(text_);
  TimeoutScope timeout(c, timeout_);

  std::vector<driver::Param> params;
  params.reserve(parameters_.Count());
  for (int i = 0; i < parameters_.Count(); ++i) {
    const Parameter p = parameters_.Item(i);
    driver::Param dp;
    dp.name = p.Name();
    dp.type = p.Type();
    dp.direction = p.Direction();
    dp.size = p.Size();
    dp.value = p.Direction() == adParamOutput || p.Direction() == adParamReturnValue ? vb::Variant::Null() : p.Value();
    params.push_back(std::move(dp));
  }
  auto readBack = [&] {
    for (int i = 0; i < parameters_.Count() && i < static_cast<int>(params.size()); ++i) {
      Parameter p = parameters_.Item(i);
      if (IsOutput(p.Direction())) p.SetValue(params[static_cast<size_t>(i)].value);
    }
  };

  BatchResult out;
  const int type = type_;
  if (type == adCmdStoredProc) {
    QString name = text_.trimmed();
    if (name.startsWith(QLatin1Char('{'))) {
      // ODBC call form "{call name(?, ?)}" / "{? = call name}".
      const qsizetype at = name.indexOf(QLatin1String("call"), 0, Qt::CaseInsensitive);
      name = name.mid(at + 4);
      name = name.left(name.indexOf(QLatin1Char('('))).remove(QLatin1Char('}')).trimmed();
    }
    c.endMemo();
    for (driver::ResultSet& r : c.callProcedure(name, params)) out.add(std::move(r));
    readBack();
  } else if (type == adCmdTable || type == adCmdTableDirect) {
    out = c.run(SourceStatement(text_, adCmdTable));
  } else if (!params.empty()) {
    c.endMemo();
    try {
      out.add(c.runOne(text_, &params));
    } catch (const driver::DriverError& e) {
      c.fail(e);
    }
    readBack();
  } else {
    out = c.run(text_);
  }
  if (recordsAffected) *recordsAffected = static_cast<int>(out.affected);
  if (out.rows && !(options > 0 && (options & adExecuteNoRecords))) {
    return MakeRecordset(std::move(*out.rows), &conn, text_);
  }
  return std::make_shared<Recordset>();
}

}  // namespace ado
