#include "platform/ado/dialect/Dialect.h"

#include <QCache>

#include "platform/ado/dialect/Shapes.h"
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

// Templates by engine, database and shape; an unusable template says the shape's statements are
// translated one by one.
QCache<QString, detail::ShapeTemplate>& Templates() {
  static QCache<QString, detail::ShapeTemplate> cache(4 * 1024 * 1024);
  return cache;
}

QString Key(Engine target, const QString& database, const QString& text, const Catalog* catalog) {
  QString key;
  const QString stamp = catalog ? catalog->Stamp() : QString();
  key.reserve(text.size() + database.size() + stamp.size() + 3);
  key += QChar(u'0' + static_cast<int>(target));
  key += database;
  key += QChar(u'\x1e');
  key += stamp;
  key += QChar(u'\x1f');
  key += text;
  return key;
}

QString TranslateText(const QString& sql, Engine target, const QString& database, Catalog* catalog) {
  const QString key = Key(target, database, sql, catalog);
  if (const QString* hit = Cache().object(key)) return *hit;
  detail::Translator translator(target, database, catalog);
  auto* out = new QString(translator.Statement(sql));
  const QString result = *out;
  const qsizetype cost = key.size() + out->size();
  if (!Cache().insert(key, out, cost)) return result;  // larger than the whole cache: not kept
  return result;
}

}  // namespace

QString Translate(const QString& sql, Engine target) { return Translate(sql, target, QString()); }

QString Translate(const QString& sql, Engine target, const QString& database) {
  return Translate(sql, target, database, nullptr);
}

QString Translate(const QString& sql, Engine target, const QString& database, Catalog* catalog) {
  if (target == Engine::SqlServer) return sql;
  detail::Shape shape;
  if (!detail::ReadShape(sql, shape) || shape.literals.empty()) return TranslateText(sql, target, database, catalog);
  const QString key = Key(target, database, shape.key, catalog);
  if (const detail::ShapeTemplate* t = Templates().object(key)) {
    if (t->usable) return detail::FillTemplate(*t, shape);
    return TranslateText(sql, target, database, catalog);
  }
  const QString result = TranslateText(sql, target, database, catalog);
  auto* t = new detail::ShapeTemplate(detail::BuildTemplate(sql, shape, result, target, database, catalog));
  qsizetype cost = key.size();
  for (const QString& s : t->segments) cost += s.size();
  Templates().insert(key, t, cost);
  return result;
}

namespace {

bool MarkedFromShape(const QString& sql, const detail::Shape& shape, Engine target, const QString& database,
                     QString& marked, std::vector<MarkedLiteral>& literals, Catalog* catalog) {
  if (shape.literals.empty() || shape.questionMark) return false;
  const QString key = Key(target, database, shape.key, catalog);
  const detail::ShapeTemplate* t = Templates().object(key);
  if (!t) {
    Translate(sql, target, database, catalog);  // learns the shape's template
    return false;
  }
  if (!t->usable) return false;
  marked = t->marked;
  literals.clear();
  literals.reserve(t->places.size());
  for (const int place : t->places) {
    const detail::ShapeLiteral& l = shape.literals[static_cast<size_t>(place)];
    literals.push_back({l.text, l.value});
  }
  return true;
}

}  // namespace

bool TranslateMarked(const QString& sql, Engine target, const QString& database, QString& marked,
                     std::vector<MarkedLiteral>& literals, Catalog* catalog) {
  if (target == Engine::SqlServer) return false;
  detail::Shape shape;
  if (!detail::ReadShape(sql, shape)) return false;
  return MarkedFromShape(sql, shape, target, database, marked, literals, catalog);
}

bool TranslateMarked(const ScriptStatement& statement, Engine target, const QString& database, QString& marked,
                     std::vector<MarkedLiteral>& literals, Catalog* catalog) {
  if (target == Engine::SqlServer || !statement.shape) return false;
  return MarkedFromShape(statement.text, *statement.shape, target, database, marked, literals, catalog);
}

}  // namespace ado::dialect
