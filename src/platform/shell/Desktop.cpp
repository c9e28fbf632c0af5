#include "platform/shell/Desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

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
    qint64 pid = 0;
    result.started = process.startDetached(&pid);
    if (!result.started) result.error = process.errorString();
    return result;
  }

  QProcess process;
  process.setProgram(request.program);
  process.setArguments(request.arguments);
  if (!request.workingFolder.isEmpty()) process.setWorkingDirectory(request.workingFolder);
  if (request.captureOutput) {
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  } else {
    process.setProcessChannelMode(QProcess::ForwardedChannels);
  }
  process.start();
  if (!process.waitForStarted(request.timeoutMs < 0 ? -1 : request.timeoutMs)) {
    result.error = process.errorString();
    return result;
  }
  result.started = true;
  if (!process.waitForFinished(request.timeoutMs)) {
    if (process.state() != QProcess::NotRunning) {
      result.timedOut = true;
      result.error = QStringLiteral("timed out");
      process.kill();
      process.waitForFinished(5000);
    } else {
      result.error = process.errorString();
    }
  }
  if (request.captureOutput) result.output = QString::fromLocal8Bit(process.readAllStandardOutput());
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
