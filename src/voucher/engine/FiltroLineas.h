#pragma once
// An extra condition on the lines a stored-voucher load reads (the loader's WhrTareas and
// WhrInsumos): a list of comparisons of a column with a value, joined by AND. The column must be
// a plain column name and the operator one of = <> < > <= >=; the value goes into SQL through the
// literal builder (DB_Dll::SQLValue), so no value can change the statement. An empty filter adds
// nothing. A condition may also take any of several values (one comparison per value, joined by
// OR inside parentheses).
#include <QString>
#include <vector>

#include "platform/vb/Variant.h"

namespace data {
class DB_Dll;
}

namespace voucher {

struct CondicionLinea {
  QString columna;
  QString operador = QStringLiteral("=");
  vb::Variant valor;
  // Any of `valores` (col = each value, joined by OR); no value at all matches no line.
  bool unoDe = false;
  std::vector<vb::Variant> valores;
};

class FiltroLineas {
 public:
  FiltroLineas() = default;
  FiltroLineas& Y(const QString& columna, const QString& operador, const vb::Variant& valor);
  // " AND (col = v1 OR col = v2 ...)"; with no value " AND 1 = 0".
  FiltroLineas& YUnoDe(const QString& columna, const std::vector<vb::Variant>& valores);
  // A condition on the lines' ids as a line picker writes it: " and ID = 0 ", or " and (" with
  // " id = " and a number for each line (" or " between them) and ") "; letters in any case,
  // blanks anywhere between the words. The same lines as YUnoDe("ID", the numbers). Any other
  // text raises vb::VbError 5: no text of it reaches the statement.
  static FiltroLineas DeCondicionIds(const QString& condicion);
  bool Vacio() const { return condiciones_.empty(); }
  // " AND col op literal" for each condition, in order; "" when empty. A column that is not a
  // plain name, or an unknown operator, raises vb::VbError 5.
  QString Texto(const data::DB_Dll& db) const;

 private:
  std::vector<CondicionLinea> condiciones_;
};

}  // namespace voucher
