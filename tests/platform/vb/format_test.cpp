// VB's Format with the numeric, date, text and named masks the program uses.
#include <gtest/gtest.h>

#include "TestUtil.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Regional.h"

using namespace vb;

namespace {

enum class Loc { EsAr, EnUs, Dashes };

RegionalSettings SettingsOf(Loc l) {
  if (l == Loc::EnUs) return RegionalSettings::EnUs();
  RegionalSettings rs = RegionalSettings::EsAr();
  if (l == Loc::Dashes) {
    rs.dateSeparator = QLatin1Char('-');
    rs.timeSeparator = QLatin1Char('.');
  }
  return rs;
}

struct Case {
  Loc loc;
  Variant value;
  const char* mask;
  const char* expected;
};

void RunFormatCases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask [" << c.mask << "] expected [" << c.expected << "]");
    ScopedRegional rs(SettingsOf(c.loc));
    EXPECT_EQ(Format(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.expected));
  }
}

TEST(Format, NumericMasks) {
  RunFormatCases({
      {Loc::EsAr, Variant(1234.5), "0.00", "1234,50"},
      {Loc::EnUs, Variant(1234.5), "0.00", "1234.50"},
      {Loc::EsAr, Variant(1234.5), "#,##0.00", "1.234,50"},
      {Loc::EnUs, Variant(1234.5), "#,##0.00", "1,234.50"},
      {Loc::EsAr, Variant(1234567.891), "#,##0.00", "1.234.567,89"},
      {Loc::EsAr, Variant(-1234.5), "#,##0.00", "-1.234,50"},
      {Loc::EsAr, Variant(0.5), "#,##0.00", "0,50"},
      {Loc::EsAr, Variant(123), "#,##0.00", "123,00"},
      {Loc::EsAr, Variant(5), "0000", "0005"},
      {Loc::EsAr, Variant(12345), "0000", "12345"},
      {Loc::EsAr, Variant(12), "00000000", "00000012"},
      {Loc::EsAr, Variant(123456789), "00000000", "123456789"},
      {Loc::EsAr, Variant(2.5), "0", "3"},  // Format rounds half away from zero
      {Loc::EsAr, Variant(-2.5), "0", "-3"},
      {Loc::EsAr, Variant(3.5), "0", "4"},
      {Loc::EsAr, Variant(0.125), "0.00", "0,13"},
      {Loc::EsAr, Variant(1.005), "0.00", "1,01"},     // the digits as written
      {Loc::EsAr, Variant(9.995), "0.00", "10,00"},
      {Loc::EsAr, Variant(-0.001), "0.00", "0,00"},    // no "-0,00"
      {Loc::EsAr, Variant(5), "#.##", "5,"},
      {Loc::EsAr, Variant(0.5), "#.##", ",5"},
      {Loc::EsAr, Variant(1.25), "#.##", "1,25"},
      {Loc::EsAr, Variant(1.2), "0.0#", "1,2"},
      {Loc::EsAr, Variant(1.2), "0.00#", "1,20"},
      {Loc::EsAr, Variant(123.4), "############0.00", "123,40"},
      {Loc::EsAr, Variant(123), "############0.", "123,"},
      {Loc::EsAr, Variant(0), "############0.", "0,"},
      {Loc::EsAr, Variant(1234567.5), "###,###,###,###0.00", "1.234.567,50"},
      {Loc::EsAr, Variant(12.3456), "###,###,###,###0.000000", "12,345600"},
      {Loc::EsAr, Variant(1), "#####00", "01"},
      {Loc::EsAr, Variant(125), "#####00", "125"},
      {Loc::EsAr, Variant(1.5), "#####.00", "1,50"},
      {Loc::EsAr, Variant(0.5), "#####.00", ",50"},
      {Loc::EsAr, Variant(12.5), "########0.0", "12,5"},
      {Loc::EsAr, Variant(0.256), "0.0%", "25,6%"},
      {Loc::EsAr, Variant(1234567), "#,##0,", "1.235"},   // a comma before the point scales by 1000
      {Loc::EsAr, Variant(1234), "00-00", "12-34"},
      {Loc::EsAr, Variant(5), "00-00", "00-05"},
      {Loc::EsAr, Variant(12345), "00-00", "123-45"},
      {Loc::EsAr, Variant(5), "$ #,##0.00", "$ 5,00"},
      {Loc::EsAr, Variant(-5), "$ #,##0.00", "-$ 5,00"},
      {Loc::EsAr, Variant(-5), "0.00;(0.00)", "(5,00)"},
      {Loc::EsAr, Variant(0), "0.00;(0.00);\"cero\"", "cero"},
      {Loc::EsAr, Variant(-0.001), "0.00;(0.00);\"cero\"", "cero"},
      {Loc::EsAr, Variant(-5), "0.00;;\"cero\"", "-5,00"},  // an empty section takes the first
      {Loc::EsAr, Variant::Null(), "0;0;0;\"nulo\"", "nulo"},
      {Loc::EsAr, Variant::Null(), "0.00", ""},
      {Loc::EsAr, Variant(1234.5), "0.00E+00", "1,23E+03"},
      {Loc::EsAr, Variant(0.000123), "0.0E-00", "1,2E-04"},
      {Loc::EsAr, Variant(1234.5), "0.0E-00", "1,2E03"},
      {Loc::EsAr, Variant(1234.5), "0.00e+0", "1,23e+3"},
      {Loc::EsAr, Variant(9.999), "0.00E+00", "1,00E+01"},
      {Loc::EsAr, Variant(0), "0.00E+00", "0,00E+00"},
      {Loc::EsAr, Variant("1234,5"), "0.00", "1234,50"},   // a number text takes the mask
      {Loc::EsAr, Variant("1.234,567"), "#,##0.00", "1.234,57"},
      {Loc::EsAr, Variant("abc"), "0.00", "abc"},
      {Loc::EsAr, Variant(Currency::FromRaw(12345678)), "0.00", "1234,57"},
      {Loc::EsAr, Variant(Currency::FromRaw(-12345)), "#,##0.0000", "-1,2345"},
      {Loc::EsAr, Variant(true), "0", "-1"},
      {Loc::EsAr, Variant(), "0.00", "0,00"},
      {Loc::EsAr, Variant(vb::DateValue{45292.5}), "0.00", "45292,50"},
      {Loc::EsAr, Variant(7), "\"N° \"000", "N° 007"},
      {Loc::EsAr, Variant(7), "\\#000", "#007"},
      {Loc::EsAr, Variant(1e15), "#,##0", "1.000.000.000.000.000"},
  });
}

