// String functions with VB's positions and limits, and the Windows-1252 code page.
#include <gtest/gtest.h>

#include <functional>

#include "TestUtil.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

using namespace vb;

namespace {

struct TextCase {
  const char* what;
  std::function<QString()> call;
  const char* expected;  // nullptr with err
  int err;
};

void RunTextCases(const std::vector<TextCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.err != 0) {
      EXPECT_EQ(vbtest::ErrorOf([&] { c.call(); }), c.err);
    } else {
      EXPECT_EQ(c.call(), QString::fromUtf8(c.expected));
    }
  }
}

const QString kAbc = QStringLiteral("abcdef");

TEST(Strings, PiecesOfTexts) {
  RunTextCases({
      {"Left", [] { return Left(kAbc, 2); }, "ab", 0},
      {"Left past end", [] { return Left(kAbc, 50); }, "abcdef", 0},
      {"Left 0", [] { return Left(kAbc, 0); }, "", 0},
      {"Left negative", [] { return Left(kAbc, -1); }, nullptr, ErrInvalidProcedureCall},
      {"Right", [] { return Right(kAbc, 2); }, "ef", 0},
      {"Right past end", [] { return Right(kAbc, 9); }, "abcdef", 0},
      {"Right negative", [] { return Right(kAbc, -1); }, nullptr, ErrInvalidProcedureCall},
      {"Mid", [] { return Mid(kAbc, 2, 3); }, "bcd", 0},
      {"Mid rest", [] { return Mid(kAbc, 3); }, "cdef", 0},
      {"Mid long", [] { return Mid(kAbc, 5, 10); }, "ef", 0},
      {"Mid past end", [] { return Mid(kAbc, 7); }, "", 0},
      {"Mid length 0", [] { return Mid(kAbc, 1, 0); }, "", 0},
      {"Mid start 0", [] { return Mid(kAbc, 0); }, nullptr, ErrInvalidProcedureCall},
      {"Mid negative length", [] { return Mid(kAbc, 1, -1); }, nullptr, ErrInvalidProcedureCall},
      {"Trim blanks only", [] { return Trim(QStringLiteral("  a b \t ")); }, "a b \t", 0},
      {"LTrim", [] { return LTrim(QStringLiteral("  a ")); }, "a ", 0},
      {"RTrim", [] { return RTrim(QStringLiteral("  a ")); }, "  a", 0},
      {"UCase", [] { return UCase(QStringLiteral("ñandú")); }, "ÑANDÚ", 0},
      {"LCase", [] { return LCase(QStringLiteral("ÁRBOL")); }, "árbol", 0},
      {"Space", [] { return Space(3); }, "   ", 0},
      {"Space negative", [] { return Space(-1); }, nullptr, ErrInvalidProcedureCall},
      {"String_ text", [] { return String_(3, QStringLiteral("xy")); }, "xxx", 0},
      {"String_ code", [] { return String_(2, 65); }, "AA", 0},
      {"String_ code wraps", [] { return String_(2, 321); }, "AA", 0},
      {"String_ empty", [] { return String_(2, QString()); }, nullptr, ErrInvalidProcedureCall},
      {"StrReverse", [] { return StrReverse(QStringLiteral("abc")); }, "cba", 0},
      {"LSet pads", [] { return LSet(QStringLiteral("ab"), 4); }, "ab  ", 0},
      {"LSet cuts", [] { return LSet(QStringLiteral("abcdef"), 3); }, "abc", 0},
      {"RSet pads", [] { return RSet(QStringLiteral("ab"), 4); }, "  ab", 0},
      {"RSet cuts", [] { return RSet(QStringLiteral("abcdef"), 3); }, "abc", 0},
      {"Chr euro", [] { return Chr(128); }, "€", 0},
      {"Chr n tilde", [] { return Chr(241); }, "ñ", 0},
      {"Chr 256", [] { return Chr(256); }, nullptr, ErrInvalidProcedureCall},
      {"ChrW", [] { return ChrW(0x20AC); }, "€", 0},
  });
  QString s = QStringLiteral("abcdef");
  MidAssign(s, 2, QStringLiteral("XYZW"), 2);
  EXPECT_EQ(s, QStringLiteral("aXYdef"));
  MidAssign(s, 5, QStringLiteral("123456"));
  EXPECT_EQ(s, QStringLiteral("aXYd12"));  // never grows
  EXPECT_EQ(vbtest::ErrorOf([&] { MidAssign(s, 7, QStringLiteral("x")); }), ErrInvalidProcedureCall);
  EXPECT_EQ(Len(QStringLiteral("año")), 3);
  EXPECT_EQ(AscW(ChrW(-1)), 0xFFFF);  // negative codes are the upper half
  EXPECT_EQ(vbtest::ErrorOf([] { ChrW(65536); }), ErrInvalidProcedureCall);
}

