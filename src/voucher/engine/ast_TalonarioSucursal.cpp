// The book of a point of sale in either books table.
#include <algorithm>

#include "platform/util/Valores.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/ast_Interno.h"
#include "voucher/engine/ast_Libros.h"

namespace ast {

// The result has two meanings, told apart by existe: the book that serves the point of sale, or
// the next free book number when none does. Books 1, 2 and 4 without a match give 5.
int TalonarioDeSucursal(const QString& tabla, const QString& codigo, const QString& sucursal, bool& existe) {
  const QList<interno::Libro> libros =
      interno::LeeLibros(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE [CODIGO] = ") + interno::Lit(codigo));
  existe = false;
  // Starting at -1 makes the first book of a code without rows number 0.
  int mayor = -1;
  for (const interno::Libro& l : libros) {
    const int talonario = static_cast<int>(util::TextoANumero(l[QStringLiteral("TALONARIO")]));
    if (interno::MismaSucursal(l, QStringLiteral("A"), sucursal)) {
      existe = true;
      return talonario;
    }
    mayor = std::max(mayor, talonario);
  }
  return mayor + 1;
}

}  // namespace ast
