#pragma once
// The workstation's regional settings, which VB's conversions and Format follow: decimal and
// thousands separators, date and time pictures, month and day names, currency symbol and digits.
// The program runs under Argentine settings (decimal comma, thousands point, dd/MM/yyyy); tests
// switch to other settings with ScopedRegional.
#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vb {

struct RegionalSettings {
  QChar decimalSeparator = QLatin1Char(',');
  QChar thousandsSeparator = QLatin1Char('.');
  QChar dateSeparator = QLatin1Char('/');
  QChar timeSeparator = QLatin1Char(':');
  // Windows date and time pictures: d dd ddd dddd, M MM MMM MMMM, y yy yyyy, h hh (12 h),
  // H HH (24 h), m mm, s ss, t tt (a.m./p.m.), '...' literal text; "/" and ":" stand for the
  // date and time separators above.
  QString shortDateFormat = QStringLiteral("dd/MM/yyyy");
  QString longDateFormat = QStringLiteral("dddd, d' de 'MMMM' de 'yyyy");
  QString timeFormat = QStringLiteral("HH:mm:ss");
  QString shortTimeFormat = QStringLiteral("HH:mm");
  QString amDesignator = QStringLiteral("a.m.");
  QString pmDesignator = QStringLiteral("p.m.");
  QString currencySymbol = QStringLiteral("$");
  int currencyDigits = 2;
  QStringList monthNames;       // 12, January first
  QStringList monthAbbreviations;
  QStringList dayNames;         // 7, Sunday first
  QStringList dayAbbreviations;
  // True when the names read "1/2/2024" as 1 February (day first), as es-AR does.
  bool DayBeforeMonth() const;
  // The order of day, month and year in the short date: "DMY", "MDY" or "YMD".
  QString DateOrder() const;

  static RegionalSettings EsAr();
  // United States settings: decimal point, thousands comma, M/d/yyyy, h:mm:ss tt.
  static RegionalSettings EnUs();
};

// The settings in force (es-AR unless replaced).
const RegionalSettings& Regional();
// Replaces the settings in force. Meant for start-up and tests: not synchronised with readers.
void SetRegional(const RegionalSettings& settings);

// Puts settings in force for the life of the object and restores the previous ones after.
class ScopedRegional {
 public:
  explicit ScopedRegional(const RegionalSettings& settings);
  ~ScopedRegional();
  ScopedRegional(const ScopedRegional&) = delete;
  ScopedRegional& operator=(const ScopedRegional&) = delete;

 private:
  RegionalSettings previous_;
};

// Writes a date and time with a Windows picture (see RegionalSettings) under the given settings.
QString FormatWindowsPicture(const QDateTime& when, const QString& picture, const RegionalSettings& rs);

}  // namespace vb
