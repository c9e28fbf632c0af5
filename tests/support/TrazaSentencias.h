#pragma once
// Where a statement stands in a connection's statement trace (DB_Dll's SetStatementTrace).
#include <QString>
#include <QStringList>

namespace qxtest {

// The index of the first statement from `desde` on holding `texto` (letter case ignored); -1: none.
inline int EnTraza(const QStringList& traza, const QString& texto, int desde = 0) {
  for (int i = desde; i < traza.size(); ++i)
    if (traza[i].contains(texto, Qt::CaseInsensitive)) return i;
  return -1;
}

// The index of the first COMMIT; -1: none.
inline int CommitEnTraza(const QStringList& traza) {
  for (int i = 0; i < traza.size(); ++i)
    if (traza[i].trimmed().startsWith(QLatin1String("COMMIT"), Qt::CaseInsensitive)) return i;
  return -1;
}

}  // namespace qxtest
