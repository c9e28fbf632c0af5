#include "platform/shell/Desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace shell {

namespace {

// `program` run with `argument`, waited for up to `waitMs`: its exit code, 0 when it still runs
// then, -1 when it could not be run. A process in between starts it and waits for it: once that
// one ends, a program still running is the init process's child, never killed nor left
// unreaped here. Between fork and exec only async-signal-safe calls are made.
int RunAndWait(const QString& program, const QString& argument, int waitMs) {
  const QByteArray path = QFile::encodeName(program);
  const QByteArray arg = QFile::encodeName(argument);
  char* const argv[] = {const_cast<char*>(path.constData()), const_cast<char*>(arg.constData()), nullptr};
  // The environment is made before the fork: no allocation happens between fork and exec.
  std::vector<QByteArray> variables;
  for (const QString& v : ChildEnvironment().toStringList()) variables.push_back(v.toLocal8Bit());
  std::vector<char*> envp;
  for (QByteArray& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  constexpr int kStepMs = 10;
  const int steps = std::max(1, waitMs / kStepMs);
  const pid_t between = ::fork();
  if (between < 0) return -1;
  if (between == 0) {
    // A handler the program installed for its own children has nothing to do here.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    ::sigaction(SIGCHLD, &plain, nullptr);
    const pid_t child = ::fork();
    if (child < 0) ::_exit(127);
    if (child == 0) {
      ::execve(argv[0], argv, envp.data());
      ::_exit(127);
    }
    for (int i = 0; i < steps; ++i) {
      int status = 0;
      const pid_t r = ::waitpid(child, &status, WNOHANG);
      if (r == child) ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
      if (r < 0) ::_exit(126);
      const timespec step{0, kStepMs * 1000000L};
      ::nanosleep(&step, nullptr);
    }
    ::_exit(0);
  }
  int status = 0;
  while (::waitpid(between, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (!WIFEXITED(status)) return -1;
  const int code = WEXITSTATUS(status);
  return code == 127 ? -1 : code;
}

}  // namespace

bool WithheldFromChildren(const QString& variable) {
  return variable.startsWith(QLatin1String("QX_CLAVE_")) || variable == QLatin1String("QX_PARAMETROS");
}

QProcessEnvironment ChildEnvironment() {
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  for (const QString& v : e.keys()) {
    if (WithheldFromChildren(v)) e.remove(v);
  }
  return e;
}

bool DesktopOpener::Open(const QUrl& target) {
  if (!target.isValid() || target.isEmpty()) return false;
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    // The desktop's own services start their helper from this process's environment: the
    // secrets leave it first (the program read them at its start and keeps them elsewhere).
    for (const QString& v : QProcessEnvironment::systemEnvironment().keys()) {
      if (WithheldFromChildren(v)) qunsetenv(v.toLocal8Bit().constData());
    }
    return QDesktopServices::openUrl(target);
  }
  const QString argument = target.isLocalFile() ? target.toLocalFile() : target.toString(QUrl::FullyEncoded);
  return RunAndWait(opener, argument, waitMs_) == 0;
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
    process.setProcessEnvironment(ChildEnvironment());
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
  process.setProcessEnvironment(ChildEnvironment());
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
