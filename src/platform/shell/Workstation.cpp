#include "platform/shell/Workstation.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace shell {

QString Workstation::HostName() const {
  if (host_) return *host_;
  return QSysInfo::machineHostName();
}

QString Workstation::UserName() const {
  if (user_) return *user_;
  // getpwuid_r: the account of the effective user, whatever the environment says.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_name != nullptr && found->pw_name[0] != '\0') {
    return QString::fromLocal8Bit(found->pw_name);
  }
  for (const char* variable : {"USER", "LOGNAME"}) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) return value;
  }
  return QString();
}

void Workstation::SetHostName(const QString& name) {
  if (name.isEmpty()) host_.reset(); else host_ = name;
}

void Workstation::SetUserName(const QString& name) {
  if (name.isEmpty()) user_.reset(); else user_ = name;
}

}  // namespace shell
