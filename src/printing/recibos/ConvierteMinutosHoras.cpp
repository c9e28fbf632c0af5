// Minutes and hours of the additional items: both directions, no state, no data.
#include <cmath>
#include <limits>

#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "printing/recibos/IMP_Recibos.h"

namespace IMP_Recibos {

namespace {

// "#####00": at least two digits, a minus sign before a negative number.
QString DosDigitos(int n) {
  const QString digitos = QString::number(std::abs(static_cast<long long>(n))).rightJustified(2, QLatin1Char('0'));
  return n < 0 ? QLatin1Char('-') + digitos : digitos;
}

}  // namespace

QString ConvierteMinutosHoras(const QString& Texto, bool AHoras) {
  if (AHoras) {
    const double leido = vb::RoundHalfEven(vb::Val(Texto));
    if (leido > std::numeric_limits<int>::max() || leido < std::numeric_limits<int>::min())
      vb::Raise(vb::ErrOverflow, QStringLiteral("ConvierteMinutosHoras"));
    const int minutos = static_cast<int>(leido);
    const int horas = minutos / 60;
    return DosDigitos(horas) + QLatin1Char(':') + DosDigitos(minutos - 60 * horas);
  }
  const qsizetype dosPuntos = Texto.indexOf(QLatin1Char(':'));
  const double horas = vb::Val(dosPuntos < 0 ? Texto : Texto.left(dosPuntos));
  const double minutos = dosPuntos < 0 ? 0 : vb::Val(Texto.mid(dosPuntos + 1));
  return vb::CStr(vb::Variant(minutos + 60 * horas));
}

}  // namespace IMP_Recibos
