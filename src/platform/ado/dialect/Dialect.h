#pragma once
// The program writes all its SQL as SQL Server text. This module translates that text, on
// tokens (quotes, [brackets] and comments respected), for the engine behind a connection, splits
// scripts into statements and recognises the statements the ADO layer carries out itself
// (transaction control, @@TRANCOUNT, @@IDENTITY, IF EXISTS … ELSE, EXEC of a procedure).
#include <memory>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <vector>

// What the translations rely on in the engines (the drivers and schema/engine install them):
//  SQLite:     collation QXTEXT on text columns; like() with SQL Server's rules; qx_plus(a, b) for
//              "+" whose operands are not known numbers; qx_getdate() for GETDATE().
//  PostgreSQL: collation qx_ci on text columns and the predefined ICU collation "und-x-icu" for
//              LIKE, CHARINDEX and REPLACE (qx_ci refuses them); operator +(text, text);
//              timestamp + / - number of days; qx_lastval() for @@IDENTITY inside statements.
namespace ado::dialect {

enum class Engine { SqlServer, SQLite, PostgreSQL };

// The SQL text could not be translated (unbalanced quotes or parentheses, a construct the
// engine cannot express). Reported by the ADO layer as a syntax error (native 102).
struct TranslationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A SQL Server data type as the translation reasons about it: the kind, and the precision and
// scale of decimals (money is decimal(19,4), smallmoney decimal(10,4) in arithmetic with them).
struct SqlType {
  enum Kind : unsigned char {
    Unknown,   // not known (a variable, a column of a table the catalogue does not know)
    Null,      // the NULL literal
    Bit,
    TinyInt,
    SmallInt,
    Int,
    BigInt,
    Decimal,   // decimal(p,s) / numeric(p,s)
    SmallMoney,
    Money,
    Real,
    Float,
    DateTime,  // datetime, smalldatetime, date, time
    Text,      // char, varchar, nchar, nvarchar, text, ntext
    Number,    // some number of unknown kind
    Other,     // binaries, uniqueidentifier
  };
  Kind kind = Unknown;
  int precision = 0;
  int scale = 0;

