// What the vouchers made from a source took, given out over the source's lines: in each line's
// own unit first, then in the article's base unit, in line order, each line up to its quantity.
#include <gtest/gtest.h>

#include <QStringList>

#include "voucher/engine/TomadoOrigen.h"

namespace {

using voucher::tomado::Linea;
using voucher::tomado::Reparte;
using voucher::tomado::Tomado;

// Ten significant digits print whole numbers without decimals, as the expected texts have them,
// and hide the tiny remainder a division may leave.
QString Texto(const QList<double>& dado) {
  QStringList l;
  for (double d : dado) l << QString::number(d, 'g', 10);
  return l.join(QLatin1Char(' '));
}

TEST(TomadoOrigen, WhatWasTakenGoesToTheLinesOfItsUnitThenInBaseUnits) {
  const struct Caso {
    const char* que;
    // Article, unit, quantity, base unit, coefficient and its operator. With "*" a unit holds that
    // many base units; with "/" a base unit holds that many of the line's unit.
    QList<Linea> lineas;
    // Article, unit, quantity in that unit and the same quantity in base units: two bundles of ten
    // are 2 and 20.
    QList<Tomado> tomado;
    // One figure per line, in the line's own unit. For 7 units taken, the line of 1 unit gets 1
    // and the 6 left fill one box of 6, hence "1 1".
    const char* dado;
  } casos[] = {
      {"one unit, in line order, each up to its quantity",
       {{"1", "1", 3, "1", 1, "*"}, {"1", "1", 4, "1", 1, "*"}}, {{"1", "1", 5, 5}}, "3 2"},
      {"a box taken goes to the box, not to the bottle before it",
       {{"6", "1", 1, "1", 1, "*"}, {"9", "1", 3, "1", 1, "*"}, {"6", "CJ", 1, "1", 6, "*"}}, {{"6", "CJ", 1, 6}}, "0 0 1"},
      {"ten units of a bundle of ten are one bundle",
       {{"1", "BU", 3, "1", 10, "*"}}, {{"1", "1", 10, 10}}, "1"},
      {"units left after their own line go to the box in base units",
       {{"6", "1", 1, "1", 1, "*"}, {"6", "CJ", 2, "1", 6, "*"}}, {{"6", "1", 7, 7}}, "1 1"},
      {"a bundle taken of a line in units counts its ten",
       {{"1", "1", 25, "1", 1, "*"}}, {{"1", "BU", 2, 20}}, "20"},
      {"what goes beyond the lines belongs to none",
       {{"1", "1", 2, "1", 1, "*"}}, {{"1", "1", 5, 5}}, "2"},
      {"other articles and a return's line take nothing",
       {{"2", "1", 4, "1", 1, "*"}, {"1", "1", -2, "1", 1, "*"}, {"1", "1", 3, "1", 1, "*"}}, {{"1", "1", 2, 2}}, "0 0 2"},
      {"a release that gave back what was taken leaves nothing",
       {{"1", "1", 5, "1", 1, "*"}}, {{"1", "1", 0, 0}}, "0"},
      {"nothing taken", {{"1", "1", 5, "1", 1, "*"}}, {}, "0"},
      {"units taken go to a line in kilos of a unit of 12 KG, which divides by its 12",
       {{"1", "KG", 240, "1", 12, "/"}}, {{"1", "1", 20, 20}}, "240"},
      {"a bundle of ten units taken goes to a line in kilos of a unit of 12 KG",
       {{"1", "KG", 240, "1", 12, "/"}}, {{"1", "BU", 1, 10}}, "120"},
      {"two boxes of 25 KG taken of a line of 50 KG",
       {{"3301", "KG", 50, "1", 25, "/"}, {"3301", "KG", 25, "1", 25, "/"}}, {{"3301", "1", 2, 2}}, "50 0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // In the kilo cases base units are multiplied by the coefficient: one bundle is 10 units,
    // times 12 gives 120.
    EXPECT_EQ(Texto(Reparte(c.lineas, c.tomado)).toStdString(), c.dado);
  }
}

TEST(TomadoOrigen, ALineInItsBaseUnitHasCoefficientOne) {
  EXPECT_EQ(voucher::tomado::Coeficiente({"1", "BU", 1, "1", 10, "*"}), 10);
  EXPECT_EQ(voucher::tomado::Coeficiente({"1", "KG", 1, "1", 12, "/"}), 12) << "the unit's own coefficient";
  // Padding does not make a unit different: "   1" is the base unit "1", so the 10 is ignored.
  EXPECT_EQ(voucher::tomado::Coeficiente({"1", "   1", 1, "1", 10, "*"}), 1);
  // A coefficient of 0 counts as 1, which keeps a conversion from dividing by zero.
  EXPECT_EQ(voucher::tomado::Coeficiente({"1", "CJ", 1, "1", 0, "*"}), 1);
  EXPECT_EQ(voucher::tomado::Coeficiente({"1", "CJ", 1, "", 6, "*"}), 1) << "no base unit";
}

}  // namespace
