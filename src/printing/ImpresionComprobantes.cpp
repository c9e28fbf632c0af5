#include "printing/ImpresionComprobantes.h"

#include <algorithm>
#include <limits>

#include "printing/printdata/GeneraAuxiliarComprobantes.h"

namespace printing {

bool ImpresionComprobantes::GeneraAuxiliarComprobantes(const QString& TC, const QString& Sucursal,
                                                       const QString& Numero, const QString& Letra,
                                                       const QString& Reimpresion, int LineasCapitulos,
                                                       const QStringList& Textos) {
  const auto texto = [&](int i) { return i < Textos.size() ? Textos.at(i) : QString(); };
  QString tipo = TC;
  const short lineas = static_cast<short>(std::clamp<int>(LineasCapitulos, std::numeric_limits<short>::min(),
                                                          std::numeric_limits<short>::max()));
  ModGlobal::GeneraAuxiliarComprobantes(tipo, Sucursal, Numero, Letra, Reimpresion, lineas, texto(0), texto(1), texto(2),
                                        texto(3), texto(4), texto(5), texto(6), false);
  return true;
}

}  // namespace printing
