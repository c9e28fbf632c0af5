#pragma once
// Statements of the same form that differ only by their literals (the save script's line
// INSERTs, lookups by code) share one translation: the statement's shape is its text with each
// plain literal taken out, and the translation of a shape is kept as a template into which the
// literals are written back. Literals whose value can change what the translation writes (dates
// written as text, LIKE patterns with classes or escapes, arguments of functions, TOP counts,
// aliases) stay part of the shape.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/dialect/Lexer.h"

namespace ado::dialect::detail {

struct ShapeLiteral {
  bool text = false;     // 'text' or N'text'; otherwise a number
  bool unicode = false;  // N'…'
  bool decimal = false;  // a number with a decimal point
  qsizetype begin = 0;   // the literal as written in the statement
  qsizetype end = 0;
  QString unquoted;      // a text with its quote doubled inside: the content with '' undone

  // The literal as the statement writes it (a number's digits).
  QStringView written(const QString& sql) const { return QStringView(sql).mid(begin, end - begin); }
  // A text's content with '' undone: a view of the statement's text, or of `unquoted`.
  QStringView content(const QString& sql) const {
    if (!unquoted.isNull()) return unquoted;
    const qsizetype from = begin + (unicode ? 2 : 1);
    return QStringView(sql).mid(from, end - 1 - from);
  }
};

struct Shape {
  QString key;  // the text with a mark where each literal stood
  std::vector<ShapeLiteral> literals;
  bool questionMark = false;  // a "?" parameter marker outside quotes
};

// Reads the shape of one statement; false when the text cannot be read (an unclosed quote or
// comment: the full translation reports it).
bool ReadShape(const QString& sql, Shape& out);
// The same, from the tokens of the statement that stands in src between begin and end (a
// script's statement as the splitter read it): one reading of each character. The key is shared
// with that of `previous` (the statement read before) when the two are equal.
bool ReadShape(const QString& src, const ScriptToken* tokens, size_t count, qsizetype begin, qsizetype end,
               Shape& out, const Shape* previous = nullptr);

// The translation of a shape: the engine text between the literals and, for each gap, which
// literal goes there.
struct ShapeTemplate {
  bool usable = false;
  std::vector<QString> segments;  // one more than places
  std::vector<int> places;         // literal index per gap
  QString marked;                  // the segments with a "?" in each gap (usable templates)
};

// Builds the template of the statement's shape from its translations; `translated` is the full
// translation of `sql` itself, which the template must give back.
ShapeTemplate BuildTemplate(const QString& sql, const Shape& shape, const QString& translated, Engine engine,
                            const QString& database, Catalog* catalog = nullptr);

// The engine text of the statement sql, of that shape, with its own literals.
QString FillTemplate(const ShapeTemplate& t, const Shape& shape, const QString& sql);

// An INSERT of several rows written as one VALUES list (the save script joins its line
// insertions so): the text up to the first row's parenthesis, and each row's parenthesised
// values, in the statement's text. False for any other statement, or one row.
struct ValuesRows {
  qsizetype headEnd = 0;
  std::vector<std::pair<qsizetype, qsizetype>> rows;  // [begin, end) of each "( … )"
};
bool ReadValuesRows(const QString& sql, ValuesRows& out);

// The template of an insertion of several rows made of the templates of each row inserted alone
// (the head followed by that row): the head as the first row's template translates it, then each
// row's translation, apart as the statement writes them. `rowTemplate(i, single)` gives the
// template of row i alone (`single`, of shape `singleShape`), nullptr when there is none. An
// unusable template when the rows' templates do not share the head or do not end with their row,
// or when the rows alone do not take the literals the statement takes.
ShapeTemplate RowsTemplate(
    const QString& sql, const Shape& shape, const ValuesRows& rows,
    const std::function<const ShapeTemplate*(size_t i, const QString& single, const Shape& singleShape)>& rowTemplate);

}  // namespace ado::dialect::detail
