// The layer check: on scratch trees with their own declarations, and on the real tree with the
// build's declarations, a wrong include is caught and a right one passes.
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Layers.h"
#include "support/Support.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A scratch source tree: files with their text, and a manifest declared line by line.
class Tree {
 public:
  // Only src is made here. Root() points at it, and Qt() puts its module folders beside it under
  // qt, so the fake Qt headers are never inside the checked tree.
  Tree() { QDir(dir_.path()).mkpath("src"); }
  QString Root() const { return dir_.path() + "/src"; }
  // Adds FILE (relative to the root) to LIBRARY with the given text.
  Tree& File(const QString& library, const QString& file, const QString& text = {}) {
    const QString path = Root() + "/" + file;
    // QFile creates a file but not its folders, so the parent path is made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text.toUtf8());
    // The manifest is tab-separated, one declaration a line. The path stays relative, because
    // Check() states the root on a line of its own.
    manifest_ += "file\t" + library + "\t" + file + "\n";
    return *this;
  }
  // Only declares, nothing is made on disk. A dir of "-" marks a library without a folder of its
  // own. Calling it again for the same name adds further dep lines to the earlier ones, which the
  // cycle and Qt Widgets tests use.
  Tree& Lib(const QString& name, const QString& dir, const QStringList& deps = {}) {
    manifest_ += "lib\t" + name + "\t" + dir + "\n";
    for (const QString& d : deps) manifest_ += "dep\t" + name + "\t" + d + "\n";
    return *this;
  }
  // A fake Qt module folder holding the named headers.
  Tree& Qt(const QString& module, const QStringList& headers) {
    // "Widgets" becomes the folder QtWidgets, the name a module path such as <QtWidgets/QLabel>
    // begins with.
    const QString folder = dir_.path() + "/qt/Qt" + module;
    QDir().mkpath(folder);
    // Opening for writing is enough to create an empty file, and the temporary closes it at the
    // end of the statement.
    for (const QString& h : headers) QFile(folder + "/" + h).open(QIODevice::WriteOnly);
    manifest_ += "lib\tQt6::" + module + "\t-\n";
    manifest_ += "qt\tQt6::" + module + "\t" + folder + "\n";
    return *this;
  }
  // Names the header in the manifest only; no such file is made anywhere in the scratch folder.
  Tree& Outside(const QString& target, const QString& header) {
    manifest_ += "lib\t" + target + "\t-\n";
    manifest_ += "outside\t" + target + "\t" + header + "\n";
    return *this;
  }
  // The manifest is parsed anew at each call, so a test can go on declaring files and libraries up
  // to the moment it checks.
  QStringList Check() const {
    return layers::Check(layers::Parse("root\t" + Root() + "\n" + manifest_));
  }

 private:
  QTemporaryDir dir_;
  QString manifest_;
};

// platform_vb < platform_ado < data < session, each with a header, and windows of data.
Tree Layered() {
  // A named tree is needed: the chained calls return a reference, and a Tree cannot be copied out
  // of one because its QTemporaryDir is not copyable.
  Tree t;
  t.Qt("Core", {"QString"}).Qt("Widgets", {"QWidget"}).Outside("SQLite::SQLite3", "sqlite3.h");
  // "platform" has no folder and only groups two libraries. data names just that group, yet may
  // include platform/ado/Connection.h, since data leads to platform and platform to platform_ado.
  t.Lib("platform_vb", "platform/vb", {"Qt6::Core"})
      .Lib("platform_ado", "platform/ado", {"platform_vb"})
      .Lib("platform_ado_sqlite", "platform/ado/sqlite", {"platform_ado", "SQLite::SQLite3"})
      .Lib("platform", "-", {"platform_vb", "platform_ado"})
      .Lib("data", "data", {"platform"})
      .Lib("data_widgets", "data/widgets", {"data", "Qt6::Widgets"})
      .Lib("session", "session", {"data"})
      .Lib("app_main", "app/lib", {"session", "data_widgets", "Qt6::Widgets"});
  // The right includes cover several forms: a header of a library reached through others, one
  // found beside its includer ("DB_Dll.h"), a standard header that nothing declares, and a
  // directive with blanks around the #.
  t.File("platform_vb", "platform/vb/Variant.h", "#include <QString>\n")
      .File("platform_ado", "platform/ado/Connection.h", "#include \"platform/vb/Variant.h\"\n")
      .File("platform_ado_sqlite", "platform/ado/sqlite/Driver.cpp", "#include <sqlite3.h>\n")
      .File("data", "data/DB_Dll.h", "#include \"platform/ado/Connection.h\"\n")
      .File("data", "data/DB_Dll.cpp", "#include \"DB_Dll.h\"\n#include <vector>\n")
      .File("data_widgets", "data/widgets/frmReconectar.h",
            "#include <QWidget>\n#include \"data/DB_Dll.h\"\n")
      .File("session", "session/ModGlobal.h",
            "#include \"data/DB_Dll.h\"\n  #  include \"platform/vb/Variant.h\"\n")
      .File("app_main", "app/lib/App.cpp",
            "#include <QWidget>\n#include \"data/widgets/frmReconectar.h\"\n"
            "#include \"session/ModGlobal.h\"\n");
  return t;
}

