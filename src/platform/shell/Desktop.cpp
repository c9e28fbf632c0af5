#include "platform/shell/Desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

namespace shell {

bool DesktopOpener::Open(const QUrl& target) {
  if (!target.isValid() || target.isEmpty()) return false;
  return QDesktopServices::openUrl(target);
}

LaunchResult ProcessLauncher::Launch(const LaunchRequest& request) {
  LaunchResult result;
  if (request.program.isEmpty()) {
    result.error = QStringLiteral("no program given");
    return result;
  }
  if (!request.wait) {
    QProcess process;
    process.setProgram(request.program);
    process.setArguments(request.arguments);
    if (!request.workingFolder.isEmpty()) process.setWorkingDirectory(request.workingFolder);
    // Standard input of a detached program: a pipe holding the whole text, its writing end
    // closed, so that the program reads the text and then its end. The text never touches a file.
    int tubo[2] = {-1, -1};
    if (!request.standardInput.isEmpty()) {
      if (request.standardInput.size() > 60000 || ::pipe2(tubo, O_CLOEXEC) != 0) {
        result.error = QStringLiteral("standard input could not be prepared");
        return result;
      }
      qsizetype escrito = 0;
      while (escrito < request.standardInput.size()) {
        const ssize_t n = ::write(tubo[1], request.standardInput.constData() + escrito,
                                  static_cast<size_t>(request.standardInput.size() - escrito));
        if (n <= 0) break;
        escrito += n;
      }
      ::close(tubo[1]);
      if (escrito < request.standardInput.size()) {
        ::close(tubo[0]);
        result.error = QStringLiteral("standard input could not be written");
        return result;
      }
      process.setStandardInputFile(QStringLiteral("/proc/self/fd/") + QString::number(tubo[0]));
    }
    qint64 pid = 0;
    result.started = process.startDetached(&pid);
    if (tubo[0] >= 0) ::close(tubo[0]);
    result.pid = result.started ? pid : 0;
    if (!result.started) result.error = process.errorString();
    return result;
  }

  QProcess process;
  process.setProgram(request.program);
  process.setArguments(request.arguments);
  if (!request.workingFolder.isEmpty()) process.setWorkingDirectory(request.workingFolder);
  if (request.captureOutput && request.captureError) {
    process.setProcessChannelMode(QProcess::SeparateChannels);
  } else if (request.captureOutput) {
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  } else {
    process.setProcessChannelMode(QProcess::ForwardedChannels);
  }
  if (request.ownGroup) {
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
  }
  process.start();
  if (!process.waitForStarted(request.timeoutMs < 0 ? -1 : request.timeoutMs)) {
    result.error = process.errorString();
    return result;
  }
  result.started = true;
  result.pid = process.processId();
  if (!request.standardInput.isEmpty()) {
    process.write(request.standardInput);
    process.closeWriteChannel();
  }
  if (!process.waitForFinished(request.timeoutMs)) {
    if (process.state() != QProcess::NotRunning) {
      result.timedOut = true;
      result.error = QStringLiteral("timed out");
      // The program's own group only (it leads it): its children go with it.
      if (request.ownGroup && result.pid > 0) ::kill(-static_cast<pid_t>(result.pid), SIGKILL);
      process.kill();
      process.waitForFinished(5000);
    } else {
      result.error = process.errorString();
    }
  }
  if (request.captureOutput) result.output = QString::fromLocal8Bit(process.readAllStandardOutput());
  if (request.captureError) result.errorOutput = QString::fromLocal8Bit(process.readAllStandardError());
  if (result.timedOut) return result;
  if (process.exitStatus() == QProcess::CrashExit) {
    result.crashed = true;
    if (result.error.isEmpty()) result.error = QStringLiteral("crashed");
    return result;
  }
  result.finished = true;
  result.exitCode = process.exitCode();
  return result;
}

QUrl TargetUrl(const QString& text, const QString& folder) {
  QString target = text.trimmed();
  if (target.size() >= 2 && target.startsWith(QLatin1Char('"')) && target.endsWith(QLatin1Char('"'))) {
    target = target.mid(1, target.size() - 2).trimmed();
  }
  if (target.isEmpty()) return QUrl();
  // A scheme of two letters or more ("C:\..." is a drive, not a scheme).
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  if (scheme.match(target).hasMatch()) return QUrl(target, QUrl::TolerantMode);
  if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive)) {
    return QUrl(QStringLiteral("http://") + target, QUrl::TolerantMode);
  }
  QString path = QDir::fromNativeSeparators(target);
  if (QFileInfo(path).isRelative()) {
    const QString base = folder.isEmpty() ? QDir::currentPath() : QDir::fromNativeSeparators(folder);
    path = QDir(base).absoluteFilePath(path);
  }
  return QUrl::fromLocalFile(QDir::cleanPath(path));
}

}  // namespace shell
