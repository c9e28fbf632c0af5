#pragma once
// The translation of one SQL Server statement for SQLite or PostgreSQL, over the statement tree.
//
// Two passes: the statement pass reshapes what SQL Server writes differently (TOP, table hints,
// owner prefixes, DELETE/UPDATE forms, collations, data definition); the expression pass reads
// every expression with SQL Server's operator precedence, so that "+", LIKE and the functions can
// be rewritten with their exact operands.
#include <optional>

#include "platform/ado/dialect/Tree.h"

namespace ado::dialect::detail {

// What the translation knows of an expression's type.
enum class Type { Unknown, Numeric, Text, Date, Null };

struct Expr {
  Seq seq;
  Type type = Type::Unknown;
  bool literal = false;   // one string literal
  bool primary = true;    // no operator at its top
};

class Translator {
 public:
  Translator(Engine engine, QString database);

  // The whole statement, printed for the engine.
  QString Statement(const QString& sql);

  // Passes, public for the data-definition part.
  void Reshape(Seq& seq, bool statementLevel);
  Seq Clauses(const Seq& in);
  Expr ParseExpr(const Seq& in, size_t& i);
  Engine engine() const { return eng_; }
  bool pg() const { return eng_ == Engine::PostgreSQL; }

  // Data definition (CREATE TABLE, CREATE INDEX, ALTER TABLE, DROP INDEX); nullopt when the
  // statement is not one of them.
  std::optional<Seq> DataDefinition(const Seq& seq);

  // The engine's current date and time (GETDATE()).
  QString Now() const;

 private:
  // Statement pass.
  void QualifiedNames(Seq& seq);
  void TableHints(Seq& seq);
  void Top(Seq& seq);
  void OrderNulls(Seq& seq);
  void Collations(Seq& seq);
  void StringAliases(Seq& seq);
  void DeleteForms(Seq& seq);
  void UpdateForms(Seq& seq);
  void UpdateFrom(Seq& seq, size_t targetEnd, size_t from, size_t where);
  void InsertForms(Seq& seq);

  // Expression pass.
  Expr ParseOr(const Seq& in, size_t& i);
  Expr ParseAnd(const Seq& in, size_t& i);
  Expr ParseNot(const Seq& in, size_t& i);
  Expr ParsePredicate(const Seq& in, size_t& i);
  Expr ParseAdditive(const Seq& in, size_t& i);
  Expr ParseMultiplicative(const Seq& in, size_t& i);
  Expr ParseUnary(const Seq& in, size_t& i);
  Expr ParsePrimary(const Seq& in, size_t& i, bool tableContext);
  Expr ParseCase(const Seq& in, size_t& i);
  Expr Plus(Expr a, Expr b, const QString& opLead);
  Expr Minus(Expr a, Expr b, const Node& op);
  Expr Like(Expr a, Expr pattern, std::optional<Expr> escape, bool negated, const QString& lead);
  Expr TextComparand(Expr e) const;

  // Function calls (Functions.cpp): nullopt when the function passes unchanged.
  std::optional<Expr> Function(const QString& upperName, const std::vector<Seq>& raw, std::vector<Expr>& args);
  std::optional<Expr> Convert(const Seq& typeSeq, Expr value, std::optional<int> style,
                              const Seq& rawValue);
  Expr DatePart(const QString& part, const Expr& d);
  Expr DateAdd(const QString& part, const Expr& n, const Expr& d);
  Expr DateDiff(const QString& part, const Expr& a, const Expr& b);

  Engine eng_;
  QString db_;
  QString dbFile_;  // the database's file name without folder and extension (SQLite)
};

// Helpers shared by the translation files.
bool IsStopWord(const Node& n);
// The parts one behind the other (moved when given as temporaries).
inline void AppendPart(Seq& out, const Seq& part) { out.insert(out.end(), part.begin(), part.end()); }
inline void AppendPart(Seq& out, Seq&& part) {
  out.insert(out.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
}
template <typename... Parts>
Seq Cat(Parts&&... parts) {
  Seq out;
  (AppendPart(out, std::forward<Parts>(parts)), ...);
  return out;
}
// A group node with the same parentheses and other contents.
Node WithKids(const Node& group, Seq kids);
Seq T(const QString& text);  // one Text node without space before it
Seq Bare(Seq s);             // s without the space before it
Expr Wrap(Seq s, Type type);
// The text of a datepart argument (DAY, dd, "month"...) normalised: year, quarter, month,
// dayofyear, day, week, weekday, hour, minute, second, millisecond; empty when unknown.
QString DatePartName(const Seq& raw);

}  // namespace ado::dialect::detail
