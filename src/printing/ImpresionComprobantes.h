#pragma once
// The program's printing services of the voucher window: the print tables of a saved voucher are
// filled by the print-data builder (ModGlobal::GeneraAuxiliarComprobantes), the voucher is printed
// by the print command (ModGlobal::ImprimirComprobante) and a named report goes straight to the
// report printer, and a receipt's print data by IMP_Recibos. The fiscal printer is still the
// built-in one of voucher::ServiciosImpresion.
#include "voucher/form/servicios/ServiciosImpresion.h"

namespace printing {

class ImpresionComprobantes : public voucher::ServiciosImpresion {
 public:
  // The voucher of type `TC` and key Sucursal, Numero, Letra, with `Reimpresion` as the first
  // IdComplemento ("0"), `LineasCapitulos` rows in each section's heading block and the seven
  // optional texts in the builder's order (the last key's point of sale, number, letter and
  // IdComplemento, the ID list, the IdComprobante list, the task). True once built.
  bool GeneraAuxiliarComprobantes(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                                  const QString& Reimpresion, int LineasCapitulos, const QStringList& Textos) override;
  // The receipt's print rows and formulas (IMP_Recibos::GeneraAuxiliarRecibo_PagoCobranza), with
  // `Texto` as the account argument. False when the operator aborted after an error.
  bool GeneraAuxiliarRecibo_PagoCobranza(const QString& TC, const QString& Sucursal, const QString& Numero,
                                         const QString& Letra, const QString& Texto, QStringList& Formulas,
                                         int CopiasPorPagina, int Items) override;
  // The print command with the voucher's key, `Reimpresion` as the IdComplemento, `Texto` as the
  // variant, `Textos` as the sort fields, `Formulas` as the caller's formulas and the type's
  // configured destination (`DestinoConfigurado`; otherwise the report printer's current one).
  // True when a report or ticket was handed over.
  bool ImprimirComprobante(const QString& TC, const QString& IdComprobante, const QString& Reimpresion,
                           const QString& Texto, const QStringList& Textos, const QStringList& Formulas,
                           QString& FormulaSeleccion, bool DestinoConfigurado) override;
  // The report named `Reporte` (its file as ModGlobal::NombreReporte chooses it) on the screen or
  // the report printer's current printer, with the formula list and the selection formula. True
  // when it printed; a failure goes to the common error dialog under "ImprimeReporte".
  bool ImprimeReporte(voucher::DestinoReporte Destino, const QString& Reporte, const QStringList& Formulas,
                      const QString& FormulaSeleccion) override;
};

}  // namespace printing
