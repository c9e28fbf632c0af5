#include "voucher/engine/UnidadesMedida.h"

#include <cmath>
#include <limits>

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

Money AplicaCoeficiente(Money valor, const QString& operador, double coeficiente) {
  if (valor == Money() || coeficiente == 0) return valor;
  const QString op = vb::Trim(operador);
  if (op == QLatin1String("*")) return Money::FromDouble(valor.ToDouble() * coeficiente);
  if (op == QLatin1String("/")) return Money::FromDouble(valor.ToDouble() / coeficiente);
  return Money();
}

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

QString CoeficienteEquivalencia(data::DB_Dll& db, const QString& articulo, const QString& unidad, const QString& equivalente,
                                bool& inverso) {
  const QString codigo = util::CodigoSQL(vb::Trim(articulo), 25);
  const auto busca = [&](const QString& de, const QString& a) {
    const QString condicion = QStringLiteral("idarticulo = ") + db.SQLValue(codigo) + QStringLiteral(" AND idunidad = ") +
                              db.SQLValue(util::CodigoSQL(vb::Trim(de), 4)) + QStringLiteral(" AND idunidad_equiv = ") +
                              db.SQLValue(util::CodigoSQL(vb::Trim(a), 4));
    return vb::Trim(vb::CStr(db.DatosTabla(QStringLiteral("s_ta_equiv"), codigo, QStringLiteral("Coeficiente"),
                                            QStringLiteral("idarticulo"), vb::Variant(8), condicion, true, false)));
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
  const session::EstadoConfiguracion& cfg = session::EstadoConfiguracion::Actual();
  const QString u = vb::Trim(Celda(g, A::UD));
  const QString e = vb::Trim(Celda(g, A::UDEquiv));
  const double q = Importe(g, A::Cantidad).ToDouble();
  const QString articulo = Celda(g, A::Codigo);
  const bool pideEquivalencia = Celda(g, A::AuxPideEquivalencia) == QLatin1String("-1");
  const struct {
    QString unidad;
    int columna;
    bool convierte;
  } destinos[] = {{vb::Trim(cfg.UnidadMedidaBL), A::AuxCantBL, !pideEquivalencia},
                  {vb::Trim(cfg.UnidadMedidaM3), A::AuxCantM3, true},
                  {vb::Trim(cfg.UnidadMedidaKG), A::AuxCantKG, true}};
  for (const auto& d : destinos) {
    if (Igual(u, d.unidad)) {
      g.SetTextMatrix(g.Row(), d.columna, Celda(g, A::Cantidad));
    } else if (Igual(e, d.unidad)) {
      g.SetTextMatrix(g.Row(), d.columna, Celda(g, A::CantEquiv));
    } else if (d.convierte) {
      const double enUnidad = ServiciosStock::Actual().Stock().ConvierteCantidadUnidad(articulo, u, q, d.unidad);
      g.SetTextMatrix(g.Row(), d.columna, vb::CStr(vb::Variant(enUnidad)));
    }
  }
}

std::int16_t RedondearEntero(double valor) {
  double r = std::floor(valor);
  if (valor > r) r += 1;
  if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= std::numeric_limits<std::int16_t>::max()))
    vb::Raise(vb::ErrOverflow);
  return static_cast<std::int16_t>(r);
}

}  // namespace voucher::unidades