TEST(Strings, SearchPositions) {
  struct Case {
    const char* what;
    std::function<int()> call;
    int expected;
    int err;
  };
  const QString s = QStringLiteral("abcABCabc");
  const Case cases[] = {
      {"InStr", [&] { return InStr(s, QStringLiteral("c")); }, 3, 0},
      {"InStr start", [&] { return InStr(4, s, QStringLiteral("c")); }, 9, 0},
      {"InStr text compare", [&] { return InStr(4, s, QStringLiteral("c"), vbTextCompare); }, 6, 0},
      {"InStr absent", [&] { return InStr(s, QStringLiteral("x")); }, 0, 0},
      {"InStr empty find", [&] { return InStr(s, QString()); }, 1, 0},
      {"InStr empty find start", [&] { return InStr(5, s, QString()); }, 5, 0},
      {"InStr empty find past end", [&] { return InStr(10, s, QString()); }, 0, 0},
      {"InStr empty text", [&] { return InStr(QString(), QStringLiteral("a")); }, 0, 0},
      {"InStr start past end", [&] { return InStr(20, s, QStringLiteral("a")); }, 0, 0},
      {"InStr start 0", [&] { return InStr(0, s, QStringLiteral("a")); }, 0, ErrInvalidProcedureCall},
      {"InStrRev", [&] { return InStrRev(s, QStringLiteral("ab")); }, 7, 0},
      {"InStrRev start", [&] { return InStrRev(s, QStringLiteral("ab"), 7); }, 1, 0},
      {"InStrRev start fits", [&] { return InStrRev(s, QStringLiteral("ab"), 8); }, 7, 0},
      {"InStrRev text", [&] { return InStrRev(s, QStringLiteral("ab"), 7, vbTextCompare); }, 4, 0},
      {"InStrRev empty find", [&] { return InStrRev(s, QString(), 4); }, 4, 0},
      {"InStrRev past end", [&] { return InStrRev(s, QStringLiteral("a"), 10); }, 0, 0},
      {"InStrRev start 0", [&] { return InStrRev(s, QStringLiteral("a"), 0); }, 0, ErrInvalidProcedureCall},
      {"StrComp equal", [] { return StrComp(QStringLiteral("a"), QStringLiteral("a")); }, 0, 0},
      {"StrComp case", [] { return StrComp(QStringLiteral("a"), QStringLiteral("B")); }, 1, 0},
      {"StrComp text", [] { return StrComp(QStringLiteral("a"), QStringLiteral("B"), vbTextCompare); }, -1, 0},
      {"Asc", [] { return Asc(QStringLiteral("A")); }, 65, 0},
      {"Asc euro", [] { return Asc(QStringLiteral("€uro")); }, 128, 0},
      {"Asc outside", [] { return Asc(QStringLiteral("Ω")); }, 63, 0},
      {"Asc empty", [] { return Asc(QString()); }, 0, ErrInvalidProcedureCall},
      {"AscW", [] { return AscW(QStringLiteral("Ω")); }, 0x3A9, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.err != 0) {
      EXPECT_EQ(vbtest::ErrorOf([&] { c.call(); }), c.err);
    } else {
      EXPECT_EQ(c.call(), c.expected);
    }
  }
}

