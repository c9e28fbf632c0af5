// The tier searches of a scale label's amount: by weight (best fit, ties to the lower tier) and
// by units (first fit), on the tiers 100 / 90 from 5 / 80 from 10 (weight) and 10 / 9 from 12 /
// 8 from 24 (units).
#include <gtest/gtest.h>

#include "platform/vb/Error.h"
#include "voucher/engine/TramosPrecio.h"

namespace {

using voucher::tramos::KilosYTramo;
using voucher::tramos::UnidadesYTramo;

TEST(TramosPrecio, WeightTiersTakeTheNearestAmountAndTiesGoToTheLowerTier) {
  struct Caso {
    double importe, precio2, cantidad;
    int tramo;
  } casos[] = {
      {450, 90, 4.5, 1},     // 5 x 90 fits as well: the tie keeps tier 1
      {540, 90, 6, 2},
      {1200, 90, 15, 3},
      {880, 90, 9.778, 2},   // 90 x 9.778 = 880.02 rounds to 880, ties with 11 x 80
      {550, 120, 0, 0},      // 5.5, 4.583 and 6.875 fall in no window
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.importe);
    int tramo = -1;
    EXPECT_DOUBLE_EQ(KilosYTramo(c.importe, {100, c.precio2, 80, 0}, {5, 10, 0}, tramo, 3, 0, 1.0), c.cantidad);
    EXPECT_EQ(tramo, c.tramo);
  }
}

TEST(TramosPrecio, UnitTiersTakeTheFirstExactCountAndOtherwiseTheLastOneComputed) {
  struct Caso {
    double importe;
    int unidades, tramo;
  } casos[] = {{100, 10, 1}, {108, 12, 2}, {200, 25, 3}, {105, 13, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.importe);
    int tramo = -1;
    EXPECT_EQ(UnidadesYTramo(c.importe, {10, 9, 8, 0}, {12, 24, 0}, tramo, 0.01), c.unidades);
    EXPECT_EQ(tramo, c.tramo);
  }
}

TEST(TramosPrecio, AFirstBoundOfZeroLeavesTierOneEmptyAndHugeCountsOverflow) {
  int tramo = -1;
  EXPECT_DOUBLE_EQ(KilosYTramo(450, {100, 90, 0, 0}, {0, 0, 0}, tramo, 3, 0, 1.0), 5.0) << "tier 2 from 0";
  EXPECT_EQ(tramo, 2);
  EXPECT_EQ(UnidadesYTramo(100, {10, 0, 0, 0}, {0, 0, 0}, tramo, 0.01), 10) << "no window for tier 1";
  EXPECT_EQ(tramo, 0);
  EXPECT_EQ(UnidadesYTramo(100, {0, 0, 0, 0}, {0, 0, 0}, tramo, 0.01), 0) << "no price at all";
  EXPECT_THROW(UnidadesYTramo(1e9, {1, 0, 0, 0}, {12, 0, 0}, tramo, 0.01), vb::VbError);
}

}  // namespace
