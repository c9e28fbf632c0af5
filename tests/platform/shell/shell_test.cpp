// Folders, workstation names, the program launcher with real small programs, and the shell
// request routing with the recording doubles.
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <QElapsedTimer>

#include "platform/shell/Shell.h"
#include "support/XdgOpenSustituto.h"

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using shell::Folder;
using shell::Folders;
using shell::Services;
using ::testing::ElementsAre;

namespace {

// Puts one environment variable back as it was when the guard goes out of scope, also when an
// assertion leaves the test early. Declare it before changing the variable, since the value is
// taken at construction.
class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {}
  ~EnvGuard() {
    // had_ tells a variable that was unset from one set to an empty text; qgetenv alone gives an
    // empty array for both, and restoring the first with qputenv would leave it defined.
    if (had_) qputenv(name_, old_); else qunsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name has to outlive the guard, as a literal does.
  const char* name_;
  bool had_;
  QByteArray old_;
};

// Gives each test a fresh temporary folder, removed with the fixture, and undoes what the test set
// in the shared services.
class ShellTest : public ::testing::Test {
 protected:
  // Services::Actual() is shared between tests; without the reset, a recording opener or launcher
  // set by one test would still answer in the next.
  void TearDown() override { Services::Actual().Reset(); }
  QTemporaryDir tmp_;
};

// --- folders --------------------------------------------------------------------------------

TEST_F(ShellTest, EveryFolderEndsInOneSeparatorAndFollowsOverrideThenEnvironment) {
  ASSERT_TRUE(tmp_.isValid());
  const QString root = tmp_.path();
  for (Folder f : {Folder::Data, Folder::Config, Folder::Temp, Folder::Program}) {
    SCOPED_TRACE(Folders::EnvironmentVariable(f));
    // Scoped to one turn of the loop, so each variable is restored before the next folder is
    // tried.
    EnvGuard guard(Folders::EnvironmentVariable(f));
    // Built before the variable is set, so the path has to come from the environment at the time
    // of the call, not of construction.
    Folders folders;

    const QString fromEnv = root + QStringLiteral("/env/") + Folders::EnvironmentVariable(f);
    // The value ends in two separators and the expected path in one: ".../env/NAME//" becomes
    // ".../env/NAME/". The override below has none and gains one.
    qputenv(Folders::EnvironmentVariable(f), (fromEnv + QStringLiteral("//")).toLocal8Bit());
    EXPECT_EQ(folders.Path(f), fromEnv + QLatin1Char('/'));

    const QString fromCode = root + QStringLiteral("/code");
    folders.SetOverride(f, fromCode);
    EXPECT_EQ(folders.Path(f), fromCode + QLatin1Char('/'));

    // An empty override withdraws the earlier one: the environment's folder comes back rather than
    // an empty path.
    folders.SetOverride(f, QString());
    EXPECT_EQ(folders.Path(f), fromEnv + QLatin1Char('/'));
  }
}

TEST_F(ShellTest, WritableFoldersAreCreatedOnRequestAndProgramFolderIsNot) {
  Folders folders;
  const QString base = tmp_.path();
  // Neither "d" nor "d/e" exists yet, so the missing parent has to be created as well.
  folders.SetOverride(Folder::Data, base + QStringLiteral("/d/e"));
  folders.SetOverride(Folder::Config, base + QStringLiteral("/c"));
  folders.SetOverride(Folder::Program, base + QStringLiteral("/p"));
  EXPECT_TRUE(QFileInfo(folders.DataFolder()).isDir());
  EXPECT_TRUE(QFileInfo(folders.ConfigFolder()).isDir());
  // Asking for the program folder gives its path but must not create it.
  EXPECT_FALSE(QFileInfo::exists(folders.ProgramFolder()));
  // The data folder (the company file, the logs) and the temporary one are the owner's alone.
  for (const QString& carpeta : {folders.DataFolder(), folders.TempFolder()}) {
    // Qt reports the current user's rights in the User bits besides those of owner, group and
    // others. They are masked out, and what remains must be exactly the owner's three, that is
    // mode 0700.
    EXPECT_EQ(QFile::permissions(carpeta) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
        << carpeta.toStdString();
  }
}

TEST_F(ShellTest, DefaultsSitUnderTheSuiteSubfolderAndTempIsPrivateInsideData) {
  // All six variables are guarded before any is touched, so the machine's own settings return at
  // the end whatever the test does.
  EnvGuard d("QX_DATA_DIR"), c("QX_CONFIG_DIR"), t("QX_TEMP_DIR"), p("QX_PROGRAM_DIR"),
      xd("XDG_DATA_HOME"), xc("XDG_CONFIG_HOME");
  // With any of these set, the environment would decide the folder and the defaults would not be
  // tested.
  for (const char* v : {"QX_DATA_DIR", "QX_CONFIG_DIR", "QX_TEMP_DIR", "QX_PROGRAM_DIR"}) qunsetenv(v);
  // The XDG bases point into tmp_, so the folders created on request do not land in the home of
  // whoever runs the tests.
  qputenv("XDG_DATA_HOME", (tmp_.path() + QStringLiteral("/xdata")).toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (tmp_.path() + QStringLiteral("/xconfig")).toLocal8Bit());

  Folders folders;
  EXPECT_EQ(folders.DataFolder(), tmp_.path() + QStringLiteral("/xdata/qx/QX_CARGAVTA/"));
  EXPECT_EQ(folders.ConfigFolder(), tmp_.path() + QStringLiteral("/xconfig/qx/QX_CARGAVTA/"));
  EXPECT_EQ(folders.TempFolder(), folders.DataFolder() + QStringLiteral("tmp/"));
  for (const QString& carpeta : {folders.DataFolder(), folders.TempFolder()}) {
    EXPECT_EQ(QFile::permissions(carpeta) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                             QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther),
              QFileDevice::Permissions())
        << carpeta.toStdString();
  }
  EXPECT_EQ(folders.ProgramFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

// --- names ----------------------------------------------------------------------------------

TEST_F(ShellTest, WorkstationNamesComeFromTheSystemUnlessOverridden) {
  shell::Workstation w;
  EXPECT_EQ(w.HostName(), QSysInfo::machineHostName());
  // The account differs from machine to machine, so only a non-empty name can be expected.
  EXPECT_FALSE(w.UserName().isEmpty());
  w.SetHostName(QStringLiteral("caja2"));
  w.SetUserName(QStringLiteral("ana"));
  EXPECT_EQ(w.HostName(), QStringLiteral("caja2"));
  EXPECT_EQ(w.UserName(), QStringLiteral("ana"));
  // An empty name withdraws the override and the system's name returns. The check relies on the
  // account running the tests not being called "ana".
  w.SetUserName(QString());
  EXPECT_NE(w.UserName(), QStringLiteral("ana"));
}

// --- launcher -------------------------------------------------------------------------------

TEST_F(ShellTest, ArgumentsWithBlanksQuotesAndShellCharactersArriveUnsplit) {
  shell::ProcessLauncher launcher;
  shell::LaunchRequest request;
  request.program = QStringLiteral("/usr/bin/printf");
  // printf repeats its format for each remaining argument, so every argument comes out as one
  // bracketed line: four arguments give four lines, and a split one would give more. The format
  // carries a backslash and an n, which printf itself turns into the line break. The final
  // QString() must still arrive as an argument, shown as "[]".
  request.arguments = {QStringLiteral("[%s]\\n"), QStringLiteral("dos palabras"), QStringLiteral("\"comillas\" y 'apostrofos'"),
                       QStringLiteral("$(echo no); rm -rf x | y"), QString()};
  request.wait = true;
  request.captureOutput = true;
  const shell::LaunchResult r = launcher.Launch(request);
  ASSERT_TRUE(r.started) << r.error.toStdString();
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.output, QStringLiteral("[dos palabras]\n[\"comillas\" y 'apostrofos']\n[$(echo no); rm -rf x | y]\n[]\n"));
}

TEST_F(ShellTest, WaitingReportsExitCodeTimeoutAndFailureToStart) {
  shell::ProcessLauncher launcher;
  // One program and the whole result expected from it. An exitCode of -1 is expected where the
  // program did not end by itself within the wait, as with the timeout, or never started.
  struct Case {
    const char* name;
    QString program;
    QStringList arguments;
    int timeoutMs;
    bool started, finished, timedOut;
    int exitCode;
  };
  // The sleep would last 10 s against a limit of 200 ms, so it is started but not finished. The
  // missing program is neither, and does not count as timed out.
  const std::vector<Case> cases = {
      {"exit code", QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 7")}, -1, true, true, false, 7},
      {"success", QStringLiteral("/bin/true"), {}, -1, true, true, false, 0},
      {"timeout", QStringLiteral("/bin/sleep"), {QStringLiteral("10")}, 200, true, false, true, -1},
      {"missing", QStringLiteral("/nonexistent/program"), {}, -1, false, false, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell::LaunchRequest request;
    request.program = c.program;
    request.arguments = c.arguments;
    request.wait = true;
    request.timeoutMs = c.timeoutMs;
    const shell::LaunchResult r = launcher.Launch(request);
    EXPECT_EQ(r.started, c.started);
    EXPECT_EQ(r.finished, c.finished);
    EXPECT_EQ(r.timedOut, c.timedOut);
    EXPECT_EQ(r.exitCode, c.exitCode);
    if (!c.started) {
      EXPECT_FALSE(r.error.isEmpty());
    }
  }
}

TEST_F(ShellTest, DetachedStartRunsInTheWorkingFolder) {
  shell::ProcessLauncher launcher;
  shell::LaunchRequest request;
  request.program = QStringLiteral("/bin/sh");
  // The output file has a relative name, so it lands in tmp_ only if the program really starts in
  // the working folder.
  request.arguments = {QStringLiteral("-c"), QStringLiteral("pwd > salida.txt")};
  request.workingFolder = tmp_.path();
  ASSERT_TRUE(launcher.Launch(request).started);
  const QString out = tmp_.filePath(QStringLiteral("salida.txt"));
  // The shell creates the file empty before pwd writes to it, so the wait is for a size above
  // zero, not for existence. QFileInfo caches what it reads, hence a new one on each turn.
  QElapsedTimer espera;
  espera.start();
  while (QFileInfo(out).size() == 0 && espera.elapsed() < 30000) QThread::msleep(10);
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The temporary folder may be reached through a symbolic link, so the path is resolved before it
  // is compared with what pwd printed.
  EXPECT_EQ(QString::fromLocal8Bit(f.readAll()).trimmed(), QFileInfo(tmp_.path()).canonicalFilePath());
}

// --- the desktop's opener -------------------------------------------------------------------

// xdg-open, a stand-in first on the PATH, gets the local path or the address as its one
// argument, unsplit and through no shell; its exit code tells whether the target was opened (3:
// nothing on the desktop opens that type).
TEST_F(ShellTest, TheDesktopsOpenerIsToldItsExitCode) {
  ASSERT_TRUE(tmp_.isValid());
  // The name holds blanks, both kinds of quotes and a command substitution. If a shell expanded
  // it, touch would leave a file "hecho" in the current folder, which the last check of the loop
  // looks for.
  const QString documento = tmp_.filePath(QStringLiteral("a b 'c' \"d\" $(touch hecho) ;&.xlsx"));
  const struct {
    const char* nombre;
    const char* luego;
    bool abierto;
  } casos[] = {
      {"opened", "exit 0", true},
      {"nothing opens the type", "echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3", false},
      {"another failure", "exit 1", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    qxtest::XdgOpenSustituto abridor(QString::fromLatin1(c.luego));
    shell::DesktopOpener desktop;
    EXPECT_EQ(desktop.Open(QUrl::fromLocalFile(documento)), c.abierto);
    EXPECT_THAT(abridor.Argumentos(), ElementsAre(QStringLiteral("1"), documento));
    EXPECT_EQ(desktop.Open(QUrl(QStringLiteral("https://example.org/ayuda?tema=a b"))), c.abierto);
    // A web address arrives encoded, so the blank in "a b" becomes %20, unlike the blanks of the
    // local path above.
    EXPECT_THAT(abridor.Argumentos(), ElementsAre(QStringLiteral("1"), QStringLiteral("https://example.org/ayuda?tema=a%20b")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("hecho")))) << "no shell read the path";
  }
}

// An opener that is still running when the wait ends (xdg-open runs some applications in its
// own place) counts as opened, and goes on running.
TEST_F(ShellTest, AnOpenerStillRunningCountsAsOpenedAndIsLeftToRun) {
  // It runs until the test lets it end (a minute at most), then writes its end.
  const QString carpeta = QDir().absoluteFilePath(tmp_.path());
  // 1200 turns of 0.05 s make the minute's limit, so the script ends even if the test fails before
  // releasing it.
  qxtest::XdgOpenSustituto abridor(
      QStringLiteral("i=0; while [ ! -e '%1/sigue' ] && [ $i -lt 1200 ]; do sleep 0.05; i=$((i + 1)); done; echo fin > '%1/fin'")
          .arg(carpeta));
  // The opener waits 200 ms at most, far less than the script needs while nobody releases it.
  shell::DesktopOpener desktop(200);
  QElapsedTimer reloj;
  reloj.start();
  EXPECT_TRUE(desktop.Open(QUrl::fromLocalFile(tmp_.filePath(QStringLiteral("lento.xlsx")))));
  // 2500 ms lies between the 200 ms asked for and the 3 s default: it leaves room for a slow
  // machine and still shows that the given bound was used.
  EXPECT_LT(reloj.elapsed(), 2500) << "waited no longer than its bound (the default is 3 s), not for the opener's end";
  // The script writes this file last, so its absence proves that the opener was still running when
  // Open returned.
  EXPECT_FALSE(QFile::exists(tmp_.filePath(QStringLiteral("fin"))));
  // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
  // the statement. That releases the script's loop.
  QFile(tmp_.filePath(QStringLiteral("sigue"))).open(QIODevice::WriteOnly);
  QElapsedTimer espera;
  // Waiting for the end also keeps tmp_ from being removed while the script still has to write
  // there.
  espera.start();
  while (!QFile::exists(tmp_.filePath(QStringLiteral("fin"))) && espera.elapsed() < 60000) QThread::msleep(50);
  EXPECT_TRUE(QFile::exists(tmp_.filePath(QStringLiteral("fin")))) << "it ran to its end";
}

// --- shell requests -------------------------------------------------------------------------

TEST_F(ShellTest, TargetTextsBecomeAddressesOrAbsoluteLocalPaths) {
  struct Case {
    QString text, folder, expected;
  };
  const std::vector<Case> cases = {
      {QStringLiteral("https://example.com/a?b=1 2"), {}, QStringLiteral("https://example.com/a?b=1%202")},
      {QStringLiteral("mailto:ana@example.com"), {}, QStringLiteral("mailto:ana@example.com")},
      {QStringLiteral("www.example.com"), {}, QStringLiteral("http://www.example.com")},
      {QStringLiteral("\"/tmp/con blancos/a.pdf\""), {}, QStringLiteral("file:///tmp/con%20blancos/a.pdf")},
      {QStringLiteral("informe.pdf"), QStringLiteral("/srv/docs"), QStringLiteral("file:///srv/docs/informe.pdf")},
      {QStringLiteral("/srv/docs/../x.txt"), {}, QStringLiteral("file:///srv/x.txt")},
      {QStringLiteral("  "), {}, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // Compared in encoded form, where a blank shows as %20 and an empty address as an empty text.
    EXPECT_EQ(QString::fromUtf8(shell::TargetUrl(c.text, c.folder).toEncoded()), c.expected);
  }
}

TEST_F(ShellTest, ShellRequestsGoToTheOpenerOrTheLauncher) {
  // The test keeps its own pointers to the doubles it hands to the services, so it can read what
  // they recorded; nothing is opened or started on the real desktop.
  auto opener = std::make_shared<shell::RecordingOpener>();
  auto launcher = std::make_shared<shell::RecordingLauncher>();
  Services::Actual().SetOpener(opener);
  Services::Actual().SetLauncher(launcher);

  const QString doc = tmp_.filePath(QStringLiteral("nota con blancos.txt"));
  const QString prog = tmp_.filePath(QStringLiteral("programa"));
  for (const QString& f : {doc, prog}) {
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // Both files are empty; this execute permission is what sets the program apart from the
  // document.
  QFile::setPermissions(prog, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

  // A request, the code it must return and how many times the opener and the launcher must be
  // called.
  struct Case {
    const char* name;
    shell::ShellRequest request;
    int code;
    int opened, launched;
  };
  // With "open", the executable goes to the launcher and the document to the opener; an empty verb
  // opens the document too. "edit" sends even the executable to the opener. A missing or empty
  // target and a verb not offered reach neither, and differ in their code.
  const std::vector<Case> cases = {
      {"address", {QStringLiteral("open"), QStringLiteral("https://example.com"), {}, {}, 1}, shell::kShellDone, 1, 0},
      {"document quoted", {QString(), QLatin1Char('"') + doc + QLatin1Char('"'), {}, {}, 6}, shell::kShellDone, 1, 0},
      {"document by folder", {QStringLiteral("open"), QStringLiteral("nota con blancos.txt"), {}, tmp_.path(), 1}, shell::kShellDone, 1, 0},
      {"program", {QStringLiteral("open"), prog, QStringLiteral("\"uno dos\" tres"), tmp_.path(), 1}, shell::kShellDone, 0, 1},
      {"program edited", {QStringLiteral("edit"), prog, {}, {}, 1}, shell::kShellDone, 1, 0},
      {"missing file", {QStringLiteral("open"), tmp_.filePath(QStringLiteral("no.txt")), {}, {}, 1}, shell::kShellFileNotFound, 0, 0},
      {"verb not offered", {QStringLiteral("print"), doc, {}, {}, 1}, shell::kShellNoAssociation, 0, 0},
      {"empty", {QStringLiteral("open"), QString(), {}, {}, 1}, shell::kShellFileNotFound, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The doubles add to their lists on each call, so the counts hold for one case only if both
    // start empty.
    opener->opened.clear();
    launcher->requests.clear();
    EXPECT_EQ(shell::ShellExecute(c.request), c.code);
    EXPECT_EQ(static_cast<int>(opener->opened.size()), c.opened);
    EXPECT_EQ(static_cast<int>(launcher->requests.size()), c.launched);
  }

  // The cases above only count calls; from here on, what was passed is checked.
  launcher->requests.clear();
  shell::ShellExecute({QStringLiteral("open"), prog, QStringLiteral("\"uno dos\" tres"), tmp_.path(), 1});
  // Stops the test here if nothing was recorded, since the lines below read the first element.
  ASSERT_EQ(launcher->requests.size(), 1u);
  EXPECT_EQ(launcher->requests[0].program, prog);
  // The parameters come as one text and are split at blanks outside quotes: "uno dos" stays
  // together without its quotes, and tres follows as the second argument.
  EXPECT_THAT(launcher->requests[0].arguments, ElementsAre(QStringLiteral("uno dos"), QStringLiteral("tres")));
  EXPECT_EQ(launcher->requests[0].workingFolder, tmp_.path());

  opener->opened.clear();
  shell::ShellExecute({QStringLiteral("open"), doc, {}, {}, 1});
  ASSERT_EQ(opener->opened.size(), 1u);
  EXPECT_EQ(opener->opened[0], QUrl::fromLocalFile(doc));
}

TEST_F(ShellTest, AProgramThatCannotStartIsOpenedAsADocument) {
  auto opener = std::make_shared<shell::RecordingOpener>();
  auto launcher = std::make_shared<shell::RecordingLauncher>();
  // A default result makes the launcher report that nothing was started, without needing a program
  // that really fails.
  launcher->answer = shell::LaunchResult{};
  Services::Actual().SetOpener(opener);
  Services::Actual().SetLauncher(launcher);
  const QString prog = tmp_.filePath(QStringLiteral("factura.pdf"));
  QFile file(prog);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // The execute permission sends the request to the launcher first, whatever the name's extension
  // says.
  QFile::setPermissions(prog, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(shell::ShellExecute({QStringLiteral("open"), prog, {}, {}, 1}), shell::kShellDone);
  // One call to each: the launcher is tried once, and the opener then gets the same file. The
  // caller sees success, not the failed start.
  EXPECT_EQ(launcher->requests.size(), 1u);
  EXPECT_EQ(opener->opened.size(), 1u);
}

}  // namespace
