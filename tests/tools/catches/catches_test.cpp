// The silent-catch check: on texts written for it, on a scratch tree, and on the program's own
// src/, where every handler that swallows its error says why.
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Catches.h"
#include "support/Support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Turns the report into std::string, so ElementsAre and IsEmpty can match it against plain
// literals and a failure prints readable text.
std::vector<std::string> Lines(const QStringList& l) {
  std::vector<std::string> out;
  for (const QString& s : l) out.push_back(s.toStdString());
  return out;
}

// `what` also becomes part of the test's name, so it must stay unique once its punctuation is
// replaced; `reported` is the verdict expected for the one handler in `text`.
struct Caso {
  const char* what;
  const char* text;
  bool reported;
};

class Handler : public ::testing::TestWithParam<Caso> {};

// Each text must hold exactly one handler, because only found[0] is judged; the size assertion
// also stops the case before an empty list is indexed.
TEST_P(Handler, IsReportedOnlyWhenItSwallowsWithoutAReason) {
  const Caso& c = GetParam();
  const QList<catches::Handler> found = catches::Handlers(QString::fromUtf8(c.text));
  ASSERT_EQ(found.size(), 1) << c.text;
  EXPECT_EQ(found[0].silent && !found[0].explained, c.reported) << c.text;
}

// The last cases try the reading of the text itself. The raw string holds a whole "catch (...) {
// }", which would make two handlers if read as code; '{' and '}' would upset the matching of
// braces, and the quote in 1'000 would open a character literal.
INSTANTIATE_TEST_SUITE_P(
    Catches, Handler,
    ::testing::Values(
        Caso{"empty catch all", "void f() {\n  try {\n    g();\n  } catch (...) {\n  }\n}\n", true},
        Caso{"empty typed catch", "try { g(); } catch (const std::exception&) {}\n", true},
        Caso{"a fallback value without reason", "try { return g(); } catch (const vb::VbError&) { return 0; }", true},
        Caso{"a named error never read", "try { g(); } catch (const std::exception& e) { h(); }", true},
        Caso{"a reason inside", "try { g(); } catch (...) {\n  // best effort: the file may be gone\n}", false},
        Caso{"a reason on the catch line", "try { g(); } catch (...) {  // the log must not stop us\n}", false},
        Caso{"a block comment inside", "try { g(); } catch (...) { /* nothing to undo */ }", false},
        Caso{"a reason on the line above", "try {\n  g();\n  // a close that fails changes nothing\n} catch (...) {\n}",
             false},
        Caso{"a comment two lines above is not its reason",
             "try {\n  // g may fail\n  g();\n} catch (...) {\n}", true},
        Caso{"the error is used", "try { g(); } catch (const std::exception& e) { Informa(e); }", false},
        Caso{"the error is thrown again", "try { g(); } catch (...) { Limpia(); throw; }", false},
        Caso{"another error is thrown", "try { g(); } catch (const X&) { throw Y(); }", false},
        Caso{"a comment in a string is no reason",
             "try { g(); } catch (...) { h(\"// not a comment {\"); }", true},
        Caso{"a raw string with braces and quotes",
             "try { g(R\"x(catch (...) { } \" )x\"); } catch (const E&) { return '}'; }", true},
        Caso{"character literals and digit separators",
             "try { g(u'a', '\\'', 1'000); } catch (...) { h('{'); }", true},
        Caso{"the word catch in a comment is no handler",
             "// catch (...) {}\ntry { g(); } catch (const E& e) { Usa(e); }", false}),
    [](const auto& param_info) {
      // googletest takes only letters, digits and underscores in a name, and no duplicates: "empty
      // catch all" becomes "empty_catch_all". The cast keeps a negative char out of isalnum, where
      // it is undefined.
      std::string n = param_info.param.what;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(Catches, NestedHandlersAreReadEachOnItsOwn) {
  const QList<catches::Handler> found = catches::Handlers(QStringLiteral(
      "try {\n  g();\n} catch (const A& a) {\n  try {\n    Usa(a);\n  } catch (const B&) {\n  }\n}\n"));
  ASSERT_EQ(found.size(), 2);
  EXPECT_EQ(found[0].line, 3);
  EXPECT_FALSE(found[0].silent);
  EXPECT_EQ(found[1].line, 6);
  EXPECT_TRUE(found[1].silent);
  EXPECT_FALSE(found[1].explained);
}

// Returns void because ASSERT_TRUE leaves the function without a value. The file is closed, and so
// flushed, when `f` goes out of scope, before the caller runs the check.
void Write(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

TEST(Catches, AScratchTreeReportsEachSilentHandlerWithItsFileAndLine) {
  QTemporaryDir dir;
  Write(dir.path() + "/data/Bien.cpp", "void f() {\n  try { g(); } catch (...) {\n    // best effort\n  }\n}\n");
  Write(dir.path() + "/session/Mal.h", "#pragma once\ninline int f() {\n  try {\n    return g();\n"
                                       "  } catch (const std::exception&) {\n    return 0;\n  }\n}\n");
  Write(dir.path() + "/session/Notas.txt", "} catch (...) {}\n");
  // The list must match whole, so this also proves that Bien.cpp, which gives a reason, and
  // Notas.txt, which is no source file, add nothing. Paths are relative to the folder checked.
  EXPECT_THAT(Lines(catches::Check(dir.path())),
              ElementsAre("session/Mal.h:5: catch (const std::exception&) swallows the error without saying why"));
}

// The program's own tree: every handler that swallows its error says why.
TEST(Catches, TheProgramsHandlersSayWhyTheyGoOn) {
  const QString src = qxtest::SourceDir() + "/src";
  // An empty report means something only if the tree is really there.
  ASSERT_TRUE(QFileInfo::exists(src + "/data/Pasos.cpp"));
  EXPECT_THAT(Lines(catches::Check(src)), IsEmpty());
}

// A real file of the program, copied into a scratch tree with the reason of its one deliberate
// handler removed, is caught.
TEST(Catches, AReasonRemovedFromAFileOfTheProgramIsCaught) {
  QFile real(qxtest::SourceDir() + "/src/data/Pasos.cpp");
  ASSERT_TRUE(real.open(QIODevice::ReadOnly));
  QStringList lines = QString::fromUtf8(real.readAll()).split(u'\n');
  qsizetype reason = -1;
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (lines[i].contains(QLatin1String("Ignored by the caller's choice"))) reason = i;
  // -1 means the text was not found, and 0 would leave no line above it for the catch.
  ASSERT_GE(reason, 1);
  lines.removeAt(reason);
  QTemporaryDir dir;
  Write(dir.path() + "/data/Pasos.cpp", lines.join(u'\n').toUtf8());
  const QStringList found = catches::Check(dir.path());
  ASSERT_EQ(found.size(), 1) << found.join(u'\n').toStdString();
  EXPECT_THAT(found[0].toStdString(),
              HasSubstr("data/Pasos.cpp:" + std::to_string(reason) + ": catch (const std::exception&) swallows"));
}

}  // namespace
