// Random texts for the formula evaluator. The first byte chooses the regional settings; the rest
// is the formula, as typed into a grid cell (Calcular) and as a full formula (Formula), twice on
// the same object so that variables and functions of the first pass are in play. Every call
// must return, without a fault escaping and within the fuzzer's time limit.
#include <cstddef>
#include <cstdint>

#include <QString>

#include "common/formula/cFormulas.h"
#include "platform/vb/Regional.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool punto = (data[0] & 1) != 0;
  const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  vb::ScopedRegional regional(punto ? vb::RegionalSettings::EnUs() : vb::RegionalSettings::EsAr());
  common::cFormulas formulas;
  formulas.Calcular(texto);
  formulas.Formula(texto);
  formulas.Formula(texto);
  formulas.Calcular(texto);
  return 0;
}