// The baseline for the tests that start from Layered(): with no message here, whatever they find
// comes from what they add.
TEST(Layers, ADeclaredTreeWithRightIncludesPasses) {
  EXPECT_THAT(Layered().Check(), IsEmpty());
}

// One wrong include: the file to add, the library that owns it, the single offending line, and a
// part of the message it must give. `what` also becomes the test's name.
struct Wrong {
  const char* what;
  const char* library;
  const char* file;
  const char* text;
  const char* expected;
};

class WrongInclude : public ::testing::TestWithParam<Wrong> {};

TEST_P(WrongInclude, IsReportedWithItsFileAndLine) {
  const Wrong& w = GetParam();
  Tree t = Layered();
  t.File(w.library, w.file, QString("// first line\n") + w.text + "\n");
  const QStringList found = t.Check();
  // Must stop the test on failure, since found[0] is read next. Exactly one message also means
  // that the wrong include is not reported twice.
  ASSERT_EQ(found.size(), 1) << found.join('\n').toStdString();
  EXPECT_THAT(found[0].toStdString(), HasSubstr(std::string(w.file) + ":2: "));
  EXPECT_THAT(found[0].toStdString(), HasSubstr(w.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Layers, WrongInclude,
    ::testing::Values(
        Wrong{"lower reaches higher", "data", "data/Pasos.cpp", "#include \"session/ModGlobal.h\"",
              "of library session, which data does not build on"},
        Wrong{"platform reaches data", "platform_ado", "platform/ado/Recordset.cpp",
              "#include \"data/DB_Dll.h\"", "of library data, which platform_ado does not"},
        Wrong{"engine reaches its own windows", "data", "data/Reconexion.cpp",
              "#include \"data/widgets/frmReconectar.h\"", "of library data_widgets"},
        Wrong{"engine includes a Qt Widgets header", "session", "session/Errores.cpp",
              "#include <QWidget>", "<QWidget> of Qt6::Widgets, which session does not link"},
        Wrong{"Qt header by its module path", "platform_vb", "platform/vb/Strings.cpp",
              "#include <QtWidgets/QLabel>", "of Qt6::Widgets"},
        Wrong{"outside library not linked", "platform_ado", "platform/ado/Errors.cpp",
              "#include <sqlite3.h>", "<sqlite3.h> of SQLite::SQLite3"},
        Wrong{"header of a file beside it, of a higher library", "data", "data/Mal.cpp",
              "#include \"../session/ModGlobal.h\"", "of library session"}),
    [](const auto& param_info) {
      // Test names may hold only letters, digits and underscores, so "lower reaches higher"
      // becomes lower_reaches_higher. The cast keeps isalnum within its allowed range when char is
      // signed.
      std::string n = param_info.param.what;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST(Layers, AHeaderOfNoLibraryIsReported) {
  Tree t = Layered();
  // Written by hand and not through File(), so the header exists under the root but no manifest
  // line gives it an owner.
  QDir().mkpath(t.Root() + "/loose");
  QFile(t.Root() + "/loose/Suelto.h").open(QIODevice::WriteOnly);
  t.File("data", "data/Usa.cpp", "#include \"loose/Suelto.h\"\n");
  EXPECT_THAT(t.Check().join('\n').toStdString(), HasSubstr("belongs to no library"));
}

TEST(Layers, AGeneratedOrOutsideHeaderIsLeftAlone) {
  Tree t = Layered();
  // Neither header is under the root or declared in the manifest, unlike loose/Suelto.h above,
  // which exists there and is therefore reported.
  t.File("data", "data/Moc.cpp", "#include \"moc_Moc.cpp\"\n#include <map>\n");
  EXPECT_THAT(t.Check(), IsEmpty());
}

TEST(Layers, ADeclaredCycleIsReported) {
  Tree t = Layered();
  t.Lib("data", "data", {"session"});  // data now also builds on session, which builds on data
  EXPECT_THAT(t.Check().join('\n').toStdString(),
              HasSubstr("data builds on session, which builds on data again"));
}

TEST(Layers, AnEngineLibraryMayNotBuildOnQtWidgets) {
  Tree t = Layered();
  // The declared link alone is the error; no file of session includes a widget header.
  // data_widgets and app_main have the same link in Layered() and pass.
  t.Lib("session", "session", {"Qt6::Widgets"});
  EXPECT_THAT(t.Check().join('\n').toStdString(),
              HasSubstr("session is an engine library and must not build on Qt Widgets"));
}

TEST(Layers, WhatALibraryReachesIsWhatItBuildsOnThroughOthers) {
  // Parse and Reach work on the text alone: no root, files or folders are needed.
  const layers::Manifest m = layers::Parse(
      "lib\tsession\tsession\ndep\tsession\tdata\nlib\tdata\tdata\ndep\tdata\tplatform\n"
      "lib\tplatform\t-\ndep\tplatform\tplatform_vb\n");
  // The answer holds the library itself and follows the links to the end: session, data, platform,
  // platform_vb.
  EXPECT_EQ(layers::Reach(m, "session"),
            (QSet<QString>{"session", "data", "platform", "platform_vb"}));
  EXPECT_EQ(layers::Reach(m, "platform"), (QSet<QString>{"platform", "platform_vb"}));
}

// The program's own declarations (the build's manifest): the tree as it is passes, and wrong
// includes written into a scratch copy of two of its files are caught.
layers::Manifest Real() {
  QFile f(qxtest::BuildDir() + "/qx_layers.txt");
  // An unreadable file gives a manifest with an empty root, so both callers assert on the root
  // before they check anything.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return layers::Parse(QString::fromUtf8(f.readAll()));
}

TEST(Layers, TheProgramsTreeKeepsItsDeclaredLayers) {
  const layers::Manifest m = Real();
  ASSERT_FALSE(m.root.isEmpty()) << "no manifest in the build folder";
  EXPECT_THAT(layers::Check(m), IsEmpty());
}

TEST(Layers, AWrongIncludeInTheProgramsTreeIsCaught) {
  layers::Manifest m = Real();
  ASSERT_FALSE(m.root.isEmpty());
  // The messages expected below depend on which library owns these two files, so a file moved to
  // another library stops the test here.
  ASSERT_EQ(m.owner.value("data/DB_Dll.cpp"), "data");
  ASSERT_EQ(m.owner.value("platform/ado/dialect/Lexer.cpp"), "platform_ado_dialect");
  QTemporaryDir scratch;
  // Only the root changes. Owners and links remain the program's, while the text is read from the
  // scratch folder.
  m.root = scratch.path();
  QDir(scratch.path()).mkpath("data");
  QDir(scratch.path()).mkpath("platform/ado/dialect");
  QFile a(scratch.path() + "/data/DB_Dll.cpp");
  a.open(QIODevice::WriteOnly);
  a.write("#include \"data/DB_Dll.h\"\n#include \"session/ModGlobal.h\"\n");
  // Closing writes the buffered text out, so Check reads the whole file.
  a.close();
  QFile b(scratch.path() + "/platform/ado/dialect/Lexer.cpp");
  b.open(QIODevice::WriteOnly);
  b.write("#include <QString>\n#include <QWidget>\n#include \"platform/vb/Variant.h\"\n");
  b.close();
  const QStringList found = layers::Check(m);
  EXPECT_THAT(found.join('\n').toStdString(),
              HasSubstr("data/DB_Dll.cpp:2: includes \"session/ModGlobal.h\" of library session"));
  EXPECT_THAT(found.join('\n').toStdString(),
              HasSubstr("platform/ado/dialect/Lexer.cpp:2: includes <QWidget> of Qt6::Widgets"));
  EXPECT_THAT(found.join('\n').toStdString(),
              HasSubstr("Lexer.cpp:3: includes \"platform/vb/Variant.h\" of library platform_vb"));
  // Five includes were written and three are wrong. The exact count shows that data's own header
  // and <QString> pass, and that the declared files absent from the scratch folder add no
  // messages.
  EXPECT_EQ(found.size(), 3);
}

}  // namespace
