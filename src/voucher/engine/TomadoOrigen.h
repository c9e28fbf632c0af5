#pragma once
// What the standing vouchers made from a source (a delivery note, an order, a budget) took of each
// of its lines. The vouchers that took name the source, not its line, so what they took of an
// article is given out over the source's lines of the article in line order: first what was
// taken in a line's own unit, each line up to its quantity; then what is left of the article,
// whatever unit it was taken in, counted in the article's base unit (ten units of a bundle of ten
// are one bundle). What goes beyond the source's lines belongs to none.
#include <QList>
#include <QString>

namespace data {
class DB_Dll;
}

namespace voucher::tomado {

// What the standing vouchers took of an article of the source in one unit.
struct Tomado {
  QString articulo;  // trimmed code
  QString unidad;    // trimmed unit of the lines that took it
  double cantidad = 0;  // in that unit
  double base = 0;      // in the article's base unit
};

// One line of the source.
struct Linea {
  QString articulo;  // trimmed code
  QString unidad;    // trimmed unit
  double cantidad = 0;  // in its unit (a return's negative quantity owes nothing)
  QString unidadBase;   // the article's base unit the line stored
  double cantidadUD = 0;  // the coefficient of its unit the line stored (CANTIDADUD)
  QString operador;       // how the coefficient applies (Stock::OperadorLineaGuardada)
};

// The line of article `articulo` stored with `unidad`, `cantidad`, `unidadBase` and `cantidadUD`.
Linea LineaGuardada(const QString& articulo, const QString& unidad, double cantidad, const QString& unidadBase,
                    double cantidadUD);
// The coefficient of the stored line's unit as the grid carries it: the stored one, or 1 for a
// line in its base unit or without one.
double Coeficiente(const Linea& l);

// What the standing vouchers took of source `tc` `clave`, by article and unit
// (VT_V_MV_INSUMOS_APLICADOS).
QList<Tomado> Lee(data::DB_Dll& db, const QString& tc, const QString& clave);

// What each of `lineas` counts as taken, in its own unit, in their order.
QList<double> Reparte(const QList<Linea>& lineas, QList<Tomado> tomado);

}  // namespace voucher::tomado
