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
  bool column = false;    // a bare column reference
  SqlType st;             // SQL Server's type, when known
};

struct FunctionCall;  // one call to a function (Functions.cpp)

class Translator {
 public:
  Translator(Engine engine, QString database, Catalog* catalog = nullptr);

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
  // Paging.cpp: the page window of a paged grid (TOP n … WHERE key NOT IN (SELECT TOP s key …))
  // written as LIMIT n OFFSET s where the key is one of the table's; whether an ORDER BY item
  // [begin, end) of the query `seq` is a column that can hold no NULL.
  void PageWindow(Seq& seq);
  // Paging.cpp: a query over a page read whole (SELECT … FROM (SELECT * FROM t …) [AS] alias …)
  // has the page read only the columns of t the query names (once the page is translated).
  void PageColumns(Seq& seq);
  bool KnownNotNull(const Seq& seq, size_t begin, size_t end) const;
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
  Expr PgText(Expr e) const;
  Expr Arith(Expr a, Expr b, const Node& op);
  // The engine text that gives SQL Server's exact value of a decimal or money result.
  Expr Exact(Expr e, SqlType t);
  // A text operand converted to the number type it meets.
  Expr ToNumber(Expr e, SqlType t);
  // The literal marked as a date (other is a date) or as a text (other is a text).
  static void ByContext(Expr& literal, const Expr& other);
  SqlType TypeOfColumn(const Seq& chain) const;
  void PushScope(const Seq& in);
  void Assignments(Seq& seq);
  QString TypeMark() const;

  // Function calls (Functions.cpp): nullopt when the function passes unchanged.
  std::optional<Expr> Function(const QString& upperName, const std::vector<Seq>& raw, std::vector<Expr>& args);
  // Its families, one a kind of function (each nullopt for a name not its own).
  std::optional<Expr> NullFunction(FunctionCall& c);
  std::optional<Expr> NumberFunction(FunctionCall& c);
  std::optional<Expr> TextFunction(FunctionCall& c);
  std::optional<Expr> DateFunction(FunctionCall& c);
  std::optional<Expr> ConversionFunction(FunctionCall& c);
  std::optional<Expr> ServerFunction(FunctionCall& c);
  std::optional<Expr> Convert(const Seq& typeSeq, Expr value, std::optional<int> style,
                              const Seq& rawValue);
  Expr ConvertToText(const QString& upperType, int length, const Expr& value, const Seq& v, std::optional<int> style);
  Expr ConvertToDate(const QString& upperType, const Expr& value, const Seq& v, std::optional<int> style,
                     const Seq& rawValue);
  Expr ConvertToValue(const QString& upperType, std::optional<int> precision, std::optional<int> scale, const Seq& v);
  Expr DatePart(const QString& part, const Expr& d);
  Expr DateAdd(const QString& part, const Expr& n, const Expr& d);
  Expr DateDiff(const QString& part, const Expr& a, const Expr& b);

  struct ScopeTable {
    QString alias;  // upper case: the alias, or the table's name
    QString table;  // upper case
    const std::vector<CatalogColumn>* columns = nullptr;
  };

  Engine eng_;
  Catalog* catalog_ = nullptr;
  std::vector<std::vector<ScopeTable>> scopes_;
  int depth_ = 0;                 // nesting of Clauses
  bool markTypes_ = false;        // the statement's first select list is being read
  std::vector<SqlType> results_;  // its items' types
  std::vector<size_t> starAt_;    // its items that are "*" or "t.*"
  std::vector<SqlType> firstItems_;  // the item types of the last query read (its first list)
  QString db_;
  QString dbFile_;  // the database's file name without folder and extension (SQLite)
};

// Helpers shared by the translation files.
bool IsStopWord(const Node& n);
// A name or a [quoted name].
bool IsNameLike(const Node& n);
// The end of a name chain (a.b.c, t.*) that starts at i (i itself when none starts there).
size_t ChainEnd(const Seq& seq, size_t i);
// A FROM-list item: the table's name chain and its alias.
struct FromItem {
  size_t begin = 0, end = 0;  // the item's nodes in the sequence
  Seq table;
  QString alias;              // upper case; empty when none
  QString aliasText;          // as written
  QString tableName;          // last part of the chain, upper case
};
// Reads the table reference at i (chain [AS] alias); nullopt when i holds no name.
std::optional<FromItem> ReadFromItem(const Seq& seq, size_t i);
// Whether the expression names a column somewhere (not only literals and functions of them).
bool HasColumn(const Seq& seq);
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
// An expression of the SQL Server type (its coarse type follows).
Expr Typed(Seq s, SqlType t);
Type CoarseType(SqlType t);
// The text of a datepart argument (DAY, dd, "month"...) normalised: year, quarter, month,
// dayofyear, day, week, weekday, hour, minute, second, millisecond; empty when unknown.
QString DatePartName(const Seq& raw);

}  // namespace ado::dialect::detail
