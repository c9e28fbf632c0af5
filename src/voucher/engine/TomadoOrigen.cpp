/*
 * Works out how much of each line of a source voucher has already been taken by the vouchers made
 * from it. Lee sums the takings by article and unit, LineaGuardada shapes the stored lines, and
 * Reparte deals those sums over the lines in two passes. The first pass lowers both the quantity
 * and the base units of a taking, so the second, which reads the base units alone, does not hand
 * out the same goods again.
 */
#include "voucher/engine/TomadoOrigen.h"

#include <algorithm>
#include <cmath>

#include "data/DB_Dll.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/Stock.h"

namespace voucher::tomado {

namespace {

// Below this a quantity is taken as nothing (the amounts carry four decimals).
constexpr double kNada = 1e-9;

}  // namespace

Linea LineaGuardada(const QString& articulo, const QString& unidad, double cantidad, const QString& unidadBase,
                    double cantidadUD) {
  return {vb::Trim(articulo), vb::Trim(unidad), cantidad, vb::Trim(unidadBase), cantidadUD,
          Stock::OperadorLineaGuardada(articulo, unidad, unidadBase)};
}

double Coeficiente(const Linea& l) {
  const QString base = vb::Trim(l.unidadBase);
  // A line in its base unit counts one to one whatever coefficient it stored. A bundle with 10
  // stored gives 10; with 0 stored it gives 1, so the conversions below get no zero or negative
  // factor.
  if (l.cantidadUD <= 0 || base.isEmpty() || vb::Igual(vb::Trim(l.unidad), base)) return 1;
  return l.cantidadUD;
}

QList<Tomado> Lee(data::DB_Dll& db, const QString& tc, const QString& clave) {
  QList<Tomado> tomado;
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT IDARTICULO, IDUNIDAD, SUM(CANTIDAD) AS Cantidad, SUM(CANTIDADBASE) AS Base "
                                   "FROM VT_V_MV_INSUMOS_APLICADOS WHERE IDCOMPROBANTEORIGEN = ") +
                        db.SQLValue(vb::Variant(vb::Trim(clave))) + QStringLiteral(" AND TCO_ORIGEN = ") +
                        db.SQLValue(vb::Variant(util::CodigoSQL(vb::Trim(tc), 4))) +
                        QStringLiteral(" GROUP BY IDARTICULO, IDUNIDAD"),
                    rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  // The state is tested before Eof, so a recordset left closed yields an empty list, as one
  // without rows does.
  while (rs.State() != ado::adStateClosed && !rs.Eof()) {
    tomado.append({vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("IDARTICULO")).Value())),
                   vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("IDUNIDAD")).Value())),
                   util::TextoAImporte(util::ValorCampo(rs.Fields(QStringLiteral("Cantidad")))).ToDouble(),
                   util::TextoAImporte(util::ValorCampo(rs.Fields(QStringLiteral("Base")))).ToDouble()});
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
  return tomado;
}

// The takings come by value because they are used up here; the caller's list keeps its sums.
QList<double> Reparte(const QList<Linea>& lineas, QList<Tomado> tomado) {
  QList<double> dado(lineas.size(), 0.0);
  // 1. What was taken in a line's own unit goes to the lines of that unit.
  for (int i = 0; i < lineas.size(); ++i) {
    const Linea& l = lineas.at(i);
    // Such a line keeps 0 here, and the second pass skips it too, since nothing is owed on it.
    if (l.cantidad <= 0) continue;
    for (Tomado& t : tomado) {
      if (t.cantidad <= kNada || !vb::Igual(t.articulo, l.articulo) || !vb::Igual(t.unidad, l.unidad)) continue;
      // Two lines of 3 and 4 boxes with 5 boxes taken get 3 and 2.
      const double toma = std::min(t.cantidad, l.cantidad - dado[i]);
      if (toma <= 0) continue;
      dado[i] += toma;
      // The base units it stood for, at the rate at which it was taken.
      t.base -= t.cantidad > 0 ? t.base * toma / t.cantidad : 0;
      // Lowered after the base units, because the rate above divides by the quantity still
      // present: taking 2 of 5 with base 50 leaves base 30, then quantity 3.
      t.cantidad -= toma;
    }
  }
  // 2. What is left of the article, in its base unit, goes to the lines still owed.
  for (int i = 0; i < lineas.size(); ++i) {
    const Linea& l = lineas.at(i);
    const double coeficiente = Coeficiente(l);
    if (l.cantidad - dado[i] <= kNada) continue;
    for (Tomado& t : tomado) {
      // The unit is not compared here, so an excess left by the first pass can also fill lines in
      // another unit.
      if (t.base <= kNada || !vb::Igual(t.articulo, l.articulo)) continue;
      const double toma =
          std::min(Stock::CantidadDesdeUnidadBase(t.base, l.unidad, l.unidadBase, coeficiente, l.operador), l.cantidad - dado[i]);
      if (toma <= 0) continue;
      dado[i] += toma;
      // What was given is turned back into base units, so the next line sees just the remainder.
      t.base -= Stock::EnUnidadBase(toma, l.unidad, l.unidadBase, coeficiente, l.operador);
      if (l.cantidad - dado[i] <= kNada) break;
    }
  }
  return dado;
}

}  // namespace voucher::tomado
