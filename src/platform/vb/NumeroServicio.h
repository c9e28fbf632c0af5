#pragma once
// Numbers in the texts exchanged with outside services (the tax authority's amounts and rates):
// "." is the decimal point and there is no thousands separator, whatever the workstation's
// regional settings say; a "," is read as the decimal point too. So the rate text "1.000" is one,
// not a thousand, and an amount goes out as "1210.50".
#include <QString>
#include <optional>

#include "platform/vb/Currency.h"

namespace vb {

// The value of a service text ("1.000" 1, "1185,75" 1185.75, " -3 " -3, "1E3" 1000), exact to the
// fourth decimal (halves to even); nullopt when the text, trimmed, is not one number (empty,
// letters, two separators as in "1.000,50").
std::optional<Currency> LeeNumeroServicio(const QString& texto);
// Whether two service texts tell the same: the same value when both are numbers ("0001" and "1",
// "1210.5" and "1210,50"), else the same text once white space is trimmed from both ends, letter
// case counting.
bool IgualNumeroServicio(const QString& a, const QString& b);

// The service text of an amount with `decimales` decimals (0 to 4): rounded half to even, plain
// digits, "." and exactly that many decimals, a leading "-" when negative (1210.5 "1210.50").
QString TextoNumeroServicio(Currency valor, int decimales = 2);
// The same of a double (the nearest value to the fourth decimal first).
QString TextoNumeroServicio(double valor, int decimales = 2);
// A service text written again with `decimales` decimals ("1.000" "1.00"); a text that is not a
// number counts as 0.
QString NormalizaNumeroServicio(const QString& texto, int decimales = 2);
// A number text written again as a service text with the decimals it is written with, at most
// `maximo` (0 to 9; past them rounded half to even): "10,5" "10.5", "2" "2", "1,250" "1.250",
// "1E3" "1000", "0,00" "0". A text that is not one number (or too large) comes back trimmed as it is, so that
// the service's refusal names it.
QString NumeroServicioConSusDecimales(const QString& texto, int maximo);

}  // namespace vb
