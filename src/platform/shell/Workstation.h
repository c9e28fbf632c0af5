#pragma once
// Names of this workstation and of the account running the program, as the system reports
// them: the network host name (QSysInfo::machineHostName) and the operating-system user name
// (the account of the effective user id, else $USER / $LOGNAME). Tests set either name.
#include <QString>
#include <optional>

namespace shell {

class Workstation {
 public:
  QString HostName() const;
  QString UserName() const;

  // Overrides for tests; an empty text removes the override.
  void SetHostName(const QString& name);
  void SetUserName(const QString& name);

 private:
  std::optional<QString> host_;
  std::optional<QString> user_;
};

}  // namespace shell
