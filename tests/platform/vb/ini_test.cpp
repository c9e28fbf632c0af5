// Profile files read and written with the Windows profile rules, on real files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "TestUtil.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Ini.h"

using namespace vb;

namespace {

// A file that cannot be opened gives the same empty array as a file with no bytes.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return f.readAll();
}

// Opening with WriteOnly truncates, so the old contents go and a test can call this again to start
// afresh. The file is closed when f goes out of scope, so the bytes are there for whoever reads
// next. A failed ASSERT_TRUE leaves only this function, not its caller.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// The suite's file: Windows-1252, CRLF, sections with "|" and blanks.
QByteArray Sample() {
  // The literal is written as UTF-8 and turned into one byte per character here, so that the tests
  // can compare whole files byte by byte.
  return ToWindows1252(QString::fromUtf8(
      "; comentario\r\n"
      "suelta=antes\r\n"
      "[Base de Datos|PUESTO 1]\r\n"
      "Servidor = SRV01  \r\n"
      "Base=Gestion\r\n"
      "Vacio=\r\n"
      "Comillas=\"  con blancos  \"\r\n"
      "Simples='x'\r\n"
      "Mezcla=\"a'\r\n"
      "Igual=a=b\r\n"
      "Acento=añoÑ€\r\n"
      ";Comentada=1\r\n"
      "SinIgual\r\n"
      "\r\n"
      "[otra]\r\n"
      "servidor=otro\r\n"
      "\r\n"
      "[ Espacios ]\r\n"
      "k=v\r\n"));
}

// Each test gets a folder of its own, removed with all it holds when the fixture is destroyed.
class IniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test works on a path
    // without a folder.
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.filePath(QStringLiteral("KV000pr.INI"));
    WriteAll(path_, Sample());
  }
  QTemporaryDir dir_;
  QString path_;
};

TEST_F(IniTest, ReadsWithTheWindowsRules) {
  struct Case {
    const char* section;
    const char* key;
    const char* expected;  // nullptr: absent (the default comes back)
  };
  // What the rows pin down: blanks around an unquoted value go, a matching pair of quotes is taken
  // off but a mixed one stays, and the first "=" ends the key, so "Igual=a=b" gives "a=b". A line
  // without "=" is a key with an empty value. A key above the first header belongs to no section.
  const Case cases[] = {
      {"base de datos|puesto 1", "SERVIDOR", "SRV01"},
      {"Base de Datos|PUESTO 1", "base", "Gestion"},
      {"BASE DE DATOS|PUESTO 1", "Vacio", ""},
      {"Base de Datos|PUESTO 1", "Comillas", "  con blancos  "},
      {"Base de Datos|PUESTO 1", "Simples", "x"},
      {"Base de Datos|PUESTO 1", "Mezcla", "\"a'"},
      {"Base de Datos|PUESTO 1", "Igual", "a=b"},
      {"Base de Datos|PUESTO 1", "Acento", "añoÑ€"},
      {"Base de Datos|PUESTO 1", "SinIgual", ""},
      {"Base de Datos|PUESTO 1", "Comentada", nullptr},
      {"Base de Datos|PUESTO 1", ";Comentada", nullptr},
      {"Base de Datos|PUESTO 1", "suelta", nullptr},
      {"Base de Datos|PUESTO 2", "Servidor", nullptr},
      {"otra", "servidor", "otro"},
      {"otra", "Base", nullptr},
      {"Espacios", "k", "v"},
      {" espacios ", " K ", "v"},
  };
  IniFile ini(path_);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " / " + c.key);
    const QString section = QString::fromUtf8(c.section);
    const QString key = QString::fromUtf8(c.key);
    // The marker appears in no value of the file, so a key that is present but empty, such as
    // Vacio, is told from an absent one.
    const QString expected = c.expected ? QString::fromUtf8(c.expected) : QStringLiteral("<def>");
    EXPECT_EQ(ini.Read(section, key, QStringLiteral("<def>")), expected);
    EXPECT_EQ(GetPrivateProfileString(section, key, QStringLiteral("<def>"), path_), expected);
    EXPECT_EQ(ini.Find(section, key).has_value(), c.expected != nullptr);
  }
  // Names come back in file order with the file's own letter case, and "[ Espacios ]" loses its
  // inner blanks.
  EXPECT_EQ(ini.Sections(), QStringList({"Base de Datos|PUESTO 1", "otra", "Espacios"}));
  EXPECT_EQ(ini.Keys(QStringLiteral("OTRA")), QStringList({"servidor"}));
  // A missing file reads as one without keys: the default comes back.
  EXPECT_EQ(IniFile(dir_.filePath(QStringLiteral("nada.ini"))).Read(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("d")),
            QStringLiteral("d"));
}