TEST(Strings, ReplaceSplitJoin) {
  const QString s = QStringLiteral("a-b-A-b");
  RunTextCases({
      {"all", [&] { return Replace(s, QStringLiteral("b"), QStringLiteral("xx")); }, "a-xx-A-xx", 0},
      {"count", [&] { return Replace(s, QStringLiteral("-"), QStringLiteral(""), 1, 2); }, "abA-b", 0},
      {"start drops the beginning", [&] { return Replace(s, QStringLiteral("b"), QStringLiteral("c"), 3); }, "c-A-c", 0},
      {"text compare", [&] { return Replace(s, QStringLiteral("a"), QStringLiteral("z"), 1, -1, vbTextCompare); }, "z-b-z-b", 0},
      {"empty find", [&] { return Replace(s, QString(), QStringLiteral("z"), 2); }, "-b-A-b", 0},
      {"count 0", [&] { return Replace(s, QStringLiteral("b"), QStringLiteral("z"), 1, 0); }, "a-b-A-b", 0},
      {"start past end", [&] { return Replace(s, QStringLiteral("b"), QStringLiteral("z"), 20); }, "", 0},
      {"no recursion", [] { return Replace(QStringLiteral("aa"), QStringLiteral("a"), QStringLiteral("aa")); }, "aaaa", 0},
      {"start 0", [&] { return Replace(s, QStringLiteral("b"), QStringLiteral("z"), 0); }, nullptr, ErrInvalidProcedureCall},
      {"count -2", [&] { return Replace(s, QStringLiteral("b"), QStringLiteral("z"), 1, -2); }, nullptr, ErrInvalidProcedureCall},
  });
  struct SplitCase {
    const char* text;
    const char* delim;
    int limit;
    CompareMethod compare;
    QStringList expected;
  };
  const SplitCase cases[] = {
      {"a|b||c", "|", -1, vbBinaryCompare, {"a", "b", "", "c"}},
      {"a|b|c", "|", 2, vbBinaryCompare, {"a", "b|c"}},
      {"a|b|c", "|", 1, vbBinaryCompare, {"a|b|c"}},
      {"a|b|c", "|", 0, vbBinaryCompare, {}},
      {"", "|", -1, vbBinaryCompare, {}},
      {"abc", "", -1, vbBinaryCompare, {"abc"}},
      {"a b", " ", -1, vbBinaryCompare, {"a", "b"}},
      {"1x2X3", "x", -1, vbTextCompare, {"1", "2", "3"}},
      {"|", "|", -1, vbBinaryCompare, {"", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Split(QString::fromLatin1(c.text), QString::fromLatin1(c.delim), c.limit, c.compare), c.expected);
  }
  EXPECT_EQ(vbtest::ErrorOf([] { Split(QStringLiteral("a"), QStringLiteral("|"), -2); }), ErrInvalidProcedureCall);
  EXPECT_EQ(Join({"a", "b", "c"}, QStringLiteral(", ")), QStringLiteral("a, b, c"));
  EXPECT_EQ(Join({"a", "b"}), QStringLiteral("a b"));
  EXPECT_EQ(Join(Split(QStringLiteral("x;y;z"), QStringLiteral(";")), QStringLiteral(";")), QStringLiteral("x;y;z"));
}

TEST(Strings, LikePatterns) {
  struct Case {
    const char* text;
    const char* pattern;
    bool binary;
    bool text_;
  };
  const Case cases[] = {
      {"abc", "abc", true, true},       {"abc", "a?c", true, true},      {"abc", "a*", true, true},
      {"abc", "*c", true, true},        {"abc", "*b*", true, true},      {"abc", "a*d", false, false},
      {"a1c", "a#c", true, true},       {"abc", "a#c", false, false},    {"abc", "[a-c]bc", true, true},
      {"dbc", "[a-c]bc", false, false}, {"dbc", "[!a-c]bc", true, true}, {"ABC", "abc", false, true},
      {"ABC", "[a-c]*", false, true},   {"", "*", true, true},           {"", "?", false, false},
      {"F-001", "F-###", true, true},   {"a*b", "a[*]b", true, true},   {"axb", "a[*]b", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " like " + c.pattern);
    EXPECT_EQ(Like(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern)), c.binary);
    EXPECT_EQ(Like(QString::fromLatin1(c.text), QString::fromLatin1(c.pattern), vbTextCompare), c.text_);
  }
  EXPECT_EQ(vbtest::ErrorOf([] { Like(QStringLiteral("a"), QStringLiteral("[a")); }), ErrInvalidProcedureCall);
}

TEST(Codepage, Windows1252BothWays) {
  // Every byte survives the trip, the 0x80-0x9F range included.
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString text = FromWindows1252(all);
  EXPECT_EQ(text.size(), 256);
  EXPECT_EQ(ToWindows1252(text), all);
  struct Case {
    unsigned char byte;
    char16_t unicode;
  };
  const Case cases[] = {
      {0x41, u'A'},    {0x80, 0x20AC}, {0x85, 0x2026}, {0x8A, 0x0160}, {0x91, 0x2018}, {0x93, 0x201C},
      {0x96, 0x2013},  {0x99, 0x2122}, {0x9F, 0x0178}, {0x81, 0x0081}, {0xA0, 0x00A0}, {0xD1, u'Ñ'},
      {0xF1, u'ñ'},    {0xFF, u'ÿ'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.byte);
    EXPECT_EQ(FromWindows1252(c.byte), QChar(c.unicode));
    EXPECT_EQ(ToWindows1252(QChar(c.unicode)), c.byte);
  }
  EXPECT_EQ(ToWindows1252(QChar(0x3A9)), -1);
  EXPECT_EQ(ToWindows1252(QStringLiteral("Ω€ñ")), QByteArray("?\x80\xF1"));
  EXPECT_EQ(ToWindows1252(QString::fromUtf8("a\xF0\x9F\x98\x80" "b")), QByteArray("a?b"));  // one '?' per character
}

TEST(Codepage, UnknownBytesAreUtf8WhenValidElseWindows1252) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QString text;
  };
  const Case cases[] = {
      {"ASCII", "@usuario=ANA;", QStringLiteral("@usuario=ANA;")},
      {"UTF-8", "MU\xC3\x91OZ \xE2\x82\xAC", QStringLiteral("MUÑOZ €")},
      {"Windows-1252", "MU\xD1OZ \x80", QStringLiteral("MUÑOZ €")},
      {"a lone UTF-8 lead byte at the end", "ANDR\xC3", QStringLiteral("ANDRÃ")},
      {"an overlong form is not UTF-8", "\xC0\xAF", QStringLiteral("À¯")},
      {"empty", "", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString text = FromUtf8OrWindows1252(c.bytes);
    EXPECT_EQ(text, c.text);
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
  }
}

}  // namespace