  bool isInteger() const { return kind >= Bit && kind <= BigInt; }
  bool isExact() const { return kind == Decimal || kind == Money || kind == SmallMoney; }
  bool isNumber() const { return (kind >= Bit && kind <= Float) || kind == Number; }
  // The type read from a declared name ("money", "decimal(18,4)", "varchar(20)", "datetime").
  static SqlType FromDeclared(const QString& declared);
  // The declared name the SQLite driver types a result column by ("MONEY", "NUMERIC(38,4)",
  // "INT", "VARCHAR", "DATETIME", "FLOAT", "BIT"); empty when the type is not known.
  QString Declared() const;
};

// What the translation knows of the connected database: the columns of its tables, learned by
// the connection when a statement first names a table.
struct CatalogColumn {
  QString name;  // upper case
  SqlType type;
  bool nullable = true;  // false: the column is declared NOT NULL
};
class Catalog {
 public:
  virtual ~Catalog() = default;
  // The columns of the table or view (name in any case, without owner); nullptr when unknown.
  virtual const std::vector<CatalogColumn>* Columns(const QString& table) = 0;
  // The columns each of which alone is a key of the table: its primary key of one column, or a
  // unique constraint or index of one column over all its rows (names in any case); empty when
  // it has none or it is not known.
  virtual QStringList UniqueColumns(const QString& table) {
    (void)table;
    return {};
  }
  // Changes whenever the answers of Columns may change (a new opening, data definition): the
  // translations made with the catalogue are kept under it.
  virtual QString Stamp() const = 0;
};

// One statement of SQL Server text translated for the engine; SqlServer returns it unchanged.
// Translations are cached by text.
QString Translate(const QString& sql, Engine target);
// The same for a connection whose current database is `database` (for SQLite, its file): a
// three-part name that names it ("[base].dbo.tabla", "base..tabla") loses the database part;
// one that names another database is left for the engine, which refuses it.
QString Translate(const QString& sql, Engine target, const QString& database);
// The same with the connection's catalogue: expressions take SQL Server's types (exact money
// and decimals, dates where a date is compared or stored, texts where a text is), and a SELECT
// for SQLite starts with the mark of its result columns' types (see ResultTypes).
QString Translate(const QString& sql, Engine target, const QString& database, Catalog* catalog);

// The SQL Server types of the result columns that a translation for SQLite marked at the start
// of its text ("/*qxt MONEY;INT;;VARCHAR*/"), one declared name per column (empty: not known),
// for a statement of `columns` result columns: a "*" of the mark stands for the columns it
// brings (not known here). Empty when the text has no mark or it does not fit the columns.
std::vector<QString> ResultTypes(const char* utf8, qsizetype size);
std::vector<QString> ResultTypesOfColumns(const std::vector<QString>& mark, size_t columns);

// A literal taken out of a statement by TranslateMarked: a text (its content, '' undone) or a
// number (as written). The value views the statement's text, valid while that text is, or, for a
// text with its quote doubled inside, the content held here.
struct MarkedLiteral {
  bool text = false;
  QStringView value;
  QString held;
};

// The translation of a statement whose literals the engine receives as bound parameters: the
// engine text with a "?" where each literal goes and the literals in that order. False when the
// statement is not known to take that form (it is then translated as usual, so that the next
// statement of the same form can); the caller then uses Translate.
bool TranslateMarked(const QString& sql, Engine target, const QString& database, QString& marked,
                     std::vector<MarkedLiteral>& literals, Catalog* catalog = nullptr);

// The names SQL Server gives the result columns of a SELECT, as the statement writes them: per
// item of the first select list its alias or, for a column, the column's name as written; "*"
// for a star and "" where SQL Server's name is not written in the text (an expression without
// alias). Empty when the statement is not a SELECT. Kept by text.
QStringList WrittenResultNames(const QString& sql);

// Splits a script into its statements: at ";" and, where statements are only separated by line
// breaks, at statement keywords (INSERT, UPDATE, DELETE, SELECT, IF, EXEC, BEGIN/COMMIT/ROLLBACK
// TRANSACTION, DECLARE, SET...) that start a new statement outside quotes and parentheses.
// Empty statements are dropped; each statement is returned trimmed.
QStringList SplitBatch(const QString& script);

namespace detail {
struct Shape;
}

// A statement of a script as SplitScript read it: its text (as SplitBatch gives it) and its shape,
// read from the same tokens when readShapes (null when not asked for or not readable there).
struct ScriptStatement {
  QString text;
  std::shared_ptr<const detail::Shape> shape;
};
std::vector<ScriptStatement> SplitScript(const QString& script, bool readShapes = true);

// Translate for a statement of a script, whose shape the splitter may have read.
QString Translate(const ScriptStatement& statement, Engine target, const QString& database,
                  Catalog* catalog = nullptr);

// TranslateMarked for a statement of a script, whose shape is already read.
bool TranslateMarked(const ScriptStatement& statement, Engine target, const QString& database, QString& marked,
                     std::vector<MarkedLiteral>& literals, Catalog* catalog = nullptr);

// What kind of statement the ADO layer has in hand.
enum class Kind {
  Other,                // translate and send to the engine
  BeginTransaction,     // BEGIN TRAN / BEGIN TRANSACTION [name]
  CommitTransaction,    // COMMIT / COMMIT TRAN / COMMIT TRANSACTION / COMMIT WORK
  RollbackTransaction,  // ROLLBACK [TRAN|TRANSACTION|WORK]
  SelectTranCount,      // SELECT @@TRANCOUNT [AS alias]
  SelectIdentity,       // SELECT @@IDENTITY / SCOPE_IDENTITY() / IDENT_CURRENT('t') [AS alias]
  IfExists,             // IF [NOT] EXISTS (SELECT …) statement [ELSE statement]
  Exec,                 // EXEC / EXECUTE procedure args
  Ignorable,            // SET NOCOUNT ON, SET DATEFORMAT dmy… (no effect on these engines)
};

struct Classified {
  Kind kind = Kind::Other;
  QString alias;  // column name for SelectTranCount / SelectIdentity ("" when none)
  // IfExists: the SELECT inside EXISTS (…), whether NOT was written, and the two branches
  // (elseBranch empty when there is no ELSE). Branches may themselves be scripts.
  QString condition;
  bool negated = false;
  QString thenBranch;
  QString elseBranch;
  // Exec: procedure name (without dbo. prefix or brackets) and argument texts as written
  // (literals keep their quotes; "@Name = value" arguments keep their name in argNames).
  QString procedure;
  QStringList args;
  QStringList argNames;
  // SelectIdentity: the table named by IDENT_CURRENT('t') or by "SELECT @@IDENTITY … FROM t"
  // ("" when none).
  QString table;
};

Classified Classify(const QString& statement);

}  // namespace ado::dialect
