#pragma once
// The workstation services of this run (an explicit registry): folders, names, the document
// opener and the program launcher. The program uses the defaults; a test installs its doubles
// and folders with the setters and calls Reset() when it ends.
//
// ShellExecute() is what the suite asks of the Windows shell ("open this file, program or
// address"), done without a command shell: see the function.
#include <QString>
#include <memory>

#include "platform/shell/Desktop.h"
#include "platform/shell/Folders.h"
#include "platform/shell/Workstation.h"

namespace shell {

class Services {
 public:
  // The one registry of the process (made on first use).
  static Services& Actual();

  Folders& folders() { return folders_; }
  Workstation& workstation() { return workstation_; }
  DocumentOpener& opener();
  ProgramLauncher& launcher();

  // nullptr puts the real one back.
  void SetOpener(std::shared_ptr<DocumentOpener> opener) { opener_ = std::move(opener); }
  void SetLauncher(std::shared_ptr<ProgramLauncher> launcher) { launcher_ = std::move(launcher); }

  // Back to the defaults: no folder or name overrides, the real opener and launcher.
  void Reset();

 private:
  Folders folders_;
  Workstation workstation_;
  std::shared_ptr<DocumentOpener> opener_;
  std::shared_ptr<ProgramLauncher> launcher_;
  DesktopOpener desktopOpener_;
  ProcessLauncher processLauncher_;
};

// Result codes in the Windows shell's own terms: above 32 means done.
enum ShellCode : int {
  kShellFileNotFound = 2,
  kShellNoAssociation = 31,  // the request could not be carried out (also: verb not offered)
  kShellDone = 42,
};

struct ShellRequest {
  QString verb;        // "", "open", "explore" or "edit"; any other verb is not offered
  QString file;        // document, folder, program or address; surrounding quotes are dropped
  QString parameters;  // for a program: its arguments, split as a command line is (quotes group)
  QString folder;      // folder a relative file is found in and a program starts in
  int showCommand = 1; // window-show code; the desktop decides how windows open, so unused
};

// Carries out the request:
// - an address (a scheme such as "https:" or "mailto:", or "www.") goes to the document opener;
// - a local path that does not exist gives kShellFileNotFound;
// - an executable regular file (verb other than "edit") is started with the parameters as its
//   argument list, in `folder`; when it cannot be started it is opened as a document;
// - any other file or folder goes to the document opener.
int ShellExecute(const ShellRequest& request, Services& services = Services::Actual());

}  // namespace shell
