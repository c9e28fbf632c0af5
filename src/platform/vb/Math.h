#pragma once
// VB's numeric functions. Round rounds half to even, on the decimal digits the value shows
// (Round(2.675, 2) is 2.68 as written, Round(0.125, 2) is 0.12); Fix cuts toward zero, Int toward
// minus infinity.
#include "platform/vb/Currency.h"
#include "platform/vb/Variant.h"

namespace vb {

double Round(double value, int decimals = 0);    // decimals < 0 raises 5
Currency Round(Currency value, int decimals = 0);  // exact; decimals above 4 keep the value
double Fix(double value);
double Int(double value);
int Sgn(double value);

}  // namespace vb
