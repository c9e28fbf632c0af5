#include "platform/ado/dialect/Collations.h"

namespace ado::dialect {

QString CollationFor(const QString& sqlServerName, bool sqlite) {
  const QString name = sqlServerName.toUpper();
  if (name.contains(QLatin1StringView("_CS")) || name.contains(QLatin1StringView("_BIN")))
    return sqlite ? QStringLiteral("BINARY") : QStringLiteral("\"C\"");
  if (name.contains(QLatin1StringView("LATIN1_GENERAL")) && name.contains(QLatin1StringView("_CI_AI")))
    return sqlite ? QStringLiteral("QXTEXT_AI") : QStringLiteral("qx_ci_ai");
  return sqlite ? QStringLiteral("QXTEXT") : QStringLiteral("qx_ci");
}

}  // namespace ado::dialect
