/*
 * Keeps one settings object for the whole process and writes dates under settings handed in by the
 * caller. EsAr and EnUs build settings by value; EnUso owns the current ones, which begin as EsAr,
 * and Regional, SetRegional and ScopedRegional reach them through it. FormatWindowsPicture does
 * not consult that shared object, so a caller who wants the settings in force passes Regional().
 */
#include "platform/vb/Regional.h"

namespace vb {

namespace {

// Built on the first call, so it is ready even for code that runs during static initialisation.
// The object is overwritten in place, so a reference kept from Regional() shows later
// replacements.
RegionalSettings& EnUso() {
  static RegionalSettings settings = RegionalSettings::EsAr();
  return settings;
}

// Cuts at each space, so a name in these lists cannot contain one.
QStringList Split(const char* words) { return QString::fromUtf8(words).split(QLatin1Char(' ')); }

}  // namespace

RegionalSettings RegionalSettings::EsAr() {
  // The member defaults already are the Argentine values; just the name lists start empty and need
  // filling.
  RegionalSettings rs;
  rs.monthNames = Split("enero febrero marzo abril mayo junio julio agosto septiembre octubre noviembre diciembre");
  rs.monthAbbreviations = Split("ene feb mar abr may jun jul ago sep oct nov dic");
  rs.dayNames = Split("domingo lunes martes miércoles jueves viernes sábado");
  rs.dayAbbreviations = Split("dom lun mar mié jue vie sáb");
  return rs;
}

RegionalSettings RegionalSettings::EnUs() {
  // Starts from the Argentine defaults, so each value that differs must be set here. The "/" and
  // ":" separators, the "$" symbol and the two currency digits are kept from them.
  RegionalSettings rs;
  rs.decimalSeparator = QLatin1Char('.');
  rs.thousandsSeparator = QLatin1Char(',');
  rs.shortDateFormat = QStringLiteral("M/d/yyyy");
  rs.longDateFormat = QStringLiteral("dddd, MMMM d, yyyy");
  rs.timeFormat = QStringLiteral("h:mm:ss tt");
  rs.shortTimeFormat = QStringLiteral("h:mm tt");
  rs.amDesignator = QStringLiteral("AM");
  rs.pmDesignator = QStringLiteral("PM");
  rs.monthNames = Split("January February March April May June July August September October November December");
  rs.monthAbbreviations = Split("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec");
  rs.dayNames = Split("Sunday Monday Tuesday Wednesday Thursday Friday Saturday");
  rs.dayAbbreviations = Split("Sun Mon Tue Wed Thu Fri Sat");
  return rs;
}

// Records each part letter at its first appearance outside quotes: "M/d/yyyy" gives M, D, Y, so
// "MDY".
QString RegionalSettings::DateOrder() const {
  QString order;
  bool quoted = false;
  for (QChar c : shortDateFormat) {
    if (c == QLatin1Char('\'')) {
      quoted = !quoted;
      continue;
    }
    if (quoted) continue;
    // Stays null for separators and other characters, which are then skipped.
    QChar k;
    if (c == QLatin1Char('d')) k = QLatin1Char('D');
    else if (c == QLatin1Char('M')) k = QLatin1Char('M');
    else if (c == QLatin1Char('y')) k = QLatin1Char('Y');
    if (!k.isNull() && !order.contains(k)) order.append(k);
  }
  // A picture without all three parts, such as "MM/yyyy", falls back to "DMY". The result
  // therefore has all three letters, and DayBeforeMonth finds both it looks for.
  if (order.size() != 3) return QStringLiteral("DMY");
  return order;
}

bool RegionalSettings::DayBeforeMonth() const { return DateOrder().indexOf(QLatin1Char('D')) < DateOrder().indexOf(QLatin1Char('M')); }

const RegionalSettings& Regional() { return EnUso(); }

void SetRegional(const RegionalSettings& settings) { EnUso() = settings; }

// previous_ is copied before the body overwrites the settings. Nested objects must end in reverse
// order of creation, or an older copy is put back too late.
ScopedRegional::ScopedRegional(const RegionalSettings& settings) : previous_(EnUso()) { EnUso() = settings; }

ScopedRegional::~ScopedRegional() { EnUso() = previous_; }

QString FormatWindowsPicture(const QDateTime& when, const QString& picture, const RegionalSettings& rs) {
  const QDate d = when.date();
  const QTime t = when.time();
  QString out;
  out.reserve(picture.size() + 8);
  const int n = static_cast<int>(picture.size());
  auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  // An index outside the list gives an empty text: name lists may be empty, and an invalid date
  // has month 0, hence index -1.
  auto pick = [](const QStringList& list, int index) { return index >= 0 && index < list.size() ? list[index] : QString(); };
  for (int i = 0; i < n;) {
    const QChar c = picture[i];
    // The length of a run of equal characters selects the form: "d" and "dddd" are one token each.
    int run = 1;
    while (i + run < n && picture[i + run] == c) ++run;
    switch (c.unicode()) {
      case 'd':
        // Qt numbers Monday 1 to Sunday 7; the remainder by 7 turns Sunday into 0, the first entry
        // of the lists.
        if (run == 1) out += QString::number(d.day());
        else if (run == 2) out += two(d.day());
        else if (run == 3) out += pick(rs.dayAbbreviations, d.dayOfWeek() % 7);
        else out += pick(rs.dayNames, d.dayOfWeek() % 7);
        break;
      case 'M':
        if (run == 1) out += QString::number(d.month());
        else if (run == 2) out += two(d.month());
        else if (run == 3) out += pick(rs.monthAbbreviations, d.month() - 1);
        else out += pick(rs.monthNames, d.month() - 1);
        break;
      case 'y':
        // For 2005, "y" gives 5, "yy" gives 05, and three or more give 2005.
        if (run <= 2) out += (run == 1 ? QString::number(d.year() % 100) : two(d.year() % 100));
        else out += QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
        break;
      case 'h': {
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        int h = t.hour() % 12;
        if (h == 0) h = 12;
        out += run == 1 ? QString::number(h) : two(h);
        break;
      }
      case 'H': out += run == 1 ? QString::number(t.hour()) : two(t.hour()); break;
      case 'm': out += run == 1 ? QString::number(t.minute()) : two(t.minute()); break;
      case 's': out += run == 1 ? QString::number(t.second()) : two(t.second()); break;
      case 't': {
        const QString& des = t.hour() < 12 ? rs.amDesignator : rs.pmDesignator;
        out += run == 1 ? des.left(1) : des;
        break;
      }
      case '/':
        for (int k = 0; k < run; ++k) out += rs.dateSeparator;
        break;
      case ':':
        for (int k = 0; k < run; ++k) out += rs.timeSeparator;
        break;
      // Handled character by character, not by run, since adjacent quotes may open, close or stand
      // for an apostrophe: 'it''s' gives it's.
      case '\'': {
        // Quoted text; '' inside stands for one apostrophe.
        int j = i + 1;
        while (j < n) {
          if (picture[j] == QLatin1Char('\'')) {
            if (j + 1 < n && picture[j + 1] == QLatin1Char('\'')) {
              out += QLatin1Char('\'');
              j += 2;
              continue;
            }
            break;
          }
          out += picture[j++];
        }
        // j is at the closing quote, or at n when there is none, in which case the rest was copied
        // as text and the loop ends.
        i = j + 1;
        continue;
      }
      default:
        out += QString(run, c);
        break;
    }
    i += run;
  }
  return out;
}

}  // namespace vb
