#pragma once
// SQL Server's typing rules, as the translation applies them to expressions.
#include <cstring>

#include "platform/ado/dialect/Dialect.h"

namespace ado::dialect::typing {

// Data-type precedence: the operand of lower precedence converts to the other's type.
int Precedence(SqlType::Kind k);
// The type of CASE, COALESCE and comparisons of the two: the one of higher precedence.
SqlType Higher(SqlType a, SqlType b);
// A whole number or money as the decimal it converts to beside a decimal.
SqlType AsDecimal(SqlType t);
// The result of a op b ('+', '-', '*', '/', '%') over numbers (texts convert to the number's
// type); Unknown when an operand is not a number.
SqlType Arithmetic(char op, SqlType a, SqlType b);
// SUM and AVG of a column of the type.
SqlType Sum(SqlType t);
SqlType Avg(SqlType t);
// A number written in the statement: int, decimal(p,s) with its digits, float with an exponent.
SqlType OfNumberLiteral(const QString& text);

}  // namespace ado::dialect::typing
