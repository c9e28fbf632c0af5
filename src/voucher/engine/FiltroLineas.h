#pragma once
// An extra condition on the lines a stored-voucher load reads (the loader's WhrTareas and
// WhrInsumos): a list of comparisons of a column with a value, joined by AND. The column must be
// a plain column name and the operator one of = <> < > <= >=; the value goes into SQL through the
// literal builder (DB_Dll::SQLValue), so no value can change the statement. An empty filter adds
// nothing.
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
};

class FiltroLineas {
 public:
  FiltroLineas() = default;
  FiltroLineas& Y(const QString& columna, const QString& operador, const vb::Variant& valor);
  bool Vacio() const { return condiciones_.empty(); }
  // " AND col op literal" for each condition, in order; "" when empty. A column that is not a
  // plain name, or an unknown operator, raises vb::VbError 5.
  QString Texto(const data::DB_Dll& db) const;

 private:
  std::vector<CondicionLinea> condiciones_;
};

}  // namespace voucher
