#pragma once
// The tax and discount accounts that the configuration names, as an SQL IN list.
#include <QString>

namespace ModGlobal {

// The codes of the discount, perception and internal-tax accounts of the configuration and the
// VAT, perception and withholding accounts of the first row of Ta_CuentasIVA, each as an SQL
// text literal, joined by commas; the code read last stands first. Blank codes are left out;
// "" when there is none. A failing read raises to the caller.
QString CuentasContables();

}  // namespace ModGlobal