TEST_F(IniTest, WritesTouchOnlyTheirLine) {
  struct Case {
    const char* what;
    const char* section;
    const char* key;
    const char* value;  // nullptr: delete the key (or the section when key is nullptr too)
    QByteArray before;  // the text replaced in the original file
    QByteArray after;
  };
  // Each "before" text must occur first at the line meant, because only its first occurrence is
  // replaced to build the expected file. "servidor=otro" qualifies, as the other server line is
  // spelled "Servidor = SRV01".
  const Case cases[] = {
      {"existing key keeps its spelling", "BASE DE DATOS|puesto 1", "servidor", "SRV02", "Servidor = SRV01  \r\n",
       "Servidor=SRV02\r\n"},
      {"new key ends its section before the blank line", "otra", "Nueva", "1", "servidor=otro\r\n\r\n",
       "servidor=otro\r\nNueva=1\r\n\r\n"},
      {"new key in the last section", "Espacios", "z", "9", "k=v\r\n", "k=v\r\nz=9\r\n"},
      {"new section at the end", "Nueva|PC 3", "a", "b", "k=v\r\n", "k=v\r\n\r\n[Nueva|PC 3]\r\na=b\r\n"},
      {"empty value is kept", "otra", "servidor", "", "servidor=otro\r\n", "servidor=\r\n"},
      {"line breaks in the value become blanks", "otra", "servidor", "a\r\nb\nc", "servidor=otro\r\n",
       "servidor=a b c\r\n"},
      {"Windows-1252 bytes", "otra", "servidor", "año", "servidor=otro\r\n", "servidor=a\xF1o\r\n"},
      {"null value deletes the key", "otra", "servidor", nullptr, "servidor=otro\r\n", ""},
      {"null key deletes the section", "otra", nullptr, nullptr, "[otra]\r\nservidor=otro\r\n\r\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteAll(path_, Sample());
    // A null QString asks for deletion while an empty one is a value to store, so nullptr has to
    // become QString() and "" has to go through fromUtf8, which gives an empty but not null text.
    const QString value = c.value ? QString::fromUtf8(c.value) : QString();
    const QString key = c.key ? QString::fromUtf8(c.key) : QString();
    ASSERT_TRUE(WritePrivateProfileString(QString::fromUtf8(c.section), key, value, path_));
    QByteArray expected = Sample();
    ASSERT_TRUE(expected.contains(c.before));
    // The expected file is the original with one piece exchanged, so a change to any other byte,
    // comments and blank lines included, fails the comparison.
    expected.replace(expected.indexOf(c.before), c.before.size(), c.after);
    EXPECT_EQ(ReadAll(path_), expected);
    if (c.value && c.key) {
      // Dropping "\r" and then turning "\n" into a blank makes one blank of a CRLF pair:
      // "a\r\nb\nc" is read back as "a b c". The replacement works in place, hence the copy of
      // value.
      EXPECT_EQ(IniFile(path_).Read(QString::fromUtf8(c.section), key), QString(value).replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
  }
}

TEST_F(IniTest, RefusesWhatCouldNotBeReadBack) {
  struct Case {
    const char* section;
    const char* key;
  };
  // Each name would change meaning once written as a line: key "a=b" with value "v" would read as
  // key "a" with value "b=v", "[x" would look like a header and ";x" like a comment, and a line
  // break would split the line in two.
  const Case cases[] = {
      {"a]b", "k"}, {"", "k"}, {"a\r\n[b", "k"}, {"s", "a=b"}, {"s", "[x"}, {"s", ";x"}, {"s", ""}, {"s", "a\nb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " / " + c.key);
    EXPECT_FALSE(IniFile(path_).Write(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("v")));
    EXPECT_EQ(ReadAll(path_), Sample());
  }
  // Write does not make missing folders; it answers false.
  EXPECT_FALSE(IniFile(dir_.filePath(QStringLiteral("no/existe/x.ini"))).Write(QStringLiteral("s"), QStringLiteral("k"),
                                                                               QStringLiteral("v")));
}

TEST_F(IniTest, NewFilesAndLineEnds) {
  const QString fresh = dir_.filePath(QStringLiteral("nuevo.ini"));
  IniFile ini(fresh);
  EXPECT_FALSE(ini.Exists());
  // Deleting from a file that does not exist counts as success and must not create it.
  EXPECT_TRUE(ini.DeleteKey(QStringLiteral("s"), QStringLiteral("k")));  // nothing to delete
  EXPECT_FALSE(ini.Exists());
  ASSERT_TRUE(ini.Write(QStringLiteral("Sección"), QStringLiteral("k"), QStringLiteral("v")));
  EXPECT_TRUE(ini.Exists());
  EXPECT_EQ(ReadAll(fresh), QByteArray("[Secci\xF3n]\r\nk=v\r\n"));
  // The section is found despite the other case of its first letter, so the key joins it under the
  // header as first written.
  ASSERT_TRUE(ini.Write(QStringLiteral("sección"), QStringLiteral("k2"), QStringLiteral("w")));
  EXPECT_EQ(ReadAll(fresh), QByteArray("[Secci\xF3n]\r\nk=v\r\nk2=w\r\n"));
  // A file with bare line feeds reads alike and is written back with CRLF.
  const QString unix = dir_.filePath(QStringLiteral("lf.ini"));
  // The last line has no line end on purpose: the rewritten file must close it with CRLF too.
  WriteAll(unix, "[a]\nx=1\n;c\n[b]\ny=2");
  EXPECT_EQ(IniFile(unix).Read(QStringLiteral("b"), QStringLiteral("y")), QStringLiteral("2"));
  ASSERT_TRUE(IniFile(unix).Write(QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("3")));
  EXPECT_EQ(ReadAll(unix), QByteArray("[a]\r\nx=3\r\n;c\r\n[b]\r\ny=2\r\n"));
  // Deleting a section that is the only one leaves an empty file.
  ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("Sección"), QString(), QString(), fresh));
  EXPECT_EQ(ReadAll(fresh), QByteArray());
}

// Writers that work on one file at once, each through its own IniFile: every key of every writer
// is there afterwards, in threads of one program and in separate programs alike.
TEST_F(IniTest, WritersAtOnceKeepEveryKey) {
  // Four writers share two sections through w % 2: 0 and 2 write to "Hilo 0", 1 and 3 to "Hilo 1".
  // Key names carry the writer's number, so the 240 keys are all different and a lost one means
  // that one writer overwrote another's work.
  constexpr int kWriters = 4;
  constexpr int kKeys = 60;
  const auto writer = [this](int w) {
    IniFile ini(path_);
    bool ok = true;
    for (int k = 0; k < kKeys; ++k) {
      // Write stands before "&& ok" so that it still runs after an earlier failure; the other way
      // round, the first failure would skip the remaining keys.
      ok = ini.Write(QStringLiteral("Hilo %1").arg(w % 2), QStringLiteral("k%1_%2").arg(w).arg(k), QString::number(k)) && ok;
    }
    return ok;
  };
  const auto check = [this](const char* how) {
    SCOPED_TRACE(how);
    IniFile ini(path_);
    for (int w = 0; w < kWriters; ++w) {
      for (int k = 0; k < kKeys; ++k) {
        EXPECT_EQ(ini.Read(QStringLiteral("Hilo %1").arg(w % 2), QStringLiteral("k%1_%2").arg(w).arg(k)),
                  QString::number(k))
            << w << " " << k;
      }
    }
    // The file's own lines are untouched and no lock is left behind.
    EXPECT_EQ(ini.Read(QStringLiteral("Base de Datos|PUESTO 1"), QStringLiteral("Servidor")), QStringLiteral("SRV01"));
    EXPECT_FALSE(QFileInfo::exists(path_ + QStringLiteral(".lock")));
  };

  std::vector<std::thread> threads;
  // char and not bool: a vector of bool packs its elements into shared bits, and threads writing
  // neighbouring ones would race.
  std::vector<char> ok(kWriters, 0);
  // w is captured by value because the loop goes on changing it while the threads run.
  for (int w = 0; w < kWriters; ++w) threads.emplace_back([&, w] { ok[w] = writer(w); });
  // The joins come before ok and the file are read, and before the forks below, so no writer
  // thread is still running when the process is copied.
  for (std::thread& t : threads) t.join();
  for (int w = 0; w < kWriters; ++w) EXPECT_TRUE(ok[w]) << w;
  check("threads");

  // Back to the sample, or the keys left by the threads would satisfy the second check by
  // themselves.
  WriteAll(path_, Sample());
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child leaves through _exit, which runs no destructors: the fixture's would delete the
    // folder that the parent and the other children are using. The exit code carries the writer's
    // result.
    if (pid == 0) ::_exit(writer(w) ? 0 : 1);
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  check("processes");
}

TEST_F(IniTest, FileAndFolderNamesMatchWithoutCase) {
  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Config/Suite")));
  const QString real = dir_.filePath(QStringLiteral("Config/Suite/KV000pr.INI"));
  WriteAll(real, Sample());
  // The third spelling also uses backslashes, which must serve as folder separators.
  const QString asked[] = {
      dir_.filePath(QStringLiteral("config/suite/kv000pr.ini")),
      dir_.filePath(QStringLiteral("CONFIG/Suite/KV000PR.ini")),
      dir_.path() + QStringLiteral("\\config\\SUITE\\kv000pr.INI"),
  };
  for (const QString& p : asked) {
    SCOPED_TRACE(p.toStdString());
    EXPECT_EQ(ResolvePathIgnoringCase(p), real);
    IniFile ini(p);
    EXPECT_TRUE(ini.Exists());
    EXPECT_EQ(ini.Read(QStringLiteral("otra"), QStringLiteral("servidor")), QStringLiteral("otro"));
  }
  // Writing through another spelling changes the existing file; no second file appears.
  ASSERT_TRUE(IniFile(asked[0]).Write(QStringLiteral("otra"), QStringLiteral("servidor"), QStringLiteral("X")));
  EXPECT_EQ(IniFile(real).Read(QStringLiteral("otra"), QStringLiteral("servidor")), QStringLiteral("X"));
  // Where file names are case-sensitive, a write through the asked spelling could leave a second
  // file beside the first; the listing shows that there is just one.
  EXPECT_EQ(QDir(dir_.filePath(QStringLiteral("Config/Suite"))).entryList(QDir::Files), QStringList({"KV000pr.INI"}));
  // A name that does not exist keeps the part that does and the rest as given.
  EXPECT_EQ(ResolvePathIgnoringCase(dir_.filePath(QStringLiteral("config/Nuevo/a.ini"))),
            dir_.filePath(QStringLiteral("Config/Nuevo/a.ini")));
}

}  // namespace
