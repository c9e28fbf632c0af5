/*
 * Keeps the run's replaceable services and carries out open requests through them. ShellExecute
 * checks the verb, resolves the target with TargetUrl, then uses the launcher or opener of the
 * registry it was given, so doubles installed there receive the calls.
 */
#include "platform/shell/Shell.h"

#include <QFileInfo>
#include <QProcess>

#include "platform/vb/Ranura.h"

namespace shell {

Services& Services::Actual() { return vb::Ranura<Services>::La().Actual(); }

// The reference to an installed opener holds only while something still owns it: SetOpener and
// Reset drop the registry's share.
DocumentOpener& Services::opener() {
  if (opener_) return *opener_;
  return desktopOpener_;
}

ProgramLauncher& Services::launcher() {
  if (launcher_) return *launcher_;
  return processLauncher_;
}

void Services::Reset() {
  folders_.ClearOverrides();
  workstation_.SetHostName(QString());
  workstation_.SetUserName(QString());
  opener_.reset();
  launcher_.reset();
}

int ShellExecute(const ShellRequest& request, Services& services) {
  const QString verb = request.verb.trimmed().toLower();
  if (!verb.isEmpty() && verb != QLatin1String("open") && verb != QLatin1String("explore") &&
      verb != QLatin1String("edit")) {
    return kShellNoAssociation;
  }
  const QUrl url = TargetUrl(request.file, request.folder);
  if (url.isEmpty()) return kShellFileNotFound;
  if (!url.isLocalFile()) return services.opener().Open(url) ? kShellDone : kShellNoAssociation;

  const QFileInfo info(url.toLocalFile());
  if (!info.exists()) return kShellFileNotFound;
  if (info.isFile() && info.isExecutable() && verb != QLatin1String("edit")) {
    LaunchRequest launch;
    launch.program = info.absoluteFilePath();
    launch.arguments = QProcess::splitCommand(request.parameters);
    launch.workingFolder = request.folder;
    // wait stays false, so success means started and the exit code is not seen. A failed start
    // falls through to the opener.
    if (services.launcher().Launch(launch).started) return kShellDone;
  }
  return services.opener().Open(url) ? kShellDone : kShellNoAssociation;
}

}  // namespace shell
