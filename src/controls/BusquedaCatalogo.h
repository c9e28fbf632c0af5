#pragma once
// The catalogue of the tables the code-search field can search: for a table name as a host
// field's tag gives it, what the search reads (the table, or a derived table), its code and
// description columns and the condition every search adds; and the catalogues where a new code
// may be added in place, with the right the user needs and the width of the new code.
//
// Table names compare without regard to letter case, exactly as given (a leading blank makes a
// name no entry knows).
#include <QString>
#include <optional>
#include <vector>

#include "platform/vb/Variant.h"

namespace controls {

// What one search of the field reads. `parametrosTabla` are the values of the "?" markers of
// `Tabla` (the telephone derived table holds one: the account); `parametrosFiltro` those of
// `FiltroBusqueda` (the seller restriction holds one).
struct EstadoCatalogo {
  QString Tabla;
  QString CampoCodigo;
  QString CampoDescripcion;
  QString FiltroBusqueda;
  std::vector<vb::Variant> parametrosTabla;
  std::vector<vb::Variant> parametrosFiltro;
};

enum class EntradaCatalogo {
  Aceptada,          // an entry knew the name
  Fecha,             // "FECHA": the calendar
  Desconocida,       // no entry: refused unless the final step accepts it
  ArticulosApagados  // V_MA_ARTICULOS with its search switched off: refused at once
};

// Walks the entries in order and applies the first that matches `nombre`: `Tabla` becomes the
// trimmed name (or what the entry makes of it); the columns are set when the entry gives them
// and left as they were otherwise. `cuenta` is the account of the telephone search.
EntradaCatalogo AplicaEntrada(const QString& nombre, bool deshabilitarArticulos, const QString& cuenta,
                              EstadoCatalogo& estado);

// The final step on `Tabla` as the entries left it: `FiltroBusqueda` emptied, then set (and the
// table renamed) for the accounts, customers, suppliers and articles. Returns true when it
// accepts the table whatever the entries said; `restriccionVendedor` tells that the seller
// restriction of customers and suppliers follows.
bool AplicaPasoFinal(EstadoCatalogo& estado, bool& restriccionVendedor);

// The condition the seller restriction appends (its value is the one parameter it adds).
inline const QString kFiltroVendedor = QStringLiteral(" and IDVENDEDOR = ?");

// The derived table of the telephone search, aliased X: the customers' telephones and those of
// the vouchers of one account (its one "?" marker).
QString TablaTelefonos();

// Quick-add of a catalogue: the right (task code) the user needs and the width of a new code.
struct AltaCatalogo {
  QString tarea;
  int largoCodigo = 4;
};
// nullopt: adding is not offered for the table.
std::optional<AltaCatalogo> AltaDeTabla(const QString& tabla);

// The table's short name for the operator: "v_ta_", "v_ma_", "ta_" and "ma_" removed.
QString NombreCortoTabla(const QString& tabla);

}  // namespace controls
