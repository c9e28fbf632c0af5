#pragma once
// Handing work to the desktop: opening a document, folder or web address with the program the
// desktop associates with it, and starting a program. No text ever goes through a command shell:
// documents and addresses go to the desktop's opener (xdg-open) as its one argument, or to
// QDesktopServices::openUrl as a URL where there is no xdg-open; programs to QProcess as a
// program path plus an argument list, so blanks, quotes and shell characters inside an argument
// arrive as they are.
//
// Both are small interfaces so that tests install the recording doubles below.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

namespace shell {

// What every program started from here finds in its environment: this process's own, without
// the installation's secrets. Those are the variables an installation may give its passwords in
// ("QX_CLAVE_…", instead of instalacion.ini) and the caller's parameter string QX_PARAMETROS,
// which holds the user's password. A program that needs a password is handed it on its standard
// input (LaunchRequest::standardInput), never in its environment.
bool WithheldFromChildren(const QString& variable);
QProcessEnvironment ChildEnvironment();

// Opens documents, folders and web addresses.
class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  // True when the desktop accepted the request.
  virtual bool Open(const QUrl& target) = 0;
};

// The real one. Where xdg-open is on the PATH it is run with the path (a local file) or the
// address as its one argument, and its exit code waited for up to `waitMs`: one other than 0 is a
// failure (3: nothing on the desktop opens that type), which QDesktopServices would count as done
// once xdg-open had started. Still running then (xdg-open runs some applications in its own
// place until they end), it counts as opened and is left to run. Without xdg-open:
// QDesktopServices::openUrl.
class DesktopOpener : public DocumentOpener {
 public:
  static constexpr int kWaitMs = 3000;
  explicit DesktopOpener(int waitMs = kWaitMs) : waitMs_(waitMs) {}
  bool Open(const QUrl& target) override;

 private:
  int waitMs_;
};

struct LaunchRequest {
  QString program;          // path of the program (or a name looked up in PATH)
  QStringList arguments;    // each one arrives as one argument, unsplit
  QString workingFolder;    // empty: the program's current folder
  bool wait = false;        // wait for the end and report the exit code
  int timeoutMs = -1;       // with wait: -1 waits without limit; on timeout the program is stopped
  bool captureOutput = false;  // with wait: collect the standard output (else it is passed on)
  bool captureError = false;   // with wait: collect the standard error as well
  // With wait: the program in a process group of its own, so that a timeout stops it and the
  // programs it started, and nothing else (another process of the same name runs on).
  bool ownGroup = false;
  // Not empty: written to the program's standard input, which then ends. The way to hand a
  // program a secret: standard input is not readable by other accounts, a command line is.
  QByteArray standardInput;
};

struct LaunchResult {
  bool started = false;
  qint64 pid = 0;           // the started process's id
  bool finished = false;    // with wait: it ended by itself (not killed, not timed out)
  bool timedOut = false;
  bool crashed = false;
  int exitCode = -1;        // with wait and finished
  QString output;           // with captureOutput (also what came before a timeout)
  QString errorOutput;      // with captureError
  QString error;            // why it did not start, or how it failed
};

// Starts programs.
class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;
  virtual LaunchResult Launch(const LaunchRequest& request) = 0;
};

// The real one: QProcess (detached when not waiting).
class ProcessLauncher : public ProgramLauncher {
 public:
  LaunchResult Launch(const LaunchRequest& request) override;
};

// Test double: records every URL and answers as told.
class RecordingOpener : public DocumentOpener {
 public:
  bool Open(const QUrl& target) override {
    opened.push_back(target);
    return answer;
  }
  std::vector<QUrl> opened;
  bool answer = true;
};

// Test double: records every request and answers as told (started as process 4242, exit code 0
// by default).
class RecordingLauncher : public ProgramLauncher {
 public:
  RecordingLauncher() {
    answer.started = true;
    answer.finished = true;
    answer.exitCode = 0;
    answer.pid = 4242;
  }
  LaunchResult Launch(const LaunchRequest& request) override {
    requests.push_back(request);
    return answer;
  }
  std::vector<LaunchRequest> requests;
  LaunchResult answer;
};

// A text naming a document, folder or address, as the suite's callers write it, as a URL:
// "https://…", "mailto:…" and other texts with a scheme of two letters or more stay addresses;
// "www.…" becomes "http://www.…"; anything else is a local path (made absolute against
// `folder`, or the current folder when `folder` is empty). One pair of surrounding double
// quotes, which callers add around paths with blanks, is dropped.
QUrl TargetUrl(const QString& text, const QString& folder = QString());

}  // namespace shell
