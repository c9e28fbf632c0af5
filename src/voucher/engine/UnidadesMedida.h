#pragma once
// The unit rules of an article row without a window: amounts re-expressed by a unit coefficient,
// the row's quantity in its price unit and the price by measures of the lumber-yard mode, the
// unit-equivalence coefficient of S_TA_EQUIV, the row's quantities in the configured bundle,
// cubic-metre and kilogram units, and the whole number of packages a quantity makes. Each works
// on the current row of the article grid; the equivalence reads of the row rule can be read
// ahead for many rows at once.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Currency.h"
#include "voucher/engine/Stock.h"

namespace data {
class DB_Dll;
}

namespace voucher::unidades {

// The Stock module's routines by their names in this namespace (Stock.h).
using Stock::AplicaCoeficiente;
using Stock::CoeficienteEquivalencia;
using Stock::ValidaUnidadesFila;

// The lumber-yard units and factors (configuration "MADERERA", "MAD_*").
struct Madera {
  bool activa = false;
  QString tiras, hojas, ml, m2, p2;
  vb::Currency mlP2, m2P2, mlM2;
  // The session's configuration.
  static Madera DeLaConfiguracion();
  bool EsPieza(const QString& u) const;   // strips or sheets, the text as it stands
  bool EsUnidad(const QString& u) const;  // one of the five timber units
  QString Mapeada(const QString& u) const;  // trimmed; strips and sheets become linear metres
};

// The quantity of the row (column 8) in its price unit, into column 12; nothing outside the
// lumber-yard mode or when a unit is not a timber unit. `largoCambiado`: the length cell has
// just changed the length and column 87 holds the former one. A zero divisor raises error 11.
void CantidadEnUnidadPrecio(ui::FlexGrid& g, bool largoCambiado, const Madera& m);

// The unit price of the row (column 17) from its amount per price unit (column 16) and its
// measures. `flag`: called after the length cell was accepted. A zero divisor raises error 11.
void PrecioPorMedidas(ui::FlexGrid& g, bool flag, const Madera& m);

// The reads of the articles' units (Stock::ConsultaUnidadesArticulo) that ValidaUnidadesFila makes
// on rows `filas` of the grid as they stand, one per article: for reading them all ahead
// (DB_Dll::LeeAdelantado) before a walk that runs it on every row.
QStringList LecturasUnidadesFilas(data::DB_Dll& db, const ui::FlexGrid& g, const std::vector<int>& filas);

// The smallest whole number not below the value, as a 16-bit integer (error 6 past its range).
std::int16_t RedondearEntero(double valor);

}  // namespace voucher::unidades
