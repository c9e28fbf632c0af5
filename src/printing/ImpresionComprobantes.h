#pragma once
// The program's printing services of the voucher window: the print tables of a saved voucher are
// filled by the print-data builder (ModGlobal::GeneraAuxiliarComprobantes). The other services
// are still the built-in ones of voucher::ServiciosImpresion.
#include "voucher/form/ServiciosImpresion.h"

namespace printing {

class ImpresionComprobantes : public voucher::ServiciosImpresion {
 public:
  // The voucher of type `TC` and key Sucursal, Numero, Letra, with `Reimpresion` as the first
  // IdComplemento ("0"), `LineasCapitulos` rows in each section's heading block and the seven
  // optional texts in the builder's order (the last key's point of sale, number, letter and
  // IdComplemento, the ID list, the IdComprobante list, the task). True once built.
  bool GeneraAuxiliarComprobantes(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                                  const QString& Reimpresion, int LineasCapitulos, const QStringList& Textos) override;
};

}  // namespace printing
