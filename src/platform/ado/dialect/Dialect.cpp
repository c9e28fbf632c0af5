#include "platform/ado/dialect/Dialect.h"

#include <QCache>

#include "platform/ado/dialect/Translator.h"

namespace ado::dialect {

namespace {

// Translations already made, by engine, database and text. The program sends the same texts
// over and over (lookups, the save script's statements), so this keeps the parser off the hot
// path; the cost of an entry is its length, the bound a few megabytes.
QCache<QString, QString>& Cache() {
  static QCache<QString, QString> cache(4 * 1024 * 1024);
  return cache;
}

}  // namespace

QString Translate(const QString& sql, Engine target) { return Translate(sql, target, QString()); }

QString Translate(const QString& sql, Engine target, const QString& database) {
  if (target == Engine::SqlServer) return sql;
  QString key;
  key.reserve(sql.size() + database.size() + 2);
  key += QChar(u'0' + static_cast<int>(target));
  key += database;
  key += QChar(u'\x1f');
  key += sql;
  if (const QString* hit = Cache().object(key)) return *hit;
  detail::Translator translator(target, database);
  auto* out = new QString(translator.Statement(sql));
  const QString result = *out;
  const qsizetype cost = key.size() + out->size();
  if (!Cache().insert(key, out, cost)) return result;  // larger than the whole cache: not kept
  return result;
}

}  // namespace ado::dialect
