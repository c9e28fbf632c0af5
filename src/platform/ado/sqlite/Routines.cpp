#include "platform/ado/sqlite/Routines.h"

#include <QHash>
#include <mutex>

namespace ado::sqlite {

namespace {

struct Registry {
  std::mutex mutex;
  QHash<QString, Routine> routines;
};

Registry& TheRegistry() {
  static Registry r;
  return r;
}

QString Key(const QString& name) {
  QString n = name.trimmed();
  n.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
  const qsizetype dot = n.lastIndexOf(QLatin1Char('.'));
  if (dot >= 0) n = n.mid(dot + 1);
  return n.trimmed().toUpper();
}

QString PlainName(const QString& name) {
  QString n = name.trimmed();
  if (n.startsWith(QLatin1Char('@'))) n = n.mid(1);
  return n;
}

}  // namespace

void RegisterRoutine(const QString& name, Routine routine) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  if (routine) {
    r.routines.insert(Key(name), std::move(routine));
  } else {
    r.routines.remove(Key(name));
  }
}

bool HasRoutine(const QString& name) { return static_cast<bool>(FindRoutine(name)); }

Routine FindRoutine(const QString& name) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.routines.value(Key(name));
}

driver::Param* FindParam(std::vector<driver::Param>& params, const QString& name) {
  const QString wanted = PlainName(name);
  for (driver::Param& p : params) {
    if (PlainName(p.name).compare(wanted, Qt::CaseInsensitive) == 0) return &p;
  }
  return nullptr;
}

}  // namespace ado::sqlite