TEST(Format, DateMasks) {
  const Variant when(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));  // a Tuesday
  const Variant morning(QDateTime(QDate(2024, 12, 31), QTime(0, 5, 0)));
  RunFormatCases({
      {Loc::EsAr, when, "dd/mm/yyyy", "05/03/2024"},
      {Loc::EsAr, when, "DD/MM/YYYY", "05/03/2024"},
      {Loc::Dashes, when, "dd/mm/yyyy", "05-03-2024"},   // "/" is the regional separator
      {Loc::Dashes, when, "hh:nn", "14.07"},
      {Loc::EsAr, when, "yyyymmdd", "20240305"},
      {Loc::EsAr, when, "YYYYMMDD", "20240305"},
      {Loc::EsAr, when, "hh:mm:ss", "14:07:09"},         // m after h is the minute
      {Loc::EsAr, when, "hh:nn", "14:07"},
      {Loc::EsAr, when, "hh:mm", "14:07"},
      {Loc::EsAr, when, "mm:ss", "07:09"},               // and before s too
      {Loc::EsAr, when, "yyyy-mm-dd", "2024-03-05"},
      {Loc::EsAr, when, "yyyy-mm-dd hh:nn:ss", "2024-03-05 14:07:09"},
      {Loc::EsAr, when, "dd/mm/yyyy hh:nn:ss", "05/03/2024 14:07:09"},
      {Loc::EsAr, when, "mm/yyyy", "03/2024"},
      {Loc::EsAr, when, "dd/mm/yy", "05/03/24"},
      {Loc::EsAr, when, "dd/mm/yy hh:mm", "05/03/24 14:07"},
      {Loc::EsAr, when, "yyyymmdd_hhnnss", "20240305_140709"},
      {Loc::EsAr, when, "yyyymmddhhnnss", "20240305140709"},
      {Loc::EsAr, when, "yyyy_mm_dd__hh-nn_", "2024_03_05__14-07_"},
      {Loc::EsAr, when, "DD/MM", "05/03"},
      {Loc::EsAr, when, "d/m/yy", "5/3/24"},
      {Loc::EsAr, when, "dddd d \"de\" mmmm", "martes 5 de marzo"},
      {Loc::EsAr, when, "ddd mmm", "mar mar"},
      {Loc::EnUs, when, "dddd, mmmm d", "Tuesday, March 5"},
      {Loc::EsAr, when, "hh:mm AM/PM", "02:07 PM"},
      {Loc::EsAr, when, "h:nn a/p", "2:07 p"},
      {Loc::EsAr, when, "hh:nn AMPM", "02:07 p.m."},
      {Loc::EsAr, morning, "h:nn am/pm", "12:05 am"},
      {Loc::EsAr, when, "q", "1"},
      {Loc::EsAr, when, "y", "65"},
      {Loc::EsAr, when, "w", "3"},
      {Loc::EsAr, when, "ww", "10"},
      {Loc::EsAr, when, "ddddd", "05/03/2024"},
      {Loc::EsAr, when, "dddddd", "martes, 5 de marzo de 2024"},
      {Loc::EsAr, when, "c", "05/03/2024 14:07:09"},
      {Loc::EsAr, when, "ttttt", "14:07:09"},
      {Loc::EsAr, Variant("05/03/2024"), "yyyymmdd", "20240305"},  // a date text
      {Loc::EsAr, Variant(45356.5), "dd/mm/yyyy hh:nn", "05/03/2024 12:00"},
      {Loc::EsAr, Variant("hola"), "dd/mm/yyyy", "hola"},
      {Loc::EsAr, Variant::Null(), "dd/mm/yyyy", ""},
      {Loc::EsAr, Variant(QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59, 700))), "dd hh:nn:ss", "06 00:00:00"},
  });
}

