#pragma once
// The reader of the insert statements of a sentence: every "INSERT INTO <table> (<columns>)
// VALUES (<values>)" whose table name begins with a given name, with its column list and its
// value list each ended at its own closing parenthesis. Apostrophes are respected everywhere: a
// comma, a parenthesis or a keyword inside a quoted text is part of the text, and a doubled
// apostrophe stands for one. Column names are compared trimmed and without regard to case
// (brackets are part of a name, as "[NUMERO ASIENTO]"); a column standing last is found like
// any other.
#include <QString>
#include <QStringList>
#include <vector>

namespace accounting {

struct InsertLeido {
  QString tabla;         // as written after INSERT INTO
  QStringList columnas;  // trimmed
  QStringList valores;   // the literals as written, trimmed

  // 1-based position of the column; 0 when the list does not hold it.
  int Posicion(const QString& columna) const;
  // The literal of the column as written ("'01/06/2026'", "12.5", "NULL"); "" when missing.
  QString Literal(const QString& columna) const;
  // The value of the column: a quoted text without its apostrophes (a doubled one gives one),
  // other literals trimmed as they stand, NULL and a missing column the empty text.
  QString Valor(const QString& columna) const;
  // Whether the value list opens with a quoted text.
  bool PrimerValorTexto() const;
};

// The inserts of `sentencia` into a table whose name begins with `tabla` (without regard to case),
// in the order they stand. An insert without its two lists, or whose lists do not close, is left
// out.
std::vector<InsertLeido> LeeInserts(const QString& sentencia, const QString& tabla);

// The value a literal stands for (see InsertLeido::Valor).
QString ValorDeLiteral(const QString& literal);

}  // namespace accounting
