#include "voucher/engine/UnidadesMedida.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "data/DB_Dll.h"
#include "platform/util/Valores.h"
#include "platform/vb/Error.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/engine/TotalesComun.h"

namespace voucher::unidades {

namespace A = ColArticulos;
using Money = vb::Currency;

namespace {

QString Celda(const ui::FlexGrid& g, int col) { return g.TextMatrix(g.Row(), col); }
Money Importe(const ui::FlexGrid& g, int col) { return util::TextoAImporte(Celda(g, col)); }
double Numero(const ui::FlexGrid& g, int col) { return util::TextoANumero(Celda(g, col)); }
using vb::Igual;

// A quotient in double precision, as VB divides: a zero divisor raises error 11.
double Divide(double a, double b) {
  if (b == 0) vb::Raise(vb::ErrDivisionByZero);
  return a / b;
}

double LargoOUno(double l) { return l == 0 ? 1 : l; }

// The six measure conversions between the price unit `up` and the unit sold `u` (both mapped).
Money ConvierteMedidas(Money q, const QString& up, const QString& u, Money e, Money a, const Madera& m) {
  const auto es = [](const QString& x, const QString& y) { return !y.isEmpty() && Igual(x, y); };
  if (es(up, m.p2) && es(u, m.ml)) q = q * e * a * m.mlP2;
  if (es(up, m.p2) && es(u, m.m2)) q = q * e * m.m2P2;
  if (es(up, m.ml) && es(u, m.m2)) q = Money::FromDouble(Divide(Divide(q.ToDouble(), a.ToDouble()), m.mlM2.ToDouble()));
  if (es(up, m.ml) && es(u, m.p2))
    q = Money::FromDouble(Divide(Divide(Divide(q.ToDouble(), e.ToDouble()), a.ToDouble()), m.mlP2.ToDouble()));
  if (es(up, m.m2) && es(u, m.ml)) q = q * a * m.mlM2;
  if (es(up, m.m2) && es(u, m.p2)) q = Money::FromDouble(Divide(Divide(q.ToDouble(), e.ToDouble()), m.m2P2.ToDouble()));
  return q;
}

// A value per piece turned into a value per length: both units pieces divide by the length
// (the former one when it has just changed), a price unit in pieces by the length.
Money PorLargo(const ui::FlexGrid& g, Money q, bool largoAnterior, const Madera& m) {
  const bool piezaUD = m.EsPieza(Celda(g, A::UD));
  const bool piezaUDP = m.EsPieza(Celda(g, A::UDP));
  const double l = Numero(g, A::AuxCoeficiente);
  if (piezaUD && piezaUDP) return Money::FromDouble(q.ToDouble() / LargoOUno(largoAnterior ? Numero(g, A::LargoAnt) : l));
  if (piezaUDP) return Money::FromDouble(q.ToDouble() / LargoOUno(l));
  return q;
}

}  // namespace

Madera Madera::DeLaConfiguracion() {
  const auto& e = ModGlobal::Estado();
  Madera m;
  m.activa = e.Maderera;
  m.tiras = vb::Trim(e.MadTiras);
  m.hojas = vb::Trim(e.MadHojas);
  m.ml = vb::Trim(e.MadML);
  m.m2 = vb::Trim(e.MadM2);
  m.p2 = vb::Trim(e.MadP2);
  m.mlP2 = util::TextoAImporte(vb::Trim(e.MadMLP2));
  m.m2P2 = util::TextoAImporte(vb::Trim(e.MadM2P2));
  m.mlM2 = util::TextoAImporte(vb::Trim(e.MadMLM2));
  return m;
}

bool Madera::EsPieza(const QString& u) const {
  return (!tiras.isEmpty() && Igual(u, tiras)) || (!hojas.isEmpty() && Igual(u, hojas));
}

bool Madera::EsUnidad(const QString& u) const {
  for (const QString* x : {&p2, &ml, &m2, &tiras, &hojas})
    if (!x->isEmpty() && Igual(u, *x)) return true;
  return false;
}

QString Madera::Mapeada(const QString& u) const {
  const QString t = vb::Trim(u);
  return EsPieza(t) ? ml : t;
}

void CantidadEnUnidadPrecio(ui::FlexGrid& g, bool largoCambiado, const Madera& m) {
  const QString u = m.Mapeada(Celda(g, A::UD));
  const QString up = m.Mapeada(Celda(g, A::UDP));
  if (!m.activa || !m.EsUnidad(up) || !m.EsUnidad(u)) return;
  const Money e = Importe(g, A::Espesor);
  const Money a = Importe(g, A::Ancho);
  const double l = Numero(g, A::AuxCoeficiente);
  Money q = PorLargo(g, Importe(g, A::Cantidad), largoCambiado, m);
  q = ConvierteMedidas(q, up, u, e, a, m);
  if (m.EsPieza(Celda(g, A::UD))) q = Money::FromDouble(q.ToDouble() * LargoOUno(l));
  g.SetTextMatrix(g.Row(), A::CantEquiv, totales::TextoDinero(q));
}

void PrecioPorMedidas(ui::FlexGrid& g, bool flag, const Madera& m) {
  const bool hojas = !m.hojas.isEmpty() && Igual(Celda(g, A::UD), m.hojas);
  Money e = Importe(g, A::Espesor);
  if (hojas) e = Money::FromDouble(e.ToDouble() / 2.54);
  Money a = Importe(g, A::Ancho);
  if (hojas) a = Money::FromDouble(a.ToDouble() / 2.54);
  const double l = Numero(g, A::AuxCoeficiente);
  if (Importe(g, A::ImporteUD) == Money()) g.SetTextMatrix(g.Row(), A::ImporteUD, totales::TextoDinero(Importe(g, A::Importe)));
  Money x = PorLargo(g, Importe(g, A::ImporteUD), flag, m);
  if (hojas && Importe(g, A::AuxCoeficiente) == Money() && Importe(g, A::Ancho) == Money() &&
      Importe(g, A::Espesor) > Money() && !m.m2.isEmpty() && Igual(Celda(g, A::UDP), m.m2)) {
    x = x * Importe(g, A::Espesor);
  } else {
    x = ConvierteMedidas(x, m.Mapeada(Celda(g, A::UDP)), m.Mapeada(Celda(g, A::UD)), e, a, m);
    if (m.EsPieza(Celda(g, A::UD))) x = Money::FromDouble(x.ToDouble() * LargoOUno(l));
  }
  g.SetTextMatrix(g.Row(), A::Importe, totales::TextoDinero(x));
}

namespace {

// What fills one of the columns ValidaUnidadesFila writes (Cero: 0, the quantity in a unit the
// company has not named, which no equivalence converts into).
enum class Fuente { Cantidad, Equivalente, Conversion, Cero, Nada };

struct Destino {
  QString unidad;
  int columna;
  Fuente fuente;
};

// The three configured units of row `fila` and what fills each one's column: the quantity when
// the row's unit is that unit, else the equivalent quantity when its equivalent unit is, else the
// quantity converted through the article's equivalences (the bundle's not for a row whose
// article asks for its equivalence: that row keeps the bundles it was given), or 0 for a unit
// the configuration leaves blank, without reading equivalences towards no unit.
std::array<Destino, 3> Destinos(const ui::FlexGrid& g, int fila) {
  const session::EstadoConfiguracion& cfg = session::EstadoConfiguracion::Actual();
  const QString u = vb::Trim(g.TextMatrix(fila, A::UD));
  const QString e = vb::Trim(g.TextMatrix(fila, A::UDEquiv));
  const bool pideEquivalencia = g.TextMatrix(fila, A::AuxPideEquivalencia) == QLatin1String("-1");
  const auto destino = [&](const QString& configurada, int columna, bool convierte) {
    const QString unidad = vb::Trim(configurada);
    Fuente f = Fuente::Nada;
    if (Igual(u, unidad)) {
      f = Fuente::Cantidad;
    } else if (Igual(e, unidad)) {
      f = Fuente::Equivalente;
    } else if (convierte) {
      f = unidad.isEmpty() ? Fuente::Cero : Fuente::Conversion;
    }
    return Destino{unidad, columna, f};
  };
  return {destino(cfg.UnidadMedidaBL, A::AuxCantBL, !pideEquivalencia), destino(cfg.UnidadMedidaM3, A::AuxCantM3, true),
          destino(cfg.UnidadMedidaKG, A::AuxCantKG, true)};
}

}  // namespace

QStringList LecturasUnidadesFilas(data::DB_Dll& db, const ui::FlexGrid& g, const std::vector<int>& filas) {
  QStringList lecturas;
  for (const int fila : filas) {
    const QString codigo = g.TextMatrix(fila, A::Codigo);
    if (vb::Trim(codigo).isEmpty()) continue;
    // The conversion reads nothing for a quantity of 0 or a unit that is the row's own.
    if (util::TextoAImporte(g.TextMatrix(fila, A::Cantidad)) == Money()) continue;
    const QString u = vb::Trim(g.TextMatrix(fila, A::UD));
    for (const Destino& d : Destinos(g, fila)) {
      if (d.fuente != Fuente::Conversion || Igual(u, d.unidad)) continue;
      lecturas << Stock::ConsultaUnidadesArticulo(db, codigo);
      break;
    }
  }
  lecturas.removeDuplicates();
  return lecturas;
}

std::int16_t RedondearEntero(double valor) {
  double r = std::floor(valor);
  if (valor > r) r += 1;
  if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
    vb::Raise(vb::ErrOverflow);
  return static_cast<std::int16_t>(r);
}

}  // namespace voucher::unidades

