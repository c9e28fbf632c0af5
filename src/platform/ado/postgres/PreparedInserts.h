#pragma once
// An INSERT of many rows of literal values, as a statement the connection prepares once and
// executes with the values as parameters.
//
// The server plans "INSERT INTO t (…) VALUES (…), (…)" anew each time it comes, and planning
// evaluates, row by row, the conversion of each value to its column's type and length (a
// NUMERIC(18,4), a TIMESTAMP(3)): for a hundred rows that is most of the statement's time. The
// same INSERT prepared with its values as parameters ("PREPARE p AS INSERT … VALUES ($1, $2), …")
// keeps one generic plan, in which those conversions run as the rows are stored, and its execution
// sends the values apart from the text, each as a parameter of the type its literal has in the
// INSERT (a quoted text or NULL: of the column's type; a whole number: integer; any other number:
// numeric), so that each reaches its column by the same conversion as in the INSERT: the rows
// stored are the same, and a value its column refuses fails the statement as it would. (Such a
// failure now comes as the rows are stored rather than while the statement is planned, so the
// rows before it may have drawn identity values, as any other failure among the rows does.)
#include <QString>
#include <optional>
#include <vector>

namespace ado::postgres::prepared {

// A value of the rows, as its literal reads.
struct Value {
  enum Kind { Text, Null, Integer, BigInteger, Number };
  Kind kind = Null;
  // The literal's text (of a quoted text, what is between the quotes, quotes still doubled),
  // within the statement's own text.
  QStringView text;
  bool doubledQuotes = false;
};

struct Insert {
  // "INSERT INTO t (a, b) VALUES ($1, $2), ($3, $4)": the statement as written, each value a
  // parameter in its order.
  QString text;
  // The values in the same order (viewing the text read).
  std::vector<Value> values;
  int rows = 0;
};

// `sql` read as one INSERT whose rows hold only literals (quoted texts, numbers, NULL), of at
// least `minRows` rows; nothing when it is anything else (a query, an expression among the values,
// DEFAULT, a comment, a second statement).
std::optional<Insert> Parameterise(const QString& sql, int minRows);

}  // namespace ado::postgres::prepared
