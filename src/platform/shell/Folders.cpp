/*
 * Turns a folder kind into an absolute path ending in "/" and creates that folder on the way,
 * except for the program's own. Path takes an override or environment value from Chosen, or else a
 * default location, and hands the result to MakeFolder. Nothing is cached: the overrides and the
 * environment are read again on each call, so a change shows from the next call on.
 */
#include "platform/shell/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace shell {

namespace {

const QString kSuiteSubfolder = QStringLiteral("qx/QX_CARGAVTA");

// The enumerator's value is the slot in overrides_, so a new enumerator needs a larger array
// there.
int IndexOf(Folder folder) { return static_cast<int>(folder); }

QString ExecutableFolder() {
  if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
  // Before the application object exists (static initialisation, small tools).
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// A folder that already exists keeps its rights: owner-only is set just on one made here. Failure
// is silent.
void MakeFolder(const QString& path, bool privateFolder) {
  QDir dir(path);
  if (dir.exists()) return;
  if (!QDir().mkpath(path)) return;
  if (privateFolder) {
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
}

}  // namespace

QString WithTrailingSeparator(const QString& path) {
  QString clean = QDir::cleanPath(QDir(path).absolutePath());
  // cleanPath drops a final "/" except on the root: "/srv/a/../b/" becomes "/srv/b" and gains one
  // here, while "/" stays as it is.
  if (!clean.endsWith(QLatin1Char('/'))) clean += QLatin1Char('/');
  return clean;
}

const char* Folders::EnvironmentVariable(Folder folder) {
  switch (folder) {
    case Folder::Data: return "QX_DATA_DIR";
    case Folder::Config: return "QX_CONFIG_DIR";
    case Folder::Temp: return "QX_TEMP_DIR";
    case Folder::Program: return "QX_PROGRAM_DIR";
  }
  return "";
}

void Folders::SetOverride(Folder folder, const QString& path) {
  if (path.isEmpty()) {
    overrides_[IndexOf(folder)].reset();
  } else {
    overrides_[IndexOf(folder)] = path;
  }
}

void Folders::ClearOverrides() {
  for (auto& o : overrides_) o.reset();
}

QString Folders::Chosen(Folder folder) const {
  if (const auto& o = overrides_[IndexOf(folder)]) return *o;
  const QString fromEnvironment = qEnvironmentVariable(EnvironmentVariable(folder));
  // A variable set to an empty text counts as unset.
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  return QString();
}

QString Folders::Path(Folder folder) const {
  const QString chosen = Chosen(folder);
  QString path;
  if (!chosen.isEmpty()) {
    path = WithTrailingSeparator(chosen);
  } else {
    switch (folder) {
      case Folder::Data:
        path = WithTrailingSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                     QLatin1Char('/') + kSuiteSubfolder);
        break;
      case Folder::Config:
        path = WithTrailingSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                     QLatin1Char('/') + kSuiteSubfolder);
        break;
      case Folder::Temp:
        // Asking for Data first creates that folder and follows its override: with
        // QX_DATA_DIR=/srv/d this gives /srv/d/tmp/.
        path = Path(Folder::Data) + QStringLiteral("tmp/");
        break;
      case Folder::Program:
        path = WithTrailingSeparator(ExecutableFolder());
        break;
    }
  }
  // The data folder holds the company file (password hashes) and the logs, the temporary one
  // scratch files: both are made owner-only. The settings folder keeps the default rights.
  const bool privateFolder = folder == Folder::Data || folder == Folder::Temp;
  if (folder != Folder::Program) MakeFolder(path, privateFolder);
  return path;
}

}  // namespace shell