namespace Stock {

namespace {

using voucher::unidades::Celda;
using voucher::unidades::Importe;
namespace A = ::ColArticulos;

const QString kTablaEquivalencias = QStringLiteral("s_ta_equiv");

// The condition of the read of one pair of units of an article (`codigo` in its code form).
QString CondicionEquivalencia(data::DB_Dll& db, const QString& codigo, const QString& unidad, const QString& equivalente) {
  return QStringLiteral("idarticulo = ") + db.SQLValue(codigo) + QStringLiteral(" AND idunidad = ") +
         db.SQLValue(util::CodigoSQL(vb::Trim(unidad), 4)) + QStringLiteral(" AND idunidad_equiv = ") +
         db.SQLValue(util::CodigoSQL(vb::Trim(equivalente), 4));
}

}  // namespace

QString CoeficienteEquivalencia(data::DB_Dll& db, const QString& articulo, const QString& unidad, const QString& equivalente,
                                bool& inverso) {
  const QString codigo = util::CodigoSQL(vb::Trim(articulo), 25);
  const auto busca = [&](const QString& de, const QString& a) {
    return vb::Trim(vb::CStr(db.DatosTabla(kTablaEquivalencias, codigo, QStringLiteral("Coeficiente"),
                                            QStringLiteral("idarticulo"), vb::Variant(8),
                                            CondicionEquivalencia(db, codigo, de, a), true, false)));
  };
  inverso = false;
  QString c = busca(unidad, equivalente);
  if (c.isEmpty()) {
    inverso = true;
    c = busca(equivalente, unidad);
  }
  return c;
}

void ValidaUnidadesFila(ui::FlexGrid& MSFlexGrid2) {
  ui::FlexGrid& g = MSFlexGrid2;
  const int fila = g.Row();
  const QString u = vb::Trim(Celda(g, A::UD));
  const double q = Importe(g, A::Cantidad).ToDouble();
  const QString articulo = Celda(g, A::Codigo);
  for (const voucher::unidades::Destino& d : voucher::unidades::Destinos(g, fila)) {
    switch (d.fuente) {
      case voucher::unidades::Fuente::Cantidad:
        g.SetTextMatrix(fila, d.columna, Celda(g, A::Cantidad));
        break;
      case voucher::unidades::Fuente::Equivalente:
        g.SetTextMatrix(fila, d.columna, Celda(g, A::CantEquiv));
        break;
      case voucher::unidades::Fuente::Conversion: {
        const double enUnidad = voucher::ServiciosStock::Actual().Stock().ConvierteCantidadUnidad(articulo, u, q, d.unidad);
        g.SetTextMatrix(fila, d.columna, vb::CStr(vb::Variant(enUnidad)));
        break;
      }
      case voucher::unidades::Fuente::Cero:
        g.SetTextMatrix(fila, d.columna, vb::CStr(vb::Variant(0.0)));
        break;
      case voucher::unidades::Fuente::Nada:
        break;
    }
  }
}

}  // namespace Stock
