#include "platform/ado/dialect/Dialect.h"

#include <QCache>

#include "platform/ado/dialect/Shapes.h"
#include "platform/ado/dialect/Translator.h"

namespace ado::dialect {

namespace {

// What a translation is kept under: the engine, the database, the catalogue's stamp and the text
// (or the shape's key). The parts are held, not joined: a lookup copies no text.
struct Key {
  Engine target = Engine::SqlServer;
  QString database;
  QString stamp;
  QString text;

  Key(Engine e, const QString& db, const QString& t, const Catalog* catalog)
      : target(e), database(db), stamp(catalog ? catalog->Stamp() : QString()), text(t) {}
  bool operator==(const Key& o) const {
    return target == o.target && text == o.text && database == o.database && stamp == o.stamp;
  }
  qsizetype size() const { return database.size() + stamp.size() + text.size() + 1; }
};

size_t qHash(const Key& k, size_t seed = 0) {
  return qHashMulti(seed, static_cast<int>(k.target), k.database, k.stamp, k.text);
}

// Translations already made, by engine, database and text. The program sends the same texts
// over and over (lookups, the save script's statements), so this keeps the parser off the hot
// path; the cost of an entry is its length, the bound a few megabytes.
QCache<Key, QString>& Cache() {
  static QCache<Key, QString> cache(4 * 1024 * 1024);
  return cache;
}

// Templates by engine, database and shape; an unusable template says the shape's statements are
// translated one by one. Held shared: the last one used outlives its eviction (LastTemplate).
using SharedTemplate = std::shared_ptr<const detail::ShapeTemplate>;
QCache<Key, SharedTemplate>& Templates() {
  static QCache<Key, SharedTemplate> cache(4 * 1024 * 1024);
  return cache;
}

// The template of a shape, the one the thread found last first: a script's lines come in runs of
// one form, which then need no hashing of their keys.
SharedTemplate FindTemplate(Engine target, const QString& database, const QString& shapeKey, const Catalog* catalog) {
  thread_local struct {
    Engine target = Engine::SqlServer;
    QString database, stamp, text;
    SharedTemplate found;
  } last;
  if (last.found && last.target == target && last.text == shapeKey && last.database == database &&
      last.stamp == (catalog ? catalog->Stamp() : QString())) {
    return last.found;
  }
  const Key key(target, database, shapeKey, catalog);
  const SharedTemplate* t = Templates().object(key);
  if (!t) return nullptr;
  last = {target, key.database, key.stamp, key.text, *t};
  return *t;
}

QString TranslateText(const QString& sql, Engine target, const QString& database, Catalog* catalog) {
  const Key key(target, database, sql, catalog);
  if (const QString* hit = Cache().object(key)) return *hit;
  detail::Translator translator(target, database, catalog);
  auto* out = new QString(translator.Statement(sql));
  const QString result = *out;
  const qsizetype cost = key.size() + out->size();
  if (!Cache().insert(key, out, cost)) return result;  // larger than the whole cache: not kept
  return result;
}

// Whether the insertions of several rows under a head (the text up to the first row, by engine,
// database and catalogue) are translated row by row: told by the first such insertion, whose own
// full translation the rows' one must give.
QCache<Key, bool>& RowVerdicts() {
  static QCache<Key, bool> cache(1024 * 1024);
  return cache;
}

// The template of an insertion of several rows whose form has not been met (another number of
// rows), made of the template of each row inserted alone: the forms of one row are few, so an
// insertion of a number of rows not met before is not translated whole. nullptr when it cannot be
// made so (the statement is then translated whole).
SharedTemplate TemplateOfRows(const QString& sql, const detail::Shape& shape, Engine target, const QString& database,
                              Catalog* catalog) {
  if (shape.questionMark) return nullptr;
  detail::ValuesRows rows;
  if (!detail::ReadValuesRows(sql, rows)) return nullptr;
  const Key head(target, database, sql.left(rows.headEnd), catalog);
  const bool* verdict = RowVerdicts().object(head);
  if (verdict && !*verdict) return nullptr;
  std::vector<SharedTemplate> held;  // the rows' templates, while they are read
  auto t = std::make_shared<const detail::ShapeTemplate>(detail::RowsTemplate(
      sql, shape, rows, [&](size_t, const QString& single, const detail::Shape& one) -> const detail::ShapeTemplate* {
        SharedTemplate alone = FindTemplate(target, database, one.key, catalog);
        if (!alone) {
          Translate(single, target, database, catalog);  // learns the row's template
          alone = FindTemplate(target, database, one.key, catalog);
        }
        if (!alone) return nullptr;
        if (held.empty() || held.back() != alone) held.push_back(alone);
        return alone.get();
      }));
  if (!t->usable) return nullptr;
  if (!verdict) {
    const bool same = detail::FillTemplate(*t, shape, sql) == TranslateText(sql, target, database, catalog);
    RowVerdicts().insert(head, new bool(same), head.size());
    if (!same) return nullptr;
  }
  const Key key(target, database, shape.key, catalog);
  qsizetype cost = key.size();
  for (const QString& s : t->segments) cost += s.size();
  Templates().insert(key, new SharedTemplate(t), cost);
  return t;
}

}  // namespace

QString Translate(const QString& sql, Engine target) { return Translate(sql, target, QString()); }

QString Translate(const QString& sql, Engine target, const QString& database) {
  return Translate(sql, target, database, nullptr);
}

namespace {

// The translation of a statement whose shape is read.
QString TranslateShaped(const QString& sql, const detail::Shape& shape, Engine target, const QString& database,
                        Catalog* catalog) {
  if (shape.literals.empty()) return TranslateText(sql, target, database, catalog);
  if (const SharedTemplate t = FindTemplate(target, database, shape.key, catalog)) {
    if (t->usable) return detail::FillTemplate(*t, shape, sql);
    return TranslateText(sql, target, database, catalog);
  }
  if (const SharedTemplate rows = TemplateOfRows(sql, shape, target, database, catalog)) {
    return detail::FillTemplate(*rows, shape, sql);
  }
  const QString result = TranslateText(sql, target, database, catalog);
  const Key key(target, database, shape.key, catalog);
  auto t = std::make_shared<const detail::ShapeTemplate>(
      detail::BuildTemplate(sql, shape, result, target, database, catalog));
  qsizetype cost = key.size();
  for (const QString& s : t->segments) cost += s.size();
  Templates().insert(key, new SharedTemplate(std::move(t)), cost);
  return result;
}

}  // namespace

QString Translate(const QString& sql, Engine target, const QString& database, Catalog* catalog) {
  if (target == Engine::SqlServer) return sql;
  detail::Shape shape;
  if (!detail::ReadShape(sql, shape)) return TranslateText(sql, target, database, catalog);
  return TranslateShaped(sql, shape, target, database, catalog);
}

QString Translate(const ScriptStatement& statement, Engine target, const QString& database, Catalog* catalog) {
  if (target == Engine::SqlServer) return statement.text;
  if (!statement.shape) return Translate(statement.text, target, database, catalog);
  return TranslateShaped(statement.text, *statement.shape, target, database, catalog);
}

namespace {

bool MarkedFromShape(const QString& sql, const detail::Shape& shape, Engine target, const QString& database,
                     QString& marked, std::vector<MarkedLiteral>& literals, Catalog* catalog) {
  if (shape.literals.empty() || shape.questionMark) return false;
  const SharedTemplate t = FindTemplate(target, database, shape.key, catalog);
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
    MarkedLiteral& m = literals.emplace_back();
    m.text = l.text;
    // A content of its own is shared with the shape's, which the view sees: its characters stay
    // where they are when the literal is moved or copied, and after the shape is gone.
    m.held = l.unquoted;
    m.value = l.text ? l.content(sql) : l.written(sql);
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
