#pragma once
// An INSERT of many rows of literal values, as a statement the connection prepares once and
// executes with the values as arguments.
//
// The server plans "INSERT INTO t (…) VALUES (…), (…)" anew each time it comes, and planning
// evaluates, row by row, the conversion of each value to its column's type and length (a
// NUMERIC(18,4), a TIMESTAMP(3)): for a hundred rows that is most of the statement's time. The
// same INSERT prepared with its values as parameters ("PREPARE p AS INSERT … VALUES ($1, $2), …")
// keeps one generic plan, in which those conversions run as the rows are stored, and
// "EXECUTE p('FC', 2.5, NULL, …)" gives the values as they were written. Each argument reaches
// its parameter (of the column's type) by the same assignment conversion the INSERT applies, and
// the column's length then as in the INSERT: the rows stored are the same. A whole number written
// in its plain form (0, 17, -3) goes as a quoted text, which its parameter reads by its type's
// own input (the same value, and nothing left to evaluate before the rows are stored).
#include <QString>
#include <optional>

namespace ado::postgres::prepared {

struct Insert {
  // "INSERT INTO t (a, b) VALUES ($1, $2), ($3, $4)": the statement as written, each value a
  // parameter in its order.
  QString text;
  // The values in the same order, as the arguments of EXECUTE: "('FC', 2.5, NULL, …)".
  QString arguments;
  int parameters = 0;
  int rows = 0;
};

// `sql` read as one INSERT whose rows hold only literals (quoted texts, numbers, NULL), of at
// least `minRows` rows; nothing when it is anything else (a query, an expression among the values,
// DEFAULT, a comment, a second statement).
std::optional<Insert> Parameterise(const QString& sql, int minRows);

}  // namespace ado::postgres::prepared
