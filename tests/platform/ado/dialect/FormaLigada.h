#pragma once
// The bound form of a statement (the engine text with a "?" for each value) with its values
// written back as literals: what the engine runs, to compare with the full translation.
#include <QString>
#include <vector>

#include "platform/ado/dialect/Dialect.h"

namespace qxtest {

inline QString ConValores(const QString& marked, const std::vector<ado::dialect::MarkedLiteral>& literals) {
  QString out;
  qsizetype at = 0;
  for (const auto& l : literals) {
    const qsizetype q = marked.indexOf(u'?', at);
    if (q < 0) return QStringLiteral("(fewer places than values) ") + marked;
    out += marked.mid(at, q - at);
    if (l.text) {
      QString v = l.value.toString();
      out += u'\'' + v.replace(u'\'', QStringLiteral("''")) + u'\'';
    } else {
      out += l.value;
    }
    at = q + 1;
  }
  if (marked.indexOf(u'?', at) >= 0) return QStringLiteral("(more places than values) ") + marked;
  out += marked.mid(at);
  return out;
}

}  // namespace qxtest
