#pragma once
// The quantity price tiers of an article and the searches that find, for the total amount a
// scale label carries, the tier and the quantity whose tier price gives that amount back.
// Tier 1 runs below the first upper bound, tier n from bound n-1 to bound n, tier 4 from the
// third bound on; a price of 0 leaves its tier out.
#include <array>

namespace voucher::tramos {

// By weight: every tier whose quantity (amount / price, to `decimalesCantidad` decimals) lies in
// its window is a candidate; the one whose price x quantity, rounded to `decimalesImporte`
// decimals, is nearest the amount wins (ties to the lower tier), when within `tolerancia`.
// An upper bound of 0 for tiers 2 and 3 means no upper bound. `tramo` receives the tier, 0 when
// none fits (the result is then 0).
double KilosYTramo(double importe, const std::array<double, 4>& precios, std::array<double, 3> hasta, int& tramo,
                   int decimalesCantidad, int decimalesImporte, double tolerancia);

// By units: the first tier whose whole count (amount / price, rounded half to even) lies in its
// window and whose price x count is within `tolerancia` of the amount. None: the last count
// computed, tier 0. A count outside the 16-bit range raises Overflow (6).
int UnidadesYTramo(double importe, const std::array<double, 4>& precios, const std::array<int, 3>& hasta, int& tramo,
                   double tolerancia);

}  // namespace voucher::tramos
