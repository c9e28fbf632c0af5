#pragma once
// Column types and values of the SQLite engine as the data-access objects see them: a declared
// column type (the suite's SQL Server type names) gives the ADO type, size, precision and scale;
// stored values are read back as the Variant of that type; Variants are bound as parameters in
// the storage forms below.
//
// Storage forms: dates as 'yyyy-mm-dd hh:mm:ss' text (with '.fff' when there are milliseconds),
// which sorts and compares as dates; money as REAL (INTEGER when whole); BIT as 0/1; texts as
// TEXT; binaries as BLOB.
#include <QString>
#include <QVarLengthArray>
#include <optional>

#include "platform/ado/driver/Driver.h"
#include "platform/vb/Variant.h"

struct sqlite3_stmt;
struct sqlite3_value;

namespace ado::sqlite {

// The ADO view of a declared type ("varchar(30)", "NUMERIC(19,4)", "datetime", "IMAGE"...).
// An empty or unknown declaration gives adVariant (typed by its values).
driver::ColumnInfo ColumnFromDeclaredType(const QString& declared);

// The length limit the engine must enforce for the declared type (varchar(20): 20); 0 for none.
int DeclaredLengthLimit(const QString& declared);

// A stored value as the Variant of the column's ADO type.
vb::Variant ReadValue(sqlite3_value* value, const driver::ColumnInfo& column);
// A stored value by its storage class alone (integers, reals, texts, blobs, Null).
vb::Variant ReadRaw(sqlite3_value* value);

// Binds a parameter (1-based index), converting the Variant to its storage form. A text bound
// for a date parameter is read as a date first. Returns the SQLite result code.
int BindValue(sqlite3_stmt* stmt, int index, const vb::Variant& value, int adoType);
// Binds a text as it is (the storage of an adVarWChar value).
int BindText(sqlite3_stmt* stmt, int index, QStringView text);

// The literals of a statement run with its literals bound, each bound as BindValue binds the
// parameter that stands for it. The texts are written once in UTF-8, each with its terminator,
// and the engine reads them where they are (SQLITE_STATIC): the statement must be run, and its
// bindings cleared, while this lives.
class BoundLiterals {
 public:
  explicit BoundLiterals(const std::vector<driver::BoundLiteral>& literals);
  int bind(sqlite3_stmt* stmt, int index, size_t literal) const;

 private:
  const std::vector<driver::BoundLiteral>& literals_;
  QVarLengthArray<char, 1024> utf8_;
  // Per literal: where its text begins in utf8_ and its length; -1 for a text without NUL
  // characters, which goes with its terminator instead.
  struct Text {
    qsizetype at = 0;
    int size = -1;
  };
  QVarLengthArray<Text, 16> texts_;
};

// The storage text of a date value.
QString DateStorageText(vb::DateValue d);
// A stored date text ('yyyy-mm-dd[ hh:mm[:ss[.fff]]]', also with 'T'); nullopt when the text is
// not one.
std::optional<vb::DateValue> ParseStoredDate(const QString& text);

}  // namespace ado::sqlite