TEST(Format, TextAndNamedMasks) {
  const Variant when(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
  RunFormatCases({
      {Loc::EsAr, Variant("ab"), "@@@@", "  ab"},
      {Loc::EsAr, Variant("ab"), "!@@@@", "ab  "},
      {Loc::EsAr, Variant("ab"), "&&&&", "ab"},
      {Loc::EsAr, Variant("abcdef"), "@@@", "abcdef"},
      {Loc::EsAr, Variant("12345678"), "@@-@@@@@@", "12-345678"},
      {Loc::EsAr, Variant("abc"), ">", "ABC"},
      {Loc::EsAr, Variant("ÁbC"), "<", "ábc"},
      {Loc::EsAr, Variant("ab"), ">@@@", " AB"},
      {Loc::EsAr, Variant(123), ">", "123"},
      {Loc::EsAr, Variant("x"), "\"[\"@\"]\"", "[x]"},
      {Loc::EsAr, Variant(""), "@;\"vacío\"", "vacío"},
      {Loc::EsAr, Variant(1234.5), "Standard", "1.234,50"},
      {Loc::EnUs, Variant(1234.5), "Standard", "1,234.50"},
      {Loc::EsAr, Variant(1234.5), "Fixed", "1234,50"},
      {Loc::EsAr, Variant(1234.5), "General Number", "1234,5"},
      {Loc::EsAr, Variant("1.234,5"), "General Number", "1234,5"},
      {Loc::EsAr, Variant(0.256), "Percent", "25,60%"},
      {Loc::EsAr, Variant(1234.5), "Scientific", "1,23E+03"},
      {Loc::EsAr, Variant(1234.5), "Currency", "$ 1.234,50"},
      {Loc::EsAr, Variant(-1234.5), "Currency", "-$ 1.234,50"},
      {Loc::EsAr, Variant(0), "Yes/No", "No"},
      {Loc::EsAr, Variant(2), "True/False", "True"},
      {Loc::EsAr, Variant(true), "On/Off", "On"},
      {Loc::EsAr, when, "Short Date", "05/03/2024"},
      {Loc::EsAr, when, "short date", "05/03/2024"},
      {Loc::EnUs, when, "Short Date", "3/5/2024"},
      {Loc::EsAr, when, "Long Date", "martes, 5 de marzo de 2024"},
      {Loc::EsAr, when, "Medium Date", "05-mar-24"},
      {Loc::EsAr, when, "Long Time", "14:07:09"},
      {Loc::EsAr, when, "Medium Time", "02:07 p.m."},
      {Loc::EsAr, when, "Short Time", "14:07"},
      {Loc::EsAr, when, "General Date", "05/03/2024 14:07:09"},
      {Loc::EsAr, Variant(1234.5), "", "1234,5"},
      {Loc::EsAr, Variant::Null(), "", ""},
      {Loc::EsAr, Variant(true), "", "True"},
      {Loc::EsAr, when, "", "05/03/2024 14:07:09"},
  });
}

TEST(Format, FormatNumberAndNames) {
  EXPECT_EQ(FormatNumber(Variant(1234.567)), QStringLiteral("1.234,57"));
  EXPECT_EQ(FormatNumber(Variant(-5), 0, true, true), QStringLiteral("(5)"));
  EXPECT_EQ(FormatNumber(Variant(0.5), 2, false), QStringLiteral(",50"));
  EXPECT_EQ(FormatNumber(Variant(1234.5), 1, true, false, false), QStringLiteral("1234,5"));
  EXPECT_EQ(FormatNumber(Variant("1.234,5"), 0), QStringLiteral("1.235"));
  EXPECT_EQ(vbtest::ErrorOf([] { FormatNumber(Variant(1), -2); }), ErrInvalidProcedureCall);
  EXPECT_EQ(MonthName(3), QStringLiteral("marzo"));
  EXPECT_EQ(MonthName(9, true), QStringLiteral("sep"));
  EXPECT_EQ(WeekdayName(1), QStringLiteral("domingo"));
  EXPECT_EQ(WeekdayName(1, false, vbMonday), QStringLiteral("lunes"));
  EXPECT_EQ(WeekdayName(7, true, vbMonday), QStringLiteral("dom"));
  EXPECT_EQ(vbtest::ErrorOf([] { MonthName(13); }), ErrInvalidProcedureCall);
  ScopedRegional us(RegionalSettings::EnUs());
  EXPECT_EQ(MonthName(3), QStringLiteral("March"));
}

}  // namespace
