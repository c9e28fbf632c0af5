/*
 * Works back from an amount to the quantity and price tier that produce it, given four prices and
 * three bounds, each excluded from the tier below it. KilosYTramo keeps the tier whose recomputed
 * amount is nearest, while UnidadesYTramo stops at the first tier whose whole count fits. A price
 * of 0 or less skips its tier, and tramo stays 0 when none fits.
 */
#include "voucher/engine/TramosPrecio.h"

#include <cmath>

#include "platform/vb/Error.h"

namespace voucher::tramos {

namespace {

double Redondea(double x, int decimales) {
  const double f = std::pow(10.0, decimales);
  return std::nearbyint(x * f) / f;  // halves to even under the default rounding mode
}

int Cuenta(double x) {
  const double r = std::nearbyint(x);
  // Rounding comes before the range test, so 32767.4 passes as 32767 and 32767.5 raises. NaN needs
  // its own test because it fails both comparisons.
  if (r < -32768.0 || r > 32767.0 || std::isnan(r)) throw vb::VbError(6, QStringLiteral("Overflow"));
  return static_cast<int>(r);
}

}  // namespace

double KilosYTramo(double importe, const std::array<double, 4>& precios, std::array<double, 3> hasta, int& tramo,
                   int decimalesCantidad, int decimalesImporte, double tolerancia) {
  tramo = 0;
  double mejor = 1e30, elegida = 0;
  int elegido = 0;
  auto candidato = [&](int t, double q) {
    const double d = std::fabs(Redondea(precios[t - 1] * q, decimalesImporte) - importe);
    // Strictly less, so on a tie the lower tier, tried first, stays.
    if (d < mejor) {
      mejor = d;
      elegida = q;
      elegido = t;
    }
  };
  if (precios[0] > 0) {
    const double q = Redondea(importe / precios[0], decimalesCantidad);
    if (q > 0 && q < hasta[0]) candidato(1, q);
  }
  if (precios[1] > 0) {
    // Changes the local copy of the bounds. Without a second price the bound stays 0, and tier 3
    // can then start from 0.
    if (hasta[1] == 0) hasta[1] = 999999;
    const double q = Redondea(importe / precios[1], decimalesCantidad);
    if (q >= hasta[0] && q < hasta[1]) candidato(2, q);
  }
  // Set outside the price test because tier 4 also uses this bound as its start.
  if (hasta[2] == 0) hasta[2] = 999999;
  if (precios[2] > 0) {
    const double q = Redondea(importe / precios[2], decimalesCantidad);
    if (q >= hasta[1] && q < hasta[2]) candidato(3, q);
  }
  if (precios[3] > 0) {
    const double q = Redondea(importe / precios[3], decimalesCantidad);
    if (q >= hasta[2]) candidato(4, q);
  }
  if (mejor <= tolerancia && elegido != 0) {
    tramo = elegido;
    return elegida;
  }
  return 0;
}

int UnidadesYTramo(double importe, const std::array<double, 4>& precios, const std::array<int, 3>& hasta, int& tramo,
                   double tolerancia) {
  tramo = 0;
  int u = 0;
  // Reads u by reference, so it tests the latest count: amount 100 at price 30 gives 3, which is
  // 10 off and fits only with a tolerance of 10 or more.
  auto cabe = [&](double precio) { return std::fabs(u * precio - importe) <= tolerancia; };
  if (precios[0] > 0) {
    u = Cuenta(importe / precios[0]);
    if (u > 0 && u < hasta[0] && cabe(precios[0])) {
      tramo = 1;
      return u;
    }
  }
  // A second bound of 0 under a positive second price is no upper bound for tier 2, and then
  // tier 3 never applies.
  const bool sinTope2 = hasta[1] == 0;
  if (precios[1] > 0) {
    u = Cuenta(importe / precios[1]);
    if (u >= hasta[0] && (sinTope2 || u < hasta[1]) && cabe(precios[1])) {
      tramo = 2;
      return u;
    }
  }
  if (precios[2] > 0) {
    u = Cuenta(importe / precios[2]);
    const bool desde = !(sinTope2 && precios[1] > 0) && u >= hasta[1];
    if (desde && (hasta[2] == 0 || u < hasta[2]) && cabe(precios[2])) {
      tramo = 3;
      return u;
    }
  }
  if (precios[3] > 0) {
    u = Cuenta(importe / precios[3]);
    if (u >= hasta[2] && cabe(precios[3])) {
      tramo = 4;
      return u;
    }
  }
  // Returns the last count computed, which need not be 0, so tramo tells whether a tier fitted.
  return u;
}

}  // namespace voucher::tramos
