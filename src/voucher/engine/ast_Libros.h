#pragma once
// The rows of the voucher books as the files of ast read them (not for its callers).
#include <QHash>
#include <QList>
#include <QString>

namespace ast::interno {

// One book (a row of V_TA_CPTE or TA_Comprobantes): its columns' texts by upper-case name.
struct Libro {
  QHash<QString, QString> columnas;
  // The column's text (Null: empty), untrimmed.
  QString operator[](const QString& columna) const { return columnas.value(columna.toUpper()); }
  bool Tiene(const QString& columna) const { return columnas.contains(columna.toUpper()); }
};

// Every row the statement returns, read forward-only on the main connection.
QList<Libro> LeeLibros(const QString& sql);

// The book's point of sale for the letter (its <L>_SUC_DEFAULT) equals the point of sale, both read
// as numbers.
bool MismaSucursal(const Libro& libro, const QString& letra, const QString& sucursal);

// Every book of the voucher type (V_TA_CPTE), lowest book first. Whoever reads a type's books
// reads them here, so that a save's read memo answers them again.
QList<Libro> LibrosOrdenados(const QString& tipo);

}  // namespace ast::interno
